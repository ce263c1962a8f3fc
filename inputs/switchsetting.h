// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

class CircuitWindow;

// Sets the window's switches to these inputs (A bits from A0, then B bits) through the
// designed switch cycle: one click of the switch's image per switch that differs, from
// the first switch on. Returns how many switches it toggled.
int setSwitches(CircuitWindow *window, const std::vector<bool> &inputs);
