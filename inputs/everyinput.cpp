// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "everyinput.h"

#include "circuitwindow.h"
#include "inputtable.h"
#include "panelhost.h"

#include <QAction>

// Puts a checkable action on a circuit window and lets its checked state decide whether the input
// table is seen. The toggled handler goes through table(), which builds the table on the first
// call, hands it to the window's panels and views, and returns the same one afterwards.
EveryInput::EveryInput(CircuitWindow *window) : QObject(window), m_window(window) {
    setObjectName(QStringLiteral("everyInputCommand"));
    m_action = new QAction(tr("Every input"), window);
    m_action->setObjectName(QStringLiteral("everyInputAction"));
    m_action->setShortcut(Qt::Key_T);
    m_action->setCheckable(true);
    connect(m_action, &QAction::toggled, this, [this](bool shown) {
        InputTable *panel = table();
        panel->setVisible(shown);
        if (shown)
            panel->setFocus();
    });
    window->addAction(m_action);
}

InputTable *EveryInput::table() {
    if (!m_table) {
        m_table = new InputTable(m_window);
        m_window->panels()->addPanel(m_table);
        // The window deletes the table as its child; it follows the window until then.
        m_window->addView(m_table);
    }
    return m_table;
}

// The pointers are not kept: each command is a child of its window and is deleted with it.
void attachEveryInput(const QList<CircuitWindow *> &windows) {
    for (CircuitWindow *window : windows)
        new EveryInput(window);
}
