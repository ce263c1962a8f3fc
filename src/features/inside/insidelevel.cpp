// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "inside/insidelevel.h"

#include "circuits/circuitstate.h"

#include <QCoreApplication>

namespace {

// Marked where it is used, so lupdate finds the texts.
QString text(const char *source) {
    // The context has to match the one in the QT_TRANSLATE_NOOP marks; with another, the lookup
    // would find nothing and give back the source text.
    return QCoreApplication::translate("InsideLevel", source);
}

// What carries a stage's carry in: nothing below the lowest stage, else the stage below.
QString carryInto(int k) {
    // Stages count from 0 in the code and from 1 in the texts: k = 2 gives "carry from full adder
    // 2 into full adder 3".
    return k == 0 ? text(QT_TRANSLATE_NOOP("InsideLevel", "carry into full adder 1, held at 0"))
                  : text(QT_TRANSLATE_NOOP("InsideLevel",
                                           "carry from full adder %1 into full adder %2"))
                        .arg(k)
                        .arg(k + 1);
}
// Below the top stage the carry out is the same wire as the next stage's carry in, so both share
// one name: k = 1 gives carryInto(2).
QString carryOutOf(int k) {
    return k == 3 ? text(QT_TRANSLATE_NOOP("InsideLevel", "carry out of full adder %1")).arg(k + 1)
                  : carryInto(k + 1);
}
// The bit index stays zero-based while the adder number does not: "X" with k = 2 reads "X[2] into
// full adder 3".
QString operandBit(const char *name, int k) {
    return text(QT_TRANSLATE_NOOP("InsideLevel", "%1 into full adder %2"))
        .arg(QStringLiteral("%1[%2]").arg(QLatin1String(name)).arg(k))
        .arg(k + 1);
}

// Ties a drawn wire or port to the model's slot for that signal, which InsideSignal::level() later
// reads.
InsideSignal slot(const CircuitModel &model, SignalKind kind, int unit, int bit) {
    return {model.slotOf(kind, unit, bit)};
}

// A wire with a free end has a label there, and a pin the schematic reader names it by.
InsideWire wire(std::initializer_list<QPoint> points, InsideSignal signal, QString label = {},
                QString pin = {}, bool labelAtStart = true) {
    // The values follow the order of InsideWire's members. Input wires are drawn from their free
    // end, so the label sits at the start by default; output wires end free and pass false. Probe
    // texts and dots are filled in afterwards by the level builders.
    return {QPolygon(QList<QPoint>(points)),
            signal,
            std::move(label),
            labelAtStart,
            {},
            {},
            std::move(pin)};
}
QString pin(const char *name, int k) {
    return QStringLiteral("pin%1%2").arg(QLatin1String(name)).arg(k);
}

// The four full adders in their ripple chain, least significant on the right as a sum
// is written; each takes X and Y from above, its carry from the right, and gives its sum
// below and its carry to the left.
InsideLevel adderLevel(const CircuitModel &model, int unit) {
    InsideLevel level;
    level.size = {1060, 370};
    for (int k = 0; k < 4; ++k) {
        // Stage 0 lands at 140 + 3 * 210 = 770 and stage 3 at 140. Parts are 150 wide, so 60 is
        // left between neighbours for the carry wire.
        const int x = 140 + (3 - k) * 210;
        // Inputs are listed as X, Y, carry in and outputs as carry, sum. The wires below pick them
        // by index, so a change of order here must be made there too.
        InsidePartSpec part{InsidePartKind::FullAdder,
                            k + 1,
                            QRect(x, 120, 150, 110),
                            {slot(model, SignalKind::AdderX, unit, k),
                             slot(model, SignalKind::AdderY, unit, k),
                             slot(model, SignalKind::FullCarryIn, unit, k)},
                            {slot(model, SignalKind::FullCarryOut, unit, k),
                             slot(model, SignalKind::AdderSum, unit, k)}};
        // X and Y enter 40 and 110 from the left edge. The 70 between them is also the width
        // InsideDrawing gives an upright pin label, so closer wires would make the labels overlap.
        level.wires.push_back(wire({{x + 40, 40}, {x + 40, 120}}, part.in[0],
                                   QStringLiteral("X[%1]").arg(k), pin("X", k)));
        level.wires.push_back(wire({{x + 110, 40}, {x + 110, 120}}, part.in[1],
                                   QStringLiteral("Y[%1]").arg(k), pin("Y", k)));
        level.wires.push_back(wire({{x + 75, 230}, {x + 75, 320}}, part.out[1],
                                   QStringLiteral("S[%1]").arg(k), pin("S", k), false));
        // Only the lowest stage gets a carry-in wire of its own; the others are fed by the
        // carry-out wire of the stage before.
        if (k == 0)
            level.wires.push_back(wire({{x + 250, 175}, {x + 150, 175}}, part.in[2],
                                       text(QT_TRANSLATE_NOOP("InsideLevel", "carry in")),
                                       QStringLiteral("pinCarryIn")));
        // The top carry runs out to a free end with a pin. Any other goes 60 to the left and ends
        // on the next part's right edge: from 770 to 710, which is 560 + 150.
        if (k == 3)
            level.wires.push_back(wire({{x, 175}, {30, 175}}, part.out[0],
                                       text(QT_TRANSLATE_NOOP("InsideLevel", "carry out")),
                                       QStringLiteral("pinCarryOut"), false));
        else
            level.wires.push_back(wire({{x, 175}, {x - 60, 175}}, part.out[0]));
        // Moved in last, because the wires above still read the part's signals.
        level.parts.push_back(std::move(part));
    }
    // In the order the wires went in: X, Y and the sum of each stage, its carry in where
    // nothing below gives it, and its carry out.
    std::size_t w = 0;
    // Stage 0 has five wires and the other three have four, so w ends at 17. This walk has to
    // repeat the branches of the loop above exactly, or each later wire gets its neighbour's text.
    for (int k = 0; k < 4; ++k) {
        level.wires[w++].probe = operandBit("X", k);
        level.wires[w++].probe = operandBit("Y", k);
        level.wires[w++].probe =
            text(QT_TRANSLATE_NOOP("InsideLevel", "sum of full adder %1")).arg(k + 1);
        if (k == 0)
            level.wires[w++].probe = carryInto(0);
        level.wires[w++].probe = carryOutOf(k);
    }
    return level;
}

// A full adder as FullAdder builds it: the first half adder takes X and Y, the second
// the carry in and the first one's sum; the OR gate joins their carries.
InsideLevel fullAdderLevel(const CircuitModel &model, int unit, int k) {
    // Each signal is looked up once and shared by the wires and the parts at both of their ends,
    // so a wire and its ports cannot show different levels.
    const InsideSignal x = slot(model, SignalKind::AdderX, unit, k),
                       y = slot(model, SignalKind::AdderY, unit, k),
                       carryIn = slot(model, SignalKind::FullCarryIn, unit, k),
                       sum1 = slot(model, SignalKind::FullSum1, unit, k),
                       carry1 = slot(model, SignalKind::FullCarry1, unit, k),
                       sum = slot(model, SignalKind::AdderSum, unit, k),
                       carry2 = slot(model, SignalKind::FullCarry2, unit, k),
                       carryOut = slot(model, SignalKind::FullCarryOut, unit, k);
    InsideLevel level;
    level.size = {880, 290};
    // Half adders list their carry before their sum, matching the drawing, where the carry leaves
    // at the upper port and the sum at the lower one.
    level.parts = {
        {InsidePartKind::HalfAdder, 1, QRect(160, 60, 120, 70), {x, y}, {carry1, sum1}},
        {InsidePartKind::HalfAdder, 2, QRect(380, 170, 120, 70), {carryIn, sum1}, {carry2, sum}},
        {InsidePartKind::Or, 1, QRect(580, 40, 120, 70), {carry1, carry2}, {carryOut}},
    };
    // Wire ends must lie on the part edges: the first half adder spans 160 to 280, so X stops at
    // 160 and its carry starts at 280. The three inner wires have no free end and so no label or
    // pin.
    level.wires = {
        wire({{40, 76}, {160, 76}}, x, QStringLiteral("X[%1]").arg(k), QStringLiteral("pinX")),
        wire({{40, 114}, {160, 114}}, y, QStringLiteral("Y[%1]").arg(k), QStringLiteral("pinY")),
        wire({{40, 186}, {380, 186}}, carryIn, text(QT_TRANSLATE_NOOP("InsideLevel", "carry in")),
             QStringLiteral("pinCarryIn")),
        wire({{280, 114}, {330, 114}, {330, 224}, {380, 224}}, sum1),
        wire({{280, 76}, {540, 76}, {540, 60}, {580, 60}}, carry1),
        wire({{500, 186}, {550, 186}, {550, 90}, {580, 90}}, carry2),
        wire({{700, 75}, {860, 75}}, carryOut, text(QT_TRANSLATE_NOOP("InsideLevel", "carry out")),
             QStringLiteral("pinCarryOut"), false),
        wire({{500, 224}, {860, 224}}, sum, text(QT_TRANSLATE_NOOP("InsideLevel", "sum")),
             QStringLiteral("pinSum"), false),
    };
    // One text per wire, in the order of the list above. The loop runs over the wires and indexes
    // this array, so a new wire needs its text here at the same position.
    const QString probes[] = {
        operandBit("X", k),
        operandBit("Y", k),
        carryInto(k),
        text(QT_TRANSLATE_NOOP("InsideLevel", "sum of half adder 1 into half adder 2")),
        text(QT_TRANSLATE_NOOP("InsideLevel", "carry of half adder 1 into the OR gate")),
        text(QT_TRANSLATE_NOOP("InsideLevel", "carry of half adder 2 into the OR gate")),
        carryOutOf(k),
        text(QT_TRANSLATE_NOOP("InsideLevel", "sum of full adder %1")).arg(k + 1)};
    for (std::size_t w = 0; w < level.wires.size(); ++w)
        level.wires[w].probe = probes[w];
    return level;
}

// A half adder as HalfAdder builds it: X and Y each go to both gates.
InsideLevel halfAdderLevel(InsideSignal x, InsideSignal y, InsideSignal sum, InsideSignal carry,
                           const QString &xName, const QString &yName) {
    // The caller gives the signals and input names, so one drawing serves a half adder that stands
    // alone and either half of a full adder.
    InsideLevel level;
    level.size = {640, 270};
    level.parts = {
        {InsidePartKind::Xor, 1, QRect(300, 40, 120, 70), {x, y}, {sum}},
        {InsidePartKind::And, 1, QRect(300, 170, 120, 70), {x, y}, {carry}},
    };
    // Each input is a labelled trunk to the XOR gate followed by an unlabelled branch to the AND
    // gate. The branch begins on a point of its trunk: (200, 60) for X and (240, 130) for Y.
    level.wires = {
        wire({{40, 60}, {300, 60}}, x, xName, QStringLiteral("pinX")),
        wire({{200, 60}, {200, 190}, {300, 190}}, x),
        wire({{40, 130}, {240, 130}, {240, 90}, {300, 90}}, y, yName, QStringLiteral("pinY")),
        wire({{240, 130}, {240, 220}, {300, 220}}, y),
        wire({{420, 75}, {600, 75}}, sum, text(QT_TRANSLATE_NOOP("InsideLevel", "sum")),
             QStringLiteral("pinSum"), false),
        wire({{420, 205}, {600, 205}}, carry, text(QT_TRANSLATE_NOOP("InsideLevel", "carry")),
             QStringLiteral("pinCarry"), false),
    };
    // Wires 0 and 1 carry X and 2 and 3 carry Y, so a branch gets its trunk's name though it has
    // no label. The two outputs use their own labels.
    for (std::size_t w = 0; w < level.wires.size(); ++w)
        level.wires[w].probe = w < 2 ? xName : w < 4 ? yName : level.wires[w].label;
    // Dots mark the points where a branch leaves its trunk. X's branch also crosses Y at (200,
    // 130) and has no dot there, since the two are not joined.
    level.wires[1].dots = {{200, 60}};
    level.wires[3].dots = {{240, 130}};
    return level;
}

} // namespace

