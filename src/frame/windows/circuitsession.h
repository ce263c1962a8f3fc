// SPDX-FileCopyrightText: 2027 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "circuits/circuitstate.h"
#include "windows/circuitview.h"

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// A circuit window's circuit as its features share it, without widgets: the state after
// the last switch cycle or reset (the inputs and the last change), the name of the bit
// each switch and LED stands for, the frame a replay shows, what is kept from the student,
// and the one command that sets the inputs. The window feeds it; every feature is handed
// it and follows its signals rather than reading another feature's widgets.
class CircuitSession : public QObject {
    Q_OBJECT

public:
    enum Hidden { NothingHidden, SignalsHidden, SignalsAndProductHidden };

    // switchBits and ledBits: "A0", "B1", "C2", in the window's order of its parts.
    CircuitSession(CircuitModel model, QStringList switchBits, QStringList ledBits,
                   QObject *parent = nullptr);

    const CircuitState &state() const { return m_state; }
    const CircuitModel &model() const { return m_state.model(); }
    const std::vector<bool> &inputs() const { return m_state.inputs(); }

    QString switchBit(int switchIndex) const { return m_switchBits.value(switchIndex); }
    QString ledBit(int ledIndex) const { return m_ledBits.value(ledIndex); }
    const QStringList &switchBits() const { return m_switchBits; }
    const QStringList &ledBits() const { return m_ledBits; }

    // The gate delays a replay shows; -1 while the settled state stands.
    int frame() const { return m_frame; }

    Hidden hidden() const { return m_hidden; }
    bool signalsHidden() const { return m_hidden != NothingHidden; }
    bool productHidden() const { return m_hidden == SignalsAndProductHidden; }

    // Sets the switches to these inputs (A bits from A0, then B bits) through the window's
    // switch cycle, as a person's clicks would: one toggle per switch that differs, from
    // the first switch on. Returns how many it toggled.
    int setInputs(const std::vector<bool> &inputs);
    // One switch through the switch cycle.
    void toggle(int switchIndex);

    // A command on one wire, by its identity, which any list of the wires offers on its
    // focused wire (the signals table, say), with its key there.
    struct WireCommand {
        QString text;
        QKeySequence key;
        std::function<void(int wire)> run;
    };
    void addWireCommand(WireCommand command);
    const QList<WireCommand> &wireCommands() const { return m_wireCommands; }

    // From now on the view follows the circuit, after the views given before it; the
    // session does not own it.
    void addView(CircuitView *view);
    void removeView(CircuitView *view);
    const QList<CircuitView *> &views() const { return m_views; }

    // The window's side: how one switch is toggled, and what happened.
    void setSwitchCycle(std::function<void(int)> toggleSwitch) {
        m_toggleSwitch = std::move(toggleSwitch);
    }
    // The inputs after a switch cycle, or after a reset, which leaves no change to replay.
    void toggled(const std::vector<bool> &inputs);
    void reset(const std::vector<bool> &inputs);
    // Once the window's own parts show the new state: every view follows it, in turn,
    // then the followers of changed are told (toggledSwitch is -1 after a reset).
    void tell(int toggledSwitch);
    void showFrame(int delay);
    void setHidden(Hidden hidden);

signals:
    void changed(int toggledSwitch);
    void frameShown(int delay);
    void hiddenChanged();
    void wireCommandAdded(const CircuitSession::WireCommand &command);

private:
    CircuitState m_state;
    QList<CircuitView *> m_views;
    QList<WireCommand> m_wireCommands;
    QStringList m_switchBits, m_ledBits;
    std::function<void(int)> m_toggleSwitch;
    int m_frame = -1;
    Hidden m_hidden = NothingHidden;
};
