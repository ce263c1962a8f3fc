// SPDX-FileCopyrightText: 2027 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class CircuitWindow;

// Gives the circuit window "Open all switches" (Backspace) and "Keep the switches when I
// come back".
void attachReset(CircuitWindow &window);
