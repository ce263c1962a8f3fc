// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QObject>
#include <QPoint>

#include <functional>

class QWidget;

// Tooltips written at the moment they are asked for: a toggle changes dozens of them, and
// none costs the switch cycle anything. One showing while the state changes shows the
// new state.
class ToolTips : public QObject {
    Q_OBJECT

public:
    // The text for a point of the widget, in its own coordinates.
    using Writer = std::function<QString(QPoint at)>;

    explicit ToolTips(QWidget *window);

    void write(QWidget *widget, Writer writer);
    // After a change of state: a tooltip of this window on screen now says the new state.
    // While the values are hidden, none written before stays behind to be read.
    void follow(bool valuesHidden = false);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
    QHash<QObject *, Writer> m_writers;
};
