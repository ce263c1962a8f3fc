// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "insideview.h"

#include "announcer.h"
#include "circuitstate.h"
#include "circuitwindow.h"
#include "insidepart.h"
#include "levelsview.h"
#include "replay.h"

#include <QAction>
#include <QEvent>
#include <QHelpEvent>
#include <QLabel>
#include <QPainter>
#include <QToolTip>
#include <QVBoxLayout>

// Shows one adder block of a circuit window from the inside, in a tool window. The path of block,
// stage and half picks the level drawn, with -1 for a stage or half not entered. A new path goes
// through setPath to rebuild, which makes the parts anew and ends in refresh. refresh works out
// the levels, stores them in m_shown and asks for repaints, and paintDrawing colours and labels
// the wires from that store. follow and showDelay feed the same refresh, with m_delay at -1 except
// while a replay step is shown.
InsideView::InsideView(CircuitWindow *window, int block)
    : QWidget(window, Qt::Tool), m_window(window), m_path{block, -1, -1},
      m_breadcrumb(new QLabel(this)), m_caption(new QLabel(this)), m_drawing(new QWidget(this)) {
    setObjectName(QStringLiteral("insideView%1").arg(block));
    setAutoFillBackground(true);
    m_breadcrumb->setObjectName(QStringLiteral("laBreadcrumb"));
    m_caption->setObjectName(QStringLiteral("laInsideReplay"));
    m_drawing->installEventFilter(this);
    m_drawing->setAutoFillBackground(true);
    QPalette white = m_drawing->palette();
    white.setColor(QPalette::Window, Qt::white);
    m_drawing->setPalette(white);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_breadcrumb);
    layout->addWidget(m_drawing);
    layout->addWidget(m_caption);
    // The window keeps to its size hint, so it grows or shrinks with the drawing when rebuild
    // changes the level.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    const auto addKeys = [this](const QString &text, const QList<QKeySequence> &keys,
                                const std::function<void()> &run) {
        auto *action = new QAction(text, this);
        action->setShortcuts(keys);
        connect(action, &QAction::triggered, this, run);
        addAction(action);
    };
    addKeys(tr("Next block"), {QKeySequence(Qt::Key_PageDown)}, [this] { moveBlock(1); });
    addKeys(tr("Previous block"), {QKeySequence(Qt::Key_PageUp)}, [this] { moveBlock(-1); });
    addKeys(tr("Up one level"),
            {QKeySequence(Qt::Key_Backspace), QKeySequence(Qt::ALT | Qt::Key_Left)},
            [this] { up(); });
    addKeys(tr("Close"), {QKeySequence(Qt::Key_Escape)}, [this] { close(); });
    setContextMenuPolicy(Qt::ActionsContextMenu);

    // A wire at 0 is stored as uncoloured either way, so switching the colours repaints only the
    // wires at 1.
    connect(window->levelsView(), &LevelsView::shownChanged, this, [this] { refresh(); });
    window->addView(this);
    rebuild();
}

// A new state ends the replay step. A hidden view does no work here, since showEvent refreshes it.
void InsideView::follow(const CircuitState &) {
    m_delay = -1;
    if (isVisible())
        refresh();
}

// The delay is kept even while hidden, so that showing the view later gives the right step.
void InsideView::showDelay(const CircuitState &, int delay) {
    m_delay = delay;
    if (isVisible())
        refresh();
}

void InsideView::setPath(const InsidePath &path) {
    m_path = path;
    rebuild();
    if (isVisible())
        m_window->announcer()->announce(breadcrumb());
}

// The index of the part fills the first free place in the path: from {0, -1, -1}, part 2 gives {0,
// 2, -1}, then part 1 gives {0, 2, 1}. A block that is itself a half adder has no deeper level.
void InsideView::openPart(int index) {
    if (index < 0 || index >= m_parts.size() || !m_parts[index]->spec().opens())
        return;
    InsidePath path = m_path;
    if (blocksAreHalfAdders(m_window->state().model()))
        return;
    if (path.stage < 0)
        path.stage = index;
    else if (path.half < 0)
        path.half = index;
    else
        return;
    setPath(path);
}

