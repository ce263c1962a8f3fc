// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
// The signals on the wires of every circuit window: the nets read from the drawing and
// tied to the circuit's signals, the levels view, the wire probe and the replay.

#include "app/startup.h"
#include "circuits/circuitstate.h"
#include "circuittest.h"
#include "panel/shapelayer.h"
#include "scale/windowscale.h"
#include "signalview/levelsview.h"
#include "signalview/replay.h"
#include "windows/binmult22.h"
#include "windows/binmult42.h"
#include "windows/binmult43.h"

#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolTip>

#include <functional>

using namespace circuittest;

namespace {

bool lit(const ShapeWidget *led) {
    return led->brushStyle() == Qt::SolidPattern;
}

CircuitWindow *window(const QString &name) {
    if (name == QLatin1String("2x2"))
        return fBinMult22;
    if (name == QLatin1String("4x2"))
        return fBinMult42;
    return fBinMult43;
}

QWidget *switchOf(CircuitWindow *w, const QString &bit) {
    return w->findChild<QWidget *>(QStringLiteral("imSwitch") + bit);
}

int aBits(CircuitWindow *w) {
    return w->state().model().multiplierBits();
}

// Closes exactly the switches of a and b, clicking only those that differ.
void setOperands(CircuitWindow *w, int a, int b) {
    const int na = aBits(w);
    for (qsizetype i = 0; i < w->Switches.size(); ++i) {
        const int bit = static_cast<int>(i) < na ? (a >> i & 1) : (b >> (i - na) & 1);
        if (w->SwitchStates[i] != (bit != 0))
            clickAt(w, w->Switches[i].Image);
    }
}

// What a net carries for operands a and b, worked out from the drawing alone with plain
// arithmetic: the bit of its switch, Ai * Bj behind an AND gate, and the digits of the
// sum behind a half adder or a four-bit adder block.
class DrawnCircuit {
public:
    DrawnCircuit(const SignalNetlist &netlist, const QWidget *window, int a, int b, int aBits)
        : m_netlist(netlist), m_window(window), m_a(a), m_b(b), m_aBits(aBits) {}

    int value(qsizetype net) const {
        const Net &t = m_netlist.nets[net].terminals;
        for (const QString &name : t) {
            if (name == QLatin1String("+Vs") || name.endsWith(QLatin1String(".left")))
                return 1;
            if (name == QLatin1String("0V"))
                return 0;
            static const QRegularExpression input(QStringLiteral("^(?:Switch|shLed)([AB])(\\d)"));
            if (const auto m = input.match(name); m.hasMatch())
                return ((m.captured(1) == QLatin1String("A") ? m_a : m_b) >>
                        m.captured(2).toInt()) &
                       1;
        }
        static const QRegularExpression output(QStringLiteral("^(\\w+)\\.out(\\d)$"));
        for (const QString &name : t) {
            const auto m = output.match(name);
            if (!m.hasMatch())
                continue;
            const QString picture = m.captured(1);
            const int lead = m.captured(2).toInt();
            const QString kind =
                m_window->findChild<const ImageWidget *>(picture)->picture().section('/', -1);
            const auto in = [&](int k) {
                return value(netOf(picture + QStringLiteral(".in%1").arg(k)));
            };
            if (kind.startsWith(QLatin1String("andgate")))
                return in(1) * in(2);
            if (kind == QLatin1String("halfadder.svg")) {
                const int sum = in(1) + in(2);
                return lead == 1 ? sum >> 1 : sum & 1; // carry above, sum below
            }
            int top = 0, bottom = 0;
            for (int k = 0; k < 4; ++k) {
                top += in(1 + k) << (3 - k);
                bottom += in(5 + k) << (3 - k);
            }
            return (top + bottom) >> (lead == 1 ? 4 : 5 - lead) & 1; // carry, then sum from bit 3
        }
        return -1;
    }
    qsizetype netOf(const QString &terminal) const {
        for (qsizetype n = 0; n < m_netlist.nets.size(); ++n)
            if (m_netlist.nets[n].terminals.contains(terminal))
                return n;
        return -1;
    }

private:
    const SignalNetlist &m_netlist;
    const QWidget *m_window;
    int m_a, m_b, m_aBits;
};

QString probeOf(CircuitWindow *w, const QString &terminal) {
    const SignalNetlist &netlist = w->netlist();
    for (const SignalNet &net : netlist.nets) {
        if (!net.terminals.contains(terminal))
            continue;
        // As hovering does: the widget under the mouse is asked for its tooltip, at a wire
        // of the net that nothing covers.
        for (const ShapeWidget *wire : net.shapes) {
            const QPoint centre = wire->geometry().center();
            QWidget *under = w->childAt(centre);
            if (!qobject_cast<ShapeLayer *>(under))
                continue;
            // A tooltip still up from the last probe may swallow the request.
            QToolTip::hideText();
            under->setToolTip(QString());
            QHelpEvent help(QEvent::ToolTip, under->mapFrom(w, centre), w->mapToGlobal(centre));
            QApplication::sendEvent(under, &help);
            return under->toolTip();
        }
    }
    return {};
}

QString wrongColours(CircuitWindow *w, int a, int b) {
    const SignalNetlist &netlist = w->netlist();
    const DrawnCircuit drawn(netlist, w, a, b, aBits(w));
    QStringList wrong;
    for (qsizetype n = 0; n < netlist.nets.size(); ++n) {
        const int level = drawn.value(n);
        const QColor expected = level == 1 ? LevelsView::levelColor() : QColor();
        for (const ShapeWidget *shape : netlist.nets[n].shapes)
            if (level < 0 || shape->levelColor() != expected)
                wrong << QStringLiteral("%1 (level %2)").arg(shape->objectName()).arg(level);
    }
    return wrong.join(QLatin1Char(' '));
}

} // namespace

