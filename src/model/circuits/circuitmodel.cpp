// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "circuits/circuitmodel.h"

#include "circuits/multipliers.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace {

// Identities 0 and 1 are the constants, then come the inputs, then one per gate.
int nextIdentity = 2;
// What feeds each identity so far, recorded as the routine runs over TTracedBit.
GateGraph tracedGates;

// Takes the next identity and appends one graph entry in the same step, so tracedGates[id] always
// describes signal id. That holds only because build() starts with two constant entries and the
// counter at 2. Inputs have nothing feeding them and leave x and y at their defaults.
TTracedBit traced(GateKind kind = GateKind::Input, TTracedBit x = {}, TTracedBit y = {}) {
    TTracedBit bit;
    bit.Id = nextIdentity++;
    tracedGates.push_back({kind, x.Id, y.Id});
    return bit;
}

// Collects the signals of one evaluation in slot order: inputs, product, then what the
// multiplier hands out of its inside.
template <class Bit> struct Collector {
    // The caller's vector, which add() only appends to, so it must start empty for positions to
    // equal slot numbers.
    std::vector<Bit> &values;
    // Null except in build()'s tracing run, the one that records which signal each slot holds.
    std::vector<SignalSlot> *list;

    // Values and slots grow together, so an index into m_slots also indexes the output of every
    // later evaluation. The order of calls must therefore never depend on the signals' values.
    void add(SignalKind kind, int unit, int bit, const Bit &value) {
        values.push_back(value);
        if (list)
            list->push_back({kind, unit, bit});
    }
    // The flat input vector holds the multiplier's bits first, then the multiplicand's. With two
    // multiplier bits, in[3] becomes unit 1, bit 1.
    void inputs(const std::vector<Bit> &in, int multiplierBits) {
        for (int i = 0; i < static_cast<int>(in.size()); ++i)
            add(SignalKind::Input, i < multiplierBits ? 0 : 1,
                i < multiplierBits ? i : i - multiplierBits, in[static_cast<std::size_t>(i)]);
    }
    void product(const std::vector<Bit> &bits) {
        for (std::size_t k = 0; k < bits.size(); ++k)
            add(SignalKind::Product, 0, static_cast<int>(k), bits[k]);
    }
    // The outer index of P becomes the slot's unit and the inner one its bit.
    template <class Levels> void partials(const Levels &P) {
        for (std::size_t i = 0; i < P.size(); ++i)
            for (std::size_t j = 0; j < P[i].size(); ++j)
                add(SignalKind::And, static_cast<int>(i), static_cast<int>(j), P[i][j]);
    }
    void halfAdder(int unit, const THalfAdderSignalsOf<Bit> &s) {
        add(SignalKind::HalfX, unit, 0, s.X);
        add(SignalKind::HalfY, unit, 0, s.Y);
        add(SignalKind::HalfSum, unit, 0, s.Sum);
        add(SignalKind::HalfCarry, unit, 0, s.Carry);
    }
    // Thirteen slots for each adder: X, Y and Sum for each of four bits, then a single carry out.
    void adder(int unit, const TAdderSignalsOf<Bit> &s) {
        for (int k = 0; k < 4; ++k) {
            const auto i = static_cast<std::size_t>(k);
            add(SignalKind::AdderX, unit, k, s.X[i]);
            add(SignalKind::AdderY, unit, k, s.Y[i]);
            add(SignalKind::AdderSum, unit, k, s.Sum[i]);
        }
        add(SignalKind::AdderCarry, unit, 0, s.CarryOut);
    }
    // After every adder's own slots, so a wire's first slot stays the one it had.
    void adderInside(int unit, const TAdderSignalsOf<Bit> &s) {
        for (int k = 0; k < 4; ++k) {
            const TFullAdderSignalsOf<Bit> &stage = s.Stages[static_cast<std::size_t>(k)];
            add(SignalKind::FullCarryIn, unit, k, stage.CarryIn);
            add(SignalKind::FullSum1, unit, k, stage.Sum1);
            add(SignalKind::FullCarry1, unit, k, stage.Carry1);
            add(SignalKind::FullCarry2, unit, k, stage.Carry2);
            add(SignalKind::FullCarryOut, unit, k, stage.CarryOut);
        }
    }
};

} // namespace

