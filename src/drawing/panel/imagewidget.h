// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QList>
#include <QMap>
#include <QPointF>
#include <QString>
#include <QWidget>

#include <memory>

class QSvgRenderer;

// A picture shown at its own size, or, without one, a transparent click target.
// Pictures are SVG so they stay sharp however the window system scales the window.
class ImageWidget : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString picture READ picture WRITE setPicture)

public:
    explicit ImageWidget(QWidget *parent = nullptr);
    ~ImageWidget() override;

    QString picture() const { return m_picture; }
    void setPicture(const QString &resource);

    // The outer end of the lead the picture names `id` ("in1", "out2", ...), in this
    // widget's coordinates; a null point when the picture has no such lead.
    QPointF leadEnd(const QString &id) const;

    // Draws that lead in this colour, to show its wire's level; an invalid colour, or a
    // lead the picture lacks, leaves it black.
    void setLeadColor(const QString &id, const QColor &color);
    QColor leadColor(const QString &id) const { return m_leadColors.value(id); }

    QSize sizeHint() const override;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QSvgRenderer *renderer() const;

    QString m_picture;
    mutable std::shared_ptr<QSvgRenderer> m_renderer;
    QMap<QString, QColor> m_leadColors;
    std::shared_ptr<QSvgRenderer> m_colored;     // with the lead colours, while there are any
    QList<std::shared_ptr<QSvgRenderer>> m_seen; // every colouring shown so far
    bool m_pressed = false;
};
