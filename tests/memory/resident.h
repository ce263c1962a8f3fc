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
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    static const QRegularExpression line(QStringLiteral("^VmRSS:\\s*(\\d+) kB"),
                                         QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(QString::fromLatin1(status.readAll()));
    return match.hasMatch() ? match.captured(1).toLongLong() : -1;
}

} // namespace memorytest
