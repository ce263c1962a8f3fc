// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "working/workingtable.h"

#include "partnames/partnames.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

// The rules under the operands and under each addition, drawn across the row's cells.
class RuleDelegate : public QStyledItemDelegate {
public:
    // The sheet is kept by reference, so the table passes its own copy, m_sheet, and not its
    // constructor's argument, which may be a temporary.
    RuleDelegate(const WorkingSheet &sheet, QObject *parent)
        : QStyledItemDelegate(parent), m_sheet(sheet) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override {
        QStyledItemDelegate::paint(painter, option, index);
        const auto row = static_cast<std::size_t>(index.row());
        // Each cell draws its own stretch of the rule, and the stretches meet because the grid is
        // off. The decimal column, whose index is m_sheet.columns, gets none.
        if (row < m_sheet.rows.size() && m_sheet.rows[row].ruleBelow &&
            index.column() < m_sheet.columns) {
            // The painter goes on to other cells, so the pen must be put back.
            painter->save();
            painter->setPen(QPen(option.palette.color(QPalette::Text), 2));
            const QRect cell = option.rect;
            painter->drawLine(cell.bottomLeft(), cell.bottomRight());
            painter->restore();
        }
    }

private:
    const WorkingSheet &m_sheet;
};

} // namespace

// One column more than there are bits: the last one, at index sheet.columns, holds the decimal
// values. Rows, headers and items are all made here, once; showState() changes nothing but text.
WorkingTable::WorkingTable(const WorkingSheet &sheet, QWidget *parent)
    : QTableWidget(static_cast<int>(sheet.rows.size()), sheet.columns + 1, parent), m_sheet(sheet) {
    setObjectName(QStringLiteral("working"));
    setAccessibleName(tr("The working"));
    // Numbers read left to right, also under Arabic.
    setLayoutDirection(Qt::LeftToRight);
    setEditTriggers(NoEditTriggers);
    setSelectionMode(SingleSelection);
    setShowGrid(false);
    setWordWrap(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The view does not take ownership of a delegate; having the table as its parent is what
    // deletes it.
    setItemDelegate(new RuleDelegate(m_sheet, this));

    for (int column = 0; column < sheet.columns; ++column) {
        // The header shows the bit's number; a screen reader hears "Bit 6".
        auto *header = new QTableWidgetItem(QString::number(sheet.columns - 1 - column));
        header->setData(Qt::AccessibleTextRole, tr("Bit %1").arg(sheet.columns - 1 - column));
        setHorizontalHeaderItem(column, header);
    }
    setHorizontalHeaderItem(sheet.columns, new QTableWidgetItem(tr("Decimal")));

    QFont small = font();
    // Two thirds of the table's font size in whole pixels, but at least 8: 15 gives 10, while 11
    // would give 7 and is raised to 8.
    small.setPixelSize(std::max(8, font().pixelSize() * 2 / 3));
    for (int r = 0; r < rowCount(); ++r) {
        const WorkingRow &row = sheet.rows[static_cast<std::size_t>(r)];
        setVerticalHeaderItem(r, new QTableWidgetItem(rowName(row)));
        // Runs through the decimal column too. Every cell gets an item, even where the row has no
        // digit, because showState() uses item() without a null check.
        for (int column = 0; column <= sheet.columns; ++column) {
            auto *cell = new QTableWidgetItem;
            cell->setTextAlignment(column < sheet.columns ? Qt::AlignCenter
                                                          : Qt::AlignRight | Qt::AlignVCenter);
            // Carries are written small and low in the cell, close to the row they are added to;
            // this replaces the alignment set just above.
            if (row.kind == WorkingRowKind::Carries) {
                cell->setFont(small);
                cell->setTextAlignment(Qt::AlignHCenter | Qt::AlignBottom);
            }
            setItem(r, column, cell);
        }
    }
    // Fixed sections keep the sizes set below whatever the cells come to show, so sizeHint() stays
    // the same during a replay.
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    const int digit = fontMetrics().horizontalAdvance(QStringLiteral("00")) + 8;
    for (int column = 0; column < sheet.columns; ++column)
        setColumnWidth(column, digit);
    setColumnWidth(sheet.columns, fontMetrics().horizontalAdvance(QStringLiteral("= 0000")) + 12);
    const int line = fontMetrics().height() + 6;
    for (int r = 0; r < rowCount(); ++r)
        setRowHeight(r, sheet.rows[static_cast<std::size_t>(r)].kind == WorkingRowKind::Carries
                            ? QFontMetrics(small).height() + 2
                            : line);
}

QString WorkingTable::rowName(const WorkingRow &row) const {
    // The sheet does not say which adders it was made from, so the width decides: four product
    // bits mean the 2x2 circuit with its half adders, whose single row of carries needs no number.
    const bool halfAdders = m_sheet.columns == 4;
    switch (row.kind) {
    case WorkingRowKind::Multiplicand:
        return tr("B");
    case WorkingRowKind::Multiplier:
        return tr("Times A");
    case WorkingRowKind::Partial:
        return tr("Row A%1 times B").arg(row.index);
    case WorkingRowKind::Carries:
        // Adders are counted from 1 for the reader, so index 0 is named adder 1, while a partial
        // row keeps the number of its bit of A, which starts at 0.
        return halfAdders ? tr("Carries") : tr("Carries of adder %1").arg(row.index + 1);
    case WorkingRowKind::Result:
        return halfAdders ? partnames::halfAdderHeading(row.index)
                          : partnames::adderHeading(row.index);
    case WorkingRowKind::Product:
        return tr("Product C");
    }
    return {};
}

void WorkingTable::showState(const CircuitState &state, int delay) {
    for (int r = 0; r < rowCount(); ++r) {
        const WorkingRow &row = m_sheet.rows[static_cast<std::size_t>(r)];
        for (int column = 0; column < m_sheet.columns; ++column) {
            const WorkingDigit &digit = row.digits[static_cast<std::size_t>(column)];
            const QString text =
                digit.present() ? QString(QLatin1Char(digitLevel(state, digit, delay) ? '1' : '0'))
                                : QString();
            // Written only when the text differs, so a step of a replay touches just the digits
            // that changed.
            if (item(r, column)->text() != text)
                item(r, column)->setText(text);
        }
        // Stays empty for partial rows, carries and results. Operands show a bare number, 0110 as
        // 6, and the product one such as "= 42". At a given delay the number is read from the
        // digits of that moment, so it can differ from the final one.
        QString value;
        if (row.kind == WorkingRowKind::Product)
            value = QStringLiteral("= %1").arg(rowValue(state, row, delay));
        else if (row.kind == WorkingRowKind::Multiplicand || row.kind == WorkingRowKind::Multiplier)
            value = QString::number(rowValue(state, row, delay));
        if (item(r, m_sheet.columns)->text() != value)
            item(r, m_sheet.columns)->setText(value);
    }
}

QSize WorkingTable::sizeHint() const {
    // Adds up the frame, the headers and every row and column, since with the scroll bars off
    // whatever does not fit has no bar to reach it by. WorkingPanel takes its own width from this.
    int width = 2 * frameWidth() + verticalHeader()->sizeHint().width();
    for (int column = 0; column < columnCount(); ++column)
        width += columnWidth(column);
    int height = 2 * frameWidth() + horizontalHeader()->sizeHint().height();
    for (int r = 0; r < rowCount(); ++r)
        height += rowHeight(r);
    return {width, height};
}
