// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "circuits/circuitmodel.h"
#include "circuits/multipliers.h"

#include <vector>

// A window's circuit as it stands: one evaluation of its model, every internal signal
// included, after each switch cycle and each reset. The evaluation is a change from the
// inputs before, gate delay by gate delay, so the levels, the timing and the replay all
// read the same one.
class CircuitState {
public:
    explicit CircuitState(CircuitModel model);

    const CircuitModel &model() const { return m_model; }

    // After a toggle: the inputs, A bits from A0 then B bits from B0, as the LEDs show
    // them now. A difference from the inputs before is the last change.
    void toggle(const std::vector<bool> &inputs);
    // After a reset: a new state that nobody changed, so there is no change to replay.
    void reset(const std::vector<bool> &inputs);

    const std::vector<bool> &inputs() const { return m_inputs; }
    // Whether the last toggle changed anything; false after a reset.
    bool changed() const { return m_changed; }
    // Every slot through the last change, settled at its level after it.
    const std::vector<TTimedBit> &timed() const { return m_timed; }

    bool level(int slot) const { return m_timed[static_cast<std::size_t>(slot)].Settled(); }
    bool levelAt(int slot, int delay) const {
        return m_timed[static_cast<std::size_t>(slot)].At(delay);
    }
    // The level of the slot of that kind, unit and bit; false where the circuit has none.
    bool level(SignalKind kind, int unit, int bit) const;
    // The level of a wire, by its identity as the model gives it: the constants are
    // themselves, anything else the slot that carries it.
    bool wireLevel(int identity) const { return wireLevelAt(identity, TTimedBit::Delays - 1); }
    bool wireLevelAt(int identity, int delay) const;
    // Gate delays until the last change settled, in all and for one slot; 0 after a reset.
    int settledAfter() const;
    int settledAfter(int slot) const;

    // What one half adder or four-bit adder sees and gives.
    THalfAdderSignals halfAdder(int unit) const;
    TAdderSignals adder(int unit) const;

private:
    void evaluate(const std::vector<bool> &from, const std::vector<bool> &to);

    CircuitModel m_model;
    std::vector<bool> m_inputs;
    std::vector<TTimedBit> m_timed;
    bool m_changed = false;
};
