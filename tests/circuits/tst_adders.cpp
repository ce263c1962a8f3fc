// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bits.h"
#include "circuits/adders.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace {

// Outputs are prefilled with both values so that an output the routine forgets to
// write cannot pass by luck.
constexpr bool Prefills[] = {false, true};

} // namespace

// Sum is the XOR of the inputs and Carry their AND, so 1+1 gives Sum 0 and Carry 1. The four rows
// cover the whole input space.
TEST(HalfAdder, TruthTable) {
    struct Case {
        bool X, Y, Sum, Carry;
    };
    constexpr Case Cases[] = {
        {false, false, false, false},
        {false, true, true, false},
        {true, false, true, false},
        {true, true, false, true},
    };
    for (const Case &C : Cases) {
        for (bool Prefill : Prefills) {
            SCOPED_TRACE(testing::Message()
                         << "X=" << C.X << " Y=" << C.Y << " prefill=" << Prefill);
            // Declared inside the loop so that each call starts from the prefill and not from the
            // result of the call before.
            bool Sum = Prefill, Carry = Prefill;
            HalfAdder(C.X, C.Y, Sum, Carry);
            EXPECT_EQ(Sum, C.Sum);
            EXPECT_EQ(Carry, C.Carry);
        }
    }
}

// Checks the signals between the two half adders as well as the final outputs. With X=1, Y=0 and
// CarryIn=1, the first half adder gives Sum1=1 and Carry1=0; the second adds CarryIn to Sum1 and
// gives Sum2=0 and Carry2=1, hence Sum=0 and CarryOut=1.
TEST(FullAdder, TruthTableWithBothHalfAdders) {
    struct Case {
        bool X, Y, CarryIn, Sum1, Carry1, Sum2, Carry2, Sum, CarryOut;
    };
    constexpr bool O = false, I = true;
    // Rows are filled by position, so their columns must stay in the order in which Case declares
    // its members.
    constexpr Case Cases[] = {
        {O, O, O, O, O, O, O, O, O}, {O, O, I, O, O, I, O, I, O}, {O, I, O, I, O, I, O, I, O},
        {O, I, I, I, O, O, I, O, I}, {I, O, O, I, O, I, O, I, O}, {I, O, I, I, O, O, I, O, I},
        {I, I, O, O, I, O, O, O, I}, {I, I, I, O, I, I, O, I, I},
    };
    for (const Case &C : Cases) {
        for (bool Prefill : Prefills) {
            SCOPED_TRACE(testing::Message() << "X=" << C.X << " Y=" << C.Y
                                            << " CarryIn=" << C.CarryIn << " prefill=" << Prefill);
            bool Sum1 = Prefill, Carry1 = Prefill, Sum2 = Prefill, Carry2 = Prefill;
            bool Sum = Prefill, CarryOut = Prefill;
            FullAdder(C.X, C.Y, C.CarryIn, Sum1, Carry1, Sum2, Carry2, Sum, CarryOut);
            EXPECT_EQ(Sum1, C.Sum1);
            EXPECT_EQ(Carry1, C.Carry1);
            EXPECT_EQ(Sum2, C.Sum2);
            EXPECT_EQ(Carry2, C.Carry2);
            EXPECT_EQ(Sum, C.Sum);
            EXPECT_EQ(CarryOut, C.CarryOut);
            // Only one half adder can carry, so the OR never sees two carries.
            EXPECT_FALSE(Carry1 && Carry2);
        }
    }
}

TEST(FourBitAdder, EveryOperandPairMatchesArithmetic) {
    for (unsigned X = 0; X < 16; ++X) {
        for (unsigned Y = 0; Y < 16; ++Y) {
            for (bool Prefill : Prefills) {
                TFourBits Sum;
                Sum.fill(Prefill);
                bool CarryOut = Prefill;
                FourBitAdder(Bits<4>(X), Bits<4>(Y), Sum, CarryOut);
                // The carry out has weight 16, one place above the four sum bits. For 9+8 the sum
                // bits hold 1 and the carry adds 16, which makes 17.
                EXPECT_EQ(ValueOf(Sum) + (CarryOut ? 16U : 0U), X + Y)
                    << "X=" << X << " Y=" << Y << " prefill=" << Prefill;
            }
        }
    }
}

