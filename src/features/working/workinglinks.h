// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "signalview/partoutline.h"

#include <QColor>
#include <QList>
#include <QPointer>

class CircuitWindow;
class WorkingTable;

// Each digit of the working as a place in the circuit: the digit under the pointer or the
// table's focus outlines the gate or adder that forms it and the wire from it, and a gate
// or wire under the pointer marks its digit. The outline lies over the drawing and takes no
// clicks.
class WorkingLinks : public PartOutline {
    Q_OBJECT

public:
    WorkingLinks(CircuitWindow *window, WorkingTable *table);

    // An outline's colour: neither the levels' orange nor the operands' lime, sky blue
    // and red.
    static QColor linkColor();

    // What the outline shows now (outlined()): the picture forming the digit, then the
    // wire's parts.
    // The cell a hovered gate marks; (-1, -1) for none.
    QPoint markedCell() const { return m_marked; }

    void showDigit(int row, int column);
    void clear();
    // The table is going: from now on nothing links.
    void detach();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The picture whose output carries the digit's signal, if a picture drives it.
    QWidget *driver(int identity) const;
    // Marks the first digit the picture forms, or the digit carrying that identity.
    void markCellOf(QWidget *picture, int identity = -1);
    void unmark();
    int markedIdentity() const;

    CircuitWindow *m_window;
    QPointer<WorkingTable> m_table;
    QWidget *m_viewport; // compared only: it may be half destroyed when its events come
    QPoint m_marked{-1, -1};
};
