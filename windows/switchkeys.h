// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "switchpanel.h"

class QWidget;

// Typing a bit's name, A then 1, toggles that switch exactly as a click does, for
// students who cannot use a mouse; each switch's tooltip says so.
void bindSwitchKeys(QWidget *window, const TSwitches &switches);
