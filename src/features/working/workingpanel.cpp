// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "working/workingpanel.h"

#include "circuits/circuitstate.h"
#include "screenreader/announcer.h"
#include "settings/preferences.h"
#include "windows/circuitwindow.h"
#include "windows/hiddenvalues.h"
#include "windows/panelhost.h"
#include "working/operandentry.h"
#include "working/workinglinks.h"
#include "working/workingtable.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QLabel>

// Puts the long multiplication beside a circuit window's drawing and gives the window the commands
// that show it. Working makes the panel on the first show, hands it to the window both as a panel
// and as a view, and afterwards only shows or hides it. The states that reach the panel go
// straight on to its table. Whether the working is shown is kept in one preference for all
// windows: setShown() stores it, and the preference's change signal brings the other windows into
// line.
WorkingPanel::WorkingPanel(CircuitWindow *window) {
    setObjectName(QStringLiteral("workingPanel"));
    setLayoutDirection(Qt::LeftToRight);
    // A font of its own: the window's scales with the drawing, and the panel's width,
    // which the scale makes room for, must not change with it.
    QFont own = QApplication::font();
    // Marks every attribute of the font as set here, so none of them is still taken from the
    // window's font.
    own.setResolveMask(QFont::AllPropertiesResolved);
    setFont(own);
    // The sheet is worked out once from the model; later states only change the digits in its
    // cells.
    m_table = new WorkingTable(workingSheet(window->state().model()), this);
    auto *layout = new QGridLayout(this);
    layout->addWidget(m_table, 0, 0, 1, 3);
    for (int unit = 0; unit < 2; ++unit) {
        auto *entry = new OperandEntry(window, unit, this);
        auto *label = new QLabel(unit == 0 ? tr("&A:") : tr("&B:"), this);
        label->setBuddy(entry);
        layout->addWidget(label, 1 + unit, 0);
        layout->addWidget(entry, 1 + unit, 1);
        layout->addWidget(entry->message(), 1 + unit, 2);
        m_entries << entry;
    }
    layout->setColumnStretch(2, 1);
    layout->setRowStretch(3, 1);
    m_links = new WorkingLinks(window, m_table);
}

WorkingPanel::~WorkingPanel() {
    // The children, the table among them, are deleted only after this body, so the links let go
    // while the table still exists.
    if (m_links)
        m_links->detach();
}

void WorkingPanel::hideEvent(QHideEvent *event) {
    // The outline lies over the drawing, not in the panel, so it would stay behind when the panel
    // hides.
    if (m_links)
        m_links->clear();
    QWidget::hideEvent(event);
}

QSize WorkingPanel::sizeHint() const {
    // As wide as the working, whatever a message beside a field says.
    const QMargins margins = layout()->contentsMargins();
    return {m_table->sizeHint().width() + margins.left() + margins.right(),
            QWidget::sizeHint().height()};
}

void WorkingPanel::follow(const CircuitState &state) {
    m_table->showState(state);
}

void WorkingPanel::showDelay(const CircuitState &state, int delay) {
    m_table->showState(state, delay);
}

Working::Working(CircuitWindow *window) : QObject(window), m_window(window) {
    setObjectName(QStringLiteral("working"));
    m_action = new QAction(tr("Show the working"), window);
    m_action->setCheckable(true);
    m_action->setShortcut(Qt::Key_W);
    // toggled does the showing and triggered the announcing. setChecked() does not emit triggered,
    // so a change that comes from another window or from the stored choice is not announced here.
    connect(m_action, &QAction::toggled, this, &Working::setShown);
    // The panel opens beside the focus, not in it: said, as L's levels are.
    connect(m_action, &QAction::triggered, this, [window](bool shown) {
        window->announcer()->announce(shown ? tr("The working shown") : tr("The working hidden"));
    });
    window->addAction(m_action);
    window->hiddenValues()->addCommand(m_action);
    for (int unit = 0; unit < 2; ++unit) {
        auto *type =
            new QAction(unit == 0 ? tr("Type A as a number") : tr("Type B as a number"), window);
        type->setShortcut(unit == 0 ? QKeySequence(Qt::CTRL | Qt::Key_A)
                                    : QKeySequence(Qt::CTRL | Qt::Key_B));
        connect(type, &QAction::triggered, this, [this, unit] { focusEntry(unit); });
        window->addAction(type);
        window->hiddenValues()->addCommand(type);
    }
    Preference &remembered = Preferences::instance().workingShown;
    // One choice for every window: a change in one reaches them all.
    connect(&remembered, &Preference::changed, this, [this](const QVariant &shown) {
        // The window where the change began has checked its action before storing the choice, so
        // it stops here and only the others follow.
        if (shown.toBool() != m_action->isChecked())
            setShown(shown.toBool());
    });
    // Comes last because setShown() needs m_action; if the choice is on, the panel is made right
    // here.
    setShown(remembered.isOn());
}

bool Working::shown() const {
    // isHidden() asks about the panel alone, so it counts as shown even while its window is not
    // yet on the screen, where isVisible() would say no.
    return m_panel && !m_panel->isHidden();
}

void Working::setShown(bool shown) {
    {
        // Without the blocker, setChecked() would emit toggled and run this method again from
        // inside itself.
        const QSignalBlocker quiet(m_action);
        m_action->setChecked(shown);
    }
    Preferences::instance().workingShown.setValue(shown);
    if (shown && !m_panel) {
        m_panel = new WorkingPanel(m_window);
        m_window->panels()->addPanel(m_panel);
        m_window->addView(m_panel);
    }
    if (m_panel)
        m_panel->setVisible(shown);
}

void Working::focusEntry(int unit) {
    // Must come first: it makes the panel if there is none yet, and a hidden field could not take
    // the focus.
    setShown(true);
    m_panel->entry(unit)->setFocus(Qt::ShortcutFocusReason);
    m_panel->entry(unit)->selectAll();
}

void attachWorking(CircuitWindow &window) {
    new Working(&window);
}
