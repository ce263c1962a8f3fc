#include "shapewidget.h"

#include <QPainter>

ShapeWidget::ShapeWidget(QWidget *parent) : QWidget(parent) {}

void ShapeWidget::setShape(Shape shape) {
    if (m_shape == shape)
        return;
    m_shape = shape;
    update();
}

void ShapeWidget::setBrushColor(const QColor &color) {
    if (m_brushColor == color)
        return;
    m_brushColor = color;
    update();
}

void ShapeWidget::setBrushStyle(Qt::BrushStyle style) {
    if (m_brushStyle == style)
        return;
    m_brushStyle = style;
    update();
}

void ShapeWidget::setLevelColor(const QColor &color) {
    if (m_levelColor == color)
        return;
    m_levelColor = color;
    update();
}

void ShapeWidget::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    if (m_levelColor.isValid()) {
        painter.setPen(QPen(m_levelColor, 1));
        painter.setBrush(m_levelColor);
    } else {
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(QBrush(m_brushColor, m_brushStyle));
    }
    // The pen is centred on the path: inset by half a pixel so the outline stays inside.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (m_shape == Circle) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawEllipse(box);
    } else {
        painter.drawRect(box);
    }
}
