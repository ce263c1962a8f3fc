// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class CircuitState;

// A view of a circuit window's circuit. The window tells every view it was given, in the
// order it was given them, after each switch cycle and reset and at each frame of a
// replay; a view reads what it shows from the state it is handed and evaluates nothing.
class CircuitView {
public:
    virtual ~CircuitView() = default;

    virtual void follow(const CircuitState &state) = 0;
    // A replay shows the last change at this many gate delays; -1 once it is over and the
    // settled state stands again.
    virtual void showDelay(const CircuitState &state, int delay) {
        static_cast<void>(state);
        static_cast<void>(delay);
    }
};
