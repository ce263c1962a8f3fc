// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class CircuitView;
class CircuitWindow;
class QAction;
class QWidget;

// What a circuit window keeps from the student, in one place: in class mode the signals
// inside the circuit and their timing, while an exercise is worked out the product too.
// The inputs always show. While anything is hidden, the levels, the replay, the probes,
// the tooltips and every command that shows values are off, and every view that is a
// widget (the panels, the inside views) is closed, to open again once nothing is hidden.
// The frame's own texts (the parts' names and states, the announcements, the display)
// ask here what they may say.
class HiddenValues : public QObject {
    Q_OBJECT

public:
    enum Level { Nothing, Signals, SignalsAndProduct };

    explicit HiddenValues(CircuitWindow *window);

    // The window's, for a part of it; null outside a circuit window.
    static const HiddenValues *of(const QWidget *part);

    Level level() const { return m_level; }
    bool signalsHidden() const { return m_level != Nothing; }
    bool productHidden() const { return m_level == SignalsAndProduct; }
    // Every view of the window follows at once.
    void set(Level level);
    // A command, otherwise always available, that shows values or sets the switches: off
    // while anything is hidden.
    void addCommand(QAction *command);
    // A view the window was given: one that is a widget shows values.
    void watch(CircuitView *view);

    // Before the frame writes its texts: the product's part of the display is blanked
    // while hidden, as the switch cycle wrote it, and written back after.
    void followDisplay();
    // After the frame's own parts have followed: what shows values is held back.
    void holdBack(const QList<CircuitView *> &views);

signals:
    void changed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void close(QWidget *view);

    CircuitWindow *m_window;
    Level m_level = Nothing;
    QList<QPointer<QAction>> m_commands;
    // The views closed by the hiding, shown again after it.
    QList<QPointer<QWidget>> m_closed;
    QList<const QObject *> m_views;
    QStringList m_savedProduct;
};
