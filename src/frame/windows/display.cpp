// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/display.h"

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTableWidget>

// Keeps the switch and LED states and turns them into the numbers on display. A number is a run of
// bits in one status list, given by its first index and its count, lowest bit first. A switch flip
// and the stored product write into that list; the row writers only read it, so the states must be
// up to date before a row is written. FlipSwitch re-places the switches but leaves the LED widgets
// as they are.
void FlipSwitch(std::span<const TSwitchData> SwitchTable, TSwitches &Switches,
                TStatus &SwitchStates, TStatus &LedStates, int SwitchIndex) {
    const auto i = static_cast<qsizetype>(SwitchIndex);
    SwitchStates[i] = !SwitchStates[i];
    LedStates[i] = SwitchStates[i];
    UpdateSwitches(SwitchTable, Switches, SwitchStates);
}

void StoreProduct(const TBooleans &Product, TStatus &States, qsizetype First) {
    for (std::size_t bit = 0; bit < Product.size(); ++bit)
        States[First + static_cast<qsizetype>(bit)] = Product[bit];
}

int BitsValue(const TStatus &States, qsizetype First, int Count) {
    int value = 0;
    // Bits 1, 0, 1 from First on give 1 + 0 + 4 = 5; a Count of 0 gives 0.
    for (int bit = 0, weight = 1; bit < Count; ++bit, weight *= 2)
        value += weight * BoolToInt[States[First + bit]];
    return value;
}

QString DecimalText(int value) {
    // 7 and 45 both come out four characters wide, 225 five.
    return (value < 10 ? QStringLiteral("   ") : QStringLiteral("  ")) + QString::number(value);
}

QString HexText(int value, int HexDigitCount) {
    QString text = QStringLiteral("  ");
    // For 45 and two digits: 45 >> 4 is 2, then 45 % 16 is 13, so "2D". Digits above HexDigitCount
    // are dropped.
    for (int place = HexDigitCount - 1; place >= 0; --place)
        text += QLatin1Char(HexDigits[static_cast<std::size_t>((value >> (4 * place)) % 16)]);
    return text;
}

void WriteGridRow(QTableWidget *grid, int row, const TStatus &States, qsizetype First, int Count,
                  int HexDigitCount) {
    // The bit columns sit between the row label and the hexadecimal and decimal columns.
    const int bitColumns = grid->columnCount() - 3;
    for (int column = 1; column <= bitColumns; ++column) {
        const int bit = bitColumns - column;
        // With eight bit columns, column 1 shows bit 7 and column 8 bit 0. The test against Count
        // comes first, so a shorter operand never reads its neighbour's states.
        setGridCell(grid, column, row,
                    QLatin1Char(' ') + digit(bit < Count && States[First + bit]));
    }
    const int value = BitsValue(States, First, Count);
    setGridCell(grid, bitColumns + 1, row, HexText(value, HexDigitCount));
    setGridCell(grid, bitColumns + 2, row, DecimalText(value));
}

void WriteEditRow(const std::array<QLineEdit *, 3> &row, const TStatus &States, qsizetype First,
                  int Count) {
    QString binary;
    for (int bit = Count - 1; bit >= 0; --bit)
        binary += digit(States[First + bit]);
    const int value = BitsValue(States, First, Count);
    // Pads only: more than eight bits would stay whole.
    row[0]->setText(binary.rightJustified(8, QLatin1Char('0')));
    row[1]->setText(HexText(value, 2));
    row[2]->setText(DecimalText(value));
}

void CaptionBitLabels(const QWidget *window) {
    // One digit only, so the subscript index stays within 0 to 9.
    static const QRegularExpression bitName(QStringLiteral("^la([ABC])([0-9])$"));
    const QList<QLabel *> labels = window->findChildren<QLabel *>(bitName);
    for (QLabel *label : labels) {
        const QRegularExpressionMatch name = bitName.match(label->objectName());
        const auto bit = static_cast<std::size_t>(name.captured(2).toInt());
        label->setText(name.captured(1) + Subscripts[bit].toString());
        // Read as "A1", not "A subscript 1".
        label->setAccessibleName(name.captured(1) + name.captured(2));
    }
}

void setGridCell(QTableWidget *grid, int column, int row, const QString &text) {
    QTableWidgetItem *cell = grid->item(row, column);
    if (!cell) {
        cell = new QTableWidgetItem;
        // Enabled only, so the user can neither select nor edit the cell.
        cell->setFlags(Qt::ItemIsEnabled);
        grid->setItem(row, column, cell);
    }
    cell->setText(text);
}

QString gridCell(const QTableWidget *grid, int column, int row) {
    const QTableWidgetItem *cell = grid->item(row, column);
    return cell ? cell->text() : QString();
}
