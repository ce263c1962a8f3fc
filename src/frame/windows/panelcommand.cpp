// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/panelcommand.h"

#include "windows/circuitwindow.h"
#include "windows/hiddenvalues.h"
#include "windows/panelhost.h"

#include <QAction>

// Ties a checkable action to one panel's visibility: each toggle fetches the panel through
// panel(), which builds it on first use and hands it to the window's panel host, then shows or
// hides it.
PanelCommand::PanelCommand(CircuitWindow *window, const QString &text, const QKeySequence &key,
                           const QString &name, Make make)
    : QObject(window), m_window(window), m_make(std::move(make)) {
    setObjectName(name + QLatin1String("Command"));
    m_action = new QAction(text, window);
    m_action->setObjectName(name + QLatin1String("Action"));
    m_action->setShortcut(key);
    m_action->setCheckable(true);
    connect(m_action, &QAction::toggled, this, [this](bool shown) {
        QWidget *made = panel();
        // addPanel() hides a new panel, so visibility is set only after panel() returns.
        made->setVisible(shown);
        if (shown)
            made->setFocus();
    });
    // The shortcut works only once the action is added to a widget; having the window as parent is
    // not enough.
    window->addAction(m_action);
    window->hiddenValues()->addCommand(m_action);
}

QWidget *PanelCommand::panel() {
    if (!m_panel) {
        m_panel = m_make(m_window);
        m_window->panels()->addPanel(m_panel);
    }
    return m_panel;
}
