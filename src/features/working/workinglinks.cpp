// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "working/workinglinks.h"

#include "circuits/circuitstate.h"
#include "panel/shapelayer.h"
#include "panel/shapewidget.h"
#include "windows/circuitwindow.h"
#include "working/workingtable.h"

#include <QEvent>
#include <QMouseEvent>

// Links the digits of the working table with the drawing in both directions. A cell entered or
// made current goes to showDigit(), which outlines the parts that carry its signal; the pointer on
// a picture or a wire comes through eventFilter() to markCellOf(), which tints the matching cell
// and then calls showDigit() itself. At most one cell is tinted, kept in m_marked with x as the
// column and y as the row, and -1 for none. After detach() the table is no longer touched and
// events go straight to the base class.
QColor WorkingLinks::linkColor() {
    // A deep violet: apart in hue from every colour the drawing already uses, and dark
    // enough to show on the white frame and beside black wires.
    return {0x8E, 0x24, 0xAA};
}

WorkingLinks::WorkingLinks(CircuitWindow *window, WorkingTable *table)
    : PartOutline(window, QPen(linkColor(), 3), 3), m_window(window), m_table(table),
      m_viewport(table->viewport()) {
    setObjectName(QStringLiteral("workingLinks"));
    // Without mouse tracking, Qt reports a cell as entered only while a button is held.
    table->setMouseTracking(true);
    table->viewport()->installEventFilter(this);
    connect(table, &QTableWidget::cellEntered, this, &WorkingLinks::showDigit);
    connect(table, &QTableWidget::currentCellChanged, this,
            [this](int row, int column) { showDigit(row, column); });
    // Every picture that forms a digit marks it while the pointer is on it.
    const WorkingSheet &sheet = table->sheet();
    // One picture may form several digits. Installing the same filter again does not make Qt call
    // it twice.
    for (const WorkingRow &row : sheet.rows)
        for (const WorkingDigit &digit : row.digits)
            if (digit.slot >= 0)
                if (QWidget *picture = driver(
                        window->state().model().identities()[static_cast<std::size_t>(digit.slot)]))
                    picture->installEventFilter(this);
    // And so does every wire, drawn by the layers that draw the wires.
    for (ShapeLayer *layer : window->wireLayers()) {
        // Needed for move events to arrive with no button held.
        layer->setMouseTracking(true);
        layer->installEventFilter(this);
    }
}

QWidget *WorkingLinks::driver(int identity) const {
    return drivingPicture(m_window, m_window->netlist(), identity);
}

// Any cell without a link ends with an empty list, which takes the old outline away. Callers use
// this by passing -1 as the column.
void WorkingLinks::showDigit(int row, int column) {
    const WorkingSheet &sheet = m_table->sheet();
    QList<QWidget *> parts;
    if (row >= 0 && column >= 0 && row < static_cast<int>(sheet.rows.size()) &&
        column < sheet.columns) {
        const WorkingDigit &digit =
            sheet.rows[static_cast<std::size_t>(row)].digits[static_cast<std::size_t>(column)];
        // The inputs have their switches; a digit is linked where a gate or adder forms it.
        if (digit.slot >= 0 &&
            sheet.rows[static_cast<std::size_t>(row)].kind != WorkingRowKind::Multiplicand &&
            sheet.rows[static_cast<std::size_t>(row)].kind != WorkingRowKind::Multiplier) {
            const int identity =
                m_window->state().model().identities()[static_cast<std::size_t>(digit.slot)];
            // A signal that no picture forms gets no outline, even where its wires are drawn.
            if (driver(identity))
                parts = wireParts(m_window, m_window->netlist(), identity);
        }
    }
    setOutlined(parts);
}

// Works after detach() too: only the tint needs the table.
void WorkingLinks::clear() {
    if (m_table)
        unmark();
    setOutlined({});
}

// Searches by picture when one is given, otherwise by identity. The old tint goes first, so a
// search without a match leaves no cell tinted.
void WorkingLinks::markCellOf(QWidget *picture, int identity) {
    unmark();
    const WorkingSheet &sheet = m_table->sheet();
    const CircuitModel &model = m_window->state().model();
    // The first digit the picture forms: its partial product, or an adder's lowest sum.
    for (int r = 0; r < static_cast<int>(sheet.rows.size()); ++r)
        for (int c = 0; c < sheet.columns; ++c) {
            const WorkingRow &row = sheet.rows[static_cast<std::size_t>(r)];
            const WorkingDigit &digit = row.digits[static_cast<std::size_t>(c)];
            if (row.kind != WorkingRowKind::Partial && row.kind != WorkingRowKind::Result)
                continue;
            if (digit.slot < 0)
                continue;
            const int carried = model.identities()[static_cast<std::size_t>(digit.slot)];
            if (picture ? driver(carried) == picture : carried == identity) {
                // Column first, as x; unmark() and markedIdentity() read it back in that order.
                m_marked = {c, r};
                m_table->item(r, c)->setBackground(linkColor().lighter(190));
                showDigit(r, c);
                return;
            }
        }
}

// Valid only while a cell is marked, which the caller has to check first. The slot needs no test,
// as markCellOf() marks only digits that have one.
int WorkingLinks::markedIdentity() const {
    const WorkingDigit &digit = m_table->sheet()
                                    .rows[static_cast<std::size_t>(m_marked.y())]
                                    .digits[static_cast<std::size_t>(m_marked.x())];
    return m_window->state().model().identities()[static_cast<std::size_t>(digit.slot)];
}

void WorkingLinks::unmark() {
    // An empty brush gives the cell its ordinary background back.
    if (m_marked.y() >= 0)
        m_table->item(m_marked.y(), m_marked.x())->setBackground(QBrush());
    m_marked = {-1, -1};
}

void WorkingLinks::detach() {
    // Must come before the pointer is dropped, since removing the tint goes through the table.
    clear();
    m_table = nullptr;
}

bool WorkingLinks::eventFilter(QObject *watched, QEvent *event) {
    // The window itself is the outline's to follow.
    if (!m_table || watched == parentWidget())
        return PartOutline::eventFilter(watched, event);
    if (watched == m_viewport) {
        // Once the pointer has left the table, the outline returns to the current cell if the
        // table has the focus, and goes away otherwise.
        if (event->type() == QEvent::Leave)
            showDigit(m_table->currentRow(), m_table->hasFocus() ? m_table->currentColumn() : -1);
    } else if (auto *layer = qobject_cast<ShapeLayer *>(watched); layer && m_table->isVisible()) {
        if (event->type() == QEvent::MouseMove) {
            const ShapeWidget *shape =
                layer->shapeAt(static_cast<QMouseEvent *>(event)->position().toPoint());
            // Stays -1 off every wire, which clears the marks.
            int identity = -1;
            for (const SignalNet &net : m_window->netlist().nets)
                if (shape && net.shapes.contains(shape))
                    identity = net.identity;
            if (identity < 0)
                clear();
            else if (m_marked.y() < 0 || identity != markedIdentity())
                markCellOf(nullptr, identity);
        } else if (event->type() == QEvent::Leave) {
            clear();
        }
    } else if (m_table->isVisible()) {
        // Whatever is left here is a picture given the filter in the constructor, which is why the
        // plain cast holds.
        if (event->type() == QEvent::Enter)
            markCellOf(static_cast<QWidget *>(watched));
        else if (event->type() == QEvent::Leave)
            clear();
    }
    return PartOutline::eventFilter(watched, event);
}
