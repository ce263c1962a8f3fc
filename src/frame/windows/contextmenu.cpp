// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/contextmenu.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

namespace contextmenu {

// Puts the new submenu's action before the first command while that command still marks the place,
// then moves each command over; an empty list appends an empty submenu.
QMenu *gather(QWidget *window, const QString &title, const QList<QAction *> &commands) {
    auto *menu = new QMenu(title, window);
    QAction *first = commands.value(0);
    window->insertAction(first, menu->menuAction());
    for (QAction *command : commands) {
        window->removeAction(command);
        menu->addAction(command);
    }
    return menu;
}

} // namespace contextmenu
