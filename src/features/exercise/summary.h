// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QList>
#include <QString>

class QPagedPaintDevice;
class QTableWidget;

// One done exercise as the summary lists it.
struct SummaryRow {
    QString task;
    QString answer;
    QString given;
    bool right = false;
};

// The end of a set: the score, each exercise with its answer and the student's, the time
// taken and the seed; copied as text, saved as CSV (one row per exercise) or printed.
class SummaryDialog : public QDialog {
    Q_OBJECT

public:
    SummaryDialog(QWidget *parent, const QList<SummaryRow> &rows, int seconds, const QString &seed);

    QString scoreText() const;
    QString plainText() const;
    QString csv() const;
    QString html() const;
    void printTo(QPagedPaintDevice *printer) const;
    // Writes the CSV whole or not at all; false with a message box on failure.
    bool saveCsv(const QString &fileName);

private:
    QList<SummaryRow> m_rows;
    int m_seconds;
    QString m_seed;
    QTableWidget *m_table;
};
