// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later

// Figures for the "Every input" table of the 4x3 window, in-process and headless:
//  - opening it: T pressed until the table is shown (the first time, when it is made),
//    and making the table alone, many times;
//  - one counting step at full speed: the row's switch cycles and the table following,
//    from the step to the window repainted.
// QT_QPA_UPDATE_IDLE_TIME=0 takes Qt's repaint timer out of the figures, as in
// bench_windows.

#include "app/startup.h"
#include "everyinput/counting.h"
#include "everyinput/inputtable.h"
#include "steptiming.h"
#include "windows/binmult43.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <vector>

namespace {

void opening(CircuitWindow *window) {
    QElapsedTimer timer;
    timer.start();
    QTest::keyClick(window, Qt::Key_T);
    auto *table = window->findChild<InputTable *>();
    while (!table || !table->isVisible())
        QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    std::printf("4x3 table opened with T, made and shown: %.3f ms\n",
                static_cast<double>(timer.nsecsElapsed()) / 1e6);

    constexpr int rounds = 50;
    InputTable *made = nullptr;
    const steptiming::StepTimes times = steptiming::timeSteps(
        rounds, [](int) {}, [&](int) { made = new InputTable(window); }, [&](int) { delete made; });
    std::printf("4x3 table made (128 rows): median %.3f ms (%d times)\n",
                steptiming::percentiles(times.acted).median, rounds);
}

void countingSteps(CircuitWindow *window) {
    auto *panel = window->findChild<InputTable *>();
    for (int i = 0; i < 10; ++i)
        panel->counting()->faster();
    // Ten passes through the rows, each from the first.
    const int steps = panel->table()->rowCount() - 1;
    const steptiming::StepTimes times = steptiming::timeSteps(
        10 * steps,
        [&](int step) {
            if (step % steps == 0) {
                panel->setRow(0);
                QCoreApplication::processEvents();
            }
        },
        // What the timer's step does: the next row's switch cycles, the table following.
        [&](int) { emit panel->counting()->step(); },
        [&](int) { QCoreApplication::processEvents(); });
    const steptiming::Percentiles repainted = steptiming::percentiles(times.settled);
    const steptiming::Percentiles work = steptiming::percentiles(times.acted);
    std::printf("4x3 counting step at %d ms a row, step to repainted: median %.3f ms, 99th "
                "percentile %.3f ms (%zu steps)\n",
                panel->counting()->interval(), repainted.median, repainted.p99,
                times.settled.size());
    std::printf("4x3 counting step, its switch cycles and the table following, before the "
                "repaint: median %.3f ms, 99th percentile %.3f ms\n",
                work.median, work.p99);
}

} // namespace

int main(int argc, char *argv[]) {
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    setUpApplication();
    ApplicationWindows windows;
    fBinMult43->show();
    fBinMult43->activateWindow();
    if (!QTest::qWaitForWindowExposed(fBinMult43))
        return 1;
    QCoreApplication::processEvents();
    opening(fBinMult43);
    countingSteps(fBinMult43);
    return 0;
}
