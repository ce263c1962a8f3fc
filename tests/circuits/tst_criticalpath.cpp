// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
// The gate graph's chains against chains worked out by hand from the adder routines.

#include "circuits/circuitmodel.h"
#include "circuits/circuitstate.h"
#include "circuits/criticalpath.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Gate {
    SignalKind kind;
    int unit, bit;
};

// The identities of those gates' outputs, as the model names its slots.
std::vector<int> identitiesOf(const CircuitModel &model, const std::vector<Gate> &gates) {
    std::vector<int> ids;
    for (const Gate &gate : gates) {
        const int slot = model.slotOf(gate.kind, gate.unit, gate.bit);
        EXPECT_GE(slot, 0);
        ids.push_back(model.identities()[static_cast<std::size_t>(slot)]);
    }
    return ids;
}

using K = SignalKind;

} // namespace

// Every gate one delay; the 0 tied to a first carry in holds that stage's second AND gate,
// so the chain leaves the lowest stage by its first half adder's carry and the OR gate.
// On a tie the routines' first input: X before Y, the carry in before the first sum.
// 2x2: A0 . B1, the first half adder's carry, the second's carry C3 (C2 ties at 3).
// 4x2: A0 . B1, then the carry rippling through all four stages, AND then OR each.
// 4x3: the same up the first adder to its third stage, whose sum feeds the second adder's
// second stage; from there the carry ripples to C6.
TEST(LongestChain, IsTheChainWorkedOutFromTheRoutines) {
    struct Case {
        CircuitModel model;
        int productBit;
        std::vector<Gate> gates;
    };
    const Case cases[] = {
        {CircuitModel::multiply2x2(),
         3,
         {{K::And, 0, 1}, {K::HalfCarry, 0, 0}, {K::HalfCarry, 1, 0}}},
        {CircuitModel::multiply4x2(),
         5,
         {{K::And, 0, 1},
          {K::FullCarry1, 0, 0},
          {K::FullCarryOut, 0, 0},
          {K::FullCarry2, 0, 1},
          {K::FullCarryOut, 0, 1},
          {K::FullCarry2, 0, 2},
          {K::FullCarryOut, 0, 2},
          {K::FullCarry2, 0, 3},
          {K::AdderCarry, 0, 0}}},
        {CircuitModel::multiply4x3(),
         6,
         {{K::And, 0, 1},
          {K::FullCarry1, 0, 0},
          {K::FullCarryOut, 0, 0},
          {K::FullCarry2, 0, 1},
          {K::FullCarryOut, 0, 1},
          {K::AdderSum, 0, 2},
          {K::FullSum1, 1, 1},
          {K::FullCarry2, 1, 1},
          {K::FullCarryOut, 1, 1},
          {K::FullCarry2, 1, 2},
          {K::FullCarryOut, 1, 2},
          {K::FullCarry2, 1, 3},
          {K::AdderCarry, 1, 0}}},
    };
    for (const Case &c : cases) {
        const GateChain chain = longestChain(c.model);
        SCOPED_TRACE(c.model.productBits());
        EXPECT_EQ(chain.productBit, c.productBit);
        EXPECT_EQ(chain.delays, static_cast<int>(c.gates.size()));
        EXPECT_EQ(chain.input, c.model.identityOfInput(0, 0));
        EXPECT_EQ(chain.identities, identitiesOf(c.model, c.gates));
        EXPECT_EQ(
            chain.identities.back(),
            c.model.identities()[static_cast<std::size_t>(c.model.productSlot(c.productBit))]);
        // Each gate is fed by the one before it.
        int before = chain.input;
        for (const int id : chain.identities) {
            const GateNode &node = c.model.gates()[static_cast<std::size_t>(id)];
            EXPECT_TRUE(node.in1 == before || node.in2 == before) << id;
            before = id;
        }
    }
}

// The graph's depths, by structure, are what timing every toggle from every state finds.
TEST(LongestChain, DepthsAreTheWorstSettlingOfEveryProductBit) {
    for (const CircuitModel &model :
         {CircuitModel::multiply2x2(), CircuitModel::multiply4x2(), CircuitModel::multiply4x3()}) {
        const std::vector<int> depth = gateDepths(model);
        for (int k = 0; k < model.productBits(); ++k)
            EXPECT_EQ(depth[static_cast<std::size_t>(
                          model.identities()[static_cast<std::size_t>(model.productSlot(k))])],
                      model.worstSettling(k))
                << model.productBits() << " C" << k;
        EXPECT_EQ(longestChain(model).delays, model.worstSettling(model.slowestProductBit()));
    }
}

TEST(GateGraph, FeedsEachGateFromTheWiresTheRoutineGivesIt) {
    const CircuitModel model = CircuitModel::multiply2x2();
    const GateNode &c0 = model.gates()[static_cast<std::size_t>(
        model.identities()[static_cast<std::size_t>(model.productSlot(0))])];
    EXPECT_EQ(c0.kind, GateKind::And);
    EXPECT_EQ(c0.in1, model.identityOfInput(0, 0));
    EXPECT_EQ(c0.in2, model.identityOfInput(1, 0));
    const GateNode &c2 = model.gates()[static_cast<std::size_t>(
        model.identities()[static_cast<std::size_t>(model.productSlot(2))])];
    EXPECT_EQ(c2.kind, GateKind::Xor);
    EXPECT_EQ(c2.in1, model.identities()[static_cast<std::size_t>(model.slotOf(K::And, 1, 1))]);
    EXPECT_EQ(c2.in2,
              model.identities()[static_cast<std::size_t>(model.slotOf(K::HalfCarry, 0, 0))]);
}

