// SPDX-FileCopyrightText: 2027 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class CircuitWindow;

// Gives the circuit window its "Every input" table (T), made when first asked for.
void attachEveryInput(CircuitWindow &window);
