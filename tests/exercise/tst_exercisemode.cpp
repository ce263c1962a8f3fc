// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later

// Exercises in each circuit window, clicked and typed as a student would: what is hidden
// while predicting, the switches held, the marks and score after Enter, the summary, and
// the window as before outside a set.

#include "exercise/predictled.h"
#include "exercisetest.h"
#include "signalview/levelsview.h"
#include "signalview/replay.h"
#include "windows/binmult.h"

#include "circuits/circuitstate.h"
#include "screenreader/announcer.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QMessageBox>
#include <QPrinter>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace circuittest;
using namespace exercisetest;

namespace {

QLabel *captionOf(CircuitWindow *window) {
    return window->findChild<QLabel *>(QStringLiteral("exerciseCaption"));
}

// Every widget of the window asked for its tooltip as hovering asks: the texts it gives.
QStringList toolTipWalk(CircuitWindow *window) {
    QStringList texts;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisible())
            continue;
        widget->setToolTip(QString());
        const QString text = hoverText(widget);
        if (!text.isEmpty())
            texts << widget->objectName() + ": " + text;
    }
    return texts;
}

void typeText(QWidget *window, const QString &text) {
    for (QChar c : text)
        QTest::keyClick(window, c.toLatin1());
}

// Escape stops a running replay first, then ends the set.
void endSet(CircuitWindow *window, ExerciseMode *mode) {
    for (int i = 0; i < 2 && mode->phase() != ExerciseMode::Idle; ++i)
        QTest::keyClick(window, Qt::Key_Escape);
}

} // namespace

class TestExerciseMode : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { m_fixture.initTestCase(); }
    void init() { m_fixture.init(); }
    void cleanup() {
        endExercises();
        m_fixture.cleanup();
    }
    void cleanupTestCase() { m_fixture.cleanupTestCase(); }

    void unchangedOutsideASet_data() { windowRows(); }
    void unchangedOutsideASet();
    void predictAndCheck_data() { windowRows(); }
    void predictAndCheck();
    void tenByKeyboard_data() { windowRows(); }
    void tenByKeyboard();
    void classMode_data() { windowRows(); }
    void classMode();
    void returnAndClose_data() { windowRows(); }
    void returnAndClose();
    void marksDroppedOnMovingOn_data() { windowRows(); }
    void marksDroppedOnMovingOn();
    void marksSaidLast_data();
    void marksSaidLast();
    void aboutSaysClassMode_data();
    void aboutSaysClassMode();

private:
    // Class mode is remembered: switched on here, it must not reach the other tests.
    OwnSettingsFixture m_fixture;
};

// Without a set the switches toggle, the display shows every number, nothing covers the
// LEDs and no panel stands beside the drawing; the set's own keys are off.
void TestExerciseMode::unchangedOutsideASet() {
    QFETCH(const CircuitKind *, kind);
    CircuitWindow *window = kind->window();
    ExerciseMode *mode = modeOf(window);
    QVERIFY(mode);
    QCOMPARE(mode->phase(), ExerciseMode::Idle);
    for (const PredictLed *predict : mode->predictLeds())
        QVERIFY(!predict->isVisible());
    if (auto *panels = window->findChild<QWidget *>(QStringLiteral("panels")))
        QVERIFY(!panels->isVisible());
    closeSwitches(window, 1, 3);
    QCOMPARE(wrongShowing(*kind, 1, 3), QString());
    QCOMPARE(shownDisplay(window), expectedDisplay(kind->format, 1, 3));
    QVERIFY(!toolTipWalk(window).filter(QRegularExpression("= 1")).isEmpty());
    for (QAction *action : screenreader::commands(window))
        if (action->shortcut() == QKeySequence(Qt::Key_Return))
            QVERIFY(!action->isEnabled());
}

