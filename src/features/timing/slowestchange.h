// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

class CircuitModel;
class CircuitWindow;

// The single toggle, from any state, after which the product takes the longest to settle,
// as the circuit's model times it: the first such in row order, then switch order.
struct SlowestChange {
    std::vector<bool> from; // A bits from A0, then B bits
    int toggled = -1;       // the switch, in the same order
    int delays = 0;
};
SlowestChange slowestChange(const CircuitModel &model);

// Sets the window's switches to the slowest change's state, toggles its switch, all
// through the designed switch cycle, and replays that toggle.
void showSlowestChange(CircuitWindow *window);
