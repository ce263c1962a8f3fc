// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "partnames/partnames.h"

#include "circuits/circuitmodel.h"

#include <QCoreApplication>

namespace partnames {

namespace {

// Builds the display names of circuit parts from a style and zero-based indices. QT_TRANSLATE_NOOP
// only marks a literal for the translation tools and leaves it as it is; this helper looks it up
// when a name is asked for, so names follow the translator installed then. Both must use the same
// context, or the lookup falls back to the source text.
QString text(const char *source) {
    return QCoreApplication::translate("PartNames", source);
}

} // namespace

QString adder(const CircuitModel &model, int unit, AdderStyle style) {
    // A sole adder gets no ordinal, whatever its unit; otherwise any unit but 0 is called the
    // second.
    const bool only = model.adderCount() == 1, first = unit == 0;
    switch (style) {
    case AdderStyle::Spoken:
        return only    ? text(QT_TRANSLATE_NOOP("PartNames", "the adder"))
               : first ? text(QT_TRANSLATE_NOOP("PartNames", "the first adder"))
                       : text(QT_TRANSLATE_NOOP("PartNames", "the second adder"));
    case AdderStyle::FourBit:
        return only    ? text(QT_TRANSLATE_NOOP("PartNames", "the 4-bit adder"))
               : first ? text(QT_TRANSLATE_NOOP("PartNames", "the first 4-bit adder"))
                       : text(QT_TRANSLATE_NOOP("PartNames", "the second 4-bit adder"));
    case AdderStyle::Caption:
        return only    ? text(QT_TRANSLATE_NOOP("PartNames", "4-bit FA"))
               : first ? text(QT_TRANSLATE_NOOP("PartNames", "first 4-bit FA"))
                       : text(QT_TRANSLATE_NOOP("PartNames", "second 4-bit FA"));
    }
    // A style that no case handles gives a null string.
    return {};
}

QString adderHeading(int unit) {
    // The number goes in after translation, so a translation can place %1 freely. Units count from
    // 0 and names from 1: unit 0 gives "Adder 1".
    return text(QT_TRANSLATE_NOOP("PartNames", "Adder %1")).arg(unit + 1);
}

QString halfAdder(int unit, HalfAdderStyle style) {
    const bool first = unit == 0;
    switch (style) {
    case HalfAdderStyle::Spoken:
        return first ? text(QT_TRANSLATE_NOOP("PartNames", "the first half adder"))
                     : text(QT_TRANSLATE_NOOP("PartNames", "the second half adder"));
    case HalfAdderStyle::Caption:
        return first ? text(QT_TRANSLATE_NOOP("PartNames", "first half adder"))
                     : text(QT_TRANSLATE_NOOP("PartNames", "second half adder"));
    case HalfAdderStyle::Numbered:
        // Unlike the ordinal styles, this one tells apart more than two units.
        return text(QT_TRANSLATE_NOOP("PartNames", "half adder %1")).arg(unit + 1);
    }
    return {};
}

QString halfAdderHeading(int unit) {
    return text(QT_TRANSLATE_NOOP("PartNames", "Half adder %1")).arg(unit + 1);
}

QString fullAdder(int stage) {
    return text(QT_TRANSLATE_NOOP("PartNames", "full adder %1")).arg(stage + 1);
}

QString adderKind() {
    return text(QT_TRANSLATE_NOOP("PartNames", "4-bit adder"));
}

QString halfAdderKind() {
    return text(QT_TRANSLATE_NOOP("PartNames", "Half adder"));
}

QString andGate(int a, int b, AndGateStyle style) {
    switch (style) {
    case AndGateStyle::Symbol:
        // Not translated. The first arg fills %1 and the second %2, so a = 1 and b = 2 give A1 ·
        // B2, with the bit numbers left zero-based.
        return QStringLiteral("A%1 \u00b7 B%2").arg(a).arg(b);
    case AndGateStyle::Spoken:
        return text(QT_TRANSLATE_NOOP("PartNames", "A%1 and B%2")).arg(a).arg(b);
    case AndGateStyle::Named:
        return text(QT_TRANSLATE_NOOP("PartNames", "AND gate of A%1 and B%2")).arg(a).arg(b);
    }
    return {};
}

QString bit(BitKind kind, int index) {
    // Any kind other than the two operands gets C, the product's letter.
    const char letter = kind == BitKind::Multiplier     ? 'A'
                        : kind == BitKind::Multiplicand ? 'B'
                                                        : 'C';
    return QLatin1Char(letter) + QString::number(index);
}

} // namespace partnames
