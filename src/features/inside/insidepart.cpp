// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "inside/insidepart.h"

#include <QKeyEvent>
#include <QPainter>

namespace {

// Shows one adder or gate as a widget and puts its present levels into words. The constructor
// takes place and picture from the spec, and painting adds letters to a full adder and a frame to
// the focused part. The part stores no signal levels: describe gets them from its caller. Opening
// is only reported, by a signal that adders alone emit, and the receiver decides what follows.
QString pictureOf(InsidePartKind kind) {
    switch (kind) {
    case InsidePartKind::HalfAdder:
        return QStringLiteral(":/assets/halfadder.svg");
    case InsidePartKind::Xor:
        return QStringLiteral(":/assets/xorgate.svg");
    case InsidePartKind::And:
        return QStringLiteral(":/assets/andgate.svg");
    case InsidePartKind::Or:
        return QStringLiteral(":/assets/orgate.svg");
    case InsidePartKind::FullAdder:
        return QStringLiteral(":/assets/fulladder.svg");
    }
    return {};
}

QChar digit(bool level) {
    return level ? QLatin1Char('1') : QLatin1Char('0');
}

} // namespace

InsidePart::InsidePart(const InsidePartSpec &spec, QWidget *parent)
    : ImageWidget(parent), m_spec(spec) {
    setGeometry(spec.rect);
    setFocusPolicy(Qt::StrongFocus);
    setPicture(pictureOf(spec.kind));
}

// The levels come in the spec's order, with an adder's carry before its sum. The two are joined as
// binary digits, so 1 + 1 + 0 with carry 1 and sum 0 reads 10. A full adder needs three inputs,
// the other kinds two.
QString InsidePart::describe(const InsidePartSpec &spec, const std::vector<bool> &in,
                             const std::vector<bool> &out) {
    switch (spec.kind) {
    case InsidePartKind::FullAdder:
        return tr("Full adder %1: %2 + %3 + %4 = %5")
            .arg(spec.number)
            .arg(digit(in[0]))
            .arg(digit(in[1]))
            .arg(digit(in[2]))
            .arg(QString(digit(out[0])) + digit(out[1]));
    case InsidePartKind::HalfAdder:
        return tr("Half adder %1: %2 + %3 = %4")
            .arg(spec.number)
            .arg(digit(in[0]))
            .arg(digit(in[1]))
            .arg(QString(digit(out[0])) + digit(out[1]));
    case InsidePartKind::Xor:
        return tr("XOR: %1, %2 gives %3").arg(digit(in[0])).arg(digit(in[1])).arg(digit(out[0]));
    case InsidePartKind::And:
        return tr("AND: %1, %2 gives %3").arg(digit(in[0])).arg(digit(in[1])).arg(digit(out[0]));
    case InsidePartKind::Or:
        return tr("OR: %1, %2 gives %3").arg(digit(in[0])).arg(digit(in[1])).arg(digit(out[0]));
    }
    return {};
}

void InsidePart::paintEvent(QPaintEvent *event) {
    ImageWidget::paintEvent(event);
    QPainter painter(this);
    if (m_spec.kind == InsidePartKind::FullAdder) {
        // Its pins and its stage lettered on the body, in the picture's own units.
        const QSize designed = sizeHint();
        // With the painter scaled, the fixed margins and the 15-pixel font grow with the picture:
        // at twice the designed size the letters are 30 pixels.
        painter.scale(width() / qreal(designed.width()), height() / qreal(designed.height()));
        QFont font = painter.font();
        font.setPixelSize(15);
        painter.setFont(font);
        painter.setPen(Qt::black);
        const QRect inner = QRect(QPoint(), designed).adjusted(18, 16, -18, -16);
        painter.drawText(inner, Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("X       Y"));
        painter.drawText(inner, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Cin"));
        painter.drawText(inner, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Cout"));
        painter.drawText(inner, Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("S"));
        font.setBold(true);
        painter.setFont(font);
        painter.drawText(inner.adjusted(0, 18, 0, -18), Qt::AlignCenter,
                         tr("FA %1").arg(m_spec.number));
        // The focus frame below is measured in widget pixels, so the picture's scale has to go
        // first.
        painter.resetTransform();
    }
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        // Drawn inwards to keep the two-pixel pen inside the widget.
        painter.drawRect(rect().adjusted(1, 1, -2, -2));
    }
}

void InsidePart::mouseDoubleClickEvent(QMouseEvent *event) {
    if (m_spec.opens())
        emit opened();
    // Accepted for gates too, so that a double-click on one does not go on to the drawing behind
    // it.
    event->accept();
}

void InsidePart::keyPressEvent(QKeyEvent *event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && m_spec.opens()) {
        emit opened();
        return;
    }
    QWidget::keyPressEvent(event);
}
