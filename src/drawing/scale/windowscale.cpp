// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scale/windowscale.h"

#include "scale/layoutscale.h"
#include "scale/notice.h"
#include "settings/preferences.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace {

// Rounds to the nearest pixel just as the layout's own scaling does, so the window's edge falls
// where a control reaching the designed edge is drawn: 333 at 0.75 gives 249.75, hence 250.
int scaled(int value, double scale) {
    return static_cast<int>(std::lround(value * scale));
}

// What the window manager draws around a window: this window's frame once it has been
// shown, else that of another window of the program already on the screen.
QMargins frameMargins(const QWidget *window) {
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

WindowScale::WindowScale(QWidget *window, Kind kind)
    : QObject(window), m_window(window), m_kind(kind) {
    setObjectName(QStringLiteral("windowScale"));
    m_settle.setSingleShot(true);
    // Each resize by the frame starts the wait again, so settle runs once the events pause for 300
    // ms and not in the middle of a drag.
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
    m_zoomIn = add(tr("Zoom in"), {QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)},
                   &WindowScale::zoomIn);
    m_zoomOut = add(tr("Zoom out"), {QKeySequence::ZoomOut}, &WindowScale::zoomOut);
    add(tr("Actual size"), {QKeySequence(Qt::CTRL | Qt::Key_0)}, &WindowScale::actualSize);
    m_fullScreen = add(tr("Full screen"), {QKeySequence(Qt::Key_F11)}, &WindowScale::setFullScreen);
    // triggered passes the action's new checked state to setFullScreen. Were it not checkable,
    // that argument would stay false and F11 could not enter full screen.
    m_fullScreen->setCheckable(true);
}

WindowScale *WindowScale::of(const QWidget *window) {
    return window->findChild<WindowScale *>(QStringLiteral("windowScale"),
                                            Qt::FindDirectChildrenOnly);
}

const QList<double> &WindowScale::steps() {
    static const QList<double> list = {0.5, 0.67, 0.75, 0.8, 0.9, 1.0, 1.1, 1.25, 1.5, 1.75, 2.0};
    return list;
}

void WindowScale::setZoom(double zoom) {
    zoom = std::clamp(zoom, steps().first(), steps().last());
    if (zoom == m_zoom)
        return;
    m_zoom = zoom;
    // Kept as a whole percentage, which the first show divides by 100 again. The steps are all
    // whole percentages, so each survives the round trip.
    Preferences::instance().zoom(m_window->objectName()).setValue(qRound(zoom * 100));
    apply();
}

// Each step starts from the scale drawn, so a zoom the screen cannot show never builds up.
void WindowScale::zoomIn() {
    if (m_window->isFullScreen() || m_zoom >= fitScale() - 0.001)
        return;
    // The margin of 0.001 keeps rounding noise from finding the current step again: from 1.0 the
    // next is 1.1. With a fit of 1.05 that step is still taken and drawn at 1.05; the test above
    // then refuses another.
    const auto next = std::ranges::upper_bound(steps(), m_zoom + 0.001);
    if (next != steps().end())
        setZoom(*next);
}

void WindowScale::zoomOut() {
    if (m_window->isFullScreen())
        return;
    // Looks for the first step not below the drawn scale and takes the one before it. With a zoom
    // of 2.0 drawn at 1.3, it finds 1.5 and sets 1.25, so a single press visibly shrinks the
    // drawing.
    const auto previous = std::ranges::lower_bound(steps(), drawnScale(m_zoom) - 0.001);
    if (previous != steps().begin())
        setZoom(*(previous - 1));
}

void WindowScale::updateActions() {
    if (!m_zoomIn)
        return;
    const bool normal = !m_window->isFullScreen();
    m_zoomIn->setEnabled(normal && m_zoom < steps().last() - 0.001 && m_zoom < fitScale() - 0.001);
    m_zoomOut->setEnabled(normal && drawnScale(m_zoom) > steps().first() + 0.001);
}

void WindowScale::actualSize() {
    setZoom(1.0);
}

void WindowScale::setFullScreen(bool on) {
    // setChecked emits toggled but not triggered, so syncing the action when the call comes from
    // Esc or other code does not call this method again.
    if (m_fullScreen)
        m_fullScreen->setChecked(on);
    if (on == m_window->isFullScreen())
        return;
    if (on) {
        // Both members are set before the switch: the geometry is lost once the window changes,
        // and the events that place the notice may arrive during the call itself.
        m_normalGeometry = m_window->geometry();
        m_noticePending = true;
        m_window->showFullScreen();
    } else {
        m_noticePending = false;
        if (Notice *notice = Notice::of(m_window))
            notice->hide();
        m_window->showNormal();
        // Back where it was, not where the window system puts a window leaving full screen.
        if (m_normalGeometry.isValid())
            m_window->setGeometry(m_normalGeometry);
        // Must follow showNormal, because apply does nothing in full screen. It replaces the
        // filling scale and its centring offset with the scale of the zoom.
        apply();
    }
    updateActions();
}

// Esc leaves full screen before anything else of the window's sees it.
bool WindowScale::leaveFullScreenKey(QEvent *event) {
    // Qt asks with ShortcutOverride before it matches shortcuts. Accepting that keeps an Esc
    // shortcut from firing and lets the key come as a KeyPress, which alone leaves full screen.
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier ||
        !m_window->isFullScreen())
        return false;
    event->accept();
    if (event->type() == QEvent::KeyPress)
        setFullScreen(false);
    return true;
}

void WindowScale::setSidePanel(QWidget *panel) {
    m_side = panel;
    panel->installEventFilter(this);
}

