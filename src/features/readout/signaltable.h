// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "windows/circuitsession.h"
#include "windows/circuitview.h"

#include <QPointer>
#include <QTableWidget>

#include <vector>

class CircuitWindow;
class QAction;

// "Read the signals" (S): every signal of the window as a table beside the drawing, one
// row per wire: its name as the wire probe gives it, what computes it, its value and the
// gate delays it took to settle in the last change. It follows every toggle, and a screen
// reader's table commands read it with its column headers.
class SignalTable : public QTableWidget, public CircuitView {
    Q_OBJECT

public:
    explicit SignalTable(CircuitWindow *window);

    QAction *action() const { return m_action; }
    void follow(const CircuitState &state) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void setShownByKey(bool shown);
    void addWireCommand(const CircuitSession::WireCommand &command);
    void setCell(int row, int column, const QString &text);
    QString computedBy(int slot) const;

    CircuitWindow *m_window;
    QAction *m_action;
    std::vector<int> m_identities; // one per row
    QPointer<QWidget> m_returnTo;
};
