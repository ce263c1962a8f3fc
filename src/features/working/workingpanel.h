// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "windows/circuitview.h"
#include "working/workinglinks.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

class CircuitWindow;
class OperandEntry;
class QAction;
class WorkingTable;

// The long multiplication beside a circuit window's drawing, with a field for typing each
// operand.
class WorkingPanel : public QWidget, public CircuitView {
    Q_OBJECT

public:
    explicit WorkingPanel(CircuitWindow *window);
    ~WorkingPanel() override;

    WorkingTable *table() const { return m_table; }
    OperandEntry *entry(int unit) const { return m_entries[unit]; }
    WorkingLinks *links() const { return m_links; }
    QSize sizeHint() const override;

    void follow(const CircuitState &state) override;
    void showDelay(const CircuitState &state, int delay) override;

protected:
    void hideEvent(QHideEvent *event) override;

private:
    WorkingTable *m_table;
    QPointer<WorkingLinks> m_links; // the window's child, which may go first
    QList<OperandEntry *> m_entries;
};

// "Show the working" (W) and the keys of the operand fields (Ctrl+A, Ctrl+B) of one
// window. Off by default and remembered across windows and runs; the panel is made the
// first time it shows, so until then the window holds nothing it was not designed with.
class Working : public QObject {
    Q_OBJECT

public:
    explicit Working(CircuitWindow *window);

    QAction *action() const { return m_action; }
    // Null until the working first showed.
    WorkingPanel *panel() const { return m_panel; }
    bool shown() const;
    void setShown(bool shown);
    void focusEntry(int unit);

private:
    CircuitWindow *m_window;
    QAction *m_action;
    WorkingPanel *m_panel = nullptr;
};

// Gives each circuit window its working.
void attachWorking(CircuitWindow &window);
