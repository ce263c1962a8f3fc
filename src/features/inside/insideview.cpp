// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "inside/insideview.h"

#include "circuits/circuitstate.h"
#include "inside/insidedrawing.h"
#include "inside/insidepart.h"
#include "partnames/partnames.h"
#include "scale/layoutscale.h"
#include "screenreader/announcer.h"
#include "screenreader/keyboardhelp.h"
#include "signalview/levelsview.h"
#include "signalview/replay.h"
#include "windows/circuitwindow.h"
#include "windows/picture.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QToolTip>
#include <QVBoxLayout>

// Shows one level of an adder block in a tool window and lets the user move between levels and
// blocks. The path says where the view stands; each move sets it and rebuilds the level, its
// drawing and its part widgets from it. Between moves, refresh only reads levels from the window's
// state and puts them on the existing parts and wires. The delay chooses a replay frame, or the
// settled state when it is -1. A hidden view skips refreshes and catches up when shown.
InsideView::InsideView(CircuitWindow *window, int block)
    : QWidget(window, Qt::Tool), m_window(window), m_path{block, -1, -1},
      m_breadcrumb(new QLabel(this)), m_caption(new QLabel(this)),
      m_drawing(new InsideDrawing(this)) {
    setObjectName(QStringLiteral("insideView%1").arg(block));
    setAutoFillBackground(true);
    m_breadcrumb->setObjectName(QStringLiteral("laBreadcrumb"));
    m_caption->setObjectName(QStringLiteral("laInsideReplay"));
    m_drawing->installEventFilter(this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_breadcrumb);
    layout->addWidget(m_drawing);
    layout->addWidget(m_caption);
    // The window keeps to its content's size, so it grows or shrinks with the level and cannot be
    // resized by hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Adding each action to the view serves three ends: its shortcut works, ownAction finds it,
    // and the context menu lists it.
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
    // Copied, saved and printed as the window is, on the same keys.
    new WindowPicture(this, this);
    addKeys(tr("Keyboard help"), {QKeySequence::HelpContents},
            [this] { screenreader::showKeyboardHelp(this, keyboardHelp()); });
    setContextMenuPolicy(Qt::ActionsContextMenu);
    // The layout's scale on the view, for the schematic reader; its rows stay laid out.
    for (QWidget *row : std::initializer_list<QWidget *>{m_breadcrumb, m_drawing, m_caption})
        keepOutOfLayout(row);
    // The window's property changes tell the view when its scale may have changed.
    window->installEventFilter(this);

    connect(window->levelsView(), &LevelsView::shownChanged, this, [this] { refresh(); });
    window->addView(this);
    rebuild();
}

// A followed state is a settled one, so any replay frame is left behind, even while the view is
// hidden.
void InsideView::follow(const CircuitState &) {
    m_delay = -1;
    if (isVisible())
        refresh();
}

void InsideView::showDelay(const CircuitState &, int delay) {
    m_delay = delay;
    if (isVisible())
        refresh();
}

// The rebuild comes first, and only a visible view speaks, so preparing a hidden one stays silent.
void InsideView::setPath(const InsidePath &path) {
    m_path = path;
    rebuild();
    if (isVisible())
        m_window->announcer()->announce(breadcrumb());
}

void InsideView::openPart(int index) {
    if (index < 0 || index >= m_parts.size() || !m_parts[index]->spec().opens())
        return;
    InsidePath path = m_path;
    // Here the block is itself a half adder, so its path has no stage or half to fill in.
    if (blocksAreHalfAdders(m_window->state().model()))
        return;
    // The part's index becomes the next step of the path: from {0, -1, -1}, part 2 leads to {0, 2,
    // -1}, and part 1 there to {0, 2, 1}. Parts that open must therefore stand in the level at
    // their stage or half number.
    if (path.stage < 0)
        path.stage = index;
    else if (path.half < 0)
        path.half = index;
    else
        return;
    setPath(path);
}

