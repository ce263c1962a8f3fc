// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "panelhost.h"

#include "layoutscale.h"

#include <QEvent>

PanelHost::PanelHost(QWidget *window) : QSplitter(Qt::Vertical, window) {
    setObjectName(QStringLiteral("panels"));
    setChildrenCollapsible(false);
    keepOutOfLayout(this);
    hide();
}

void PanelHost::addPanel(QWidget *panel) {
    // Hidden before joining, because a splitter on screen would otherwise show the new widget at
    // once.
    panel->hide();
    addWidget(panel);
    panel->installEventFilter(this);
}

bool PanelHost::eventFilter(QObject *watched, QEvent *event) {
    // These two events reach a panel even while the host itself is hidden, when plain show events
    // would not.
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
        followPanels();
    return QSplitter::eventFilter(watched, event);
}

void PanelHost::followPanels() {
    bool any = false;
    // isHidden reads the panel's own flag; isVisible would stay false inside a hidden host.
    for (int i = 0; i < count(); ++i)
        any = any || !widget(i)->isHidden();
    setVisible(any);
}
