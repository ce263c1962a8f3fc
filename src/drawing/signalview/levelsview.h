// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "signalview/signalnets.h"

#include <QColor>
#include <QList>
#include <QObject>

#include <functional>

class CircuitState;
class ImageWidget;
class QAction;
class QWidget;

// The levels view: every wire at 1 drawn in one colour, with the leads of the gate and
// adder pictures it reaches, off by default and remembered across windows and runs.
class LevelsView : public QObject {
    Q_OBJECT

public:
    LevelsView(QWidget *window, const SignalNetlist &netlist, const CircuitState &state);

    // The colour of a wire at 1.
    static QColor levelColor();

    QAction *action() const { return m_action; }
    bool shown() const { return m_shown; }
    void setShown(bool shown);

    // Draws the present state, or plain wires while the view is off.
    void follow();
    // Draws every net as this says its identity stands, whether or not the view is on:
    // the replay draws its frames so. Empty: plain wires.
    void paint(const std::function<bool(int identity)> &level);
    // While something else draws the nets (the replay), the view leaves them alone.
    void setPaused(bool paused);

signals:
    // On or off, by its key or from code.
    void shownChanged(bool shown);

private:
    struct Lead {
        ImageWidget *picture;
        QString id; // "in1", "out2", ...
    };

    const SignalNetlist &m_netlist;
    QList<QList<Lead>> m_leads; // each net's leads, in the netlist's order
    const CircuitState &m_state;
    QAction *m_action;
    bool m_shown = false;
    bool m_paused = false;
};
