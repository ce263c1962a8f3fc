// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "inside/insidelevel.h"
#include "panel/imagewidget.h"

// One adder or gate of an inside view: its picture, whose leads the schematic reader
// reads as a window's, a stop in the tab order, and an accessible name that gives its
// values. A double-click or Enter opens an adder.
class InsidePart : public ImageWidget {
    Q_OBJECT

public:
    InsidePart(const InsidePartSpec &spec, QWidget *parent);

    const InsidePartSpec &spec() const { return m_spec; }
    // The name for these input and output levels, as a screen reader hears it.
    static QString describe(const InsidePartSpec &spec, const std::vector<bool> &in,
                            const std::vector<bool> &out);

signals:
    void opened();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    InsidePartSpec m_spec;
};
