// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later

// The one path from a toggle to every view: the circuit evaluated twice per click (the
// switch cycle's own call and the one every view shares), each view told once, in order,
// and at every frame of a replay; and the one place beside the drawing for panels.

#include "app/startup.h"
#include "circuits/circuitstate.h"
#include "circuittest.h"
#include "screenreader/announcer.h"
#include "signalview/levelsview.h"
#include "signalview/replay.h"
#include "windows/circuitsession.h"
#include "windows/circuitview.h"
#include "windows/panelhost.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

using namespace circuittest;

namespace {

// Remembers what it was told, and what the window had said by then.
struct RecordingView : CircuitView {
    explicit RecordingView(CircuitWindow *w) : window(w) { window->addView(this); }
    ~RecordingView() override { window->removeView(this); }

    CircuitWindow *window;
    int follows = 0;
    bool changed = false;
    int product = -1;
    QString announcedBefore;
    QList<int> delays;

    void follow(const CircuitState &state) override {
        ++follows;
        changed = state.changed();
        product = 0;
        const CircuitModel &model = state.model();
        for (int k = 0; k < model.productBits(); ++k)
            product |= state.level(model.productSlot(k)) << k;
        announcedBefore = window->announcer()->lastMessage();
    }
    void showDelay(const CircuitState &, int delay) override { delays << delay; }
};

int shownProduct(const CircuitWindow *w) {
    int product = 0;
    const qsizetype inputs = w->Switches.size();
    for (qsizetype k = inputs; k < w->LedStates.size(); ++k)
        product |= w->LedStates[k] << (k - inputs);
    return product;
}

} // namespace

class TestTogglePath : public QObject {
    Q_OBJECT

    std::unique_ptr<ApplicationWindows> windows;

private slots:
    void initTestCase() {
        failOnUnexpectedWarnings();
        setUpApplication();
        windows = std::make_unique<ApplicationWindows>();
    }
    void cleanupTestCase() { windows.reset(); }

    void eachToggleEvaluatesTwiceAndTellsEveryViewOnce_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("levels");
        for (int k = 0; k < 3; ++k)
            for (bool levels : {false, true})
                QTest::newRow(qPrintable(
                    QStringLiteral("%1, levels %2")
                        .arg(QLatin1String(circuitKinds()[static_cast<std::size_t>(k)].id))
                        .arg(levels ? QStringLiteral("on") : QStringLiteral("off"))))
                    << k << levels;
    }
    void eachToggleEvaluatesTwiceAndTellsEveryViewOnce() {
        QFETCH(int, kind);
        QFETCH(bool, levels);
        CircuitWindow *w = circuitKinds()[static_cast<std::size_t>(kind)].window();
        w->levelsView()->setShown(levels);
        RecordingView view(w);
        QVERIFY(showActive(w));
        QSignalSpy told(&w->session(), &CircuitSession::changed);
        // Every switch closed one by one, then opened again: each product on the way.
        for (int round = 0; round < 2; ++round)
            for (qsizetype i = 0; i < w->Switches.size(); ++i) {
                view.follows = 0;
                told.clear();
                const unsigned long before = MultiplierEvaluations;
                clickAt(w, w->Switches[i].Image);
                QCOMPARE(MultiplierEvaluations - before, 2UL);
                QCOMPARE(view.follows, 1);
                // The session's followers are told once, after the views, of this switch.
                QCOMPARE(told.size(), 1);
                QCOMPARE(told[0][0].toInt(), int(i));
                QVERIFY(view.changed);
                QCOMPARE(view.product, shownProduct(w));
                // The announcement comes before the views added to the window.
                QCOMPARE(view.announcedBefore, w->announcer()->lastMessage());
                QVERIFY(view.announcedBefore.startsWith(w->Switches[i].Image->objectName().mid(8)));
            }
        // A reset is a new state, but no change.
        view.follows = 0;
        told.clear();
        w->FormActivate();
        QCOMPARE(view.follows, 1);
        QCOMPARE(told.size(), 1);
        QCOMPARE(told[0][0].toInt(), -1);
        QVERIFY(!view.changed);
        QCOMPARE(view.product, 0);
        w->levelsView()->setShown(false);
        w->hide();
    }

    // The views follow a replay frame by frame, and hear when it ends.
    // Inputs set through the session go through the switch cycle of each switch that
    // differs, as clicks would: the LEDs, the state and the views all agree.
    void settingInputsTogglesWhatDiffers_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("toggles");
        QTest::newRow("2x2 3 x 2") << 0 << 3 << 2 << 3;
        QTest::newRow("4x2 3 x 15") << 1 << 3 << 15 << 6;
        QTest::newRow("4x3 7 x 11") << 2 << 7 << 11 << 6;
    }
    void settingInputsTogglesWhatDiffers() {
        QFETCH(int, kind);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, toggles);
        CircuitWindow *w = circuitKinds()[static_cast<std::size_t>(kind)].window();
        RecordingView view(w);
        QVERIFY(showActive(w));
        CircuitSession &session = w->session();
        const std::vector<bool> wanted = session.model().inputsFor(a, b);
        view.follows = 0;
        QCOMPARE(session.setInputs(wanted), toggles);
        QCOMPARE(view.follows, toggles);
        QCOMPARE(session.inputs(), wanted);
        for (qsizetype i = 0; i < w->Switches.size(); ++i)
            QCOMPARE(w->SwitchStates[i], wanted[static_cast<std::size_t>(i)]);
        QCOMPARE(shownProduct(w), a * b);
        // Set again, nothing differs.
        QCOMPARE(session.setInputs(wanted), 0);
        w->hide();
    }

    void viewsFollowTheReplay() {
        CircuitWindow *w = fBinMult43;
        RecordingView view(w);
        QVERIFY(showActive(w));
        closeSwitches(w, 7, 11);
        clickAt(w, w->Switches[0].Image);
        w->replay()->play();
        QVERIFY(QTest::qWaitFor([&] { return !w->replay()->running(); }, 10000));
        QList<int> expected;
        for (int delay = 0; delay <= w->state().settledAfter(); ++delay)
            expected << delay;
        expected << -1;
        QCOMPARE(w->state().settledAfter(), 13);
        QCOMPARE(view.delays, expected);
        w->hide();
    }

    // A panel shown beside the drawing widens the window by its width and leaves the
    // drawing as designed; hidden, the window is as it was.
    void panelsStandBesideTheDrawing() {
        CircuitWindow *w = fBinMult22;
        QVERIFY(showActive(w));
        const QSize designed = w->size();
        const QRect drawing = w->Switches[0].Image->geometry();
        auto *panel = new QLabel(QStringLiteral("a panel"));
        panel->setMinimumSize(120, 100); // narrow enough that the widened window still fits
        w->panels()->addPanel(panel);
        QVERIFY(w->panels()->isHidden());
        QCOMPARE(w->size(), designed);
        panel->show();
        QVERIFY(w->panels()->isVisible());
        QTRY_COMPARE(w->size(), designed + QSize(w->panels()->sizeHint().width(), 0));
        QCOMPARE(w->Switches[0].Image->geometry(), drawing);
        QCOMPARE(w->panels()->geometry().left(), designed.width());
        QCOMPARE(w->panels()->height(), w->height());
        panel->hide();
        QVERIFY(w->panels()->isHidden());
        QTRY_COMPARE(w->size(), designed);
        delete panel;
        w->hide();
    }
};

QTEST_MAIN(TestTogglePath)
#include "tst_togglepath.moc"
