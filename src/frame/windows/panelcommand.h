// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeySequence>
#include <QObject>
#include <QString>

#include <functional>

class CircuitWindow;
class QAction;
class QWidget;

// A command that shows or hides one panel beside a circuit window, on its key and its
// context menu. The panel is made the first time it is asked for, so a window whose panel
// never showed holds nothing more than it was designed with.
class PanelCommand : public QObject {
    Q_OBJECT

public:
    // make builds the panel; the window shows it in its panels and keeps it.
    using Make = std::function<QWidget *(CircuitWindow *)>;
    PanelCommand(CircuitWindow *window, const QString &text, const QKeySequence &key,
                 const QString &name, Make make);

    QAction *action() const { return m_action; }
    // The panel, made if it was not yet.
    QWidget *panel();

private:
    CircuitWindow *m_window;
    QAction *m_action;
    Make m_make;
    QWidget *m_panel = nullptr;
};
