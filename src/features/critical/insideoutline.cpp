// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "critical/insideoutline.h"

#include "circuits/circuitstate.h"
#include "critical/criticalpathview.h"
#include "inside/insidepart.h"
#include "inside/insideview.h"
#include "inside/lookinside.h"
#include "signalview/partoutline.h"
#include "windows/circuitwindow.h"

#include <algorithm>

namespace {

// Carries the window's two chains into its inside views. watch() gives one InsideOutline to each
// view there is and to each made later. It redraws when its view builds a level and when the path
// emits changed(). Parts are outlined by the signals they give and wires by the signal they carry,
// both matched to the chain by model identity. Each InsideOutline is a child of its view and is
// deleted with it.
bool onChain(const CircuitModel &model, const InsideSignal &signal, const GateChain &chain) {
    // A constant is no gate's output, and a negative slot must not reach the cast below.
    if (signal.constant || signal.slot < 0)
        return false;
    const int identity = model.identities()[static_cast<std::size_t>(signal.slot)];
    return std::ranges::find(chain.identities, identity) != chain.identities.end();
}

// The view's parts that give a signal of the chain, and the stretches of its wires that
// carry one, a wire's width round each.
void outline(PartOutline *outline, const InsideView *view, const CircuitModel &model,
             const GateChain &chain, bool shown) {
    // Both lists stay empty while the path is hidden, and passing them on clears the outline.
    QList<QWidget *> parts;
    QList<QRect> wires;
    if (shown) {
        for (InsidePart *part : view->parts())
            if (std::ranges::any_of(part->spec().out, [&](const InsideSignal &signal) {
                    return onChain(model, signal, chain);
                }))
                parts << part;
        // A wire of four points gives three stretches, one of a single point none. A stretch may
        // run left or upwards, so its rectangle is normalized before it is widened by one on each
        // side.
        for (const InsideWire &wire : view->level().wires)
            if (onChain(model, wire.signal, chain))
                for (qsizetype i = 1; i < wire.line.size(); ++i)
                    wires << QRect(wire.line[i - 1], wire.line[i])
                                 .normalized()
                                 .adjusted(-1, -1, 1, 1);
    }
    outline->setOutlined(parts, wires);
}

} // namespace

InsideOutline::InsideOutline(CriticalPathView *path, InsideView *view)
    : QObject(view), m_path(path), m_view(view),
      m_longest(new PartOutline(view->drawing(), CriticalPathView::longestPen(), 3)),
      m_lastChange(new PartOutline(view->drawing(), CriticalPathView::lastChangePen(), 7)) {
    // watch() relies on this name, through of(), to avoid giving a view a second outline.
    setObjectName(QStringLiteral("insideOutline"));
    connect(view, &InsideView::levelBuilt, this, &InsideOutline::follow);
    connect(path, &CriticalPathView::changed, this, &InsideOutline::follow);
    // The view may have built its level before the connection was made, so the first drawing is
    // done here.
    follow();
}

InsideOutline *InsideOutline::of(const InsideView *view) {
    return view->findChild<InsideOutline *>(QStringLiteral("insideOutline"),
                                            Qt::FindDirectChildrenOnly);
}

void InsideOutline::watch(CircuitWindow *window, CriticalPathView *path) {
    // A window without a LookInside gets no inside outlines.
    LookInside *inside = LookInside::of(window);
    if (!inside)
        return;
    // The views made before, then each as it is made.
    for (InsideView *view : inside->views())
        if (!InsideOutline::of(view))
            new InsideOutline(path, view);
    // With path as the context object, the connection ends when path is destroyed, so the lambda
    // never uses a dead pointer.
    QObject::connect(inside, &LookInside::viewMade, path,
                     [path](InsideView *view) { new InsideOutline(path, view); });
}

void InsideOutline::follow() {
    const CircuitModel &model = m_path->window()->state().model();
    outline(m_longest, m_view, model, m_path->longest(), m_path->shown());
    // lastChange() is empty while the timing is hidden, so this outline clears even though the
    // path is shown.
    outline(m_lastChange, m_view, model, m_path->lastChange(), m_path->shown());
}
