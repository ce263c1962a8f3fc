// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "circuitmodel.h"
#include "signalnets.h"
#include "switchpanel.h"

#include <QColor>
#include <QObject>
#include <QTimer>

#include <vector>

class QAction;
class QLabel;
class QWidget;

// What travels on a circuit window's wires, for students to see:
//  - the levels view colours every wire at 1 (off by default, remembered);
//  - hovering any wire tells its signal, what computes it and its value;
//  - the last toggle replays gate delay by gate delay, every gate one delay, and each
//    product LED tells when it settled.
// The window owns the controls; this only recolours wires and re-shows LEDs while a
// replay runs, and puts everything back when it ends.
class SignalView : public QObject {
    Q_OBJECT

public:
    // Reads the window's drawing, so it is made once the layout is in place.
    SignalView(QWidget *window, CircuitModel model, const TLeds &leds, const TStatus &ledStates);

    // The colour of a wire at 1.
    static QColor levelColor();

    const CircuitModel &model() const { return m_model; }
    const SignalNetlist &netlist() const { return m_netlist; }
    QAction *levelsAction() const { return m_levelsAction; }
    QAction *replayAction() const { return m_replayAction; }
    QAction *stopAction() const { return m_stopAction; }

    bool levelsShown() const;
    void setLevelsShown(bool shown);

    // After every switch cycle: the inputs as the LED states hold them now; a difference
    // from the last call is the last change. Stops a replay.
    void refresh();
    // After the window reset its switches: the state is new, but nobody changed it.
    void forgetChange();

    void replay();
    void stopReplay();
    bool replaying() const { return m_timer.isActive(); }
    int replayDelay() const { return m_frame; }
    int replayLength() const { return m_length; }
    // Delays after which product bit k settled in the last change; -1 before any change.
    int settledAfter(int bit) const;
    // What the tooltip of product bit k's LED adds: when it settled in the last change, and
    // the window's slowest output.
    QStringList productNotes(int bit) const;

    // The probe text of a wire or dot, for the present state; empty for other widgets.
    QString probe(const QWidget *shape) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString describe(int identity, bool level) const;
    QString adderName(int unit) const;
    bool levelOf(int identity, const std::vector<bool> &levels) const;
    void paint(const std::function<bool(int identity)> &level);
    void showFrame();
    void placeCaption();

    QWidget *m_window;
    CircuitModel m_model;
    SignalNetlist m_netlist;
    const TLeds &m_leds;
    const TStatus &m_ledStates;
    std::vector<int> m_slotOf;            // per identity, the first slot that carries it
    QHash<const QWidget *, int> m_netOf;  // wire or dot -> net
    std::vector<bool> m_inputs, m_levels; // the present state
    std::vector<TTimedBit> m_change;      // the last change, empty before any
    bool m_shown = false;
    QAction *m_levelsAction, *m_replayAction, *m_stopAction;
    QTimer m_timer;
    int m_frame = 0, m_length = 0;
    QLabel *m_caption = nullptr;
};
