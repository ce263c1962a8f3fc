// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "inside/insidelevel.h"
#include "windows/circuitview.h"

#include <QList>
#include <QWidget>

class CircuitWindow;
class QAction;
class QKeyEvent;
class InsideDrawing;
class InsidePart;
class QLabel;

// The inside of one adder block, one level at a time: a tool window of the circuit window,
// which stays beside it, follows every toggle and replay frame from the window's state,
// and draws its nets in the levels view's colours while that view is on.
class InsideView : public QWidget, public CircuitView {
    Q_OBJECT

public:
    // The view lives as long as the window, whose child it is, and follows it all along:
    // it goes in the window's destruction, when nothing is followed any more.
    InsideView(CircuitWindow *window, int block);

    void follow(const CircuitState &state) override;
    void showDelay(const CircuitState &state, int delay) override;

    const InsidePath &path() const { return m_path; }
    void setPath(const InsidePath &path);
    // Opens the part of the present level, if it is an adder.
    void openPart(int index);
    // One level up; false at a block's top.
    bool up();
    // The next (+1) or previous (-1) block of the window, at its top level.
    void moveBlock(int step);

    QString breadcrumb() const;
    const InsideLevel &level() const { return m_level; }
    // The parts in tab order, least significant first.
    const QList<InsidePart *> &parts() const { return m_parts; }
    QWidget *drawing() const;
    // What the wire at that point of the drawing carries, as hovering it tells; empty off
    // the wires.
    QString probeAt(QPoint point) const;
    // Its keys, as F1 shows and reads them.
    QString keyboardHelp() const;

signals:
    // A level has been laid out and its parts made, as on every move.
    void levelBuilt();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Made afresh for the path, at the window's scale, with that part focused.
    void rebuild(int focus = 0);
    void refresh();
    double drawnScale() const;
    // The view's own command on that key, if any.
    QAction *ownAction(const QKeyEvent *key) const;

    CircuitWindow *m_window;
    InsidePath m_path;
    InsideLevel m_level;
    QLabel *m_breadcrumb;
    QLabel *m_caption;
    InsideDrawing *m_drawing;
    QList<InsidePart *> m_parts;
    int m_delay = -1;
};
