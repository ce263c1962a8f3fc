// SPDX-FileCopyrightText: 2027 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "facts/facts.h"

#include "circuits/circuitstate.h"
#include "facts/circuitfacts.h"
#include "facts/factsbox.h"
#include "windows/circuitwindow.h"

// Adds the facts action, then sets a help introduction that counts the circuit anew whenever it
// runs, through a plain pointer to the window.
void attachFacts(CircuitWindow &window) {
    FactsBox::add(&window);
    window.setHelpIntroduction([w = &window] {
        return QStringList{
            CircuitFacts::tr("The circuit: %1.").arg(factsText(circuitFacts(w->state().model())))};
    });
}
