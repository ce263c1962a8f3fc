// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/binmult43.h"

#include "circuits/circuitstate.h"
#include "screenreader/schematicaccess.h"
#include "windows/statetexts.h"

#include "circuits/multipliers.h"

#include <QLineEdit>

// Runs a window that multiplies a 3-bit A by a 4-bit B and shows both and the product in nine
// edits. A click goes through ToggleSwitch, which recalculates and writes LEDs and edits, and then
// to switchToggled. LedStates holds A at 0-2, B at 3-6 and the product at 7-13. describeSignals
// reads the edits' texts back to name them for a screen reader, so it gives current values only
// after ToggleSwitch has rewritten them.
TfBinMult43 *fBinMult43 = nullptr;

namespace binmult43 {

// Resting Tops of the switches, in switch order A0, A1, A2, B0, B1, B2, B3.
constexpr std::array<TSwitchData, 7> SwitchTable = {{
    {"SwitchA0", 543, 565, 545},
    {"SwitchA1", 352, 374, 354},
    {"SwitchA2", 162, 184, 164},
    {"SwitchB0", 636, 658, 638},
    {"SwitchB1", 447, 469, 449},
    {"SwitchB2", 258, 280, 260},
    {"SwitchB3", 64, 86, 66},
}};

} // namespace binmult43

using namespace binmult43;

TfBinMult43::TfBinMult43(QWidget *parent) : CircuitWindow(SwitchTable, parent) {
    fBinMult43 = this;
    setupUi(this);
    // Runs last because the switch, LED and edit tables are filled with widgets that setupUi has
    // just made.
    FormCreate();
}

void TfBinMult43::FormCreate() {
    Switches = {{imSwitchA0, shSwitchA0a, shSwitchA0b}, {imSwitchA1, shSwitchA1a, shSwitchA1b},
                {imSwitchA2, shSwitchA2a, shSwitchA2b}, {imSwitchB0, shSwitchB0a, shSwitchB0b},
                {imSwitchB1, shSwitchB1a, shSwitchB1b}, {imSwitchB2, shSwitchB2a, shSwitchB2b},
                {imSwitchB3, shSwitchB3a, shSwitchB3b}};
    // Seven inputs, then seven product bits; the offsets 0, 3 and 7 in ToggleSwitch rest on this
    // order.
    Leds = {shLedA0, shLedA1, shLedA2, shLedB0, shLedB1, shLedB2, shLedB3,
            shLedC0, shLedC1, shLedC2, shLedC3, shLedC4, shLedC5, shLedC6};
    finishCreation({Shape1,
                    btClose,
                    {edMultiplierBin, edMultiplierHex, edMultiplierDec, edMultiplicandBin,
                     edMultiplicandHex, edMultiplicandDec, edResultBin, edResultHex, edResultDec}});
    // Rows are A, B and product, in the order numberNames gives their names. describeSignals
    // dereferences every entry, so the table must be filled before it first runs.
    Edits = {{{edMultiplierBin, edMultiplierHex, edMultiplierDec},
              {edMultiplicandBin, edMultiplicandHex, edMultiplicandDec},
              {edResultBin, edResultHex, edResultDec}}};
    CaptionBitLabels(this);
}

