// SPDX-FileCopyrightText: 2027 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The memory tests' one reading: resident memory, taken once the event queue and the
// deferred deletions have been drained, so that what is about to go does not count.

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QRegularExpression>

namespace memorytest {

inline qint64 residentKiB() {
    for (int pass = 0; pass < 3; ++pass) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    // Compiled before the reading, so its own memory is not counted between two of them.
    static const QRegularExpression line = [] {
        QRegularExpression compiled(QStringLiteral("^VmRSS:\\s*(\\d+) kB"),
                                    QRegularExpression::MultilineOption);
        compiled.optimize();
        return compiled;
    }();
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    const QRegularExpressionMatch match = line.match(QString::fromLatin1(status.readAll()));
    return match.hasMatch() ? match.captured(1).toLongLong() : -1;
}

} // namespace memorytest
