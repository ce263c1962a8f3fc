// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "circuits/multipliers.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class CircuitState;
class CircuitWindow;
class ImageWidget;
class QTableWidget;
class QWidget;

// What a circuit window says about its state: the sentences a screen reader hears, the
// tooltips of its LEDs, and the names and tooltips of its gates, adders and numbers.
class StateTexts {
    Q_DECLARE_TR_FUNCTIONS(StateTexts)

public:
    // Binary digits as a screen reader must speak them, one by one: "1001" -> "1 0 0 1".
    static QString spokenBits(const QString &digits);
    // The present numbers in one sentence: "Number 1: 2, Number 2: 2, Result: 4"; after a
    // reset, what the display still shows and that the switches are open.
    static QString numbers(const CircuitWindow &window);
    // The toggle just made: "A1 closed. Product 4, binary 0 1 0 0".
    static QString toggle(const CircuitWindow &window, qsizetype switchIndex);
    // An LED's value and weight; a product LED's adds when it settled in the last change
    // and how long the slowest output can take.
    static QString ledToolTip(const CircuitWindow &window, qsizetype led);

    // What the pictures of a circuit compute with the present values.
    static void describeAndGate(ImageWidget *gate, int multiplierBit, int multiplicandBit,
                                bool output);
    static void describeHalfAdder(ImageWidget *adder, const THalfAdderSignals &values);
    static void describeAdder(QWidget *adder, const TAdderSignals &values);
    // Accessible texts of a result grid's cells ("Result 45"), whose first bitColumns data
    // columns hold bits, followed by the hexadecimal and the decimal column.
    static void describeGrid(QTableWidget *grid, int bitColumns);
};
