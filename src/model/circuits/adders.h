// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <vector>

// Bit vectors hold element 0 as the least significant bit; element k weighs 2^k.
//
// Every gate and adder is written once, over the signal type Bit: for bool it is the
// circuit as the windows compute it; other signal types (a level with its timing, say)
// reuse the same gates, so what they show cannot drift from what is computed. A Bit
// type supplies AndGate, XorGate and OrGate (found beside it) and a constant from bool.

// Product of Multiply4x2 / Multiply4x3; owned by the variable that holds it.
using TBooleans = std::vector<bool>;

// Operands and sum of FourBitAdder. A fixed size means a short operand cannot compile.
template <class Bit> using TFourBitsOf = std::array<Bit, 4>;
using TFourBits = TFourBitsOf<bool>;

// The three gates, each one gate delay.
inline bool AndGate(bool X, bool Y) {
    return X && Y;
}
inline bool XorGate(bool X, bool Y) {
    return X != Y;
}
inline bool OrGate(bool X, bool Y) {
    return X || Y;
}

// One XOR gate and one AND gate.
void HalfAdder(bool X, bool Y, bool &Sum, bool &Carry);

// Two half adders and an OR gate. Both half adders' outputs are handed back so the
// caller can show them; the six outputs must be distinct variables.
void FullAdder(bool X, bool Y, bool CarryIn, bool &Sum1, bool &Carry1, bool &Sum2, bool &Carry2,
               bool &Sum, bool &CarryOut);

// Four full adders with ripple carry; the carry into bit 0 is always 0.
// Sum and CarryOut together hold the five-bit value X + Y.
void FourBitAdder(const TFourBits &X, const TFourBits &Y, TFourBits &Sum, bool &CarryOut);

// The same adders over any signal type.
template <class Bit> void HalfAdder(Bit X, Bit Y, Bit &Sum, Bit &Carry) {
    Sum = XorGate(X, Y);
    Carry = AndGate(X, Y);
}

template <class Bit>
void FullAdder(Bit X, Bit Y, Bit CarryIn, Bit &Sum1, Bit &Carry1, Bit &Sum2, Bit &Carry2, Bit &Sum,
               Bit &CarryOut) {
    HalfAdder<Bit>(X, Y, Sum1, Carry1);
    // The carry is the second half adder's first input, as the circuit is drawn.
    HalfAdder<Bit>(CarryIn, Sum1, Sum2, Carry2);
    Sum = Sum2;
    CarryOut = OrGate(Carry1, Carry2);
}

// What one full adder of a four-bit adder sees and gives, its half adders included.
template <class Bit> struct TFullAdderSignalsOf {
    Bit X, Y, CarryIn, Sum1, Carry1, Sum2, Carry2, Sum, CarryOut;
};

// Stages, when given, receives every full adder's signals, bit 0 first, so a view can
// show the inside of the adder as this routine wires it.
template <class Bit>
void FourBitAdder(const TFourBitsOf<Bit> &X, const TFourBitsOf<Bit> &Y, TFourBitsOf<Bit> &Sum,
                  Bit &CarryOut, std::array<TFullAdderSignalsOf<Bit>, 4> *Stages = nullptr) {
    Bit Carry(false);
    for (std::size_t I = 0; I < Sum.size(); ++I) {
        Bit Sum1(false), Carry1(false), Sum2(false), Carry2(false);
        Bit StageCarry(false);
        FullAdder<Bit>(X[I], Y[I], Carry, Sum1, Carry1, Sum2, Carry2, Sum[I], StageCarry);
        if (Stages)
            (*Stages)[I] = {X[I], Y[I], Carry, Sum1, Carry1, Sum2, Carry2, Sum[I], StageCarry};
        Carry = StageCarry;
    }
    CarryOut = Carry;
}
