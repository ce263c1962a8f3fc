// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/binmult42.h"

#include "circuits/circuitstate.h"
#include "windows/statetexts.h"

#include "circuits/multipliers.h"

#include <array>

// Runs a window that multiplies a 2-bit A by a 4-bit B. Each click slot passes its fixed switch
// number to ToggleSwitch, which updates the states, the LEDs and the grid, and then to
// switchToggled. Everything is addressed by position in LedStates: A at 0-1, B at 2-5, the product
// at 6-11. describeSignals takes its gate and adder values from the CircuitState it is handed, not
// from those LEDs.
TfBinMult42 *fBinMult42 = nullptr;

namespace binmult42 {

// Resting Tops of the switches, in switch order A0, A1, B0, B1, B2, B3.
constexpr std::array<TSwitchData, 6> SwitchTable = {{
    {"SwitchA0", 513, 535, 515},
    {"SwitchA1", 280, 302, 282},
    {"SwitchB0", 625, 647, 627},
    {"SwitchB1", 398, 420, 400},
    {"SwitchB2", 166, 188, 168},
    {"SwitchB3", 53, 75, 55},
}};

} // namespace binmult42

using namespace binmult42;

TfBinMult42::TfBinMult42(QWidget *parent) : CircuitWindow(SwitchTable, parent) {
    fBinMult42 = this;
    setupUi(this);
    FormCreate();
}

void TfBinMult42::FormCreate() {
    // The position in this list is the switch number that the click slots pass, and SwitchTable
    // keeps the same order.
    Switches = {{imSwitchA0, shSwitchA0a, shSwitchA0b}, {imSwitchA1, shSwitchA1a, shSwitchA1b},
                {imSwitchB0, shSwitchB0a, shSwitchB0b}, {imSwitchB1, shSwitchB1a, shSwitchB1b},
                {imSwitchB2, shSwitchB2a, shSwitchB2b}, {imSwitchB3, shSwitchB3a, shSwitchB3b}};
    // The six inputs come first and the six product bits follow, which is why the product is
    // stored from entry 6.
    Leds = {shLedA0, shLedA1, shLedB0, shLedB1, shLedB2, shLedB3,
            shLedC0, shLedC1, shLedC2, shLedC3, shLedC4, shLedC5};
    finishCreation({Shape1, btClose, {sgMult}});
    CaptionBitLabels(this);
}

void TfBinMult42::describeSignals(const CircuitState &state) {
    // Gate columns: A0's from Image1 (B3) down to Image6 (B0), then A1's.
    const std::array<std::array<ImageWidget *, 4>, 2> gates = {
        {{Image6, Image5, Image4, Image1}, {Image8, Image7, Image3, Image2}}};
    // The indices are the bit numbers themselves, so gates[1][3], Image2, is described as the gate
    // of A1 and B3.
    for (std::size_t a = 0; a < 2; ++a)
        for (std::size_t b = 0; b < 4; ++b)
            StateTexts::describeAndGate(
                gates[a][b], static_cast<int>(a), static_cast<int>(b),
                state.level(SignalKind::And, static_cast<int>(a), static_cast<int>(b)));
    // The adder's picture and its label get the same signals, so both describe one adder.
    const TAdderSignals adder = state.adder(0);
    StateTexts::describeAdder(Image9, adder);
    StateTexts::describeAdder(Label2, adder);
    StateTexts::describeGrid(sgMult, 6);
}

void TfBinMult42::imSwitchA0Click() {
    ToggleSwitch(SwitchTable, Switches, SwitchStates, Leds, LedStates, 0);
    switchToggled(0);
}

void TfBinMult42::imSwitchA1Click() {
    ToggleSwitch(SwitchTable, Switches, SwitchStates, Leds, LedStates, 1);
    switchToggled(1);
}

void TfBinMult42::imSwitchB0Click() {
    ToggleSwitch(SwitchTable, Switches, SwitchStates, Leds, LedStates, 2);
    switchToggled(2);
}

void TfBinMult42::imSwitchB1Click() {
    ToggleSwitch(SwitchTable, Switches, SwitchStates, Leds, LedStates, 3);
    switchToggled(3);
}

void TfBinMult42::imSwitchB2Click() {
    ToggleSwitch(SwitchTable, Switches, SwitchStates, Leds, LedStates, 4);
    switchToggled(4);
}

void TfBinMult42::imSwitchB3Click() {
    ToggleSwitch(SwitchTable, Switches, SwitchStates, Leds, LedStates, 5);
    switchToggled(5);
}

void binmult42::ToggleSwitch(std::span<const TSwitchData> SwitchTable, TSwitches &Switches,
                             TStatus &SwitchStates, TLeds &Leds, TStatus &LedStates,
                             int SwitchIndex) {
    FlipSwitch(SwitchTable, Switches, SwitchStates, LedStates, SwitchIndex);

    // The operands come from the LED states, which the circuit's input lines show.
    const std::array<bool, 2> A = OperandBits<2>(LedStates, 0);
    // B starts at 2, right after the two bits of A.
    const TFourBits B = OperandBits<4>(LedStates, 2);
    TBooleans C;
    Multiply4x2(A, B, C);
    // Six bits hold the largest product: 3 times 15 is 45, binary 101101, which sets entries 6 to
    // 11 to 1, 0, 1, 1, 0, 1.
    StoreProduct(C, LedStates, 6);
    UpdateLeds(Leds, LedStates);

    // The grid is not among the parameters, so it is taken from the window that fBinMult42 points
    // to.
    QTableWidget *grid = fBinMult42->sgMult;
    WriteGridRow(grid, 1, LedStates, 0, 2, 2);
    WriteGridRow(grid, 2, LedStates, 2, 4, 2);
    // The product's six bits need two hexadecimal digits; 45 is 2D.
    WriteGridRow(grid, 3, LedStates, 6, 6, 2);
}
