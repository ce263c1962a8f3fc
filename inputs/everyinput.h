// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>

class CircuitWindow;
class InputTable;
class QAction;

// The "Every input" command of one circuit window (T, and its context menu): shows or
// hides the window's input table, which is made the first time it is asked for, so a
// window whose table never showed holds nothing more than it was designed with.
class EveryInput : public QObject {
    Q_OBJECT

public:
    explicit EveryInput(CircuitWindow *window);

    QAction *action() const { return m_action; }
    // The table, made if it was not yet.
    InputTable *table();

private:
    CircuitWindow *m_window;
    QAction *m_action;
    InputTable *m_table = nullptr;
};

// Gives each window its "Every input" command.
void attachEveryInput(const QList<CircuitWindow *> &windows);