// One right and one wrong prediction, by mouse and by typed names, then Escape.
void TestExerciseMode::predictAndCheck() {
    QFETCH(const CircuitKind *, kind);
    CircuitWindow *window = kind->window();
    ExerciseMode *mode = modeOf(window);
    ExerciseMode::setSeed(7);
    const QList<Exercise> set = exercises::generate(window->state().model(), 7);
    const int productBits = kind->multiplierBits + kind->multiplicandBits;

    QTest::keyClick(window, Qt::Key_E);
    QCOMPARE(mode->phase(), ExerciseMode::Predicting);
    const Exercise first = set[0];
    QCOMPARE(window->SwitchStates, switchesFor(*kind, first.a, first.b));
    QCOMPARE(captionOf(window)->text(),
             QStringLiteral("Exercise 1 of 10: %1 × %2. Click the product LEDs you expect to "
                            "light, then press Enter.")
                 .arg(first.a)
                 .arg(first.b));
    QVERIFY(captionOf(window)->isVisible());
    QCOMPARE(window->announcer()->lastMessage(), captionOf(window)->text());

    // Hidden: the product's numbers, its LEDs, the levels, the replay, every tooltip.
    QStringList display = shownDisplay(window);
    const QStringList expected = expectedDisplay(kind->format, first.a, first.b);
    const qsizetype productCells = kind->format.grid ? kind->format.bitDigits + 2 : 3;
    QCOMPARE(display.mid(0, display.size() - productCells),
             expected.mid(0, expected.size() - productCells));
    QCOMPARE(display.mid(display.size() - productCells), QStringList(productCells, QString()));
    QCOMPARE(mode->predictLeds().size(), productBits);
    for (int bit = 0; bit < productBits; ++bit) {
        PredictLed *predict = mode->predictLeds()[bit];
        QVERIFY(predict->isVisible());
        QCOMPARE(predict->accessibleName(), QStringLiteral("Predict C%1").arg(bit));
        // A check box a screen reader finds among the window's children.
        QAccessibleInterface *access = QAccessible::queryAccessibleInterface(predict);
        QCOMPARE(access->role(), QAccessible::CheckBox);
        QVERIFY(access->parent());
        QVERIFY(access->parent()->indexOfChild(access) >= 0);
        QCOMPARE(predict->look(), PredictLed::Predicting);
    }
    QVERIFY(!window->levelsView()->action()->isEnabled());
    QVERIFY(!window->replay()->action()->isEnabled());
    QCOMPARE(toolTipWalk(window), QStringList());

    // The switches are held, clicked or typed.
    const TStatus given = window->SwitchStates;
    clickAt(window, window->Switches[0].Image);
    QTest::keyClicks(window, QStringLiteral("A0"));
    QCOMPARE(window->SwitchStates, given);
    QVERIFY2(captionOf(window)->text().endsWith("The switches are set for this exercise."),
             qPrintable(captionOf(window)->text()));

    // The product's bits predicted right: even bits clicked, odd bits typed as C1, C3...
    const int product = first.a * first.b;
    for (int bit = 0; bit < productBits; ++bit) {
        if (!(product >> bit & 1))
            continue;
        if (bit % 2 == 0)
            clickAt(window, mode->predictLeds()[bit]);
        else {
            typeText(window, QStringLiteral("C%1").arg(bit));
            // Typed, the box is not the focus: said, as a screen reader would not.
            QCOMPARE(window->announcer()->lastMessage(),
                     QStringLiteral("C%1 predicted lit").arg(bit));
        }
    }
    for (int bit = 0; bit < productBits; ++bit)
        QCOMPARE(mode->predictLeds()[bit]->isChecked(), bool(product >> bit & 1));
    QTest::keyClick(window, Qt::Key_Return);
    QCOMPARE(mode->phase(), ExerciseMode::Checked);
    for (const PredictLed *predict : mode->predictLeds())
        QCOMPARE(predict->mark(), PredictLed::Right);
    QCOMPARE(shownDisplay(window), expected);
    QVERIFY(window->replay()->running());
    QCOMPARE(window->replay()->length(), window->state().settledAfter());
    QVERIFY(captionOf(window)->text().contains("Right. 1 of 1 right."));
    // Said once the replay is over.
    playReplayToTheEnd(window->replay());
    QVERIFY(!window->replay()->running());
    QTRY_VERIFY(window->announcer()->lastMessage().contains("right."));
    const QString said = window->announcer()->lastMessage();
    QVERIFY2(
        said.startsWith(
            QStringLiteral("C0 predicted %1, is %1: right.").arg(product & 1 ? "lit" : "dark")),
        qPrintable(said));
    QVERIFY2(said.endsWith("Right. 1 of 1 right."), qPrintable(said));

    // The second: C0 predicted the wrong way.
    QTest::keyClick(window, Qt::Key_Return);
    const Exercise second = set[1];
    QCOMPARE(window->SwitchStates, switchesFor(*kind, second.a, second.b));
    const int wrong = second.a * second.b ^ 1;
    for (int bit = 0; bit < productBits; ++bit)
        if (wrong >> bit & 1)
            clickAt(window, mode->predictLeds()[bit]);
    QTest::keyClick(window, Qt::Key_Enter);
    QCOMPARE(mode->predictLeds()[0]->mark(), PredictLed::Wrong);
    for (int bit = 1; bit < productBits; ++bit)
        QCOMPARE(mode->predictLeds()[bit]->mark(), PredictLed::Right);
    QVERIFY(captionOf(window)->text().contains("1 of 2 right."));
    QTest::keyClick(window, Qt::Key_Escape); // the replay stops, the marks are said
    QTRY_VERIFY(window->announcer()->lastMessage().contains(
        QStringLiteral("C0 predicted %1, is %2: wrong.")
            .arg(wrong & 1 ? "lit" : "dark", wrong & 1 ? "dark" : "lit")));

    endSet(window, mode);
    QCOMPARE(mode->phase(), ExerciseMode::Idle);
    QVERIFY(mode->summary());
    QVERIFY(mode->summary()->scoreText().startsWith("1 of 2 right in "));
    QVERIFY(mode->summary()->scoreText().endsWith("Seed 7."));
    const QStringList csv = mode->summary()->csv().split('\n', Qt::SkipEmptyParts);
    QCOMPARE(csv.size(), 3);
    QCOMPARE(
        csv[1],
        QStringLiteral("\"%1 × %2\",\"%3\",\"%3\",right").arg(first.a).arg(first.b).arg(product));
    // Printed, every exercise is on the page.
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("summary.pdf"));
    mode->summary()->printTo(&printer);
    QFile pdf(dir.filePath("summary.pdf"));
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QCOMPARE(pdf.read(5), QByteArray("%PDF-"));
    QVERIFY(mode->summary()->html().contains(
        QStringLiteral("<td>%1 × %2</td>").arg(second.a).arg(second.b)));
    // Back as it was: numbers shown, LEDs uncovered, the switches free again.
    mode->summary()->close();
    QTRY_VERIFY(!mode->summary());
    QCOMPARE(shownDisplay(window), expectedDisplay(kind->format, second.a, second.b));
    for (const PredictLed *predict : mode->predictLeds()) {
        QVERIFY(!predict->isVisible());
        QCOMPARE(predict->focusPolicy(), Qt::NoFocus);
    }
    QVERIFY(!captionOf(window)->isVisible());
    QVERIFY(window->levelsView()->action()->isEnabled());
    clickAt(window, window->Switches[0].Image);
    QCOMPARE(window->SwitchStates[0], !given[0]);
}

