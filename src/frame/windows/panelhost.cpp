// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/panelhost.h"

#include "scale/layoutscale.h"

#include <QKeyEvent>

PanelHost::PanelHost(QWidget *window) : QSplitter(Qt::Vertical, window) {
    setObjectName(QStringLiteral("panels"));
    setChildrenCollapsible(false);
    keepOutOfLayout(this);
    hide();
}

void PanelHost::addPanel(QWidget *panel) {
    panel->hide();
    addWidget(panel);
    panel->installEventFilter(this);
}

bool PanelHost::event(QEvent *event) {
    // The arrows and the page keys move in a panel's table while it has the focus; the
    // window's own keys on them (stepping a replay) wait until the focus is back.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto *key = static_cast<QKeyEvent *>(event);
        switch (key->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            if (key->modifiers() == Qt::NoModifier) {
                event->accept();
                return true;
            }
            break;
        default:
            break;
        }
    }
    return QSplitter::event(event);
}

bool PanelHost::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
        followPanels();
    return QSplitter::eventFilter(watched, event);
}

void PanelHost::followPanels() {
    bool any = false;
    for (int i = 0; i < count(); ++i)
        any = any || !widget(i)->isHidden();
    setVisible(any);
}
