// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "facts/factsbox.h"

#include "circuits/circuitstate.h"
#include "circuits/criticalpath.h"
#include "critical/chaintext.h"
#include "facts/circuitfacts.h"
#include "windows/circuitwindow.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>

// Puts an action on the window that opens a box of facts, with the text built from the window's
// model at each trigger. The window is the parent of action and box and the context of the
// connection, so neither outlives it.
void FactsBox::add(CircuitWindow *window) {
    auto *facts = new QAction(tr("Circuit facts…"), window);
    facts->setObjectName(QStringLiteral("circuitFactsAction"));
    QObject::connect(facts, &QAction::triggered, window, [window] { open(window); });
    window->addAction(facts);
}

QString FactsBox::text(const CircuitWindow *window) {
    const CircuitModel &model = window->state().model();
    // Every gate the routines build, those a constant holds included.
    int ands = 0, xors = 0, ors = 0;
    // Each comparison adds 1 or 0. The AND figure can differ from the one in the first paragraph,
    // which counts AND signals among the model's slots, not its gates.
    for (const GateNode &gate : model.gates()) {
        ands += gate.kind == GateKind::And;
        xors += gate.kind == GateKind::Xor;
        ors += gate.kind == GateKind::Or;
    }
    return QStringList{tr("The circuit: %1.").arg(factsText(circuitFacts(model))),
                       tr("Gates by kind: %1 AND, %2 XOR and %3 OR, %4 in all.")
                           .arg(ands)
                           .arg(xors)
                           .arg(ors)
                           .arg(ands + xors + ors),
                       ChainText::longest(model, longestChain(model)) + QLatin1Char('.')}
        .join(QLatin1String("\n\n"));
}

QMessageBox *FactsBox::open(CircuitWindow *window) {
    auto *box = new QMessageBox(QMessageBox::NoIcon, tr("Circuit facts"), text(window),
                                QMessageBox::Close, window);
    box->setObjectName(QStringLiteral("circuitFacts"));
    // The box deletes itself once closed, so a caller must not keep the returned pointer beyond
    // that.
    box->setAttribute(Qt::WA_DeleteOnClose);
    // As an About box: the program's icon.
    box->setIconPixmap(QApplication::windowIcon().pixmap(64));
    // Unlike exec(), open() returns at once, with the box still showing.
    box->open();
    return box;
}
