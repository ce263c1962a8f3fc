// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later

#include "panel/switchpanel.h"

#include "panel/imagewidget.h"
#include "panel/shapewidget.h"
#include "scale/layoutscale.h"

#include <QAnyStringView>

#include <algorithm>
#include <optional>

namespace {

// Tops are the layout's pixels; a window drawn at another scale places them at its scale.
void setTop(QWidget *widget, int top) {
    QRect designed = designedGeometry(widget);
    // The drawn place follows the designed one wherever the layout is drawn, so a part
    // already there stays: a click moves one switch of the seven.
    if (designed.top() == top)
        return;
    designed.moveTop(top);
    placeDesigned(widget, designed);
}

} // namespace

void PlaceSwitch(std::span<const TSwitchData> SwitchTable, ImageWidget *Image, ShapeWidget *Bar,
                 ShapeWidget *Stem, bool On) {
    const QString key = Image->objectName().mid(2);
    // Scan to the end: with duplicate names the last entry wins.
    std::optional<TSwitchData> entry;
    for (const TSwitchData &row : SwitchTable)
        if (QAnyStringView::compare(row.Name, key) == 0)
            entry = row;
    // A switch without a row has no position to go to: leave it where it is.
    if (!entry)
        return;
    const int drop = On ? SwitchTravel : 0;
    setTop(Image, entry->ImageTop + drop);
    setTop(Bar, entry->BarTop + drop);
    setTop(Stem, entry->StemTop + drop);
}

void UpdateSwitches(std::span<const TSwitchData> SwitchTable, const TSwitches &Switches,
                    const TStatus &States) {
    // Never read past either list; switches without a state keep their place.
    const qsizetype count = std::min(Switches.size(), States.size());
    for (qsizetype i = 0; i < count; ++i)
        PlaceSwitch(SwitchTable, Switches[i].Image, Switches[i].Bar, Switches[i].Stem, States[i]);
}

void SetLed(ShapeWidget *Led, bool On) {
    Led->setBrushStyle(On ? Qt::SolidPattern : Qt::DiagCrossPattern);
}

void UpdateLeds(const TLeds &Leds, const TStatus &States) {
    const qsizetype count = std::min(Leds.size(), States.size());
    for (qsizetype i = 0; i < count; ++i)
        SetLed(Leds[i], States[i]);
}
