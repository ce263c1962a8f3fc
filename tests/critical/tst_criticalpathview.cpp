// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
// "Show the critical path" in each circuit window: the outlines against the nets the
// drawing is read as, the chains worked out by hand, what a screen reader gets, the inside
// views, and the "Circuit facts" box.

#include "circuits/circuitstate.h"
#include "circuittest.h"
#include "critical/criticalpathview.h"
#include "critical/insideoutline.h"
#include "exercise/exercisemode.h"
#include "inside/insidepart.h"
#include "inside/insideview.h"
#include "inside/lookinside.h"
#include "panel/shapewidget.h"
#include "screenreader/announcer.h"
#include "signalview/partoutline.h"

#include <QAccessible>
#include <QAction>
#include <QMessageBox>

using namespace circuittest;

namespace {

struct Gate {
    SignalKind kind;
    int unit, bit;
};
using K = SignalKind;

// The drawing's parts on those gates' outputs: the pictures named, by the gate or block
// they are, and every wire and dot of the nets the drawing is read to carry the gates'
// signals.
QSet<QWidget *> expectedParts(CircuitWindow *window, const QList<Gate> &gates,
                              const QStringList &andGates, const QList<int> &blocks) {
    const CircuitModel &model = window->state().model();
    QSet<int> identities;
    for (const Gate &gate : gates)
        identities << model.identities()[static_cast<std::size_t>(
            model.slotOf(gate.kind, gate.unit, gate.bit))];
    QSet<QWidget *> parts;
    for (const SignalNet &net : readSignalNets(window, model).nets)
        if (identities.contains(net.identity))
            for (ShapeWidget *shape : net.shapes)
                parts << shape;
    for (const QString &gate : andGates) {
        QWidget *found = nullptr;
        for (QWidget *child : window->findChildren<QWidget *>())
            if (child->accessibleName().startsWith(gate + QLatin1Char(':')))
                found = child;
        if (!found)
            qWarning("no AND gate %s", qPrintable(gate));
        parts << found;
    }
    for (const int block : blocks)
        parts << LookInside::of(window)->blocks().value(block);
    return parts;
}

QSet<QWidget *> outlinedParts(const PartOutline *outline) {
    const QList<QWidget *> parts = outline->outlined();
    return {parts.cbegin(), parts.cend()};
}

QAccessibleInterface *circuitPane(QWidget *window) {
    QAccessibleInterface *top = QAccessible::queryAccessibleInterface(window);
    for (int i = 0; i < top->childCount(); ++i)
        if (top->child(i)->text(QAccessible::Name) == QLatin1String("Circuit"))
            return top->child(i);
    return nullptr;
}

} // namespace

Q_DECLARE_METATYPE(QList<Gate>)

class TestCriticalPathView : public QObject {
    Q_OBJECT

    OwnSettingsFixture fixture;

private slots:
    void initTestCase() { fixture.initTestCase(); }
    void init() { fixture.init(); }
    void cleanup() {
        for (const CircuitKind &kind : circuitKinds())
            CriticalPathView::of(kind.window())->setShown(false);
        fixture.cleanup();
    }
    void cleanupTestCase() { fixture.cleanupTestCase(); }

