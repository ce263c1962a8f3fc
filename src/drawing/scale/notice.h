// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QPropertyAnimation>
#include <QTimer>

// A short message shown over a window like a tooltip, which fades out by itself after a
// few seconds: for what a user must see once but need not dismiss. One per window; a new
// message replaces the one showing.
class Notice : public QLabel {
    Q_OBJECT

public:
    // Shows the message in the window, centred on `at` (window coordinates), kept inside
    // the window.
    static Notice *showIn(QWidget *window, const QString &message, QPoint at);
    // The window's notice, or null while none was ever shown.
    static Notice *of(const QWidget *window);

    static constexpr int ShownMilliseconds = 3000;

private:
    explicit Notice(QWidget *window);
    void fadeOut();

    QTimer m_hold;
    QPropertyAnimation *m_fade;
};
