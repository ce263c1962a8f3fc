// SPDX-FileCopyrightText: 2027 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class CircuitWindow;

// Gives the circuit window "Circuit facts" and opens its keyboard help (F1) with what the
// circuit is built of.
void attachFacts(CircuitWindow &window);
