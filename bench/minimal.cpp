// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later

// The baselines for the start-up and memory figures: a Qt Widgets program that does
// nothing but show one main window of the main window's size and place. Plain, the
// window is empty; with --menu-bar it carries a menu bar holding File and Help, as the
// main window does, which is the honest floor for a program with a menu.

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    const bool menuBar = QApplication::arguments().contains(QStringLiteral("--menu-bar"));
    QMainWindow window;
    window.move(170, 120);
    if (menuBar) {
        window.setWindowTitle(QStringLiteral("Binary multipliers menu bar"));
        window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("E&xit"));
        window.menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&About"));
        window.resize(1183, 573 + window.menuBar()->sizeHint().height());
    } else {
        window.setWindowTitle(QStringLiteral("Binary multipliers minimal"));
        window.resize(1183, 598);
    }
    window.show();
    return QApplication::exec();
}
