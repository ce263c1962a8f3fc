// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
// The inside views of the adder blocks: their values for every operand pair, the replay
// stage by stage, opening, moving and going up by mouse and keyboard, and the colours.

#include "app/startup.h"
#include "circuits/circuitstate.h"
#include "circuittest.h"
#include "inside/insidepart.h"
#include "inside/insideview.h"
#include "inside/lookinside.h"
#include "panel/imagewidget.h"
#include "panel/shapewidget.h"
#include "scale/layoutscale.h"
#include "scale/windowscale.h"
#include "schematic/schematic.h"
#include "screenreader/announcer.h"
#include "signalview/levelsview.h"
#include "signalview/replay.h"
#include "windows/binmult22.h"
#include "windows/binmult42.h"
#include "windows/binmult43.h"
#include "windows/picture.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QScreen>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolTip>

Q_DECLARE_METATYPE(InsidePath)

using namespace circuittest;

namespace {

// Closes exactly the switches of a and b, clicking only those that differ.
void setOperands(CircuitWindow *w, int a, int b) {
    const int na = w->state().model().multiplierBits();
    for (qsizetype i = 0; i < w->Switches.size(); ++i) {
        const int bit = static_cast<int>(i) < na ? (a >> i & 1) : (b >> (i - na) & 1);
        if (w->SwitchStates[i] != (bit != 0))
            clickAt(w, w->Switches[i].Image);
    }
}

QString nameOf(QWidget *part) {
    return QAccessible::queryAccessibleInterface(part)->text(QAccessible::Name);
}

QStringList names(const InsideView *view) {
    QStringList all;
    for (InsidePart *part : view->parts())
        all << nameOf(part);
    return all;
}

// The two numbers each block adds, as an array multiplier lines up its partial products:
// level i is B if Ai is set; an adder takes the level above shifted down by one place.
QList<std::pair<int, int>> blockOperands(const QString &id, int a, int b) {
    const auto level = [&](int i) { return (a >> i & 1) ? b : 0; };
    if (id == QLatin1String("22")) {
        const int x0 = (a & 1) & (b >> 1 & 1), y0 = (a >> 1 & 1) & (b & 1);
        return {{x0, y0}, {(a >> 1 & 1) & (b >> 1 & 1), x0 & y0}};
    }
    const int x1 = level(0) >> 1, y1 = level(1);
    if (id == QLatin1String("42"))
        return {{x1, y1}};
    return {{x1, y1}, {(x1 + y1) >> 1, level(2)}};
}

QString gate(const char *kind, int x, int y, int out) {
    return QStringLiteral("%1: %2, %3 gives %4").arg(QLatin1String(kind)).arg(x).arg(y).arg(out);
}
QString halfAdder(int number, int x, int y) {
    return QStringLiteral("Half adder %1: %2 + %3 = %4%5")
        .arg(number)
        .arg(x)
        .arg(y)
        .arg(x & y)
        .arg(x ^ y);
}

// What every part of the level at path shows while the block adds x and y.
QStringList expectedNames(bool halfAdders, const InsidePath &path, int x, int y) {
    if (halfAdders)
        return {gate("XOR", x, y, x ^ y), gate("AND", x, y, x & y)};
    const auto carryInto = [&](int k) {
        return ((x & ((1 << k) - 1)) + (y & ((1 << k) - 1))) >> k;
    };
    if (path.stage < 0) {
        QStringList all;
        for (int k = 0; k < 4; ++k) {
            const int xk = x >> k & 1, yk = y >> k & 1, c = carryInto(k), total = xk + yk + c;
            all << QStringLiteral("Full adder %1: %2 + %3 + %4 = %5%6")
                       .arg(k + 1)
                       .arg(xk)
                       .arg(yk)
                       .arg(c)
                       .arg(total >> 1)
                       .arg(total & 1);
        }
        return all;
    }
    const int k = path.stage, xk = x >> k & 1, yk = y >> k & 1, c = carryInto(k);
    if (path.half < 0)
        return {halfAdder(1, xk, yk), halfAdder(2, c, xk ^ yk),
                gate("OR", xk & yk, c & (xk ^ yk), (xk + yk + c) >> 1)};
    const int hx = path.half == 0 ? xk : c, hy = path.half == 0 ? yk : xk ^ yk;
    return {gate("XOR", hx, hy, hx ^ hy), gate("AND", hx, hy, hx & hy)};
}

// The nets of the level at path as the adder routines wire them, each with the level it
// carries while the block adds x and y. Parts are named by their place in the tab order;
// a half adder's picture gives its carry above its sum, a full adder's takes X, Y and
// the carry in and gives the carry out, then the sum.
QList<std::pair<Net, int>> wiring(bool halfAdders, const InsidePath &path, int x, int y) {
    const auto carryInto = [&](int k) {
        return ((x & ((1 << k) - 1)) + (y & ((1 << k) - 1))) >> k;
    };
    const auto net = [](std::initializer_list<const char *> names, int level) {
        Net terminals;
        for (const char *name : names)
            terminals.insert(QLatin1String(name));
        return std::pair{terminals, level};
    };
    const auto halfAdder = [&](int hx, int hy) {
        // HalfAdder: Sum = XOR(X, Y), Carry = AND(X, Y).
        return QList{net({"pinX", "part0.in1", "part1.in1"}, hx),
                     net({"pinY", "part0.in2", "part1.in2"}, hy),
                     net({"part0.out1", "pinSum"}, hx ^ hy),
                     net({"part1.out1", "pinCarry"}, hx & hy)};
    };
    if (halfAdders)
        return halfAdder(x, y);
    if (path.stage < 0) {
        // FourBitAdder: stage I takes X[I], Y[I] and the carry of stage I - 1 (0 into
        // the first), and gives Sum[I] and the carry on.
        QList<std::pair<Net, int>> nets{
            {{QStringLiteral("pinCarryIn"), QStringLiteral("part0.in3")}, 0}};
        for (int k = 0; k < 4; ++k) {
            const QString part = QStringLiteral("part%1.").arg(k);
            nets.append(
                {{QStringLiteral("pinX%1").arg(k), part + QLatin1String("in1")}, x >> k & 1});
            nets.append(
                {{QStringLiteral("pinY%1").arg(k), part + QLatin1String("in2")}, y >> k & 1});
            nets.append({{part + QLatin1String("out2"), QStringLiteral("pinS%1").arg(k)},
                         (x + y) >> k & 1});
            nets.append(
                {{part + QLatin1String("out1"),
                  k < 3 ? QStringLiteral("part%1.in3").arg(k + 1) : QStringLiteral("pinCarryOut")},
                 carryInto(k + 1)});
        }
        return nets;
    }
    const int k = path.stage, xk = x >> k & 1, yk = y >> k & 1, c = carryInto(k);
    if (path.half >= 0)
        return path.half == 0 ? halfAdder(xk, yk) : halfAdder(c, xk ^ yk);
    // FullAdder: HalfAdder(X, Y) gives Sum1 and Carry1, HalfAdder(CarryIn, Sum1) the sum
    // and Carry2, and OR(Carry1, Carry2) the carry out.
    const int sum1 = xk ^ yk, carry1 = xk & yk, carry2 = c & sum1;
    return {net({"pinX", "part0.in1"}, xk),
            net({"pinY", "part0.in2"}, yk),
            net({"pinCarryIn", "part1.in1"}, c),
            net({"part0.out2", "part1.in2"}, sum1),
            net({"part0.out1", "part2.in1"}, carry1),
            net({"part1.out1", "part2.in2"}, carry2),
            net({"part2.out1", "pinCarryOut"}, carry1 | carry2),
            net({"part1.out2", "pinSum"}, c ^ sum1)};
}

QList<Net> netsOf(const QList<std::pair<Net, int>> &wired) {
    QList<Net> nets;
    for (const auto &[net, level] : wired)
        nets << net;
    return nets;
}

// The nets drawn at 1 in the levels colour, the others black, as the routines' levels say.
QStringList wrongColours(const Schematic &drawn, const QList<std::pair<Net, int>> &wired) {
    QStringList wrong;
    for (qsizetype n = 0; n < drawn.nets.size(); ++n) {
        const auto expected = std::ranges::find_if(
            wired, [&](const auto &net) { return net.first == drawn.nets[n]; });
        if (expected == wired.end())
            continue; // a difference schematicDifferences reports
        const QColor colour = expected->second ? LevelsView::levelColor() : QColor();
        for (const ShapeWidget *shape : drawn.shapes[n])
            if (shape->levelColor() != colour)
                wrong << shape->objectName() + QLatin1Char(' ') +
                             QStringList(drawn.nets[n].begin(), drawn.nets[n].end()).join(',');
        // The leads drawn inside the pictures, where the net meets them, too.
        for (const QString &terminal : drawn.nets[n]) {
            const QStringList pictureAndLead = terminal.split(QLatin1Char('.'));
            if (pictureAndLead.size() != 2)
                continue;
            const ImageWidget *picture = drawn.pictures.value(pictureAndLead[0]);
            if (picture && picture->leadColor(pictureAndLead[1]) != colour)
                wrong << terminal;
        }
    }
    return wrong;
}

// The picture as a screen's pixels: copied or saved as PNG at twice the view's size, an
// SVG drawing or a PDF page drawn at the view's own.
QImage pictureOf(const QString &kind, const InsideView *view, const QString &folder) {
    if (kind == QLatin1String("copy")) {
        QTest::keyClick(const_cast<InsideView *>(view), Qt::Key_C, Qt::ControlModifier);
        return QApplication::clipboard()->image();
    }
    const QString file = folder + QLatin1String("/inside.") + kind;
    if (!WindowPicture::of(view)->save(file))
        return {};
    if (kind == QLatin1String("png"))
        return QImage(file);
    QImage image(view->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    if (kind == QLatin1String("svg")) {
        QPainter painter(&image);
        QSvgRenderer(file).render(&painter, QRectF(image.rect()));
        return image;
    }
    const QString page = file + QLatin1String("-page");
    if (QProcess::execute(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-png"),
                           QStringLiteral("-singlefile"), file, page}) != 0)
        return {};
    return QImage(page + QLatin1String(".png"));
}

QList<InsidePath> pathsOf(const CircuitModel &model, int block) {
    QList<InsidePath> paths{{block, -1, -1}};
    if (!blocksAreHalfAdders(model))
        for (int k = 0; k < 4; ++k)
            paths << InsidePath{block, k, -1} << InsidePath{block, k, 0} << InsidePath{block, k, 1};
    return paths;
}

} // namespace

