// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/exercises.h"

#include "circuits/circuitstate.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace exercises {

namespace {

// These free functions have no QObject class to lend a context, so each text is looked up under
// the fixed context "exercises". Translations are found only under that same name.
QString tr(const char *text) {
    return QCoreApplication::translate("exercises", text);
}

// Builds the number from the levels the circuit shows, with product bit 0 as the lowest: bits 1
// and 2 lit give 2 + 4 = 6. The result therefore follows the state, not an exercise's operands.
int productValue(const CircuitState &state) {
    const CircuitModel &model = state.model();
    int value = 0;
    for (int bit = 0; bit < model.productBits(); ++bit)
        value |= int{state.level(model.productSlot(bit))} << bit;
    return value;
}

// The internal wires worth asking about: gate and adder outputs, never a constant.
QList<int> internalSlots(const CircuitModel &model) {
    QList<int> found;
    const std::vector<SignalSlot> &all = model.signalSlots();
    for (std::size_t i = 0; i < all.size(); ++i) {
        switch (all[i].kind) {
        case SignalKind::And:
        case SignalKind::HalfSum:
        case SignalKind::HalfCarry:
        case SignalKind::AdderSum:
        case SignalKind::AdderCarry:
            // Identities 0 and 1 are passed over as the constants; a gate whose output is one of
            // them would make a question with no working out in it.
            if (model.identities()[i] > 1)
                found << static_cast<int>(i);
            break;
        default:
            break;
        }
    }
    return found;
}

} // namespace

// The same seed and model give the same set. That rests on the order of the draws, as one
// generator serves all ten exercises: a draw added, dropped or moved changes what comes after it.
QList<Exercise> generate(const CircuitModel &model, quint32 seed) {
    QRandomGenerator random(seed);
    const int maxA = (1 << model.multiplierBits()) - 1;
    const int maxB = (1 << model.multiplicandBits()) - 1;
    // bounded() leaves out its upper end, so one is added to make high itself reachable.
    const auto between = [&random](int low, int high) {
        return static_cast<int>(random.bounded(low, high + 1));
    };
    const QList<int> wires = internalSlots(model);
    QList<Exercise> set;
    for (int i = 0; i < SetLength; ++i) {
        Exercise exercise;
        // The first three keep both operands within 1 to 3, or to 1 where an operand has a single
        // bit. Zero is never drawn, here or below.
        if (i < 3) {
            exercise.a = between(1, std::min(maxA, 3));
            exercise.b = between(1, std::min(maxB, 3));
        } else {
            exercise.a = between(1, maxA);
            exercise.b = between(1, maxB);
        }
        if (i == 5) {
            exercise.kind = Exercise::Switches;
            // The target is made from two drawn operands, so some switch setting is sure to reach
            // it: 3 and 5 give 15. The operands are then cleared, so that the exercise does not
            // carry its own solution.
            exercise.target = exercise.a * exercise.b;
            exercise.a = exercise.b = 0;
        } else if (i == 6 || i == 7) {
            exercise.kind = Exercise::Wire;
            // Needs at least one wire in the list. The operands drawn above stay, as they decide
            // the wire's level.
            exercise.slot = wires[between(0, static_cast<int>(wires.size()) - 1)];
        } else if (i >= 8) {
            exercise.kind = Exercise::Delay;
            exercise.bit = between(1, model.productBits() - 1);
        }
        set << exercise;
    }
    return set;
}