class TestSignalView : public QObject {
    Q_OBJECT

    std::unique_ptr<ApplicationWindows> windows;

    void windowsData() {
        QTest::addColumn<QString>("name");
        for (const char *name : {"2x2", "4x2", "4x3"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

private slots:
    void initTestCase() {
        windows = std::make_unique<ApplicationWindows>();
        failOnUnexpectedWarnings();
    }

    void init() {
        for (CircuitWindow *w :
             {static_cast<CircuitWindow *>(fBinMult22), static_cast<CircuitWindow *>(fBinMult42),
              static_cast<CircuitWindow *>(fBinMult43)})
            w->levelsView()->setShown(false);
    }

    void everyNetCarriesOneSignal_data() { windowsData(); }
    void everyNetCarriesOneSignal() {
        QFETCH(QString, name);
        CircuitWindow *w = window(name);
        const SignalNetlist &netlist = w->netlist();
        QVERIFY2(netlist.problems.isEmpty(), qPrintable(netlist.problems.join('\n')));
        QCOMPARE(netlist.nets.size(), readSchematic(w).nets.size());
        for (const SignalNet &net : netlist.nets) {
            QVERIFY(net.identity >= 0);
            QVERIFY(!net.shapes.isEmpty());
        }
    }

    // An input line whose switch and LED name no bit of the circuit carries no signal;
    // an LED on another gate's output puts two signals on one net.
    void misdrawnNetsAreReported() {
        TfBinMult22 *w = fBinMult22;
        const CircuitModel &model = w->state().model();
        w->imSwitchB1->setObjectName(QStringLiteral("imSwitchD1"));
        w->shLedB1->setObjectName(QStringLiteral("shLedD1"));
        const QString none = readSignalNets(w, model).problems.join('\n');
        w->imSwitchB1->setObjectName(QStringLiteral("imSwitchB1"));
        w->shLedB1->setObjectName(QStringLiteral("shLedB1"));
        QVERIFY2(none.contains(QStringLiteral("maps to no signal: {Image1.in2, Image5.in2, "
                                              "SwitchD1.right, shLedD1}")),
                 qPrintable(none));
        w->shLedC0->setObjectName(QStringLiteral("shLedC2"));
        const QString two = readSignalNets(w, model).problems.join('\n');
        w->shLedC0->setObjectName(QStringLiteral("shLedC0"));
        QVERIFY2(two.contains(QStringLiteral("maps to 2 signals: {Image6.out1, shLedC2}")),
                 qPrintable(two));
        QVERIFY(readSignalNets(w, model).problems.isEmpty());
    }

    void viewIsOffByDefaultAndRemembered() {
        TfBinMult43 *w = fBinMult43;
        QVERIFY(showActive(w));
        QVERIFY(!w->levelsView()->shown());
        QVERIFY(!w->levelsView()->action()->isChecked());
        QVERIFY(w->actions().contains(w->levelsView()->action()));
        QCOMPARE(w->levelsView()->action()->text(), QStringLiteral("Show signal levels"));
        QTest::keyClick(w, Qt::Key_L);
        QVERIFY(w->levelsView()->shown());
        QVERIFY(QSettings(QStringLiteral("Pelmora"), QStringLiteral("binmult"))
                    .value(QStringLiteral("signalLevels/shown"))
                    .toBool());
        // Another window, shown next, follows the choice.
        w->hide();
        QVERIFY(showActive(fBinMult22));
        QVERIFY(fBinMult22->levelsView()->shown());
        fBinMult22->hide();
        QVERIFY(showActive(w));
        QTest::keyClick(w, Qt::Key_L);
        QVERIFY(!w->levelsView()->shown());
        for (const SignalNet &net : w->netlist().nets)
            for (const ShapeWidget *shape : net.shapes)
                QVERIFY(!shape->levelColor().isValid());
        w->hide();
    }

    // Every operand pair: every wire at 1 is coloured, every other one keeps its look.
    void everyWireShowsItsLevel_data() { windowsData(); }
    void everyWireShowsItsLevel() {
        QFETCH(QString, name);
        CircuitWindow *w = window(name);
        QVERIFY(showActive(w));
        w->levelsView()->setShown(true);
        const int na = aBits(w);
        const int nb = static_cast<int>(w->Switches.size()) - na;
        const SignalNetlist &netlist = w->netlist();
        for (int a = 0; a < 1 << na; ++a)
            for (int b = 0; b < 1 << nb; ++b) {
                setOperands(w, a, b);
                const DrawnCircuit drawn(netlist, w, a, b, na);
                for (int k = 0; k < na + nb; ++k) {
                    const qsizetype net = drawn.netOf(QStringLiteral("shLedC%1").arg(k));
                    if (net >= 0)
                        QCOMPARE(drawn.value(net), (a * b) >> k & 1);
                }
                const QString wrong = wrongColours(w, a, b);
                QVERIFY2(wrong.isEmpty(),
                         qPrintable(QStringLiteral("%1 x %2: %3").arg(a).arg(b).arg(wrong)));
            }
        w->levelsView()->setShown(false);
        w->hide();
    }

    void probeTellsSignal_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<QString>("terminal");
        QTest::addColumn<QString>("text");
        QTest::newRow("AND gate") << "4x3" << 6 << 4 << "Image3.out1"
                                  << "A1 \u00b7 B2 = 1";
        QTest::newRow("AND gate at 0") << "4x3" << 4 << 4 << "Image3.out1"
                                       << "A1 \u00b7 B2 = 0";
        QTest::newRow("sum") << "4x3" << 0 << 0 << "Image9.out3"
                             << "sum bit 2 of the first adder = 0";
        QTest::newRow("sum at 1") << "4x3" << 2 << 4 << "Image9.out3"
                                  << "sum bit 2 of the first adder = 1";
        QTest::newRow("carry between adders") << "4x3" << 3 << 15 << "Image9.out1"
                                              << "carry into the second adder = 1";
        QTest::newRow("last carry") << "4x3" << 5 << 13 << "Image14.out1"
                                    << "C6: carry out of the second adder = 1";
        QTest::newRow("input") << "4x3" << 2 << 0 << "SwitchA1.right"
                               << "A1 from its switch = 1";
        QTest::newRow("product of a gate") << "4x3" << 1 << 1 << "shLedC0"
                                           << "C0: A0 \u00b7 B0 = 1";
        QTest::newRow("ground") << "4x3" << 7 << 15 << "0V"
                                << "0V, a constant 0 = 0";
        QTest::newRow("supply") << "4x2" << 0 << 0 << "+Vs"
                                << "+Vs, the supply = 1";
        QTest::newRow("single adder") << "4x2" << 3 << 15 << "Image9.out1"
                                      << "C5: carry out of the adder = 1";
        QTest::newRow("half adder carry") << "2x2" << 3 << 3 << "Image3.out1"
                                          << "carry into the second half adder = 1";
        QTest::newRow("half adder sum") << "2x2" << 3 << 3 << "Image2.out2"
                                        << "C2: sum of the second half adder = 0";
    }
    void probeTellsSignal() {
        QFETCH(QString, name);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(QString, terminal);
        QFETCH(QString, text);
        CircuitWindow *w = window(name);
        QVERIFY(showActive(w));
        setOperands(w, a, b);
        // The probe works with the levels view off.
        QCOMPARE(probeOf(w, terminal), text);
        w->hide();
    }

    // Worked out by hand, gate by gate, every gate one delay (see the comments): the
    // delays after which each product bit settles, and the whole change.
    void settlingDepths_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<QString>("toggled");
        QTest::addColumn<QList<int>>("settled");
        QTest::addColumn<int>("total");
        // 6 -> 9: A0.B1 rises (1), the first half adder's sum falls and carry rises (2),
        // the second's sum falls and carry rises (3). The slowest change of this window.
        QTest::newRow("2x2 slowest") << "2x2" << 2 << 3 << "A0" << QList<int>{1, 2, 3, 3} << 3;
        // 0 -> 2: A1.B0 rises (1), the first adder's lowest stage adds it (2, 3).
        QTest::newRow("4x3 short")
            << "4x3" << 2 << 0 << "B0" << QList<int>{0, 3, 0, 0, 0, 0, 0} << 3;
        // 42 -> 45: A0.B0 and A1.B0 rise (1); stage 0 generates a carry (2, 3) that stage 1
        // absorbs (4); stages 2 and 3 do not move.
        QTest::newRow("4x2 short ripple")
            << "4x2" << 3 << 14 << "B0" << QList<int>{1, 3, 4, 0, 0, 0} << 4;
        // 30 -> 33: the carry of stage 0 (3) ripples through three propagating stages,
        // two delays each (5, 7, 9). The slowest change of this window.
        QTest::newRow("4x2 slowest")
            << "4x2" << 3 << 10 << "B0" << QList<int>{1, 3, 4, 6, 8, 9} << 9;
        // 77 -> 66: the first adder settles by 6, with a glitch on its sum bit 2; the
        // second adder's carry chain then settles stage by stage (6, 8, 10, 12), and its
        // carry out glitches 1, 0, 1, 0 before it settles at 1 after 13. The slowest.
        QTest::newRow("4x3 slowest")
            << "4x3" << 7 << 11 << "A0" << QList<int>{1, 3, 6, 8, 10, 12, 13} << 13;
    }
    void settlingDepths() {
        QFETCH(QString, name);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(QString, toggled);
        QFETCH(QList<int>, settled);
        QFETCH(int, total);
        CircuitWindow *w = window(name);
        QVERIFY(showActive(w));
        setOperands(w, a, b);
        clickAt(w, switchOf(w, toggled));
        Replay *view = w->replay();
        for (int k = 0; k < settled.size(); ++k) {
            QCOMPARE(w->state().settledAfter(w->state().model().productSlot(k)), settled[k]);
            const QString tip = hoverText(w->Leds[w->Switches.size() + k]);
            QVERIFY2(tip.contains(QStringLiteral("settled after %1 gate delays in the last change")
                                      .arg(settled[k])),
                     qPrintable(tip));
        }
        view->play();
        QCOMPARE(view->length(), total);
        view->stop();
        w->hide();
    }

    // The slowest output over every single toggle, as the structure gives it: the longest
    // gate path to each product bit.
    void criticalPathIsStated_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("statement");
        QTest::newRow("2x2") << "2x2"
                             << "C3 settles after at most 3 gate delays";
        QTest::newRow("4x2") << "4x2"
                             << "C5 settles after at most 9 gate delays";
        QTest::newRow("4x3") << "4x3"
                             << "C6 settles after at most 13 gate delays";
    }
    void criticalPathIsStated() {
        QFETCH(QString, name);
        QFETCH(QString, statement);
        CircuitWindow *w = window(name);
        QVERIFY(showActive(w));
        for (qsizetype k = w->Switches.size(); k < w->Leds.size(); ++k)
            QVERIFY2(hoverText(w->Leds[k]).endsWith(statement), qPrintable(w->Leds[k]->toolTip()));
        w->hide();
    }