// Hand-worked changes, one per window, each the top multiplier bit closed last:
// 2x2, 1 x 3 to 3 x 3: A1 . B0 rises at 1, the first carry at 2, C3 at 3 (C2 glitches
// and ties at 3; the higher bit counts).
// 4x2, 1 x 15 to 3 x 15: every A1 . Bj rises at 1; the third stage's carry rises at 3
// from its first half adder, the top stage's second AND gate at 4, C5 at 5.
// 4x3, 3 x 15 to 7 x 15: the first adder holds 22; in the second, the second stage's
// carry rises at 3, the third's second AND gate at 4, its carry at 5, and C5, the top
// sum, settles at 6 (C6 at 3).
TEST(LastChangeChain, IsTheChainWorkedOutByHand) {
    struct Case {
        CircuitModel model;
        std::vector<bool> from;
        int toggled;
        int productBit;
        std::vector<Gate> gates;
    };
    const Case cases[] = {
        {CircuitModel::multiply2x2(),
         {true, false, true, true},
         1,
         3,
         {{K::And, 1, 0}, {K::HalfCarry, 0, 0}, {K::HalfCarry, 1, 0}}},
        {CircuitModel::multiply4x2(),
         {true, false, true, true, true, true},
         1,
         5,
         {{K::And, 1, 2},
          {K::FullCarry1, 0, 2},
          {K::FullCarryOut, 0, 2},
          {K::FullCarry2, 0, 3},
          {K::AdderCarry, 0, 0}}},
        {CircuitModel::multiply4x3(),
         {true, true, false, true, true, true, true},
         2,
         5,
         {{K::And, 2, 1},
          {K::FullCarry1, 1, 1},
          {K::FullCarryOut, 1, 1},
          {K::FullCarry2, 1, 2},
          {K::FullCarryOut, 1, 2},
          {K::AdderSum, 1, 3}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.model.productBits());
        CircuitState state(c.model);
        state.reset(c.from);
        EXPECT_TRUE(lastChangeChain(state).empty()); // no change yet
        std::vector<bool> to = c.from;
        to[static_cast<std::size_t>(c.toggled)] = true;
        state.toggle(to);
        const GateChain chain = lastChangeChain(state);
        EXPECT_EQ(chain.productBit, c.productBit);
        EXPECT_EQ(chain.delays, static_cast<int>(c.gates.size()));
        EXPECT_EQ(chain.delays, state.settledAfter(c.model.productSlot(c.productBit)));
        EXPECT_EQ(chain.input, c.model.identityOfInput(0, c.toggled));
        EXPECT_EQ(chain.identities, identitiesOf(c.model, c.gates));
    }
}

// Along any change's chain each gate settles one delay after the one before, in every
// window from every state by every toggle.
TEST(LastChangeChain, StepsOneDelayAGateForEveryToggle) {
    for (const CircuitModel &model :
         {CircuitModel::multiply2x2(), CircuitModel::multiply4x2(), CircuitModel::multiply4x3()}) {
        const int n = model.inputCount();
        CircuitState state(model);
        for (unsigned from = 0; from < (1U << n); ++from)
            for (int toggled = 0; toggled < n; ++toggled) {
                std::vector<bool> before(static_cast<std::size_t>(n));
                for (int i = 0; i < n; ++i)
                    before[static_cast<std::size_t>(i)] = (from >> i & 1U) != 0;
                state.reset(before);
                std::vector<bool> to = before;
                to[static_cast<std::size_t>(toggled)] = !to[static_cast<std::size_t>(toggled)];
                state.toggle(to);
                const GateChain chain = lastChangeChain(state);
                int slowest = 0;
                for (int k = 0; k < model.productBits(); ++k)
                    slowest = std::max(slowest, state.settledAfter(model.productSlot(k)));
                ASSERT_EQ(chain.delays, slowest);
                ASSERT_EQ(static_cast<int>(chain.identities.size()), slowest);
                if (chain.empty())
                    continue;
                EXPECT_EQ(chain.input,
                          model.identityOfInput(toggled < model.multiplierBits() ? 0 : 1,
                                                toggled < model.multiplierBits()
                                                    ? toggled
                                                    : toggled - model.multiplierBits()));
                for (int d = 0; d < slowest; ++d) {
                    const int slot =
                        model.slotOfIdentity(chain.identities[static_cast<std::size_t>(d)]);
                    const TTimedBit &bit = state.timed()[static_cast<std::size_t>(slot)];
                    // It moves at its place on the chain.
                    ASSERT_NE(bit.At(d), bit.At(d + 1)) << from << " " << toggled;
                }
            }
    }
}
