// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// A layer over the whole of its parent, drawn over the drawing: it takes no clicks, stays
// out of the layout and follows the parent's size while it shows. Hidden at first.
class Overlay : public QWidget {
    Q_OBJECT

public:
    explicit Overlay(QWidget *parent);

protected:
    // Shows it over the whole parent, above the parent's other children.
    void showOver();
    bool eventFilter(QObject *watched, QEvent *event) override;
};