class TestInside : public QObject {
    Q_OBJECT

    std::unique_ptr<ApplicationWindows> windows;

private slots:
    void initTestCase() {
        windows = std::make_unique<ApplicationWindows>();
        failOnUnexpectedWarnings();
    }

    void cleanup() { hideCircuitWindows(); }

    // Every level of every block, for every operand pair, read as a screen reader reads it.
    void everyStageShowsItsSum_data() { windowRows(); }
    void everyStageShowsItsSum() {
        QFETCH(const CircuitKind *, kind);
        CircuitWindow *w = kind->window();
        QVERIFY(showActive(w));
        LookInside *look = LookInside::of(w);
        QVERIFY(look);
        const CircuitModel &model = w->state().model();
        const bool halves = blocksAreHalfAdders(model);
        QCOMPARE(look->blocks().size(), insideBlockCount(model));
        QList<InsideView *> views;
        for (int block = 0; block < look->blocks().size(); ++block)
            views << look->open(block);
        const QString id = QString::fromLatin1(kind->id);
        // Read from the drawing too: every net in its level's colour.
        w->levelsView()->setShown(true);
        for (int step = 0; step < pathsOf(model, 0).size(); ++step) {
            QList<Schematic> drawn;
            for (int block = 0; block < views.size(); ++block) {
                views[block]->setPath(pathsOf(model, block)[step]);
                drawn << readSchematic(views[block]->drawing());
            }
            for (int a = 0; a < 1 << kind->multiplierBits; ++a)
                for (int b = 0; b < 1 << kind->multiplicandBits; ++b) {
                    setOperands(w, a, b);
                    const auto operands = blockOperands(id, a, b);
                    for (int block = 0; block < views.size(); ++block) {
                        const auto [x, y] = operands[block];
                        const InsidePath &path = views[block]->path();
                        QCOMPARE(names(views[block]), expectedNames(halves, path, x, y));
                        QCOMPARE(wrongColours(drawn[block], wiring(halves, path, x, y)),
                                 QStringList());
                    }
                }
        }
        w->levelsView()->setShown(false);
    }

