// SPDX-FileCopyrightText: 2027 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "timing/timing.h"

#include "timing/probedwires.h"
#include "timing/slowestchange.h"
#include "timing/timingdiagram.h"
#include "windows/circuitwindow.h"
#include "windows/hiddenvalues.h"
#include "windows/panelcommand.h"

#include <QAction>
#include <QCoreApplication>

void attachTiming(CircuitWindow &circuitWindow) {
    CircuitWindow *window = &circuitWindow;
    auto *diagram =
        new PanelCommand(window, TimingDiagram::tr("Timing diagram"), QKeySequence(Qt::Key_D),
                         QStringLiteral("timingDiagram"), [](CircuitWindow *w) {
                             // The window deletes a panel as its child; it
                             // follows until then.
                             auto *view = new TimingDiagram(w);
                             w->addView(view);
                             return view;
                         });
    new ProbedWires(window, diagram);
    auto *slowest =
        new QAction(QCoreApplication::translate("CircuitFacts", "Find the slowest change"), window);
    slowest->setObjectName(QStringLiteral("slowestChangeAction"));
    // No key of its own: S reads the signals.
    QObject::connect(slowest, &QAction::triggered, window, [window] { showSlowestChange(window); });
    window->addAction(slowest);
    window->hiddenValues()->addCommand(slowest);
}