    // The longest chains as tst_criticalpath works them out from the routines; in the
    // drawing they run from the AND gate of A0 and B1 over its wire into the first block,
    // and on from the block where they leave by a drawn wire. The 2x2 window's second half
    // adder block gives C3.
    void outlinesTheLongestChain_data() {
        addWindowColumn();
        QTest::addColumn<QList<Gate>>("drawn"); // the chain's gates whose wires are drawn
        QTest::addColumn<QList<int>>("blocks");
        QTest::addColumn<QString>("spoken");
        windowRow(circuitKinds()[0])
            << QList<Gate>{{K::And, 0, 1}, {K::HalfCarry, 0, 0}, {K::HalfCarry, 1, 0}}
            << QList<int>{0, 1}
            << "Critical path: A0 · B1, half adder 1, half adder 2, C3; 3 gate delays";
        windowRow(circuitKinds()[1])
            << QList<Gate>{{K::And, 0, 1}, {K::AdderCarry, 0, 0}} << QList<int>{0}
            << "Critical path: A0 · B1, the adder, full adders 1 to 4, C5; 9 gate delays";
        windowRow(circuitKinds()[2])
            << QList<Gate>{{K::And, 0, 1}, {K::AdderSum, 0, 2}, {K::AdderCarry, 1, 0}}
            << QList<int>{0, 1}
            << "Critical path: A0 · B1, the first adder, full adders 1 to 3, the second adder, "
               "full adders 2 to 4, C6; 13 gate delays";
    }
    void outlinesTheLongestChain() {
        QFETCH(const CircuitKind *, kind);
        QFETCH(QList<Gate>, drawn);
        QFETCH(QList<int>, blocks);
        QFETCH(QString, spoken);
        CircuitWindow *window = kind->window();
        const CriticalPathView *path = CriticalPathView::of(window);
        QAction *action = path->action();
        QVERIFY(window->actions().contains(action));
        QCOMPARE(window->contextMenuPolicy(), Qt::ActionsContextMenu);
        QVERIFY(!action->isChecked()); // off at first
        // K is its own key, and F1 lists it.
        QCOMPARE(std::ranges::count_if(window->actions(),
                                       [](const QAction *other) {
                                           return other->shortcut() == QKeySequence(Qt::Key_K);
                                       }),
                 1);
        QVERIFY(window->keyboardHelp().contains(QStringLiteral("Show the critical path: K")));
        QVERIFY(!path->longestOutline()->isVisible());
        QVERIFY(circuitPane(window)->text(QAccessible::Description).isEmpty());

        QTest::keyClick(window, Qt::Key_K);
        QVERIFY(action->isChecked());
        QVERIFY(path->longestOutline()->isVisible());
        QCOMPARE(outlinedParts(path->longestOutline()),
                 expectedParts(window, drawn, {QStringLiteral("A0 and B1")}, blocks));
        QCOMPARE(window->announcer()->lastMessage(), spoken);
        QCOMPARE(circuitPane(window)->text(QAccessible::Description), spoken);
        // Nothing changed since the window showed: no second chain.
        QVERIFY(!path->lastChangeOutline()->isVisible());
        // Every window and the next run keep it.
        QVERIFY(QSettings().value(QStringLiteral("criticalPath/shown")).toBool());
        CircuitWindow *other =
            circuitKinds()[static_cast<std::size_t>(kind - circuitKinds().data() + 1) % 3].window();
        QVERIFY(showActive(other));
        QVERIFY(CriticalPathView::of(other)->shown());
        other->hide();
        QVERIFY(showActive(window));

        QTest::keyClick(window, Qt::Key_K);
        QVERIFY(!action->isChecked());
        QVERIFY(!path->longestOutline()->isVisible());
        QCOMPARE(window->announcer()->lastMessage(), QStringLiteral("Critical path hidden"));
        QVERIFY(circuitPane(window)->text(QAccessible::Description).isEmpty());
        QVERIFY(!QSettings().value(QStringLiteral("criticalPath/shown")).toBool());
    }

