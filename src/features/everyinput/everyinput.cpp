// SPDX-FileCopyrightText: 2027 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "everyinput/everyinput.h"

#include "everyinput/inputtable.h"
#include "windows/circuitwindow.h"
#include "windows/panelcommand.h"

void attachEveryInput(CircuitWindow &window) {
    new PanelCommand(&window, InputTable::tr("Every input"), QKeySequence(Qt::Key_T),
                     QStringLiteral("everyInput"), [](CircuitWindow *w) {
                         // The window deletes a panel as its child; it follows until then.
                         auto *table = new InputTable(w);
                         w->addView(table);
                         return table;
                     });
}
