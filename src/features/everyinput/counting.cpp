// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "everyinput/counting.h"

#include <QLocale>

#include <algorithm>
#include <array>

namespace {

// Slow enough to explain a row, fast enough to run through 128 rows in a few seconds.
constexpr std::array<int, 7> Intervals = {4000, 2000, 1000, 500, 250, 100, 40};
constexpr int FirstSpeed = 2;

} // namespace

Counting::Counting(QObject *parent) : QObject(parent) {
    setSpeed(FirstSpeed);
    connect(&m_timer, &QTimer::timeout, this, &Counting::step);
}

void Counting::start() {
    // QTimer::start() on an active timer begins the interval again, so a second start would delay
    // the next step.
    if (running())
        return;
    m_timer.start();
    emit runningChanged(true);
}

void Counting::pause() {
    if (!running())
        return;
    m_timer.stop();
    emit runningChanged(false);
}

void Counting::faster() {
    setSpeed(m_speed + 1);
}

void Counting::slower() {
    setSpeed(m_speed - 1);
}

void Counting::setSpeed(int index) {
    // At either end the index stays put: faster() at index 6 asks for 7 and gets 6, still 40 ms.
    // speedChanged is emitted even then.
    m_speed = std::clamp(index, 0, static_cast<int>(Intervals.size()) - 1);
    m_timer.setInterval(Intervals[static_cast<std::size_t>(m_speed)]);
    emit speedChanged();
}

QString Counting::speedText() const {
    // Milliseconds become seconds with at most three significant digits: 250 gives 0.25.
    return tr("One row every %1 s").arg(QLocale().toString(interval() / 1000.0, 'g', 3));
}
