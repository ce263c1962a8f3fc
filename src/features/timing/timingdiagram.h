// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "windows/circuitview.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <vector>

// The last change as a timing diagram beside the drawing: time runs left to right in gate
// delays, one trace per input bit and per product bit, each a level through the delays
// as the replay shows them, glitches as the short pulses they are, then one per probed
// wire, numbered as its marker in the drawing, and a cursor at the replay's frame. Painted by hand:
// Qt Charts would draw the steps as slopes between samples, and a few lines of QPainter draw them
// square.
class TimingDiagram : public QWidget, public CircuitView {
    Q_OBJECT

public:
    explicit TimingDiagram(QWidget *parent = nullptr);

    void follow(const CircuitState &state) override;
    void showDelay(const CircuitState &state, int delay) override;

    struct Trace {
        QString name;
        bool before = false;
        std::vector<bool> levels; // at delays 0 to length()
        int probe = 0;            // a probed wire's number, from 1; 0 for a bit's trace
    };
    // The wires probed, each by its identity and as the probe names it, in their order.
    struct ProbedWire {
        int identity;
        QString name;
    };
    void setProbedWires(std::vector<ProbedWire> wires);
    const std::vector<Trace> &traces() const { return m_traces; }
    int length() const { return m_length; }
    // The replay's frame, -1 while none is shown.
    int cursor() const { return m_cursor; }
    // One line per trace, as a screen reader reads it: "C5: 0 until delay 7, then 1".
    QStringList text() const;

    // Where a trace's level at a delay is drawn: the middle of its step, on its high or
    // its low line.
    QPoint levelPoint(int trace, int delay, bool level) const;
    static QColor traceColor();
    // A probed wire's number in a filled circle, as the diagram and the drawing show it.
    static void paintProbeNumber(QPainter &painter, const QRect &circle, int number);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void trace(const CircuitState &state);
    int rowHeight() const;
    int nameWidth() const;
    double step() const;
    int xOf(int delay) const; // the left edge of a delay's step; delay -1 is "before"

    const CircuitState *m_state = nullptr;
    std::vector<ProbedWire> m_probed;
    std::vector<Trace> m_traces;
    int m_length = 0;
    int m_cursor = -1;
};
