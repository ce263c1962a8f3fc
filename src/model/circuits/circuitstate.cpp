// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "circuits/circuitstate.h"

// Toggle and reset both go through evaluate, which stores the model's timed run of every slot in
// m_timed; the queries below only read that run. Levels come from its delays, and settling times
// also depend on m_changed. The constructor resets to all inputs low, so m_timed is filled before
// the first query.
CircuitState::CircuitState(CircuitModel model) : m_model(std::move(model)) {
    reset(std::vector<bool>(static_cast<std::size_t>(m_model.inputCount()), false));
}

void CircuitState::evaluate(const std::vector<bool> &from, const std::vector<bool> &to) {
    m_timed = m_model.change(from, to);
    m_inputs = to;
}

void CircuitState::toggle(const std::vector<bool> &inputs) {
    // Must come before evaluate, which overwrites m_inputs with the new inputs.
    m_changed = inputs != m_inputs;
    evaluate(m_inputs, inputs);
}

void CircuitState::reset(const std::vector<bool> &inputs) {
    m_changed = false;
    evaluate(inputs, inputs);
}

bool CircuitState::level(SignalKind kind, int unit, int bit) const {
    const int slot = m_model.slotOf(kind, unit, bit);
    // The check keeps a slot of -1 from turning into a huge index.
    return slot >= 0 && level(slot);
}

bool CircuitState::wireLevelAt(int identity, int delay) const {
    const int slot = m_model.slotOfIdentity(identity);
    // Constants have no slot: identity 1 reads true, while 0 and an identity no slot carries read
    // false.
    return slot < 0 ? identity == m_model.identityOfConstant(true) : levelAt(slot, delay);
}

int CircuitState::settledAfter() const {
    return m_changed ? CircuitModel::settledAfter(m_timed) : 0;
}

int CircuitState::settledAfter(int slot) const {
    return m_changed ? m_timed[static_cast<std::size_t>(slot)].SettledAfter() : 0;
}

THalfAdderSignals CircuitState::halfAdder(int unit) const {
    return {level(SignalKind::HalfX, unit, 0), level(SignalKind::HalfY, unit, 0),
            level(SignalKind::HalfSum, unit, 0), level(SignalKind::HalfCarry, unit, 0)};
}

TAdderSignals CircuitState::adder(int unit) const {
    TAdderSignals signals{};
    for (int k = 0; k < 4; ++k) {
        const auto i = static_cast<std::size_t>(k);
        signals.X[i] = level(SignalKind::AdderX, unit, k);
        signals.Y[i] = level(SignalKind::AdderY, unit, k);
        signals.Sum[i] = level(SignalKind::AdderSum, unit, k);
        const bool sum1 = level(SignalKind::FullSum1, unit, k);
        // The stage's X, Y and sum have no slots of their own, so the adder's are reused.
        signals.Stages[i] = {signals.X[i],
                             signals.Y[i],
                             level(SignalKind::FullCarryIn, unit, k),
                             sum1,
                             level(SignalKind::FullCarry1, unit, k),
                             signals.Sum[i],
                             level(SignalKind::FullCarry2, unit, k),
                             signals.Sum[i],
                             level(SignalKind::FullCarryOut, unit, k)};
    }
    // The carry out belongs to the whole adder and is looked up under bit 0.
    signals.CarryOut = level(SignalKind::AdderCarry, unit, 0);
    return signals;
}
