// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QString>

class CircuitState;
class CircuitWindow;

// The replay spoken: each gate delay as a sentence naming what changed at it ("Delay 2:
// C1 rises to 1; C2 has a glitch."), and at its end when the change settled.
class ReplaySpeech : public QObject {
    Q_OBJECT

public:
    explicit ReplaySpeech(CircuitWindow *window);

    // What changed at this many gate delays into the last change.
    static QString frame(const CircuitState &state, int delay);
    // When the last change settled, and which product bit last.
    static QString summary(const CircuitState &state);

private:
    void speak(int delay);

    CircuitWindow *m_window;
    int m_lastDelay = -1;
};