// A whole set from the keyboard: products typed as numbers, the switches' product set with
// the switch keys, wires and delays answered; the tenth Enter ends with the summary.
void TestExerciseMode::tenByKeyboard() {
    QFETCH(const CircuitKind *, kind);
    CircuitWindow *window = kind->window();
    ExerciseMode *mode = modeOf(window);
    ExerciseMode::setSeed(1234);
    const QList<Exercise> set = exercises::generate(window->state().model(), 1234);
    QTest::keyClick(window, Qt::Key_E);
    int expectedRight = 0;
    for (const Exercise &exercise : set) {
        QCOMPARE(mode->current(), exercise);
        switch (exercise.kind) {
        case Exercise::Product:
            typeText(window, QString::number(exercise.a * exercise.b));
            ++expectedRight;
            break;
        case Exercise::Switches: {
            // Some pair by plain arithmetic, closed with the switches' keys from all open.
            QCOMPARE(window->SwitchStates, switchesFor(*kind, 0, 0));
            int a = 1;
            while (exercise.target % a || exercise.target / a >= 1 << kind->multiplicandBits)
                ++a;
            const TStatus states = switchesFor(*kind, a, exercise.target / a);
            for (int i = 0; i < states.size(); ++i)
                if (states[i])
                    typeText(window, window->Switches[i].Image->objectName().mid(8));
            QCOMPARE(window->SwitchStates, states);
            ++expectedRight;
            break;
        }
        case Exercise::Wire:
        case Exercise::Delay:
            typeText(window, QStringLiteral("0"));
            break;
        }
        QTest::keyClick(window, Qt::Key_Return);
        QCOMPARE(mode->phase(), ExerciseMode::Checked);
        QTest::keyClick(window, Qt::Key_Return);
    }
    QCOMPARE(mode->phase(), ExerciseMode::Idle);
    QCOMPARE(mode->done(), 10);
    QCOMPARE_GE(mode->right(), expectedRight);
    QVERIFY(mode->summary());
    QCOMPARE(mode->summary()->csv().count('\n'), 11);
}

