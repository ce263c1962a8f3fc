// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later

// Figures for the panel and the circuit windows, in-process and headless:
//  - one UpdateSwitches + UpdateLeds pass over a 7-switch, 14-LED panel;
//  - one switch cycle per window, from the click to the window repainted, with the
//    levels view off as designed and then on, and in the 4x3 window with the working
//    shown.
// Qt coalesces repaints behind a short idle timer; QT_QPA_UPDATE_IDLE_TIME=0 takes that
// wait out, so the figure is our work and Qt's painting, not the timer.

#include "app/startup.h"
#include "circuits/circuitstate.h"
#include "critical/criticalpathview.h"
#include "inside/insideview.h"
#include "inside/lookinside.h"
#include "panel/imagewidget.h"
#include "panel/shapewidget.h"
#include "panel/switchpanel.h"
#include "signalview/levelsview.h"
#include "signalview/replay.h"
#include "steptiming.h"
#include "windows/binmult22.h"
#include "windows/binmult42.h"
#include "windows/binmult43.h"
#include "working/workingpanel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <cstdio>
#include <vector>

namespace {

void panelPass() {
    QWidget parent;
    std::vector<TSwitchData> table;
    TSwitches switches;
    TLeds leds;
    static const char *const names[] = {"SwitchA0", "SwitchA1", "SwitchA2", "SwitchB0",
                                        "SwitchB1", "SwitchB2", "SwitchB3"};
    for (int i = 0; i < 7; ++i) {
        auto *image = new ImageWidget(&parent);
        image->setObjectName(QStringLiteral("im") + QLatin1String(names[i]));
        switches.append({image, new ShapeWidget(&parent), new ShapeWidget(&parent)});
        table.push_back({names[i], 10 * i, 10 * i + 22, 10 * i + 2});
    }
    for (int i = 0; i < 14; ++i)
        leds.append(new ShapeWidget(&parent));
    TStatus switchStates(7), ledStates(14);
    constexpr int rounds = 200000;
    QElapsedTimer timer;
    timer.start();
    for (int round = 0; round < rounds; ++round) {
        switchStates[round % 7] = !switchStates[round % 7];
        ledStates[round % 14] = !ledStates[round % 14];
        UpdateSwitches(table, switches, switchStates);
        UpdateLeds(leds, ledStates);
    }
    std::printf("UpdateSwitches + UpdateLeds, 7 switches and 14 LEDs: %.0f ns per pass\n",
                static_cast<double>(timer.nsecsElapsed()) / rounds);
}

// Clicks the window's switches in turn and times each click until the window has painted.
// The inside views given are waited for too, until they have painted what changed.
void switchCycle(const char *title, CircuitWindow *window, bool levels = false,
                 const QList<QWidget *> &inside = {}) {
    window->levelsView()->setShown(levels);
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowExposed(window))
        return;
    QCoreApplication::processEvents();
    // Paints of the clicked switch; the inside views' paints, each counted.
    int paints = 0;
    const QObject *clicked = nullptr;
    struct PaintCounter : QObject {
        int *paints;
        const QObject *const *only;
        PaintCounter(int *count, const QObject *const *watched) : paints(count), only(watched) {}
        bool eventFilter(QObject *watched, QEvent *event) override {
            if (event->type() == QEvent::Paint && (!*only || watched == *only))
                ++*paints;
            return false;
        }
    } counter(&paints, &clicked);
    for (const TSwitch &part : std::as_const(window->Switches))
        part.Image->installEventFilter(&counter);
    int insidePaints = 0;
    const QObject *anyInside = nullptr;
    PaintCounter insideCounter(&insidePaints, &anyInside);
    for (QWidget *drawing : inside)
        drawing->installEventFilter(&insideCounter);
    constexpr int cycles = 3000;
    QPoint centre;
    const steptiming::StepTimes times = steptiming::timeSteps(
        cycles,
        [&](int cycle) {
            const auto &image = window->Switches[cycle % window->Switches.size()].Image;
            clicked = image;
            centre = image->mapTo(window, image->rect().center());
            paints = 0;
        },
        [&](int) { QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, centre); },
        [&](int) {
            // The clicked switch moved, so it is repainted with the rest of the update.
            while (paints == 0)
                QCoreApplication::processEvents();
            // The inside views' repaints, asked for in the same cycle, wherever anything
            // changed.
            if (!inside.isEmpty())
                QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        });
    for (const TSwitch &part : std::as_const(window->Switches))
        part.Image->removeEventFilter(&counter);
    const steptiming::Percentiles p = steptiming::percentiles(times.settled);
    std::printf("%s switch cycle%s%s, click to repainted: median %.3f ms, 99th percentile %.3f ms "
                "(%d cycles)\n",
                title, levels ? " with the levels view on" : "",
                inside.isEmpty() ? "" : " and every inside view open", p.median, p.p99, cycles);
    if (!inside.isEmpty())
        std::printf("  the inside views painted %.2f times per cycle\n",
                    static_cast<double>(insidePaints) / cycles);
    for (QWidget *drawing : inside)
        drawing->removeEventFilter(&insideCounter);
    window->levelsView()->setShown(false);
    window->hide();
}

} // namespace

int main(int argc, char *argv[]) {
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    // Turning the levels view on must not reach the user's own settings.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    setUpApplication();
    ApplicationWindows windows;
    panelPass();
    switchCycle("2x2", fBinMult22);
    if (!fBinMult42->Switches.isEmpty())
        switchCycle("4x2", fBinMult42);
    if (!fBinMult43->Switches.isEmpty()) {
        switchCycle("4x3", fBinMult43);
        switchCycle("4x3", fBinMult43, true);
        // The working beside the drawing, following every cycle.
        Working *working = fBinMult43->findChild<Working *>();
        working->setShown(true);
        switchCycle("4x3 (working shown)", fBinMult43);
        working->setShown(false);
        // The critical path and the last change's chain outlined, following every cycle.
        CriticalPathView *path = CriticalPathView::of(fBinMult43);
        path->setShown(true);
        switchCycle("4x3 (critical path shown)", fBinMult43);
        path->setShown(false);
        // Every block's inside view open beside the window, following each click.
        fBinMult43->show();
        QList<QWidget *> drawings;
        LookInside *look = LookInside::of(fBinMult43);
        for (int block = 0; look && block < look->blocks().size(); ++block)
            drawings << look->open(block)->drawing();
        switchCycle("4x3", fBinMult43, true, drawings);
    }
    return 0;
}
