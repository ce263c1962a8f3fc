// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "panel/switchpanel.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

class CircuitState;
class LevelsView;
class QAction;
class QLabel;
class QWidget;

// The replay: the last toggle played again gate delay by gate delay, every gate one
// delay, with the levels drawn and the LEDs lighting as their signal arrives, and a
// caption beside the drawing. The window owns the controls; the replay puts everything
// back when it ends.
class Replay : public QObject {
    Q_OBJECT

public:
    // Where the caption goes: right of the drawing's frame, just above the Close button.
    struct CaptionPlace {
        const QWidget *drawing = nullptr;
        const QWidget *close = nullptr;
    };

    Replay(QWidget *window, const CircuitState &state, LevelsView *levels, const TLeds &leds,
           const TStatus &ledStates, CaptionPlace place);

    QAction *action() const { return m_action; }
    QAction *stopAction() const { return m_stopAction; }
    QAction *pauseAction() const { return m_pauseAction; }
    // Stepping a replay that has been shown, and pausing it.
    QList<QAction *> stepActions() const { return m_stepActions + QList<QAction *>{m_pauseAction}; }

    // After every switch cycle and reset: a running replay stops, and there is a change
    // to replay only after a toggle.
    void follow();

    void play();
    void stop();
    // Shows the last change at this many gate delays (kept within the change) and holds
    // it there: stepping by key, during a replay or after it.
    void showAt(int delay);
    // One gate delay on (or back, by -1) from the frame shown; with none shown, forward
    // goes to the change and back to one delay before the settled state.
    void step(int by);
    // Holds a timed replay at its frame, or lets it go on; with none shown, plays.
    void pauseOrResume();
    bool running() const { return m_timer.isActive(); }
    // One beat of a running replay's clock, as its timer gives it every 0.3 s: the next
    // frame, or the end. Tests drive the clock so, rather than wait for it.
    void tick();
    int delay() const { return m_frame; }
    int length() const { return m_length; }

signals:
    // The drawing shows the last change at this many gate delays; -1 once it is over.
    void frameShown(int delay);

private:
    void showFrame();
    void placeCaption();

    QWidget *m_window;
    const CircuitState &m_state;
    LevelsView *m_levels;
    const TLeds &m_leds;
    const TStatus &m_ledStates;
    CaptionPlace m_place;
    void addStepActions(QWidget *window);

    QAction *m_action, *m_stopAction;
    // The arrows, Home and End belong to the grids and edits until a replay is shown.
    QList<QAction *> m_stepActions;
    QAction *m_pauseAction = nullptr;
    QTimer m_timer;
    int m_frame = 0, m_length = 0;
    QLabel *m_caption = nullptr;
};
