// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "inside/insidedrawing.h"

#include "panel/shapewidget.h"
#include "signalview/levelsview.h"

#include <QLabel>

#include <cmath>

namespace {

// The bar that draws the stretch from a to b: three pixels across, centred on the line,
// running one pixel past either end so stretches that meet at a corner overlap.
QRect bar(QPoint a, QPoint b) {
    return {QPoint(std::min(a.x(), b.x()) - 1, std::min(a.y(), b.y()) - 1),
            QPoint(std::max(a.x(), b.x()) + 1, std::max(a.y(), b.y()) + 1)};
}

constexpr int UprightPinWidth = 70; // the space between a full adder's X and Y wires
constexpr int PinFontSize = 15;

} // namespace

InsideDrawing::InsideDrawing(QWidget *parent) : QWidget(parent) {
    setAutoFillBackground(true);
    // Black on white, as the circuit windows, under a dark desktop scheme too.
    QPalette paper = palette();
    paper.setColor(QPalette::Window, Qt::white);
    paper.setColor(QPalette::WindowText, Qt::black);
    setPalette(paper);
}

QRect InsideDrawing::drawn(const QRect &designed) const {
    const auto at = [this](int designedEdge) {
        return static_cast<int>(std::lround(designedEdge * m_scale));
    };
    const QPoint topLeft(at(designed.left()), at(designed.top()));
    return {topLeft, QPoint(at(designed.left() + designed.width()) - 1,
                            at(designed.top() + designed.height()) - 1)};
}

void InsideDrawing::build(const InsideLevel &level, double scale) {
    for (Drawn &wire : m_wires) {
        qDeleteAll(wire.shapes);
        delete wire.pin;
    }
    m_wires.clear();
    m_scale = scale;
    setFixedSize(drawn(QRect(QPoint(), level.size)).size());
    QFont font = this->font();
    font.setPixelSize(std::max(1, static_cast<int>(std::floor(PinFontSize * scale))));
    setFont(font);
    for (const InsideWire &wire : level.wires) {
        Drawn shown;
        for (qsizetype i = 1; i < wire.line.size(); ++i) {
            auto *stretch = new ShapeWidget(this);
            stretch->setGeometry(drawn(bar(wire.line[i - 1], wire.line[i])));
            shown.shapes.append(stretch);
        }
        for (const QPoint &at : wire.dots) {
            auto *dot = new ShapeWidget(this);
            dot->setShape(ShapeWidget::Circle);
            dot->setGeometry(drawn(QRect(at - QPoint(5, 5), QSize(12, 12))));
            shown.shapes.append(dot);
        }
        shown.name = wire.label;
        if (!wire.label.isEmpty())
            shown.pin = addPin(wire);
        for (ShapeWidget *shape : std::as_const(shown.shapes))
            shape->show();
        m_wires.push_back(std::move(shown));
    }
}

QLabel *InsideDrawing::addPin(const InsideWire &wire) {
    // Beside the free end, touching it: beyond it for an upright wire, over the free
    // stretch of a level one, wrapping there if need be, so no part covers it.
    const QPoint end = wire.labelAtStart ? wire.line.first() : wire.line.last();
    const QPoint next = wire.labelAtStart ? wire.line.at(1) : wire.line.at(wire.line.size() - 2);
    const QRect stretch = drawn(bar(end, next));
    auto *pin = new QLabel(this);
    pin->setObjectName(wire.pin);
    pin->setText(QStringLiteral("%1 = 0").arg(wire.label));
    QRect box;
    if (end.x() == next.x()) {
        const int width = drawn(QRect(0, 0, UprightPinWidth, 1)).width();
        const int height = pin->fontMetrics().height();
        box = QRect(stretch.center().x() - width / 2 + 1,
                    end.y() < next.y() ? stretch.top() - height : stretch.bottom() + 1, width,
                    height);
        pin->setAlignment(Qt::AlignCenter);
    } else {
        pin->setWordWrap(true);
        const int height = pin->heightForWidth(stretch.width());
        box = QRect(stretch.left(), stretch.top() - height, stretch.width(), height);
        pin->setAlignment(Qt::AlignBottom | (end.x() < next.x() ? Qt::AlignLeft : Qt::AlignRight));
    }
    pin->setGeometry(box);
    pin->show();
    return pin;
}

void InsideDrawing::showWire(std::size_t wire, bool level, bool coloured) {
    Drawn &shown = m_wires[wire];
    const QColor colour = coloured && level ? LevelsView::levelColor() : QColor();
    for (ShapeWidget *shape : std::as_const(shown.shapes))
        shape->setLevelColor(colour);
    if (shown.pin)
        shown.pin->setText(QStringLiteral("%1 = %2").arg(shown.name).arg(level ? 1 : 0));
}