// Literal bit patterns, independent of the helpers above, pin down the bit order:
// element 0 is the least significant stage, where the ripple starts.
TEST(FourBitAdder, CarryPatternsAsLiteralBits) {
    struct Case {
        const char *Name;
        TFourBits X, Y, Sum;
        bool CarryOut;
    };
    constexpr bool O = false, I = true;
    const Case Cases[] = {
        {"15+1 ripples through every stage", {I, I, I, I}, {I, O, O, O}, {O, O, O, O}, true},
        {"8+8 carries from the last stage only", {O, O, O, I}, {O, O, O, I}, {O, O, O, O}, true},
        {"15+15 is the largest result, 30", {I, I, I, I}, {I, I, I, I}, {O, I, I, I}, true},
        {"5+10 carries nowhere", {I, O, I, O}, {O, I, O, I}, {I, I, I, I}, false},
        {"1+1 carries into stage 1", {I, O, O, O}, {I, O, O, O}, {O, I, O, O}, false},
    };
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.Name);
        TFourBits Sum{};
        // Starts as the opposite of the expected carry, so a carry that is never written fails in
        // every row.
        bool CarryOut = !C.CarryOut;
        FourBitAdder(C.X, C.Y, Sum, CarryOut);
        EXPECT_EQ(Sum, C.Sum);
        EXPECT_EQ(CarryOut, C.CarryOut);
    }
}

// What each full adder hands out, against the column sums of plain addition: stage k
// adds bit k of X and Y to the carry out of the columns below it.
TEST(FourBitAdder, StagesHandOutTheirInsideForEveryOperandPair) {
    for (unsigned X = 0; X < 16; ++X) {
        for (unsigned Y = 0; Y < 16; ++Y) {
            std::array<TFullAdderSignalsOf<bool>, 4> Stages{};
            TFourBits Sum{};
            bool CarryOut = false;
            // The last argument, which the other tests leave out, collects the signals of each
            // stage, indexed from the least significant bit.
            FourBitAdder<bool>(Bits<4>(X), Bits<4>(Y), Sum, CarryOut, &Stages);
            for (unsigned K = 0; K < 4; ++K) {
                SCOPED_TRACE(testing::Message() << "X=" << X << " Y=" << Y << " stage " << K);
                // Masks the bits under stage K: 0 for stage 0, which therefore expects no carry
                // in, and 7 for stage 3.
                const unsigned Below = (1U << K) - 1;
                const unsigned x = X >> K & 1U, y = Y >> K & 1U;
                // Both masked operands are below 2^K, so their sum is below 2^(K+1) and bit K is
                // exactly the carry into this stage. For X=3, Y=1 and K=2 the sum is 4, and 4 >> 2
                // gives 1.
                const unsigned In = ((X & Below) + (Y & Below)) >> K & 1U;
                const auto &S = Stages[K];
                EXPECT_EQ(S.X, x == 1);
                EXPECT_EQ(S.Y, y == 1);
                EXPECT_EQ(S.CarryIn, In == 1);
                // The inner parentheses are required, since == binds tighter than ^ and &.
                EXPECT_EQ(S.Sum1, (x ^ y) == 1);
                EXPECT_EQ(S.Carry1, (x & y) == 1);
                EXPECT_EQ(S.Sum2, ((x ^ y) ^ In) == 1);
                EXPECT_EQ(S.Carry2, ((x ^ y) & In) == 1);
                // The column total runs from 0 to 3; its low bit is the sum and its high bit the
                // carry, so 1+1+1=3 expects both set.
                EXPECT_EQ(S.Sum, (x + y + In) % 2 == 1);
                EXPECT_EQ(S.CarryOut, (x + y + In) / 2 == 1);
            }
        }
    }
}
