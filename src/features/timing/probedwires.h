// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPoint>

#include <vector>

class CircuitWindow;
class PanelCommand;
class ProbeMarkers;
class QMenu;

// The wires a student has added to the timing diagram, from a wire's context menu: each
// one gets a trace there and a numbered marker in the drawing, both numbered in the order
// added, and leaves both again when removed. The markers show while the diagram does.
class ProbedWires : public QObject {
    Q_OBJECT

public:
    ProbedWires(CircuitWindow *window, PanelCommand *diagram);
    static ProbedWires *of(const CircuitWindow *window);

    // Identities as CircuitModel gives them, in the order of their traces.
    const std::vector<int> &probed() const { return m_probed; }
    // A probed wire's number, from 1; 0 for a wire not probed.
    int numberOf(int identity) const;
    void add(int identity);
    void remove(int identity);
    // The wire under a point of the window that can be probed; -1 for none. The supply
    // and 0 V never change, so they are not offered.
    int wireAt(QPoint inWindow) const;
    ProbeMarkers *markers() const { return m_markers; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void addEntry(QMenu *menu, int identity);
    void follow();

    CircuitWindow *m_window;
    PanelCommand *m_diagram;
    ProbeMarkers *m_markers;
    std::vector<int> m_probed;
};
