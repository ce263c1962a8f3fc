// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "timing/probekeys.h"

#include "screenreader/announcer.h"
#include "signalview/wireprobe.h"
#include "timing/probedwires.h"
#include "windows/circuitsession.h"
#include "windows/circuitwindow.h"

// Registers two commands on the window's session, one adding the given wire to the probed list and
// one removing it, each followed by an announcement. Both lambdas hold plain pointers to the
// window and the list, so both must outlive the session's use of the commands. A negative wire, or
// a request that would change nothing, returns early with nothing announced.
void probeFromSignalTable(CircuitWindow *window, ProbedWires *wires) {
    CircuitSession &session = window->session();
    session.addWireCommand({ProbedWires::tr("Add to the timing diagram"),
                            QKeySequence(Qt::Key_Insert), [window, wires](int wire) {
                                // A number of 0 means not probed, so a wire already in the list is
                                // not added a second time.
                                if (wire < 0 || wires->numberOf(wire))
                                    return;
                                wires->add(wire);
                                // Announced after add(), since numberOf() was still 0 for this
                                // wire before it.
                                window->announcer()->announce(
                                    ProbedWires::tr("%1 added to the timing diagram as probe %2")
                                        .arg(window->probe().name(wire))
                                        .arg(wires->numberOf(wire)));
                            }});
    session.addWireCommand({ProbedWires::tr("Remove from the timing diagram"),
                            QKeySequence(Qt::Key_Delete), [window, wires](int wire) {
                                if (wire < 0 || !wires->numberOf(wire))
                                    return;
                                wires->remove(wire);
                                window->announcer()->announce(
                                    ProbedWires::tr("%1 removed from the timing diagram")
                                        .arg(window->probe().name(wire)));
                            }});
}
