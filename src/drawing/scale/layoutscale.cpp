// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scale/layoutscale.h"

#include <QFont>
#include <QHash>
#include <QHeaderView>
#include <QStringList>
#include <QStyle>
#include <QTableWidget>
#include <QVariant>
#include <QWidget>

#include <cmath>

namespace {

constexpr const char *ScaleProperty = "layoutScale";
constexpr const char *OriginProperty = "layoutOrigin";
constexpr const char *GeometryProperty = "designedGeometry";
constexpr const char *FontProperty = "designedFontSize";
constexpr const char *ColumnsProperty = "designedColumns";
constexpr const char *RowProperty = "designedRowHeight";
constexpr const char *UnplacedProperty = "outOfLayout";
constexpr const char *WireProperty = "layoutWire";
constexpr const char *WideningProperty = "wireWidening";
constexpr const char *WiresProperty = "designedWires";

int scaled(double value, double scale) {
    return static_cast<int>(std::lround(value * scale));
}

// Scaled position of a designed point of the window, in window pixels.
QPoint scaledPoint(QPoint designed, double scale, QPoint origin) {
    return origin + QPoint(scaled(designed.x(), scale), scaled(designed.y(), scale));
}

// The controls the layout places: the window's own children (the circuit layouts are
// flat), not the parts that composite controls lay out themselves.
QList<QWidget *> placedControls(QWidget *window) {
    QList<QWidget *> controls;
    const QList<QWidget *> children = window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *child : children)
        if (!child->isWindow() && !child->property(UnplacedProperty).toBool())
            controls.append(child);
    return controls;
}

// Remembers what the layout gave a control before the first scaling changes it.
void keepDesigned(QWidget *widget) {
    if (!widget->property(GeometryProperty).isValid())
        widget->setProperty(GeometryProperty, widget->geometry());
    if (!widget->property(FontProperty).isValid() && widget->testAttribute(Qt::WA_SetFont) &&
        (widget->font().resolveMask() & QFont::SizeResolved)) {
        const QFont font = widget->font();
        widget->setProperty(FontProperty, font.pixelSize() > 0 ? QVariant(font.pixelSize())
                                                               : QVariant(font.pointSizeF()));
    }
    if (auto *grid = qobject_cast<QTableWidget *>(widget);
        grid && !grid->property(ColumnsProperty).isValid()) {
        QVariantList widths;
        for (int column = 0; column < grid->columnCount(); ++column)
            widths.append(grid->columnWidth(column));
        grid->setProperty(ColumnsProperty, widths);
        grid->setProperty(RowProperty, grid->verticalHeader()->defaultSectionSize());
    }
}

void scaleFont(QWidget *widget, double scale) {
    const QVariant designed = widget->property(FontProperty);
    if (!designed.isValid())
        return;
    QFont font = widget->font();
    // Rounded down: text drawn a little smaller than its box never clips.
    if (designed.typeId() == QMetaType::Int)
        font.setPixelSize(std::max(1, static_cast<int>(std::floor(designed.toInt() * scale))));
    else
        font.setPointSizeF(std::max(1.0, designed.toDouble() * scale));
    widget->setFont(font);
}

void scaleGrid(QWidget *widget, double scale) {
    auto *grid = qobject_cast<QTableWidget *>(widget);
    if (!grid)
        return;
    const QVariantList widths = grid->property(ColumnsProperty).toList();
    int designedEdge = 0;
    for (int column = 0; column < widths.size(); ++column) {
        const int left = scaled(designedEdge, scale);
        designedEdge += widths[column].toInt();
        grid->setColumnWidth(column, scaled(designedEdge, scale) - left);
    }
    // Cells keep a few pixels of padding and a grid line that do not scale: where the scaled text
    // would no longer fit between them, it shrinks a little more.
    QFont font = grid->font();
    const auto fits = [&] {
        const QFontMetrics metrics(font);
        for (int column = 0; column < grid->columnCount(); ++column)
            for (int r = 0; r < grid->rowCount(); ++r)
                if (const QTableWidgetItem *cell = grid->item(r, column);
                    cell && metrics.horizontalAdvance(cell->text()) >
                                grid->columnWidth(column) - gridCellPadding(grid))
                    return false;
        return true;
    };
    while (font.pixelSize() > 1 && !fits())
        font.setPixelSize(font.pixelSize() - 1);
    if (font != grid->font())
        grid->setFont(font);
    const int row = std::max(1, scaled(grid->property(RowProperty).toInt(), scale));
    grid->verticalHeader()->setMinimumSectionSize(std::min(row, 30));
    grid->verticalHeader()->setDefaultSectionSize(row);
    for (int r = 0; r < grid->rowCount(); ++r)
        grid->setRowHeight(r, row);
}