// These overloads compute no level: each call makes a new identity that remembers its two sources.
// The adder templates find them through their argument type, so the recorded graph is the wiring
// that the bool version computes with.
TTracedBit AndGate(TTracedBit X, TTracedBit Y) {
    return traced(GateKind::And, X, Y);
}
TTracedBit XorGate(TTracedBit X, TTracedBit Y) {
    return traced(GateKind::Xor, X, Y);
}
TTracedBit OrGate(TTracedBit X, TTracedBit Y) {
    return traced(GateKind::Or, X, Y);
}

// Run is a generic callable, used here with three signal types: bool and TTimedBit for later
// evaluations, and TTracedBit once, now, to learn the slots and the gate graph.
template <class Run>
CircuitModel CircuitModel::build(int multiplierBits, int multiplicandBits, int productBits,
                                 Run run) {
    CircuitModel model;
    model.m_multiplierBits = multiplierBits;
    model.m_multiplicandBits = multiplicandBits;
    model.m_productBits = productBits;
    // One evaluation, over either signal type.
    const auto evaluate = [run]<class Bit>(const std::vector<Bit> &in, std::vector<Bit> &out) {
        // No slot list here: the slots are the same on every run and are recorded once, by the
        // tracing run below.
        run(in, out, nullptr);
    };
    model.m_levels = evaluate;
    model.m_timed = evaluate;

    std::vector<TTracedBit> in(static_cast<std::size_t>(model.inputCount()));
    // The counter and the graph are shared by all builds, so each starts them afresh and must
    // finish before another begins.
    nextIdentity = 2;
    // Entries for identities 0 and 1, with -1 for no source; they keep the index of each later
    // entry equal to its identity.
    tracedGates = {{GateKind::Constant, -1, -1}, {GateKind::Constant, -1, -1}};
    for (TTracedBit &bit : in)
        bit = traced();
    std::vector<TTracedBit> out;
    run(in, out, &model.m_slots);
    model.m_gates = std::move(tracedGates);
    for (const TTracedBit &bit : out)
        model.m_identities.push_back(bit.Id);
    // One entry for each identity given out; -1 stays where no slot shows the signal.
    model.m_slotOfIdentity.assign(static_cast<std::size_t>(nextIdentity), -1);
    // Several slots may carry one signal. Walking down lets the lowest win: if slots 4 and 9 both
    // hold identity 6, 9 is written first and 4 replaces it. Testing before the decrement still
    // reaches slot 0 without wrapping the unsigned index.
    for (std::size_t s = model.m_identities.size(); s-- > 0;)
        model.m_slotOfIdentity[static_cast<std::size_t>(model.m_identities[s])] =
            static_cast<int>(s);
    // The constants are no gate's output, even where a slot passes one on.
    model.m_slotOfIdentity[0] = model.m_slotOfIdentity[1] = -1;

    return model;
}

CircuitModel CircuitModel::multiply2x2() {
    return build(2, 2, 4,
                 []<class Bit>(const std::vector<Bit> &in, std::vector<Bit> &out,
                               std::vector<SignalSlot> *list) {
                     Bit C0(false), C1(false), C2(false), C3(false);
                     TSignals2x2Of<Bit> S{};
                     Multiply2x2<Bit>(in[0], in[1], in[2], in[3], C0, C1, C2, C3, &S);
                     Collector<Bit> c{out, list};
                     c.inputs(in, 2);
                     c.product({C0, C1, C2, C3});
                     c.partials(S.P);
                     c.halfAdder(0, S.HalfAdders[0]);
                     c.halfAdder(1, S.HalfAdders[1]);
                 });
}

