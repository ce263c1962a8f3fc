/*
 * Simulates multiplying a two-bit A by a four-bit B. Each switch click goes to ToggleSwitch, which
 * flips one input, recomputes the product and refreshes the switches, LEDs and number grid.
 * LedStates is the shared record: indices 0 to 1 hold A, 2 to 5 hold B and 6 to 11 hold the
 * product, lowest bit first. describeSignals repeats the multiplication from the same states to
 * obtain the gate and adder signals inside the circuit.
 */
#include "binmult42.h"

#include "storedlayout.h"

#include "multipliers.h"

#include <array>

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
    applyStoredLayout(this);
    FormCreate();
}

void TfBinMult42::FormCreate() {
    // The order here must match SwitchTable, and the first six LEDs must follow it too, because
    // one switch index selects the entry in both SwitchStates and LedStates. The widget pointers
    // are valid only after setupUi.
    Switches = {{imSwitchA0, shSwitchA0a, shSwitchA0b}, {imSwitchA1, shSwitchA1a, shSwitchA1b},
                {imSwitchB0, shSwitchB0a, shSwitchB0b}, {imSwitchB1, shSwitchB1a, shSwitchB1b},
                {imSwitchB2, shSwitchB2a, shSwitchB2b}, {imSwitchB3, shSwitchB3a, shSwitchB3b}};
    Leds = {shLedA0, shLedA1, shLedB0, shLedB1, shLedB2, shLedB3,
            shLedC0, shLedC1, shLedC2, shLedC3, shLedC4, shLedC5};
    finishCreation();
    captionBitLabel(laA0, 'A', 0);
    captionBitLabel(laA1, 'A', 1);
    captionBitLabel(laB0, 'B', 0);
    captionBitLabel(laB1, 'B', 1);
    captionBitLabel(laB2, 'B', 2);
    captionBitLabel(laB3, 'B', 3);
    captionBitLabel(laC0, 'C', 0);
    captionBitLabel(laC1, 'C', 1);
    captionBitLabel(laC2, 'C', 2);
    captionBitLabel(laC3, 'C', 3);
    captionBitLabel(laC4, 'C', 4);
    captionBitLabel(laC5, 'C', 5);
}

void TfBinMult42::describeSignals() {
    TSignals4x2 inside{};
    TBooleans product;
    Multiply4x2({LedStates[0], LedStates[1]},
                {LedStates[2], LedStates[3], LedStates[4], LedStates[5]}, product, &inside);
    // Gate columns: A0's from Image1 (B3) down to Image6 (B0), then A1's.
    const std::array<std::array<ImageWidget *, 4>, 2> gates = {
        {{Image6, Image5, Image4, Image1}, {Image8, Image7, Image3, Image2}}};
    // The table is indexed by A bit, then B bit: gates[1][2] is Image3 and is described with
    // inside.P[1][2].
    for (std::size_t a = 0; a < 2; ++a)
        for (std::size_t b = 0; b < 4; ++b)
            describeAndGate(gates[a][b], static_cast<int>(a), static_cast<int>(b), inside.P[a][b]);
    describeAdder(Image9, inside.Adder);
    describeAdder(Label2, inside.Adder);
    describeGrid(sgMult, 6);
}

void TfBinMult42::imSwitchA0Click() {
    ToggleSwitch(SwitchTable, Switches, SwitchStates, Leds, LedStates, 0);
}

void TfBinMult42::imSwitchA1Click() {
    ToggleSwitch(SwitchTable, Switches, SwitchStates, Leds, LedStates, 1);
}

void TfBinMult42::imSwitchB0Click() {
    ToggleSwitch(SwitchTable, Switches, SwitchStates, Leds, LedStates, 2);
}

void TfBinMult42::imSwitchB1Click() {
    ToggleSwitch(SwitchTable, Switches, SwitchStates, Leds, LedStates, 3);
}

void TfBinMult42::imSwitchB2Click() {
    ToggleSwitch(SwitchTable, Switches, SwitchStates, Leds, LedStates, 4);
}

void TfBinMult42::imSwitchB3Click() {
    ToggleSwitch(SwitchTable, Switches, SwitchStates, Leds, LedStates, 5);
}

void binmult42::ToggleSwitch(std::span<const TSwitchData> SwitchTable, TSwitches &Switches,
                             TStatus &SwitchStates, TLeds &Leds, TStatus &LedStates,
                             int SwitchIndex) {
    const auto i = static_cast<qsizetype>(SwitchIndex);
    SwitchStates[i] = !SwitchStates[i];
    // Must happen before the operands are read below, or the product would lag one click behind
    // the switches.
    LedStates[i] = SwitchStates[i];
    UpdateSwitches(SwitchTable, Switches, SwitchStates);

    // The operands come from the LED states, which the circuit's input lines show.
    const std::array<bool, 2> A = {LedStates[0], LedStates[1]};
    const TFourBits B = {LedStates[2], LedStates[3], LedStates[4], LedStates[5]};
    TBooleans C;
    Multiply4x2(A, B, C);
    for (qsizetype k = 0; k < 6; ++k)
        LedStates[6 + k] = C[static_cast<std::size_t>(k)];
    UpdateLeds(Leds, LedStates);

    // The grid: columns 1 to 6 hold bits 5 down to 0, then hex and decimal.
    QTableWidget *grid = fBinMult42->sgMult;
    // Resets every bit cell first, since the loop below writes only two columns for A and four for
    // B; their unused high places stay at 0.
    for (int column = 1; column <= 6; ++column)
        for (int row = 1; row <= 3; ++row)
            setGridCell(grid, column, row, QStringLiteral(" 0"));
    int a = 0, b = 0, c = 0;
    // The weight doubles with k, so each row's value builds up while its bits are drawn. Bit k
    // goes to column 6 - k, which puts bit 0 in column 6 and bit 5 in column 1.
    for (int k = 0, weight = 1; k <= 5; ++k, weight *= 2) {
        const auto bit = static_cast<qsizetype>(k);
        if (k <= 1) {
            setGridCell(grid, 6 - k, 1, QLatin1Char(' ') + digit(LedStates[bit]));
            a += weight * BoolToInt[LedStates[bit]];
        }
        if (k <= 3) {
            setGridCell(grid, 6 - k, 2, QLatin1Char(' ') + digit(LedStates[2 + bit]));
            b += weight * BoolToInt[LedStates[2 + bit]];
        }
        setGridCell(grid, 6 - k, 3, QLatin1Char(' ') + digit(LedStates[6 + bit]));
        c += weight * BoolToInt[LedStates[6 + bit]];
    }
    const std::array<int, 3> values = {a, b, c};
    for (int row = 1; row <= 3; ++row) {
        const int value = values[static_cast<std::size_t>(row - 1)];
        setGridCell(grid, 8, row, QStringLiteral("  ") + QString::number(value));
        // One-digit values get an extra space, making their text as long as that of two-digit
        // values.
        if (value < 10)
            setGridCell(grid, 8, row, QLatin1Char(' ') + gridCell(grid, 8, row));
        // Two hex digits are enough, as six bits give at most 63, or 3F. With A = 3 and B = 15 the
        // product is 45: 45 / 16 = 2 and 45 % 16 = 13, shown as 2D.
        setGridCell(grid, 7, row,
                    QStringLiteral("  ") +
                        QLatin1Char(HexDigits[static_cast<std::size_t>(value / 16)]) +
                        QLatin1Char(HexDigits[static_cast<std::size_t>(value % 16)]));
    }
}
