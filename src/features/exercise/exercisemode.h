// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exercise/exercises.h"
#include "exercise/summary.h"
#include "windows/circuitview.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class CircuitWindow;
class PredictLed;
class QAction;
class QLabel;

// A set of exercises in one circuit window. The window sets each exercise's operands
// through its switch cycle and hides what the student must work out; Enter marks the
// answer from the window's own state and replays it, Enter again moves on, Escape ends
// the set with a summary. Outside a set the window is left as it is.
class ExerciseMode : public QObject, public CircuitView {
    Q_OBJECT

public:
    enum Phase { Idle, Predicting, Checked };

    // Lives as long as the window: a child of it, it stays among its views to the end.
    explicit ExerciseMode(CircuitWindow *window);
    ~ExerciseMode() override;

    // The set from the file given on the command line, else ten from the seed in use.
    void startDefault();
    void start(const QList<Exercise> &set, const QString &seedText);
    void check();
    void next();
    // Ends the set, with the summary unless the window is closing.
    void finish(bool summary = true);

    Phase phase() const { return m_phase; }
    const Exercise &current() const { return m_set[m_index]; }
    QString caption() const;
    QList<PredictLed *> predictLeds() const { return m_predict; }
    QString typed() const { return m_typed; }
    int right() const { return m_right; }
    int done() const { return m_done; }
    QPointer<SummaryDialog> summary() const { return m_summary; }
    QAction *startAction() const { return m_startAction; }

    void follow(const CircuitState &state) override;
    void showDelay(const CircuitState &state, int delay) override;

    // The seed and file every window's sets come from, from the command line.
    static void setSeed(quint32 seed) { s_seed = seed; }
    static quint32 seed() { return s_seed; }
    static void setFileName(const QString &fileName) { s_fileName = fileName; }
    // Class mode: outside a set as well, the signals are hidden (no levels, probes, value
    // tooltips or replay). On
    // for this run with --class, or remembered from the context menu.
    static void setClassModeForRun(bool on) { s_classForRun = on; }
    static bool classMode();
    QAction *classAction() const { return m_classAction; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Whether the object is the window or one of its controls, shortcuts included.
    bool inWindow(const QObject *object) const;
    void setUp();
    // Whether the switches stand as the exercise gives them; clicks them there if asked.
    bool placeOperands(bool click = true);
    void followClassMode();
    // The wire a wire exercise asks about, drawn in blue over the hidden levels.
    void outlineWire();
    void setCaption(const QString &text, bool speak = true);
    // The marks of the last check, once nothing else is being said.
    void sayMarks();
    void loadFromFile();
    bool givesOperands() const;
    QString task(const Exercise &exercise) const;
    QString givenText(const Answer &answer) const;
    bool typeKey(int key);

    CircuitWindow *m_window;
    QList<Exercise> m_set;
    QString m_seedText;
    qsizetype m_index = 0;
    Phase m_phase = Idle;
    bool m_settingUp = false;
    int m_right = 0, m_done = 0;
    QString m_typed;
    bool m_afterC = false;
    QString m_caption, m_message;
    QString m_marks;
    QList<PredictLed *> m_predict;
    QLabel *m_captionLabel = nullptr;
    QAction *m_startAction, *m_loadAction, *m_checkAction, *m_endAction, *m_classAction;
    QList<SummaryRow> m_rows;
    QElapsedTimer m_clock;
    QPointer<SummaryDialog> m_summary;

    static inline quint32 s_seed = 0;
    static inline QString s_fileName;
    static inline bool s_classForRun = false;
};

namespace exercise {

// What the program's start asks of the exercises before any window has them, once the
// command line's seed, file and class mode are set: the About box's note.
void prepare();
// Gives the circuit window its exercises.
void attachTo(CircuitWindow &window);

} // namespace exercise
