// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the exercise tests share: a window's exercises, the switches operands give, and a
// clean end to each test.

#include "circuittest.h"
#include "exercise/exercisemode.h"
#include "settings/settings.h"

namespace exercisetest {

inline ExerciseMode *modeOf(CircuitWindow *window) {
    return window->findChild<ExerciseMode *>(QStringLiteral("exercises"));
}

// The switch states a and b give, A bits first.
inline TStatus switchesFor(const circuittest::CircuitKind &kind, int a, int b) {
    TStatus states;
    for (int bit = 0; bit < kind.multiplierBits; ++bit)
        states << bool(a >> bit & 1);
    for (int bit = 0; bit < kind.multiplicandBits; ++bit)
        states << bool(b >> bit & 1);
    return states;
}

// No summary stays open and no test leaves class mode on for the next: it is remembered.
inline void endExercises() {
    for (const circuittest::CircuitKind &kind : circuittest::circuitKinds())
        if (ExerciseMode *mode = modeOf(kind.window()); mode && mode->summary())
            mode->summary()->close();
    if (ExerciseMode::classMode())
        modeOf(circuittest::circuitKinds()[0].window())->classAction()->trigger();
    settings::remembered().remove("exercises/classMode");
}

} // namespace exercisetest
