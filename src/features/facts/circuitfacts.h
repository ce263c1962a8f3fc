// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

class CircuitModel;

// What a multiplier is built of, counted from its model and from the adder routines
// themselves, and its longest path.
struct CircuitFacts {
    Q_DECLARE_TR_FUNCTIONS(CircuitFacts)

public:
    int andGates = 0;   // the partial products
    int halfAdders = 0; // those standing on their own, not inside a four-bit adder
    int fourBitAdders = 0;
    int fullAdders = 0;  // inside the four-bit adders
    int adderHalves = 0; // the half adders inside those full adders
    int orGates = 0;     // the full adders' carry gates
    int longestPath = 0; // gate delays, the slowest product bit after any single toggle
};

CircuitFacts circuitFacts(const CircuitModel &model);
// In a sentence: "12 AND gates; 2 four-bit adders = 8 full adders = 16 half adders and
// 8 OR gates; longest path 13 gate delays".
QString factsText(const CircuitFacts &facts);
