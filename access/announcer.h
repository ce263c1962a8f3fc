// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// Speaks a short message through the screen reader without moving the focus. Qt has no
// announcement event; a notification that appears is read out by Orca wherever the
// focus is, so each message hides the notification and shows it again. It has no size
// and draws nothing, so the window looks the same.
class Announcer : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget *window);

    void announce(const QString &message);
    QString lastMessage() const { return m_last; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void announced(const QString &message);

private:
    QString m_last;
};
