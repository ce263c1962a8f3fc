// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class CircuitWindow;

// N speaks the numbers to a screen reader; this shows the same sentence as a short
// notice beside the window's number displays, for everyone without one.
void showNumbersOnN(CircuitWindow *window);