// The name gives the multiplicand's width first, the arguments the multiplier's: 4x2 is build(2,
// 4, 6). The lambda splits the inputs the same way, A from in[0] and in[1], B from the four after
// them.
CircuitModel CircuitModel::multiply4x2() {
    return build(2, 4, 6,
                 []<class Bit>(const std::vector<Bit> &in, std::vector<Bit> &out,
                               std::vector<SignalSlot> *list) {
                     const std::array<Bit, 2> A{in[0], in[1]};
                     const TFourBitsOf<Bit> B{in[2], in[3], in[4], in[5]};
                     std::vector<Bit> C;
                     TSignals4x2Of<Bit> S{};
                     Multiply4x2<Bit>(A, B, C, &S);
                     Collector<Bit> c{out, list};
                     c.inputs(in, 2);
                     c.product(C);
                     c.partials(S.P);
                     c.adder(0, S.Adder);
                     c.adderInside(0, S.Adder);
                 });
}

CircuitModel CircuitModel::multiply4x3() {
    return build(3, 4, 7,
                 []<class Bit>(const std::vector<Bit> &in, std::vector<Bit> &out,
                               std::vector<SignalSlot> *list) {
                     const std::array<Bit, 3> A{in[0], in[1], in[2]};
                     const TFourBitsOf<Bit> B{in[3], in[4], in[5], in[6]};
                     std::vector<Bit> C;
                     TSignals4x3Of<Bit> S{};
                     Multiply4x3<Bit>(A, B, C, &S);
                     Collector<Bit> c{out, list};
                     c.inputs(in, 3);
                     c.product(C);
                     c.partials(S.P);
                     c.adder(0, S.Adders[0]);
                     c.adder(1, S.Adders[1]);
                     c.adderInside(0, S.Adders[0]);
                     c.adderInside(1, S.Adders[1]);
                 });
}

// No pair is rejected: a multiplier of 3 bits gives 4x3 whatever the multiplicand, and a pair that
// matches neither test gives 2x2.
CircuitModel CircuitModel::forOperands(int multiplierBits, int multiplicandBits) {
    if (multiplierBits == 3)
        return multiply4x3();
    return multiplicandBits == 4 ? multiply4x2() : multiply2x2();
}

// Inputs fill the first slots, so their position is the slot number. In the 4x3 circuit unit 1,
// bit 2 reads slot 3 + 2 = 5. The bit is not range-checked.
int CircuitModel::identityOfInput(int unit, int bit) const {
    return m_identities[static_cast<std::size_t>(unit == 0 ? bit : m_multiplierBits + bit)];
}

// Lays the operands out in the order the lambdas above read them, lowest bit first. For 2x2, a = 2
// and b = 3 give 0, 1, 1, 1. Bits beyond an operand's width are dropped.
std::vector<bool> CircuitModel::inputsFor(int a, int b) const {
    std::vector<bool> inputs;
    inputs.reserve(static_cast<std::size_t>(inputCount()));
    for (int i = 0; i < m_multiplierBits; ++i)
        inputs.push_back((a >> i & 1) != 0);
    for (int i = 0; i < m_multiplicandBits; ++i)
        inputs.push_back((b >> i & 1) != 0);
    return inputs;
}

// Gives -1 when the circuit has no such signal, so check the result before using it as an index.
int CircuitModel::slotOf(SignalKind kind, int unit, int bit) const {
    const auto found = std::ranges::find_if(m_slots, [&](const SignalSlot &slot) {
        return slot.kind == kind && slot.unit == unit && slot.bit == bit;
    });
    return found == m_slots.end() ? -1 : static_cast<int>(found - m_slots.begin());
}

