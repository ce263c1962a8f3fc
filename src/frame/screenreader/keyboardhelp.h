// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QAction;
class QWidget;

namespace screenreader {

// The keys of a window, one per line: typing a switch's name, then every action the
// window has, with its shortcut, so commands added later appear without more work.
QString keyboardHelp(const QWidget *window, const QStringList &switchBits);
// The same for a window whose own first lines say how to get around it.
QString keyboardHelp(const QWidget *window, const QStringList &switchBits,
                     const QStringList &firstLines);

// The window's commands, those gathered in its context menu's submenus too.
QList<QAction *> commands(const QWidget *window);

// Shows the help in a message box, which the screen reader reads out when it opens.
void showKeyboardHelp(QWidget *window, const QString &help);

} // namespace screenreader
