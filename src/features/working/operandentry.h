// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>
#include <QString>

#include <optional>

class CircuitWindow;
class QLabel;

// An operand typed as a number: decimal, or hexadecimal behind "0x"; nothing else, and
// nothing outside 0 to 2^bits - 1.
std::optional<int> parseOperand(const QString &text, int bits);

// A field for one operand of a circuit window (unit 0: A, the multiplier; 1: B) with its
// message beside it. Enter sets the switches to the number typed, each changed bit by a
// click on its switch, so the window goes through its designed switch cycle once per bit.
class OperandEntry : public QLineEdit {
    Q_OBJECT

public:
    OperandEntry(CircuitWindow *window, int unit, QWidget *parent);

    // Where the refusal of a wrong number shows; empty while the last number was right.
    QLabel *message() const { return m_message; }
    // Enter's work: true when the switches now show the number.
    bool submit();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    int bits() const;
    int firstSwitch() const;

    CircuitWindow *m_window;
    int m_unit;
    QLabel *m_message;
};
