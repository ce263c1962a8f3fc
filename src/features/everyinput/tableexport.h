// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QString>

class QAbstractItemModel;

// A table as text: the column headers, then one line per row, the cells separated by
// separator; a cell holding the separator, a quote or a line break is quoted as CSV does.
QString tableText(const QAbstractItemModel &model, QChar separator);
// The table as CSV, written whole or not at all; false with the reason on failure.
bool saveCsv(const QAbstractItemModel &model, const QString &path, QString *error);
