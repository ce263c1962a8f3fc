// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

class QAction;
class QMenu;
class QString;
class QWidget;

namespace contextmenu {

// Moves these commands of the window into one submenu of its context menu, where the
// first of them stood, so the menu stays short enough for a small screen. Their keys
// keep working, as a menu bar's do.
QMenu *gather(QWidget *window, const QString &title, const QList<QAction *> &commands);

} // namespace contextmenu
