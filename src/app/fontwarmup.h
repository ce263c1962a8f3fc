// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <thread>

// Reading the system's font configuration is the largest single piece of a start, and the
// first text laid out waits for it. One of these reads it on a thread of its own while the
// application connects to the window system: make it first thing in main() and wait()
// before the first window is built, and Qt finds the configuration already read. Where
// fonts are not configured that way it does nothing.
class FontConfigurationWarmUp {
public:
    FontConfigurationWarmUp();
    ~FontConfigurationWarmUp();
    FontConfigurationWarmUp(const FontConfigurationWarmUp &) = delete;
    FontConfigurationWarmUp &operator=(const FontConfigurationWarmUp &) = delete;

    void wait();

private:
    std::thread m_reader;
};
