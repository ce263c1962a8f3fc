// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later

#include "binmult.h"
#include "fontwarmup.h"
#include "startup.h"
#include "translation.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    FontConfigurationWarmUp fonts;
    DisplayCheck displayCheck;
    QApplication app(argc, argv);
    displayCheck.release();
    installTranslations();
    setUpApplication();
    // The first window lays out text as it is built.
    fonts.wait();
    ApplicationWindows windows(ApplicationWindows::AfterFirstFrame);
    fBinMult->show();
    return QApplication::exec();
}
