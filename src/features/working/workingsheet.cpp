// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "working/workingsheet.h"

#include "circuits/circuitstate.h"

namespace {

// Lays out the long multiplication as rows of circuit slots and reads the rows back as levels and
// numbers. workingSheet() fills a Builder from the top row down; digitLevel() and rowValue() then
// look up a state through the slots. The sheet holds no levels itself, so one sheet serves a
// circuit through all its changes. Places are given by weight, while digits are stored highest
// first, and at() converts between the two, so the column count must be set before the first row
// is made.
struct Builder {
    const CircuitModel &model;
    WorkingSheet sheet;

    // The reference holds only until the next row is added, as the vector may then move its rows.
    // A row is therefore finished before the next begins, and one made by partial() is reached
    // through rows.back().
    WorkingRow &row(WorkingRowKind kind, int index = 0) {
        WorkingRow &added = sheet.rows.emplace_back();
        added.kind = kind;
        added.index = index;
        added.digits.resize(static_cast<std::size_t>(sheet.columns));
        return added;
    }
    WorkingDigit &at(WorkingRow &row, int weight) {
        // With 8 columns, weight 0 is the digit at index 7 and weight 7 the one at index 0.
        return row.digits[static_cast<std::size_t>(sheet.columns - 1 - weight)];
    }
    void put(WorkingRow &row, int weight, SignalKind kind, int unit, int bit) {
        at(row, weight).slot = model.slotOf(kind, unit, bit);
    }
    void partial(int i) {
        WorkingRow &r = row(WorkingRowKind::Partial, i);
        // With a four-bit B, row 2 fills weights 2 to 5 and leaves the other places absent.
        for (int j = 0; j < model.multiplicandBits(); ++j)
            put(r, i + j, SignalKind::And, i, j);
    }
};

} // namespace

WorkingSheet workingSheet(const CircuitModel &model) {
    Builder b{model, {}};
    b.sheet.columns = model.productBits();
    WorkingRow &multiplicand = b.row(WorkingRowKind::Multiplicand);
    for (int j = 0; j < model.multiplicandBits(); ++j)
        b.put(multiplicand, j, SignalKind::Input, 1, j);
    WorkingRow &multiplier = b.row(WorkingRowKind::Multiplier);
    for (int i = 0; i < model.multiplierBits(); ++i)
        b.put(multiplier, i, SignalKind::Input, 0, i);
    multiplier.ruleBelow = true;
    b.partial(0);

    if (model.halfAdderCount() > 0) {
        // 2x2: the first half adder adds A0·B1 and A1·B0, the second A1·B1 and that carry.
        WorkingRow &carries = b.row(WorkingRowKind::Carries, 0);
        // A carry stands over the column it goes into: the first half adder sums at weight 1, so
        // its carry is at 2, and the second's is at 3.
        b.put(carries, 2, SignalKind::HalfCarry, 0, 0);
        b.put(carries, 3, SignalKind::HalfCarry, 1, 0);
        b.partial(1);
        b.sheet.rows.back().ruleBelow = true;
        for (int unit = 0; unit < model.halfAdderCount(); ++unit) {
            WorkingRow &result = b.row(WorkingRowKind::Result, unit);
            b.put(result, 1 + unit, SignalKind::HalfSum, unit, 0);
            b.put(result, 2 + unit, SignalKind::HalfCarry, unit, 0);
        }
    } else {
        // Four-bit adder u adds level u + 1 to what the levels above give, one place up
        // for each level.
        for (int unit = 0; unit < model.adderCount(); ++unit) {
            // Adder 0 sums at weights 1 to 4 and carries into 5; adder 2 sums at 3 to 6 and
            // carries into 7.
            const int lowest = unit + 1;
            WorkingRow &carries = b.row(WorkingRowKind::Carries, unit);
            for (int k = 1; k < 4; ++k)
                b.put(carries, lowest + k, SignalKind::FullCarryIn, unit, k);
            b.put(carries, lowest + 4, SignalKind::AdderCarry, unit, 0);
            b.partial(unit + 1);
            b.sheet.rows.back().ruleBelow = true;
            WorkingRow &result = b.row(WorkingRowKind::Result, unit);
            for (int k = 0; k < 4; ++k)
                b.put(result, lowest + k, SignalKind::AdderSum, unit, k);
            // The carry out is shown twice, above the addition and as the top digit of its result.
            b.put(result, lowest + 4, SignalKind::AdderCarry, unit, 0);
        }
    }
    b.sheet.rows.back().ruleBelow = true;
    WorkingRow &product = b.row(WorkingRowKind::Product);
    for (int k = 0; k < model.productBits(); ++k)
        b.at(product, k).slot = model.productSlot(k);
    return b.sheet;
}

// The digit must be present, since its slot is passed on unchecked; callers test present() first.
bool digitLevel(const CircuitState &state, const WorkingDigit &digit, int delay) {
    return delay < 0 ? state.level(digit.slot) : state.levelAt(digit.slot, delay);
}

int rowValue(const CircuitState &state, const WorkingRow &row, int delay) {
    int value = 0;
    // Goes from the highest digit down, doubling at each step. An absent digit adds 0 but still
    // doubles, which keeps the weights right: 1, absent, 1 gives 1, 2, 5.
    for (const WorkingDigit &digit : row.digits)
        value = 2 * value + (digit.present() && digitLevel(state, digit, delay) ? 1 : 0);
    return value;
}
