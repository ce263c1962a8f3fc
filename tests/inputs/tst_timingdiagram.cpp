// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
// The timing diagram of each circuit window: its traces against a change worked out by
// hand and against the LEDs as the replay shows them, delay by delay, as painted and as
// a screen reader reads them, and its cursor following the replay.

#include "circuittest.h"
#include "windows/panelcommand.h"
#include "timing/timingdiagram.h"
#include "signalview/replay.h"
#include "windows/picture.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

using namespace circuittest;

namespace {

bool lit(const ShapeWidget *led) {
    // A lit LED is told by its solid fill, not by its colour.
    return led->brushStyle() == Qt::SolidPattern;
}

// Gives the index of the first trace with this name, which also serves as the row for levelPoint,
// or -1 if there is none. Callers must rule out -1 before the cast to size_t, which would turn it
// into a huge index.
int traceOf(const TimingDiagram *diagram, const QString &name) {
    for (int t = 0; t < static_cast<int>(diagram->traces().size()); ++t)
        if (diagram->traces()[static_cast<std::size_t>(t)].name == name)
            return t;
    return -1;
}

} // namespace

// Each test opens the diagram with D and leaves it open; cleanup closes it, so a test that stops
// early at a failed check leaves nothing open for the next.
class TestTimingDiagram : public QObject {
    Q_OBJECT

    CircuitFixture fixture;

private slots:
    void initTestCase() { fixture.initTestCase(); }
    void init() {
        // The tag is null for exportsLikeThePicture, which has no data rows and shows its one
        // window itself.
        if (QTest::currentDataTag()) // a window's row
            fixture.init();
    }
    void cleanup() {
        // The action is a toggle, so it is triggered only while checked; otherwise this would open
        // the diagram in windows where it was closed.
        for (const CircuitKind &kind : circuitKinds())
            if (auto *command = kind.window()->findChild<PanelCommand *>(
                    QStringLiteral("timingDiagramCommand"));
                command && command->action()->isChecked())
                command->action()->trigger();
        fixture.cleanup();
    }
    void cleanupTestCase() { fixture.cleanupTestCase(); }

    // The changes of tst_signalview, worked out by hand: the length, one product bit
    // through it (glitches included) and how a screen reader hears that trace.
    void tracesAreTheReplay_data() {
        // The values streamed into each row must follow this order and these types. A trace has
        // length + 1 levels, one for each delay from 0: length 3 goes with four levels.
        addWindowColumn();
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<QString>("toggled");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("bit");
        QTest::addColumn<QList<bool>>("trace");
        QTest::addColumn<QString>("line");
        // A0 turns 2 into 3, so the product goes from 6 (0110) to 9 (1001) and C3 rises, here at
        // the last delay.
        windowRow(circuitKinds()[0])
            << 2 << 3 << "A0" << 3 << "C3" << QList<bool>{false, false, false, true}
            << "C3: 0 until delay 3, then 1";
        // B0 turns 14 into 15: 3 x 14 = 42 (101010) becomes 3 x 15 = 45 (101101), and C2 rises.
        windowRow(circuitKinds()[1])
            << 3 << 14 << "B0" << 4 << "C2" << QList<bool>{false, false, false, false, true}
            << "C2: 0 until delay 4, then 1";
        // A0 turns 7 into 6: 77 (1001101) becomes 66 (1000010). C6 is 1 before and after, so its
        // lows at delays 8, 9 and 12 are glitches that comparing only the two products would miss.
        windowRow(circuitKinds()[2])
            << 7 << 11 << "A0" << 13 << "C6"
            << QList<bool>{true, true,  true,  true, true, true,  true,
                           true, false, false, true, true, false, true}
            << "C6: 1 until delay 8, then 0 until delay 10, then 1 until delay 12, then 0 "
               "until delay 13, then 1";
    }
    void tracesAreTheReplay() {
        QFETCH(const CircuitKind *, kind);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(QString, toggled);
        QFETCH(int, length);
        QFETCH(QString, bit);
        QFETCH(QList<bool>, trace);
        QFETCH(QString, line);
        CircuitWindow *window = kind->window();
        QTest::keyClick(window, Qt::Key_D);
        auto *diagram = window->findChild<TimingDiagram *>();
        QVERIFY(diagram && diagram->isVisible());
        // Nothing changed yet: every trace flat, at 0.
        QCOMPARE(diagram->length(), 0);
        // A product has as many bits as its two factors together, so inputs and product bits make
        // 2 * bits traces: 8 for two 2-bit factors.
        const int bits = kind->multiplierBits + kind->multiplicandBits;
        QCOMPARE(static_cast<int>(diagram->traces().size()), 2 * bits);
        QCOMPARE(diagram->text().first(), QStringLiteral("A0: 0"));

        // The operands are set first, so that the click on the toggled switch is the last change
        // and the expected length belongs to it alone.
        closeSwitches(window, a, b);
        clickAt(window, switchImage(window, toggled));
        QCOMPARE(diagram->length(), length);
        const int traced = traceOf(diagram, bit);
        QVERIFY(traced >= 0);
        const auto &levels = diagram->traces()[static_cast<std::size_t>(traced)].levels;
        QCOMPARE(QList<bool>(levels.begin(), levels.end()), trace);
        QVERIFY(diagram->text().contains(line));
        QCOMPARE(diagram->accessibleDescription(), diagram->text().join(QLatin1Char('\n')));
        // The toggled input moves at once.
        const int number = toggled.mid(1).toInt();
        // The A switches come first in SwitchStates and B starts at multiplierBits. Read after the
        // click, this is the new level; the old one is its opposite, so A0 going from 2 to 3 reads
        // "A0: 0 until delay 0, then 1".
        const bool now = window->SwitchStates[toggled.startsWith(QLatin1Char('A'))
                                                  ? number
                                                  : kind->multiplierBits + number];
        QVERIFY(diagram->text().contains(QStringLiteral("%1: %2 until delay 0, then %3")
                                             .arg(toggled)
                                             .arg(now ? 0 : 1)
                                             .arg(now ? 1 : 0)));

        // Held at each frame of the replay, every trace is what its LED shows, the cursor
        // is at that frame, and the picture draws each level on its line.
        QTest::keyClick(window, Qt::Key_R);
        // With the replay held and sent back to its first frame, only the Right presses below move
        // it, one delay each.
        QTest::keyClick(window, Qt::Key_P);
        QTest::keyClick(window, Qt::Key_Home);
        // The bound is inclusive: length 3 has the four frames 0 to 3.
        for (int delay = 0; delay <= length; ++delay) {
            if (delay > 0)
                QTest::keyClick(window, Qt::Key_Right);
            QCOMPARE(diagram->cursor(), delay);
            // Names are gathered so that a failure lists every LED that differs at this delay, not
            // just the first.
            QStringList wrong;
            for (qsizetype i = 0; i < window->Leds.size(); ++i) {
                // Dropping the first five characters of the object name leaves the trace's name,
                // such as C3.
                const QString name = window->Leds[i]->objectName().mid(5);
                const int t = traceOf(diagram, name);
                if (t < 0 ||
                    diagram->traces()[static_cast<std::size_t>(t)]
                            .levels[static_cast<std::size_t>(delay)] != lit(window->Leds[i]))
                    wrong << name;
            }
            QCOMPARE(wrong.join(QLatin1Char(' ')), QString());
        }
        const QImage picture = diagram->grab().toImage();
        QStringList wrong;
        for (int t = 0; t < static_cast<int>(diagram->traces().size()); ++t)
            for (int delay = 0; delay <= length; ++delay) {
                const bool level = diagram->traces()[static_cast<std::size_t>(t)]
                                       .levels[static_cast<std::size_t>(delay)];
                const QColor on = picture.pixelColor(diagram->levelPoint(t, delay, level));
                const QColor off = picture.pixelColor(diagram->levelPoint(t, delay, !level));
                // Both points are needed: a picture with the trace colour on both lines would pass
                // the first check alone.
                if (on != TimingDiagram::traceColor() || off == TimingDiagram::traceColor())
                    wrong << QStringLiteral("%1 at %2").arg(t).arg(delay);
            }
        QCOMPARE(wrong.join(QLatin1String(", ")), QString());
        QTest::keyClick(window, Qt::Key_Escape);
        // With the replay ended, -1 stands for no frame, since 0 is a real one.
        QCOMPARE(diagram->cursor(), -1);
    }