// Class mode, switched on in one window, hides the levels, the replay and every tooltip
// in every window outside a set; switched off, all is back.
void TestExerciseMode::classMode() {
    QFETCH(const CircuitKind *, kind);
    CircuitWindow *window = kind->window();
    ExerciseMode *mode = modeOf(window);
    CircuitWindow *other = circuitKinds()[kind == &circuitKinds()[0] ? 1 : 0].window();
    QVERIFY(!ExerciseMode::classMode());
    mode->classAction()->trigger();
    QVERIFY(ExerciseMode::classMode());
    for (CircuitWindow *shown : {other, window}) {
        QVERIFY(showActive(shown));
        closeSwitches(shown, 1, 1);
        QVERIFY(!shown->levelsView()->action()->isEnabled());
        QVERIFY(!shown->replay()->action()->isEnabled());
        QTest::keyClick(shown, Qt::Key_R);
        QVERIFY(!shown->replay()->running());
        QCOMPARE(toolTipWalk(shown), QStringList());
        QVERIFY(modeOf(shown)->classAction()->isChecked());
    }
    other->hide();
    mode->classAction()->trigger();
    QVERIFY(!ExerciseMode::classMode());
    QVERIFY(window->levelsView()->action()->isEnabled());
    QVERIFY(window->replay()->action()->isEnabled());
    QVERIFY(!toolTipWalk(window).isEmpty());
}

// Coming back from another program opens every switch; the exercise puts its operands
// back, still hidden. Closing the window drops the set without a summary.
void TestExerciseMode::returnAndClose() {
    QFETCH(const CircuitKind *, kind);
    CircuitWindow *window = kind->window();
    ExerciseMode *mode = modeOf(window);
    ExerciseMode::setSeed(5);
    QTest::keyClick(window, Qt::Key_E);
    const Exercise first = mode->current();
    QVERIFY(activateFromAnotherWindow(window));
    QTRY_COMPARE(window->SwitchStates, switchesFor(*kind, first.a, first.b));
    QCOMPARE(mode->phase(), ExerciseMode::Predicting);
    QCOMPARE(shownDisplay(window).last(), QString());
    QCOMPARE(toolTipWalk(window), QStringList());
    window->close();
    QCOMPARE(mode->phase(), ExerciseMode::Idle);
    QVERIFY(!mode->summary());
}

// A student who moves on while the replay after Enter still plays hears the next task,
// not the marks they left behind.
void TestExerciseMode::marksDroppedOnMovingOn() {
    QFETCH(const CircuitKind *, kind);
    CircuitWindow *window = kind->window();
    ExerciseMode::setSeed(7);
    const QList<Exercise> set = exercises::generate(window->state().model(), 7);
    QTest::keyClick(window, Qt::Key_E);
    typeText(window, QString::number(set[0].a * set[0].b));
    QTest::keyClick(window, Qt::Key_Return);
    QVERIFY(window->replay()->running());
    QTest::keyClick(window, Qt::Key_Return);
    playReplayToTheEnd(window->replay());
    QVERIFY(!window->replay()->running());
    QTest::qWait(400);
    QCOMPARE(window->announcer()->lastMessage(), captionOf(window)->text());
    QVERIFY(!window->announcer()->lastMessage().contains("predicted"));
    endSet(window, modeOf(window));
}

