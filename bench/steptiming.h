// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The timing loop the in-process benchmarks share: a step made many times, each timed
// from its start to when it has acted and to when the window has settled (repainted), and
// the figures of those samples.

#include <QElapsedTimer>

#include <algorithm>
#include <functional>
#include <vector>

namespace steptiming {

struct Percentiles {
    double median, p99;
};

inline Percentiles percentiles(std::vector<double> samples) {
    std::ranges::sort(samples);
    const auto at = [&](double q) {
        return samples[static_cast<std::size_t>(q * static_cast<double>(samples.size() - 1))];
    };
    return {at(0.5), at(0.99)};
}

struct StepTimes {
    std::vector<double> acted;   // ms from the start to act's return
    std::vector<double> settled; // ms from the start to settle's return
};

// For each step: prepare, untimed; then act and settle, timed from act's start.
inline StepTimes timeSteps(int steps, const std::function<void(int step)> &prepare,
                           const std::function<void(int step)> &act,
                           const std::function<void(int step)> &settle) {
    StepTimes times;
    QElapsedTimer timer;
    for (int step = 0; step < steps; ++step) {
        prepare(step);
        timer.start();
        act(step);
        times.acted.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        settle(step);
        times.settled.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    return times;
}

} // namespace steptiming
