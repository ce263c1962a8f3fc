#pragma once

#include <array>
#include <vector>

// Bit vectors hold element 0 as the least significant bit; element k weighs 2^k.

// Product of Multiply4x2 / Multiply4x3; owned by the variable that holds it.
using TBooleans = std::vector<bool>;

// Operands and sum of FourBitAdder. A fixed size means a short operand cannot compile.
using TFourBits = std::array<bool, 4>;

// One XOR gate and one AND gate.
void HalfAdder(bool X, bool Y, bool &Sum, bool &Carry);

// Two half adders and an OR gate. Both half adders' outputs are handed back so the
// caller can show them; the six outputs must be distinct variables.
void FullAdder(bool X, bool Y, bool CarryIn, bool &Sum1, bool &Carry1, bool &Sum2, bool &Carry2,
               bool &Sum, bool &CarryOut);

// Four full adders with ripple carry; the carry into bit 0 is always 0.
// Sum and CarryOut together hold the five-bit value X + Y.
void FourBitAdder(const TFourBits &X, const TFourBits &Y, TFourBits &Sum, bool &CarryOut);