bool InsideSignal::level(const CircuitState &state, int delay) const {
    // A negative slot means no signal of the model stands behind this one, so its fixed level
    // holds at any delay.
    if (slot < 0)
        return constant;
    // A negative delay asks for the state's level without a delay; 0 and above, 0 included, ask
    // for the level at that delay.
    return delay < 0 ? state.level(slot) : state.levelAt(slot, delay);
}

// A single four-bit adder is enough to make the blocks four-bit adders, even where the model has
// half adders of its own as well.
bool blocksAreHalfAdders(const CircuitModel &model) {
    return model.adderCount() == 0;
}

// The block in a path counts from 0 and has to stay below this number; insideLevel() does not
// check it.
int insideBlockCount(const CircuitModel &model) {
    return blocksAreHalfAdders(model) ? model.halfAdderCount() : model.adderCount();
}

// Follows the path down until a negative entry stops it: block only gives the four full adders, a
// stage gives that full adder, and a half gives one of its half adders. Stage 2 with half -1 draws
// full adder 3.
InsideLevel insideLevel(const CircuitModel &model, const InsidePath &path) {
    const int u = path.block;
    // A half adder has no stages, so the rest of the path is ignored here.
    if (blocksAreHalfAdders(model))
        return halfAdderLevel(
            slot(model, SignalKind::HalfX, u, 0), slot(model, SignalKind::HalfY, u, 0),
            slot(model, SignalKind::HalfSum, u, 0), slot(model, SignalKind::HalfCarry, u, 0),
            QStringLiteral("X"), QStringLiteral("Y"));
    if (path.stage < 0)
        return adderLevel(model, u);
    const int k = path.stage;
    if (path.half < 0)
        return fullAdderLevel(model, u, k);
    // The first half adder takes the operand bits; its sum and carry stay inside the full adder.
    // Signals are passed as X, Y, sum, carry, with the sum before the carry, unlike the outputs of
    // a part.
    if (path.half == 0)
        return halfAdderLevel(
            slot(model, SignalKind::AdderX, u, k), slot(model, SignalKind::AdderY, u, k),
            slot(model, SignalKind::FullSum1, u, k), slot(model, SignalKind::FullCarry1, u, k),
            QStringLiteral("X[%1]").arg(k), QStringLiteral("Y[%1]").arg(k));
    // Any half above 0 means the second one. It adds the carry in to the first one's sum, so its
    // own sum is the sum of the whole full adder, while its carry still has to pass the OR gate.
    return halfAdderLevel(
        slot(model, SignalKind::FullCarryIn, u, k), slot(model, SignalKind::FullSum1, u, k),
        slot(model, SignalKind::AdderSum, u, k), slot(model, SignalKind::FullCarry2, u, k),
        text(QT_TRANSLATE_NOOP("InsideLevel", "carry in")),
        text(QT_TRANSLATE_NOOP("InsideLevel", "sum of half adder 1")));
}
