// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A window's stored layout drawn at a scale: every control keeps its designed geometry
// and font height (in the layout's pixels) and is placed at those times the scale, so
// pictures and text are drawn sharp at their new size and clicks land on what is drawn.
// At scale 1 nothing moves.

#include <QPoint>
#include <QRect>

class QTableWidget;
class QWidget;

// The scale the window of this widget is drawn at; 1 unless scaleLayout changed it.
double layoutScale(const QWidget *widget);

// Where the layout puts this control, in its parent's designed coordinates.
QRect designedGeometry(const QWidget *widget);

// Where a control with this designed geometry is drawn in the window at its scale.
QRect drawnGeometry(const QWidget *window, const QRect &designed);

// Puts a control where its designed geometry falls at the window's scale. Edges are
// rounded, not sizes, so controls that meet in the layout still meet; a wire's width is
// rounded once for the window instead (see placeAsWire).
void placeDesigned(QWidget *widget, const QRect &designed);

// Where this control, with this designed geometry, is drawn: as placeDesigned puts it.
QRect drawnGeometryOf(const QWidget *control, const QRect &designed);

// From now on the control is a wire of its window: a bar drawn across its designed
// centre line at the window's one wire width, so no wire is thicker or thinner than
// another for where it falls. Its ends still land where the edges they reach are drawn.
void placeAsWire(QWidget *wire);

// How wide the window draws a wire designed this wide: rounded once from the scale, at
// least 1 pixel, and wider by the window's widening.
int wireWidth(const QWidget *window, int designed = 3);

// Draws every wire of the window this many pixels wider than its scale gives.
void setWireWidening(QWidget *window, int pixels);

// Draws the window's controls at this scale, their top-left corner at origin in the
// window. The window's own size is left to the caller.
void scaleLayout(QWidget *window, double scale, QPoint origin = {});

// A child of the window that the layout does not place, such as a panel beside the
// drawing: scaling leaves it where its owner puts it.
void keepOutOfLayout(QWidget *widget);

// The pixels of a grid cell's width that its text cannot use: the style's text margin on
// either side and the grid line. They do not scale.
int gridCellPadding(const QTableWidget *grid);
