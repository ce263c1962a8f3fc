// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <initializer_list>

class CircuitWindow;

// Gives each circuit window the notice of the numbers (N), "Open all switches"
// (Backspace) and "Keep the switches when I come back".
void attachDesktopKeys(CircuitWindow &window);
