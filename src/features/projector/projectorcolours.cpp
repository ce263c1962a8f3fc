// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "projector/projectorcolours.h"

#include "panel/shapelayer.h"
#include "panel/shapewidget.h"
#include "scale/layoutscale.h"
#include "settings/settings.h"
#include "windows/circuitwindow.h"

#include <QAction>
#include <QApplication>

namespace {

const QString SettingsKey = QStringLiteral("projectorColours");

} // namespace

void ProjectorColours::apply(CircuitWindow *window, bool on) {
    for (ShapeWidget *led : std::as_const(window->Leds))
        led->setStrongColors(on);
    setWireWidening(window, on ? 1 : 0);
    ShapeLayer::refit(window);
}

void ProjectorColours::add(CircuitWindow *window) {
    auto *entry = new QAction(tr("Projector colours"), window);
    entry->setObjectName(SettingsKey);
    entry->setCheckable(true);
    // One choice for every window: each window's entry follows the one clicked.
    QObject::connect(entry, &QAction::toggled, window, [window](bool on) {
        apply(window, on);
        if (settings::remembered().value(SettingsKey, false).toBool() != on)
            settings::remembered().setValue(SettingsKey, on);
        for (const QWidget *other : QApplication::topLevelWidgets())
            if (auto *same = other->findChild<QAction *>(SettingsKey, Qt::FindDirectChildrenOnly))
                same->setChecked(on);
    });
    entry->setChecked(settings::remembered().value(SettingsKey, false).toBool());
    window->addAction(entry);
}

void attachProjectorColours(CircuitWindow &window) {
    ProjectorColours::add(&window);
}
