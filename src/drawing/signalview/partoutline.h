// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "signalview/overlay.h"
#include "signalview/signalnets.h"

#include <QList>
#include <QPen>
#include <QPointer>
#include <QRect>
#include <QRegion>

// Rings parts of a drawing, each by a rectangle a little outside it: the gates, adders and
// wires given as its parent's widgets, and any further areas of the parent. It lies over
// the whole parent, follows its size and takes no clicks.
class PartOutline : public Overlay {
    Q_OBJECT

public:
    // The margin is how far outside a part its ring runs.
    PartOutline(QWidget *parent, const QPen &pen, int margin);

    // Shows the outline round these, or hides it when there are none.
    void setOutlined(const QList<QWidget *> &parts, const QList<QRect> &areas = {});
    // The parts outlined now, those still there.
    QList<QWidget *> outlined() const;
    const QList<QRect> &areas() const { return m_areas; }
    const QPen &pen() const { return m_pen; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Where the rings are painted.
    QRegion rings() const;

    QPen m_pen;
    int m_margin;
    QList<QPointer<QWidget>> m_parts;
    QList<QRect> m_areas;
};

// The wire of that identity in a window's drawing: the picture whose output drives it,
// if a picture does, then the wires and dots of its nets.
QWidget *drivingPicture(QWidget *window, const SignalNetlist &netlist, int identity);
QList<QWidget *> wireParts(QWidget *window, const SignalNetlist &netlist, int identity);
