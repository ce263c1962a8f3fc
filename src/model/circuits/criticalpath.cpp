// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "circuits/criticalpath.h"

#include "circuits/circuitmodel.h"
#include "circuits/circuitstate.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>

namespace {

std::size_t at(int index) {
    return static_cast<std::size_t>(index);
}

// Walks back from a product bit's identity, one gate delay a step: at each gate, the input
// rank rates best (the first on a tie), given that input and the delay the gate stands at
// on the chain; 0 rates an input that cannot go on it.
GateChain walkBack(const CircuitModel &model, int productBit, int delays,
                   const std::function<int(int input, int delay)> &rank) {
    GateChain chain;
    chain.productBit = productBit;
    chain.delays = delays;
    int identity = model.identities()[at(model.productSlot(productBit))];
    const GateGraph &gates = model.gates();
    for (int delay = delays; gates[at(identity)].kind != GateKind::Input; --delay) {
        chain.identities.push_back(identity);
        const GateNode &node = gates[at(identity)];
        const int first = rank(node.in1, delay), second = rank(node.in2, delay);
        if (std::max(first, second) == 0)
            return {}; // no input explains the gate: not a chain
        identity = first >= second ? node.in1 : node.in2;
    }
    chain.input = identity;
    std::ranges::reverse(chain.identities);
    return chain;
}

} // namespace

std::vector<int> gateDepths(const CircuitModel &model) {
    const GateGraph &gates = model.gates();
    std::vector<int> depth(gates.size(), -1);
    std::vector<std::optional<bool>> constant(gates.size());
    constant[0] = false;
    constant[1] = true;
    // Identities are handed out as the gates are evaluated, so every input comes first.
    for (std::size_t id = 2; id < gates.size(); ++id) {
        const GateNode &node = gates[id];
        if (node.kind == GateKind::Input) {
            depth[id] = 0;
            continue;
        }
        const std::optional<bool> x = constant[at(node.in1)], y = constant[at(node.in2)];
        // A 0 holds an AND gate, a 1 an OR gate; two constants give a constant.
        const std::optional<bool> holds = node.kind == GateKind::And  ? std::optional(false)
                                          : node.kind == GateKind::Or ? std::optional(true)
                                                                      : std::nullopt;
        if (holds && (x == holds || y == holds)) {
            constant[id] = holds;
        } else if (x && y) {
            constant[id] = node.kind == GateKind::And  ? (*x && *y)
                           : node.kind == GateKind::Or ? (*x || *y)
                                                       : *x != *y;
        } else {
            depth[id] = 1 + std::max(depth[at(node.in1)], depth[at(node.in2)]);
        }
    }
    return depth;
}

GateChain longestChain(const CircuitModel &model) {
    const std::vector<int> depth = gateDepths(model);
    int slowest = 0, longest = -1;
    for (int k = 0; k < model.productBits(); ++k) {
        const int d = depth[at(model.identities()[at(model.productSlot(k))])];
        if (d >= longest) {
            longest = d;
            slowest = k;
        }
    }
    return walkBack(model, slowest, longest,
                    [&](int input, int delay) { return depth[at(input)] == delay - 1 ? 1 : 0; });
}

GateChain lastChangeChain(const CircuitState &state) {
    if (!state.changed())
        return {};
    const CircuitModel &model = state.model();
    int last = -1, delays = 0;
    for (int k = 0; k < model.productBits(); ++k) {
        const int settled = state.settledAfter(model.productSlot(k));
        if (settled > 0 && settled >= delays) {
            delays = settled;
            last = k;
        }
    }
    if (last < 0)
        return {};
    // Best an input that settled one delay before the gate; failing that, one that moved
    // then and so moved the gate, though it moves again later, masked.
    return walkBack(model, last, delays, [&](int input, int delay) {
        const int slot = model.slotOfIdentity(input);
        if (slot < 0)
            return 0; // a constant never moves
        const TTimedBit &bit = state.timed()[at(slot)];
        const int before = delay - 1;
        if ((before == 0 ? bit.Before : bit.At(before - 1)) == bit.At(before))
            return 0;
        return bit.SettledAfter() == before ? 2 : 1;
    });
}
