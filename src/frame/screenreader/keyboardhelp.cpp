// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "screenreader/keyboardhelp.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMessageBox>
#include <QWidget>

namespace screenreader {

namespace {

// Writes the keyboard help from the actions a window holds at the moment it is asked for, and
// shows such a text in a message box. keyboardHelp() goes through the list from commands() and
// gives a line to each action that has a key and can run now. A new action with a shortcut
// therefore appears in the help once it is added to the window.
QString tr(const char *text) {
    return QCoreApplication::translate("screenreader", text);
}

} // namespace

QString keyboardHelp(const QWidget *window, const QStringList &switchBits) {
    return keyboardHelp(window, switchBits, {});
}

QString keyboardHelp(const QWidget *window, const QStringList &switchBits,
                     const QStringList &firstLines) {
    QStringList lines = firstLines;
    if (!switchBits.isEmpty())
        lines << tr("Type a switch's name to toggle it, the letter and then the digit: %1.")
                     .arg(switchBits.join(QStringLiteral(", ")));
    for (const QAction *action : commands(window)) {
        // Only what can run now: no replay before there is a change.
        if (action->shortcut().isEmpty() || !action->isVisible() || !action->isEnabled())
            continue;
        // Every key that runs it, such as Backspace and Alt+Left for going up a level.
        QStringList keys;
        for (const QKeySequence &key : action->shortcuts())
            keys << key.toString(QKeySequence::NativeText);
        // The ampersand only marks the menu letter, so it is taken out; an action "&Undo" on
        // Ctrl+Z becomes "Undo: Ctrl+Z."
        lines << tr("%1: %2.").arg(action->text().remove(QLatin1Char('&')),
                                   keys.join(QStringLiteral(", ")));
    }
    lines << tr("Tab moves to the next control, Space presses the focused button.");
    return lines.join(QLatin1Char('\n'));
}

QList<QAction *> commands(const QWidget *window) {
    QList<QAction *> all;
    for (QAction *action : window->actions()) {
        // A submenu is replaced by its entries, one level deep; the action that opens it is not
        // listed itself.
        if (QMenu *submenu = action->menu())
            all += submenu->actions();
        else
            all << action;
    }
    return all;
}

void showKeyboardHelp(QWidget *window, const QString &help) {
    QMessageBox box(QMessageBox::Information, tr("Keyboard help"), help, QMessageBox::Ok, window);
    // Blocks until the box is closed, so the box can live on the stack.
    box.exec();
}

} // namespace screenreader