    // The hand-worked changes of tst_criticalpath, each the top multiplier bit closed
    // last: the chain leaves that bit's AND gate with the first carry that rises last.
    void outlinesTheLastChange_data() {
        addWindowColumn();
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<QList<Gate>>("drawn");
        QTest::addColumn<QString>("toggled");
        QTest::addColumn<QString>("andGate");
        QTest::addColumn<QList<int>>("blocks");
        QTest::addColumn<QString>("described");
        windowRow(circuitKinds()[0])
            << 1 << 3 << QList<Gate>{{K::And, 1, 0}, {K::HalfCarry, 0, 0}, {K::HalfCarry, 1, 0}}
            << "A1"
            << "A1 and B0" << QList<int>{0, 1}
            << "Last change, from A1: A1 · B0, half adder 1, half adder 2, C3; 3 gate delays";
        windowRow(circuitKinds()[1])
            << 1 << 15 << QList<Gate>{{K::And, 1, 2}, {K::AdderCarry, 0, 0}} << "A1"
            << "A1 and B2" << QList<int>{0}
            << "Last change, from A1: A1 · B2, the adder, full adders 3 to 4, C5; 5 gate delays";
        windowRow(circuitKinds()[2])
            << 3 << 15 << QList<Gate>{{K::And, 2, 1}, {K::AdderSum, 1, 3}} << "A2"
            << "A2 and B1" << QList<int>{1}
            << "Last change, from A2: A2 · B1, the second adder, full adders 2 to 4, C5; 6 gate "
               "delays";
    }
    void outlinesTheLastChange() {
        QFETCH(const CircuitKind *, kind);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(QList<Gate>, drawn);
        QFETCH(QString, toggled);
        QFETCH(QString, andGate);
        QFETCH(QList<int>, blocks);
        QFETCH(QString, described);
        CircuitWindow *window = kind->window();
        const CriticalPathView *path = CriticalPathView::of(window);
        QTest::keyClick(window, Qt::Key_K);
        closeSwitches(window, a, b);
        clickAt(window, switchImage(window, toggled));
        QVERIFY(path->lastChangeOutline()->isVisible());
        QCOMPARE(outlinedParts(path->lastChangeOutline()),
                 expectedParts(window, drawn, {andGate}, blocks));
        // The second style stands apart by its dashes as well as its colour.
        QCOMPARE(path->longestOutline()->pen().style(), Qt::SolidLine);
        QCOMPARE(path->lastChangeOutline()->pen().style(), Qt::DashLine);
        QVERIFY(path->longestOutline()->pen().color() != path->lastChangeOutline()->pen().color());
        const QString description = circuitPane(window)->text(QAccessible::Description);
        QVERIFY2(description.endsWith(QStringLiteral(". ") + described), qPrintable(description));
        // An exercise keeps the timing of a change to itself, this chain with it; the
        // longest stays, as it is the circuit's whatever the switches.
        auto *exercises = window->findChild<ExerciseMode *>(QStringLiteral("exercises"));
        exercises->startAction()->trigger();
        QVERIFY(exercises->phase() != ExerciseMode::Idle);
        QVERIFY(window->state().changed());
        QVERIFY(!path->lastChangeOutline()->isVisible());
        QVERIFY(path->longestOutline()->isVisible());
        QVERIFY(
            !circuitPane(window)->text(QAccessible::Description).contains(QLatin1String("Last")));
        exercises->finish(false);
        QVERIFY(path->lastChangeOutline()->isVisible());
        // A reset leaves no change to show.
        window->FormActivate();
        QVERIFY(!path->lastChangeOutline()->isVisible());
        QVERIFY(path->longestOutline()->isVisible());
    }

