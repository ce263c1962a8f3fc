#pragma once

#include "adders.h"

#include <array>

// Array multipliers built from AND gates and the adders. The multiplier is operand A,
// the multiplicand operand B; every operand and the product hold bit 0 first.

// 2 x 2 bits into a 4-bit product, summed by two half adders.
void Multiply2x2(bool A0, bool A1, bool B0, bool B1, bool &C0, bool &C1, bool &C2, bool &C3);

// 4 x 2 bits, one four-bit adder. Product always comes back with exactly 6 elements,
// whatever it held before.
void Multiply4x2(const std::array<bool, 2> &Multiplier, const TFourBits &Multiplicand,
                 TBooleans &Product);

// 4 x 3 bits, two four-bit adders. Product always comes back with exactly 7 elements,
// whatever it held before.
void Multiply4x3(const std::array<bool, 3> &Multiplier, const TFourBits &Multiplicand,
                 TBooleans &Product);
