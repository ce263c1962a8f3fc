// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "everyinput/tableexport.h"

#include <QAbstractItemModel>
#include <QSaveFile>
#include <QStringList>

namespace {

// Turns an item model into delimited text and saves it as a comma-separated file. tableText()
// passes headers and cells through cell(), which quotes those that would break the layout, and
// saveCsv() writes the result as UTF-8.
QString cell(QString text, QChar separator) {
    if (!text.contains(separator) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n')))
        return text;
    // Quotes inside are doubled before the outer pair goes on: a"b becomes "a""b".
    text.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace

QString tableText(const QAbstractItemModel &model, QChar separator) {
    QStringList lines;
    QStringList cells;
    for (int column = 0; column < model.columnCount(); ++column)
        cells << cell(model.headerData(column, Qt::Horizontal).toString(), separator);
    lines << cells.join(separator);
    for (int row = 0; row < model.rowCount(); ++row) {
        cells.clear();
        for (int column = 0; column < model.columnCount(); ++column)
            cells << cell(model.index(row, column).data().toString(), separator);
        lines << cells.join(separator);
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

bool saveCsv(const QAbstractItemModel &model, const QString &path, QString *error) {
    QSaveFile file(path);
    // The steps run in order and stop at the first failure; the target file is replaced only by
    // commit().
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text) ||
        file.write(tableText(model, QLatin1Char(',')).toUtf8()) < 0 || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}