    // Every level of every block reads back, by the window's schematic reader, as the
    // adder routines wire it, at every zoom, drawn at the window's scale while it fits.
    void drawingsReadAsTheRoutinesWireThem_data() {
        addWindowColumn();
        QTest::addColumn<double>("zoom");
        for (const CircuitKind &kind : circuitKinds())
            for (double zoom : WindowScale::steps())
                QTest::newRow(QStringLiteral("%1 at %2 %").arg(kind.id).arg(zoom * 100).toLatin1())
                    << &kind << zoom;
    }
    void drawingsReadAsTheRoutinesWireThem() {
        QFETCH(const CircuitKind *, kind);
        QFETCH(double, zoom);
        CircuitWindow *w = kind->window();
        QVERIFY(showActive(w));
        WindowScale::of(w)->setZoom(zoom);
        const CircuitModel &model = w->state().model();
        LookInside *look = LookInside::of(w);
        for (int block = 0; block < look->blocks().size(); ++block) {
            InsideView *view = look->open(block);
            for (const InsidePath &path : pathsOf(model, block)) {
                view->setPath(path);
                QWidget *drawing = view->drawing();
                const QString where = view->breadcrumb();
                const QStringList differences = schematicDifferences(
                    drawing, netsOf(wiring(blocksAreHalfAdders(model), path, 0, 0)));
                QVERIFY2(differences.isEmpty(),
                         qPrintable(where + QLatin1String(": ") + differences.join(u"; ")));
                // Smaller than the window only where the window's scale would not fit.
                const double scale = layoutScale(drawing), windowScale = layoutScale(w);
                const QSize level = view->level().size;
                const QRect screen = view->screen()->availableGeometry();
                QVERIFY2(qFuzzyCompare(scale, windowScale) ||
                             (scale < windowScale &&
                              (level.width() * windowScale > screen.width() ||
                               level.height() * windowScale > screen.height() - 100)),
                         qPrintable(QStringLiteral("%1 drawn at %2, the window at %3")
                                        .arg(where)
                                        .arg(scale)
                                        .arg(windowScale)));
                QCOMPARE(drawing->width(), qRound(level.width() * scale));
                // Hovering finds each wire where it is drawn at that scale.
                for (const InsideWire &wire : view->level().wires) {
                    const QPoint middle =
                        (QPointF(wire.line[0] + wire.line[1]) / 2 * scale).toPoint();
                    QVERIFY2(view->probeAt(middle).startsWith(wire.probe + QLatin1String(" = ")),
                             qPrintable(where + QLatin1String(": ") + wire.probe));
                }
            }
        }
        WindowScale::of(w)->actualSize();
    }

