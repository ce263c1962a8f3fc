// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "signalview/wireprobe.h"

#include "circuits/circuitstate.h"
#include "panel/shapewidget.h"
#include "partnames/partnames.h"

// Turns a wire or dot of the drawing into a short text with its signal's name and present level.
// The constructor maps every shape to the number of its net; text() goes from there to the net's
// identity and asks the state for the level, and describe() joins that to the name built by
// name(). The netlist and the state are held by reference, so both must outlive the probe, and the
// nets must keep their order because the map holds their positions.
WireProbe::WireProbe(const SignalNetlist &netlist, const CircuitState &state)
    : m_netlist(netlist), m_state(state) {
    for (qsizetype n = 0; n < m_netlist.nets.size(); ++n)
        for (const ShapeWidget *shape : std::as_const(m_netlist.nets[n].shapes))
            m_netOf.insert(shape, static_cast<int>(n));
}

// The two constants have a wording of their own and must be caught before name() is asked.
QString WireProbe::describe(int identity, bool level) const {
    const QString value = QString::number(level ? 1 : 0);
    if (identity == m_state.model().identityOfConstant(true))
        return tr("+Vs, the supply = %1").arg(value);
    if (identity == m_state.model().identityOfConstant(false))
        return tr("0V, a constant 0 = %1").arg(value);
    return tr("%1 = %2").arg(name(identity), value);
}

// Several slots can share one identity, since a gate's output may also be an adder's operand or a
// product bit. One pass over the slots collects these roles, and the text is put together
// afterwards. An identity found in no slot gives an empty name.
QString WireProbe::name(int identity) const {
    const CircuitModel &model = m_state.model();
    const auto &all = model.signalSlots();
    const auto &identities = model.identities();
    QString product, what;
    int fedTo = -1;
    const SignalSlot *source = nullptr;
    for (std::size_t s = 0; s < all.size(); ++s) {
        if (identities[s] != identity)
            continue;
        const SignalSlot &slot = all[s];
        switch (slot.kind) {
        case SignalKind::Product:
            product = partnames::bit(partnames::BitKind::Product, slot.bit);
            break;
        case SignalKind::AdderX:
        case SignalKind::AdderY:
        case SignalKind::HalfX:
        case SignalKind::HalfY:
            fedTo = slot.unit;
            break;
        default:
            // The first slot that is neither a product nor an operand is taken as the signal's
            // source; later ones are ignored.
            if (!source)
                source = &slot;
        }
    }
    if (source) {
        const auto adderName = [&](int unit) { return partnames::adder(model, unit); };
        const auto halfName = [](int unit) { return partnames::halfAdder(unit); };
        switch (source->kind) {
        case SignalKind::Input:
            what = tr("%1%2 from its switch")
                       .arg(source->unit == 0 ? QLatin1Char('A') : QLatin1Char('B'))
                       .arg(source->bit);
            break;
        case SignalKind::And:
            what = partnames::andGate(source->unit, source->bit);
            break;
        case SignalKind::AdderSum:
            what = tr("sum bit %1 of %2").arg(source->bit).arg(adderName(source->unit));
            break;
        case SignalKind::AdderCarry:
            // A carry is named by the unit it goes into when that is another one: from unit 0 with
            // fedTo 1, it is the carry into adder 1. With no operand slot fedTo stays -1, and the
            // carry is named by its own adder.
            what = fedTo >= 0 && fedTo != source->unit
                       ? tr("carry into %1").arg(adderName(fedTo))
                       : tr("carry out of %1").arg(adderName(source->unit));
            break;
        case SignalKind::HalfSum:
            what = tr("sum of %1").arg(halfName(source->unit));
            break;
        case SignalKind::HalfCarry:
            what = fedTo >= 0 && fedTo != source->unit
                       ? tr("carry into %1").arg(halfName(fedTo))
                       : tr("carry of %1").arg(halfName(source->unit));
            break;
        // Inside a 4-bit adder: its full adders count from 1, least significant first.
        case SignalKind::FullCarryIn:
        case SignalKind::FullCarryOut: {
            // Numbers the joints of the carry chain, so both ends of a joint read the same: the
            // carry out of bit 1 and the carry into bit 2 both give 2, "from full adder 2 into
            // full adder 3". 0 and 4 are the ends of the chain.
            const int into = source->bit + (source->kind == SignalKind::FullCarryOut ? 1 : 0);
            if (into == 0)
                what = tr("carry into full adder 1 of %1, held at 0").arg(adderName(source->unit));
            else if (into == 4)
                what = tr("carry out of full adder 4 of %1").arg(adderName(source->unit));
            else
                what = tr("carry from full adder %1 into full adder %2 of %3")
                           .arg(into)
                           .arg(into + 1)
                           .arg(adderName(source->unit));
            break;
        }
        case SignalKind::FullSum1:
            what = tr("sum of the first half adder in full adder %1 of %2")
                       .arg(source->bit + 1)
                       .arg(adderName(source->unit));
            break;
        case SignalKind::FullCarry1:
        case SignalKind::FullCarry2:
            what = (source->kind == SignalKind::FullCarry1
                        ? tr("carry of the first half adder in full adder %1 of %2")
                        : tr("carry of the second half adder in full adder %1 of %2"))
                       .arg(source->bit + 1)
                       .arg(adderName(source->unit));
            break;
        default:
            break;
        }
    }
    // A product bit goes in front of its source, or stands alone when no source was found.
    if (!product.isEmpty())
        what = what.isEmpty() ? product : tr("%1: %2").arg(product, what);
    return what;
}

// The pointer is only a key for the lookup, so any widget may be asked about.
QString WireProbe::text(const QWidget *shape) const {
    const auto found = m_netOf.constFind(shape);
    if (found == m_netOf.cend())
        return {};
    const int identity = m_netlist.nets[*found].identity;
    // A net whose signal was not settled has identity -1 and gets no text, and the state is not
    // asked for its level.
    if (identity < 0)
        return {};
    return describe(identity, m_state.wireLevel(identity));
}
