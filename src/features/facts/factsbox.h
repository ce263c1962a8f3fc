// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

class CircuitWindow;
class QMessageBox;

// "Circuit facts", on the window's context menu: a box, as an About box is, with what the
// circuit is built of, its gates by kind and its longest path, all counted from its model.
class FactsBox {
    Q_DECLARE_TR_FUNCTIONS(FactsBox)

public:
    static void add(CircuitWindow *window);
    // The box's text for the window's circuit.
    static QString text(const CircuitWindow *window);
    // Opens the box, which goes when closed.
    static QMessageBox *open(CircuitWindow *window);
};
