// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "circuits/circuitmodel.h"
#include "schematic/schematic.h"

#include <QList>
#include <QStringList>

class ShapeWidget;
class QWidget;

// The nets a window draws, each tied to the one circuit signal it carries.
//
// A net's signal follows from what it touches, by the drawing's own meaning: a switch's
// right contact and an input LED carry that input bit, its left contact and "+Vs" the
// supply, "0V" the constant 0, a product LED its product bit; an AND gate's output is the
// AND of the two inputs its leads are wired to, a half adder's upper output lead is its
// carry and the lower its sum, and a four-bit adder block takes two groups of four
// inputs from the top, each most significant bit first, and gives its carry and then its
// sum from the top. Which gate or adder of the circuit a picture is follows from the
// signals wired to its inputs.
struct SignalNet {
    Net terminals;
    QList<ShapeWidget *> shapes; // the wires and dots to colour
    int identity = -1;           // as CircuitModel::identities(); 1 is the supply
};

struct SignalNetlist {
    QList<SignalNet> nets;
    QStringList problems; // misdrawn nets, each a readable line; empty when all is well
};

SignalNetlist readSignalNets(QWidget *window, const CircuitModel &model);
