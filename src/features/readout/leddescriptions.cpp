// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "readout/leddescriptions.h"

#include "panel/shapewidget.h"
#include "windows/circuitwindow.h"
#include "windows/statetexts.h"

LedDescriptions::LedDescriptions(CircuitWindow *window) : QObject(window), m_window(window) {
    window->addView(this);
}

void LedDescriptions::follow(const CircuitState &state) {
    static_cast<void>(state); // the texts read the window's state themselves
    // A hidden window is described as it shows: showing resets it, and every view follows
    // the reset. Start-up then does not time every toggle of three hidden circuits.
    if (!m_window->isVisible())
        return;
    for (qsizetype i = 0; i < m_window->Leds.size(); ++i) {
        ShapeWidget *led = m_window->Leds[i];
        if (!led->objectName().startsWith(QLatin1String("shLedC")))
            continue;
        const QString text =
            StateTexts::ledToolTip(*m_window, i).replace(QLatin1Char('\n'), QStringLiteral("; "));
        // Every change is an event to the screen reader; most toggles change few.
        if (led->accessibleDescription() != text)
            led->setAccessibleDescription(text);
    }
}
