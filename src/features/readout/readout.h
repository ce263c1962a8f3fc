// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <initializer_list>

class CircuitWindow;

// Gives each circuit window what a screen reader user needs beyond the frame: L spoken,
// the signals table (S), the replay spoken, the LEDs' settling delays in their
// descriptions, the switches it lacks, and its parts shown to flat review.
void attachReadout(CircuitWindow &window);
