// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QPolygon>
#include <QRect>
#include <QSize>
#include <QString>

#include <vector>

class CircuitModel;
class CircuitState;

// One level of an adder block's inside: its parts and the wires between them, each wire
// a slot of the circuit's state (or a constant), so what it shows is read, not computed.

// Where an inside view stands: a block of the window, one of a four-bit adder's full
// adders (stage, from 0), and one of that full adder's half adders (half, from 0).
struct InsidePath {
    int block = 0;
    int stage = -1;
    int half = -1;
    bool operator==(const InsidePath &) const = default;
};

// A slot of the state, or a constant where the routine ties an input to one.
struct InsideSignal {
    int slot = -1;
    bool constant = false;
    // At that many gate delays into the last change; -1 once it has settled.
    bool level(const CircuitState &state, int delay) const;
};

enum class InsidePartKind { FullAdder, HalfAdder, Xor, And, Or };

struct InsidePartSpec {
    InsidePartKind kind;
    int number;                    // as the breadcrumb and the accessible name count, from 1
    QRect rect;                    // in the level's drawing
    std::vector<InsideSignal> in;  // top to bottom; a full adder's X, Y and carry in
    std::vector<InsideSignal> out; // carry then sum for adders, the output for gates
    bool opens() const {
        return kind == InsidePartKind::FullAdder || kind == InsidePartKind::HalfAdder;
    }
};

struct InsideWire {
    QPolygon line;
    InsideSignal signal;
    QString label;     // written at the wire's free end, empty between parts
    bool labelAtStart; // the free end is the first point
    std::vector<QPoint> dots;
    QString probe; // what the wire carries, in the window's terms
    QString pin;   // the free end's name for the schematic reader, such as "pinX0"
};

struct InsideLevel {
    QSize size;
    std::vector<InsidePartSpec> parts; // least significant or first first
    std::vector<InsideWire> wires;
};

// The blocks a circuit has: its four-bit adders, or, without any, its half adders.
int insideBlockCount(const CircuitModel &model);
bool blocksAreHalfAdders(const CircuitModel &model);
// The level at that path, wired as the adder routines wire it.
InsideLevel insideLevel(const CircuitModel &model, const InsidePath &path);
