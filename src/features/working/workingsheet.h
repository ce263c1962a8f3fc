// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

class CircuitModel;
class CircuitState;

// The long multiplication of a multiplier, as on paper, laid out from its model: which
// slot of the circuit each digit is. Column 0 holds the product's highest bit.

enum class WorkingRowKind {
    Multiplicand, // B
    Multiplier,   // × A
    Partial,      // Ai · B, shifted i places; index i
    Carries,      // the carries of adder index, above the row it adds
    Result,       // adder (or half adder) index's result
    Product,      // C
};

// One digit: the slot that carries it (a carry inside a four-bit adder is its full
// adder's carry in, so a replay shows it rippling).
struct WorkingDigit {
    int slot = -1;
    bool present() const { return slot >= 0; }
};

struct WorkingRow {
    WorkingRowKind kind;
    int index = 0;
    std::vector<WorkingDigit> digits; // one per column, absent where the row has none
    bool ruleBelow = false;
};

struct WorkingSheet {
    int columns = 0; // one per product bit
    std::vector<WorkingRow> rows;
};

WorkingSheet workingSheet(const CircuitModel &model);

// The digit as the state stands, or at that many gate delays into its last change.
bool digitLevel(const CircuitState &state, const WorkingDigit &digit, int delay = -1);
// The row's digits read as a binary number.
int rowValue(const CircuitState &state, const WorkingRow &row, int delay = -1);
