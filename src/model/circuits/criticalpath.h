// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

class CircuitModel;
class CircuitState;

// A chain of gates from an input to a product bit, each gate fed by the one before.
struct GateChain {
    int input = -1;              // the input's identity the chain starts from
    std::vector<int> identities; // the gates' outputs, first gate first; the last is the product
    int productBit = -1;         // -1: no chain
    int delays = 0;              // gate delays along it
    bool empty() const { return identities.empty(); }
};

// Per identity, the most gate delays from any input: 0 for an input, -1 for a wire that
// never changes (a constant, or a gate a constant holds, as an AND gate with a 0 input).
std::vector<int> gateDepths(const CircuitModel &model);

// The longest chain of the circuit, to its slowest product bit (the highest on a tie); on
// a tie between a gate's inputs, the chain goes on through the first.
GateChain longestChain(const CircuitModel &model);

// The chain that made the last change's last product bit settle: walked back from it, each
// gate to an input that settled one delay before it (that changed then, at least). Empty
// without a change.
GateChain lastChangeChain(const CircuitState &state);
