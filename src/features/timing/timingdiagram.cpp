// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "timing/timingdiagram.h"

#include "circuits/circuitstate.h"
#include "partnames/partnames.h"
#include "windows/picture.h"

#include <QAction>

#include <QPainter>

#include <algorithm>

// Samples the levels of a circuit state into one trace per signal and paints them as square steps.
// follow() and setProbedWires() both lead to trace(), which rebuilds the traces; text() and
// paintEvent() only read them, and showDelay() moves nothing but the cursor. Horizontal positions
// come from nameWidth(), step() and xOf(), so levelPoint() gives the same places as the painting.
// The state is kept by pointer and read again when the probed wires change.
TimingDiagram::TimingDiagram(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("timingDiagram"));
    setAccessibleName(tr("Timing diagram"));
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    QPalette light = palette();
    light.setColor(QPalette::Window, Qt::white);
    setPalette(light);
    // Copied, saved and printed like the window's picture, from its own context menu; the
    // keys stay the window's.
    auto *picture = new WindowPicture(this, this);
    for (QAction *action : {picture->copyAction(), picture->saveAction(), picture->printAction()})
        action->setShortcut({});
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

// The cursor is dropped first: a frame of the previous change means nothing in this one and could
// lie beyond its length.
void TimingDiagram::follow(const CircuitState &state) {
    m_cursor = -1;
    trace(state);
}

// Before the first follow() there is no state, so the wires are only stored and that call's
// trace() picks them up. The cursor stays, as the change shown is the same.
void TimingDiagram::setProbedWires(std::vector<ProbedWire> wires) {
    m_probed = std::move(wires);
    if (m_state)
        trace(*m_state);
}

void TimingDiagram::trace(const CircuitState &state) {
    const CircuitModel &model = state.model();
    // Not a copy: the state must still exist whenever setProbedWires() is called later.
    m_state = &state;
    m_length = state.settledAfter();
    m_traces.clear();
    // Each trace gets m_length + 1 levels, for delays 0 to m_length, which paintEvent() relies on
    // when it indexes them. The level before comes from the timed bits only when the state has
    // changed; otherwise the present level stands in and the trace starts flat.
    const auto add = [&](const QString &name, int slot, int probe = 0) {
        Trace trace{name,
                    state.changed() ? state.timed()[static_cast<std::size_t>(slot)].Before
                                    : state.level(slot),
                    {},
                    probe};
        for (int delay = 0; delay <= m_length; ++delay)
            trace.levels.push_back(state.levelAt(slot, delay));
        m_traces.push_back(std::move(trace));
    };
    // The inputs take the first slots, the multiplier's bits and then the multiplicand's: with 3
    // multiplier bits, the multiplicand's bit 0 is slot 3.
    for (int i = 0; i < model.multiplierBits(); ++i)
        add(partnames::bit(partnames::BitKind::Multiplier, i), i);
    for (int i = 0; i < model.multiplicandBits(); ++i)
        add(partnames::bit(partnames::BitKind::Multiplicand, i), model.multiplierBits() + i);
    // The product runs from its highest bit down, unlike the inputs, and its slots have to be
    // asked of the model.
    for (int k = model.productBits() - 1; k >= 0; --k)
        add(partnames::bit(partnames::BitKind::Product, k), model.productSlot(k));
    // Numbered from 1, because 0 marks the trace of a bit.
    for (std::size_t p = 0; p < m_probed.size(); ++p)
        add(m_probed[p].name, model.slotOfIdentity(m_probed[p].identity), static_cast<int>(p) + 1);
    setAccessibleDescription(text().join(QLatin1Char('\n')));
    // The size hint grows with the number of traces, so the layout has to ask for it again.
    updateGeometry();
    update();
}

// The state is not needed, as trace() has already sampled every delay. A negative delay takes the
// band away, since paintEvent() draws it only from 0 up.
void TimingDiagram::showDelay(const CircuitState &state, int delay) {
    static_cast<void>(state);
    m_cursor = delay;
    update();
}

QStringList TimingDiagram::text() const {
    QStringList lines;
    for (const Trace &trace : m_traces) {
        bool level = trace.before;
        QString course = QString::number(level ? 1 : 0);
        // Only the changes are written out. Starting at 0 with levels 0, 1, 0 it gives "0 until
        // delay 1, then 1 until delay 2, then 0".
        for (int delay = 0; delay < static_cast<int>(trace.levels.size()); ++delay) {
            if (trace.levels[static_cast<std::size_t>(delay)] == level)
                continue;
            level = !level;
            course += tr(" until delay %1, then %2").arg(delay).arg(level ? 1 : 0);
        }
        const QString name =
            trace.probe ? tr("Probe %1, %2").arg(trace.probe).arg(trace.name) : trace.name;
        lines << tr("%1: %2").arg(name, course);
    }
    return lines;
}

QColor TimingDiagram::traceColor() {
    return QColor(0, 90, 200);
}

// The 8 extra pixels are the 4 above the high line and the 4 below the low line, which leaves the
// two lines one text height apart.
int TimingDiagram::rowHeight() const {
    return fontMetrics().height() + 8;
}

