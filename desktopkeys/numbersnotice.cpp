// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbersnotice.h"

#include "circuitwindow.h"
#include "notice.h"
#include "statetexts.h"

#include <QAction>
#include <QLineEdit>
#include <QTableWidget>

namespace {

// Where the window shows its numbers: the result grid, or the number edits.
QRect numberDisplays(const CircuitWindow *window) {
    QRect area;
    for (const QWidget *child : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!child->isHidden() &&
            (qobject_cast<const QTableWidget *>(child) || qobject_cast<const QLineEdit *>(child)))
            area |= child->geometry();
    return area;
}

} // namespace

void showNumbersOnN(CircuitWindow *window) {
    for (QAction *action : window->actions()) {
        if (action->shortcut() != QKeySequence(Qt::Key_N))
            continue;
        QObject::connect(action, &QAction::triggered, window, [window] {
            const QRect displays = numberDisplays(window);
            // Just above the numbers, so they stay readable beside it.
            Notice::showIn(window, StateTexts::numbers(*window),
                           {displays.center().x(), displays.top() - 30});
        });
    }
}
