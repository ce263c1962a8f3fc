// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "circuits/gategraph.h"
#include "circuits/timedbit.h"

#include <functional>
#include <vector>

// Every signal of a multiplier as one flat list of slots, filled by the multiplier routine
// itself over any signal type: bool for the levels, TTimedBit for a change gate delay by
// gate delay, TTracedBit for which slots are one and the same wire and what feeds each.

enum class SignalKind {
    Input,   // unit 0: multiplier bit A<bit>, unit 1: multiplicand bit B<bit>
    Product, // product bit C<bit>
    And,     // the AND gate of A<unit> and B<bit>
    HalfX,   // the inputs and outputs of half adder <unit>
    HalfY,
    HalfSum,
    HalfCarry,
    AdderX, // bit <bit> of four-bit adder <unit>'s operands and sum
    AdderY,
    AdderSum,
    AdderCarry, // four-bit adder <unit>'s carry out
    // Inside full adder <bit> of four-bit adder <unit>: its carry in, its first half
    // adder's sum and carry, its second half adder's carry and its carry out (the OR
    // gate). Its X, Y and sum are the adder's.
    FullCarryIn,
    FullSum1,
    FullCarry1,
    FullCarry2,
    FullCarryOut,
};

struct SignalSlot {
    SignalKind kind;
    int unit;
    int bit;
};

// A signal's identity: the gate that drives it, or a constant (0 and 1) or an input.
struct TTracedBit {
    int Id = -1;
    TTracedBit() = default;
    explicit(false) TTracedBit(bool Constant) : Id(Constant ? 1 : 0) {}
};
TTracedBit AndGate(TTracedBit X, TTracedBit Y);
TTracedBit XorGate(TTracedBit X, TTracedBit Y);
TTracedBit OrGate(TTracedBit X, TTracedBit Y);

class CircuitModel {
public:
    static CircuitModel multiply2x2();
    static CircuitModel multiply4x2();
    static CircuitModel multiply4x3();
    // The multiplier of so many multiplier and multiplicand bits.
    static CircuitModel forOperands(int multiplierBits, int multiplicandBits);

    int multiplierBits() const { return m_multiplierBits; }
    int multiplicandBits() const { return m_multiplicandBits; }
    int inputCount() const { return m_multiplierBits + m_multiplicandBits; }
    int productBits() const { return m_productBits; }
    int productSlot(int bit) const { return inputCount() + bit; }

    const std::vector<SignalSlot> &signalSlots() const { return m_slots; }
    // The wire each slot is: slots with the same identity carry the same signal. Inputs
    // and constants have identities of their own (0 is the constant 0, 1 the constant 1).
    const std::vector<int> &identities() const { return m_identities; }
    int identityOfInput(int unit, int bit) const;
    // The slot of that kind, unit and bit; -1 where the circuit has none.
    int slotOf(SignalKind kind, int unit, int bit) const;
    // The first slot that carries this identity; -1 for the constants and for none.
    int slotOfIdentity(int identity) const;
    int identityOfConstant(bool level) const { return level ? 1 : 0; }
    // Which wires feed each wire, by identity, as the routine wires its gates.
    const GateGraph &gates() const { return m_gates; }
    int adderCount() const;
    int halfAdderCount() const;

    // The inputs that give these operands: the A bits from A0, then the B bits from B0.
    std::vector<bool> inputsFor(int a, int b) const;
    // Inputs are the A bits from A0, then the B bits from B0; one value per slot back.
    std::vector<bool> levels(const std::vector<bool> &inputs) const;
    std::vector<TTimedBit> timed(const std::vector<TTimedBit> &inputs) const;
    // The change from one input state to the next, every gate one delay.
    std::vector<TTimedBit> change(const std::vector<bool> &from, const std::vector<bool> &to) const;
    // Delays until every signal of a change has settled.
    static int settledAfter(const std::vector<TTimedBit> &change);

    // The most delays product bit k takes to settle after any single toggle from any state.
    int worstSettling(int bit) const;
    // The product bit of the longest such settling (the highest on a tie).
    int slowestProductBit() const;

private:
    template <class Run>
    static CircuitModel build(int multiplierBits, int multiplicandBits, int productBits, Run run);

    int m_multiplierBits = 0, m_multiplicandBits = 0, m_productBits = 0;
    std::vector<SignalSlot> m_slots;
    std::vector<int> m_identities;
    std::vector<int> m_slotOfIdentity;
    GateGraph m_gates;
    std::function<void(const std::vector<bool> &, std::vector<bool> &)> m_levels;
    std::function<void(const std::vector<TTimedBit> &, std::vector<TTimedBit> &)> m_timed;
    mutable std::vector<int> m_worstSettling; // empty until first asked for
};