    // A slow change, worked out by hand gate delay by gate delay: the delay from which each
    // stage's carry stays put, as the replay shows it inside.
    void replaySettlesStageByStage_data() {
        addWindowColumn();
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("toggled");
        QTest::addColumn<QList<QList<int>>>("settles");
        const auto &kinds = circuitKinds();
        // A1 * B0 ... : both half adders' carries, the second after the first.
        windowRow(kinds[0]) << 3 << 1 << 3 << QList<QList<int>>{{2}, {3}};
        // B0 rises with A = 3, B = 10: stage 0 generates a carry, the others pass it on.
        windowRow(kinds[1]) << 3 << 10 << 2 << QList<QList<int>>{{3, 5, 7, 9}};
        // A2 rises with A = 1, B = 13: only the second adder moves, rippling through.
        windowRow(kinds[2]) << 1 << 13 << 2 << QList<QList<int>>{{0, 0, 0, 0}, {3, 5, 7, 9}};
    }
    void replaySettlesStageByStage() {
        QFETCH(const CircuitKind *, kind);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, toggled);
        QFETCH(QList<QList<int>>, settles);
        CircuitWindow *w = kind->window();
        QVERIFY(showActive(w));
        setOperands(w, a, b);
        clickAt(w, w->Switches[toggled].Image);
        LookInside *look = LookInside::of(w);
        QList<InsideView *> views;
        for (int block = 0; block < settles.size(); ++block)
            views << look->open(block);
        // The carry of each stage: the full adders' first result digit, or the AND gate.
        const auto carries = [&](const InsideView *view) {
            QList<QChar> all;
            for (const QString &name : names(view)) {
                if (name.startsWith(QLatin1String("Full adder")))
                    all << name.at(name.size() - 2);
                else if (name.startsWith(QLatin1String("AND")))
                    all << name.back();
            }
            return all;
        };
        QList<QList<QList<QChar>>> frames(views.size());
        QList<int> delays;
        QLabel *caption = views[0]->findChild<QLabel *>(QStringLiteral("laInsideReplay"));
        QStringList captions;
        const auto record = [&](int delay) {
            if (delay < 0)
                return;
            delays << delay;
            captions << caption->text();
            for (int v = 0; v < views.size(); ++v)
                frames[v] << carries(views[v]);
        };
        connect(w->replay(), &Replay::frameShown, this, record);
        w->replay()->play();
        QVERIFY(QTest::qWaitFor([&] { return !w->replay()->running(); }, 10000));
        disconnect(w->replay(), &Replay::frameShown, this, nullptr);
        const int length = w->replay()->length();
        QCOMPARE(delays.size(), length + 1);
        QCOMPARE(captions.last(), QStringLiteral("gate delay %1 of %1").arg(length));
        for (int v = 0; v < views.size(); ++v) {
            QList<int> settled(settles[v].size(), 0);
            for (int d = 1; d < frames[v].size(); ++d)
                for (int s = 0; s < settled.size(); ++s)
                    if (frames[v][d][s] != frames[v][d - 1][s])
                        settled[s] = delays[d];
            QCOMPARE(settled, settles[v]);
            // Once over, the settled state stands again.
            QCOMPARE(carries(views[v]), frames[v].last());
        }
        QVERIFY(!caption->isVisible());
    }

    // Opening by double-click and by I, Tab and Enter down, Backspace and Alt+Left up,
    // Page Down and Up across blocks; moving between the window and a view resets nothing,
    // and closing the window closes its views.
    void opensMovesAndGoesUp() {
        TfBinMult43 *w = fBinMult43;
        QVERIFY(showActive(w));
        setOperands(w, 5, 9);
        LookInside *look = LookInside::of(w);
        QWidget *second = w->Image14; // the adder fed by the first one
        QCOMPARE(look->blocks()[1], second);
        QTest::mouseDClick(w->windowHandle(), Qt::LeftButton, {},
                           second->mapTo(w, second->rect().center()));
        InsideView *view = w->findChild<InsideView *>(QStringLiteral("insideView1"));
        QVERIFY(view && view->isVisible());
        QVERIFY(activate(view));
        QCOMPARE(view->breadcrumb(), QStringLiteral("4x3 > second 4-bit FA"));
        QCOMPARE(nameOf(view), view->breadcrumb());
        // Least significant first: full adder 1 has the focus, Tab goes to full adder 2.
        QCOMPARE(QApplication::focusWidget(), view->parts()[0]);
        QTest::keyClick(view, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), view->parts()[1]);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(view->breadcrumb(), QStringLiteral("4x3 > second 4-bit FA > full adder 2"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
        QCOMPARE(view->breadcrumb(),
                 QStringLiteral("4x3 > second 4-bit FA > full adder 2 > half adder 1"));
        // Gates open no further.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(view->parts().size(), 2);
        QTest::keyClick(view, Qt::Key_Backspace);
        QCOMPARE(view->breadcrumb(), QStringLiteral("4x3 > second 4-bit FA > full adder 2"));
        QTest::keyClick(view, Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(view->breadcrumb(), QStringLiteral("4x3 > second 4-bit FA"));
        QCOMPARE(QApplication::focusWidget(), view->parts()[1]);
        QTest::keyClick(view, Qt::Key_Backspace);
        QCOMPARE(view->breadcrumb(), QStringLiteral("4x3 > second 4-bit FA"));
        QTest::keyClick(view, Qt::Key_PageUp);
        QCOMPARE(view->breadcrumb(), QStringLiteral("4x3 > first 4-bit FA"));
        QTest::keyClick(view, Qt::Key_PageUp);
        QCOMPARE(view->breadcrumb(), QStringLiteral("4x3 > first 4-bit FA"));
        QTest::keyClick(view, Qt::Key_PageDown);
        QCOMPARE(view->breadcrumb(), QStringLiteral("4x3 > second 4-bit FA"));

        // Back to the window and I: the first block's view; the switches stay as they were.
        QVERIFY(activate(w));
        QVERIFY(w->SwitchStates[0] && w->SwitchStates[2] && w->SwitchStates[3]);
        QTest::keyClick(w, Qt::Key_I);
        InsideView *first = w->findChild<InsideView *>(QStringLiteral("insideView0"));
        QVERIFY(first && first->isVisible());
        QCOMPARE(first->breadcrumb(), QStringLiteral("4x3 > first 4-bit FA"));
        QVERIFY(activate(first));
        QVERIFY(activate(w));
        QCOMPARE(w->state().inputs(),
                 (std::vector<bool>{true, false, true, true, false, false, true}));

        w->btCloseClick();
        QVERIFY(!view->isVisible());
        QVERIFY(!first->isVisible());
    }

    // A block's context menu leads with "Look inside", then the window's own commands; a
    // screen reader hears the path of the view it opens and of every move.
    void contextMenuOpensTheBlock() {
        TfBinMult22 *w = fBinMult22;
        QVERIFY(showActive(w));
        // The upper half adder, which the window describes as its second.
        QWidget *upper = w->Image2;
        QSignalSpy heard(w->announcer(), &Announcer::announced);
        QStringList entries;
        QTimer::singleShot(0, this, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            QVERIFY(menu);
            for (QAction *action : menu->actions())
                entries << action->text();
            menu->actions().first()->trigger();
            menu->close();
        });
        const QPoint centre = upper->rect().center();
        QContextMenuEvent click(QContextMenuEvent::Mouse, centre, upper->mapToGlobal(centre));
        QCoreApplication::sendEvent(upper, &click);
        QCOMPARE(entries.first(), QStringLiteral("Look inside"));
        QCOMPARE(entries.count(QStringLiteral("Look inside")), 1);
        QVERIFY(entries.contains(w->levelsView()->action()->text()));
        InsideView *view = w->findChild<InsideView *>(QStringLiteral("insideView1"));
        QVERIFY(view && view->isVisible());
        QCOMPARE(view->breadcrumb(), QStringLiteral("2x2 > second half adder"));
        QTest::keyClick(view, Qt::Key_PageUp);
        QCOMPARE(view->breadcrumb(), QStringLiteral("2x2 > first half adder"));
        QVERIFY(heard.size() >= 1);
        QCOMPARE(heard.last().first().toString(), QStringLiteral("2x2 > first half adder"));
    }

    // Copied, saved and printed as the window is, on the window's keys: the picture shows
    // the inside with its present levels.
    void pictureShowsTheInsideAsItStands_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("scale");
        QTest::newRow("copy") << QStringLiteral("copy") << 2;
        QTest::newRow("PNG") << QStringLiteral("png") << 2;
        QTest::newRow("SVG") << QStringLiteral("svg") << 1;
        QTest::newRow("PDF") << QStringLiteral("pdf") << 1;
    }
    void pictureShowsTheInsideAsItStands() {
        QFETCH(QString, kind);
        QFETCH(int, scale);
        TfBinMult42 *w = fBinMult42;
        QVERIFY(showActive(w));
        w->levelsView()->setShown(true);
        // A = 1, B = 2: X[0] is 1, Y[0] is 0.
        setOperands(w, 1, 2);
        InsideView *view = LookInside::of(w)->open(0);
        QVERIFY(activate(view));
        QTemporaryDir folder;
        const QImage picture = pictureOf(kind, view, folder.path());
        w->levelsView()->setShown(false);
        // A PDF page is rendered to whole pixels, rounded either way.
        const QSize off = picture.size() - view->size() * scale;
        QVERIFY2(std::abs(off.width()) <= 1 && std::abs(off.height()) <= 1,
                 qPrintable(QStringLiteral("%1x%2").arg(picture.width()).arg(picture.height())));
        const auto colourAt = [&](int wire) {
            const QPolygon &line = view->level().wires[static_cast<std::size_t>(wire)].line;
            const QPoint at = view->drawing()->mapTo(view, (line[0] + line[1]) / 2) * scale;
            return picture.pixelColor(at);
        };
        const auto near = [](const QColor &a, const QColor &b) {
            return std::abs(a.red() - b.red()) < 40 && std::abs(a.green() - b.green()) < 40 &&
                   std::abs(a.blue() - b.blue()) < 40;
        };
        QVERIFY2(near(colourAt(0), LevelsView::levelColor()), qPrintable(colourAt(0).name()));
        QVERIFY2(near(colourAt(1), Qt::black), qPrintable(colourAt(1).name()));
        // The breadcrumb above the drawing, on the view's own background.
        QCOMPARE(picture.pixelColor(2, 2), view->palette().window().color());
    }

    void printingFitsTheInsideToThePage() {
        TfBinMult22 *w = fBinMult22;
        QVERIFY(showActive(w));
        InsideView *view = LookInside::of(w)->open(1);
        QTemporaryDir folder;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder.filePath(QStringLiteral("printed.pdf")));
        QString reason;
        QVERIFY2(WindowPicture::of(view)->print(&printer, &reason), qPrintable(reason));
        QFile printed(printer.outputFileName());
        QVERIFY(printed.open(QIODevice::ReadOnly));
        QVERIFY(printed.read(4) == "%PDF");
        // Its commands are on the view's own context menu and keys, as on the window.
        const WindowPicture *picture = WindowPicture::of(view);
        QVERIFY(view->actions().contains(picture->printAction()));
        QCOMPARE(picture->printAction()->shortcut(), QKeySequence(QKeySequence::Print));
        QCOMPARE(view->contextMenuPolicy(), Qt::ActionsContextMenu);
    }

    // F1 in an inside view shows and reads the view's own keys, not the window's.
    void keyboardHelpListsTheViewsKeys() {
        TfBinMult43 *w = fBinMult43;
        QVERIFY(showActive(w));
        InsideView *view = LookInside::of(w)->open(0);
        QVERIFY(activate(view));
        QString shown;
        QTimer::singleShot(0, view, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                shown = box->text();
                box->accept();
            }
        });
        QTest::keyClick(view, Qt::Key_F1);
        QCOMPARE(shown, view->keyboardHelp());
        for (const char *line :
             {"Up one level: Backspace, Alt+Left.", "Next block: PgDown.", "Previous block: PgUp.",
              "Copy picture: Ctrl+C.", "Save picture…: Ctrl+S.", "Print…: Ctrl+P.", "Close: Esc.",
              "Tab moves through the parts", "Enter opens the focused adder"})
            QVERIFY2(shown.contains(QString::fromUtf8(line)), qPrintable(line + ("\n" + shown)));
        QVERIFY2(!shown.contains(QLatin1String("switch")), qPrintable(shown));
    }

    // Wires at 1 in the levels view's colour while it is on, black otherwise.
    void netsTakeTheLevelsColours() {
        TfBinMult42 *w = fBinMult42;
        QVERIFY(showActive(w));
        w->levelsView()->setShown(false);
        // A = 1, B = 2: X = 1, so X[0] is 1 and Y[0] is 0.
        setOperands(w, 1, 2);
        InsideView *view = LookInside::of(w)->open(0);
        const auto colourOf = [&](int wire) {
            const QPolygon &line = view->level().wires[static_cast<std::size_t>(wire)].line;
            const QPoint middle = (line[0] + line[1]) / 2;
            return view->drawing()->grab().toImage().pixelColor(middle);
        };
        QCOMPARE(colourOf(0), QColor(Qt::black));
        QCOMPARE(colourOf(1), QColor(Qt::black));
        w->levelsView()->setShown(true);
        QCOMPARE(colourOf(0), LevelsView::levelColor());
        QCOMPARE(colourOf(1), QColor(Qt::black));
        w->levelsView()->setShown(false);
        QCOMPARE(colourOf(0), QColor(Qt::black));
    }

    // Hovering an inside wire tells what it carries, in the window's terms, at every level.
    void wiresSayWhatTheyCarry_data() {
        QTest::addColumn<InsidePath>("path");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QString>("text");
        // A = 3, B = 7: X = 3 and Y = 7 in the 4x2 adder, 3 + 7 = 10.
        QTest::newRow("carry between stages")
            << InsidePath{0, -1, -1} << QPoint(740, 175)
            << QStringLiteral("carry from full adder 1 into full adder 2 = 1");
        QTest::newRow("lowest carry in")
            << InsidePath{0, -1, -1} << QPoint(1000, 175)
            << QStringLiteral("carry into full adder 1, held at 0 = 0");
        QTest::newRow("top carry out") << InsidePath{0, -1, -1} << QPoint(60, 175)
                                       << QStringLiteral("carry out of full adder 4 = 0");
        QTest::newRow("operand bit") << InsidePath{0, -1, -1} << QPoint(460, 80)
                                     << QStringLiteral("Y[2] into full adder 3 = 1");
        QTest::newRow("first half adder's sum")
            << InsidePath{0, 1, -1} << QPoint(330, 170)
            << QStringLiteral("sum of half adder 1 into half adder 2 = 0");
        QTest::newRow("second half adder's carry")
            << InsidePath{0, 1, -1} << QPoint(550, 150)
            << QStringLiteral("carry of half adder 2 into the OR gate = 0");
        QTest::newRow("gate input branch")
            << InsidePath{0, 1, 1} << QPoint(200, 120) << QStringLiteral("carry in = 1");
        QTest::newRow("off the wires") << InsidePath{0, -1, -1} << QPoint(5, 5) << QString();
    }
    void wiresSayWhatTheyCarry() {
        QFETCH(InsidePath, path);
        QFETCH(QPoint, point);
        QFETCH(QString, text);
        TfBinMult42 *w = fBinMult42;
        QVERIFY(showActive(w));
        setOperands(w, 3, 7);
        InsideView *view = LookInside::of(w)->open(0);
        view->setPath(path);
        QWidget *drawing = view->drawing();
        // To the wire or label under the pointer, as Qt sends it, which passes it on.
        QWidget *under = drawing->childAt(point);
        QWidget *target = under ? under : drawing;
        QHelpEvent help(QEvent::ToolTip, target->mapFrom(drawing, point),
                        drawing->mapToGlobal(point));
        QCoreApplication::sendEvent(target, &help);
        QToolTip::hideText();
        QCOMPARE(drawing->toolTip(), text);
    }
};

int main(int argc, char *argv[]) {
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    TestInside test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_inside.moc"
