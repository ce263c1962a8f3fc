// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/statetexts.h"

#include "circuits/circuitstate.h"
#include "panel/imagewidget.h"
#include "panel/shapewidget.h"
#include "partnames/partnames.h"
#include "screenreader/schematicaccess.h"
#include "windows/circuitwindow.h"
#include "windows/display.h"
#include "windows/hiddenvalues.h"

#include <QLineEdit>
#include <QTableWidget>

namespace {

// "imSwitchA1" -> "A1", "shLedC3" -> "C3"
QString bitOf(const QWidget *control, int prefix) {
    return control->objectName().mid(prefix);
}

// The value the LEDs of one letter show ('A', 'B' or 'C'), and how many there are.
int ledValue(const CircuitWindow &window, QChar letter, int *bits = nullptr) {
    int value = 0, count = 0;
    for (qsizetype i = 0; i < window.Leds.size() && i < window.LedStates.size(); ++i) {
        const QString bit = bitOf(window.Leds[i], 5);
        if (bit[0] != letter)
            continue;
        ++count;
        value += BoolToInt[window.LedStates[i]] << bit.mid(1).toInt();
    }
    if (bits)
        *bits = count;
    return value;
}

QString bits(const TFourBits &value, bool spoken = false) {
    QString text;
    int number = 0;
    for (int bit = 3; bit >= 0; --bit) {
        const bool on = value[static_cast<std::size_t>(bit)];
        text += on ? QLatin1Char('1') : QLatin1Char('0');
        number += on << bit;
    }
    return QStringLiteral("%1 (%2)").arg(spoken ? StateTexts::spokenBits(text) : text).arg(number);
}

// The decimal numbers the display shows, operands then product: the grid's last column,
// or the decimal edits.
QList<int> displayed(const CircuitWindow &window) {
    QList<int> values;
    if (const auto *grid = window.findChild<const QTableWidget *>(QStringLiteral("sgMult"))) {
        for (int row = 1; row < grid->rowCount(); ++row)
            values << gridCell(grid, grid->columnCount() - 1, row).trimmed().toInt();
        return values;
    }
    for (const QLineEdit *edit : window.findChildren<const QLineEdit *>())
        if (edit->objectName().endsWith(QLatin1String("Dec")))
            values << edit->text().trimmed().toInt();
    return values;
}

// Whether the part's window keeps its signals, or its product too, from the student.
bool signalsHidden(const QWidget *part) {
    const HiddenValues *hidden = HiddenValues::of(part);
    return hidden && hidden->signalsHidden();
}

bool productHidden(const QWidget *part) {
    const HiddenValues *hidden = HiddenValues::of(part);
    return hidden && hidden->productHidden();
}

} // namespace

QString StateTexts::spokenBits(const QString &digits) {
    QStringList spaced;
    for (QChar digit : digits)
        spaced << QString(digit);
    return spaced.join(QLatin1Char(' '));
}

QString StateTexts::numbers(const CircuitWindow &window) {
    const QStringList names = window.numberNames();
    const QChar letters[] = {u'A', u'B', u'C'};
    QList<int> values;
    for (QChar letter : letters)
        values << ledValue(window, letter);
    // Only a reset leaves the display apart from the LEDs: it keeps the last product.
    const QList<int> shown = displayed(window);
    if (shown.size() == 3 && shown != values && !productHidden(&window))
        return tr("The display shows %1 times %2 equals %3, from before; all switches are open.")
            .arg(shown[0])
            .arg(shown[1])
            .arg(shown[2]);
    QStringList parts;
    for (qsizetype i = 0; i < (productHidden(&window) ? 2 : 3); ++i)
        parts << tr("%1: %2").arg(names.value(i)).arg(values[i]);
    return parts.join(QStringLiteral(", "));
}

QString StateTexts::toggle(const CircuitWindow &window, qsizetype switchIndex) {
    int bits = 0;
    const int product = ledValue(window, u'C', &bits);
    const QString bit = bitOf(window.Switches[switchIndex].Image, 8);
    const QString state = window.SwitchStates.value(switchIndex) ? tr("closed") : tr("open");
    if (productHidden(&window))
        return tr("%1 %2. Product hidden.").arg(bit, state);
    return tr("%1 %2. Product %3, binary %4")
        .arg(bit, state)
        .arg(product)
        .arg(spokenBits(QStringLiteral("%1").arg(product, bits, 2, QLatin1Char('0'))));
}