// Wide enough for the longest name, a probed wire's behind its number, but for no more
// than two fifths of the diagram: a long name is cut short rather than the steps.
int TimingDiagram::nameWidth() const {
    const int bits = fontMetrics().horizontalAdvance(QStringLiteral("C00")) + 8;
    int widest = bits;
    for (const Trace &trace : m_traces)
        if (trace.probe)
            widest =
                std::max(widest, fontMetrics().horizontalAdvance(trace.name) + rowHeight() + 8);
    // The lower bound is applied last and so wins in a narrow diagram. With 30 for a bit's name
    // and 200 for the widest, a width of 400 gives 160, and a width of 50 gives 30 rather than 20.
    return std::max(bits, std::min(widest, width() * 2 / 5));
}

// Saves and restores the painter, so a caller's pen, brush and font survive. The digits take two
// thirds of the circle's height, 12 pixels in a circle of 18, but never less than 6.
void TimingDiagram::paintProbeNumber(QPainter &painter, const QRect &circle, int number) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(traceColor());
    painter.drawEllipse(circle);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(std::max(6, circle.height() * 2 / 3));
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(circle, Qt::AlignCenter, QString::number(number));
    painter.restore();
}

// The steps share the width: one for the level before the change, one per delay.
double TimingDiagram::step() const {
    // Delays 0 to m_length make m_length + 1 steps, and the level before adds one. With 500
    // pixels, 96 of them for names, and a length of 6, a step is (500 - 96 - 4) / 8 = 50. The
    // divisor is at least 2, even for a change without delays.
    return (width() - nameWidth() - 4) / static_cast<double>(m_length + 2);
}

int TimingDiagram::xOf(int delay) const {
    // Rounded down only after multiplying, so the error stays under a pixel instead of adding up
    // from step to step.
    return nameWidth() + static_cast<int>((delay + 1) * step());
}

QPoint TimingDiagram::levelPoint(int trace, int delay, bool level) const {
    // The first row holds the delay numbers, so trace 0 starts one row down.
    const int top = rowHeight() * (trace + 1);
    const int y = level ? top + 4 : top + rowHeight() - 4;
    return {(xOf(delay) + xOf(delay + 1)) / 2, y};
}

QSize TimingDiagram::sizeHint() const {
    // As wide as with the bits' names alone: a probed wire's name takes its room from the
    // steps, up to its share.
    return {fontMetrics().horizontalAdvance(QStringLiteral("C00")) + 8 + 24 * 16,
            rowHeight() * (static_cast<int>(m_traces.size()) + 1)};
}

void TimingDiagram::paintEvent(QPaintEvent *event) {
    static_cast<void>(event);
    QPainter painter(this);
    const int row = rowHeight();
    // The delays along the top, every one while they fit, every other one when not.
    painter.setPen(Qt::darkGray);
    const int every = step() < fontMetrics().horizontalAdvance(QStringLiteral("00")) + 4 ? 2 : 1;
    for (int delay = 0; delay <= m_length; delay += every)
        painter.drawText(QRect(xOf(delay), 0, xOf(delay + 1) - xOf(delay), row), Qt::AlignCenter,
                         QString::number(delay));
    // The replay's frame, a band under the traces so their levels stay readable.
    if (m_cursor >= 0)
        painter.fillRect(QRect(xOf(m_cursor), row, xOf(m_cursor + 1) - xOf(m_cursor), height()),
                         QColor(255, 200, 120));
    for (int t = 0; t < static_cast<int>(m_traces.size()); ++t) {
        const Trace &trace = m_traces[static_cast<std::size_t>(t)];
        const int top = row * (t + 1);
        painter.setPen(Qt::black);
        // A probed wire's name gives up one row's width on the left for its circle, while its
        // right edge stays in line with the other names.
        const int room = nameWidth() - 4 - (trace.probe ? row : 0);
        painter.drawText(QRect(nameWidth() - 4 - room, top, room, row),
                         Qt::AlignRight | Qt::AlignVCenter,
                         fontMetrics().elidedText(trace.name, Qt::ElideRight, room));
        if (trace.probe)
            paintProbeNumber(painter, QRect(2, top + 3, row - 6, row - 6), trace.probe);
        painter.setPen(QPen(traceColor(), 2));
        const auto yOf = [&](bool level) { return level ? top + 4 : top + row - 4; };
        bool level = trace.before;
        QPolygon line;
        line << QPoint(xOf(-1), yOf(level));
        for (int delay = 0; delay <= m_length; ++delay) {
            const bool next = trace.levels[static_cast<std::size_t>(delay)];
            // Two points at the same x draw the upright edge, at the left of the step in which the
            // new level holds. Delays without a change add no point.
            if (next != level)
                line << QPoint(xOf(delay), yOf(level)) << QPoint(xOf(delay), yOf(next));
            level = next;
        }
        // Carries the last level to the right end of the last step.
        line << QPoint(xOf(m_length + 1), yOf(level));
        painter.drawPolyline(line);
    }
}
