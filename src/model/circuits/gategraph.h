// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

// Which wires feed which, by the wire identities of CircuitModel: what the adder and
// multiplier routines build, recorded as they run over a tracing signal.
enum class GateKind { Constant, Input, And, Xor, Or };

struct GateNode {
    GateKind kind;
    int in1 = -1; // identities of the two inputs, first as the routine passes it; -1 for none
    int in2 = -1;
};

// One node per identity: 0 and 1 the constants, then the inputs, then one per gate.
using GateGraph = std::vector<GateNode>;
