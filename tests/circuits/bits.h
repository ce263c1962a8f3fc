// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Numbers as the gate routines take and give them, bit 0 first, for the circuit tests and
// the benchmark.

#include "circuits/adders.h"

#include <array>
#include <cstddef>

template <std::size_t N> std::array<bool, N> Bits(unsigned Value) {
    std::array<bool, N> Result{};
    for (std::size_t K = 0; K < N; ++K)
        Result[K] = ((Value >> K) & 1U) != 0;
    return Result;
}

inline unsigned ValueOf(const TBooleans &Bits) {
    unsigned Value = 0;
    for (std::size_t K = 0; K < Bits.size(); ++K)
        Value |= (Bits[K] ? 1U : 0U) << K;
    return Value;
}

template <std::size_t N> unsigned ValueOf(const std::array<bool, N> &Bits) {
    return ValueOf(TBooleans(Bits.begin(), Bits.end()));
}