    // The 4x3 window's slowest change, frame by frame: the caption counts the delays,
    // the wires and LEDs change when their signal does, glitches included, and Escape
    // ends it without closing the window.
    void replayShowsTheChangeDelayByDelay() {
        TfBinMult43 *w = fBinMult43;
        QVERIFY(showActive(w));
        Replay *view = w->replay();
        // Nothing to replay until a switch is toggled after the window opened.
        QVERIFY(!view->action()->isEnabled());
        QTest::keyClick(w, Qt::Key_R);
        QVERIFY(!view->running());
        setOperands(w, 7, 11);
        clickAt(w, w->imSwitchA0);
        QVERIFY(view->action()->isEnabled());
        QVERIFY(!w->levelsView()->shown());
        QTest::keyClick(w, Qt::Key_R);
        QVERIFY(view->running());
        auto *caption = w->findChild<QLabel *>(QStringLiteral("laReplay"));
        QVERIFY(caption && caption->isVisible());
        QCOMPARE(caption->text(), QStringLiteral("gate delay 0 of 13"));
        QVERIFY(!caption->geometry().intersects(w->Shape1->geometry()));
        // At delay 0 only the input has moved: A0 is dark, C6 still lit.
        QVERIFY(!lit(w->shLedA0));
        QVERIFY(lit(w->shLedC0));
        const qsizetype c0net = [&] {
            const auto &nets = w->netlist().nets;
            for (qsizetype n = 0; n < nets.size(); ++n)
                if (nets[n].terminals.contains(QStringLiteral("shLedC0")))
                    return n;
            return qsizetype(-1);
        }();
        QCOMPARE(w->netlist().nets[c0net].shapes.first()->levelColor(), LevelsView::levelColor());
        // C6: 1 before, 0 after 8 and 9 delays, 1 after 10 and 11, 0 after 12, 1 from 13.
        const QList<bool> c6 = {true, true,  true,  true, true, true,  true,
                                true, false, false, true, true, false, true};
        for (int delay = 1; delay <= 13; ++delay) {
            view->tick();
            QCOMPARE(view->delay(), delay);
            QCOMPARE(caption->text(), QStringLiteral("gate delay %1 of 13").arg(delay));
            QCOMPARE(lit(w->shLedC6), c6[delay]);
            QCOMPARE(lit(w->shLedC0), false);
        }
        view->tick();
        QVERIFY(!view->running());
        QVERIFY(!caption->isVisible());
        QVERIFY(!w->netlist().nets[c0net].shapes.first()->levelColor().isValid());

        // Escape stops it and the window stays; so does a toggle.
        QTest::keyClick(w, Qt::Key_R);
        QVERIFY(view->running());
        QTest::keyClick(w, Qt::Key_Escape);
        QVERIFY(!view->running());
        QVERIFY(w->isVisible());
        QTest::keyClick(w, Qt::Key_Escape);
        QVERIFY(w->isVisible());
        QVERIFY(!caption->isVisible());
        QVERIFY(lit(w->shLedC6));
        view->play();
        clickAt(w, w->imSwitchB3);
        QVERIFY(!view->running());
        QCOMPARE(lit(w->shLedC6), false); // 6 x 3 = 18
        w->hide();
    }

