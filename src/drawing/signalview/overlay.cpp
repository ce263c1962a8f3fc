// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "signalview/overlay.h"

#include "scale/layoutscale.h"

#include <QEvent>

Overlay::Overlay(QWidget *parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    keepOutOfLayout(this);
    hide();
    parent->installEventFilter(this);
}

void Overlay::showOver() {
    setGeometry(parentWidget()->rect());
    raise();
    show();
}

bool Overlay::eventFilter(QObject *watched, QEvent *event) {
    // A zoom or a panel beside the drawing resizes the window; the layer stays over it.
    if (watched == parentWidget() && event->type() == QEvent::Resize && !isHidden())
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}
