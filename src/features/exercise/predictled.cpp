// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/predictled.h"

#include "panel/shapewidget.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

PredictLed::PredictLed(ShapeWidget *led, const QString &bit)
    : QCheckBox(led->parentWidget()), m_led(led) {
    setObjectName(QStringLiteral("predict") + bit);
    setAccessibleName(tr("Predict %1").arg(bit));
    setCursor(Qt::PointingHandCursor);
    // A Tab stop only while an exercise asks for the product.
    setFocusPolicy(Qt::NoFocus);
    // The window's scale moves and resizes the LED; the overlay keeps to it.
    led->installEventFilter(this);
    followLed();
    hide();
}

void PredictLed::setLook(Look look, Mark mark) {
    m_look = look;
    m_mark = mark;
    setEnabled(look == Predicting);
    update();
}

void PredictLed::followLed() {
    // Room above and right of the LED for the mark.
    const QRect box = m_led->geometry();
    setGeometry(box.adjusted(0, -box.height() / 4, box.width() / 3, 0));
    raise();
}

bool PredictLed::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_led && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        followLed();
    return QCheckBox::eventFilter(watched, event);
}

bool PredictLed::hitButton(const QPoint &pos) const {
    return QRect(QPoint(0, height() - m_led->height()), m_led->size()).contains(pos);
}

void PredictLed::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF ring = QRectF(QPointF(0, height() - m_led->height()), QSizeF(m_led->size()))
                            .adjusted(1.5, 1.5, -1.5, -1.5);
    const qreal size = ring.height();
    if (m_look == Predicting) {
        // A lit prediction fills the ring pale red, the LED's own colour, so it reads as
        // "I expect this lit" without showing the real state.
        painter.setPen(QPen(QColor(128, 128, 128), std::max(2.0, size / 12)));
        painter.setBrush(isChecked() ? QColor(255, 170, 170) : QColor(235, 235, 235));
        painter.drawEllipse(ring);
        QFont font = painter.font();
        font.setPixelSize(std::max(8, static_cast<int>(size * 0.6)));
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(QColor(80, 80, 80));
        painter.drawText(ring, Qt::AlignCenter, QStringLiteral("?"));
        if (hasFocus()) {
            painter.setPen(QPen(palette().highlight().color(), 2, Qt::DotLine));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(ring.adjusted(-1, -1, 1, 1));
        }
        return;
    }
    // The mark right of the LED: a tick and a cross differ in shape, not only colour.
    // Over the LED's upper right, haloed in white so it reads on a lit and a dark LED.
    const QRectF mark(ring.right() - size * 0.3, ring.top() - size * 0.2, size * 0.55, size * 0.55);
    QPainterPath path;
    QColor colour;
    if (m_mark == Right) {
        colour = QColor(0, 140, 0);
        path.moveTo(mark.left(), mark.center().y());
        path.lineTo(mark.left() + mark.width() * 0.4, mark.bottom());
        path.lineTo(mark.right(), mark.top());
    } else if (m_mark == Wrong) {
        colour = QColor(210, 0, 0);
        path.moveTo(mark.topLeft());
        path.lineTo(mark.bottomRight());
        path.moveTo(mark.topRight());
        path.lineTo(mark.bottomLeft());
    } else {
        return;
    }
    const qreal width = std::max(2.5, size / 9);
    painter.setPen(QPen(Qt::white, width + 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
}