void TfBinMult43::describeSignals(const CircuitState &state) {
    // One gate column per multiplier bit, each listed from B0 up.
    const std::array<std::array<ImageWidget *, 4>, 3> gates = {
        {{Image6, Image5, Image4, Image1},
         {Image8, Image7, Image3, Image2},
         {Image16, Image15, Image11, Image10}}};
    // The outer index is the bit of A and the inner one the bit of B, so gates[2][0], Image16, is
    // described as the gate of A2 and B0.
    for (std::size_t a = 0; a < 3; ++a)
        for (std::size_t b = 0; b < 4; ++b)
            StateTexts::describeAndGate(
                gates[a][b], static_cast<int>(a), static_cast<int>(b),
                state.level(SignalKind::And, static_cast<int>(a), static_cast<int>(b)));
    // Each of the two adders is shown by a picture and a label, and both parts of a pair get the
    // same description.
    const TAdderSignals first = state.adder(0), second = state.adder(1);
    StateTexts::describeAdder(Image9, first);
    StateTexts::describeAdder(Label2, first);
    StateTexts::describeAdder(Image14, second);
    StateTexts::describeAdder(Label3, second);
    const QStringList numbers = numberNames();
    // The decimal column has no word of its own, so its name is just the number's name and value.
    const QString kinds[] = {tr("binary"), tr("hexadecimal"), QString()};
    for (std::size_t row = 0; row < 3; ++row)
        for (std::size_t column = 0; column < 3; ++column) {
            const QString shown = Edits[row][column]->text().trimmed();
            // Only the binary column is turned into spoken bits; the other two are read as they
            // are shown.
            const QString value = column == 0 ? StateTexts::spokenBits(shown) : shown;
            // The empty kind leaves two spaces in a row, which simplified() reduces to one: a
            // decimal 105 in the last row is named "Result 105".
            screenreader::setName(Edits[row][column],
                                  QStringList{numbers[qsizetype(row)], kinds[column], value}
                                      .join(QLatin1Char(' '))
                                      .simplified());
        }
}

// The order is that of the rows in Edits, because describeSignals picks a name by row number.
QStringList TfBinMult43::numberNames() const {
    return {tr("Multiplier"), tr("Multiplicand"), tr("Result")};
}

void TfBinMult43::imSwitchA0Click() {
    ToggleSwitch(SwitchTable, Switches, SwitchStates, Leds, LedStates, Edits, 0);
    switchToggled(0);
}

void TfBinMult43::imSwitchA1Click() {
    ToggleSwitch(SwitchTable, Switches, SwitchStates, Leds, LedStates, Edits, 1);
    switchToggled(1);
}

void TfBinMult43::imSwitchA2Click() {
    ToggleSwitch(SwitchTable, Switches, SwitchStates, Leds, LedStates, Edits, 2);
    switchToggled(2);
}

void TfBinMult43::imSwitchB0Click() {
    ToggleSwitch(SwitchTable, Switches, SwitchStates, Leds, LedStates, Edits, 3);
    switchToggled(3);
}

void TfBinMult43::imSwitchB1Click() {
    ToggleSwitch(SwitchTable, Switches, SwitchStates, Leds, LedStates, Edits, 4);
    switchToggled(4);
}

void TfBinMult43::imSwitchB2Click() {
    ToggleSwitch(SwitchTable, Switches, SwitchStates, Leds, LedStates, Edits, 5);
    switchToggled(5);
}

void TfBinMult43::imSwitchB3Click() {
    ToggleSwitch(SwitchTable, Switches, SwitchStates, Leds, LedStates, Edits, 6);
    switchToggled(6);
}

void binmult43::ToggleSwitch(std::span<const TSwitchData> SwitchTable, TSwitches &Switches,
                             TStatus &SwitchStates, TLeds &Leds, TStatus &LedStates, TEdits &Edits,
                             int SwitchIndex) {
    FlipSwitch(SwitchTable, Switches, SwitchStates, LedStates, SwitchIndex);

    // The operands come from the LEDs, which show what the circuit is fed.
    const std::array<bool, 3> A = OperandBits<3>(LedStates, 0);
    // B starts at 3, after the three bits of A.
    const TFourBits B = OperandBits<4>(LedStates, 3);
    TBooleans Product;
    Multiply4x3(A, B, Product);
    // Seven bits are enough: 7 times 15 is 105, binary 1101001, so entries 7 to 13 become 1, 0, 0,
    // 1, 0, 1, 1.
    StoreProduct(Product, LedStates, 7);
    UpdateLeds(Leds, LedStates);

    // Each call gives the first LED entry and the bit count of one number, and must run after
    // StoreProduct so that the last row shows the new product.
    WriteEditRow(Edits[0], LedStates, 0, 3);
    WriteEditRow(Edits[1], LedStates, 3, 4);
    WriteEditRow(Edits[2], LedStates, 7, 7);
}
