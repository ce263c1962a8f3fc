// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "inputs/inputviews.h"

#include "circuits/circuitstate.h"
#include "inputs/circuitfacts.h"
#include "inputs/inputtable.h"
#include "inputs/panelcommand.h"
#include "inputs/probedwires.h"
#include "inputs/slowestchange.h"
#include "inputs/timingdiagram.h"
#include "windows/circuitwindow.h"
#include "windows/hiddenvalues.h"

#include <QAction>

namespace {

// The window deletes a panel as its child; the panel follows the window until then.
template <class View> View *followingView(CircuitWindow *window, View *view) {
    window->addView(view);
    return view;
}

} // namespace

void attachInputViews(CircuitWindow &circuitWindow) {
    CircuitWindow *window = &circuitWindow;
    new PanelCommand(window, InputTable::tr("Every input"), QKeySequence(Qt::Key_T),
                     QStringLiteral("everyInput"),
                     [](CircuitWindow *w) { return followingView(w, new InputTable(w)); });
    auto *diagram =
        new PanelCommand(window, TimingDiagram::tr("Timing diagram"), QKeySequence(Qt::Key_D),
                         QStringLiteral("timingDiagram"),
                         [](CircuitWindow *w) { return followingView(w, new TimingDiagram(w)); });
    new ProbedWires(window, diagram);
    auto *slowest = new QAction(CircuitFacts::tr("Find the slowest change"), window);
    slowest->setObjectName(QStringLiteral("slowestChangeAction"));
    // No key of its own: S reads the signals.
    QObject::connect(slowest, &QAction::triggered, window, [window] { showSlowestChange(window); });
    window->addAction(slowest);
    window->hiddenValues()->addCommand(slowest);
    // F1 opens with what the circuit is built of.
    window->setHelpIntroduction([window] {
        return QStringList{CircuitFacts::tr("The circuit: %1.")
                               .arg(factsText(circuitFacts(window->state().model())))};
    });
}