    // Inside the 4x3 window's blocks the chain runs up the first adder's three lowest
    // stages and the second's three highest; inside the first stage, through the first
    // half adder's carry and the OR gate, the 0 carried in holding the second half adder.
    void outlinesInsideTheBlocks_data() {
        addWindowColumn();
        windowRow(circuitKinds()[2]);
    }
    void outlinesInsideTheBlocks() {
        CircuitWindow *window = circuitKinds()[2].window();
        const CriticalPathView *path = CriticalPathView::of(window);
        InsideView *view = LookInside::of(window)->open(1);
        QVERIFY(QTest::qWaitForWindowExposed(view));
        const InsideOutline *outline = InsideOutline::of(view);
        QVERIFY(outline);
        QVERIFY(!outline->longest()->isVisible()); // hidden until K
        QTest::keyClick(window, Qt::Key_K);
        const auto parts = [&](const PartOutline *shown) {
            QList<int> indices;
            for (QWidget *part : shown->outlined())
                indices << static_cast<int>(
                    view->parts().indexOf(qobject_cast<InsidePart *>(part)));
            std::ranges::sort(indices);
            return indices;
        };
        QCOMPARE(parts(outline->longest()), QList<int>({1, 2, 3}));
        QVERIFY(!outline->longest()->areas().isEmpty());
        view->moveBlock(-1);
        QCOMPARE(parts(outline->longest()), QList<int>({0, 1, 2}));
        view->openPart(0);
        QCOMPARE(parts(outline->longest()), QList<int>({0, 2}));
        // The last change follows each toggle. B0 closed alone changes no product bit.
        clickAt(window, switchImage(window, QStringLiteral("B0")));
        QVERIFY(!outline->lastChange()->isVisible());
        QVERIFY(path->lastChange().empty());
        // 2 x 3 to 3 x 3: the first stage adds 1 + 1, and its carry goes on up.
        for (const char *bit : {"B1", "A1", "A0"})
            clickAt(window, switchImage(window, QLatin1String(bit)));
        QCOMPARE(parts(outline->lastChange()), QList<int>({0, 2}));
        QTest::keyClick(window, Qt::Key_K);
        QVERIFY(!outline->longest()->isVisible());
        QVERIFY(!outline->lastChange()->isVisible());
        view->close();
    }

    // Counted by hand from the routines: the AND gates of the array and of every half
    // adder, an XOR gate per half adder, an OR gate per full adder.
    void factsBoxGivesTheCounts_data() {
        addWindowColumn();
        QTest::addColumn<QString>("text");
        windowRow(circuitKinds()[0])
            << "The circuit: 4 AND gates; 2 half adders; longest path 3 gate delays.\n\n"
               "Gates by kind: 6 AND, 2 XOR and 0 OR, 8 in all.\n\n"
               "Critical path: A0 · B1, half adder 1, half adder 2, C3; 3 gate delays.";
        windowRow(circuitKinds()[1])
            << "The circuit: 8 AND gates; one four-bit adder = 4 full adders = 8 half adders "
               "and 4 OR gates; longest path 9 gate delays.\n\n"
               "Gates by kind: 16 AND, 8 XOR and 4 OR, 28 in all.\n\n"
               "Critical path: A0 · B1, the adder, full adders 1 to 4, C5; 9 gate delays.";
        windowRow(circuitKinds()[2])
            << "The circuit: 12 AND gates; 2 four-bit adders = 8 full adders = 16 half adders "
               "and 8 OR gates; longest path 13 gate delays.\n\n"
               "Gates by kind: 28 AND, 16 XOR and 8 OR, 52 in all.\n\n"
               "Critical path: A0 · B1, the first adder, full adders 1 to 3, the second "
               "adder, full adders 2 to 4, C6; 13 gate delays.";
    }
    void factsBoxGivesTheCounts() {
        QFETCH(const CircuitKind *, kind);
        QFETCH(QString, text);
        CircuitWindow *window = kind->window();
        QAction *facts = windowAction(window, QStringLiteral("Circuit facts…"));
        QVERIFY(facts);
        facts->trigger();
        auto *box = window->findChild<QMessageBox *>(QStringLiteral("circuitFacts"));
        QVERIFY(box);
        QVERIFY(QTest::qWaitForWindowExposed(box));
        QCOMPARE(box->windowTitle(), QStringLiteral("Circuit facts"));
        QCOMPARE(box->text(), text);
        QTest::keyClick(box, Qt::Key_Escape);
        QTRY_VERIFY(!window->findChild<QMessageBox *>(QStringLiteral("circuitFacts")));
    }
};

QTEST_MAIN(TestCriticalPathView)
#include "tst_criticalpathview.moc"
