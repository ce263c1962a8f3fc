// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "facts/circuitfacts.h"

#include "circuits/adders.h"
#include "circuits/circuitmodel.h"

#include <QStringList>

#include <algorithm>

namespace circuitfacts_detail {

// A signal that counts the gates it passes through, so the adder routines, run over it,
// say what they are made of.
struct GateTally {
    // Gate calls since count() last cleared the tally, by kind.
    int ands = 0, xors = 0, ors = 0;
};
// The gate functions get only their two inputs, so the tally has to live outside them; one per
// thread keeps counts on different threads apart.
thread_local GateTally tally;

struct CountedBit {
    // Carries no level: only the calls made with it matter, not their results.
    CountedBit() = default;
    // Implicit on purpose, so a plain bool can stand where an adder routine expects a signal.
    explicit(false) CountedBit(bool) {}
};
// These three overloads share the namespace of CountedBit, so argument-dependent lookup finds them
// from a template declared earlier.
inline CountedBit AndGate(CountedBit, CountedBit) {
    ++tally.ands;
    return {};
}
inline CountedBit XorGate(CountedBit, CountedBit) {
    ++tally.xors;
    return {};
}
inline CountedBit OrGate(CountedBit, CountedBit) {
    ++tally.ors;
    return {};
}

template <class Run> GateTally count(Run run) {
    // Cleared first, so each count stands alone. A count() started inside another's run would wipe
    // the outer one.
    tally = {};
    run();
    return tally;
}

} // namespace circuitfacts_detail

CircuitFacts circuitFacts(const CircuitModel &model) {
    using namespace circuitfacts_detail;
    const GateTally half = count([] {
        CountedBit sum, carry;
        HalfAdder<CountedBit>({}, {}, sum, carry);
    });
    const GateTally full = count([] {
        CountedBit s1, c1, s2, c2, sum, carry;
        FullAdder<CountedBit>({}, {}, {}, s1, c1, s2, c2, sum, carry);
    });
    const GateTally four = count([] {
        TFourBitsOf<CountedBit> x, y, sum;
        CountedBit carry;
        FourBitAdder<CountedBit>(x, y, sum, carry);
    });
    CircuitFacts facts;
    // The comparison adds 1 for an AND signal and 0 for others.
    for (const SignalSlot &slot : model.signalSlots())
        facts.andGates += slot.kind == SignalKind::And;
    facts.halfAdders = model.halfAdderCount();
    facts.fourBitAdders = model.adderCount();
    // A full adder has one carry gate, a half adder one sum gate.
    facts.fullAdders = facts.fourBitAdders * four.ors / full.ors;
    // Multiplying before dividing keeps the integer division exact. With 2 four-bit adders of 8
    // XOR gates each and 1 in a half adder, 2 * 8 / 1 gives 16.
    facts.adderHalves = facts.fourBitAdders * four.xors / half.xors;
    facts.orGates = facts.fourBitAdders * four.ors;
    // The slowest product bit decides; with no product bits the path stays 0.
    for (int k = 0; k < model.productBits(); ++k)
        facts.longestPath = std::max(facts.longestPath, model.worstSettling(k));
    return facts;
}

QString factsText(const CircuitFacts &facts) {
    QStringList parts{CircuitFacts::tr("%1 AND gates").arg(facts.andGates)};
    // The singular text starts at %2 on purpose: arg() fills the lowest number left, so the same
    // three calls after the choice fit both texts once the plural has used up %1.
    if (facts.fourBitAdders > 0)
        parts << (facts.fourBitAdders == 1
                      ? CircuitFacts::tr(
                            "one four-bit adder = %2 full adders = %3 half adders and %4 OR gates")
                      : CircuitFacts::tr(
                            "%1 four-bit adders = %2 full adders = %3 half adders and %4 OR gates")
                            .arg(facts.fourBitAdders))
                     .arg(facts.fullAdders)
                     .arg(facts.adderHalves)
                     .arg(facts.orGates);
    if (facts.halfAdders > 0)
        parts << CircuitFacts::tr("%1 half adders").arg(facts.halfAdders);
    parts << CircuitFacts::tr("longest path %1 gate delays").arg(facts.longestPath);
    return parts.join(QLatin1String("; "));
}
