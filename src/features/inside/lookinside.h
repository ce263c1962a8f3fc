// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>

#include <initializer_list>

class CircuitWindow;
class InsideView;
class QWidget;

// Opens a circuit window's adder blocks: a double-click on a block, its context menu's
// "Look inside", or I for the window's first block. Each block has one inside view,
// made when first opened; hiding the window closes them.
class LookInside : public QObject {
    Q_OBJECT

public:
    explicit LookInside(CircuitWindow *window);

    static LookInside *of(const CircuitWindow *window);

    // The blocks' pictures, in the circuit's order of its adders.
    const QList<QWidget *> &blocks() const { return m_blocks; }
    InsideView *open(int block);
    // The views made so far, shown or not.
    QList<InsideView *> views() const;

signals:
    // A block's view has just been made, before it is first shown.
    void viewMade(InsideView *view);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int blockAt(QObject *watched) const;

    CircuitWindow *m_window;
    QList<QWidget *> m_blocks;
    QList<QWidget *> m_covers; // labels lying on a block, as one with it
    QList<InsideView *> m_views;
};

void attachLookInside(CircuitWindow &window);
