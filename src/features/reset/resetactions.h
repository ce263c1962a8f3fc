// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>

class CircuitWindow;

// The window's commands about its set-up: "Open all switches" (Backspace) resets it as
// showing the window does, and "Keep the switches when I come back", off unless chosen
// and remembered for every window, lets a return from another program leave the
// switches as they were.
class ResetActions {
    Q_DECLARE_TR_FUNCTIONS(ResetActions)

public:
    static void add(CircuitWindow *window);
};