// The innermost step is cleared first, so {0, 2, 1} goes to {0, 2, -1} and then to {0, -1, -1}.
bool InsideView::up() {
    InsidePath path = m_path;
    if (path.half >= 0)
        path.half = -1;
    else if (path.stage >= 0)
        path.stage = -1;
    else
        return false;
    // Read from the old path, before setPath replaces it and focuses the first part.
    const int from = m_path.half >= 0 ? m_path.half : m_path.stage;
    setPath(path);
    // Back where one came from, so Enter opens it again.
    if (from >= 0 && from < m_parts.size())
        m_parts[from]->setFocus();
    return true;
}

void InsideView::moveBlock(int step) {
    const int count = insideBlockCount(m_window->state().model());
    // Past either end the block stays the same: with three blocks, a step of 1 from block 2 gives
    // 2 again. The move then still leads from a deeper level to that block's top, and does nothing
    // if already there.
    const int block = std::clamp(m_path.block + step, 0, count - 1);
    if (block != m_path.block || m_path.stage >= 0)
        setPath({block, -1, -1});
}

// Each step of the path adds a name, so the text has two to four links. It serves as label, window
// title, accessible name and announcement.
QString InsideView::breadcrumb() const {
    const CircuitModel &model = m_window->state().model();
    QStringList crumbs{
        QStringLiteral("%1x%2").arg(model.multiplicandBits()).arg(model.multiplierBits())};
    if (blocksAreHalfAdders(model))
        crumbs << partnames::halfAdder(m_path.block, partnames::HalfAdderStyle::Caption);
    else
        crumbs << partnames::adder(model, m_path.block, partnames::AdderStyle::Caption);
    if (m_path.stage >= 0)
        crumbs << partnames::fullAdder(m_path.stage);
    if (m_path.half >= 0)
        crumbs << partnames::halfAdder(m_path.half, partnames::HalfAdderStyle::Numbered);
    return crumbs.join(QStringLiteral(" > "));
}

QWidget *InsideView::drawing() const {
    return m_drawing;
}

QString InsideView::keyboardHelp() const {
    return screenreader::keyboardHelp(
        this, {},
        {tr("Tab moves through the parts, the least significant first, and Enter opens the "
            "focused adder.")});
}

double InsideView::drawnScale() const {
    // The window's zoom, as far as the level fits the screen.
    const QSize size = m_level.size;
    // Until it is shown, the view goes by the window's screen.
    const QRect screen = (isVisible() ? this->screen() : m_window->screen())->availableGeometry();
    // The smallest of three scales wins, with 40 and 120 pixels kept free. A level of 800 by 600
    // on a 1920 by 1080 area allows 2.35 across and 1.6 down, so a window scale of 2 is cut to
    // 1.6.
    return std::min({layoutScale(m_window), (screen.width() - 40) / double(size.width()),
                     (screen.height() - 120) / double(size.height())});
}

QAction *InsideView::ownAction(const QKeyEvent *key) const {
    const QKeySequence pressed(key->keyCombination());
    for (QAction *action : actions())
        if (action->isEnabled() && action->shortcuts().contains(pressed))
            return action;
    return nullptr;
}

