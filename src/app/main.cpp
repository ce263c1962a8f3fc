// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/commandline.h"
#include "app/fontwarmup.h"
#include "app/startup.h"
#include "app/translation.h"
#include "windows/binmult.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    // Before any display is opened: --help, --version and a bad command line need none.
    const CommandLine commandLine = commandLineOrExit(argc, argv);
    FontConfigurationWarmUp fonts;
    DisplayCheck displayCheck;
    QApplication app(argc, argv);
    displayCheck.release();
    installTranslations();
    setUpApplication();
    useCommandLine(commandLine);
    // The first window lays out text as it is built.
    fonts.wait();
    ApplicationWindows windows(ApplicationWindows::AfterFirstFrame);
    fBinMult->show();
    return QApplication::exec();
}
