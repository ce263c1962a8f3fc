// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
// Wires probed into the timing diagram from their context menu: the trace each one gets
// against a change worked out by hand and against the wires as the replay draws them,
// and the numbered markers in the drawing, placed clear of every part and renumbered as
// wires leave.

#include "circuits/circuitstate.h"
#include "circuittest.h"
#include "windows/panelcommand.h"
#include "timing/probedwires.h"
#include "timing/probemarkers.h"
#include "timing/timingdiagram.h"
#include "screenreader/announcer.h"
#include "signalview/levelsview.h"
#include "signalview/wireprobe.h"

#include <QMenu>
#include <QSignalSpy>

using namespace circuittest;

namespace {

int identityNamed(const CircuitWindow *window, const QString &name) {
    for (const SignalNet &net : window->netlist().nets)
        if (net.identity >= 0 && window->probe().name(net.identity) == name)
            return net.identity;
    return -1;
}

// The middle of the wire's longest piece, where a person points at it.
QPoint pointOnWire(const CircuitWindow *window, int identity) {
    const ShapeWidget *longest = nullptr;
    for (const SignalNet &net : window->netlist().nets)
        if (net.identity == identity)
            for (const ShapeWidget *shape : net.shapes)
                if (!longest || std::max(shape->width(), shape->height()) >
                                    std::max(longest->width(), longest->height()))
                    longest = shape;
    return longest ? longest->geometry().center() : QPoint(-1, -1);
}

// Right-clicks the window there and picks the menu's entry with this text, if any; gives
// every entry the menu had.
QStringList contextMenu(CircuitWindow *window, QPoint at, const QString &pick) {
    QStringList entries;
    QTimer::singleShot(0, window, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        QAction *picked = nullptr;
        for (QAction *action : menu->actions()) {
            entries << action->text();
            if (action->text() == pick)
                picked = action;
        }
        menu->close();
        if (picked)
            picked->trigger();
    });
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, at);
    // The menu gone, the window has the keyboard again.
    activate(window);
    return entries;
}

const TimingDiagram::Trace *probeTrace(const TimingDiagram *diagram, int number) {
    for (const TimingDiagram::Trace &trace : diagram->traces())
        if (trace.probe == number)
            return &trace;
    return nullptr;
}

} // namespace

class TestProbedWires : public QObject {
    Q_OBJECT

    CircuitFixture fixture;

private slots:
    void initTestCase() { fixture.initTestCase(); }
    void init() { fixture.init(); }
    void cleanup() {
        for (const CircuitKind &kind : circuitKinds()) {
            CircuitWindow *window = kind.window();
            if (ProbedWires *wires = ProbedWires::of(window))
                while (!wires->probed().empty())
                    wires->remove(wires->probed().front());
            if (auto *command =
                    window->findChild<PanelCommand *>(QStringLiteral("timingDiagramCommand"));
                command && command->action()->isChecked())
                command->action()->trigger();
        }
        fixture.cleanup();
    }
    void cleanupTestCase() { fixture.cleanupTestCase(); }

