// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "circuits/circuitmodel.h"

#include <vector>

// One operand pair of a multiplier, as its circuit computes it.
struct InputRow {
    int a = 0, b = 0, product = 0;
    // A bits from A0, then B bits from B0, as the switches take them.
    std::vector<bool> inputs;
    // Gate delays until the slowest product bit settles after the change into this row
    // from the row before (the first row from the last, as a counter wraps).
    int settling = 0;
};

// Every operand pair, A counting slowest and B fastest: row a * 2^(B bits) + b.
std::vector<InputRow> inputRows(const CircuitModel &model);
// The row of these inputs.
int inputRowOf(const CircuitModel &model, const std::vector<bool> &inputs);