int WindowScale::sideWidth() const {
    // isHidden, unlike isVisible, is false for a panel that merely waits for its window to be
    // shown, so its width already counts in the first fit.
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
        // These events tell of the panel being shown or hidden within its parent, even while the
        // window itself is not visible. Either one changes the width left for the drawing.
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
        if (m_kind == Zoomable && leaveFullScreenKey(event))
            return true;
        if (event->type() == QEvent::Show) {
            if (!m_designed.isValid()) {
                // The size at the first show becomes the base of every later scale, so the layout
                // must have its final size by then. Until it is set, apply returns early and
                // resizes are not filled.
                m_designed = m_window->size();
                if (m_kind == Zoomable) {
                    // Beyond the limits: the nearest one; not a number: 100 %.
                    bool isNumber = false;
                    const double percent = Preferences::instance()
                                               .zoom(m_window->objectName())
                                               .value()
                                               .toDouble(&isNumber);
                    // NaN needs its own test, as clamp would pass it through. A stored 250 becomes
                    // 2.0.
                    m_zoom = isNumber && !std::isnan(percent)
                                 ? std::clamp(percent / 100.0, steps().first(), steps().last())
                                 : 1.0;
                }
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
        // The window system reports the new state and the new size in either order: the
        // notice is placed anew until the window has its full size.
        if ((event->type() == QEvent::Resize || event->type() == QEvent::WindowStateChange) &&
            m_noticePending && m_window->isFullScreen()) {
            Notice::showIn(m_window, tr("Press F11 or Esc to leave full screen"),
                           {m_window->width() / 2, m_window->height() / 10});
            // Until the sizes match, each further event recentres the same notice and restarts its
            // hold time.
            if (m_window->screen() && m_window->size() == m_window->screen()->geometry().size())
                m_noticePending = false;
        }
    }
    return QObject::eventFilter(watched, event);
}

double WindowScale::fitScale() const {
    if (!m_designed.isValid())
        return 1.0;
    const QRect area = (m_window->screen() ? m_window->screen() : QGuiApplication::primaryScreen())
                           ->availableGeometry();
    // The panel's width is taken off unscaled. A 1600 x 900 design in a room of 1350 x 689 gives
    // min(0.844, 0.766) = 0.766; a 200 pixel panel lowers the first to 0.719, which then decides.
    // The result may exceed 1, which leaves room to zoom in.
    const QSize room = area.size().shrunkBy(frameMargins(m_window));
    return std::min((room.width() - sideWidth()) / double(m_designed.width()),
                    room.height() / double(m_designed.height()));
}

double WindowScale::drawnScale(double zoom) const {
    return std::min(zoom, fitScale());
}

void WindowScale::apply() {
    if (!m_designed.isValid() || m_window->isFullScreen())
        return;
    updateActions();
    const QRect area = (m_window->screen() ? m_window->screen() : QGuiApplication::primaryScreen())
                           ->availableGeometry();
    const QMargins frame = frameMargins(m_window);
    // Only the circuit layouts scale; another window is only kept on the screen.
    const double scale = m_kind == Zoomable ? drawnScale(m_zoom) : 1.0;
    // A layout never scaled stays untouched at its designed scale.
    m_scale = scale;
    // Once a scale has been stored, even 1.0 must go through scaleLayout, or the controls would
    // stay at the previous scale. m_scale is set before the resize below so that the event filter
    // recognises the new size as its own and does not call fill.
    if (scale != 1.0 || m_window->property("layoutScale").isValid())
        scaleLayout(m_window, scale);
    const QSize size = windowSize(scale);
    if (m_window->size() != size)
        m_window->resize(size);
    // The frame stays on the screen: the window moves in from an edge it would cross.
    const QSize outer = size.grownBy(frame);
    // pos includes the frame, so it is compared with the outer size. On an area from 0 to 1919, an
    // outer width of 800 at 1300 moves to 1120. The outer max lets the left and top edges win when
    // the window is larger than the area.
    const QPoint at = m_window->pos();
    const QPoint kept(std::max(area.left(), std::min(at.x(), area.right() + 1 - outer.width())),
                      std::max(area.top(), std::min(at.y(), area.bottom() + 1 - outer.height())));
    if (kept != at)
        m_window->move(kept);
}

void WindowScale::settle() {
    if (m_window->isFullScreen() || !m_window->isVisible())
        return;
    // Adopts the scale fill last drew, leaving m_zoom as it was; the next apply returns to the
    // zoom. Scaling again without an origin drops the centring margins before the window shrinks
    // to the drawing.
    m_scale = layoutScale(m_window);
    scaleLayout(m_window, m_scale);
    placeSidePanel();
    if (m_window->size() != windowSize(m_scale))
        m_window->resize(windowSize(m_scale));
}

QSize WindowScale::scaledSize(double scale) const {
    return {scaled(m_designed.width(), scale), scaled(m_designed.height(), scale)};
}

QSize WindowScale::windowSize(double scale) const {
    // The panel keeps its own width at any scale: a 1000 x 600 design at 1.5 beside a 200 pixel
    // panel needs 1700 x 900.
    return scaledSize(scale) + QSize(sideWidth(), 0);
}

void WindowScale::fill() {
    if (m_kind != Zoomable)
        return;
    const QSize area = m_window->size() - QSize(sideWidth(), 0);
    // The smaller ratio keeps the proportions and is not bound to the zoom steps. A 1000 x 600
    // design in 1920 x 1080 gets min(1.92, 1.8) = 1.8, is drawn 1800 x 1080 and starts at (60, 0).
    // m_scale is left alone here; settle takes the new scale over later.
    const double scale = std::min(area.width() / double(m_designed.width()),
                                  area.height() / double(m_designed.height()));
    const QSize drawn = scaledSize(scale);
    scaleLayout(m_window, scale,
                {(area.width() - drawn.width()) / 2, (area.height() - drawn.height()) / 2});
}
