// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "signalview/overlay.h"

#include <QList>
#include <QRect>

class CircuitWindow;

// The probed wires' numbers over the drawing, each beside its wire and clear of the
// gates, the switches, the other wires and the dots where wires join, so no contact is
// covered. It lies over the window and takes no clicks.
class ProbeMarkers : public Overlay {
    Q_OBJECT

public:
    explicit ProbeMarkers(CircuitWindow *window);

    // The wires to mark, by identity, numbered from 1 in this order.
    void setWires(const std::vector<int> &identities);
    // Where each marker is drawn, in window coordinates, in the wires' order; a null
    // rectangle for a signal inside a block, which has no wire in the drawing.
    QList<QRect> markerRects() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect place(int identity, const QList<QRect> &taken) const;

    CircuitWindow *m_window;
    std::vector<int> m_wires;
};
