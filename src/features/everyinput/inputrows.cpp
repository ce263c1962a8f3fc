// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "everyinput/inputrows.h"

#include <algorithm>

// Tabulates a multiplier by running its circuit model on each operand pair, and finds the row that
// a set of switch levels belongs to. inputRows() makes two passes, first the operands, inputs and
// products, then the settling times; inputRowOf() packs the same row number from the switches, so
// both must keep A in the high bits.
std::vector<InputRow> inputRows(const CircuitModel &model) {
    const int bBits = model.multiplicandBits();
    const int count = 1 << model.inputCount();
    std::vector<InputRow> rows(static_cast<std::size_t>(count));
    for (int n = 0; n < count; ++n) {
        InputRow &row = rows[static_cast<std::size_t>(n)];
        // With 4 B bits, row 37 gives a = 2 and b = 5.
        row.a = n >> bBits;
        row.b = n & ((1 << bBits) - 1);
        row.inputs = model.inputsFor(row.a, row.b);
        // The product as the gates give it, not as arithmetic would.
        const std::vector<bool> levels = model.levels(row.inputs);
        for (int k = 0; k < model.productBits(); ++k)
            row.product |= (levels[static_cast<std::size_t>(model.productSlot(k))] ? 1 : 0) << k;
    }
    for (int n = 0; n < count; ++n) {
        InputRow &row = rows[static_cast<std::size_t>(n)];
        // Row 0 of 128 looks back to row 127, so the first pass must have filled the inputs
        // already.
        const InputRow &before = rows[static_cast<std::size_t>((n + count - 1) % count)];
        const std::vector<TTimedBit> change = model.change(before.inputs, row.inputs);
        for (int k = 0; k < model.productBits(); ++k)
            row.settling =
                std::max(row.settling,
                         change[static_cast<std::size_t>(model.productSlot(k))].SettledAfter());
    }
    return rows;
}

int inputRowOf(const CircuitModel &model, const std::vector<bool> &inputs) {
    int a = 0, b = 0;
    const int aBits = model.multiplierBits();
    for (int i = 0; i < model.inputCount() && i < static_cast<int>(inputs.size()); ++i) {
        if (!inputs[static_cast<std::size_t>(i)])
            continue;
        if (i < aBits)
            a |= 1 << i;
        else
            b |= 1 << (i - aBits);
    }
    return a << model.multiplicandBits() | b;
}
