// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "panel/switchpanel.h"

#include <QStringList>

// What a screen reader gets from a circuit window: the window's own interface, which
// leaves the wires and dots out and gathers the parts in one pane, and the states of its
// switches and LEDs.
namespace circuitaccess {

// Before a circuit window's layout builds its parts, so each gets its own interface.
void install();

// Only what changed tells the screen reader anything, so a toggle sends a few events,
// not one for every switch and LED. The LEDs from hiddenFrom on are neither lit nor dark
// while the student works out what they show. ledBits: each LED's bit, "C3".
void describeParts(const TSwitches &switches, const TStatus &switchStates, const TLeds &leds,
                   const TStatus &ledStates, const QStringList &ledBits, qsizetype hiddenFrom);

} // namespace circuitaccess
