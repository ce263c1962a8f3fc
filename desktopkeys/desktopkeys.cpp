// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktopkeys.h"

#include "numbersnotice.h"
#include "resetactions.h"

// Goes through the windows one by one; a second call for the same window would add its actions
// again.
void attachDesktopKeys(std::initializer_list<CircuitWindow *> windows) {
    for (CircuitWindow *window : windows) {
        showNumbersOnN(window);
        ResetActions::add(window);
    }
}
