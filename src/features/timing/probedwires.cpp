// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "timing/probedwires.h"

#include "circuits/circuitstate.h"
#include "panel/shapelayer.h"
#include "signalview/wireprobe.h"
#include "timing/probekeys.h"
#include "timing/probemarkers.h"
#include "timing/timingdiagram.h"
#include "windows/circuitwindow.h"
#include "windows/panelcommand.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>

#include <algorithm>

// Keeps one ordered list of probed wires for a window and feeds both the timing diagram and the
// drawing's markers from it. The event filter turns a right click on a wire layer into a wire
// identity, and the menu entry it offers calls add() or remove(). Both end in follow(), which
// hands the whole list on again and also runs whenever the diagram is opened or closed.
ProbedWires::ProbedWires(CircuitWindow *window, PanelCommand *diagram)
    : QObject(window), m_window(window), m_diagram(diagram), m_markers(new ProbeMarkers(window)) {
    setObjectName(QStringLiteral("probedWires"));
    // A right click on a wire reaches the layer that draws it before the window.
    for (ShapeLayer *layer : window->wireLayers())
        layer->installEventFilter(this);
    // The markers belong to the diagram: with it closed, the drawing is as designed.
    connect(diagram->action(), &QAction::toggled, this, [this] { follow(); });
    probeFromSignalTable(window, this);
}

ProbedWires *ProbedWires::of(const CircuitWindow *window) {
    return window->findChild<ProbedWires *>(QStringLiteral("probedWires"),
                                            Qt::FindDirectChildrenOnly);
}

int ProbedWires::numberOf(int identity) const {
    const auto found = std::ranges::find(m_probed, identity);
    // The position plus one, so 0 can mean "not probed" and the result serves as a condition: in
    // {7, 3}, wire 3 gives 2 and wire 5 gives 0.
    return found == m_probed.end() ? 0 : static_cast<int>(found - m_probed.begin()) + 1;
}

void ProbedWires::add(int identity) {
    if (identity < 0 || numberOf(identity))
        return;
    // Stored before the diagram is opened below, because the toggled signal runs follow(), which
    // must already find this wire.
    m_probed.push_back(identity);
    // Added to the diagram, the wire is seen there at once.
    if (!m_diagram->action()->isChecked())
        m_diagram->action()->trigger();
    follow();
}

void ProbedWires::remove(int identity) {
    if (!numberOf(identity))
        return;
    std::erase(m_probed, identity);
    // Later wires move up a number: {7, 3, 9} without 3 makes wire 9 number 2. If the list empties
    // while the diagram is closed, the diagram hears of it on reopening.
    follow();
}

void ProbedWires::follow() {
    // Before the first probe the diagram may not be made yet, and need not be.
    if (!m_probed.empty() || m_diagram->action()->isChecked()) {
        std::vector<TimingDiagram::ProbedWire> wires;
        for (int identity : m_probed)
            wires.push_back({identity, m_window->probe().name(identity)});
        static_cast<TimingDiagram *>(m_diagram->panel())->setProbedWires(std::move(wires));
    }
    // Closing the diagram clears only the markers; m_probed stays, so reopening brings back the
    // same wires and numbers.
    m_markers->setWires(m_diagram->action()->isChecked() ? m_probed : std::vector<int>{});
}

int ProbedWires::wireAt(QPoint inWindow) const {
    const CircuitModel &model = m_window->state().model();
    for (ShapeLayer *layer : m_window->wireLayers()) {
        // Window to layer coordinates: (120, 80) with the layer at (100, 50) becomes (20, 30).
        // This relies on the layer's position being relative to the window.
        const ShapeWidget *shape = layer->shapeAt(inWindow - layer->pos());
        if (!shape)
            continue;
        for (const SignalNet &net : m_window->netlist().nets)
            if (net.shapes.contains(shape) && net.identity >= 0 &&
                net.identity != model.identityOfConstant(false) &&
                net.identity != model.identityOfConstant(true))
                return net.identity;
    }
    return -1;
}

void ProbedWires::addEntry(QMenu *menu, int identity) {
    if (numberOf(identity))
        connect(menu->addAction(tr("Remove from the timing diagram")), &QAction::triggered, this,
                [this, identity] { remove(identity); });
    else
        connect(menu->addAction(tr("Add to the timing diagram")), &QAction::triggered, this,
                [this, identity] { add(identity); });
}

bool ProbedWires::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() != QEvent::ContextMenu)
        return QObject::eventFilter(watched, event);
    const auto *click = static_cast<QContextMenuEvent *>(event);
    const int identity = wireAt(static_cast<QWidget *>(watched)->mapTo(m_window, click->pos()));
    if (identity < 0)
        return QObject::eventFilter(watched, event);
    // The window's own menu, with this wire's entry first.
    QMenu menu(m_window);
    addEntry(&menu, identity);
    menu.addSeparator();
    menu.addActions(m_window->actions());
    // Blocks until the menu closes, so the menu can live on the stack. The window's actions are
    // only listed in it and outlive it.
    menu.exec(click->globalPos());
    return true;
}
