// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windowscale.h"

#include "layoutscale.h"

#include "settings.h"
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace {

// Rounds to the nearest pixel, so 333 at 0.75 is 249.75 and becomes 250.
int scaled(int value, double scale) {
    return static_cast<int>(std::lround(value * scale));
}

// What the window manager draws around a window: this window's frame once it has been
// shown, else that of another window of the program already on the screen.
QMargins frameMargins(const QWidget *window) {
    // A window has no handle before its native window exists, and null margins count as not known
    // yet.
    if (window->windowHandle() && !window->windowHandle()->frameMargins().isNull())
        return window->windowHandle()->frameMargins();
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (const QWidget *other : windows)
        if (other != window && other->isVisible() && other->windowHandle() &&
            !other->windowHandle()->frameMargins().isNull())
            return other->windowHandle()->frameMargins();
    return {};
}

} // namespace

// The window owns this object, which works through an event filter on it. Windows of another kind
// get no zoom or full-screen actions.
WindowScale::WindowScale(QWidget *window, Kind kind)
    : QObject(window), m_window(window), m_kind(kind) {
    // of() finds the object by this name among the window's direct children.
    setObjectName(QStringLiteral("windowScale"));
    m_settle.setSingleShot(true);
    // Each further resize restarts the timer, so settle() runs only after 300 ms without one.
    m_settle.setInterval(300);
    connect(&m_settle, &QTimer::timeout, this, &WindowScale::settle);
    window->installEventFilter(this);
    if (kind != Zoomable)
        return;
    const auto add = [&](const QString &text, QList<QKeySequence> keys, auto slot) {
        auto *action = new QAction(text, window);
        action->setShortcuts(keys);
        connect(action, &QAction::triggered, this, slot);
        window->addAction(action);
        return action;
    };
    add(tr("Zoom in"), {QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)},
        &WindowScale::zoomIn);
    add(tr("Zoom out"), {QKeySequence::ZoomOut}, &WindowScale::zoomOut);
    add(tr("Actual size"), {QKeySequence(Qt::CTRL | Qt::Key_0)}, &WindowScale::actualSize);
    // triggered() hands the new checked state to setFullScreen() as its argument.
    m_fullScreen = add(tr("Full screen"), {QKeySequence(Qt::Key_F11)}, &WindowScale::setFullScreen);
    m_fullScreen->setCheckable(true);
}

WindowScale *WindowScale::of(const QWidget *window) {
    return window->findChild<WindowScale *>(QStringLiteral("windowScale"),
                                            Qt::FindDirectChildrenOnly);
}

// Must stay in ascending order: the zoom methods search it by bisection, and its ends are the zoom
// limits.
const QList<double> &WindowScale::steps() {
    static const QList<double> list = {0.5, 0.67, 0.75, 0.8, 0.9, 1.0, 1.1, 1.25, 1.5, 1.75, 2.0};
    return list;
}

QString WindowScale::settingsKey() const {
    return QStringLiteral("zoom/") + m_window->objectName();
}

void WindowScale::setZoom(double zoom) {
    zoom = std::clamp(zoom, steps().first(), steps().last());
    if (zoom == m_zoom)
        return;
    m_zoom = zoom;
    // Kept as a whole percentage: 0.67 is stored as 67 and divided by 100 when read back.
    settings::remembered().setValue(settingsKey(), qRound(zoom * 100));
    apply();
}

void WindowScale::zoomIn() {
    // The 0.001 keeps rounding from finding the current step again. From 1.0 the search for 1.001
    // gives 1.1; a zoom between steps, such as 0.85, goes to 0.9. At 2.0 nothing follows and the
    // zoom stays.
    const auto next = std::ranges::upper_bound(steps(), m_zoom + 0.001);
    if (next != steps().end())
        setZoom(*next);
}

void WindowScale::zoomOut() {
    const auto previous = std::ranges::lower_bound(steps(), m_zoom - 0.001);
    if (previous != steps().begin())
        setZoom(*(previous - 1));
}

void WindowScale::actualSize() {
    setZoom(1.0);
}

void WindowScale::setFullScreen(bool on) {
    // setChecked() emits toggled(), not triggered(), so this does not call back into this method.
    if (m_fullScreen)
        m_fullScreen->setChecked(on);
    if (on == m_window->isFullScreen())
        return;
    if (on) {
        m_window->showFullScreen();
    } else {
        // apply() does nothing in full screen, so a zoom chosen there takes effect here.
        m_window->showNormal();
        apply();
    }
}

void WindowScale::setSidePanel(QWidget *panel) {
    m_side = panel;
    panel->installEventFilter(this);
}

int WindowScale::sideWidth() const {
    // isHidden() rather than isVisible(), so a panel already shown inside a still hidden window
    // counts.
    return m_side && !m_side->isHidden() ? m_side->sizeHint().width() : 0;
}

