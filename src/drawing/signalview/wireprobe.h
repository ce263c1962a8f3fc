// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "signalview/signalnets.h"

#include <QCoreApplication>
#include <QHash>
#include <QString>

class CircuitState;
class QWidget;

// The wire probe: what any wire or dot of the drawing carries, in the window's terms,
// such as "A1 · B2 = 1" or "carry into the second adder = 1".
class WireProbe {
    Q_DECLARE_TR_FUNCTIONS(WireProbe)

public:
    WireProbe(const SignalNetlist &netlist, const CircuitState &state);

    // The probe text of a wire or dot, for the present state; empty for other widgets.
    QString text(const QWidget *shape) const;
    // The name of the signal of that identity, as the probe gives it: "A1 \u00b7 B2".
    QString name(int identity) const;

private:
    QString describe(int identity, bool level) const;

    const SignalNetlist &m_netlist;
    const CircuitState &m_state;
    QHash<const QWidget *, int> m_netOf; // wire or dot -> net
};
