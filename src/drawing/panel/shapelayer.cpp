// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/shapelayer.h"

#include "panel/imagewidget.h"
#include "panel/shapewidget.h"
#include "scale/layoutscale.h"

#include <QHash>
#include <QPaintEvent>
#include <QPainter>
#include <QSet>

#include <array>

namespace {

// Whether drawing the shape sets every pixel of its box, whatever its (opaque) level
// colour.
bool coversItsBox(const ShapeWidget *shape) {
    return shape->shape() == ShapeWidget::Rectangle && shape->brushStyle() == Qt::SolidPattern &&
           shape->brushColor().alpha() == 255;
}

} // namespace

QList<ShapeLayer *> ShapeLayer::drawTogether(QWidget *window, const QList<ShapeWidget *> &shapes) {
    const QSet<const QObject *> wanted(shapes.cbegin(), shapes.cend());
    struct Run {
        QList<ShapeWidget *> shapes;
        QWidget *above = nullptr; // the first widget stacked over the run
        QRegion pictures;         // what the pictures stacked under it cover
    };
    // One width for every wire, whatever the scale; dots keep their own size.
    for (ShapeWidget *shape : shapes)
        if (shape->shape() == ShapeWidget::Rectangle)
            placeAsWire(shape);
    QList<Run> runs(1);
    QRegion pictures; // what the pictures below the present run cover
    for (QObject *child : window->children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        // Hidden widgets draw nothing, so they part no run.
        if (!widget || widget->isWindow() || widget->isHidden())
            continue;
        if (wanted.contains(widget)) {
            runs.last().shapes.append(static_cast<ShapeWidget *>(widget));
            continue;
        }
        if (!runs.last().shapes.isEmpty()) {
            runs.last().above = widget;
            runs.last().pictures = pictures;
            runs.append(Run{});
        }
        if (auto *picture = qobject_cast<ImageWidget *>(widget);
            picture && !picture->picture().isEmpty())
            pictures += widget->geometry();
    }
    runs.last().pictures = pictures;
    QList<ShapeLayer *> layers;
    for (const Run &run : std::as_const(runs)) {
        if (run.shapes.isEmpty())
            continue;
        // Three layers, bottom up. The wires that lie on a picture make an opaque one:
        // a picture is costly to draw, and Qt leaves out what an opaque widget covers.
        // Only those, since Qt adds up the opaque area each time anything moves. The
        // other wires come next, then the round dots. Each upper layer draws, where its
        // own shapes lie, every shape of the run that reaches there, in their order: the
        // pixels come out as with one widget per shape.
        QHash<const ShapeWidget *, std::size_t> kindOf;
        std::array<QList<ShapeWidget *>, 3> covering;
        for (ShapeWidget *shape : run.shapes) {
            const std::size_t kind = !coversItsBox(shape)                         ? 2
                                     : run.pictures.intersects(shape->geometry()) ? 0
                                                                                  : 1;
            kindOf.insert(shape, kind);
            covering[kind].append(shape);
        }
        QList<ShapeLayer *> stack;
        for (std::size_t kind = 0; kind < covering.size(); ++kind) {
            if (covering[kind].isEmpty())
                continue;
            QRegion area;
            for (const ShapeWidget *shape : std::as_const(covering[kind]))
                area += shape->geometry();
            // What a layer higher up covers, it draws again itself.
            QList<ShapeWidget *> drawn;
            for (ShapeWidget *shape : run.shapes)
                if (kindOf.value(shape) <= kind && area.intersects(shape->geometry()))
                    drawn.append(shape);
            stack.append(new ShapeLayer(window, drawn, covering[kind], kind == 0));
        }
        for (ShapeLayer *layer : std::as_const(stack)) {
            // Where the run's shapes painted (a new widget starts on top).
            if (run.above)
                layer->stackUnder(run.above);
            // The whole drawing, scaled with it like any control of the layout; stacked
            // after its shapes, it is placed after them, so it fits itself to where they
            // have gone.
            placeDesigned(layer, QRect(QPoint(), designedGeometry(window).size()));
            layer->fit();
        }
        layers += stack;
    }
    return layers;
}

ShapeLayer::ShapeLayer(QWidget *window, QList<ShapeWidget *> shapes, QList<ShapeWidget *> covering,
                       bool opaque)
    : QWidget(window), m_shapes(std::move(shapes)), m_covering(std::move(covering)) {
    setAttribute(Qt::WA_OpaquePaintEvent, opaque);
    for (ShapeWidget *shape : std::as_const(m_covering)) {
        shape->setDrawnBy(this);
        shape->hide();
    }
}

// The layer takes the mouse, and paints, on its shapes only: a hover between them finds
// what lies underneath, as it did with the shapes on their own.
void ShapeLayer::fit() {
    QRegion covered;
    for (const ShapeWidget *shape : std::as_const(m_covering))
        covered += shape->geometry().translated(-pos());
    if (covered != mask())
        setMask(covered);
}

void ShapeLayer::refit(QWidget *window) {
    const QList<ShapeLayer *> layers =
        window->findChildren<ShapeLayer *>(Qt::FindDirectChildrenOnly);
    for (ShapeLayer *layer : layers) {
        layer->fit();
        layer->update();
    }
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
