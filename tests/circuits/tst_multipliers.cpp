// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bits.h"
#include "circuits/adders.h"
#include "circuits/multipliers.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <vector>

namespace {

// What the product variable may hold before a call: nothing, something longer,
// and something shorter or exactly sized but all ones, so stale bits would show.
std::vector<TBooleans> PriorProducts(std::size_t ProductSize) {
    return {
        {}, TBooleans(20, true), TBooleans(ProductSize - 1, true), TBooleans(ProductSize, true)};
}

constexpr bool O = false, I = true;

} // namespace

TEST(Multiply2x2, EveryOperandPairMatchesArithmetic) {
    for (unsigned A = 0; A < 4; ++A) {
        for (unsigned B = 0; B < 4; ++B) {
            for (bool Prefill : {false, true}) {
                bool C0 = Prefill, C1 = Prefill, C2 = Prefill, C3 = Prefill;
                const auto As = Bits<2>(A);
                const auto Bs = Bits<2>(B);
                Multiply2x2(As[0], As[1], Bs[0], Bs[1], C0, C1, C2, C3);
                EXPECT_EQ(ValueOf({C0, C1, C2, C3}), A * B)
                    << "A=" << A << " B=" << B << " prefill=" << Prefill;
            }
        }
    }
}

// Literal product bits, independent of the helpers, fix which output is which.
TEST(Multiply2x2, ProductBitsAsLiterals) {
    struct Case {
        unsigned A, B;
        std::array<bool, 4> C;
    };
    const Case Cases[] = {
        {3, 3, {I, O, O, I}}, // largest product: both sums 0, carries ripple to C3
        {2, 2, {O, O, I, O}},
        {1, 2, {O, I, O, O}},
        {2, 1, {O, I, O, O}},
    };
    for (const Case &Row : Cases) {
        SCOPED_TRACE(testing::Message() << "A=" << Row.A << " B=" << Row.B);
        const auto As = Bits<2>(Row.A);
        const auto Bs = Bits<2>(Row.B);
        std::array<bool, 4> C{};
        Multiply2x2(As[0], As[1], Bs[0], Bs[1], C[0], C[1], C[2], C[3]);
        EXPECT_EQ(C, Row.C);
    }
}

TEST(Multiply4x2, EveryOperandPairWhateverProductHeldBefore) {
    for (const TBooleans &Prior : PriorProducts(6)) {
        for (unsigned A = 0; A < 4; ++A) {
            for (unsigned B = 0; B < 16; ++B) {
                TBooleans Product = Prior;
                Multiply4x2(Bits<2>(A), Bits<4>(B), Product);
                ASSERT_EQ(Product.size(), 6U)
                    << "A=" << A << " B=" << B << " prior size=" << Prior.size();
                EXPECT_EQ(ValueOf(Product), A * B)
                    << "A=" << A << " B=" << B << " prior size=" << Prior.size();
            }
        }
    }
}

TEST(Multiply4x2, ProductBitsAsLiterals) {
    struct Case {
        unsigned A, B;
        TBooleans C;
    };
    const Case Cases[] = {
        {3, 15, {I, O, I, I, O, I}}, // largest product, 45: the adder's top carry is used
        {1, 11, {I, I, O, I, O, O}}, // A0 alone passes the multiplicand through
        {2, 11, {O, I, I, O, I, O}}, // A1 alone shifts it up one place
    };
    for (const Case &Row : Cases) {
        SCOPED_TRACE(testing::Message() << "A=" << Row.A << " B=" << Row.B);
        TBooleans Product;
        Multiply4x2(Bits<2>(Row.A), Bits<4>(Row.B), Product);
        EXPECT_EQ(Product, Row.C);
    }
}

