// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "readout/signaltable.h"

#include "circuits/circuitstate.h"
#include "partnames/partnames.h"
#include "signalview/wireprobe.h"
#include "windows/circuitsession.h"
#include "windows/circuitwindow.h"
#include "windows/hiddenvalues.h"
#include "windows/panelhost.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>

#include <algorithm>

SignalTable::SignalTable(CircuitWindow *window) : QTableWidget(window), m_window(window) {
    setObjectName(QStringLiteral("signalTable"));
    setAccessibleName(tr("Signals"));
    setColumnCount(4);
    setHorizontalHeaderLabels({tr("Signal"), tr("Computed by"), tr("Value"), tr("Settled after")});
    verticalHeader()->hide();
    setEditTriggers(NoEditTriggers);
    setSelectionMode(SingleSelection);
    setTabKeyNavigation(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    setFocusPolicy(Qt::NoFocus);

    // One row per wire, in the model's order: inputs, products, gates, adders.
    const CircuitModel &model = window->state().model();
    const auto &identities = model.identities();
    for (int identity : identities)
        if (identity != model.identityOfConstant(false) &&
            identity != model.identityOfConstant(true) &&
            std::find(m_identities.begin(), m_identities.end(), identity) == m_identities.end())
            m_identities.push_back(identity);
    setRowCount(static_cast<int>(m_identities.size()));
    for (int row = 0; row < rowCount(); ++row) {
        const int identity = m_identities[static_cast<std::size_t>(row)];
        setCell(row, 0, window->probe().name(identity));
        // Which signal the row is, for a command on the focused row.
        item(row, 0)->setData(Qt::UserRole, identity);
        setCell(row, 1, computedBy(model.slotOfIdentity(identity)));
    }

    m_action = new QAction(tr("Read the signals"), window);
    m_action->setCheckable(true);
    m_action->setShortcut(QKeySequence(Qt::Key_S));
    connect(m_action, &QAction::toggled, this, &SignalTable::setShownByKey);
    window->addAction(m_action);
    window->hiddenValues()->addCommand(m_action);
    // Among the window's panels from its first showing: until then the window holds nothing
    // it was not designed with.
    hide();
    window->addView(this);
    // What others do with a wire, on the focused row's; the student goes on in the table.
    CircuitSession &session = window->session();
    for (const CircuitSession::WireCommand &command : session.wireCommands())
        addWireCommand(command);
    connect(&session, &CircuitSession::wireCommandAdded, this, &SignalTable::addWireCommand);
}

void SignalTable::addWireCommand(const CircuitSession::WireCommand &command) {
    auto *action = new QAction(command.text, this);
    action->setShortcut(command.key);
    action->setShortcutContext(Qt::WidgetShortcut);
    connect(action, &QAction::triggered, this, [this, run = command.run] {
        // The signal of the focused row, which the row keeps. Inside an adder block it has
        // no wire in the drawing, and a trace all the same; one the probe cannot name has
        // none.
        const QTableWidgetItem *name = item(currentRow(), 0);
        run(name && !name->text().isEmpty() ? name->data(Qt::UserRole).toInt() : -1);
        setFocus(Qt::OtherFocusReason);
    });
    addAction(action);
}

QString SignalTable::computedBy(int slot) const {
    const CircuitModel &model = m_window->state().model();
    const SignalSlot &signal = model.signalSlots()[static_cast<std::size_t>(slot)];
    switch (signal.kind) {
    case SignalKind::Input:
        return tr("switch %1%2").arg(QChar(signal.unit == 0 ? u'A' : u'B')).arg(signal.bit);
    case SignalKind::And:
        return partnames::andGate(signal.unit, signal.bit, partnames::AndGateStyle::Named);
    case SignalKind::HalfSum:
    case SignalKind::HalfCarry:
        return partnames::halfAdder(signal.unit);
    case SignalKind::AdderSum:
    case SignalKind::AdderCarry:
        return partnames::adder(model, signal.unit, partnames::AdderStyle::FourBit);
    default:
        return {};
    }
}

void SignalTable::setCell(int row, int column, const QString &text) {
    QTableWidgetItem *cell = item(row, column);
    if (!cell) {
        setItem(row, column, new QTableWidgetItem(text));
        return;
    }
    // Each change is an event to the screen reader.
    if (cell->text() != text)
        cell->setText(text);
}

void SignalTable::follow(const CircuitState &state) {
    // A hidden table costs nothing; it catches up when shown.
    if (isHidden())
        return;
    const CircuitModel &model = state.model();
    for (int row = 0; row < rowCount(); ++row) {
        const int slot = model.slotOfIdentity(m_identities[static_cast<std::size_t>(row)]);
        setCell(row, 2, QString::number(state.level(slot) ? 1 : 0));
        setCell(row, 3, tr("%n gate delays", nullptr, state.settledAfter(slot)));
    }
}

void SignalTable::showEvent(QShowEvent *event) {
    follow(m_window->state());
    QTableWidget::showEvent(event);
}

void SignalTable::setShownByKey(bool shown) {
    // A tab stop only while it shows: the window's designed one is Close alone.
    setFocusPolicy(shown ? Qt::StrongFocus : Qt::NoFocus);
    if (shown && QApplication::focusWidget() != this)
        m_returnTo = QApplication::focusWidget();
    if (shown && parentWidget() == m_window)
        m_window->panels()->addPanel(this);
    setVisible(shown);
    // Closed, the table gives the focus back to where S was pressed.
    if (!shown) {
        if (m_returnTo && m_returnTo->isVisible())
            m_returnTo->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!currentItem())
        setCurrentCell(0, 0);
    setFocus(Qt::ShortcutFocusReason);
}
