// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "everyinput/inputtable.h"

#include "circuits/circuitstate.h"
#include "everyinput/counting.h"
#include "everyinput/plaincells.h"
#include "everyinput/tableexport.h"
#include "windows/circuitsession.h"
#include "windows/circuitwindow.h"

#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QString binary(int value, int digits) {
    return QString::number(value, 2).rightJustified(digits, QLatin1Char('0'));
}

QTableWidgetItem *item(const QString &text) {
    auto *cell = new QTableWidgetItem(text);
    cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return cell;
}

} // namespace

InputTable::InputTable(CircuitWindow *window)
    : QWidget(window), m_window(window), m_rows(inputRows(window->state().model())),
      m_table(new QTableWidget(this)), m_count(new QPushButton(tr("Count through every input"))),
      m_speed(new QLabel), m_counting(new Counting(this)) {
    setObjectName(QStringLiteral("everyInput"));
    m_table->setObjectName(QStringLiteral("everyInputTable"));
    m_table->setAccessibleName(tr("Every input"));
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->verticalHeader()->hide();
    m_table->setItemDelegate(new PlainCells(m_table));
    // A row is always selected, so every column's heading is always highlighted. Drawn so
    // once, with a selection of their own that stays empty, the headings are not
    // repainted at every change of row, which selects across all of them.
    QHeaderView *headings = m_table->horizontalHeader();
    headings->setHighlightSections(false);
    headings->setSelectionModel(new QItemSelectionModel(m_table->model(), headings));
    QFont bold = headings->font();
    bold.setBold(true);
    headings->setFont(bold);
    m_table->installEventFilter(this);
    fill();
    connect(m_table, &QTableWidget::cellClicked, this, [this](int row) { setRow(row); });

    m_count->setObjectName(QStringLiteral("everyInputCount"));
    connect(m_count, &QPushButton::clicked, this, &InputTable::toggleCounting);
    auto *copy = new QPushButton(tr("Copy table"));
    copy->setObjectName(QStringLiteral("everyInputCopy"));
    connect(copy, &QPushButton::clicked, this, &InputTable::copyTable);
    auto *save = new QPushButton(tr("Save as CSV…"));
    save->setObjectName(QStringLiteral("everyInputSave"));
    connect(save, &QPushButton::clicked, this, &InputTable::saveTable);
    m_speed->setText(m_counting->speedText());
    connect(m_counting, &Counting::step, this, &InputTable::countStep);
    connect(m_counting, &Counting::runningChanged, this, &InputTable::followCounting);
    connect(m_counting, &Counting::speedChanged, this,
            [this] { m_speed->setText(m_counting->speedText()); });

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_table, 1);
    layout->addWidget(m_count);
    layout->addWidget(m_speed);
    auto *exports = new QHBoxLayout;
    exports->addWidget(copy);
    exports->addWidget(save);
    layout->addLayout(exports);
    setFocusProxy(m_table);
}

void InputTable::fill() {
    const CircuitModel &model = m_window->state().model();
    m_table->setColumnCount(7);
    m_table->setHorizontalHeaderLabels({tr("A binary"), tr("A"), tr("B binary"), tr("B"),
                                        tr("C binary"), tr("C"), tr("Gate delays")});
    m_table->setRowCount(static_cast<int>(m_rows.size()));
    for (int r = 0; r < m_table->rowCount(); ++r) {
        const InputRow &row = m_rows[static_cast<std::size_t>(r)];
        m_table->setItem(r, 0, item(binary(row.a, model.multiplierBits())));
        m_table->setItem(r, 1, item(QString::number(row.a)));
        m_table->setItem(r, 2, item(binary(row.b, model.multiplicandBits())));
        m_table->setItem(r, 3, item(QString::number(row.b)));
        m_table->setItem(r, 4, item(binary(row.product, model.productBits())));
        m_table->setItem(r, 5, item(QString::number(row.product)));
        m_table->setItem(r, 6, item(QString::number(row.settling)));
    }
    m_table->resizeColumnsToContents();
    int width = 2 * m_table->frameWidth();
    for (int column = 0; column < m_table->columnCount(); ++column)
        width += m_table->columnWidth(column);
    m_table->setMinimumWidth(width + m_table->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
}

void InputTable::follow(const CircuitState &state) {
    // Setting a row toggles several switches; the table follows once, at the end.
    if (m_setting || !isVisible())
        return;
    showRow(inputRowOf(state.model(), state.inputs()));
}

void InputTable::showRow(int row) {
    const QSignalBlocker quiet(m_table);
    // A row below the view, or cut by its edge, comes in at its top: counting through scrolls a
    // page at a time, not at every row, and a scroll repaints the whole view. Asked before the
    // current cell moves, which scrolls it just into view.
    const QModelIndex shown = m_table->model()->index(row, 0);
    // The row's own height, its grid line included, as scrolling measures it.
    if (m_table->rowViewportPosition(row) + m_table->rowHeight(row) > m_table->viewport()->height())
        m_table->scrollTo(shown, QAbstractItemView::PositionAtTop);
    // One change of the current cell selects its row too: only the rows whose highlight
    // changes are repainted.
    m_table->selectionModel()->setCurrentIndex(
        m_table->model()->index(row, m_table->currentColumn() < 0 ? 0 : m_table->currentColumn()),
        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_table->scrollTo(shown);
}

void InputTable::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    follow(m_window->state());
}

// Counting stops with the table out of sight, as with its window closed.
void InputTable::hideEvent(QHideEvent *event) {
    QWidget::hideEvent(event);
    m_counting->pause();
}

void InputTable::setRow(int row) {
    if (row < 0 || row >= static_cast<int>(m_rows.size()))
        return;
    m_setting = true;
    m_window->session().setInputs(m_rows[static_cast<std::size_t>(row)].inputs);
    m_setting = false;
    follow(m_window->state());
}

void InputTable::toggleCounting() {
    if (m_counting->running()) {
        m_counting->pause();
        return;
    }
    // From the last row, counting starts over.
    const CircuitState &state = m_window->state();
    if (inputRowOf(state.model(), state.inputs()) == static_cast<int>(m_rows.size()) - 1)
        setRow(0);
    m_counting->start();
}

void InputTable::countStep() {
    const CircuitState &state = m_window->state();
    const int next = inputRowOf(state.model(), state.inputs()) + 1;
    const int last = static_cast<int>(m_rows.size()) - 1;
    if (next <= last)
        setRow(next);
    if (next >= last)
        m_counting->pause();
}

void InputTable::followCounting(bool running) {
    m_count->setText(running ? tr("Pause counting") : tr("Count through every input"));
}

void InputTable::copyTable() {
    QGuiApplication::clipboard()->setText(tableText(*m_table->model(), QLatin1Char('\t')));
}

void InputTable::saveTable() {
    const QString path = QFileDialog::getSaveFileName(
        this, tr("Save the table"), tr("every-input.csv"), tr("CSV files (*.csv)"));
    if (path.isEmpty())
        return;
    QString error;
    if (!saveCsv(*m_table->model(), path, &error))
        QMessageBox::warning(this, tr("Save the table"),
                             tr("The table could not be saved: %1").arg(error));
}

bool InputTable::eventFilter(QObject *watched, QEvent *event) {
    if (watched != m_table || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    switch (key->key()) {
    case Qt::Key_Space:
        toggleCounting();
        return true;
    case Qt::Key_Escape:
        if (!m_counting->running())
            return false;
        m_counting->pause();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        setRow(m_table->currentRow());
        return true;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        m_counting->faster();
        return true;
    case Qt::Key_Minus:
        m_counting->slower();
        return true;
    default:
        return false;
    }
}