TEST(Multiply4x3, EveryOperandPairWhateverProductHeldBefore) {
    for (const TBooleans &Prior : PriorProducts(7)) {
        for (unsigned A = 0; A < 8; ++A) {
            for (unsigned B = 0; B < 16; ++B) {
                TBooleans Product = Prior;
                Multiply4x3(Bits<3>(A), Bits<4>(B), Product);
                ASSERT_EQ(Product.size(), 7U)
                    << "A=" << A << " B=" << B << " prior size=" << Prior.size();
                EXPECT_EQ(ValueOf(Product), A * B)
                    << "A=" << A << " B=" << B << " prior size=" << Prior.size();
            }
        }
    }
}

TEST(Multiply4x3, ProductBitsAsLiterals) {
    struct Case {
        unsigned A, B;
        TBooleans C;
    };
    const Case Cases[] = {
        {7, 15, {I, O, O, I, O, I, I}}, // largest product, 105: both adders carry out
        {4, 15, {O, O, I, I, I, I, O}}, // A2 alone shifts the multiplicand up two places
        {7, 8, {O, O, O, I, I, I, O}},  // B3 alone
        {5, 13, {I, O, O, O, O, O, I}}, // 65: C6 from the second adder's carry
    };
    for (const Case &Row : Cases) {
        SCOPED_TRACE(testing::Message() << "A=" << Row.A << " B=" << Row.B);
        TBooleans Product;
        Multiply4x3(Bits<3>(Row.A), Bits<4>(Row.B), Product);
        EXPECT_EQ(Product, Row.C);
    }
}

// The signals handed out for display are the ones the product was computed from: every
// AND gate is its two bits, and every adder's operands are the partial products
// (or the previous adder's result) the drawing wires into it.
TEST(Signals, MatchTheGatesAndAddersOfEveryOperandPair) {
    for (unsigned A = 0; A < 8; ++A) {
        for (unsigned B = 0; B < 16; ++B) {
            SCOPED_TRACE(testing::Message() << "A=" << A << " B=" << B);
            const auto level = [&](unsigned I) { return (A >> I & 1U) ? B : 0U; };
            if (A < 4 && B < 4) {
                TSignals2x2 S{};
                bool C[4];
                Multiply2x2(A & 1U, A & 2U, B & 1U, B & 2U, C[0], C[1], C[2], C[3], &S);
                for (unsigned I = 0; I < 2; ++I)
                    for (unsigned J = 0; J < 2; ++J)
                        EXPECT_EQ(S.P[I][J], (level(I) >> J & 1U) != 0) << "P" << I << J;
                EXPECT_EQ(S.HalfAdders[0].Sum, C[1]);
                EXPECT_EQ(S.HalfAdders[1].Carry, C[3]);
                EXPECT_EQ(S.HalfAdders[1].Y, S.HalfAdders[0].Carry);
            }
            if (A < 4) {
                TSignals4x2 S{};
                TBooleans Product;
                Multiply4x2(Bits<2>(A), Bits<4>(B), Product, &S);
                EXPECT_EQ(ValueOf(S.Adder.X), level(0) >> 1);
                EXPECT_EQ(ValueOf(S.Adder.Y), level(1));
                EXPECT_EQ(ValueOf(S.Adder.Sum) + 16 * S.Adder.CarryOut, (A * B) >> 1);
            }
            TSignals4x3 S{};
            TBooleans Product;
            Multiply4x3(Bits<3>(A), Bits<4>(B), Product, &S);
            for (unsigned I = 0; I < 3; ++I)
                for (unsigned J = 0; J < 4; ++J)
                    EXPECT_EQ(S.P[I][J], (level(I) >> J & 1U) != 0) << "P" << I << J;
            const unsigned First = ((A & 3U) * B) >> 1;
            EXPECT_EQ(ValueOf(S.Adders[0].Sum) + 16 * S.Adders[0].CarryOut, First);
            EXPECT_EQ(ValueOf(S.Adders[1].X), First >> 1);
            EXPECT_EQ(ValueOf(S.Adders[1].Y), level(2));
            EXPECT_EQ(ValueOf(S.Adders[1].Sum) + 16 * S.Adders[1].CarryOut, (A * B) >> 2);
        }
    }
}
