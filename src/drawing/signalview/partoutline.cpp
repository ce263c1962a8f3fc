// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "signalview/partoutline.h"

#include "panel/shapewidget.h"

#include <QPainter>

#include <algorithm>

// Keeps a list of widgets and rectangles and strokes a rectangle round each. setOutlined replaces
// the lists and repaints just the region that rings() computes for the old and new outlines, so
// rings() has to cover whatever paintEvent draws. Widgets are held by guarded pointers, and both
// drawing and region go through outlined(), which drops those already deleted. The free functions
// at the end find the widgets belonging to one signal identity.
PartOutline::PartOutline(QWidget *parent, const QPen &pen, int margin)
    : Overlay(parent), m_pen(pen), m_margin(margin) {}

void PartOutline::setOutlined(const QList<QWidget *> &parts, const QList<QRect> &areas) {
    if (parts == outlined() && areas == m_areas && (!isHidden() || parts.isEmpty()))
        return;
    // Only the rings that go or come are painted again: the outline lies over the whole
    // drawing, and all of it under the outline would be repainted otherwise.
    const QRegion before = rings();
    m_parts.clear();
    for (QWidget *part : parts)
        m_parts << part;
    m_areas = areas;
    if (m_parts.isEmpty() && m_areas.isEmpty()) {
        hide();
        return;
    }
    if (isHidden()) {
        showOver();
        return;
    }
    update(before | rings());
}

// With a margin of 4 and a pen of 2, half is 3, so the band runs from 7 down to 1 pixel outside
// the part.
QRegion PartOutline::rings() const {
    // Each ring is a band of the pen's width, a pixel more each side for the smoothing.
    const int half = static_cast<int>(m_pen.widthF() / 2) + 2;
    const QMargins outer(m_margin + half, m_margin + half, m_margin + half, m_margin + half);
    // Held at 0 when the pen is wider than the margin allows, so the hole never gets smaller than
    // the part by this.
    const int in = std::max(0, m_margin - half);
    const QMargins inner(in, in, in, in);
    QRegion region;
    const auto ring = [&](const QRect &rect) {
        region |= QRegion(rect + outer) - QRegion((rect + inner).adjusted(0, 0, -1, -1));
    };
    for (QWidget *part : outlined())
        ring(part->geometry());
    for (const QRect &area : m_areas)
        ring(area);
    return region;
}

QList<QWidget *> PartOutline::outlined() const {
    QList<QWidget *> parts;
    for (const QPointer<QWidget> &part : m_parts)
        if (part)
            parts << part;
    return parts;
}

void PartOutline::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(m_pen);
    painter.setBrush(Qt::NoBrush);
    const QMarginsF out(m_margin, m_margin, m_margin, m_margin);
    for (QWidget *part : outlined())
        painter.drawRect(QRectF(part->geometry()) + out);
    for (const QRect &area : std::as_const(m_areas))
        painter.drawRect(QRectF(area) + out);
}

QWidget *drivingPicture(QWidget *window, const SignalNetlist &netlist, int identity) {
    for (const SignalNet &net : netlist.nets) {
        if (net.identity != identity)
            continue;
        for (const QString &terminal : net.terminals) {
            // "Image4.out1" yields "Image4"; terminals without an output lead give -1 and are
            // passed over.
            const qsizetype dot = terminal.indexOf(QLatin1String(".out"));
            if (dot > 0)
                if (auto *picture = window->findChild<QWidget *>(terminal.left(dot)))
                    return picture;
        }
    }
    return nullptr;
}

QList<QWidget *> wireParts(QWidget *window, const SignalNetlist &netlist, int identity) {
    QList<QWidget *> parts;
    if (QWidget *picture = drivingPicture(window, netlist, identity))
        parts << picture;
    // Several nets may carry the same identity, so the search goes on after the first.
    for (const SignalNet &net : netlist.nets)
        if (net.identity == identity)
            for (ShapeWidget *shape : net.shapes)
                parts << shape;
    return parts;
}
