// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "circuits/criticalpath.h"
#include "windows/circuitview.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPen>

class CircuitWindow;
class PartOutline;
class QAction;

// "Show the critical path" (K): the circuit's longest chain of gates outlined in the
// drawing, its gates and the wires between them, and the last change's chain in a second
// style; off at first and remembered for every window and run, as the levels view is.
// While shown, the drawing's pane describes both chains to a screen reader.
class CriticalPathView : public QObject, public CircuitView {
    Q_OBJECT

public:
    // A child of the window, among its views as long as it lives.
    explicit CriticalPathView(CircuitWindow *window);

    static CriticalPathView *of(const CircuitWindow *window);

    // Solid blue for the longest chain; dashed reddish purple, further out, for the last
    // change's: apart by their dashes for every kind of colour vision, and in hue from the
    // levels' orange and the working's violet.
    static QPen longestPen();
    static QPen lastChangePen();

    CircuitWindow *window() const { return m_window; }
    QAction *action() const { return m_action; }
    bool shown() const { return m_shown; }
    void setShown(bool shown);

    const GateChain &longest() const { return m_longest; }
    // Empty while the window keeps the timing of a change to itself.
    const GateChain &lastChange() const;
    PartOutline *longestOutline() const { return m_longestOutline; }
    PartOutline *lastChangeOutline() const { return m_lastChangeOutline; }
    // Both chains as the pane describes them; empty while hidden.
    QString description() const;

    void follow(const CircuitState &state) override;

signals:
    // The chains or whether they show changed: the inside views follow.
    void changed();

private:
    void outline();
    bool timingShown() const;
    // The chain's gates and the wires between them, as the drawing shows them; the gates
    // inside an adder block have no wire of their own there.
    QList<QWidget *> drawnParts(const GateChain &chain);

    CircuitWindow *m_window;
    QAction *m_action;
    PartOutline *m_longestOutline, *m_lastChangeOutline;
    GateChain m_longest, m_lastChange;
    bool m_shown = false;
    bool m_timingShown = false;
    QHash<int, QList<QWidget *>> m_wireParts;
};
