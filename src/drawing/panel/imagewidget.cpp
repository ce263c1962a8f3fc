// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later

#include "panel/imagewidget.h"

#include "panel/leadpicture.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

#include <memory>

ImageWidget::ImageWidget(QWidget *parent) : QWidget(parent) {}

ImageWidget::~ImageWidget() = default;

void ImageWidget::setPicture(const QString &resource) {
    if (m_picture == resource)
        return;
    m_picture = resource;
    m_renderer = nullptr;
    m_colored = resource.isEmpty() || m_leadColors.isEmpty() ? nullptr
                                                             : leadPicture(resource, m_leadColors);
    update();
}

QSvgRenderer *ImageWidget::renderer() const {
    // Parsed when first needed: a window built but not yet shown need not read its pictures.
    if (!m_renderer && !m_picture.isEmpty())
        m_renderer = leadPicture(m_picture);
    return m_renderer.get();
}

void ImageWidget::setLeadColor(const QString &id, const QColor &color) {
    const QSvgRenderer *picture = renderer();
    if (!picture || !picture->elementExists(id) || m_leadColors.value(id) == color)
        return;
    if (color.isValid())
        m_leadColors.insert(id, color);
    else
        m_leadColors.remove(id);
    m_colored = m_leadColors.isEmpty() ? nullptr : leadPicture(m_picture, m_leadColors);
    // A toggle comes back to colourings seen before: keeping them saves parsing them again.
    if (m_colored && !m_seen.contains(m_colored))
        m_seen.append(m_colored);
    // Only the lead changes.
    const QRectF view = picture->viewBoxF();
    const QRectF lead = picture->boundsOnElement(id);
    update(QRectF(lead.x() * width() / view.width(), lead.y() * height() / view.height(),
                  lead.width() * width() / view.width(), lead.height() * height() / view.height())
               .toAlignedRect()
               .adjusted(-1, -1, 1, 1));
}

QPointF ImageWidget::leadEnd(const QString &id) const {
    const QSvgRenderer *picture = renderer();
    if (!picture || !picture->elementExists(id))
        return {};
    // A lead is a line from the picture's edge to its body: an input's usually starts at
    // the left edge and an output's ends at the right one, but a full adder's come from
    // above, below and the right too. Its outer end is the one on the nearer edge. The
    // bounds include the stroke's half width at the ends as well, so step back in by that.
    const QRectF lead = picture->boundsOnElement(id);
    const QRectF view = picture->viewBoxF();
    QPointF end = lead.center();
    if (lead.width() >= lead.height()) {
        const qreal halfStroke = lead.height() / 2;
        end.setX(lead.left() - view.left() <= view.right() - lead.right()
                     ? lead.left() + halfStroke
                     : lead.right() - halfStroke);
    } else {
        const qreal halfStroke = lead.width() / 2;
        end.setY(lead.top() - view.top() <= view.bottom() - lead.bottom()
                     ? lead.top() + halfStroke
                     : lead.bottom() - halfStroke);
    }
    return {end.x() * width() / view.width(), end.y() * height() / view.height()};
}

QSize ImageWidget::sizeHint() const {
    const QSvgRenderer *picture = renderer();
    return picture ? picture->defaultSize() : QSize(56, 30);
}

void ImageWidget::paintEvent(QPaintEvent *) {
    QSvgRenderer *picture = m_colored ? m_colored.get() : renderer();
    if (!picture)
        return;
    QPainter painter(this);
    picture->render(&painter, QRectF(rect()));
}

void ImageWidget::mousePressEvent(QMouseEvent *event) {
    // QWidget routes the second press of a double click here too, so a quick
    // double click counts as two clicks.
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
    event->accept();
}

void ImageWidget::mouseReleaseEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton)
        return;
    const bool click = m_pressed && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click)
        emit clicked();
}