// The range check lets a caller pass on the -1 that a constant's graph entry has as its sources
// and get -1 back.
int CircuitModel::slotOfIdentity(int identity) const {
    return identity >= 0 && identity < static_cast<int>(m_slotOfIdentity.size())
               ? m_slotOfIdentity[static_cast<std::size_t>(identity)]
               : -1;
}

// Counts the carry because it is added once for each adder; counting sums would give four for
// each.
int CircuitModel::adderCount() const {
    int count = 0;
    for (const SignalSlot &slot : m_slots)
        if (slot.kind == SignalKind::AdderCarry)
            ++count;
    return count;
}

int CircuitModel::halfAdderCount() const {
    int count = 0;
    for (const SignalSlot &slot : m_slots)
        if (slot.kind == SignalKind::HalfSum)
            ++count;
    return count;
}

namespace {

template <class Bit, class Evaluate>
std::vector<Bit> evaluated(const Evaluate &evaluate, const std::vector<Bit> &inputs,
                           std::size_t slots) {
    std::vector<Bit> out;
    out.reserve(slots);
    evaluate(inputs, out);
    return out;
}

} // namespace

std::vector<bool> CircuitModel::levels(const std::vector<bool> &inputs) const {
    return evaluated(m_levels, inputs, m_slots.size());
}

std::vector<TTimedBit> CircuitModel::timed(const std::vector<TTimedBit> &inputs) const {
    return evaluated(m_timed, inputs, m_slots.size());
}

// Both vectors must have the same length, since from's size drives the loop over the two.
std::vector<TTimedBit> CircuitModel::change(const std::vector<bool> &from,
                                            const std::vector<bool> &to) const {
    std::vector<TTimedBit> in;
    for (std::size_t i = 0; i < from.size(); ++i)
        in.push_back(TTimedBit::Changed(from[i], to[i]));
    return timed(in);
}

// The latest settling time among the signals given, or 0 for an empty vector.
int CircuitModel::settledAfter(const std::vector<TTimedBit> &change) {
    int delays = 0;
    for (const TTimedBit &bit : change)
        delays = std::max(delays, bit.SettledAfter());
    return delays;
}

// Every single toggle from every state: a few hundred timed evaluations, worked out when
// first asked for rather than for every window at start-up.
int CircuitModel::worstSettling(int bit) const {
    // An empty vector means not worked out yet; once filled, it answers every later call.
    if (m_worstSettling.empty()) {
        m_worstSettling.assign(static_cast<std::size_t>(m_productBits), 0);
        const int n = inputCount();
        // Seven inputs make 128 states with 7 toggles each, 896 evaluations. Since every state is
        // a starting point, each toggle is measured both closing and opening.
        for (unsigned state = 0; state < (1U << n); ++state) {
            for (int toggled = 0; toggled < n; ++toggled) {
                std::vector<bool> from(static_cast<std::size_t>(n)), to;
                for (int i = 0; i < n; ++i)
                    from[static_cast<std::size_t>(i)] = (state >> i & 1U) != 0;
                to = from;
                to[static_cast<std::size_t>(toggled)] = !to[static_cast<std::size_t>(toggled)];
                const std::vector<TTimedBit> timed = change(from, to);
                for (int k = 0; k < m_productBits; ++k) {
                    int &worst = m_worstSettling[static_cast<std::size_t>(k)];
                    // Each product bit keeps its own maximum, so one pass over the states serves
                    // every bit.
                    worst = std::max(
                        worst, timed[static_cast<std::size_t>(productSlot(k))].SettledAfter());
                }
            }
        }
    }
    return m_worstSettling[static_cast<std::size_t>(bit)];
}

// The >= gives a tie to the higher bit: worst times of 3, 5, 5 and 4 give bit 2. The first call
// may set off the whole search in worstSettling().
int CircuitModel::slowestProductBit() const {
    int slowest = 0;
    for (int k = 0; k < m_productBits; ++k)
        if (worstSettling(k) >= worstSettling(slowest))
            slowest = k;
    return slowest;
}
