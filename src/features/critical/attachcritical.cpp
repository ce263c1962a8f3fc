// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "critical/attachcritical.h"

#include "critical/criticalpathview.h"
#include "critical/insideoutline.h"

// Makes the window's critical path view and has the inside views outline its chains too.
void attachCriticalPath(CircuitWindow &window) {
    InsideOutline::watch(&window, new CriticalPathView(&window));
}
