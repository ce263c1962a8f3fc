// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "readout/replayspeech.h"

#include "circuits/circuitstate.h"
#include "partnames/partnames.h"
#include "screenreader/announcer.h"
#include "signalview/replay.h"
#include "windows/circuitwindow.h"

#include <QStringList>

#include <algorithm>
#include <vector>

namespace {

// The switches and the product bits: what the student sees change, by the names drawn.
QString visibleName(const CircuitModel &model, int slot) {
    const SignalSlot &signal = model.signalSlots()[static_cast<std::size_t>(slot)];
    if (signal.kind == SignalKind::Input)
        return partnames::bit(signal.unit == 0 ? partnames::BitKind::Multiplier
                                               : partnames::BitKind::Multiplicand,
                              signal.bit);
    // Any slot that is not an input is named as a product bit, so callers must pass only input and
    // product slots, as frame() does.
    return partnames::bit(partnames::BitKind::Product, signal.bit);
}

} // namespace

ReplaySpeech::ReplaySpeech(CircuitWindow *window) : QObject(window), m_window(window) {
    connect(window->replay(), &Replay::frameShown, this, &ReplaySpeech::speak);
}

QString ReplaySpeech::frame(const CircuitState &state, int delay) {
    const CircuitModel &model = state.model();
    QStringList changes;
    int inner = 0;
    // Inputs and product bits take the first slots. With 8 inputs and 8 product bits, slots 0 to
    // 15 are named and those from 16 are only counted.
    const int shown = model.inputCount() + model.productBits();
    // A wire is several slots (a gate's output, an adder's input): counted once.
    std::vector<int> seen;
    for (int slot = 0; slot < static_cast<int>(model.signalSlots().size()); ++slot) {
        const int identity = model.identities()[static_cast<std::size_t>(slot)];
        if (std::find(seen.begin(), seen.end(), identity) != seen.end())
            continue;
        // The first slot of a wire speaks for it. Product slots come before the gates, so a gate
        // output that is also a product bit is named, not counted as inner.
        seen.push_back(identity);
        // At delay 0 only the input that changed differs from the settled state before.
        const bool before = delay > 0 ? state.levelAt(slot, delay - 1)
                                      : state.timed()[static_cast<std::size_t>(slot)].Before;
        const bool now = state.levelAt(slot, delay);
        if (before == now)
            continue;
        if (slot >= shown) {
            ++inner;
            continue;
        }
        const QString name = visibleName(model, slot);
        // A move away from the level the signal ends at is a glitch; the move back is a plain
        // change. A bit that ends at 0 and reads 0, 1, 0 at delays 1 to 3 has a glitch at 2 and
        // falls to 0 at 3.
        if (now != state.level(slot))
            changes << tr("%1 has a glitch").arg(name);
        else
            changes << (now ? tr("%1 rises to 1") : tr("%1 falls to 0")).arg(name);
    }
    if (changes.isEmpty())
        changes << (inner > 0 ? tr("no LED changes; signals changing inside: %1").arg(inner)
                              : tr("nothing changes"));
    return tr("Delay %1: %2.").arg(delay).arg(changes.join(QStringLiteral("; ")));
}

QString ReplaySpeech::summary(const CircuitState &state) {
    const CircuitModel &model = state.model();
    int last = -1, latest = 0;
    for (int bit = 0; bit < model.productBits(); ++bit) {
        const int after = state.settledAfter(model.productSlot(bit));
        // On a tie the higher bit wins: delays 0, 3, 5, 5 for C0 to C3 pick C1, then C2, then C3.
        // A bit at delay 0 is never picked, so if all are 0, last stays -1 and the sentence names
        // no bit.
        if (after > latest || (after == latest && last >= 0 && after > 0)) {
            latest = after;
            last = bit;
        }
    }
    if (last < 0)
        return tr("Settled after %n gate delays; the product did not change.", nullptr,
                  state.settledAfter());
    return tr("Settled after %n gate delays; C%1 settled last.", nullptr, state.settledAfter())
        .arg(last);
}

void ReplaySpeech::speak(int delay) {
    const CircuitState &state = m_window->state();
    // Kept before the field is overwritten, since a negative delay, the end of a replay, is judged
    // by the frame before it. With length 6, 6 then -1 speaks the summary; 3 then -1 says nothing.
    const int last = m_lastDelay;
    m_lastDelay = delay;
    if (delay >= 0)
        m_window->announcer()->announce(frame(state, delay));
    // Only a replay that played to its end: a toggle that stops one speaks for itself.
    else if (last == m_window->replay()->length())
        m_window->announcer()->announce(summary(state));
}
