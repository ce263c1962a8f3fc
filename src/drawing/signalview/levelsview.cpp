// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "signalview/levelsview.h"

#include "circuits/circuitstate.h"
#include "panel/imagewidget.h"
#include "panel/shapewidget.h"
#include "settings/preferences.h"

#include <QAction>
#include <QHash>
#include <QWidget>

QColor LevelsView::levelColor() {
    // A bright orange: about eight times the luminance of black, so it stands out on a
    // projector and reads as "light" beside black for every kind of colour vision, while
    // a 3-pixel wire of it still shows on the white frame.
    return {0xF0, 0x80, 0x00};
}

LevelsView::LevelsView(QWidget *window, const SignalNetlist &netlist, const CircuitState &state)
    : QObject(window), m_netlist(netlist), m_state(state) {
    // A net's terminals name the leads it reaches ("Image4.in2"); adder blocks have none.
    QHash<QString, ImageWidget *> pictures;
    for (ImageWidget *picture :
         window->findChildren<ImageWidget *>(QString(), Qt::FindDirectChildrenOnly))
        pictures.insert(picture->objectName(), picture);
    for (const SignalNet &net : std::as_const(m_netlist.nets)) {
        QList<Lead> &leads = m_leads.emplace_back();
        for (const QString &terminal : net.terminals) {
            const qsizetype dot = terminal.indexOf(QLatin1Char('.'));
            ImageWidget *picture = dot < 0 ? nullptr : pictures.value(terminal.left(dot));
            if (picture && !picture->leadEnd(terminal.mid(dot + 1)).isNull())
                leads.append({picture, terminal.mid(dot + 1)});
        }
    }
    m_action = new QAction(tr("Show signal levels"), window);
    m_action->setCheckable(true);
    m_action->setShortcut(Qt::Key_L);
    connect(m_action, &QAction::toggled, this, &LevelsView::setShown);
    window->addAction(m_action);
    Preference &remembered = Preferences::instance().levelsShown;
    // One choice for every window: a change in one reaches them all.
    connect(&remembered, &Preference::changed, this, [this](const QVariant &shown) {
        if (shown.toBool() != m_shown)
            setShown(shown.toBool());
    });
    setShown(remembered.isOn());
}

void LevelsView::setShown(bool shown) {
    const bool changed = m_shown != shown;
    m_shown = shown;
    {
        const QSignalBlocker quiet(m_action);
        m_action->setChecked(shown);
    }
    Preferences::instance().levelsShown.setValue(shown);
    follow();
    if (changed)
        emit shownChanged(shown);
}

void LevelsView::follow() {
    if (m_paused)
        return;
    if (m_shown)
        paint([this](int identity) { return m_state.wireLevel(identity); });
    else
        paint({});
}

void LevelsView::paint(const std::function<bool(int identity)> &level) {
    const QColor on = levelColor();
    for (qsizetype n = 0; n < m_netlist.nets.size(); ++n) {
        const SignalNet &net = m_netlist.nets[n];
        const QColor color = level && level(net.identity) ? on : QColor();
        for (ShapeWidget *shape : net.shapes)
            shape->setLevelColor(color);
        for (const Lead &lead : std::as_const(m_leads[n]))
            lead.picture->setLeadColor(lead.id, color);
    }
}

void LevelsView::setPaused(bool paused) {
    m_paused = paused;
    follow();
}
