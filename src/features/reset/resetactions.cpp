// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reset/resetactions.h"

#include "settings/preferences.h"
#include "windows/circuitwindow.h"

#include <QAction>

void ResetActions::add(CircuitWindow *window) {
    auto *reset = new QAction(tr("Open all switches"), window);
    reset->setShortcut(QKeySequence(Qt::Key_Backspace));
    // Not in the window's own tool windows, where Backspace goes up a level.
    reset->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(reset, &QAction::triggered, window, &CircuitWindow::FormActivate);
    window->addAction(reset);

    Preference &remembered = Preferences::instance().keepSwitches;
    auto *keep = new QAction(tr("Keep the switches when I come back"), window);
    keep->setObjectName(QStringLiteral("keepSwitches"));
    keep->setCheckable(true);
    keep->setChecked(remembered.isOn());
    window->keepSwitchesOnReturn = keep->isChecked();
    QObject::connect(keep, &QAction::toggled, window, [window, &remembered](bool on) {
        window->keepSwitchesOnReturn = on;
        remembered.setValue(on);
    });
    // One choice for every window: each window's entry follows the one clicked.
    QObject::connect(&remembered, &Preference::changed, keep,
                     [keep](const QVariant &on) { keep->setChecked(on.toBool()); });
    window->addAction(keep);
}
