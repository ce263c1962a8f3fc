// SPDX-FileCopyrightText: 2027 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/circuitsession.h"

// Keeps one circuit's state and passes its changes on to views and signal followers. A toggle goes
// out through the callback given to setSwitchCycle; the new inputs come back through toggled, and
// tell then spreads them. Calling tell before toggled or reset would hand out the old state.
CircuitSession::CircuitSession(CircuitModel model, QStringList switchBits, QStringList ledBits,
                               QObject *parent)
    : QObject(parent), m_state(std::move(model)), m_switchBits(std::move(switchBits)),
      m_ledBits(std::move(ledBits)) {}

int CircuitSession::setInputs(const std::vector<bool> &inputs) {
    int toggled = 0;
    // The shorter list decides: two inputs given for four switches touch only the first two.
    const auto switches = std::min(static_cast<std::size_t>(m_switchBits.size()), inputs.size());
    for (std::size_t i = 0; i < switches; ++i) {
        // Read afresh: each toggle runs the whole cycle, which may change more.
        if (m_state.inputs()[i] == inputs[i])
            continue;
        toggle(static_cast<int>(i));
        ++toggled;
    }
    return toggled;
}

void CircuitSession::toggle(int switchIndex) {
    // Without a callback, or with an index out of range, nothing happens.
    if (m_toggleSwitch && switchIndex >= 0 && switchIndex < m_switchBits.size())
        m_toggleSwitch(switchIndex);
}

void CircuitSession::addView(CircuitView *view) {
    m_views.append(view);
    // The view gets the present state at once and need not wait for the next change.
    view->follow(m_state);
}

void CircuitSession::removeView(CircuitView *view) {
    m_views.removeAll(view);
}

void CircuitSession::toggled(const std::vector<bool> &inputs) {
    m_state.toggle(inputs);
    m_frame = -1;
}

void CircuitSession::reset(const std::vector<bool> &inputs) {
    m_state.reset(inputs);
    m_frame = -1;
}

void CircuitSession::tell(int toggledSwitch) {
    // A view may go while following (a panel closing); the list is taken as it stood.
    const QList<CircuitView *> views = m_views;
    // If one view's follow removes a later view, the check skips that one, whose pointer may
    // already be dangling.
    for (CircuitView *view : views)
        if (m_views.contains(view))
            view->follow(m_state);
    emit changed(toggledSwitch);
}

void CircuitSession::showFrame(int delay) {
    // Set before the views are told, so frame() already gives the new delay when they ask.
    m_frame = delay;
    const QList<CircuitView *> views = m_views;
    for (CircuitView *view : views)
        if (m_views.contains(view))
            view->showDelay(m_state, delay);
    emit frameShown(delay);
}

void CircuitSession::setHidden(Hidden hidden) {
    // Setting the same value again emits no signal.
    if (m_hidden == hidden)
        return;
    m_hidden = hidden;
    emit hiddenChanged();
}

void CircuitSession::addWireCommand(WireCommand command) {
    m_wireCommands << command;
    emit wireCommandAdded(m_wireCommands.last());
}
