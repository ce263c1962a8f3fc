// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shapelayer.h"

#include "layoutscale.h"
#include "shapewidget.h"

#include <QPaintEvent>
#include <QPainter>
#include <QSet>

QList<ShapeLayer *> ShapeLayer::drawTogether(QWidget *window, const QList<ShapeWidget *> &shapes) {
    const QSet<const QObject *> wanted(shapes.cbegin(), shapes.cend());
    struct Run {
        QList<ShapeWidget *> shapes;
        QWidget *above = nullptr; // the first widget stacked over the run
    };
    QList<Run> runs(1);
    for (QObject *child : window->children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        // Hidden widgets draw nothing, so they part no run.
        if (!widget || widget->isWindow() || widget->isHidden())
            continue;
        if (wanted.contains(widget)) {
            runs.last().shapes.append(static_cast<ShapeWidget *>(widget));
        } else if (!runs.last().shapes.isEmpty()) {
            runs.last().above = widget;
            runs.append(Run{});
        }
    }
    QList<ShapeLayer *> layers;
    for (const Run &run : std::as_const(runs)) {
        if (run.shapes.isEmpty())
            continue;
        auto *layer = new ShapeLayer(window, run.shapes);
        // Where the run's shapes painted (a new widget starts on top).
        if (run.above)
            layer->stackUnder(run.above);
        // The whole drawing, scaled with it like any control of the layout; stacked after
        // its shapes, it is placed after them, so it fits itself to where they have gone.
        placeDesigned(layer, QRect(QPoint(), designedGeometry(window).size()));
        layer->fit();
        layers.append(layer);
    }
    return layers;
}

ShapeLayer::ShapeLayer(QWidget *window, QList<ShapeWidget *> shapes)
    : QWidget(window), m_shapes(std::move(shapes)) {
    for (ShapeWidget *shape : std::as_const(m_shapes)) {
        shape->setDrawnBy(this);
        shape->hide();
    }
}

// The layer takes the mouse, and paints, on its shapes only: a hover between them finds
// what lies underneath, as it did with the shapes on their own.
void ShapeLayer::fit() {
    QRegion covered;
    for (const ShapeWidget *shape : std::as_const(m_shapes))
        covered += shape->geometry().translated(-pos());
    if (covered != mask())
        setMask(covered);
}

void ShapeLayer::moveEvent(QMoveEvent *event) {
    QWidget::moveEvent(event);
    fit();
}

void ShapeLayer::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    fit();
}

ShapeWidget *ShapeLayer::shapeAt(QPoint point) const {
    const QPoint inWindow = point + pos();
    for (auto shape = m_shapes.crbegin(); shape != m_shapes.crend(); ++shape)
        if ((*shape)->geometry().contains(inWindow))
            return *shape;
    return nullptr;
}

void ShapeLayer::paintEvent(QPaintEvent *event) {
    QPainter painter(this);
    const QRegion &region = event->region();
    const QRect bounds = region.boundingRect();
    const bool simple = region.rectCount() <= 1;
    for (const ShapeWidget *shape : std::as_const(m_shapes)) {
        const QRect box = shape->geometry().translated(-pos());
        if (box.intersects(bounds) && (simple || region.intersects(box)))
            shape->draw(painter, box);
    }
}