QString StateTexts::ledToolTip(const CircuitWindow &window, qsizetype led) {
    const QString bit = bitOf(window.Leds[led], 5);
    QStringList lines{tr("%1 = %2, weight %3")
                          .arg(bit)
                          .arg(window.LedStates.value(led) ? 1 : 0)
                          .arg(1 << bit.mid(1).toInt())};
    if (!bit.startsWith(QLatin1Char('C')))
        return lines.first();
    // Its value shows in class mode, its timing does not.
    if (productHidden(&window))
        return {};
    if (signalsHidden(&window))
        return lines.first();
    const CircuitState &state = window.state();
    const CircuitModel &model = state.model();
    if (state.changed())
        lines << tr("settled after %n gate delays in the last change", nullptr,
                    state.settledAfter(model.productSlot(bit.mid(1).toInt())));
    const int slowest = model.slowestProductBit();
    lines << tr("%1 settles after at most %n gate delays", nullptr, model.worstSettling(slowest))
                 .arg(partnames::bit(partnames::BitKind::Product, slowest));
    return lines.join(QLatin1Char('\n'));
}

void StateTexts::describeAndGate(ImageWidget *gate, int multiplierBit, int multiplicandBit,
                                 bool output) {
    const QString symbol = partnames::andGate(multiplierBit, multiplicandBit);
    // Spoken without the symbols: "A1 and B1: 1".
    const QString spoken =
        partnames::andGate(multiplierBit, multiplicandBit, partnames::AndGateStyle::Spoken);
    if (signalsHidden(gate)) {
        gate->setToolTip(symbol);
        screenreader::setName(gate, spoken);
        return;
    }
    const QString value = QString::number(output ? 1 : 0);
    gate->setToolTip(QStringLiteral("%1 = %2").arg(symbol, value));
    screenreader::setName(gate, tr("%1: %2").arg(spoken, value));
}

void StateTexts::describeHalfAdder(ImageWidget *adder, const THalfAdderSignals &values) {
    if (signalsHidden(adder)) {
        adder->setToolTip(partnames::halfAdderKind());
        screenreader::setName(adder, partnames::halfAdderKind());
        return;
    }
    const QString text = tr("Half adder: %1 + %2 = sum %3, carry %4")
                             .arg(values.X)
                             .arg(values.Y)
                             .arg(values.Sum)
                             .arg(values.Carry);
    adder->setToolTip(text);
    screenreader::setName(adder, text);
}

void StateTexts::describeAdder(QWidget *adder, const TAdderSignals &values) {
    if (signalsHidden(adder)) {
        adder->setToolTip(partnames::adderKind());
        screenreader::setName(adder, partnames::adderKind());
        return;
    }
    adder->setToolTip(tr("4-bit adder\nX = %1\nY = %2\nsum = %3, carry %4")
                          .arg(bits(values.X), bits(values.Y), bits(values.Sum))
                          .arg(values.CarryOut ? 1 : 0));
    // The picture is named by what it adds; the caption over it keeps its own text.
    // Spoken bit by bit, so "0101" is not read as a hundred and one.
    screenreader::setName(
        adder, tr("4-bit adder, X = %1, Y = %2, sum = %3, carry %4")
                   .arg(bits(values.X, true), bits(values.Y, true), bits(values.Sum, true))
                   .arg(values.CarryOut ? 1 : 0));
}

// The grid's first row and column are its captions, drawn as cells. The hidden header
// views carry them too, so a screen reader has real row and column headers to read when
// moving through the table, and each cell says only its value.
void StateTexts::describeGrid(QTableWidget *grid, int bitColumns) {
    if (grid->model()->headerData(1, Qt::Vertical).toString() != gridCell(grid, 0, 1).trimmed()) {
        QStringList columns{QString()};
        for (int column = 1; column <= bitColumns; ++column)
            columns << tr("Bit %1").arg(bitColumns - column);
        columns << tr("Hexadecimal") << tr("Decimal");
        grid->setHorizontalHeaderLabels(columns);
        QStringList rows{QString()};
        for (int row = 1; row < grid->rowCount(); ++row)
            rows << gridCell(grid, 0, row).trimmed();
        grid->setVerticalHeaderLabels(rows);
    }
    for (int row = 1; row < grid->rowCount(); ++row) {
        const QString number = gridCell(grid, 0, row).trimmed();
        for (int column = 1; column <= bitColumns + 2; ++column) {
            QTableWidgetItem *cell = grid->item(row, column);
            if (!cell)
                continue;
            const QString value = cell->text().trimmed();
            // The decimal value is the one read on its own: "Number 1: 2", not "Number 1 2".
            // A blank cell (a hidden product) is read as blank.
            cell->setData(Qt::AccessibleTextRole, column == bitColumns + 2 && !value.isEmpty()
                                                      ? tr("%1: %2").arg(number, value)
                                                      : value);
        }
    }
}
