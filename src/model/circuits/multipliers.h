// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "circuits/adders.h"

#include <array>
#include <cstddef>

// Array multipliers built from AND gates and the adders. The multiplier is operand A,
// the multiplicand operand B; every operand and the product hold bit 0 first.

// The signals inside a multiplier, handed out on request so a window can show what
// every gate and adder of its drawing sees. P[i][j] is the output of the AND gate of
// multiplier bit i and multiplicand bit j.
template <class Bit> struct THalfAdderSignalsOf { Bit X, Y, Sum, Carry; };
template <class Bit> struct TAdderSignalsOf {
    TFourBitsOf<Bit> X, Y, Sum;
    Bit CarryOut;
    std::array<TFullAdderSignalsOf<Bit>, 4> Stages; // bit 0 first
};
template <class Bit> struct TSignals2x2Of {
    std::array<std::array<Bit, 2>, 2> P;
    std::array<THalfAdderSignalsOf<Bit>, 2> HalfAdders; // the one that makes C1 first
};
template <class Bit> struct TSignals4x2Of {
    std::array<std::array<Bit, 4>, 2> P;
    TAdderSignalsOf<Bit> Adder;
};
template <class Bit> struct TSignals4x3Of {
    std::array<std::array<Bit, 4>, 3> P;
    std::array<TAdderSignalsOf<Bit>, 2> Adders; // the one fed by the first two levels first
};
using THalfAdderSignals = THalfAdderSignalsOf<bool>;
using TAdderSignals = TAdderSignalsOf<bool>;
using TSignals2x2 = TSignals2x2Of<bool>;
using TSignals4x2 = TSignals4x2Of<bool>;
using TSignals4x3 = TSignals4x3Of<bool>;

// 2 x 2 bits into a 4-bit product, summed by two half adders.
void Multiply2x2(bool A0, bool A1, bool B0, bool B1, bool &C0, bool &C1, bool &C2, bool &C3,
                 TSignals2x2 *Signals = nullptr);

// 4 x 2 bits, one four-bit adder. Product always comes back with exactly 6 elements,
// whatever it held before.
void Multiply4x2(const std::array<bool, 2> &Multiplier, const TFourBits &Multiplicand,
                 TBooleans &Product, TSignals4x2 *Signals = nullptr);

// 4 x 3 bits, two four-bit adders. Product always comes back with exactly 7 elements,
// whatever it held before.
void Multiply4x3(const std::array<bool, 3> &Multiplier, const TFourBits &Multiplicand,
                 TBooleans &Product, TSignals4x3 *Signals = nullptr);

// The same multipliers over any signal type (see adders.h).

// Every evaluation of a multiplier so far, over any signal type. A click costs two, the
// switch cycle's own and the one its views share; the tests hold it to that.
inline unsigned long MultiplierEvaluations = 0;

namespace multipliers_detail {

// One AND gate of the array: the multiplier bit of its level and the multiplicand bit
// of its column.
template <class Bit> struct TAndGate {
    Bit MultiplierBit;
    Bit MultiplicandBit;
};

// Wires every gate (i, j) to Ai and Bj and evaluates it: P(i, j) = Ai and Bj,
// of weight 2^(i+j).
template <class Bit, std::size_t Levels>
void EvaluateAndGates(const std::array<Bit, Levels> &Multiplier,
                      const TFourBitsOf<Bit> &Multiplicand,
                      std::array<std::array<TAndGate<Bit>, 4>, Levels> &Gates,
                      std::array<std::array<Bit, 4>, Levels> &P) {
    for (std::size_t I = 0; I < Levels; ++I) {
        for (std::size_t J = 0; J < 4; ++J) {
            Gates[I][J] = TAndGate<Bit>{Multiplier[I], Multiplicand[J]};
            P[I][J] = AndGate(Gates[I][J].MultiplierBit, Gates[I][J].MultiplicandBit);
        }
    }
}

} // namespace multipliers_detail

