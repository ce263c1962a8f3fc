// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/circuitaccess.h"

#include "panel/shapewidget.h"
#include "screenreader/schematicaccess.h"
#include "windows/circuitwindow.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QLabel>

namespace circuitaccess {

// Gives screen readers their view of a circuit window: install registers which accessible
// interface a window or its labels get, and describeParts then copies switch and LED states onto
// the widgets. It may be called for every window, as the static below lets the factory be
// registered only once.
void install() {
    screenreader::install();
    static const bool windowsInstalled = [] {
        QAccessible::installFactory([](const QString &key, QObject *object) {
            // Qt also tries the names of base classes, so this key matches windows derived from
            // CircuitWindow.
            if (key == QLatin1String("CircuitWindow"))
                return screenreader::schematicWindowInterface(static_cast<QWidget *>(object));
            if (key == QLatin1String("QLabel") && qobject_cast<CircuitWindow *>(object->parent()))
                return screenreader::labelInterface(static_cast<QLabel *>(object));
            // A null result lets Qt go on to other factories, as for a label whose parent is not a
            // circuit window.
            return static_cast<QAccessibleInterface *>(nullptr);
        });
        return true;
    }();
    Q_UNUSED(windowsInstalled);
}

void describeParts(const TSwitches &switches, const TStatus &switchStates, const TLeds &leds,
                   const TStatus &ledStates, const QStringList &ledBits, qsizetype hiddenFrom) {
    // The shorter list sets the end, so a part without a state is left alone.
    for (qsizetype i = 0; i < switches.size() && i < switchStates.size(); ++i)
        screenreader::setSwitchClosed(switches[i].Image, switchStates[i]);
    for (qsizetype i = 0; i < leds.size() && i < ledStates.size(); ++i) {
        const QString bit = ledBits.value(i);
        const QString hiddenName =
            QCoreApplication::translate("CircuitAccess", "LED %1, hidden").arg(bit);
        // With hiddenFrom at 4 in the 2x2 window, the inputs at 0 to 3 stay readable and C0 to C3
        // are hidden.
        if (i >= hiddenFrom) {
            screenreader::setLedLit(leds[i], false);
            screenreader::setName(leds[i], hiddenName);
        } else {
            screenreader::setLedLit(leds[i], ledStates[i]);
            // Named by its state again once it shows.
            if (leds[i]->accessibleName() == hiddenName)
                screenreader::markLed(leds[i], bit);
        }
    }
}

} // namespace circuitaccess
