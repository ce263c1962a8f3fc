// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "critical/chaintext.h"

#include "circuits/circuitmodel.h"
#include "circuits/criticalpath.h"
#include "partnames/partnames.h"

#include <QStringList>

namespace {

// The part a gate belongs to: an AND gate of the array, a half adder of its own, or a
// stage of a four-bit adder.
struct Part {
    // HalfSum stands for a whole half adder and AdderSum for a whole stage of an adder, whichever
    // of their gates is meant. Input marks no part at all.
    SignalKind kind = SignalKind::Input; // And, HalfSum or AdderSum
    int unit = -1, bit = -1;
    bool operator==(const Part &) const = default;
};

// An identity can belong to several slots. Those that only pass a signal on, such as operands and
// product bits, are skipped until a slot of a gate is found.
Part partOf(const CircuitModel &model, int identity) {
    const std::vector<SignalSlot> &all = model.signalSlots();
    for (std::size_t s = 0; s < all.size(); ++s) {
        if (model.identities()[s] != identity)
            continue;
        const SignalSlot &slot = all[s];
        switch (slot.kind) {
        case SignalKind::And:
            return {SignalKind::And, slot.unit, slot.bit};
        case SignalKind::HalfSum:
        case SignalKind::HalfCarry:
            // The bit is fixed at 0 so that the sum and the carry of one half adder compare equal
            // and merge into one run.
            return {SignalKind::HalfSum, slot.unit, 0};
        case SignalKind::AdderSum:
        case SignalKind::FullSum1:
        case SignalKind::FullCarry1:
        case SignalKind::FullCarry2:
        case SignalKind::FullCarryOut:
            return {SignalKind::AdderSum, slot.unit, slot.bit};
        case SignalKind::AdderCarry:
            // The adder's carry comes out of its top stage, bit 3.
            return {SignalKind::AdderSum, slot.unit, 3};
        default:
            break;
        }
    }
    // No gate gives this signal; parts() says nothing for such an entry.
    return {};
}

QString inputName(const CircuitModel &model, int identity) {
    // The first slots are the inputs, the multiplier's bits before the multiplicand's: with 2
    // multiplier bits, slot 3 is multiplicand bit 1.
    for (int i = 0; i < model.inputCount(); ++i)
        if (model.identities()[static_cast<std::size_t>(i)] == identity)
            return i < model.multiplierBits() ? partnames::bit(partnames::BitKind::Multiplier, i)
                                              : partnames::bit(partnames::BitKind::Multiplicand,
                                                               i - model.multiplierBits());
    return {};
}

} // namespace

QString ChainText::parts(const CircuitModel &model, const GateChain &chain) {
    // Neighbouring gates of the same part become one run, so a stage passed through by three gates
    // is said once.
    std::vector<Part> runs;
    for (const int identity : chain.identities) {
        const Part part = partOf(model, identity);
        if (runs.empty() || !(runs.back() == part))
            runs.push_back(part);
    }
    QStringList said;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const Part &part = runs[r];
        if (part.kind == SignalKind::And) {
            said << partnames::andGate(part.unit, part.bit);
        } else if (part.kind == SignalKind::HalfSum) {
            said << partnames::halfAdder(part.unit, partnames::HalfAdderStyle::Numbered);
        } else if (part.kind == SignalKind::AdderSum) {
            // The stages of one adder follow each other up its carry chain.
            std::size_t last = r;
            // Stages 0, 1 and 2 of one adder followed by a stage of another stop at last = r + 2
            // and read "full adders 1 to 3". The unit must match, or two adders would be joined
            // into one range.
            while (last + 1 < runs.size() && runs[last + 1].kind == SignalKind::AdderSum &&
                   runs[last + 1].unit == part.unit)
                ++last;
            const QString adder = partnames::adder(model, part.unit);
            said << (last == r ? tr("%1, full adder %2").arg(adder).arg(part.bit + 1)
                               : tr("%1, full adders %2 to %3")
                                     .arg(adder)
                                     .arg(part.bit + 1)
                                     .arg(runs[last].bit + 1));
            // Goes to the last stage said; the loop's own step then moves on to the next part.
            r = last;
        }
    }
    said << partnames::bit(partnames::BitKind::Product, chain.productBit);
    return said.join(QLatin1String(", "));
}

QString ChainText::longest(const CircuitModel &model, const GateChain &chain) {
    // The delays are passed as the count, which fills %n and picks the plural form in a
    // translation.
    return tr("Critical path: %1; %n gate delays", nullptr, chain.delays).arg(parts(model, chain));
}

QString ChainText::lastChange(const CircuitModel &model, const GateChain &chain) {
    // An empty chain has no input to name, so the text is left out altogether.
    if (chain.empty())
        return {};
    return tr("Last change, from %1: %2; %n gate delays", nullptr, chain.delays)
        .arg(inputName(model, chain.input), parts(model, chain));
}
