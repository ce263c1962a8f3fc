// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The push-button switches and LEDs of a circuit window: which controls make them up,
// their on/off states, and the routines that bring the drawing into line with the states.

#include <QList>
#include <QUtf8StringView>

#include <array>
#include <span>

class ImageWidget;
class ShapeWidget;

// Resting (open) geometry of one switch, found by the click image's name.
struct TSwitchData {
    QUtf8StringView Name; // click image's object name without its "im" prefix
    qint32 ImageTop;
    qint32 BarTop;
    qint32 StemTop;
};

// The moving parts of one drawn switch; the window owns the controls.
struct TSwitch {
    ImageWidget *Image;
    ShapeWidget *Bar;
    ShapeWidget *Stem;
};

using TSwitches = QList<TSwitch>;
using TLeds = QList<ShapeWidget *>;
// On/off states beside a TSwitches or TLeds list; deliberately not the circuit's bit vector.
using TStatus = QList<bool>;

// The subscript digits U+2080 to U+2089, for captions like "A₀".
inline constexpr std::array<QUtf8StringView, 10> Subscripts = {
    "\u2080", "\u2081", "\u2082", "\u2083", "\u2084",
    "\u2085", "\u2086", "\u2087", "\u2088", "\u2089"};

// How far the moving parts of a closed switch drop onto its contacts.
inline constexpr int SwitchTravel = 10;

void PlaceSwitch(std::span<const TSwitchData> SwitchTable, ImageWidget *Image, ShapeWidget *Bar,
                 ShapeWidget *Stem, bool On);
void UpdateSwitches(std::span<const TSwitchData> SwitchTable, const TSwitches &Switches,
                    const TStatus &States);
void SetLed(ShapeWidget *Led, bool On);
void UpdateLeds(const TLeds &Leds, const TStatus &States);
