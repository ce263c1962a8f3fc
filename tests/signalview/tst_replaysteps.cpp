// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
// Stepping the replay by key, in every circuit window: Right and Left one gate delay,
// Home and End to the change and the settled state, P to hold and go on; the LEDs, the
// caption and the replay's frames follow.

#include "circuits/circuitstate.h"
#include "circuittest.h"
#include "signalview/replay.h"

#include <QAction>
#include <QLabel>
#include <QSignalSpy>

using namespace circuittest;

namespace {

bool lit(const ShapeWidget *led) {
    return led->brushStyle() == Qt::SolidPattern;
}

// The LEDs that differ from the replay's levels at this delay; empty when all agree.
QString wrongLeds(CircuitWindow *window, int delay) {
    QStringList wrong;
    for (qsizetype i = 0; i < window->Leds.size(); ++i)
        if (lit(window->Leds[i]) != window->state().levelAt(static_cast<int>(i), delay))
            wrong << window->Leds[i]->objectName();
    return wrong.join(QLatin1Char(' '));
}

} // namespace

class TestReplaySteps : public QObject {
    Q_OBJECT

    CircuitFixture fixture;

private slots:
    void initTestCase() { fixture.initTestCase(); }
    void init() { fixture.init(); }
    void cleanup() { fixture.cleanup(); }
    void cleanupTestCase() { fixture.cleanupTestCase(); }

    // Worked out by hand in tst_signalview: the change, its length and one product LED
    // through it, glitches included.
    void stepsThroughTheChange_data() {
        addWindowColumn();
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<QString>("toggled");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("led");
        QTest::addColumn<QList<bool>>("trace");
        // 6 -> 9: C3 rises with the second half adder's carry, after 3 delays.
        windowRow(circuitKinds()[0])
            << 2 << 3 << "A0" << 3 << "C3" << QList<bool>{false, false, false, true};
        // 42 -> 45: C1 falls when stage 0 adds A1.B0 (3), C2 when stage 1 absorbs it (4).
        windowRow(circuitKinds()[1])
            << 3 << 14 << "B0" << 4 << "C2" << QList<bool>{false, false, false, false, true};
        // 77 -> 66: C6 drops twice before it settles at 1 after 13.
        windowRow(circuitKinds()[2]) << 7 << 11 << "A0" << 13 << "C6"
                                     << QList<bool>{true, true,  true,  true, true, true,  true,
                                                    true, false, false, true, true, false, true};
    }
    void stepsThroughTheChange() {
        QFETCH(const CircuitKind *, kind);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(QString, toggled);
        QFETCH(int, length);
        QFETCH(QString, led);
        QFETCH(QList<bool>, trace);
        CircuitWindow *window = kind->window();
        Replay *replay = window->replay();
        auto *traced = window->findChild<ShapeWidget *>(QStringLiteral("shLed") + led);
        QVERIFY(traced);
        closeSwitches(window, a, b);
        clickAt(window, switchImage(window, toggled));
        QSignalSpy frames(replay, &Replay::frameShown);

        // Before a replay the arrows are the grids' and the edits'.
        QTest::keyClick(window, Qt::Key_Right);
        QTest::keyClick(window, Qt::Key_End);
        QCOMPARE(frames.size(), 0);

        // R, then P holds it at its first frame.
        QTest::keyClick(window, Qt::Key_R);
        QTest::keyClick(window, Qt::Key_P);
        QVERIFY(!replay->running());
        QTest::qWait(400);
        QCOMPARE(replay->delay(), 0);
        auto *caption = window->findChild<QLabel *>(QStringLiteral("laReplay"));
        QVERIFY(caption && caption->isVisible());

        QTest::keyClick(window, Qt::Key_Home);
        for (int delay = 0; delay <= length; ++delay) {
            if (delay > 0)
                QTest::keyClick(window, Qt::Key_Right);
            QCOMPARE(replay->delay(), delay);
            QCOMPARE(frames.last().first().toInt(), delay);
            QCOMPARE(caption->text(), QStringLiteral("gate delay %1 of %2").arg(delay).arg(length));
            QCOMPARE(wrongLeds(window, delay), QString());
            QCOMPARE(lit(traced), trace[delay]);
        }
        QTest::keyClick(window, Qt::Key_Right); // no further than the settled state
        QCOMPARE(replay->delay(), length);
        QTest::keyClick(window, Qt::Key_Left);
        QCOMPARE(replay->delay(), length - 1);
        QCOMPARE(lit(traced), trace[length - 1]);
        QTest::keyClick(window, Qt::Key_End);
        QCOMPARE(replay->delay(), length);
        QTest::keyClick(window, Qt::Key_Home);
        QCOMPARE(replay->delay(), 0);

        // P goes on to the end, which ends the replay as before.
        QTest::keyClick(window, Qt::Key_P);
        QVERIFY(replay->running());
        playReplayToTheEnd(replay);
        QVERIFY(!replay->running() && frames.last().first().toInt() == -1);
        QVERIFY(!caption->isVisible());

        // After it, Left goes back into it from the settled state; Escape ends it again.
        QTest::keyClick(window, Qt::Key_Left);
        QCOMPARE(replay->delay(), length - 1);
        QVERIFY(caption->isVisible());
        QTest::keyClick(window, Qt::Key_Escape);
        QCOMPARE(frames.last().first().toInt(), -1);
        QCOMPARE(wrongLeds(window, TTimedBit::Delays - 1), QString());

        // A toggle ends a held frame and gives the arrows back.
        QTest::keyClick(window, Qt::Key_Home);
        QCOMPARE(replay->delay(), 0);
        frames.clear();
        clickAt(window, switchImage(window, toggled));
        QCOMPARE(frames.size(), 1);
        QCOMPARE(frames.first().first().toInt(), -1);
        QTest::keyClick(window, Qt::Key_Right);
        QCOMPARE(frames.size(), 1);
        QVERIFY(!caption->isVisible());
    }
};

QTEST_MAIN(TestReplaySteps)
#include "tst_replaysteps.moc"