bool InsideView::up() {
    InsidePath path = m_path;
    if (path.half >= 0)
        path.half = -1;
    else if (path.stage >= 0)
        path.stage = -1;
    else
        return false;
    // Read before setPath overwrites m_path. The path index is also the part's index one level up,
    // and the focus must come after setPath, because rebuild puts it on the first part.
    const int from = m_path.half >= 0 ? m_path.half : m_path.stage;
    setPath(path);
    // Back where one came from, so Enter opens it again.
    if (from >= 0 && from < m_parts.size())
        m_parts[from]->setFocus();
    return true;
}

// At either end the block stays the same, but a deeper path still returns to the block's top
// level: with two blocks, a step of 1 turns {1, 2, -1} into {1, -1, -1}.
void InsideView::moveBlock(int step) {
    const int count = insideBlockCount(m_window->state().model());
    const int block = std::clamp(m_path.block + step, 0, count - 1);
    if (block != m_path.block || m_path.stage >= 0)
        setPath({block, -1, -1});
}

// Indices count from 0 and are shown from 1: in a 4x3 model, {1, 2, 0} reads "4x3 > second 4-bit
// FA > full adder 3 > half adder 1".
QString InsideView::breadcrumb() const {
    const CircuitModel &model = m_window->state().model();
    QStringList crumbs{
        QStringLiteral("%1x%2").arg(model.multiplicandBits()).arg(model.multiplierBits())};
    const bool two = insideBlockCount(model) > 1;
    const bool first = m_path.block == 0;
    if (blocksAreHalfAdders(model))
        crumbs << (first ? tr("first half adder") : tr("second half adder"));
    else
        crumbs << (!two ? tr("4-bit FA") : first ? tr("first 4-bit FA") : tr("second 4-bit FA"));
    if (m_path.stage >= 0)
        crumbs << tr("full adder %1").arg(m_path.stage + 1);
    if (m_path.half >= 0)
        crumbs << tr("half adder %1").arg(m_path.half + 1);
    return crumbs.join(QStringLiteral(" > "));
}

void InsideView::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    refresh();
}

void InsideView::rebuild() {
    qDeleteAll(m_parts);
    m_parts.clear();
    m_level = insideLevel(m_window->state().model(), m_path);
    // Emptying the store makes its size differ from the new wire count, which tells refresh to
    // repaint the whole drawing.
    m_shown.clear();
    m_drawing->setFixedSize(m_level.size);
    for (const InsidePartSpec &spec : m_level.parts) {
        auto *part = new InsidePart(spec, m_drawing);
        const int index = static_cast<int>(m_parts.size());
        part->setObjectName(QStringLiteral("part%1").arg(index));
        connect(part, &InsidePart::opened, this, [this, index] { openPart(index); });
        // A child made after its parent was shown stays hidden until it is shown itself.
        part->show();
        m_parts.append(part);
    }
    const QString crumb = breadcrumb();
    m_breadcrumb->setText(crumb);
    setWindowTitle(tr("Inside %1").arg(crumb));
    setAccessibleName(crumb);
    if (!m_parts.isEmpty())
        m_parts.first()->setFocus();
    refresh();
    // Sent after refresh, so that listeners find the parts already named with their current
    // levels.
    emit levelBuilt();
}

void InsideView::refresh() {
    const CircuitState &state = m_window->state();
    for (InsidePart *part : std::as_const(m_parts)) {
        std::vector<bool> in, out;
        for (const InsideSignal &signal : part->spec().in)
            in.push_back(signal.level(state, m_delay));
        for (const InsideSignal &signal : part->spec().out)
            out.push_back(signal.level(state, m_delay));
        const QString name = InsidePart::describe(part->spec(), in, out);
        // Setting a name notifies assistive technology, so an unchanged one is left alone.
        if (part->accessibleName() != name)
            part->setAccessibleName(name);
    }
    // Only what changed is drawn again: a switch cycle repaints a wire or two.
    const bool coloured = m_delay >= 0 || m_window->levelsView()->shown();
    const bool all = m_shown.size() != m_level.wires.size();
    m_shown.resize(m_level.wires.size());
    for (std::size_t w = 0; w < m_level.wires.size(); ++w) {
        const InsideWire &wire = m_level.wires[w];
        const bool level = wire.signal.level(state, m_delay);
        const WireShown now{level, coloured && level};
        if (!all && now == m_shown[w])
            continue;
        // Stored before the test for a full repaint, so that the first pass fills every entry for
        // paintDrawing.
        m_shown[w] = now;
        if (all)
            continue;
        // The margin of 6 takes in dots of radius 5 centred on the line. The label lies outside it
        // and needs its own update.
        m_drawing->update(wire.line.boundingRect().adjusted(-6, -6, 6, 6));
        int flags = 0;
        if (!wire.label.isEmpty())
            m_drawing->update(labelBox(wire, &flags));
    }
    if (all)
        m_drawing->update();
    m_caption->setVisible(m_delay >= 0);
    if (m_delay >= 0)
        m_caption->setText(
            tr("gate delay %1 of %2").arg(m_delay).arg(m_window->replay()->length()));
}