bool isWire(const QWidget *widget) {
    return widget->property(WireProperty).toBool();
}

bool isHorizontal(const QRect &bar) {
    return bar.height() <= bar.width();
}

// Where a wire whose designed thin side spans [start, start + thickness) starts across,
// in window pixels, drawn this wide: centred on the designed centre line.
int wireStart(int start, int thickness, int width, double scale, int origin) {
    const double centre = (start + thickness / 2.0) * scale;
    return origin + static_cast<int>(std::floor(centre - width / 2.0 + 0.5));
}

// The window's wires by the designed edges of their thin sides, as a key edgeKey gives.
using WireEdges = QHash<int, QList<QRect>>;

int edgeKey(int edge, bool horizontalWire) {
    return 2 * edge + (horizontalWire ? 1 : 0);
}

// Gathered once: wires stay put.
WireEdges designedWires(const QWidget *window) {
    if (const QVariant known = window->property(WiresProperty); known.isValid())
        return known.value<WireEdges>();
    WireEdges wires;
    const QList<QWidget *> children = window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (const QWidget *child : children) {
        if (!isWire(child))
            continue;
        const QRect wire = designedGeometry(child);
        const bool horizontal = isHorizontal(wire);
        const int start = horizontal ? wire.top() : wire.left();
        const int thickness = horizontal ? wire.height() : wire.width();
        wires[edgeKey(start, horizontal)].append(wire);
        wires[edgeKey(start + thickness, horizontal)].append(wire);
    }
    // Kept on the window as a cache, not as a change to it.
    const_cast<QWidget *>(window)->setProperty(WiresProperty, QVariant::fromValue(wires));
    return wires;
}

// Where an end of a wire lands along it: on the drawn edge of a wire across it that the
// end meets in the layout, so a corner or a T stays closed; elsewhere, rounded. Every
// wire is drawn width wide.
int wireEnd(const WireEdges &wires, const QRect &designed, int edge, int width, double scale,
            int origin) {
    const bool horizontal = isHorizontal(designed);
    for (const QRect &across : wires.value(edgeKey(edge, !horizontal))) {
        const bool touches =
            horizontal
                ? across.top() <= designed.bottom() + 1 && across.bottom() + 1 >= designed.top()
                : across.left() <= designed.right() + 1 && across.right() + 1 >= designed.left();
        if (!touches)
            continue;
        const int start = horizontal ? across.left() : across.top();
        const int thickness = horizontal ? across.width() : across.height();
        return wireStart(start, thickness, width, scale, origin) + (edge == start ? 0 : width);
    }
    return origin + scaled(edge, scale);
}

QRect wireGeometry(const QWidget *window, const WireEdges &wires, const QRect &designed) {
    const double scale = layoutScale(window);
    const QPoint origin = window->property(OriginProperty).toPoint();
    const int width = wireWidth(window, std::min(designed.width(), designed.height()));
    const auto end = [&](int edge, int from) {
        return wireEnd(wires, designed, edge, width, scale, from);
    };
    if (isHorizontal(designed)) {
        const int left = end(designed.left(), origin.x());
        const int right = end(designed.left() + designed.width(), origin.x());
        return {left, wireStart(designed.top(), designed.height(), width, scale, origin.y()),
                right - left, width};
    }
    const int top = end(designed.top(), origin.y());
    const int bottom = end(designed.top() + designed.height(), origin.y());
    return {wireStart(designed.left(), designed.width(), width, scale, origin.x()), top, width,
            bottom - top};
}

