// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup.h"

#include "binmult.h"
#include "binmult22.h"
#include "binmult42.h"
#include "binmult43.h"
#include "exercisemode.h"

#include <QApplication>
#include <QIcon>

ApplicationWindows::ApplicationWindows() {
    // Each constructor stores itself in its global before it builds its layout.
    new TfBinMult;
    new TfBinMult22;
    new TfBinMult42;
    new TfBinMult43;
    exercise::attach({fBinMult22, fBinMult42, fBinMult43});
}

ApplicationWindows::~ApplicationWindows() {
    delete fBinMult43;
    delete fBinMult42;
    delete fBinMult22;
    delete fBinMult;
    fBinMult43 = nullptr;
    fBinMult42 = nullptr;
    fBinMult22 = nullptr;
    fBinMult = nullptr;
}

void setUpApplication() {
    // Where QSettings keeps what the program remembers, such as each window's zoom.
    if (QCoreApplication::organizationName().isEmpty()) {
        QCoreApplication::setOrganizationName(QStringLiteral("Pelmora"));
        QCoreApplication::setApplicationName(QStringLiteral("binmult"));
    }
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/app/icon/binmult-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);

    // Heights in pixels, so text does not grow with the screen's DPI setting on its own;
    // Qt's high-DPI scaling still scales whole windows.
    QFont font = QApplication::font();
    font.setPixelSize(17);
    QApplication::setFont(font);
}
