// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
// What each circuit window's multiplier is built of and its longest path, against counts
// worked out by hand from the routines, and at the head of the window's keyboard help.

#include "circuits/circuitstate.h"
#include "circuittest.h"
#include "facts/circuitfacts.h"
#include "timing/slowestchange.h"
#include "signalview/replay.h"

#include <QAction>

using namespace circuittest;

class TestCircuitFacts : public QObject {
    Q_OBJECT

    CircuitFixture fixture;

private slots:
    void initTestCase() { fixture.initTestCase(); }
    void init() { fixture.init(); }
    void cleanup() { fixture.cleanup(); }
    void cleanupTestCase() { fixture.cleanupTestCase(); }

    // By hand: an AND gate per multiplier and multiplicand bit pair; the 2x2 window adds
    // with two half adders (A1.B0 + A0.B1, then its carry + A1.B1), the others with one
    // four-bit adder per multiplier bit after the first, each four full adders of two half
    // adders and an OR gate. The longest paths: 2x2, AND then two half adders in a row
    // (3); 4x2, AND then the first stage's half adder and the carry rippling through four
    // stages of two delays each (1 + 8); 4x3, AND, the first adder's lowest stages and the
    // second adder's carry chain (13, as tst_signalview's slowest change shows).
    void countsAreTheRoutines_data() {
        addWindowColumn();
        QTest::addColumn<QList<int>>("counts"); // AND, half, four-bit, full, halves, OR
        QTest::addColumn<int>("longest");
        QTest::addColumn<QString>("text");
        windowRow(circuitKinds()[0]) << QList<int>{4, 2, 0, 0, 0, 0} << 3
                                     << "4 AND gates; 2 half adders; longest path 3 gate delays";
        windowRow(circuitKinds()[1])
            << QList<int>{8, 0, 1, 4, 8, 4} << 9
            << "8 AND gates; one four-bit adder = 4 full adders = 8 half adders and 4 OR "
               "gates; longest path 9 gate delays";
        windowRow(circuitKinds()[2])
            << QList<int>{12, 0, 2, 8, 16, 8} << 13
            << "12 AND gates; 2 four-bit adders = 8 full adders = 16 half adders and 8 OR "
               "gates; longest path 13 gate delays";
    }
    void countsAreTheRoutines() {
        QFETCH(const CircuitKind *, kind);
        QFETCH(QList<int>, counts);
        QFETCH(int, longest);
        QFETCH(QString, text);
        CircuitWindow *window = kind->window();
        const CircuitFacts facts = circuitFacts(window->state().model());
        QCOMPARE(QList<int>({facts.andGates, facts.halfAdders, facts.fourBitAdders,
                             facts.fullAdders, facts.adderHalves, facts.orGates}),
                 counts);
        QCOMPARE(facts.longestPath, longest);
        QCOMPARE(factsText(facts), text);
        // F1 says it first.
        QCOMPARE(window->keyboardHelp().section(QLatin1Char('\n'), 0, 0),
                 QStringLiteral("The circuit: %1.").arg(text));
    }

    // "Find the slowest change" sets the switches, one click each, to a state whose toggle takes
    // the window's longest path, makes that toggle and replays it.
    void findsTheSlowestChange_data() {
        addWindowColumn();
        QTest::addColumn<int>("longest");
        windowRow(circuitKinds()[0]) << 3;
        windowRow(circuitKinds()[1]) << 9;
        windowRow(circuitKinds()[2]) << 13;
    }
    void findsTheSlowestChange() {
        QFETCH(const CircuitKind *, kind);
        QFETCH(int, longest);
        CircuitWindow *window = kind->window();
        int clicks = 0;
        QObject counting;
        for (const TSwitch &part : std::as_const(window->Switches))
            connect(part.Image, &ImageWidget::clicked, &counting, [&] { ++clicks; });
        closeSwitches(window, 1, 1); // not where it starts
        clicks = 0;
        window->findChild<QAction *>(QStringLiteral("slowestChangeAction"))->trigger();
        const CircuitState &state = window->state();
        QVERIFY(state.changed());
        int slowest = 0;
        for (int k = 0; k < state.model().productBits(); ++k)
            slowest = std::max(slowest, state.settledAfter(state.model().productSlot(k)));
        QCOMPARE(slowest, longest);
        QVERIFY(window->replay()->running());
        QCOMPARE(window->replay()->length(), longest);
        // Every switch that differed clicked once, then the toggle itself.
        const SlowestChange found = slowestChange(state.model());
        int differing = 0;
        for (std::size_t i = 0; i < found.from.size(); ++i)
            differing += found.from[i] != (i == 0 || i == std::size_t(kind->multiplierBits));
        QCOMPARE(clicks, differing + 1);
        std::vector<bool> to = found.from;
        to[static_cast<std::size_t>(found.toggled)] = !to[static_cast<std::size_t>(found.toggled)];
        QCOMPARE(state.inputs(), to);
        window->replay()->stop();
    }
};

QTEST_MAIN(TestCircuitFacts)
#include "tst_circuitfacts.moc"
