// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later

// Time per call of each multiplier, cycling through every operand pair so no single
// input pattern is measured. The product vector is reused between calls, as its
// capacity then stays put and the figure is the gate evaluation, not the allocator.
#include "bits.h"
#include "circuits/multipliers.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <vector>

namespace {

template <std::size_t J> struct TOperands {
    std::array<bool, J> Multiplier;
    TFourBits Multiplicand;
};

// Every (multiplier, multiplicand) pair, built once outside the timed loop.
template <std::size_t J> std::vector<TOperands<J>> AllPairs() {
    std::vector<TOperands<J>> Pairs;
    for (unsigned A = 0; A < (1U << J); ++A)
        for (unsigned B = 0; B < 16; ++B)
            Pairs.push_back({Bits<J>(A), Bits<4>(B)});
    return Pairs;
}

void BM_Multiply2x2(benchmark::State &State) {
    // Bits A0, A1, B0, B1 of every pair; Multiply2x2 takes single bits.
    std::vector<std::array<bool, 4>> Pairs;
    for (unsigned AB = 0; AB < 16; ++AB)
        Pairs.push_back(Bits<4>(AB));
    std::size_t Pair = 0;
    for (auto _ : State) {
        const std::array<bool, 4> &In = Pairs[Pair];
        bool C0 = false, C1 = false, C2 = false, C3 = false;
        Multiply2x2(In[0], In[1], In[2], In[3], C0, C1, C2, C3);
        benchmark::DoNotOptimize(C0);
        benchmark::DoNotOptimize(C1);
        benchmark::DoNotOptimize(C2);
        benchmark::DoNotOptimize(C3);
        Pair = (Pair + 1) % Pairs.size();
    }
    State.SetItemsProcessed(State.iterations());
}

// Multiply(A, B, Product) over every pair with a J-bit multiplier, in turn.
template <std::size_t J, class TMultiply>
void MultiplyEveryPair(benchmark::State &State, TMultiply Multiply) {
    const auto Pairs = AllPairs<J>();
    TBooleans Product;
    std::size_t Pair = 0;
    for (auto _ : State) {
        Multiply(Pairs[Pair].Multiplier, Pairs[Pair].Multiplicand, Product);
        benchmark::DoNotOptimize(Product);
        benchmark::ClobberMemory();
        Pair = (Pair + 1) % Pairs.size();
    }
    State.SetItemsProcessed(State.iterations());
}

void BM_Multiply4x2(benchmark::State &State) {
    MultiplyEveryPair<2>(State,
                         [](const auto &A, const auto &B, TBooleans &C) { Multiply4x2(A, B, C); });
}

void BM_Multiply4x3(benchmark::State &State) {
    MultiplyEveryPair<3>(State,
                         [](const auto &A, const auto &B, TBooleans &C) { Multiply4x3(A, B, C); });
}

} // namespace

BENCHMARK(BM_Multiply2x2);
BENCHMARK(BM_Multiply4x2);
BENCHMARK(BM_Multiply4x3);
