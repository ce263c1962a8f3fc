// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "timing/slowestchange.h"

#include "circuits/circuitmodel.h"
#include "circuits/circuitstate.h"
#include "everyinput/inputrows.h"
#include "panel/imagewidget.h"
#include "signalview/replay.h"
#include "windows/circuitsession.h"
#include "windows/circuitwindow.h"

#include <algorithm>

// Tries every single toggle from every input row, keeps the one whose product settles last, and
// shows it by setting the switches, toggling one and replaying.
SlowestChange slowestChange(const CircuitModel &model) {
    SlowestChange slowest;
    for (const InputRow &row : inputRows(model))
        for (int toggled = 0; toggled < model.inputCount(); ++toggled) {
            std::vector<bool> to = row.inputs;
            to[static_cast<std::size_t>(toggled)] = !to[static_cast<std::size_t>(toggled)];
            const std::vector<TTimedBit> change = model.change(row.inputs, to);
            // A toggle counts by its last product bit: bits settling after 3, 7 and 5 delays give
            // 7.
            int delays = 0;
            for (int k = 0; k < model.productBits(); ++k)
                delays = std::max(
                    delays, change[static_cast<std::size_t>(model.productSlot(k))].SettledAfter());
            // The strict comparison keeps the first of equals, and a toggle that takes 0 delays
            // never replaces the initial -1.
            if (delays > slowest.delays)
                slowest = {row.inputs, toggled, delays};
        }
    return slowest;
}

void showSlowestChange(CircuitWindow *window) {
    const SlowestChange slowest = slowestChange(window->state().model());
    if (slowest.toggled < 0)
        return;
    // The state is set first, so that the toggle starts from it and is the change replayed.
    window->session().setInputs(slowest.from);
    window->session().toggle(slowest.toggled);
    window->replay()->play();
}
