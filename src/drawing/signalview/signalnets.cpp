// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "signalview/signalnets.h"

#include "panel/imagewidget.h"
#include "panel/shapewidget.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QWidget>

#include <map>

namespace {

// Works out which circuit signal each net of the drawn schematic carries. Terminals with a fixed
// meaning give their net a first claim, the identity of a signal in the model. readSignalNets then
// passes claims through the gate and adder pictures, finding the unit a picture stands for by
// comparing the identities at its inputs with those of the model. A net gets its identity only
// when exactly one claim has reached it; otherwise it keeps -1 and a line goes to the problems.
QString show(const Net &net) {
    QStringList names(net.begin(), net.end());
    names.sort();
    return QLatin1Char('{') + names.join(QLatin1String(", ")) + QLatin1Char('}');
}

struct Picture {
    enum Kind { And, HalfAdder, Adder, Other } kind = Other;
    std::map<int, int> inputs, outputs; // lead number -> net
};

// A null image gives an empty name and so Other, for which outputsOf returns nothing.
Picture::Kind kindOf(const ImageWidget *image) {
    const QString picture = image ? image->picture() : QString();
    if (picture.contains(QLatin1String("andgate")))
        return Picture::And;
    if (picture.endsWith(QLatin1String("halfadder.svg")))
        return Picture::HalfAdder;
    if (picture.endsWith(QLatin1String("adder4.svg")))
        return Picture::Adder;
    return Picture::Other;
}

// The identity of the slot of the given kind, unit and bit; -1 when there is none.
int identityOf(const CircuitModel &model, SignalKind kind, int unit, int bit) {
    const int slot = model.slotOf(kind, unit, bit);
    // The test comes before the cast, as a negative slot would turn into a huge index.
    return slot < 0 ? -1 : model.identities()[static_cast<std::size_t>(slot)];
}

// Resolves one picture whose inputs all carry a known signal: the signals its outputs
// carry, by lead number, or nothing when no gate or adder of the circuit takes them.
std::map<int, int> outputsOf(const CircuitModel &model, Picture::Kind kind, const QList<int> &in) {
    std::map<int, int> out;
    // The two inputs of an AND gate or a half adder may be drawn either way round, so both orders
    // match.
    const auto same = [](int a, int b, int x, int y) {
        return (a == x && b == y) || (a == y && b == x);
    };
    if (kind == Picture::And && in.size() == 2) {
        // With B2 on the first lead and A1 on the second, the swapped order matches at i = 1 and j
        // = 2, and lead 1 gets the signal of the AND slot with unit 1, bit 2.
        for (int i = 0; i < model.multiplierBits(); ++i)
            for (int j = 0; j < model.multiplicandBits(); ++j)
                if (same(in[0], in[1], model.identityOfInput(0, i), model.identityOfInput(1, j)))
                    out[1] = identityOf(model, SignalKind::And, i, j);
    } else if (kind == Picture::HalfAdder && in.size() == 2) {
        for (int u = 0; u < model.halfAdderCount(); ++u)
            if (same(in[0], in[1], identityOf(model, SignalKind::HalfX, u, 0),
                     identityOf(model, SignalKind::HalfY, u, 0))) {
                out[1] = identityOf(model, SignalKind::HalfCarry, u, 0);
                out[2] = identityOf(model, SignalKind::HalfSum, u, 0);
            }
    } else if (kind == Picture::Adder && in.size() == 8) {
        // Compares four leads with one operand, most significant bit first: in[first] must be bit
        // 3 and in[first + 3] bit 0.
        const auto group = [&](SignalKind operand, int unit, int first) {
            for (int k = 0; k < 4; ++k)
                if (in[first + k] != identityOf(model, operand, unit, 3 - k))
                    return false;
            return true;
        };
        for (int u = 0; u < model.adderCount(); ++u) {
            // Either operand may be the upper group, but its four bits must stay together and in
            // order.
            const bool xOnTop = group(SignalKind::AdderX, u, 0) && group(SignalKind::AdderY, u, 4);
            const bool yOnTop = group(SignalKind::AdderY, u, 0) && group(SignalKind::AdderX, u, 4);
            if (!xOnTop && !yOnTop)
                continue;
            // Lead 1 is the carry; leads 2 to 5 are sum bits 3 down to 0.
            out[1] = identityOf(model, SignalKind::AdderCarry, u, 0);
            for (int k = 0; k < 4; ++k)
                out[2 + k] = identityOf(model, SignalKind::AdderSum, u, 3 - k);
        }
    }
    return out;
}

} // namespace

