// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <bit>
#include <cstdint>

// A signal's level through the gate delays after a change of the inputs, for running the
// gate routines with every gate one unit delay. Levels bit t is the level t gate delays
// after the change; Before is the level the circuit had settled at before it. An input
// that changes is at its new level from delay 0; a gate's output at delay t is its
// function of its inputs at delay t - 1, and at delay 0 what it was before.
struct TTimedBit {
    static constexpr int Delays = 64;

    bool Before = false;
    std::uint64_t Levels = 0;

    TTimedBit() = default;
    // A constant, the same level before and at every delay.
    explicit(false) TTimedBit(bool Constant) : Before(Constant), Levels(Constant ? ~0ULL : 0) {}
    static TTimedBit Changed(bool From, bool To) {
        TTimedBit Bit(To);
        Bit.Before = From;
        return Bit;
    }

    bool At(int Delay) const { return (Levels >> Delay & 1U) != 0; }
    bool Settled() const { return At(Delays - 1); }
    // The delay from which on the level stays put: 0 for a signal that does not move.
    int SettledAfter() const {
        const std::uint64_t Moving = Levels ^ (Settled() ? ~0ULL : 0);
        return Moving ? Delays - std::countl_zero(Moving) : 0;
    }
};

namespace timedbit_detail {
// One gate delay after the inputs' levels: what the gate gave before at delay 0.
inline TTimedBit Delayed(bool Before, std::uint64_t Levels) {
    TTimedBit Out;
    Out.Before = Before;
    Out.Levels = Levels << 1 | (Before ? 1U : 0U);
    return Out;
}
} // namespace timedbit_detail

inline TTimedBit AndGate(TTimedBit X, TTimedBit Y) {
    return timedbit_detail::Delayed(X.Before && Y.Before, X.Levels & Y.Levels);
}
inline TTimedBit XorGate(TTimedBit X, TTimedBit Y) {
    return timedbit_detail::Delayed(X.Before != Y.Before, X.Levels ^ Y.Levels);
}
inline TTimedBit OrGate(TTimedBit X, TTimedBit Y) {
    return timedbit_detail::Delayed(X.Before || Y.Before, X.Levels | Y.Levels);
}
