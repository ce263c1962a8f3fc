#include "shapewidget.h"

#include <QPainter>

ShapeWidget::ShapeWidget(QWidget *parent) : QWidget(parent) {
    updateOpaque();
}

// A solid rectangle covers every pixel of its box, so what lies beneath it (the frame, the
// leads of a picture) need not be painted again when it changes colour.
void ShapeWidget::updateOpaque() {
    setAttribute(Qt::WA_OpaquePaintEvent, m_shape == Rectangle &&
                                              m_brushStyle == Qt::SolidPattern &&
                                              m_brushColor.alpha() == 255);
}

void ShapeWidget::setShape(Shape shape) {
    if (m_shape == shape)
        return;
    m_shape = shape;
    updateOpaque();
    update();
}

void ShapeWidget::setBrushColor(const QColor &color) {
    if (m_brushColor == color)
        return;
    m_brushColor = color;
    updateOpaque();
    update();
}

void ShapeWidget::setBrushStyle(Qt::BrushStyle style) {
    if (m_brushStyle == style)
        return;
    m_brushStyle = style;
    updateOpaque();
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
