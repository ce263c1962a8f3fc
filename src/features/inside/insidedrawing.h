// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "inside/insidelevel.h"

#include <QList>
#include <QWidget>

#include <vector>

class QLabel;
class ShapeWidget;

// One inside level drawn with the parts the circuit windows are drawn with, so the
// schematic reader reads it as it reads a window: each stretch of a wire a 3-pixel bar,
// each branch a 12-pixel dot, and each free end a pin label ("pinX0") beside it that
// names the wire and gives its level. Drawn at a scale, edges rounded as a scaled
// layout rounds them, so what meets in the level still meets.
class InsideDrawing : public QWidget {
    Q_OBJECT

public:
    explicit InsideDrawing(QWidget *parent);

    // Draws the level's wires afresh at that scale; the parts are the view's.
    void build(const InsideLevel &level, double scale);
    double scale() const { return m_scale; }
    // Where a box of the level is drawn.
    QRect drawn(const QRect &designed) const;
    // The wire at 1 or 0, in the level colour or black.
    void showWire(std::size_t wire, bool level, bool coloured);

private:
    struct Drawn {
        QList<ShapeWidget *> shapes;
        QLabel *pin = nullptr;
        QString name;
    };
    QLabel *addPin(const InsideWire &wire);

    double m_scale = 1;
    std::vector<Drawn> m_wires;
};
