// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// What the command line asks of this run, beyond Qt's own options.
struct CommandLine {
    std::optional<quint32> seed;
    QString exercisesFile;
    bool classMode = false;
};

// The command line read as a whole, the program's name first. Qt's own options are known
// and left alone: the QApplication takes them out of argv itself.
struct CommandLineReading {
    enum Outcome { Run, Help, Version, Error };
    Outcome outcome = Run;
    CommandLine options;
    // For Help and Version what to print; for Error what is wrong, naming the argument.
    QString text;
};
CommandLineReading readCommandLine(const QStringList &arguments);

// Reads argv before any display is opened. --help and --version print and end the program
// with status 0, a bad command line with a message on stderr and status 2; otherwise the
// run's options come back.
CommandLine commandLineOrExit(int argc, char *argv[]);
