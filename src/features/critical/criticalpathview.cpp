// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "critical/criticalpathview.h"

#include "circuits/circuitstate.h"
#include "critical/chaintext.h"
#include "screenreader/announcer.h"
#include "screenreader/schematicaccess.h"
#include "settings/preferences.h"
#include "signalview/partoutline.h"
#include "windows/circuitsession.h"
#include "windows/circuitwindow.h"

#include <QAction>
#include <QStringList>

// Keeps two chains of gates outlined in the window's drawing: the longest, found once from the
// model, and the last change's, found again at each follow(). The action, the shared preference
// and a new state all lead to outline(), which renews both outlines and the pane's description;
// changed() then lets the inside views catch up. outline() also records whether timing may be
// shown, which lastChange() reads, so it has to run before changed() is emitted.
QPen CriticalPathView::longestPen() {
    return {QColor(0x00, 0x72, 0xB2), 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin};
}

QPen CriticalPathView::lastChangePen() {
    return {QColor(0xCC, 0x3D, 0x9A), 3, Qt::DashLine, Qt::FlatCap, Qt::MiterJoin};
}

CriticalPathView::CriticalPathView(CircuitWindow *window)
    : QObject(window), m_window(window),
      m_action(new QAction(tr("Show the critical path"), window)),
      m_longestOutline(new PartOutline(window, longestPen(), 3)),
      m_lastChangeOutline(new PartOutline(window, lastChangePen(), 7)),
      m_longest(longestChain(window->state().model())) {
    // of() finds the view by this name among the window's direct children.
    setObjectName(QStringLiteral("criticalPath"));
    m_longestOutline->setObjectName(QStringLiteral("criticalPathOutline"));
    m_lastChangeOutline->setObjectName(QStringLiteral("lastChangeOutline"));
    m_action->setObjectName(QStringLiteral("criticalPathAction"));
    m_action->setCheckable(true);
    m_action->setShortcut(Qt::Key_K);
    // Only a toggle of the action is announced; setShown() called from elsewhere keeps the action
    // quiet.
    connect(m_action, &QAction::toggled, this, [this](bool on) {
        setShown(on);
        m_window->announcer()->announce(
            on ? ChainText::longest(m_window->state().model(), m_longest)
               : tr("Critical path hidden"));
    });
    window->addAction(m_action);
    window->addView(this);
    // The last change's chain tells its timing, as the replay does: where an exercise or
    // class mode hides the signals, the chain stays hidden too.
    connect(&window->session(), &CircuitSession::hiddenChanged, this, [this] {
        // Compares with what the last outline() recorded, so nothing is redrawn when the answer is
        // the same.
        if (m_timingShown != timingShown()) {
            outline();
            emit changed();
        }
    });
    // Must be set before the setShown() below, which draws the outlines for the first time.
    m_lastChange = lastChangeChain(window->state());
    Preference &remembered = Preferences::instance().criticalPathShown;
    // One choice for every window: a change in one reaches them all.
    connect(&remembered, &Preference::changed, this, [this](const QVariant &shown) {
        // setShown() writes the preference, whose signal comes back to this window as well.
        // m_shown already has the new value by then, so the test ends the round.
        if (shown.toBool() != m_shown)
            setShown(shown.toBool());
    });
    setShown(remembered.isOn());
}

CriticalPathView *CriticalPathView::of(const CircuitWindow *window) {
    return window->findChild<CriticalPathView *>(QStringLiteral("criticalPath"),
                                                 Qt::FindDirectChildrenOnly);
}

void CriticalPathView::setShown(bool shown) {
    const bool was = m_shown;
    m_shown = shown;
    {
        // Without the blocker, setChecked() would emit toggled, which calls setShown() again and
        // announces a change the user did not make here.
        const QSignalBlocker quiet(m_action);
        m_action->setChecked(shown);
    }
    Preferences::instance().criticalPathShown.setValue(shown);
    // Runs even when the value is unchanged, as the constructor's first call needs the outlines
    // and the description set up.
    outline();
    if (was != shown)
        emit changed();
}

QString CriticalPathView::description() const {
    if (!m_shown)
        return {};
    const CircuitModel &model = m_window->state().model();
    QStringList lines{ChainText::longest(model, m_longest)};
    if (!lastChange().empty())
        lines << ChainText::lastChange(model, lastChange());
    return lines.join(QLatin1String(". "));
}

void CriticalPathView::follow(const CircuitState &state) {
    m_lastChange = lastChangeChain(state);
    outline();
    emit changed();
}

// Chains can share wires and parts, so a widget is added once, at its first place along the chain.
QList<QWidget *> CriticalPathView::drawnParts(const GateChain &chain) {
    QList<QWidget *> parts;
    for (const int identity : chain.identities) {
        // The drawing never changes: each wire's parts are looked up once.
        auto found = m_wireParts.find(identity);
        if (found == m_wireParts.end())
            found =
                m_wireParts.insert(identity, wireParts(m_window, m_window->netlist(), identity));
        for (QWidget *part : std::as_const(*found))
            if (!parts.contains(part))
                parts << part;
    }
    return parts;
}

bool CriticalPathView::timingShown() const {
    return !m_window->session().signalsHidden();
}

// Returns a reference, so the empty chain has to be a static object that outlives the call. It
// goes by the recorded flag, which keeps all readers in step with what is drawn.
const GateChain &CriticalPathView::lastChange() const {
    static const GateChain none;
    return m_timingShown ? m_lastChange : none;
}

void CriticalPathView::outline() {
    // Comes first because lastChange() and description() below both depend on it.
    m_timingShown = timingShown();
    // An empty list takes the outline away while the path is hidden.
    m_longestOutline->setOutlined(m_shown ? drawnParts(m_longest) : QList<QWidget *>());
    m_lastChangeOutline->setOutlined(m_shown ? drawnParts(lastChange()) : QList<QWidget *>());
    screenreader::setCircuitDescription(m_window, description());
}
