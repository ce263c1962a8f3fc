// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QWidget>

class ShapeWidget;

// Draws many shapes of a window from one widget. Qt pays for every widget it repaints
// (its own region arithmetic, a painter, a flush), and a window's wires are a hundred
// widgets: a layer repaints them as one. The shapes stay where the layout put them,
// hidden, and keep their geometry, names and colours; the layers draw each in its box,
// in their stacking order, take the mouse on them alone and stack where they were, so
// the picture and what a hover finds are the same as with the shapes on their own.
class ShapeLayer : public QWidget {
    Q_OBJECT

public:
    // Shapes that lie next to each other in the window's stacking order are drawn by up
    // to three layers stacked in their place; the widgets between such runs keep theirs.
    static QList<ShapeLayer *> drawTogether(QWidget *window, const QList<ShapeWidget *> &shapes);

    // After the window's shapes have moved or changed size in place, each layer of the
    // window takes the mouse and paints where they now are.
    static void refit(QWidget *window);

    // The topmost shape at this point of the layer, or null.
    ShapeWidget *shapeAt(QPoint point) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    ShapeLayer(QWidget *window, QList<ShapeWidget *> shapes, QList<ShapeWidget *> covering,
               bool opaque);
    void fit();

    QList<ShapeWidget *> m_shapes;   // what it draws, bottom first
    QList<ShapeWidget *> m_covering; // whose boxes make up the layer, where it paints
};
