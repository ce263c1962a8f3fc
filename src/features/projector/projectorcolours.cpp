// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "projector/projectorcolours.h"

#include "panel/shapelayer.h"
#include "panel/shapewidget.h"
#include "scale/layoutscale.h"
#include "settings/preferences.h"
#include "windows/circuitwindow.h"

#include <QAction>

// Ties one checkable action to one stored preference: toggling the action redraws the window and
// saves the choice, and a change of the preference checks the action again. The round trip ends
// there, because QAction emits toggled only when its checked state really changes.
void ProjectorColours::apply(CircuitWindow *window, bool on) {
    for (ShapeWidget *led : std::as_const(window->Leds))
        led->setStrongColors(on);
    setWireWidening(window, on ? 1 : 0);
    ShapeLayer::refit(window);
}

void ProjectorColours::add(CircuitWindow *window) {
    Preference &remembered = Preferences::instance().projectorColours;
    auto *entry = new QAction(tr("Projector colours"), window);
    entry->setObjectName(QStringLiteral("projectorColours"));
    entry->setCheckable(true);
    QObject::connect(entry, &QAction::toggled, window, [window, &remembered](bool on) {
        apply(window, on);
        remembered.setValue(on);
    });
    // One choice for every window: each window's entry follows the one clicked.
    QObject::connect(&remembered, &Preference::changed, entry,
                     [entry](const QVariant &on) { entry->setChecked(on.toBool()); });
    // Comes after both connections, so a remembered "on" emits toggled and draws this window at
    // once; "off" matches the new action's state and calls nothing.
    entry->setChecked(remembered.isOn());
    window->addAction(entry);
}

void attachProjectorColours(CircuitWindow &window) {
    ProjectorColours::add(&window);
}
