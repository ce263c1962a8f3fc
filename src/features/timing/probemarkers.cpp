// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "timing/probemarkers.h"

#include "panel/shapelayer.h"
#include "panel/shapewidget.h"
#include "scale/layoutscale.h"
#include "timing/timingdiagram.h"
#include "windows/circuitwindow.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

ProbeMarkers::ProbeMarkers(CircuitWindow *window) : Overlay(window), m_window(window) {
    setObjectName(QStringLiteral("probeMarkers"));
}

void ProbeMarkers::setWires(const std::vector<int> &identities) {
    m_wires = identities;
    if (m_wires.empty()) {
        hide();
        return;
    }
    showOver();
    update();
}

// Beside the longest piece of the wire that leaves room, as near its middle as it can; a
// smaller marker where a full one does not fit; on the middle of the piece where nothing
// beside it is free, still clear of its ends, where it meets its contacts.
QRect ProbeMarkers::place(int identity, const QList<QRect> &taken) const {
    const double scale = layoutScale(m_window);
    const int gap = std::max(2, static_cast<int>(std::lround(3 * scale)));
    QList<QRect> pieces;
    for (const SignalNet &net : m_window->netlist().nets)
        if (net.identity == identity)
            for (const ShapeWidget *shape : net.shapes)
                if (shape->shape() == ShapeWidget::Rectangle)
                    pieces << shape->geometry();
    const auto length = [](const QRect &piece) { return std::max(piece.width(), piece.height()); };
    std::ranges::stable_sort(
        pieces, [&](const QRect &one, const QRect &other) { return length(one) > length(other); });
    // What a marker must not cover: every part of the drawing but the frame it lies on. A
    // shape wholly around a marker is such a frame, as the drawing's white one.
    QList<QRect> parts = taken, shapes;
    for (QObject *child : m_window->children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (!widget || widget == this || widget->isWindow() || qobject_cast<ShapeLayer *>(widget) ||
            widget->testAttribute(Qt::WA_TransparentForMouseEvents))
            continue;
        if (qobject_cast<ShapeWidget *>(widget))
            shapes << widget->geometry();
        else if (!widget->isHidden())
            parts << widget->geometry();
    }
    const auto clear = [&](const QRect &marker, const QRect &on) {
        if (!rect().contains(marker))
            return false;
        const QRect room = marker.adjusted(-gap, -gap, gap, gap);
        return std::ranges::none_of(parts,
                                    [&](const QRect &part) { return part.intersects(room); }) &&
               std::ranges::none_of(shapes, [&](const QRect &shape) {
                   return shape != on && shape.intersects(room) && !shape.contains(room);
               });
    };
    constexpr std::array<double, 7> along = {0.5, 0.35, 0.65, 0.2, 0.8, 0.1, 0.9};
    const int full = std::max(12, static_cast<int>(std::lround(18 * scale)));
    const int small = std::max(10, static_cast<int>(std::lround(13 * scale)));
    for (int size : {full, small})
        for (const QRect &wire : std::as_const(pieces)) {
            const bool across = wire.width() >= wire.height();
            // Centre to centre, the marker stands this far off the wire.
            const int off = (across ? wire.height() : wire.width()) / 2 + 2 * gap + size / 2;
            for (double at : along)
                for (int side : {-1, 1}) {
                    QRect marker(0, 0, size, size);
                    const QPoint centre = wire.center();
                    marker.moveCenter(
                        across ? QPoint(wire.left() + static_cast<int>(at * wire.width()),
                                        centre.y() + side * off)
                               : QPoint(centre.x() + side * off,
                                        wire.top() + static_cast<int>(at * wire.height())));
                    if (clear(marker, {}))
                        return marker;
                }
        }
    for (const QRect &wire : std::as_const(pieces)) {
        QRect marker(0, 0, small, small);
        marker.moveCenter(wire.center());
        if (clear(marker, wire))
            return marker;
    }
    // A signal inside a block has no wire to mark.
    if (pieces.isEmpty())
        return {};
    // A wire with no room at all still shows its number on its middle.
    QRect marker(0, 0, small, small);
    marker.moveCenter(pieces.first().center());
    return marker;
}

QList<QRect> ProbeMarkers::markerRects() const {
    QList<QRect> rects;
    for (int identity : m_wires)
        rects << place(identity, rects);
    return rects;
}

void ProbeMarkers::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const QList<QRect> rects = markerRects();
    for (qsizetype i = 0; i < rects.size(); ++i)
        if (!rects[i].isNull())
            TimingDiagram::paintProbeNumber(painter, rects[i], static_cast<int>(i) + 1);
}
