// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "working/workingsheet.h"

#include <QTableWidget>

class CircuitState;

// The long multiplication as a table: one row per line of the working, one column per
// bit, highest on the left in any language, and a last column with the decimal values.
// The rows and columns are named, so a screen reader reads it with its table commands.
class WorkingTable : public QTableWidget {
    Q_OBJECT

public:
    WorkingTable(const WorkingSheet &sheet, QWidget *parent = nullptr);

    const WorkingSheet &sheet() const { return m_sheet; }
    // Every digit as the state stands, or at that many gate delays into the last change.
    void showState(const CircuitState &state, int delay = -1);

    QSize sizeHint() const override;

private:
    QString rowName(const WorkingRow &row) const;

    WorkingSheet m_sheet;
};
