// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class CircuitWindow;
class ProbedWires;

// The keyboard's way to probe a wire: in the signals table (S), Insert adds the signal of
// the focused row to the timing diagram, even one inside an adder block, and Delete takes
// it out again, each said aloud. Offered through the session as commands on a wire, so any
// list of the wires takes them.
void probeFromSignalTable(CircuitWindow *window, ProbedWires *wires);
