// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/binmult22.h"

#include "circuits/circuitstate.h"
#include "windows/statetexts.h"

#include "circuits/multipliers.h"

#include <array>

// Runs a window that multiplies two 2-bit numbers set by switches. A click slot has ToggleSwitch
// flip one bit, recompute the product and rewrite the LEDs and the grid, and then hands the index
// to switchToggled. LedStates is the shared record: entries 0-1 hold A, 2-3 hold B and 4-7 the
// product, lowest bit first. ToggleSwitch is a free function that finds the grid through this
// pointer, so a window must exist before it runs.
TfBinMult22 *fBinMult22 = nullptr;

namespace binmult22 {

// Resting Tops of the switches, in switch order A0, A1, B0, B1.
constexpr std::array<TSwitchData, 4> SwitchTable = {{
    {"SwitchA0", 246, 268, 248},
    {"SwitchA1", 53, 75, 55},
    {"SwitchB0", 344, 366, 346},
    {"SwitchB1", 151, 173, 153},
}};

} // namespace binmult22

using namespace binmult22;

TfBinMult22::TfBinMult22(QWidget *parent) : CircuitWindow(SwitchTable, parent) {
    fBinMult22 = this;
    setupUi(this);
    // Needs setupUi first, because it copies the widget pointers that setupUi creates.
    FormCreate();
}

void TfBinMult22::FormCreate() {
    Switches = {{imSwitchA0, shSwitchA0a, shSwitchA0b},
                {imSwitchA1, shSwitchA1a, shSwitchA1b},
                {imSwitchB0, shSwitchB0a, shSwitchB0b},
                {imSwitchB1, shSwitchB1a, shSwitchB1b}};
    // Same order as LedStates, since both are read by one index: entry 4 is C0 in each.
    Leds = {shLedA0, shLedA1, shLedB0, shLedB1, shLedC0, shLedC1, shLedC2, shLedC3};
    finishCreation({Shape1, btClose, {sgMult}});
    CaptionBitLabels(this);
}

void TfBinMult22::describeSignals(const CircuitState &state) {
    // Here a and b are bit numbers, so Image1 is the gate that joins A1 and B1.
    const struct {
        ImageWidget *gate;
        int a, b;
    } gates[] = {{Image1, 1, 1}, {Image4, 1, 0}, {Image5, 0, 1}, {Image6, 0, 0}};
    for (const auto &[gate, a, b] : gates)
        StateTexts::describeAndGate(gate, a, b, state.level(SignalKind::And, a, b));
    StateTexts::describeHalfAdder(Image3, state.halfAdder(0));
    StateTexts::describeHalfAdder(Image2, state.halfAdder(1));
    StateTexts::describeGrid(sgMult, 4);
}

void TfBinMult22::imSwitchA0Click() {
    ToggleSwitch(SwitchTable, Switches, SwitchStates, Leds, LedStates, 0);
    switchToggled(0);
}

void TfBinMult22::imSwitchA1Click() {
    ToggleSwitch(SwitchTable, Switches, SwitchStates, Leds, LedStates, 1);
    switchToggled(1);
}

void TfBinMult22::imSwitchB0Click() {
    ToggleSwitch(SwitchTable, Switches, SwitchStates, Leds, LedStates, 2);
    switchToggled(2);
}

void TfBinMult22::imSwitchB1Click() {
    ToggleSwitch(SwitchTable, Switches, SwitchStates, Leds, LedStates, 3);
    switchToggled(3);
}

void binmult22::ToggleSwitch(std::span<const TSwitchData> SwitchTable, TSwitches &Switches,
                             TStatus &SwitchStates, TLeds &Leds, TStatus &LedStates,
                             int SwitchIndex) {
    FlipSwitch(SwitchTable, Switches, SwitchStates, LedStates, SwitchIndex);

    bool C0, C1, C2, C3;
    // With A = 3 and B = 3 the product is 9, binary 1001, so entries 4 to 7 become 1, 0, 0, 1.
    Multiply2x2(LedStates[0], LedStates[1], LedStates[2], LedStates[3], C0, C1, C2, C3);
    LedStates[4] = C0;
    LedStates[5] = C1;
    LedStates[6] = C2;
    LedStates[7] = C3;
    UpdateLeds(Leds, LedStates);

    // Rows A, B and C; the 2x2 window shows a single hexadecimal digit.
    QTableWidget *grid = fBinMult22->sgMult;
    // Each row is given by its first LED entry and its bit count: A from 0, B from 2, the product
    // from 4.
    WriteGridRow(grid, 1, LedStates, 0, 2, 1);
    WriteGridRow(grid, 2, LedStates, 2, 2, 1);
    WriteGridRow(grid, 3, LedStates, 4, 4, 1);
}