// Places a control of the window; wires holds the window's wires when the control is one.
void place(QWidget *widget, const QRect &designed, const WireEdges &wires) {
    const QWidget *window = widget->window();
    widget->setProperty(GeometryProperty, designed);
    widget->setGeometry(isWire(widget) ? wireGeometry(window, wires, designed)
                                       : drawnGeometry(window, designed));
}

} // namespace

double layoutScale(const QWidget *widget) {
    const QVariant scale = widget->window()->property(ScaleProperty);
    return scale.isValid() ? scale.toDouble() : 1.0;
}

QRect designedGeometry(const QWidget *widget) {
    const QVariant designed = widget->property(GeometryProperty);
    return designed.isValid() ? designed.toRect() : widget->geometry();
}

QRect drawnGeometry(const QWidget *window, const QRect &designed) {
    const QVariant scale = window->property(ScaleProperty);
    if (!scale.isValid())
        return designed;
    const QPoint origin = window->property(OriginProperty).toPoint();
    const QPoint topLeft = scaledPoint(designed.topLeft(), scale.toDouble(), origin);
    const QPoint end = scaledPoint(designed.topLeft() + QPoint(designed.width(), designed.height()),
                                   scale.toDouble(), origin);
    return {topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y())};
}

void placeDesigned(QWidget *widget, const QRect &designed) {
    const QWidget *window = widget->window();
    if ((!window->property(ScaleProperty).isValid() && !isWire(widget)) ||
        widget->parentWidget() != window) {
        widget->setGeometry(designed);
        return;
    }
    place(widget, designed, isWire(widget) ? designedWires(window) : WireEdges());
}

QRect drawnGeometryOf(const QWidget *control, const QRect &designed) {
    const QWidget *window = control->window();
    if (control->parentWidget() != window)
        return designed;
    return isWire(control) ? wireGeometry(window, designedWires(window), designed)
                           : drawnGeometry(window, designed);
}

void placeAsWire(QWidget *wire) {
    if (!wire->property(GeometryProperty).isValid())
        wire->setProperty(GeometryProperty, wire->geometry());
    wire->setProperty(WireProperty, true);
    QWidget *window = wire->window();
    window->setProperty(WiresProperty, QVariant());
    // Unscaled and not widened, a wire is drawn as designed: start-up places nothing.
    if (window->property(ScaleProperty).isValid() || window->property(WideningProperty).toInt())
        placeDesigned(wire, designedGeometry(wire));
}

int wireWidth(const QWidget *window, int designed) {
    const int widening = window->window()->property(WideningProperty).toInt();
    return std::max(1, scaled(designed, layoutScale(window))) + widening;
}

void setWireWidening(QWidget *window, int pixels) {
    if (window->property(WideningProperty).toInt() == pixels)
        return;
    window->setProperty(WideningProperty, pixels);
    const WireEdges wires = designedWires(window);
    const QList<QWidget *> controls = placedControls(window);
    for (QWidget *control : controls)
        if (isWire(control))
            place(control, designedGeometry(control), wires);
}

int gridCellPadding(const QTableWidget *grid) {
    // Item views keep the focus frame's margin and one pixel more on either side of a text.
    const int margin = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
    return 2 * margin + (grid->showGrid() ? 1 : 0);
}

void keepOutOfLayout(QWidget *widget) {
    widget->setProperty(UnplacedProperty, true);
}

void scaleLayout(QWidget *window, double scale, QPoint origin) {
    const QList<QWidget *> controls = placedControls(window);
    if (!window->property(ScaleProperty).isValid()) {
        keepDesigned(window);
        for (QWidget *control : controls)
            keepDesigned(control);
    }
    window->setProperty(ScaleProperty, scale);
    window->setProperty(OriginProperty, origin);
    scaleFont(window, scale);
    const WireEdges wires = designedWires(window);
    for (QWidget *control : controls) {
        if (!control->property(GeometryProperty).isValid())
            continue;
        scaleFont(control, scale);
        scaleGrid(control, scale);
        place(control, designedGeometry(control), wires);
    }
}