void TestExerciseMode::marksSaidLast_data() {
    addWindowColumn();
    QTest::addColumn<bool>("escape");
    for (const CircuitKind &kind : circuitKinds()) {
        windowRow(kind) << false;
        QTest::newRow(qPrintable(QStringLiteral("%1, replay stopped").arg(kind.id)))
            << &kind << true;
    }
}

// After Enter the replay speaks its frames, played to the end or stopped by Escape; the
// marks come after all of it, and nothing follows them.
void TestExerciseMode::marksSaidLast() {
    QFETCH(const CircuitKind *, kind);
    QFETCH(bool, escape);
    CircuitWindow *window = kind->window();
    ExerciseMode *mode = modeOf(window);
    const int a = (1 << kind->multiplierBits) - 1, b = (1 << kind->multiplicandBits) - 1;
    mode->start({Exercise{Exercise::Product, a, b}}, QStringLiteral("test"));
    typeText(window, QString::number(a * b));
    QSignalSpy heard(window->announcer(), &Announcer::announced);
    QTest::keyClick(window, Qt::Key_Return);
    QVERIFY(window->replay()->running());
    if (escape)
        QTest::keyClick(window, Qt::Key_Escape);
    playReplayToTheEnd(window->replay());
    QVERIFY(!window->replay()->running());
    QTRY_VERIFY(!heard.isEmpty() && heard.last()[0].toString().endsWith("1 of 1 right."));
    QTest::qWait(400); // a frame's time and more: nothing further is said
    QStringList said;
    for (const QList<QVariant> &message : std::as_const(heard))
        said << message[0].toString();
    QVERIFY2(said.last().startsWith("C0 predicted lit, is lit: right."), qPrintable(said.last()));
    QCOMPARE(said.filter("predicted").size(), 1);
    // The replay spoke before them: from all switches open, its first frame at least, and
    // played to the end, how it settled.
    QVERIFY2(said.first().startsWith("Delay 0: "), qPrintable(said.join('\n')));
    QCOMPARE(said.filter(QRegularExpression("^Settled after")).size(), escape ? 0 : 1);
    if (!escape)
        QCOMPARE(said.filter(QRegularExpression("^Delay \\d+:")).size(),
                 window->state().settledAfter() + 1);
}

void TestExerciseMode::aboutSaysClassMode_data() {
    addWindowColumn();
    QTest::addColumn<bool>("remembered");
    QTest::addColumn<bool>("forTheRun");
    const CircuitKind *kind = &circuitKinds()[0];
    QTest::newRow("off") << kind << false << false;
    QTest::newRow("from the context menu") << kind << true << false;
    QTest::newRow("--class") << kind << false << true;
}

// The About box says so when class mode is on, whichever way it was switched on.
void TestExerciseMode::aboutSaysClassMode() {
    QFETCH(const CircuitKind *, kind);
    QFETCH(bool, remembered);
    QFETCH(bool, forTheRun);
    if (remembered)
        modeOf(kind->window())->classAction()->trigger();
    ExerciseMode::setClassModeForRun(forTheRun);
    QString text;
    QTimer::singleShot(0, this, [&text] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            text = box->text();
            box->accept();
        }
    });
    fBinMult->mHelpAboutClick();
    ExerciseMode::setClassModeForRun(false);
    QVERIFY2(text.startsWith("Electronics simulation."), qPrintable(text));
    QCOMPARE(text.endsWith("Class mode is on: the circuit windows hide the signal levels, the "
                           "replay, the probes and the value tooltips."),
             remembered || forTheRun);
}

QTEST_MAIN(TestExerciseMode)
#include "tst_exercisemode.moc"
