// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Creates the four windows once, in their fixed order, each into its global, and
// destroys them again when the program ends. The main window is created hidden; the
// caller shows it when the event loop starts.
class ApplicationWindows {
public:
    ApplicationWindows();
    ~ApplicationWindows();
    ApplicationWindows(const ApplicationWindows &) = delete;
    ApplicationWindows &operator=(const ApplicationWindows &) = delete;
};

// Application-wide settings made before any window exists: icon, default font and the
// organisation and application names the remembered settings go under.
void setUpApplication();
