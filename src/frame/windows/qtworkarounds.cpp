// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/qtworkarounds.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace qtworkarounds {

namespace {

// Cuts the link between a window's handle and the application each time the watched widget hides.
class FocusConnections : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        auto *window = static_cast<QWidget *>(watched);
        // A widget has no window handle until its native window is created, so an earlier hide has
        // nothing to disconnect.
        if (event->type() == QEvent::Hide && window->windowHandle())
            QObject::disconnect(window->windowHandle(), SIGNAL(focusObjectChanged(QObject *)), qApp,
                                SLOT(_q_updateFocusObject(QObject *)));
        // False lets the widget still receive the event.
        return false;
    }
};

} // namespace

void dropFocusConnectionsOnHide(QWidget *window) {
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    // The window is the filter's parent, so it deletes the filter with itself.
    window->installEventFilter(new FocusConnections(window));
#else
    Q_UNUSED(window);
#endif
}

} // namespace qtworkarounds