bool InsideView::event(QEvent *event) {
    // Qt keeps the window's keys working in its tool windows, so the window's Copy picture
    // and F1 would clash with the view's own: the view's win here.
    if (event->type() == QEvent::ShortcutOverride && ownAction(static_cast<QKeyEvent *>(event))) {
        // Accepting the override makes Qt send the key as an ordinary press instead of a shortcut;
        // keyPressEvent then runs the action.
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void InsideView::keyPressEvent(QKeyEvent *event) {
    if (QAction *action = ownAction(event))
        action->trigger();
    else
        QWidget::keyPressEvent(event);
}

void InsideView::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    refresh();
}

void InsideView::rebuild(int focus) {
    qDeleteAll(m_parts);
    m_parts.clear();
    // The level must be in place before the scale is worked out, since drawnScale reads its size.
    m_level = insideLevel(m_window->state().model(), m_path);
    const double scale = drawnScale();
    scaleLayout(this, scale);
    m_drawing->build(m_level, scale);
    for (const InsidePartSpec &spec : m_level.parts) {
        auto *part = new InsidePart(spec, m_drawing);
        // Replaces the unscaled place that the part's constructor took from the spec.
        part->setGeometry(m_drawing->drawn(spec.rect));
        // Taken before the append, so it equals the part's place in the list and is what openPart
        // expects.
        const int index = static_cast<int>(m_parts.size());
        part->setObjectName(QStringLiteral("part%1").arg(index));
        connect(part, &InsidePart::opened, this, [this, index] { openPart(index); });
        part->show();
        m_parts.append(part);
    }
    const QString crumb = breadcrumb();
    m_breadcrumb->setText(crumb);
    setWindowTitle(tr("Inside %1").arg(crumb));
    setAccessibleName(crumb);
    // An index beyond the new level's parts falls back to the nearest one.
    if (!m_parts.isEmpty())
        m_parts[std::clamp<qsizetype>(focus, 0, m_parts.size() - 1)]->setFocus();
    refresh();
    // Sent last, when names, levels and colours are already set.
    emit levelBuilt();
}

void InsideView::refresh() {
    const CircuitState &state = m_window->state();
    // A replay frame is coloured even while the levels view is off.
    const bool coloured = m_delay >= 0 || m_window->levelsView()->shown();
    // A part's leads take their wire's colour, as the window's pictures do.
    const auto leadColor = [coloured](bool level) {
        // An invalid colour stands for no colouring, for low leads as well as for an uncoloured
        // view.
        return coloured && level ? LevelsView::levelColor() : QColor();
    };
    for (InsidePart *part : std::as_const(m_parts)) {
        std::vector<bool> in, out;
        for (const InsideSignal &signal : part->spec().in)
            in.push_back(signal.level(state, m_delay));
        for (const InsideSignal &signal : part->spec().out)
            out.push_back(signal.level(state, m_delay));
        const QString name = InsidePart::describe(part->spec(), in, out);
        // An unchanged name is left alone, so that assistive tools are not told of a change that
        // did not happen.
        if (part->accessibleName() != name)
            part->setAccessibleName(name);
        // Leads are named from 1: the first input, at index 0, colours "in1".
        for (std::size_t i = 0; i < in.size(); ++i)
            part->setLeadColor(QStringLiteral("in%1").arg(i + 1), leadColor(in[i]));
        for (std::size_t i = 0; i < out.size(); ++i)
            part->setLeadColor(QStringLiteral("out%1").arg(i + 1), leadColor(out[i]));
    }
    // The shapes repaint only what changed: a switch cycle repaints a wire or two.
    for (std::size_t w = 0; w < m_level.wires.size(); ++w)
        m_drawing->showWire(w, m_level.wires[w].signal.level(state, m_delay), coloured);
    m_caption->setVisible(m_delay >= 0);
    if (m_delay >= 0)
        m_caption->setText(
            tr("gate delay %1 of %2").arg(m_delay).arg(m_window->replay()->length()));
}

bool InsideView::eventFilter(QObject *watched, QEvent *event) {
    // Any dynamic property arrives here, so the comparison of scales spares a rebuild for the
    // others.
    if (watched == m_window && event->type() == QEvent::DynamicPropertyChange) {
        // Zoomed, fitted or full screen: drawn again at the window's new scale.
        if (drawnScale() != m_drawing->scale()) {
            // Looked up before the rebuild deletes the parts. With the focus elsewhere the index
            // is -1, and the first part is taken.
            const qsizetype focus = m_parts.indexOf(QApplication::focusWidget());
            rebuild(static_cast<int>(std::max<qsizetype>(focus, 0)));
        }
        // The window still has to handle its own event.
        return false;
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

QString InsideView::probeAt(QPoint drawn) const {
    // Back from drawn pixels to the level's units: at scale 1.5, (150, 90) becomes (100, 60).
    const QPoint point = (QPointF(drawn) / m_drawing->scale()).toPoint();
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
