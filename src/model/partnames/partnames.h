// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class CircuitModel;

// What the program calls the parts of a circuit: its 4-bit adders and half adders (unit 0
// is the first), the full adders inside a 4-bit adder (stage 0 is the least significant,
// said as full adder 1), its AND gates and its bits. Every text that names a part takes
// the name from here, translated in the one context "PartNames".
namespace partnames {

// Most texts say Spoken; the others are the wordings some views keep of their own.
enum class AdderStyle {
    Spoken,  // "the first adder", "the adder" where there is only one
    FourBit, // "the first 4-bit adder", "the 4-bit adder"
    Caption, // "first 4-bit FA", "4-bit FA": the caption over the block
};
QString adder(const CircuitModel &model, int unit, AdderStyle style = AdderStyle::Spoken);
// "Adder 1", heading a line of its own; counted even where there is only one.
QString adderHeading(int unit);

enum class HalfAdderStyle {
    Spoken,   // "the first half adder"
    Caption,  // "first half adder"
    Numbered, // "half adder 1"
};
QString halfAdder(int unit, HalfAdderStyle style = HalfAdderStyle::Spoken);
// "Half adder 1", heading a line of its own.
QString halfAdderHeading(int unit);

// "full adder 2", the stage of its 4-bit adder.
QString fullAdder(int stage);

// What the kind of part is called where its values are hidden: "4-bit adder", "Half adder".
QString adderKind();
QString halfAdderKind();

enum class AndGateStyle {
    Symbol, // "A1 · B0"
    Spoken, // "A1 and B0"
    Named,  // "AND gate of A1 and B0"
};
// The gate of multiplier bit a and multiplicand bit b.
QString andGate(int a, int b, AndGateStyle style = AndGateStyle::Symbol);

// An operand's or the product's bit, "A1", "B0", "C3": symbols, the same in every language.
enum class BitKind { Multiplier, Multiplicand, Product };
QString bit(BitKind kind, int index);

} // namespace partnames
