// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "probekeys.h"

#include "announcer.h"
#include "circuitwindow.h"
#include "probedwires.h"
#include "wireprobe.h"

#include <QAction>
#include <QTableWidget>

namespace {

// The signal of the table's focused row, which the row keeps. Inside an adder block it has
// no wire in the drawing, and a trace all the same; one the probe cannot name has none.
int focusedWire(const QTableWidget *table) {
    const QTableWidgetItem *name = table->item(table->currentRow(), 0);
    return name && !name->text().isEmpty() ? name->data(Qt::UserRole).toInt() : -1;
}

} // namespace

void probeFromSignalTable(CircuitWindow *window, ProbedWires *wires) {
    // The readout makes the table after the input views are attached.
    QMetaObject::invokeMethod(
        wires,
        [window, wires] {
            auto *table = window->findChild<QTableWidget *>(QStringLiteral("signalTable"));
            if (!table)
                return;
            auto *add = new QAction(ProbedWires::tr("Add to the timing diagram"), table);
            add->setShortcut(QKeySequence(Qt::Key_Insert));
            add->setShortcutContext(Qt::WidgetShortcut);
            QObject::connect(add, &QAction::triggered, wires, [window, wires, table] {
                const int wire = focusedWire(table);
                if (wire < 0 || wires->numberOf(wire))
                    return;
                wires->add(wire);
                // Adding shows the diagram; the student goes on in the table.
                table->setFocus(Qt::OtherFocusReason);
                window->announcer()->announce(
                    ProbedWires::tr("%1 added to the timing diagram as probe %2")
                        .arg(window->probe().name(wire))
                        .arg(wires->numberOf(wire)));
            });
            auto *remove = new QAction(ProbedWires::tr("Remove from the timing diagram"), table);
            remove->setShortcut(QKeySequence(Qt::Key_Delete));
            remove->setShortcutContext(Qt::WidgetShortcut);
            QObject::connect(remove, &QAction::triggered, wires, [window, wires, table] {
                const int wire = focusedWire(table);
                if (wire < 0 || !wires->numberOf(wire))
                    return;
                wires->remove(wire);
                window->announcer()->announce(ProbedWires::tr("%1 removed from the timing diagram")
                                                  .arg(window->probe().name(wire)));
            });
            table->addActions({add, remove});
        },
        Qt::QueuedConnection);
}
