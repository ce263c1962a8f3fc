// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later

// What building the four windows at start-up leaves until it is needed: timing every
// single toggle from every state (the slowest output's settling, in the LEDs' descriptions
// and F1's introduction) waits until a circuit window shows or F1 asks; then it is there.

#include "binmult.h"
#include "binmult43.h"
#include "multipliers.h"
#include "startup.h"

#include <QAction>
#include <QApplication>
#include <QTest>

class TestStartupWork : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(); }

    void hiddenWindowsTimeNoToggleUntilNeeded() {
        const unsigned long before = MultiplierEvaluations;
        ApplicationWindows windows;
        fBinMult->show();
        QVERIFY(QTest::qWaitForWindowExposed(fBinMult));
        // Each circuit's model and its first state: a few evaluations a window. Timing every
        // toggle would be 4 x 4 + 6 x 64 + 7 x 128 of them.
        const unsigned long atStart = MultiplierEvaluations - before;
        QVERIFY2(atStart < 3 * 8, qPrintable(QString::number(atStart)));

        // Shown, the 4x3 window describes its product LEDs with their slowest settling.
        fBinMult43->show();
        QVERIFY(QTest::qWaitForWindowExposed(fBinMult43));
        auto *c6 = fBinMult43->findChild<QWidget *>(QStringLiteral("shLedC6"));
        QVERIFY(c6);
        // Written as the window comes up, which may follow its first exposure.
        QTRY_VERIFY2(c6->accessibleDescription().contains(
                         QLatin1String("C6 settles after at most 13 gate delays")),
                     qPrintable(c6->accessibleDescription()));
        QVERIFY(fBinMult43->keyboardHelp().contains(QLatin1String("longest path 13 gate delays")));
        fBinMult43->hide();
    }
};

QTEST_MAIN(TestStartupWork)

#include "tst_startupwork.moc"
