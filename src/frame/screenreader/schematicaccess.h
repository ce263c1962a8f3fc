// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QAccessibleEvent;
class QAccessibleInterface;
class QLabel;
class QWidget;
class ImageWidget;
class ShapeWidget;

// What a screen reader finds in a schematic: only the parts that carry meaning. Switches
// are toggle buttons that are checked while closed, LEDs are indicators that say whether
// they are lit, gates and adders are graphics named by what they compute. Wires, dots,
// the moving parts of the switches and unnamed pictures are left out of the window's
// children, so the screen reader has a few dozen objects to walk instead of 150.
namespace screenreader {

// Makes the parts' interfaces; before any part is built, so none gets a plain one.
void install();

void markSwitch(ImageWidget *image, const QString &bit);
// Tells assistive technology only when the state really changes.
void setSwitchClosed(ImageWidget *image, bool closed);
bool switchClosed(const ImageWidget *image);

void markLed(ShapeWidget *led, const QString &bit);
void setLedLit(ShapeWidget *led, bool lit);
bool ledLit(const ShapeWidget *led);

// Sets an accessible name, and so sends the change event, only when it differs.
void setName(QWidget *widget, const QString &name);

// Whether a screen reader should see this child of a schematic window.
bool carriesMeaning(const QWidget *widget);

// Stops the events of a schematic window's decorations, and of its parts appearing, from
// reaching assistive technology.
void quietDecorations(QWidget *window);
bool reachesScreenReader(const QAccessibleEvent *event);

// Tells assistive technology that the circuit's parts show, once their window does. Their
// own appearing is kept quiet, and Orca otherwise keeps what it learnt while the window
// was hidden: parts "not showing", which flat review leaves out.
void sendPartsShowing(QWidget *window);

// The window's own interface, which hands out only the children that carry meaning. The
// schematic's parts (switches, LEDs, gates, adders and the captions set in the drawing)
// are the children of one object in between, the circuit.
QAccessibleInterface *schematicWindowInterface(QWidget *window);
// What the circuit object says beyond its name, such as a path outlined in it.
void setCircuitDescription(QWidget *window, const QString &description);
// Whether the widget is a part of its schematic, found under the circuit.
bool inCircuit(const QWidget *widget);
// A label's interface for a schematic window, so that a caption can name the circuit as
// its parent.
QAccessibleInterface *labelInterface(QLabel *label);

} // namespace screenreader