template <class Bit>
void Multiply2x2(Bit A0, Bit A1, Bit B0, Bit B1, Bit &C0, Bit &C1, Bit &C2, Bit &C3,
                 TSignals2x2Of<Bit> *Signals = nullptr) {
    ++MultiplierEvaluations;
    const Bit P00 = AndGate(A0, B0);
    const Bit P01 = AndGate(A0, B1);
    const Bit P10 = AndGate(A1, B0);
    const Bit P11 = AndGate(A1, B1);

    C0 = P00;
    // Level 0 without its lowest bit has a 0 on top, so two half adders make the
    // 2-bit adder.
    Bit Carry(false);
    HalfAdder<Bit>(P01, P10, C1, Carry);
    HalfAdder<Bit>(P11, Carry, C2, C3);

    if (Signals)
        *Signals = {{{{P00, P01}, {P10, P11}}}, {{{P01, P10, C1, Carry}, {P11, Carry, C2, C3}}}};
}

template <class Bit>
void Multiply4x2(const std::array<Bit, 2> &Multiplier, const TFourBitsOf<Bit> &Multiplicand,
                 std::vector<Bit> &Product, TSignals4x2Of<Bit> *Signals = nullptr) {
    ++MultiplierEvaluations;
    Product.assign(6, Bit(false));

    std::array<std::array<multipliers_detail::TAndGate<Bit>, 4>, 2> Gates{};
    std::array<std::array<Bit, 4>, 2> P{};
    multipliers_detail::EvaluateAndGates(Multiplier, Multiplicand, Gates, P);

    // Level 0 moved down one place (its lowest bit is already the product's bit 0),
    // with the top input tied to 0V; level 1 as it is.
    const TFourBitsOf<Bit> X{P[0][1], P[0][2], P[0][3], Bit(false)};
    const TFourBitsOf<Bit> Y{P[1][0], P[1][1], P[1][2], P[1][3]};
    TFourBitsOf<Bit> S{};
    Bit C(false);
    std::array<TFullAdderSignalsOf<Bit>, 4> Stages{};
    FourBitAdder<Bit>(X, Y, S, C, Signals ? &Stages : nullptr);

    Product[0] = P[0][0];
    Product[1] = S[0];
    Product[2] = S[1];
    Product[3] = S[2];
    Product[4] = S[3];
    Product[5] = C;

    if (Signals)
        *Signals = {P, {X, Y, S, C, Stages}};
}

template <class Bit>
void Multiply4x3(const std::array<Bit, 3> &Multiplier, const TFourBitsOf<Bit> &Multiplicand,
                 std::vector<Bit> &Product, TSignals4x3Of<Bit> *Signals = nullptr) {
    ++MultiplierEvaluations;
    Product.assign(7, Bit(false));

    std::array<std::array<multipliers_detail::TAndGate<Bit>, 4>, 3> Gates{};
    std::array<std::array<Bit, 4>, 3> P{};
    multipliers_detail::EvaluateAndGates(Multiplier, Multiplicand, Gates, P);

    // First adder: levels 0 and 1, exactly as in the 4 x 2 multiplier.
    const TFourBitsOf<Bit> X1{P[0][1], P[0][2], P[0][3], Bit(false)};
    const TFourBitsOf<Bit> Y1{P[1][0], P[1][1], P[1][2], P[1][3]};
    TFourBitsOf<Bit> S1{};
    Bit C1(false);
    std::array<TFullAdderSignalsOf<Bit>, 4> Stages1{}, Stages2{};
    FourBitAdder<Bit>(X1, Y1, S1, C1, Signals ? &Stages1 : nullptr);

    // Second adder: the first adder's five-bit result moved down one place (its
    // lowest bit is final) plus level 2. No input is constant here.
    const TFourBitsOf<Bit> X2{S1[1], S1[2], S1[3], C1};
    const TFourBitsOf<Bit> Y2{P[2][0], P[2][1], P[2][2], P[2][3]};
    TFourBitsOf<Bit> S2{};
    Bit C2(false);
    FourBitAdder<Bit>(X2, Y2, S2, C2, Signals ? &Stages2 : nullptr);

    Product[0] = P[0][0];
    Product[1] = S1[0];
    Product[2] = S2[0];
    Product[3] = S2[1];
    Product[4] = S2[2];
    Product[5] = S2[3];
    Product[6] = C2;

    if (Signals)
        *Signals = {P, {{{X1, Y1, S1, C1, Stages1}, {X2, Y2, S2, C2, Stages2}}}};
}
