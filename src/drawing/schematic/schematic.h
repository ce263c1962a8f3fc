// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Reads the connectivity a circuit window draws back from its shapes and pictures: the
// window finds which wires carry which signal by it, and the tests compare it with the
// circuit the window computes. It reads the geometry the layout gave, so it runs before
// anything rescales the window.
//
// Terminals are named:
//   "SwitchA1.left", "SwitchA1.right"  the fixed contacts of a switch (open, so apart)
//   "shLedC0"                          an LED (a line may pass through it)
//   "Image4.in2", "Image2.out1"        the lead ends a picture declares, top to bottom
//   "Image9.in3", "Image9.out1"        wires ending on an adder block's left or right
//                                      edge, numbered top to bottom
//   "+Vs", "0V"                        the supply or ground label a wire stub points at,
//                                      by its text
//   "pinX0", "pinCarryIn"              a label touching a wire's free end, such as an
//                                      inside view's pins, by its object name
//
// Bars join where an end of one lies on the other or on a dot; bars that cross mid-way
// do not. A wire joins the terminal its end reaches.

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

class QWidget;
class ImageWidget;
class ShapeWidget;

using Net = QSet<QString>;

struct Schematic {
    QList<Net> nets; // every group of joined wires, as the terminals it reaches
    QList<QList<const ShapeWidget *>> shapes;     // the wires and dots of each net, same order
    QStringList problems;                         // breaches of the drawing conventions
    QHash<QString, const ImageWidget *> pictures; // the gates and adders, by name
};

Schematic readSchematic(const QWidget *window);

// Empty when the window draws exactly the expected nets and keeps the conventions;
// otherwise one line per difference, readable in a test failure.
QStringList schematicDifferences(const QWidget *window, const QList<Net> &expected);
