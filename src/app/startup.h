// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

struct CommandLine;

// Creates the four windows once, in their fixed order, each into its global, and
// destroys them again when the program ends. The main window is created hidden; the
// caller shows it when the event loop starts.
//
// The circuit windows' creation is completed (CircuitWindow::completeCreation), the
// program's views attached to them and the application icon set, either at once or, for a
// quicker start, once the main window has drawn its first frame; a circuit window about to
// be shown before then is completed first.
class ApplicationWindows {
public:
    enum Completion { AtOnce, AfterFirstFrame };
    explicit ApplicationWindows(Completion completion = AtOnce);
    ~ApplicationWindows();
    ApplicationWindows(const ApplicationWindows &) = delete;
    ApplicationWindows &operator=(const ApplicationWindows &) = delete;
};

// Application-wide settings made before any window exists: the default font and the
// organisation and application names the remembered settings go under.
void setUpApplication();

// Hands the command line's choices to the modules they concern; call once the application
// stands and before the windows are built.
void useCommandLine(const CommandLine &commandLine);

// Qt ends a start that cannot open its display with a fatal message, which aborts the
// program and dumps core. While one of these lives, Qt's messages are held back; a start
// that failed so ends in one line naming the display, with exit status 1. Make one before
// the QApplication and release it once the QApplication stands, which passes on what
// was held.
class DisplayCheck {
public:
    DisplayCheck();
    ~DisplayCheck();
    DisplayCheck(const DisplayCheck &) = delete;
    DisplayCheck &operator=(const DisplayCheck &) = delete;
    void release();
};
