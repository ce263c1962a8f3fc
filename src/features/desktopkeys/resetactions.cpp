// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktopkeys/resetactions.h"

#include "settings/settings.h"
#include "windows/circuitwindow.h"

#include <QAction>
#include <QApplication>

namespace {

const QString KeepKey = QStringLiteral("keepSwitches");

} // namespace

void ResetActions::add(CircuitWindow *window) {
    auto *reset = new QAction(tr("Open all switches"), window);
    reset->setShortcut(QKeySequence(Qt::Key_Backspace));
    // Not in the window's own tool windows, where Backspace goes up a level.
    reset->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(reset, &QAction::triggered, window, &CircuitWindow::FormActivate);
    window->addAction(reset);

    auto *keep = new QAction(tr("Keep the switches when I come back"), window);
    keep->setObjectName(QStringLiteral("keepSwitches"));
    keep->setCheckable(true);
    keep->setChecked(settings::remembered().value(KeepKey, false).toBool());
    window->keepSwitchesOnReturn = keep->isChecked();
    // One choice for every window: each window's entry follows the one clicked.
    QObject::connect(keep, &QAction::toggled, window, [window](bool on) {
        window->keepSwitchesOnReturn = on;
        settings::remembered().setValue(KeepKey, on);
        for (const QWidget *other : QApplication::topLevelWidgets())
            if (auto *entry = other->findChild<QAction *>(QStringLiteral("keepSwitches"),
                                                          Qt::FindDirectChildrenOnly))
                entry->setChecked(on);
    });
    window->addAction(keep);
}
