// SPDX-FileCopyrightText: 2027 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class CircuitWindow;

// Gives the circuit window its timing diagram of the last change (D), the wires probed
// into it, and "Find the slowest change".
void attachTiming(CircuitWindow &window);
