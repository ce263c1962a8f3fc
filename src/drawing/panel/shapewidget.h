// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

class QPainter;

// A rectangle or circle filled with one brush and outlined by a 1-pixel black pen:
// the wires, dots, switch parts and LEDs of the schematics are all made of these.
class ShapeWidget : public QWidget {
    Q_OBJECT
    Q_PROPERTY(Shape shape READ shape WRITE setShape)
    Q_PROPERTY(QColor brushColor READ brushColor WRITE setBrushColor)
    Q_PROPERTY(Qt::BrushStyle brushStyle READ brushStyle WRITE setBrushStyle)

public:
    enum Shape { Rectangle, Circle };
    Q_ENUM(Shape)

    explicit ShapeWidget(QWidget *parent = nullptr);

    Shape shape() const { return m_shape; }
    void setShape(Shape shape);
    QColor brushColor() const { return m_brushColor; }
    void setBrushColor(const QColor &color);
    Qt::BrushStyle brushStyle() const { return m_brushStyle; }
    void setBrushStyle(Qt::BrushStyle style);

    // Draws fill and outline in one colour instead, solid, to show a wire's level; an
    // invalid colour brings the designed look back.
    QColor levelColor() const { return m_levelColor; }
    void setLevelColor(const QColor &color);

    // Draws the designed brush for a projector: a hatched shape dark with a stronger
    // hatch, a solid one more saturated. Off, the designed colours exactly.
    bool strongColors() const { return m_strongColors; }
    void setStrongColors(bool strong);

    QSize sizeHint() const override { return {65, 65}; }

    // Draws the shape into this box of another painter, exactly as it paints itself.
    void draw(QPainter &painter, const QRect &box) const;
    // The widget that draws this shape in its place while the shape itself stays hidden
    // (a ShapeLayer); changes repaint it there. Null while the shape paints itself.
    QWidget *drawnBy() const { return m_drawnBy; }
    void setDrawnBy(QWidget *layer) { m_drawnBy = layer; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void changed();

    Shape m_shape = Rectangle;
    QColor m_brushColor = Qt::black;
    Qt::BrushStyle m_brushStyle = Qt::SolidPattern;
    QColor m_levelColor;
    bool m_strongColors = false;
    QPointer<QWidget> m_drawnBy;
};
