// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>

namespace {

class NotificationAccessible : public QAccessibleWidget {
public:
    explicit NotificationAccessible(QWidget *widget)
        : QAccessibleWidget(widget, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return static_cast<Announcer *>(widget())->lastMessage();
        return QAccessibleWidget::text(t);
    }
    // Orca speaks a notification after the names of the windows around it, the whole
    // window's captions each time; hung under the application, it is the message alone.
    QAccessibleInterface *parent() const override {
        return QAccessible::queryAccessibleInterface(qApp);
    }
};

QAccessibleInterface *accessibleAnnouncer(const QString &key, QObject *object) {
    if (key == QLatin1String("Announcer"))
        if (auto *widget = qobject_cast<Announcer *>(object))
            return new NotificationAccessible(widget);
    return nullptr;
}

} // namespace

Announcer::Announcer(QWidget *window) : QWidget(window) {
    static const bool installed = [] {
        QAccessible::installFactory(accessibleAnnouncer);
        return true;
    }();
    Q_UNUSED(installed);
    setObjectName(QStringLiteral("announcer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
    hide();
    // Shown with its window again, it would repeat the last message.
    window->installEventFilter(this);
}

bool Announcer::eventFilter(QObject *watched, QEvent *event) {
    if (watched == parent() && event->type() == QEvent::Hide)
        hide();
    return QWidget::eventFilter(watched, event);
}

void Announcer::announce(const QString &message) {
    m_last = message;
    // Hidden first, so showing it is a change the screen reader hears of every time.
    hide();
    show();
    emit announced(message);
}
