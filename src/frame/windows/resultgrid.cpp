// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/resultgrid.h"

#include <QEvent>

// Holds back the table's geometry updates until the first polish, resize or show event, then lets
// them all through.
ResultGrid::ResultGrid(QWidget *parent) : QTableWidget(parent) {}

bool ResultGrid::event(QEvent *event) {
    if (!m_placed && (event->type() == QEvent::Polish || event->type() == QEvent::Resize ||
                      event->type() == QEvent::Show)) {
        // Set before the call, or updateGeometries() below would skip this catch-up.
        m_placed = true;
        updateGeometries();
    }
    return QTableWidget::event(event);
}

void ResultGrid::updateGeometries() {
    if (m_placed)
        QTableWidget::updateGeometries();
}
