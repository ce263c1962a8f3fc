// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "panel/switchpanel.h"

#include <QStringList>

#include <functional>

class QWidget;

// Typing a bit's name, A then 1, toggles that switch exactly as a click does, for
// students who cannot use a mouse; each switch's tooltip says so.
// bits: each switch's bit, "A1".
void bindSwitchKeys(QWidget *window, const TSwitches &switches, const QStringList &bits);
// Typing the name of a switch the window lacks (A2 in the 2x2 window) says so, with the
// switches it has: "No switch A2 in this window; its switches are A0, A1, B0 and B1."
void bindMissingSwitchKeys(QWidget *window, QStringList present,
                           const std::function<void(const QString &)> &say);