SignalNetlist readSignalNets(QWidget *window, const CircuitModel &model) {
    const Schematic drawn = readSchematic(window);
    SignalNetlist result;
    result.problems = drawn.problems;
    // One set for each net, so terminals that agree count once: an input's switch and its LED on
    // the same net make a single claim.
    QList<QSet<int>> claims(drawn.nets.size());

    // The pattern has no end anchor, so a contact's suffix after the bit's digit does not matter.
    static const QRegularExpression bitName(QStringLiteral("^(?:Switch|shLed)([ABC])(\\d)"));
    static const QRegularExpression lead(QStringLiteral("^(\\w+)\\.(in|out)(\\d+)$"));
    QHash<QString, Picture> pictures;
    for (qsizetype n = 0; n < drawn.nets.size(); ++n) {
        for (const QString &terminal : drawn.nets[n]) {
            const int net = static_cast<int>(n);
            // This test must come before bitName, which a switch's left contact matches too: it
            // would then claim the input bit and not the supply.
            if (terminal == QLatin1String("+Vs") || terminal.endsWith(QLatin1String(".left")))
                claims[n].insert(model.identityOfConstant(true));
            else if (terminal == QLatin1String("0V"))
                claims[n].insert(model.identityOfConstant(false));
            else if (const auto m = bitName.match(terminal); m.hasMatch()) {
                const int bit = m.captured(2).toInt();
                const QChar letter = m.captured(1)[0];
                if (letter == QLatin1Char('C'))
                    claims[n].insert(
                        model.identities()[static_cast<std::size_t>(model.productSlot(bit))]);
                else
                    claims[n].insert(
                        model.identityOfInput(letter == QLatin1Char('A') ? 0 : 1, bit));
            } else if (const auto l = lead.match(terminal); l.hasMatch()) {
                // The first lead met creates the picture's entry; its kind is filled in once all
                // nets have been read.
                Picture &picture = pictures[l.captured(1)];
                (l.captured(2) == QLatin1String("in") ? picture.inputs
                                                      : picture.outputs)[l.captured(3).toInt()] =
                    net;
            }
        }
    }
    for (auto it = pictures.begin(); it != pictures.end(); ++it)
        it->kind = kindOf(drawn.pictures.value(it.key()));

    // Signals pass from the inputs through the pictures until nothing new is learnt.
    QSet<QString> resolved;
    // The hash has no useful order, so a half adder may be met before the AND gates that feed it;
    // it is passed over and tried again in the next round. The loop ends because each picture is
    // resolved at most once.
    for (bool progress = true; progress;) {
        progress = false;
        for (auto it = pictures.cbegin(); it != pictures.cend(); ++it) {
            if (resolved.contains(it.key()))
                continue;
            QList<int> in;
            // The map runs by rising lead number, which gives outputsOf its inputs from the first
            // lead on. A net with no claim or with several adds nothing, so a contradiction is not
            // passed further.
            for (const auto &[number, net] : it->inputs)
                if (claims[net].size() == 1)
                    in.append(*claims[net].cbegin());
            if (in.size() != static_cast<qsizetype>(it->inputs.size()))
                continue;
            // Marked before the match is tried, so a picture that fits no unit is reported once
            // and not tried again.
            resolved.insert(it.key());
            progress = true;
            const std::map<int, int> out = outputsOf(model, it->kind, in);
            if (out.empty()) {
                result.problems << QStringLiteral("%1 is wired to inputs no gate or adder of "
                                                  "the circuit takes")
                                       .arg(it.key());
                continue;
            }
            // An output lead that outputsOf gave no signal for is skipped, and its net gets no
            // claim from here.
            for (const auto &[number, net] : it->outputs)
                if (const auto found = out.find(number); found != out.end())
                    claims[net].insert(found->second);
        }
    }

    for (qsizetype n = 0; n < drawn.nets.size(); ++n) {
        SignalNet net{drawn.nets[n], {}, -1};
        // The schematic gives its shapes as const, while a SignalNet holds them for colouring.
        for (const ShapeWidget *shape : drawn.shapes[n])
            net.shapes.append(const_cast<ShapeWidget *>(shape));
        if (claims[n].size() == 1)
            net.identity = *claims[n].cbegin();
        else if (claims[n].isEmpty())
            result.problems << QStringLiteral("maps to no signal: ") + show(drawn.nets[n]);
        else
            result.problems << QStringLiteral("maps to %1 signals: ").arg(claims[n].size()) +
                                   show(drawn.nets[n]);
        result.nets.append(net);
    }
    // Pictures are visited in hash order, so sorting keeps the list the same from run to run.
    result.problems.sort();
    return result;
}
