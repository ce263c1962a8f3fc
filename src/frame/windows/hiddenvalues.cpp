// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/hiddenvalues.h"

#include "signalview/levelsview.h"
#include "signalview/replay.h"
#include "windows/circuitsession.h"
#include "windows/circuitview.h"
#include "windows/circuitwindow.h"
#include "windows/display.h"

#include <QAction>
#include <QEvent>
#include <QLineEdit>
#include <QTableWidget>
#include <QTimer>
#include <QToolTip>

// Holds one window's hiding level and applies it to the display, the tooltips, the commands and
// the views. A new level goes to the session and out through the changed signal, on which the
// window runs its follow pass: the product is blanked or restored before the texts are written,
// and commands and views are held back after the replay and levels view have followed. Between
// passes the event filter swallows tooltips and closes views that open. The saved product texts
// and the list of closed views are what the way back relies on.
HiddenValues::HiddenValues(CircuitWindow *window) : QObject(window), m_window(window) {
    setObjectName(QStringLiteral("hiddenValues"));
    // Every part's tooltip passes through here; while anything is hidden none shows.
    window->installEventFilter(this);
    // Reaches only the children that exist now; a view made later gets the filter through watch.
    for (QWidget *child : window->findChildren<QWidget *>())
        child->installEventFilter(this);
}

const HiddenValues *HiddenValues::of(const QWidget *part) {
    const auto *window = part ? qobject_cast<const CircuitWindow *>(part->window()) : nullptr;
    return window ? window->hiddenValues() : nullptr;
}

void HiddenValues::set(Level level) {
    if (level == m_level)
        return;
    const bool wasHidden = signalsHidden();
    m_level = level;
    LevelsView *levels = m_window->levelsView();
    // Going between Signals and SignalsAndProduct takes neither branch, since the signals stay
    // hidden; only the session and the listeners of changed learn of it.
    if (signalsHidden() && !wasHidden) {
        m_window->replay()->stop();
        levels->setPaused(true);
        levels->paint({});
        QToolTip::hideText();
    } else if (!signalsHidden()) {
        levels->setPaused(false);
        levels->action()->setEnabled(true);
        for (QAction *command : std::as_const(m_commands))
            if (command)
                command->setEnabled(true);
        // Panels show with their window; a circuit window closed meanwhile took its tool
        // windows (the inside views) with it.
        for (QWidget *view : std::as_const(m_closed))
            if (view && (m_window->isVisible() || !view->isWindow()))
                view->show();
        m_closed.clear();
    }
    // The cast below carries the level over by number, so both enumerations must keep the same
    // values.
    static_assert(int(Nothing) == CircuitSession::NothingHidden &&
                  int(Signals) == CircuitSession::SignalsHidden &&
                  int(SignalsAndProduct) == CircuitSession::SignalsAndProductHidden);
    // Set before the signal, so the follow pass it starts finds the session at the new level.
    m_window->session().setHidden(static_cast<CircuitSession::Hidden>(level));
    emit changed();
}

void HiddenValues::addCommand(QAction *command) {
    m_commands << command;
    if (signalsHidden())
        command->setEnabled(false);
}

void HiddenValues::watch(CircuitView *view) {
    if (auto *widget = dynamic_cast<QWidget *>(view)) {
        widget->installEventFilter(this);
        m_views << widget;
        // The list holds bare addresses; a destroyed view must leave it, or a later object at the
        // same address would pass for a view.
        connect(widget, &QObject::destroyed, this, [this, widget] { m_views.removeAll(widget); });
    }
}

void HiddenValues::close(QWidget *view) {
    view->hide();
    if (!m_closed.contains(view))
        m_closed << view;
}

void HiddenValues::followDisplay() {
    // The grid's last row, or the product's three edits, the last displays.
    const QList<QWidget *> &displays = m_window->displays();
    auto *grid = qobject_cast<QTableWidget *>(displays.value(0));
    // Column 0 is the row label, so a grid of 11 columns has 10 product cells.
    const int count = grid ? grid->columnCount() - 1 : 3;
    m_savedProduct.resize(count);
    for (int i = 0; i < count; ++i) {
        // With nine edits, the product's are at indices 6, 7 and 8.
        auto *edit =
            grid ? nullptr : qobject_cast<QLineEdit *>(displays.value(displays.size() - count + i));
        if (!grid && !edit)
            continue;
        const QString shown = grid ? gridCell(grid, i + 1, grid->rowCount() - 1) : edit->text();
        QString text = shown;
        if (productHidden()) {
            // What the switch cycle wrote since, or what was kept before.
            if (!shown.isEmpty())
                m_savedProduct[i] = shown;
            // The next pass finds this cell empty and so keeps the text saved earlier.
            text.clear();
        } else if (shown.isEmpty()) {
            // Only an empty cell is refilled; a text the switch cycle has written since stands.
            text = m_savedProduct[i];
        }
        if (text == shown)
            continue;
        if (grid)
            setGridCell(grid, i + 1, grid->rowCount() - 1, text);
        else
            edit->setText(text);
    }
}

void HiddenValues::holdBack(const QList<CircuitView *> &views) {
    if (!signalsHidden())
        return;
    m_window->levelsView()->action()->setEnabled(false);
    m_window->replay()->action()->setEnabled(false);
    m_window->replay()->pauseAction()->setEnabled(false);
    for (QAction *command : std::as_const(m_commands))
        if (command)
            command->setEnabled(false);
    // Only visible views are closed and remembered, so one the user had shut does not open when
    // the hiding ends.
    for (CircuitView *view : views)
        if (auto *widget = dynamic_cast<QWidget *>(view); widget && widget->isVisible())
            close(widget);
}

bool HiddenValues::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::ToolTip && signalsHidden())
        return true;
    // A view opened while hidden, by a double click or a remembered choice, closes again.
    if (event->type() == QEvent::Show && signalsHidden() && m_views.contains(watched))
        QTimer::singleShot(0, this, [this, view = QPointer(static_cast<QWidget *>(watched))] {
            // Closing waits until the show event has been handled; by then the view may be gone or
            // the hiding over, so both are checked again.
            if (view && signalsHidden())
                close(view);
        });
    return QObject::eventFilter(watched, event);
}
