// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

class CircuitModel;
struct GateChain;

// A chain of gates as a screen reader reads it: its parts in order, from the AND gate to
// the product bit, a run of gates in one adder said once.
class ChainText {
    Q_DECLARE_TR_FUNCTIONS(ChainText)

public:
    // "A0 · B1, the first adder, full adders 1 to 3, the second adder, full adders 2 to 4,
    // C6"
    static QString parts(const CircuitModel &model, const GateChain &chain);
    // "Critical path: ...; 13 gate delays"
    static QString longest(const CircuitModel &model, const GateChain &chain);
    // "Last change, from A2: ...; 6 gate delays"; empty without a chain.
    static QString lastChange(const CircuitModel &model, const GateChain &chain);
};
