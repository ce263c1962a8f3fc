// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later

// What building the four windows at start-up leaves until it is needed: timing every
// single toggle from every state (the slowest output's settling, in the LEDs' descriptions
// and F1's introduction) waits until a circuit window shows or F1 asks; then it is there.
// The program itself completes its circuit windows only after the main window's first
// frame, or as one is about to be shown, whichever comes first.

#include "app/featurelist.h"
#include "app/startup.h"
#include "circuits/multipliers.h"
#include "signalview/levelsview.h"
#include "windows/binmult.h"
#include "windows/binmult22.h"
#include "windows/binmult42.h"
#include "windows/binmult43.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QTest>

#include <algorithm>
#include <array>

namespace {

std::array<CircuitWindow *, 3> circuitWindows() {
    return {fBinMult22, fBinMult42, fBinMult43};
}

// What creation itself must leave, completed or not: hidden, the lists filled, the bit
// labels captioned.
QString createdWrong(const CircuitWindow *window) {
    if (window->isVisible())
        return QStringLiteral("shown");
    if (window->Switches.isEmpty() || window->Leds.size() != window->LedStates.size() ||
        window->Switches.size() != window->SwitchStates.size())
        return QStringLiteral("lists not filled");
    const auto *label = window->findChild<QLabel *>(QStringLiteral("laA0"));
    if (!label || label->text() != QStringLiteral("A\u2080"))
        return QStringLiteral("bit labels not captioned");
    return {};
}

} // namespace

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

    void circuitWindowsCompleteAfterTheMainWindowsFirstFrame() {
        QApplication::setWindowIcon(QIcon());
        ApplicationWindows windows(ApplicationWindows::AfterFirstFrame);
        for (CircuitWindow *window : circuitWindows()) {
            QCOMPARE(createdWrong(window), QString());
            QVERIFY(!window->creationComplete());
            QVERIFY(!window->levelsView());
        }
        fBinMult->show();
        QVERIFY(QTest::qWaitForWindowExposed(fBinMult));
        QTRY_VERIFY(fBinMult22->creationComplete());
        for (CircuitWindow *window : circuitWindows()) {
            QVERIFY(window->creationComplete());
            QCOMPARE(createdWrong(window), QString());
            // The program's views are attached too, "Read the signals" (S) among them.
            QVERIFY(window->levelsView());
            QVERIFY(std::ranges::any_of(window->actions(), [](const QAction *action) {
                return action->shortcut() == QKeySequence(Qt::Key_S);
            }));
        }
        // The icon comes with them, to every window.
        QVERIFY(!QApplication::windowIcon().isNull());
        QVERIFY(!fBinMult->windowIcon().isNull());
        QVERIFY(!fBinMult22->windowIcon().isNull());
    }

    // Shown before the main window has drawn anything, a circuit window is whole all the
    // same: a click on a switch lights the product it makes.
    void aCircuitWindowShownFirstIsCompletedFirst() {
        ApplicationWindows windows(ApplicationWindows::AfterFirstFrame);
        fBinMult42->show();
        for (CircuitWindow *window : circuitWindows())
            QVERIFY(window->creationComplete());
        QVERIFY(QTest::qWaitForWindowExposed(fBinMult42));
        for (const char *bit : {"imSwitchA0", "imSwitchB0"}) {
            auto *image = fBinMult42->findChild<QWidget *>(QLatin1String(bit));
            QVERIFY(image);
            QTest::mouseClick(fBinMult42->windowHandle(), Qt::LeftButton, {},
                              image->mapTo(fBinMult42, image->rect().center()));
        }
        QCOMPARE(fBinMult42->LedStates.last(), false);
        QCOMPARE(fBinMult42->LedStates[fBinMult42->Switches.size()], true); // C0 = A0 · B0
        fBinMult42->hide();
    }

    // Each feature is attached after those it builds on; a list in another order, or one
    // lacking what a feature needs, is told apart.
    void featuresComeAfterWhatTheyNeed() {
        QCOMPARE(featureOrderProblems(features()), QStringList());
        const auto none = [](CircuitWindow &) {};
        const std::array<Feature, 3> swapped = {{{"outline", {"inside"}, none},
                                                 {"inside", {}, none},
                                                 {"colours", {"projector"}, none}}};
        QCOMPARE(featureOrderProblems(swapped),
                 QStringList({QStringLiteral("outline needs inside before it"),
                              QStringLiteral("colours needs projector before it")}));
    }
};

QTEST_MAIN(TestStartupWork)

#include "tst_startupwork.moc"
