// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "signalview/replay.h"

#include "circuits/circuitstate.h"
#include "signalview/levelsview.h"

#include <QAction>
#include <QLabel>
#include <QWidget>

#include <algorithm>

namespace {

// Plays the last change back one gate delay per frame, painting wires, LEDs and a caption for
// each. play() runs the frames on the timer, while showAt() holds a single one; both end in
// showFrame(). The stop action's enabled flag doubles as the record that a frame is on show, held
// or running, and other methods test it. While it is set the levels view is paused, and stop()
// hands the wires and LEDs back to the present state.
constexpr int FrameMilliseconds = 300;

} // namespace

Replay::Replay(QWidget *window, const CircuitState &state, LevelsView *levels, const TLeds &leds,
               const TStatus &ledStates, CaptionPlace place)
    : QObject(window), m_window(window), m_state(state), m_levels(levels), m_leds(leds),
      m_ledStates(ledStates), m_place(place) {
    m_action = new QAction(tr("Replay the last change"), window);
    m_action->setShortcut(Qt::Key_R);
    m_action->setEnabled(false); // until there is a change to replay
    connect(m_action, &QAction::triggered, this, &Replay::play);
    m_stopAction = new QAction(tr("Stop the replay"), window);
    m_stopAction->setShortcut(Qt::Key_Escape);
    m_stopAction->setEnabled(false);
    connect(m_stopAction, &QAction::triggered, this, &Replay::stop);
    window->addAction(m_action);
    window->addAction(m_stopAction);
    addStepActions(window);

    m_timer.setInterval(FrameMilliseconds);
    connect(&m_timer, &QTimer::timeout, this, &Replay::tick);
}

void Replay::tick() {
    if (!running())
        return;
    // Frames 0 to m_length are all shown: with a length of 4, the fifth tick makes 5 and ends the
    // replay, so the last frame also gets its full interval.
    if (++m_frame > m_length)
        stop();
    else
        showFrame();
}

void Replay::addStepActions(QWidget *window) {
    const auto add = [&](const QString &text, Qt::Key key, auto slot) {
        auto *action = new QAction(text, window);
        action->setShortcut(key);
        action->setEnabled(false);
        connect(action, &QAction::triggered, this, slot);
        window->addAction(action);
        return action;
    };
    // The settled delay is read when the key is pressed, so it fits the change then current.
    m_stepActions << add(tr("Step one gate delay forward"), Qt::Key_Right, [this] { step(1); })
                  << add(tr("Step one gate delay back"), Qt::Key_Left, [this] { step(-1); })
                  << add(tr("Go to the change"), Qt::Key_Home, [this] { showAt(0); })
                  << add(tr("Go to the settled state"), Qt::Key_End,
                         [this] { showAt(m_state.settledAfter()); });
    m_pauseAction = add(tr("Pause or resume the replay"), Qt::Key_P, &Replay::pauseOrResume);
}

void Replay::follow() {
    // Held at a frame counts as running here: a toggle ends it all the same.
    if (m_stopAction->isEnabled())
        stop();
    m_action->setEnabled(m_state.changed());
    m_pauseAction->setEnabled(m_state.changed());
    for (QAction *action : std::as_const(m_stepActions))
        action->setEnabled(false);
}

void Replay::showAt(int delay) {
    if (!m_state.changed())
        return;
    m_timer.stop();
    m_length = m_state.settledAfter();
    // Stepping past either end just shows the first or last frame again.
    m_frame = std::clamp(delay, 0, m_length);
    m_stopAction->setEnabled(true);
    // Pausing repaints nothing by itself, and paint() ignores the pause, so the frame stays until
    // stop().
    m_levels->setPaused(true);
    showFrame();
}

void Replay::step(int by) {
    const bool shown = m_stopAction->isEnabled();
    // With nothing on show, a step forward starts from -1 and lands on 0, the change itself; a
    // step back from a settled delay of 6 lands on 5.
    showAt((shown ? m_frame : (by < 0 ? m_state.settledAfter() : -1)) + by);
}

void Replay::pauseOrResume() {
    if (running())
        m_timer.stop();
    else if (m_stopAction->isEnabled() && m_frame < m_length)
        m_timer.start();
    else
        play();
}

void Replay::play() {
    if (!m_state.changed())
        return;
    m_frame = 0;
    m_length = m_state.settledAfter();
    m_stopAction->setEnabled(true);
    m_levels->setPaused(true);
    m_timer.start();
    showFrame();
}

void Replay::stop() {
    // Read before the action is disabled, so that listeners get -1 only if a frame was on show.
    const bool wasRunning = m_stopAction->isEnabled();
    m_timer.stop();
    m_stopAction->setEnabled(false);
    if (m_caption) {
        m_caption->hide();
        m_caption->clear(); // or a screen reader keeps reading it in the window's description
    }
    UpdateLeds(m_leds, m_ledStates);
    // Makes the levels view redraw at once, with present levels or plain wires.
    m_levels->setPaused(false);
    if (wasRunning)
        emit frameShown(-1);
}

void Replay::showFrame() {
    for (QAction *action : std::as_const(m_stepActions))
        action->setEnabled(true);
    const int delay = m_frame;
    m_levels->paint([this, delay](int identity) { return m_state.wireLevelAt(identity, delay); });
    // The LEDs light when their signal arrives.
    TStatus frame = m_ledStates;
    const CircuitModel &model = m_state.model();
    for (int i = 0; i < model.inputCount() + model.productBits() && i < frame.size(); ++i)
        frame[i] = m_state.levelAt(i, delay);
    UpdateLeds(m_leds, frame);

    // Made on the first frame and reused after that; the window owns it.
    if (!m_caption) {
        m_caption = new QLabel(m_window);
        m_caption->setObjectName(QStringLiteral("laReplay"));
        m_caption->setAlignment(Qt::AlignRight | Qt::AlignBottom);
        m_caption->setWordWrap(true);
    }
    m_caption->setText(tr("gate delay %1 of %2").arg(delay).arg(m_length));
    placeCaption();
    m_caption->show();
    m_caption->raise();
    emit frameShown(delay);
}

// Beside the drawing, just above the Close button, wherever zoom has put them.
void Replay::placeCaption() {
    const int left = m_place.drawing ? m_place.drawing->geometry().right() + 8 : 0;
    const int bottom = m_place.close ? m_place.close->geometry().top() - 6 : m_window->height() - 6;
    // Room for two lines, with the text aligned to the bottom. With the Close button's top at 300
    // and a line height of 16, the caption spans 262 to 294.
    const int height = 2 * m_caption->fontMetrics().height();
    m_caption->setGeometry(left, bottom - height, m_window->width() - 6 - left, height);
}