Marking mark(const Exercise &exercise, const Answer &answer, const CircuitState &state) {
    const CircuitModel &model = state.model();
    Marking marking;
    switch (exercise.kind) {
    case Exercise::Product:
        marking.right = true;
        for (int bit = 0; bit < model.productBits(); ++bit) {
            // A typed number takes precedence over the predicted bits. A bit list may be shorter
            // than the product; bits beyond its end count as predicted unlit.
            const bool predicted = answer.number ? (*answer.number >> bit & 1)
                                                 : bit < answer.bits.size() && answer.bits[bit];
            const bool right = predicted == state.level(model.productSlot(bit));
            marking.bitRight << right;
            marking.right = marking.right && right;
        }
        // The loop compares only the product's own bits, so a number too large could still match
        // there. With four product bits, 22 (10110) agrees with 6 (0110) in all four, but 22 >> 4
        // is 1 and the answer is wrong.
        if (answer.number && *answer.number >> model.productBits() != 0)
            marking.right = false;
        break;
    case Exercise::Wire:
        marking.right = answer.number && *answer.number == int{state.level(exercise.slot)};
        break;
    case Exercise::Switches:
        // The answer is not read: whichever operands give the target are right, so 2 × 6 passes
        // for 12 as well as 3 × 4.
        marking.right = productValue(state) == exercise.target;
        break;
    case Exercise::Delay:
        marking.right =
            answer.number && *answer.number == state.settledAfter(model.productSlot(exercise.bit));
        break;
    }
    return marking;
}

QString rightAnswer(const Exercise &exercise, const CircuitState &state) {
    const CircuitModel &model = state.model();
    switch (exercise.kind) {
    case Exercise::Product:
        return QString::number(productValue(state));
    case Exercise::Wire:
        return QString::number(int{state.level(exercise.slot)});
    case Exercise::Switches: {
        QStringList pairs;
        const int maxA = (1 << model.multiplierBits()) - 1;
        const int maxB = (1 << model.multiplicandBits()) - 1;
        // Tries each operand pair, as several can be right. With two-bit operands a target of 6
        // gives "2 × 3, 3 × 2".
        for (int a = 0; a <= maxA; ++a)
            for (int b = 0; b <= maxB; ++b)
                if (a * b == exercise.target)
                    pairs << QStringLiteral("%1 × %2").arg(a).arg(b);
        return pairs.join(QStringLiteral(", "));
    }
    case Exercise::Delay:
        return QString::number(state.settledAfter(model.productSlot(exercise.bit)));
    }
    return {};
}

QString wireName(const CircuitModel &model, int slot) {
    // An exercise's slot is -1 until set, and this must be ruled out before the cast to an
    // unsigned index.
    if (slot < 0 || slot >= static_cast<int>(model.signalSlots().size()))
        return {};
    const SignalSlot &signal = model.signalSlots()[static_cast<std::size_t>(slot)];
    if (signal.kind != SignalKind::And)
        return {};
    return QStringLiteral("A%1·B%2").arg(signal.unit).arg(signal.bit);
}