    // With the view off the window looks exactly as without it; turning it on and off
    // again brings that look back.
    void viewOffKeepsTheDesignedLook() {
        TfBinMult42 *w = fBinMult42;
        QVERIFY(showActive(w));
        setOperands(w, 3, 15);
        const QImage designed = w->grab().toImage();
        w->levelsView()->setShown(true);
        const QImage levels = w->grab().toImage();
        QVERIFY(levels != designed);
        QCOMPARE(levels.pixelColor(w->Shape55->geometry().center()), LevelsView::levelColor());
        w->levelsView()->setShown(false);
        QCOMPARE(w->grab().toImage(), designed);
        w->hide();
    }

    // The few widgets that draw all the wires draw them exactly as the wires would draw
    // themselves, each its own widget in its place among the pictures, LEDs and labels:
    // at every zoom, with the levels off and on, and where the mouse finds them.
    void layersDrawAsTheWiresThemselves_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<bool>("levels");
        for (const char *name : {"2x2", "4x2", "4x3"})
            for (double zoom : {0.5, 1.0, 1.5, 2.0})
                for (bool levels : {false, true})
                    QTest::addRow("%s at %d%%%s", name, qRound(zoom * 100),
                                  levels ? ", levels on" : "")
                        << QString::fromLatin1(name) << zoom << levels;
    }
    void layersDrawAsTheWiresThemselves() {
        QFETCH(QString, name);
        QFETCH(double, zoom);
        QFETCH(bool, levels);
        CircuitWindow *w = window(name);
        QVERIFY(showActive(w));
        WindowScale::of(w)->setZoom(zoom);
        setOperands(w, 3, 2);
        w->levelsView()->setShown(levels);
        const QImage layered = w->grab().toImage();
        QList<ShapeWidget *> wires;
        for (const SignalNet &net : w->netlist().nets)
            wires += net.shapes;
        // What hovering finds at each wire's corners and centre.
        QList<QPoint> points;
        for (const ShapeWidget *wire : std::as_const(wires)) {
            const QRect box = wire->geometry();
            points << box.center() << box.topLeft() << box.bottomRight();
        }
        const auto found = [&] {
            QList<const QWidget *> widgets;
            for (const QPoint &point : std::as_const(points)) {
                QWidget *under = w->childAt(point);
                auto *layer = qobject_cast<ShapeLayer *>(under);
                widgets << (layer ? layer->shapeAt(layer->mapFrom(w, point)) : under);
            }
            return widgets;
        };
        const QList<const QWidget *> foundOnLayers = found();
        const QList<ShapeLayer *> layers = w->findChildren<ShapeLayer *>();
        QVERIFY(!layers.isEmpty());
        QHash<ShapeWidget *, QWidget *> drawnBy;
        for (ShapeLayer *layer : layers)
            layer->hide();
        for (ShapeWidget *wire : std::as_const(wires)) {
            drawnBy.insert(wire, wire->drawnBy());
            wire->setDrawnBy(nullptr);
            wire->show();
        }
        const QImage alone = w->grab().toImage();
        const QList<const QWidget *> foundAlone = found();
        for (ShapeWidget *wire : std::as_const(wires)) {
            wire->hide();
            wire->setDrawnBy(drawnBy.value(wire));
        }
        for (ShapeLayer *layer : layers)
            layer->show();
        w->levelsView()->setShown(false);
        WindowScale::of(w)->setZoom(1.0);
        w->hide();
        QCOMPARE(foundOnLayers, foundAlone);
        QCOMPARE(layered.size(), alone.size());
        QVERIFY(layered == alone);
    }
};

int main(int argc, char *argv[]) {
    // Settings go to a place of this run's own.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    TestSignalView test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_signalview.moc"
