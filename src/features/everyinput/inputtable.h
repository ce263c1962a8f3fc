// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "everyinput/inputrows.h"
#include "windows/circuitview.h"

#include <QWidget>

class CircuitWindow;
class Counting;
class QLabel;
class QPushButton;
class QTableWidget;

// The panel beside a circuit window with every operand pair, one row each. The row of the
// present switches is highlighted; clicking a row, or Enter on it, sets the switches to
// it; counting through steps one row at a time to the last.
class InputTable : public QWidget, public CircuitView {
    Q_OBJECT

public:
    // Made with the window as its parent, so it takes the window's fonts from the start.
    explicit InputTable(CircuitWindow *window);

    void follow(const CircuitState &state) override;

    QTableWidget *table() const { return m_table; }
    Counting *counting() const { return m_counting; }
    const std::vector<InputRow> &rows() const { return m_rows; }

    // Sets the switches to the row through the designed switch cycle.
    void setRow(int row);
    // Starts counting through, or pauses it.
    void toggleCounting();
    void copyTable();
    void saveTable();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void fill();
    void countStep();
    void showRow(int row);
    void followCounting(bool running);

    CircuitWindow *m_window;
    std::vector<InputRow> m_rows;
    QTableWidget *m_table;
    QPushButton *m_count;
    QLabel *m_speed;
    Counting *m_counting;
    bool m_setting = false;
};