// A bad line adds one problem and reading goes on, so a single pass reports the bad lines
// together.
FileResult parse(const QString &text, const CircuitModel &model) {
    FileResult result;
    const int maxA = (1 << model.multiplierBits()) - 1;
    const int maxB = (1 << model.multiplicandBits()) - 1;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const qsizetype number = i + 1;
        const auto problem = [&](const QString &reason) {
            result.problems << tr("Line %1: %2").arg(number).arg(reason);
        };
        QString line = lines[i];
        // Measured on the raw line, so a long comment counts too, and before the line is split.
        if (line.size() > MaxLineLength) {
            problem(tr("longer than %1 characters").arg(MaxLineLength));
            continue;
        }
        // Cuts from the first '#', then trims, since a leading space would make the first word
        // empty.
        line = line.section(QLatin1Char('#'), 0, 0).trimmed();
        if (line.isEmpty())
            continue;
        const QStringList words = line.split(QRegularExpression(QStringLiteral("\\s+")));
        const QString kind = words[0].toLower();
        // The numbers after the kind, each checked against its range.
        const auto numberAt = [&](qsizetype at, int max,
                                  const QString &what) -> std::optional<int> {
            bool ok = false;
            const int value = words[at].toInt(&ok);
            // A number too large for int also fails here, before the range check.
            if (!ok) {
                problem(tr("\"%1\" is not a number").arg(words[at]));
                return std::nullopt;
            }
            if (value < 0 || value > max) {
                problem(tr("%1 %2 is outside 0 to %3").arg(what).arg(value).arg(max));
                return std::nullopt;
            }
            return value;
        };
        // Must pass before numberAt is used, which indexes the words without checking. Extra words
        // are refused as well as missing ones.
        const auto needWords = [&](qsizetype count, const char *usage) {
            if (words.size() == count)
                return true;
            problem(tr("write it as \"%1\"").arg(QLatin1String(usage)));
            return false;
        };
        // The operands A and B from this word on, into the exercise; false after a problem.
        Exercise exercise;
        const auto operandsAt = [&](qsizetype at) {
            const auto a = numberAt(at, maxA, QStringLiteral("A"));
            // B is read only once A is good, so a line with two bad operands still reports one
            // problem.
            const auto b = a ? numberAt(at + 1, maxB, QStringLiteral("B")) : std::nullopt;
            if (b) {
                exercise.a = *a;
                exercise.b = *b;
            }
            return b.has_value();
        };
        // Sets no kind, as a new exercise is already a Product.
        if (kind == QLatin1String("product")) {
            if (!needWords(3, "product A B"))
                continue;
            if (!operandsAt(1))
                continue;
        } else if (kind == QLatin1String("switches")) {
            if (!needWords(2, "switches N"))
                continue;
            const auto target = numberAt(1, maxA * maxB, tr("The product"));
            if (!target)
                continue;
            exercise.kind = Exercise::Switches;
            exercise.target = *target;
        } else if (kind == QLatin1String("wire")) {
            if (!needWords(4, "wire A1·B2 A B"))
                continue;
            // One digit each, in either case, with any of three separators: "a1*b2" names the same
            // gate as "A1·B2".
            const QRegularExpression name(QStringLiteral("^A(\\d)[·*.]B(\\d)$"),
                                          QRegularExpression::CaseInsensitiveOption);
            const QRegularExpressionMatch match = name.match(words[1]);
            // A name that does not fit the pattern becomes -1, so it shares the problem below with
            // a gate the model does not have.
            const int slot = match.hasMatch()
                                 ? model.slotOf(SignalKind::And, match.captured(1).toInt(),
                                                match.captured(2).toInt())
                                 : -1;
            if (slot < 0) {
                problem(tr("this circuit has no AND gate \"%1\"").arg(words[1]));
                continue;
            }
            if (!operandsAt(2))
                continue;
            exercise.kind = Exercise::Wire;
            exercise.slot = slot;
        } else if (kind == QLatin1String("delay")) {
            if (!needWords(4, "delay C5 A B"))
                continue;
            const QRegularExpression name(QStringLiteral("^C(\\d)$"),
                                          QRegularExpression::CaseInsensitiveOption);
            const QRegularExpressionMatch match = name.match(words[1]);
            // Bits count from 0: with eight product bits C7 is the last and C8 is refused.
            if (!match.hasMatch() || match.captured(1).toInt() >= model.productBits()) {
                problem(tr("this circuit has no product bit \"%1\"").arg(words[1]));
                continue;
            }
            if (!operandsAt(2))
                continue;
            exercise.kind = Exercise::Delay;
            exercise.bit = match.captured(1).toInt();
        } else {
            problem(
                tr("unknown exercise \"%1\"; use product, wire, switches or delay").arg(words[0]));
            continue;
        }
        result.exercises << exercise;
    }
    if (result.problems.isEmpty() && result.exercises.isEmpty())
        result.problems << tr("The file holds no exercises.");
    // One bad line drops the whole set, so a result holds either exercises or problems, never
    // both.
    if (!result.problems.isEmpty())
        result.exercises.clear();
    return result;
}

FileResult load(const QString &fileName, const CircuitModel &model) {
    QFile file(fileName);
    // A file that cannot be opened comes back as a problem, in the same form as a bad line.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {{}, {tr("%1 cannot be read: %2").arg(fileName, file.errorString())}};
    return parse(QString::fromUtf8(file.readAll()), model);
}

} // namespace exercises
