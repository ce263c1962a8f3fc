// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "attachcritical.h"

#include "criticalpathview.h"
#include "factsbox.h"
#include "insideoutline.h"

// Gives the window its critical path view, watched by the inside outline, then its facts box.
void attachCriticalPath(CircuitWindow &window) {
    InsideOutline::watch(&window, new CriticalPathView(&window));
    FactsBox::add(&window);
}
