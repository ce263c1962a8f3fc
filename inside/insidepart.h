// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "insidelevel.h"

#include <QWidget>

#include <memory>

class QSvgRenderer;

// One adder or gate of an inside view: its picture, a stop in the tab order, and an
// accessible name that gives its values. A double-click or Enter opens an adder.
class InsidePart : public QWidget {
    Q_OBJECT

public:
    InsidePart(const InsidePartSpec &spec, QWidget *parent);
    ~InsidePart() override;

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
    std::unique_ptr<QSvgRenderer> m_picture;
};
