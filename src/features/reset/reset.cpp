// SPDX-FileCopyrightText: 2027 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reset/reset.h"

#include "reset/resetactions.h"

void attachReset(CircuitWindow &window) {
    ResetActions::add(&window);
}