void WindowScale::placeSidePanel() {
    if (!m_side || m_side->isHidden())
        return;
    const int width = sideWidth();
    m_side->setGeometry(m_window->width() - width, 0, width, m_window->height());
}

bool WindowScale::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_side) {
        // These events tell of the panel itself being shown or hidden, not of the window around
        // it. In full screen the drawing makes room; otherwise the window changes its width.
        if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) {
            if (m_window->isFullScreen())
                fill();
            else
                apply();
            placeSidePanel();
        }
        return false;
    }
    if (watched == m_window) {
        if (event->type() == QEvent::Show) {
            if (!m_designed.isValid()) {
                // Taken at the first show, before apply() can scale anything; every later scale is
                // relative to this size.
                m_designed = m_window->size();
                if (m_kind == Zoomable)
                    m_zoom =
                        std::clamp(settings::remembered().value(settingsKey(), 100).toInt() / 100.0,
                                   steps().first(), steps().last());
            }
            if (!m_window->isFullScreen())
                apply();
        } else if (event->type() == QEvent::Resize && m_designed.isValid() &&
                   m_window->size() != windowSize(m_scale)) {
            // Full screen, or resized by its frame: the drawing fills the window. Once a
            // resize by the frame is over, the window fits its drawing again.
            fill();
            if (m_kind == Zoomable && !m_window->isFullScreen())
                m_settle.start();
        }
        if (event->type() == QEvent::Resize)
            placeSidePanel();
    }
    return QObject::eventFilter(watched, event);
}

void WindowScale::apply() {
    if (!m_designed.isValid() || m_window->isFullScreen())
        return;
    const QRect area = (m_window->screen() ? m_window->screen() : QGuiApplication::primaryScreen())
                           ->availableGeometry();
    const QMargins frame = frameMargins(m_window);
    const QSize room = area.size().shrunkBy(frame);
    // The tighter direction decides. With a design of 800x600, room for 1000x540 and a panel of
    // 200, width gives 1.0 and height 0.9, so a zoom of 1.25 is drawn at 0.9 while m_zoom stays
    // 1.25.
    const double fit = std::min((room.width() - sideWidth()) / double(m_designed.width()),
                                room.height() / double(m_designed.height()));
    // Only the circuit layouts scale; another window is only kept on the screen.
    const double scale = m_kind == Zoomable ? std::min(m_zoom, fit) : 1.0;
    // A layout never scaled stays untouched at its designed scale.
    m_scale = scale;
    if (scale != 1.0 || m_window->property("layoutScale").isValid())
        scaleLayout(m_window, scale);
    const QSize size = windowSize(scale);
    // m_scale is already set, so eventFilter() recognises the resulting size and does not call
    // fill().
    if (m_window->size() != size)
        m_window->resize(size);
    // The frame stays on the screen: the window moves in from an edge it would cross.
    const QSize outer = size.grownBy(frame);
    const QPoint at = m_window->pos();
    // right() is the last pixel inside, hence the + 1. With an area 1920 wide from 0 and an outer
    // width of 800, x = 1300 becomes 1120. The outer max() lets the left and top edges win when
    // the window is larger than the area.
    const QPoint kept(std::max(area.left(), std::min(at.x(), area.right() + 1 - outer.width())),
                      std::max(area.top(), std::min(at.y(), area.bottom() + 1 - outer.height())));
    if (kept != at)
        m_window->move(kept);
}

void WindowScale::settle() {
    if (m_window->isFullScreen() || !m_window->isVisible())
        return;
    // Adopts the scale the layout has now; m_zoom and the stored zoom are left alone.
    m_scale = layoutScale(m_window);
    scaleLayout(m_window, m_scale);
    placeSidePanel();
    if (m_window->size() != windowSize(m_scale))
        m_window->resize(windowSize(m_scale));
}

QSize WindowScale::scaledSize(double scale) const {
    return {scaled(m_designed.width(), scale), scaled(m_designed.height(), scale)};
}

// The panel's width is added unscaled: 800x600 at 0.75 with a panel of 200 gives 800x450.
QSize WindowScale::windowSize(double scale) const {
    return scaledSize(scale) + QSize(sideWidth(), 0);
}

void WindowScale::fill() {
    if (m_kind != Zoomable)
        return;
    const QSize area = m_window->size() - QSize(sideWidth(), 0);
    // Not held to the zoom steps. An area of 1000x600 for a design of 800x600 gives 1.0, and the
    // 200 pixels left over put the drawing 100 from the left.
    const double scale = std::min(area.width() / double(m_designed.width()),
                                  area.height() / double(m_designed.height()));
    const QSize drawn = scaledSize(scale);
    scaleLayout(m_window, scale,
                {(area.width() - drawn.width()) / 2, (area.height() - drawn.height()) / 2});
}
