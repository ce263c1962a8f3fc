// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later

#include "panel/shapewidget.h"

#include <QPainter>

#include <algorithm>

ShapeWidget::ShapeWidget(QWidget *parent) : QWidget(parent) {}

void ShapeWidget::setShape(Shape shape) {
    if (m_shape == shape)
        return;
    m_shape = shape;
    changed();
}

void ShapeWidget::setBrushColor(const QColor &color) {
    if (m_brushColor == color)
        return;
    m_brushColor = color;
    changed();
}

void ShapeWidget::setBrushStyle(Qt::BrushStyle style) {
    if (m_brushStyle == style)
        return;
    m_brushStyle = style;
    changed();
}

void ShapeWidget::setLevelColor(const QColor &color) {
    if (m_levelColor == color)
        return;
    m_levelColor = color;
    changed();
}

void ShapeWidget::setStrongColors(bool strong) {
    if (m_strongColors == strong)
        return;
    m_strongColors = strong;
    changed();
}

void ShapeWidget::changed() {
    if (m_drawnBy)
        m_drawnBy->update(geometry().translated(-m_drawnBy->pos()));
    else
        update();
}

void ShapeWidget::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    draw(painter, rect());
}

namespace {

// The designed hue at full saturation and this brightness.
QColor shade(const QColor &color, int value) {
    return QColor::fromHsv(color.hsvHue(), 255, value);
}

} // namespace

void ShapeWidget::draw(QPainter &painter, const QRect &rect) const {
    const QColor outline = m_levelColor.isValid() ? m_levelColor : QColor(Qt::black);
    QBrush fill =
        m_levelColor.isValid() ? QBrush(m_levelColor) : QBrush(m_brushColor, m_brushStyle);
    // Pale hatching beside a pale solid fill is lost on a projector: dark against bright
    // tells lit from dark at a glance (at least 3:1 in luminance for each designed colour).
    QBrush under(Qt::NoBrush);
    if (m_strongColors && !m_levelColor.isValid()) {
        if (m_brushStyle == Qt::SolidPattern) {
            fill.setColor(QColor::fromHsv(m_brushColor.hsvHue(),
                                          std::max(m_brushColor.hsvSaturation(), 200), 255));
        } else {
            under = QBrush(shade(m_brushColor, 60));
            fill.setColor(shade(m_brushColor, 150));
        }
    }
    if (m_shape == Rectangle && fill.style() == Qt::SolidPattern && fill.color() == outline) {
        // Outline and fill of one colour cover the box alike: one fill, without stroking,
        // keeps the many wires of a switch cycle cheap.
        painter.fillRect(rect, outline);
        return;
    }
    painter.save();
    painter.setPen(QPen(outline, 1));
    painter.setBrush(fill);
    // Patterns line up with the shape, wherever the painter's origin is.
    painter.setBrushOrigin(rect.topLeft());
    // The pen is centred on the path: inset by half a pixel so the outline stays inside.
    const QRectF box = QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5);
    if (m_shape == Circle)
        painter.setRenderHint(QPainter::Antialiasing);
    const auto drawShape = [&] {
        if (m_shape == Circle)
            painter.drawEllipse(box);
        else
            painter.drawRect(box);
    };
    if (under.style() != Qt::NoBrush) {
        painter.save();
        painter.setBrush(under);
        drawShape();
        painter.restore();
    }
    drawShape();
    painter.restore();
}
