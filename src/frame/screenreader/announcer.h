// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QWidget>

#include <functional>

// Speaks a short message through the screen reader without moving the focus. Qt has no
// announcement event; a notification that appears is read out by Orca wherever the
// focus is. Each message appears as a notification of its own (an AnnouncerVoice) whose
// words never change: a screen reader that is slow to ask what a notification says still
// hears that one's words, not the next message's. The voices have no size and draw
// nothing, so the window looks the same, and are no part of what the window reads. A
// voice goes after a while, when the window hides or comes back into focus, and the
// oldest when too many wait: nothing piles up, and nothing old is spoken again.
class AnnouncerVoice;
class QTimer;

class Announcer : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget *window);
    // The window's announcer, made on first use.
    static Announcer *of(QWidget *window);

    void announce(const QString &message);
    QString lastMessage() const { return m_last; }
    // The notification that said the last message, while it stays.
    AnnouncerVoice *voice() const;

    // The most voices waiting at once: a screen reader behind by more has dropped them.
    static constexpr int MaxVoices = 16;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void announced(const QString &message);

private:
    void removeVoices(const std::function<bool(const AnnouncerVoice *)> &gone);

    QString m_last;
    QList<AnnouncerVoice *> m_voices;
    QTimer *m_sweeper;
};

class AnnouncerVoice : public QWidget {
    Q_OBJECT

public:
    AnnouncerVoice(QWidget *window, const QString &message);
    QString message() const { return m_message; }
    qint64 ageMilliseconds() const { return m_born.elapsed(); }

private:
    const QString m_message;
    QElapsedTimer m_born;
};

namespace screenreader {

// Says the message through the window's announcer (made on first use), then does `then`:
// at once without a screen reader, otherwise after a moment, so the screen reader can
// still ask what the message was, for instance before the program ends.
void announceThen(QWidget *window, const QString &message, const std::function<void()> &then);

// Opens the window's first menu on F10, its first entry highlighted, as the desktops do,
// unless a command of the program already takes that key; and keeps Alt, pressed and
// released alone, reaching the menu bar while a screen reader is on.
void reachMenusByKeyboard(QWidget *window);

} // namespace screenreader