    // Its own context menu copies and saves it as the window's picture is copied and
    // saved; Ctrl+C still copies the whole window.
    void exportsLikeThePicture() {
        CircuitWindow *window = fBinMult22;
        QVERIFY(showActive(window));
        QTest::keyClick(window, Qt::Key_D);
        auto *diagram = window->findChild<TimingDiagram *>();
        QVERIFY(diagram && diagram->isVisible());
        clickAt(window, window->Switches[0].Image);
        // Under this policy Qt builds the context menu from the widget's own actions, so the list
        // compared below is the menu, order included.
        QCOMPARE(diagram->contextMenuPolicy(), Qt::ActionsContextMenu);
        QStringList commands;
        // The shortcut is appended to catch one being set: Ctrl+C on the first entry would give
        // "Copy pictureCtrl+C" and fail.
        for (const QAction *action : diagram->actions())
            commands << action->text() + action->shortcut().toString();
        QCOMPARE(commands, QStringList({"Copy picture", "Save picture…", "Print…"}));

        // Searched for under the diagram, not the window, to get the picture that exports the
        // diagram.
        auto *picture = diagram->findChild<WindowPicture *>();
        QVERIFY(picture);
        QTemporaryDir dir;
        QString reason;
        QVERIFY(picture->save(dir.filePath(QStringLiteral("diagram.png")), &reason));
        // The saved image has twice the widget's size in each direction, times the screen's pixel
        // ratio: 400 x 300 at ratio 1 gives 800 x 600.
        QCOMPARE(QImage(dir.filePath(QStringLiteral("diagram.png"))).size(),
                 diagram->size() * 2 * diagram->devicePixelRatioF());
        QVERIFY(picture->save(dir.filePath(QStringLiteral("diagram.svg")), &reason));
        QFile svg(dir.filePath(QStringLiteral("diagram.svg")));
        QVERIFY(svg.open(QIODevice::ReadOnly));
        const QByteArray drawing = svg.readAll();
        // Finding C3 in the bytes needs the trace names written as text, not as outlines.
        QVERIFY(drawing.contains("<svg") && drawing.contains("C3"));
        picture->copy();
        QCOMPARE(QGuiApplication::clipboard()->image().size(), diagram->size() * 2);

        // The clipboard still holds the diagram's image here, so the window's size shows that the
        // shortcut replaced it.
        QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->image().size(), window->size() * 2);
    }
};

QTEST_MAIN(TestTimingDiagram)
#include "tst_timingdiagram.moc"
