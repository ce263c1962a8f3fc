// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
// The gate routines run on levels through time: what they settle at, when, and the
// glitches on the way.

#include "circuits/multipliers.h"
#include "circuits/timedbit.h"

#include <gtest/gtest.h>

namespace {

TTimedBit Change(unsigned From, unsigned To, unsigned Bit) {
    return TTimedBit::Changed((From >> Bit & 1U) != 0, (To >> Bit & 1U) != 0);
}

} // namespace

// Every change of the inputs of a full adder: before the change its outputs are what the
// Boolean adder gives for the old inputs, in the end what it gives for the new ones.
TEST(TimedBit, FullAdderSettlesAtTheBooleanResult) {
    for (unsigned From = 0; From < 8; ++From) {
        for (unsigned To = 0; To < 8; ++To) {
            TTimedBit S1, C1, S2, C2, Sum, Carry;
            FullAdder<TTimedBit>(Change(From, To, 0), Change(From, To, 1), Change(From, To, 2), S1,
                                 C1, S2, C2, Sum, Carry);
            const unsigned Old = (From & 1U) + (From >> 1 & 1U) + (From >> 2 & 1U);
            const unsigned New = (To & 1U) + (To >> 1 & 1U) + (To >> 2 & 1U);
            EXPECT_EQ(Sum.Before, (Old & 1U) != 0);
            EXPECT_EQ(Carry.Before, Old >= 2);
            EXPECT_EQ(Sum.Settled(), (New & 1U) != 0);
            EXPECT_EQ(Carry.Settled(), New >= 2);
            // Two half adders deep for the sum, one more gate for the carry.
            EXPECT_LE(Sum.SettledAfter(), 2);
            EXPECT_LE(Carry.SettledAfter(), 3);
            if (From == To) {
                EXPECT_EQ(Sum.SettledAfter(), 0);
                EXPECT_EQ(Carry.SettledAfter(), 0);
            }
        }
    }
}

// X xor (X and 1) is always 0 once settled, but when X rises the AND's output follows one
// delay late: the XOR shows a one-delay pulse.
TEST(TimedBit, UnequalPathsGlitch) {
    const TTimedBit X = TTimedBit::Changed(false, true);
    const TTimedBit Late = AndGate(X, TTimedBit(true));
    const TTimedBit Out = XorGate(X, Late);
    EXPECT_FALSE(Out.At(0));
    EXPECT_TRUE(Out.At(1));
    EXPECT_FALSE(Out.At(2));
    EXPECT_FALSE(Out.Settled());
    EXPECT_EQ(Out.SettledAfter(), 2);
}

// The carry of 15 + 1 ripples through all four stages; from 15 + 0, toggling Y0 makes the
// carry out settle one stage (two gate delays) after another.
TEST(TimedBit, RippleCarryOfFourBitAdder) {
    TFourBitsOf<TTimedBit> X, Y, Sum;
    for (unsigned K = 0; K < 4; ++K) {
        X[K] = TTimedBit(true);
        Y[K] = Change(0, 1, K);
    }
    TTimedBit Carry;
    FourBitAdder<TTimedBit>(X, Y, Sum, Carry);
    EXPECT_FALSE(Carry.Before);
    EXPECT_TRUE(Carry.Settled());
    // Stage 0's carry via its first half adder's AND and the OR: 2; then 2 per stage.
    EXPECT_EQ(Carry.SettledAfter(), 8);
    for (unsigned K = 0; K < 4; ++K)
        EXPECT_FALSE(Sum[K].Settled()); // 15 + 1 = 16
}
