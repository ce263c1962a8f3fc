// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "screenreader/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

namespace {

class NotificationAccessible : public QAccessibleWidget {
public:
    explicit NotificationAccessible(QWidget *widget)
        : QAccessibleWidget(widget, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return static_cast<AnnouncerVoice *>(widget())->message();
        return QAccessibleWidget::text(t);
    }
    // Orca speaks a notification after the names of the windows around it, the whole
    // window's captions each time; hung under the application, it is the message alone.
    QAccessibleInterface *parent() const override {
        return QAccessible::queryAccessibleInterface(qApp);
    }
};

QAccessibleInterface *accessibleAnnouncer(const QString &key, QObject *object) {
    if (key == QLatin1String("AnnouncerVoice"))
        if (auto *widget = qobject_cast<AnnouncerVoice *>(object))
            return new NotificationAccessible(widget);
    return nullptr;
}

// Long enough for a screen reader behind by several messages to ask what each said.
constexpr int VoiceMilliseconds = 10000;
// Said longer ago than this when the focus comes back, a message is old news.
constexpr int FreshMilliseconds = 1000;
// How often waiting voices are looked at; one timer for all of them.
constexpr int SweepMilliseconds = 250;

void installAnnouncerAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(accessibleAnnouncer);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace

AnnouncerVoice::AnnouncerVoice(QWidget *window, const QString &message)
    : QWidget(window), m_message(message) {
    installAnnouncerAccessibility();
    m_born.start();
    setObjectName(QStringLiteral("announcerVoice"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
}

Announcer::Announcer(QWidget *window) : QWidget(window), m_sweeper(new QTimer(this)) {
    setObjectName(QStringLiteral("announcer"));
    // Only its voices appear.
    hide();
    m_sweeper->setInterval(SweepMilliseconds);
    connect(m_sweeper, &QTimer::timeout, this, [this] {
        removeVoices([](const AnnouncerVoice *voice) {
            return voice->ageMilliseconds() > VoiceMilliseconds;
        });
    });
    // A voice shown with its window again, or still there when the focus comes back,
    // would repeat its message.
    window->installEventFilter(this);
}

bool Announcer::eventFilter(QObject *watched, QEvent *event) {
    if (watched == parent()) {
        if (event->type() == QEvent::Hide)
            removeVoices([](const AnnouncerVoice *) { return true; });
        // What was said before the focus left is old news; a message said as the window
        // opens, just before it takes the focus, is still to come.
        else if (event->type() == QEvent::WindowActivate)
            removeVoices([](const AnnouncerVoice *voice) {
                return voice->ageMilliseconds() > FreshMilliseconds;
            });
    }
    return QWidget::eventFilter(watched, event);
}

void Announcer::removeVoices(const std::function<bool(const AnnouncerVoice *)> &gone) {
    for (qsizetype i = m_voices.size() - 1; i >= 0; --i)
        if (gone(m_voices[i]))
            delete m_voices.takeAt(i);
    if (m_voices.isEmpty())
        m_sweeper->stop();
}

Announcer *Announcer::of(QWidget *window) {
    auto *announcer = window->findChild<Announcer *>(QString(), Qt::FindDirectChildrenOnly);
    return announcer ? announcer : new Announcer(window);
}

AnnouncerVoice *Announcer::voice() const {
    return m_voices.isEmpty() ? nullptr : m_voices.last();
}

void Announcer::announce(const QString &message) {
    m_last = message;
    while (m_voices.size() >= MaxVoices)
        delete m_voices.takeFirst();
    auto *voice = new AnnouncerVoice(parentWidget(), message);
    m_voices.append(voice);
    voice->show();
    if (!m_sweeper->isActive())
        m_sweeper->start();
    emit announced(message);
}

namespace screenreader {

namespace {

class MenuKey : public QObject {
public:
    explicit MenuKey(QMainWindow *window) : QObject(window), m_window(window) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (isAltSentAgain(watched, event)) {
            event->accept();
            return true;
        }
        // A shortcut on F10 gets the key before this sees it.
        if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
            static_cast<QWidget *>(watched)->window() == m_window &&
            static_cast<QKeyEvent *>(event)->key() == Qt::Key_F10 &&
            static_cast<QKeyEvent *>(event)->modifiers() == Qt::NoModifier) {
            QMenuBar *bar = m_window->menuBar();
            const QList<QAction *> menus = bar->actions();
            if (!menus.isEmpty()) {
                bar->setActiveAction(menus.first());
                // Opened from the keyboard, the menu highlights its first entry, so Return
                // runs it as in other desktop programs.
                if (QMenu *menu = menus.first()->menu(); menu && menu->isVisible())
                    for (QAction *entry : menu->actions())
                        if (entry->isVisible() && entry->isEnabled() && !entry->isSeparator()) {
                            menu->setActiveAction(entry);
                            break;
                        }
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // With a screen reader on, Qt holds each key until the screen reader has seen it, then
    // sends it again. Alt tapped quickly: the menu bar takes the focus on the release, and
    // the press sent again after it comes with a second shortcut override, which makes the
    // menu bar count the release sent again as another tap and leave. The first override
    // reached the focused control spontaneously; one sent again is kept from the window,
    // where the menu bar looks for it.
    bool isAltSentAgain(QObject *watched, const QEvent *event) const {
        if (event->type() != QEvent::ShortcutOverride || event->spontaneous() ||
            !QAccessible::isActive() || watched != QApplication::focusWidget() ||
            static_cast<QWidget *>(watched)->window() != m_window)
            return false;
        const auto *key = static_cast<const QKeyEvent *>(event);
        return key->key() == Qt::Key_Alt && key->modifiers() == Qt::AltModifier;
    }

    QMainWindow *m_window;
};

} // namespace

void announceThen(QWidget *window, const QString &message, const std::function<void()> &then) {
    if (!QAccessible::isActive()) {
        then();
        return;
    }
    Announcer::of(window)->announce(message);
    QTimer::singleShot(800, window, then);
}

void reachMenusByKeyboard(QWidget *window) {
    if (auto *main = qobject_cast<QMainWindow *>(window)) {
        // Keys reach the focused child first; the filter sits on the application's path
        // to this window.
        qApp->installEventFilter(new MenuKey(main));
    }
}

} // namespace screenreader
