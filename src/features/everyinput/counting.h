// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTimer>

// The pace of counting through the rows: one step per interval, an interval chosen from a
// few speeds, a second at first.
class Counting : public QObject {
    Q_OBJECT

public:
    explicit Counting(QObject *parent = nullptr);

    void start();
    void pause();
    bool running() const { return m_timer.isActive(); }
    void faster();
    void slower();
    int interval() const { return m_timer.interval(); }
    // The speed as a person reads it: "one row every 0.5 s".
    QString speedText() const;

signals:
    void step();
    void runningChanged(bool running);
    void speedChanged();

private:
    void setSpeed(int index);

    QTimer m_timer;
    int m_speed = 0;
};
