// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTableWidget>

// The string grid of a circuit window. A table places its headings and scroll bars again
// at every change of its rows or columns, measuring the headings in a bold face to do so;
// the stored layout gives the grid its columns before it hides those headings, while the
// window is built hidden at start-up. Until anything asks for its geometry (it is polished,
// resized or shown), the grid leaves the placing undone.
class ResultGrid : public QTableWidget {
    Q_OBJECT

public:
    explicit ResultGrid(QWidget *parent = nullptr);

protected:
    bool event(QEvent *event) override;
    void updateGeometries() override;

private:
    bool m_placed = false;
};
