// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/tooltips.h"

#include <QApplication>
#include <QCursor>
#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

// Tooltip texts are worked out only when they are about to be read. write() stores a writer for a
// widget and makes this object the widget's event filter; eventFilter() runs that writer as the
// ToolTip event arrives, and follow() runs it again for the widget under the cursor while a
// tooltip is on screen.
ToolTips::ToolTips(QWidget *window) : QObject(window), m_window(window) {}

void ToolTips::write(QWidget *widget, Writer writer) {
    m_writers.insert(widget, std::move(writer));
    widget->installEventFilter(this);
}

void ToolTips::follow(bool valuesHidden) {
    if (valuesHidden) {
        for (auto written = m_writers.cbegin(); written != m_writers.cend(); ++written)
            static_cast<QWidget *>(written.key())->setToolTip(QString());
        return;
    }
    if (!QToolTip::isVisible())
        return;
    QWidget *under = QApplication::widgetAt(QCursor::pos());
    if (!under || under->window() != m_window)
        return;
    if (const auto writer = m_writers.constFind(under); writer != m_writers.cend())
        under->setToolTip((*writer)(under->mapFromGlobal(QCursor::pos())));
    QToolTip::showText(QCursor::pos(), under->toolTip(), under);
}

bool ToolTips::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::ToolTip)
        if (const auto writer = m_writers.constFind(watched); writer != m_writers.cend())
            static_cast<QWidget *>(watched)->setToolTip(
                (*writer)(static_cast<QHelpEvent *>(event)->pos()));
    // The base class lets the event through, so the widget goes on to show the text just set.
    return QObject::eventFilter(watched, event);
}
