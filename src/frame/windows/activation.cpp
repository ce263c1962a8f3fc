// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/activation.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>

#if __has_include(<xcb/xcb.h>)
#include <xcb/xcb.h>
#define BINMULT_XCB 1
#endif

namespace {

// QT_LOGGING_RULES="binmult.activation.debug=true" traces what the window system reports.
Q_LOGGING_CATEGORY(lcActivation, "binmult.activation", QtWarningMsg)

class ReturnWatch : public QObject, public QAbstractNativeEventFilter {
public:
    ReturnWatch() : QObject(qApp) {
        connect(qApp, &QGuiApplication::applicationStateChanged, this, &ReturnWatch::stateChanged);
        qApp->installNativeEventFilter(this);
    }
    // QAbstractNativeEventFilter takes itself off the application when destroyed.

    bool returning = false;

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override {
#ifdef BINMULT_XCB
        if (type != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        const int kind = event->response_type & ~0x80;
        if (kind != XCB_FOCUS_IN && kind != XCB_FOCUS_OUT)
            return false;
        // FocusIn and FocusOut share one layout.
        const auto *focus = static_cast<const xcb_focus_out_event_t *>(message);
        if (focus->detail == XCB_NOTIFY_DETAIL_POINTER)
            return false;
        qCDebug(lcActivation) << (kind == XCB_FOCUS_IN ? "FocusIn" : "FocusOut") << "mode"
                              << focus->mode << "detail" << focus->detail;
        if (kind == XCB_FOCUS_OUT) {
            // A grab takes the keyboard without moving the focus anywhere; focus that
            // moves, also while something holds a grab, has left for another window.
            m_grabbed = focus->mode == XCB_NOTIFY_MODE_GRAB;
            if (!m_grabbed && QGuiApplication::applicationState() != Qt::ApplicationActive)
                m_away = true;
        }
#else
        Q_UNUSED(type);
        Q_UNUSED(message);
#endif
        return false;
    }

private:
    void stateChanged(Qt::ApplicationState state) {
        qCDebug(lcActivation) << "application state" << state << "grabbed" << m_grabbed;
        if (state != Qt::ApplicationActive) {
            m_away = m_away || !m_grabbed;
            return;
        }
        returning = m_away;
        m_away = false;
        m_grabbed = false;
        // The window the user returns to is activated in the same pass of the event loop.
        if (returning)
            QTimer::singleShot(0, this, [this] { returning = false; });
    }

    bool m_grabbed = false;
    bool m_away = false;
};

QPointer<ReturnWatch> watch;

} // namespace

void watchApplicationReturns() {
    if (!watch)
        watch = new ReturnWatch;
}

bool returningFromAnotherApplication() {
    return watch && watch->returning;
}