    // The changes of tst_signalview, worked out by hand, and one wire of each through it:
    // 2x2, 6 -> 9: A0 · B1 rises after 1 delay, so the first half adder's carry after 2.
    // 4x2, 30 -> 33: A1 · B0 rises after 1 delay and stays through the 9 of the change.
    // 4x3, 77 -> 66: the first adder's X = A1 · B = 1011 and Y = A0 · B >> 1 falls from
    // 0101 to 0000 after 1 delay; in stage 2 X^Y falls after 2 while the carry in, 1
    // before, falls only after 5 (stages 0 and 1 pass it on at 3 and 5), so the sum bit
    // reads 0 ^ 1 = 1 from 3 until the carry's fall reaches it at 6: a glitch.
    void traceIsTheReplay_data() {
        addWindowColumn();
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<QString>("toggled");
        QTest::addColumn<QString>("wire");
        QTest::addColumn<QList<bool>>("trace");
        QTest::addColumn<QString>("line");
        windowRow(circuitKinds()[0])
            << 2 << 3 << "A0"
            << "carry into the second half adder" << QList<bool>{false, false, true, true}
            << "Probe 1, carry into the second half adder: 0 until delay 2, then 1";
        windowRow(circuitKinds()[1])
            << 3 << 10 << "B0"
            << "A1 \u00b7 B0"
            << QList<bool>{false, true, true, true, true, true, true, true, true, true}
            << "Probe 1, A1 \u00b7 B0: 0 until delay 1, then 1";
        windowRow(circuitKinds()[2])
            << 7 << 11 << "A0"
            << "sum bit 2 of the first adder"
            << QList<bool>{false, false, false, true,  true,  true,  false,
                           false, false, false, false, false, false, false}
            << "Probe 1, sum bit 2 of the first adder: 0 until delay 3, then 1 until delay 6, "
               "then 0";
    }
    void traceIsTheReplay() {
        QFETCH(const CircuitKind *, kind);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(QString, toggled);
        QFETCH(QString, wire);
        QFETCH(QList<bool>, trace);
        QFETCH(QString, line);
        CircuitWindow *window = kind->window();
        closeSwitches(window, a, b);
        clickAt(window, switchImage(window, toggled));
        const int identity = identityNamed(window, wire);
        QVERIFY(identity >= 0);
        const QStringList entries = contextMenu(window, pointOnWire(window, identity),
                                                QStringLiteral("Add to the timing diagram"));
        QCOMPARE(entries.first(), QStringLiteral("Add to the timing diagram"));
        QVERIFY(entries.contains(window->levelsView()->action()->text()));

        // Adding it shows the diagram, with the wire's trace after every bit's.
        auto *diagram = window->findChild<TimingDiagram *>();
        QVERIFY(diagram && diagram->isVisible());
        const int bits = kind->multiplierBits + kind->multiplicandBits;
        QCOMPARE(static_cast<int>(diagram->traces().size()), 2 * bits + 1);
        const TimingDiagram::Trace &probed = diagram->traces().back();
        QCOMPARE(probed.probe, 1);
        QCOMPARE(probed.name, wire);
        QCOMPARE(QList<bool>(probed.levels.begin(), probed.levels.end()), trace);
        QCOMPARE(diagram->text().last(), line);
        QCOMPARE(diagram->accessibleDescription(), diagram->text().join(QLatin1Char('\n')));

        // Held at each frame, the replay draws the wire at the trace's level.
        const ShapeWidget *piece = nullptr;
        for (const SignalNet &net : window->netlist().nets)
            if (net.identity == identity)
                piece = net.shapes.first();
        QTest::keyClick(window, Qt::Key_R);
        QTest::keyClick(window, Qt::Key_P);
        QTest::keyClick(window, Qt::Key_Home);
        for (int delay = 0; delay < trace.size(); ++delay) {
            if (delay > 0)
                QTest::keyClick(window, Qt::Key_Right);
            QCOMPARE(diagram->cursor(), delay);
            QCOMPARE(piece->levelColor().isValid(), trace[delay]);
        }
        QTest::keyClick(window, Qt::Key_Escape);
        // Drawn on its line at every delay, however long its name.
        const QImage picture = diagram->grab().toImage();
        const int t = static_cast<int>(diagram->traces().size()) - 1;
        for (int delay = 0; delay < trace.size(); ++delay) {
            QCOMPARE(picture.pixelColor(diagram->levelPoint(t, delay, trace[delay])),
                     TimingDiagram::traceColor());
            QVERIFY(picture.pixelColor(diagram->levelPoint(t, delay, !trace[delay])) !=
                    TimingDiagram::traceColor());
        }

        // A probed wire's menu offers to take it out again, and that takes its trace.
        QCOMPARE(contextMenu(window, pointOnWire(window, identity),
                             QStringLiteral("Remove from the timing diagram"))
                     .first(),
                 QStringLiteral("Remove from the timing diagram"));
        QCOMPARE(static_cast<int>(diagram->traces().size()), 2 * bits);
        QVERIFY(!diagram->text().last().startsWith(QStringLiteral("Probe")));
    }

