// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later

// Long use of the circuit windows through the main window's buttons: 2,000 times each
// window opened, some switches clicked, closed. Nothing may pile up: no extra top-level
// windows after a close, and no growth of resident memory once the caches are warm.

#include "app/startup.h"
#include "circuittest.h"
#include "resident.h"
#include "windows/binmult.h"
#include "windows/binmult22.h"
#include "windows/binmult42.h"
#include "windows/binmult43.h"

#include <QApplication>

#include <memory>

using namespace circuittest;
using memorytest::residentKiB;

namespace {

// Any warning fails, except the headless platform saying it cannot pass the main
// window's size hints on.
constexpr int Cycles = 2000;
constexpr int WarmCycles = 100;
constexpr qint64 AllowedGrowthKiB = 1024;

} // namespace

class TestCycles : public QObject {
    Q_OBJECT

    std::unique_ptr<ApplicationWindows> windows;

private slots:
    // Here as well as for each test: warnings while the windows are built (a connection
    // that cannot be made, say) come before any test function.
    void initTestCase() {
        failOnUnexpectedWarnings();
        setUpApplication();
        windows = std::make_unique<ApplicationWindows>();
    }
    void init() { failOnUnexpectedWarnings(); }
    void cleanupTestCase() { windows.reset(); }

    void showAndCloseCycles() {
        fBinMult->show();
        fBinMult->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fBinMult));
        const qsizetype topLevels = QApplication::topLevelWidgets().size();

        const struct {
            QWidget *button;
            CircuitWindow *window;
        } circuits[] = {{fBinMult->btBinMult22, fBinMult22},
                        {fBinMult->btBinMult42, fBinMult42},
                        {fBinMult->btBinMult43, fBinMult43}};
        qint64 warmKiB = -1;
        for (int cycle = 1; cycle <= Cycles; ++cycle) {
            for (const auto &[button, window] : circuits) {
                QVERIFY(!window->Switches.isEmpty());
                bool acted = false;
                openThroughButton(button, window, [&, window = window] {
                    acted = QTest::qWaitFor([&] { return window->isActiveWindow(); });
                    const auto count = int(window->Switches.size());
                    for (int click = 0; click < 3; ++click)
                        clickAt(window, window->Switches[(cycle * 5 + click * 3) % count].Image);
                    // Both ways out, in turn.
                    if (cycle % 2)
                        clickAt(window, window->findChild<QWidget *>(QStringLiteral("btClose")));
                    else
                        window->windowHandle()->close();
                });
                if (!acted || window->isVisible())
                    QFAIL(qPrintable(QStringLiteral("cycle %1: %2 not shown and closed")
                                         .arg(cycle)
                                         .arg(window->metaObject()->className())));
                if (QApplication::topLevelWidgets().size() != topLevels)
                    QFAIL(qPrintable(
                        QStringLiteral("cycle %1: %2 top-level widgets after closing %3, %4 before")
                            .arg(cycle)
                            .arg(QApplication::topLevelWidgets().size())
                            .arg(window->metaObject()->className())
                            .arg(topLevels)));
            }
            if (cycle == WarmCycles)
                warmKiB = residentKiB();
        }
        const qint64 lastKiB = residentKiB();
        qInfo("resident memory after cycle %d: %lld KiB, after cycle %d: %lld KiB (%+lld KiB)",
              WarmCycles, warmKiB, Cycles, lastKiB, lastKiB - warmKiB);
        QVERIFY(warmKiB > 0 && lastKiB > 0);
        QVERIFY2(lastKiB - warmKiB <= AllowedGrowthKiB,
                 qPrintable(QStringLiteral("grew by %1 KiB").arg(lastKiB - warmKiB)));
    }
};

QTEST_MAIN(TestCycles)
#include "tst_cycles.moc"
