// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktopkeys/desktopkeys.h"

#include "desktopkeys/numbersnotice.h"
#include "desktopkeys/resetactions.h"

// Attaches two features to the circuit window: the numbers notice and the reset actions.
void attachDesktopKeys(CircuitWindow &window) {
    showNumbersOnN(&window);
    ResetActions::add(&window);
}