bool InsideView::eventFilter(QObject *watched, QEvent *event) {
    // Returning true skips the widget's own paint handler. Qt has already filled the white
    // background by then.
    if (watched == m_drawing && event->type() == QEvent::Paint) {
        paintDrawing(m_drawing);
        return true;
    }
    if (watched == m_drawing && event->type() == QEvent::ToolTip) {
        // The wire probe, as on the window: what the wire under the pointer carries.
        const auto *help = static_cast<QHelpEvent *>(event);
        const QString text = probeAt(help->pos());
        m_drawing->setToolTip(text);
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, m_drawing);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void InsideView::paintDrawing(QWidget *drawing) {
    QPainter painter(drawing);
    QFont font = painter.font();
    font.setPixelSize(15);
    painter.setFont(font);
    const QColor one = LevelsView::levelColor();
    for (std::size_t w = 0; w < m_level.wires.size(); ++w) {
        const InsideWire &wire = m_level.wires[w];
        const WireShown shown = m_shown[w];
        const QColor colour = shown.coloured ? one : QColor(Qt::black);
        painter.setPen(QPen(colour, 3, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        painter.drawPolyline(wire.line);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        for (const QPoint &dot : wire.dots)
            painter.drawEllipse(dot, 5, 5);
        if (wire.label.isEmpty())
            continue;
        int flags = 0;
        const QRect box = labelBox(wire, &flags);
        painter.setPen(Qt::black);
        painter.drawText(box, flags,
                         QStringLiteral("%1 = %2").arg(wire.label).arg(shown.level ? 1 : 0));
    }
}

// The margin of 4 makes a thin line easier to hit: a segment from (10, 50) to (90, 50) answers for
// x from 6 to 94 and y from 46 to 54. Where wires overlap, the first in the list wins.
QString InsideView::probeAt(QPoint point) const {
    for (const InsideWire &wire : m_level.wires)
        for (qsizetype i = 1; i < wire.line.size(); ++i)
            if (QRect(wire.line[i - 1], wire.line[i])
                    .normalized()
                    .adjusted(-4, -4, 4, 4)
                    .contains(point))
                return tr("%1 = %2")
                    .arg(wire.probe)
                    .arg(wire.signal.level(m_window->state(), m_delay) ? 1 : 0);
    return {};
}

// Used both to repaint and to draw a label, so the two areas agree. The line needs at least two
// points.
QRect InsideView::labelBox(const InsideWire &wire, int *flags) {
    // The name and level at the free end: beyond it for an upright wire; over a level
    // one, within the wire's free stretch, wrapping if need be, so no part covers it.
    const QPoint end = wire.labelAtStart ? wire.line.first() : wire.line.last();
    const QPoint next = wire.labelAtStart ? wire.line.at(1) : wire.line.at(wire.line.size() - 2);
    QRect box;
    *flags = Qt::TextWordWrap;
    if (end.x() == next.x()) {
        box = QRect(0, 0, 160, 20);
        box.moveCenter(end + QPoint(0, end.y() < next.y() ? -14 : 14));
        *flags |= Qt::AlignCenter;
    } else {
        // With the end at (200, 80) and the next point at (260, 80), the box runs from (200, 36)
        // to (260, 76), and the text sits at its bottom left.
        box = QRect(QPoint(std::min(end.x(), next.x()), end.y() - 44),
                    QPoint(std::max(end.x(), next.x()), end.y() - 4));
        *flags |= Qt::AlignBottom;
        *flags |= end.x() < next.x() ? Qt::AlignLeft : Qt::AlignRight;
    }
    return box;
}
