// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The steps every circuit window's switch cycle shares: flipping a switch onto its LED,
// reading operands out of the LED states, and writing the numbers into the grid or edits.

#include "circuits/multipliers.h"
#include "panel/switchpanel.h"

#include <QString>

#include <array>
#include <span>

class QLabel;
class QLineEdit;
class QTableWidget;
class QWidget;

// What the display steps turn bits and values into.
inline constexpr std::array<int, 2> BoolToInt = {0, 1};
inline constexpr std::array<char, 16> HexDigits = {'0', '1', '2', '3', '4', '5', '6', '7',
                                                   '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};
// A bit's digit, "0" or "1".
inline QString digit(bool bit) {
    return QString::number(BoolToInt[bit]);
}

// The first steps of a switch cycle: flip switch SwitchIndex, copy it to its LED and
// re-place all switches.
void FlipSwitch(std::span<const TSwitchData> SwitchTable, TSwitches &Switches,
                TStatus &SwitchStates, TStatus &LedStates, int SwitchIndex);

// N bits of the states from index First, bit 0 first: an operand as the circuit takes it.
template <std::size_t N> std::array<bool, N> OperandBits(const TStatus &States, qsizetype First) {
    std::array<bool, N> bits{};
    for (std::size_t bit = 0; bit < N; ++bit)
        bits[bit] = States[First + static_cast<qsizetype>(bit)];
    return bits;
}

// Stores the product bits in the states from index First, bit 0 first.
void StoreProduct(const TBooleans &Product, TStatus &States, qsizetype First);

// The value of Count bits of the states from index First, bit 0 weighing 1.
int BitsValue(const TStatus &States, qsizetype First, int Count);

// "  7" below ten, "  45" from ten on: right-aligned cells keep the digits in line.
QString DecimalText(int value);
// "  2D": HexDigitCount upper-case digits behind two spaces.
QString HexText(int value, int HexDigitCount);

// One row of a result grid: the bit cells in columns 1 up to the hexadecimal column, most
// significant first, each " 0" or " 1" with zeros above the operand's Count bits; then the
// hexadecimal and the decimal text.
void WriteGridRow(QTableWidget *grid, int row, const TStatus &States, qsizetype First, int Count,
                  int HexDigitCount);

// One row of edits, binary, hexadecimal and decimal: eight binary digits with leading
// zeros, two hexadecimal digits and the decimal text.
void WriteEditRow(const std::array<QLineEdit *, 3> &row, const TStatus &States, qsizetype First,
                  int Count);

// Captions every bit label of a window ("laA0" becomes "A₀") from its object name.
void CaptionBitLabels(const QWidget *window);

// Grid cells addressed (column, row), the way the display steps are written.
void setGridCell(QTableWidget *grid, int column, int row, const QString &text);
QString gridCell(const QTableWidget *grid, int column, int row);
