// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later

// Built into every Qt test: before main, the test takes the environment CTest would give
// it (binmult_test_environment in tests/CMakeLists.txt), so started by hand it runs
// headless on the same screen with the same settings. A variable already set, as CTest's
// own or the caller's, is left as it is.

#include <QByteArray>
#include <QtGlobal>

namespace {

void takeTestEnvironment() {
    for (const char *assignment : {BINMULT_TEST_ENVIRONMENT}) {
        const QByteArray entry(assignment);
        const qsizetype equals = entry.indexOf('=');
        const QByteArray name = entry.left(equals);
        if (!qEnvironmentVariableIsSet(name.constData()))
            qputenv(name.constData(), entry.mid(equals + 1));
    }
}

} // namespace

Q_CONSTRUCTOR_FUNCTION(takeTestEnvironment)