    // Every wire of a window probed at once: each marker at its own wire, clear of every
    // gate, switch, label, every other wire and dot and its own wire's ends, and of the
    // other markers;
    // taking one out renumbers the rest in the drawing and the diagram alike, and the
    // markers go with the diagram.
    void markersStandByTheirWires_data() { windowRows(); }
    void markersStandByTheirWires() {
        QFETCH(const CircuitKind *, kind);
        CircuitWindow *window = kind->window();
        const QImage designed = window->grab().toImage();
        ProbedWires *wires = ProbedWires::of(window);
        QVERIFY(wires);
        std::vector<int> all;
        for (const SignalNet &net : window->netlist().nets)
            if (net.identity > 1 && std::ranges::find(all, net.identity) == all.end())
                all.push_back(net.identity);
        for (int identity : all)
            wires->add(identity);
        QCOMPARE(wires->probed(), all);
        const QList<QRect> markers = wires->markers()->markerRects();
        QCOMPARE(markers.size(), static_cast<qsizetype>(all.size()));
        QVERIFY(wires->markers()->isVisible());
        QStringList wrong;
        for (qsizetype m = 0; m < markers.size(); ++m) {
            const QRect &marker = markers[m];
            const int identity = all[static_cast<std::size_t>(m)];
            bool beside = false;
            for (const SignalNet &net : window->netlist().nets)
                for (const ShapeWidget *shape : net.shapes) {
                    if (net.identity == identity &&
                        marker.adjusted(-12, -12, 12, 12).intersects(shape->geometry()))
                        beside = true;
                    if (!marker.intersects(shape->geometry()))
                        continue;
                    // Its own wire it may cross, away from the ends, where its contacts are.
                    const QRect piece = shape->geometry();
                    const int thick = std::min(piece.width(), piece.height());
                    const bool ends =
                        marker.intersects(QRect(piece.topLeft(), QSize(thick, thick))) ||
                        marker.intersects(QRect(piece.bottomRight() - QPoint(thick - 1, thick - 1),
                                                QSize(thick, thick)));
                    if (net.identity != identity || shape->shape() != ShapeWidget::Rectangle ||
                        ends)
                        wrong << QStringLiteral("%1 covers %2").arg(m + 1).arg(shape->objectName());
                }
            if (!beside)
                wrong << QStringLiteral("%1 away from its wire").arg(m + 1);
            for (const ImageWidget *part : window->findChildren<const ImageWidget *>())
                if (marker.intersects(part->geometry()))
                    wrong << QStringLiteral("%1 covers %2").arg(m + 1).arg(part->objectName());
            for (qsizetype other = 0; other < m; ++other)
                if (marker.intersects(markers[other]))
                    wrong << QStringLiteral("%1 on %2").arg(m + 1).arg(other + 1);
        }
        QCOMPARE(wrong.join(QLatin1String("; ")), QString());
        // Drawn where it stands, in the traces' colour.
        const QImage marked = window->grab().toImage();

        const QRect first = markers.first();
        QCOMPARE(marked.pixelColor(first.center() + QPoint(0, first.height() / 2 - 2)),
                 TimingDiagram::traceColor());

        // The first wire taken out: the second is now 1, in the drawing and the diagram.
        auto *diagram = window->findChild<TimingDiagram *>();
        wires->remove(all.front());
        QCOMPARE(wires->numberOf(all.front()), 0);
        QCOMPARE(wires->numberOf(all[1]), 1);
        QCOMPARE(wires->markers()->markerRects().size(), markers.size() - 1);
        const TimingDiagram::Trace *renumbered = probeTrace(diagram, 1);
        QVERIFY(renumbered);
        QCOMPARE(renumbered->name, window->probe().name(all[1]));
        QVERIFY(!probeTrace(diagram, static_cast<int>(all.size())));
        const QString line = QStringLiteral("Probe 1, %1: ").arg(window->probe().name(all[1]));
        QVERIFY(std::ranges::any_of(diagram->text(),
                                    [&](const QString &text) { return text.startsWith(line); }));

        // The diagram closed, the drawing is as designed; opened, the markers are back.
        QTest::keyClick(window, Qt::Key_D);
        QVERIFY(!wires->markers()->isVisible());
        QCOMPARE(window->grab().toImage(), designed);
        QTest::keyClick(window, Qt::Key_D);
        QVERIFY(wires->markers()->isVisible());
        QCOMPARE(wires->markers()->markerRects().size(), markers.size() - 1);
    }

    // By keyboard, in the signals table: Insert adds the focused row's signal, named as the
    // row names it, and says so; Delete takes it out. Every named row can be probed, the
    // signals inside the adder blocks too.
    void signalsTableProbesByKey_data() { windowRows(); }
    void signalsTableProbesByKey() {
        QFETCH(const CircuitKind *, kind);
        CircuitWindow *window = kind->window();
        QTest::keyClick(window->windowHandle(), Qt::Key_S);
        auto *table = window->findChild<QTableWidget *>(QStringLiteral("signalTable"));
        QVERIFY(table && table->hasFocus());
        ProbedWires *wires = ProbedWires::of(window);
        QSignalSpy said(window->announcer(), &Announcer::announced);
        QTest::keyClick(table, Qt::Key_Insert);
        auto *diagram = window->findChild<TimingDiagram *>();
        QVERIFY(diagram && diagram->isVisible());
        QVERIFY(table->hasFocus());
        QCOMPARE(probeTrace(diagram, 1)->name, table->item(0, 0)->text());
        QCOMPARE(said.last().first().toString(),
                 QStringLiteral("%1 added to the timing diagram as probe 1")
                     .arg(table->item(0, 0)->text()));
        for (int row = 1; row < table->rowCount(); ++row) {
            QTest::keyClick(table, Qt::Key_Down);
            QTest::keyClick(table, Qt::Key_Insert);
        }
        // Each row the probe names, in order; a row without a name gives no trace.
        QStringList named;
        for (int row = 0; row < table->rowCount(); ++row)
            if (!table->item(row, 0)->text().isEmpty())
                named << table->item(row, 0)->text();
        QStringList traced;
        for (int number = 1; probeTrace(diagram, number); ++number)
            traced << probeTrace(diagram, number)->name;
        QCOMPARE(traced, named);
        QCOMPARE(wires->probed().size(), static_cast<std::size_t>(named.size()));
        // Taken out again from a named row: the ones before keep their numbers.
        int last = table->rowCount() - 1;
        while (table->item(last, 0)->text().isEmpty())
            --last;
        table->setCurrentCell(last, 0);
        QTest::keyClick(table, Qt::Key_Delete);
        QCOMPARE(wires->probed().size(), static_cast<std::size_t>(named.size() - 1));
        QCOMPARE(said.last().first().toString(),
                 QStringLiteral("%1 removed from the timing diagram").arg(named.last()));
        QCOMPARE(probeTrace(diagram, 1)->name, table->item(0, 0)->text());
        QTest::keyClick(window->windowHandle(), Qt::Key_S);
    }
};

QTEST_MAIN(TestProbedWires)
#include "tst_probedwires.moc"
