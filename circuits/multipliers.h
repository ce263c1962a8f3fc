#pragma once

#include "adders.h"

#include <array>

// Array multipliers built from AND gates and the adders. The multiplier is operand A,
// the multiplicand operand B; every operand and the product hold bit 0 first.

// The signals inside a multiplier, handed out on request so a window can show what
// every gate and adder of its drawing sees. P[i][j] is the output of the AND gate of
// multiplier bit i and multiplicand bit j.
struct THalfAdderSignals {
    bool X, Y, Sum, Carry;
};
struct TAdderSignals {
    TFourBits X, Y, Sum;
    bool CarryOut;
};
struct TSignals2x2 {
    std::array<std::array<bool, 2>, 2> P;
    std::array<THalfAdderSignals, 2> HalfAdders; // the one that makes C1 first
};
struct TSignals4x2 {
    std::array<std::array<bool, 4>, 2> P;
    TAdderSignals Adder;
};
struct TSignals4x3 {
    std::array<std::array<bool, 4>, 3> P;
    std::array<TAdderSignals, 2> Adders; // the one fed by the first two levels first
};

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
