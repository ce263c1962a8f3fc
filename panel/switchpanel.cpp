#include "switchpanel.h"

#include "imagewidget.h"
#include "shapewidget.h"

#include <QAnyStringView>

#include <algorithm>
#include <optional>

namespace {

void setTop(QWidget *widget, int top) { widget->move(widget->x(), top); }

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
    setTop(Image, entry->ImageTop);
    setTop(Bar, entry->BarTop);
    setTop(Stem, entry->StemTop);
    if (On) {
        setTop(Image, Image->y() + SwitchTravel);
        setTop(Bar, Bar->y() + SwitchTravel);
        setTop(Stem, Stem->y() + SwitchTravel);
    }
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
