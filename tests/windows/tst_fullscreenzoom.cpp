// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Full screen and zoom as a user meets them: leaving full screen (F11 or Esc) puts the
// window back where it was, a notice says how to leave, Esc acts as designed once out of
// full screen, and every zoom step that is taken changes what is drawn, also from a
// stored zoom beyond the limits or not a number.

#include "circuittest.h"
#include "panel/shapelayer.h"
#include "scale/layoutscale.h"
#include "scale/notice.h"
#include "scale/windowscale.h"
#include "signalview/replay.h"
#include "signalview/wireprobe.h"

#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QScreen>
#include <QSettings>
#include <QToolTip>

using namespace circuittest;

namespace {

// Designed client sizes, from the layouts.
QSize designedSize(const CircuitKind *kind) {
    const QByteArray id(kind->id);
    return id == "22" ? QSize(1373, 690) : id == "42" ? QSize(1440, 765) : QSize(1495, 780);
}

// The largest scale at which the designed window fits the screen's free area.
double fitOnScreen(const QSize &designed) {
    const QSize room = QGuiApplication::primaryScreen()->availableGeometry().size();
    return std::min(room.width() / double(designed.width()),
                    room.height() / double(designed.height()));
}

// Every wire that no other shape overlaps at its centre, where hovering there does not
// tell what that wire carries.
QStringList wiresHoveredWrong(CircuitWindow *w) {
    QStringList wrong;
    QList<const ShapeWidget *> all;
    for (const SignalNet &net : w->netlist().nets)
        all += QList<const ShapeWidget *>(net.shapes.cbegin(), net.shapes.cend());
    int asked = 0;
    for (const ShapeWidget *wire : std::as_const(all)) {
        const QPoint centre = wire->geometry().center();
        if (std::ranges::count_if(all, [&](const ShapeWidget *shape) {
                return shape->geometry().contains(centre);
            }) != 1)
            continue;
        QWidget *under = w->childAt(centre);
        if (!qobject_cast<ShapeLayer *>(under)) {
            wrong << wire->objectName() + QStringLiteral(" under ") +
                         (under ? under->objectName() : QStringLiteral("nothing"));
            continue;
        }
        QToolTip::hideText();
        under->setToolTip(QString());
        QHelpEvent help(QEvent::ToolTip, under->mapFrom(w, centre), w->mapToGlobal(centre));
        QApplication::sendEvent(under, &help);
        ++asked;
        if (under->toolTip() != w->probe().text(wire))
            wrong << wire->objectName() + QStringLiteral(": ") + under->toolTip();
    }
    QToolTip::hideText();
    if (asked < 20)
        wrong << QStringLiteral("only %1 wires asked").arg(asked);
    return wrong;
}

} // namespace

class TestFullScreenZoom : public QObject {
    Q_OBJECT

    OwnSettingsFixture fixture;

private slots:
    void initTestCase() { fixture.initTestCase(); }
    void init() {
        // Keys go to the window itself: under a window manager, which may keep the focus
        // elsewhere while other tests run, a window shown is enough.
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            return fixture.init();
        failOnUnexpectedWarnings();
        QFETCH(const CircuitKind *, kind);
        kind->window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(kind->window()));
    }
    void cleanup() {
        for (const CircuitKind &kind : circuitKinds()) {
            WindowScale::of(kind.window())->setFullScreen(false);
            WindowScale::of(kind.window())->actualSize();
        }
        fixture.cleanup();
    }
    void cleanupTestCase() { fixture.cleanupTestCase(); }

    // In by F11, out by F11 or Esc: the window comes back to its place and size, and
    // the notice saying how to leave shows on the way in and is gone on the way out.
    void leavingFullScreen_data() {
        addWindowColumn();
        QTest::addColumn<int>("leaveKey");
        for (const CircuitKind &kind : circuitKinds()) {
            QTest::addRow("%s by F11", kind.id) << &kind << int(Qt::Key_F11);
            QTest::addRow("%s by Esc", kind.id) << &kind << int(Qt::Key_Escape);
        }
    }
    void leavingFullScreen() {
        QFETCH(const CircuitKind *, kind);
        QFETCH(int, leaveKey);
        CircuitWindow *w = kind->window();
        // A window manager answers a move or resize later than Qt reports it, and takes a
        // late answer for a resize by the frame: there, the window keeps its scale.
        const bool underX = QGuiApplication::platformName() == QLatin1String("xcb");
        if (!underX)
            WindowScale::of(w)->setZoom(0.75);
        w->move(100, 60); // the window whole on the screen at any zoom
        if (underX)
            QTest::qWait(500);
        const double drawn = layoutScale(w);
        const QRect before = w->geometry();
        QTest::keyClick(w, Qt::Key_F11);
        QTRY_VERIFY(w->isFullScreen());
        QTRY_COMPARE(w->size(), QGuiApplication::primaryScreen()->geometry().size());
        const Notice *notice = Notice::of(w);
        QVERIFY(notice);
        QTRY_VERIFY(notice->isVisible());
        QCOMPARE(notice->text(), QStringLiteral("Press F11 or Esc to leave full screen"));
        QVERIFY(w->rect().contains(notice->geometry()));
        QTest::keyClick(w, Qt::Key(leaveKey));
        QTRY_VERIFY(!w->isFullScreen());
        QTRY_COMPARE(w->geometry(), before);
        QVERIFY(!notice->isVisible());
        QCOMPARE(layoutScale(w), drawn);
        QVERIFY(w->isVisible());
    }

    // The notice fades by itself while the window stays full screen.
    void noticeFades_data() {
        addWindowColumn();
        windowRow(circuitKinds()[0]);
    }
    void noticeFades() {
        CircuitWindow *w = fBinMult22;
        QTest::keyClick(w, Qt::Key_F11);
        QTRY_VERIFY(w->isFullScreen());
        QTRY_VERIFY(Notice::of(w) && Notice::of(w)->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!Notice::of(w)->isVisible(), Notice::ShownMilliseconds + 3000);
        QVERIFY(w->isFullScreen());
    }

    // In full screen the first Esc only leaves it; the next stops a replay, as designed,
    // and Esc never closes the window.
    void escapeLeavesFullScreenFirst_data() { windowRows(); }
    void escapeLeavesFullScreenFirst() {
        QFETCH(const CircuitKind *, kind);
        CircuitWindow *w = kind->window();
        clickAt(w, w->Switches.first().Image);
        QTest::keyClick(w, Qt::Key_F11);
        QTRY_VERIFY(w->isFullScreen());
        QTest::keyClick(w, Qt::Key_R);
        QVERIFY(w->replay()->running());
        QTest::keyClick(w, Qt::Key_Escape);
        QTRY_VERIFY(!w->isFullScreen());
        QVERIFY(w->replay()->running());
        QTest::keyClick(w, Qt::Key_Escape);
        QVERIFY(!w->replay()->running());
        QTest::keyClick(w, Qt::Key_Escape);
        QVERIFY(w->isVisible());
    }

    // Full screen centres the drawing and a resize by the frame scales it: hovering any
    // wire still tells what it carries.
    void hoverWhereTheDrawingMoved_data() {
        addWindowColumn();
        QTest::addColumn<bool>("fullScreen");
        for (const CircuitKind &kind : circuitKinds()) {
            QTest::addRow("%s, full screen", kind.id) << &kind << true;
            QTest::addRow("%s, resized by the frame", kind.id) << &kind << false;
        }
    }
    void hoverWhereTheDrawingMoved() {
        QFETCH(const CircuitKind *, kind);
        QFETCH(bool, fullScreen);
        CircuitWindow *w = kind->window();
        closeSwitches(w, 3, 1);
        if (fullScreen) {
            QTest::keyClick(w, Qt::Key_F11);
            QTRY_COMPARE(w->size(), QGuiApplication::primaryScreen()->geometry().size());
            QVERIFY(w->property("layoutOrigin").toPoint() != QPoint());
        } else {
            w->windowHandle()->resize(900, 700);
            QTRY_VERIFY(layoutScale(w) < 0.7);
            QTRY_COMPARE(w->size(), designedSize(kind) * layoutScale(w));
        }
        QCOMPARE(wiresHoveredWrong(w).join(QLatin1String(", ")), QString());
    }

    // Every zoom step taken changes the scale drawn; at either end the entry is disabled
    // and its key does nothing, and one step back always shows.
    void zoomTakesEffect_data() { windowRows(); }
    void zoomTakesEffect() {
        QFETCH(const CircuitKind *, kind);
        const QSize designed = designedSize(kind);
        CircuitWindow *w = kind->window();
        WindowScale *scale = WindowScale::of(w);
        QAction *zoomIn = windowAction(w, QStringLiteral("Zoom in"));
        QAction *zoomOut = windowAction(w, QStringLiteral("Zoom out"));
        const double fit = fitOnScreen(designed);
        const QString key = QStringLiteral("zoom/") + w->objectName();
        for (const auto &[zoomKey, direction] :
             {std::pair{Qt::Key_Plus, +1}, std::pair{Qt::Key_Minus, -1}}) {
            for (int press = 0; press < 15; ++press) {
                const double drawn = layoutScale(w);
                const QVariant stored = QSettings().value(key);
                QTest::keyClick(w, zoomKey, Qt::ControlModifier);
                if (QSettings().value(key) != stored)
                    QVERIFY2((layoutScale(w) - drawn) * direction > 0.001,
                             qPrintable(QStringLiteral("press %1: zoom %2 stored, drawn at %3")
                                            .arg(press)
                                            .arg(scale->zoom())
                                            .arg(layoutScale(w))));
                else
                    QCOMPARE(layoutScale(w), drawn);
            }
            if (direction > 0) {
                QCOMPARE(layoutScale(w), std::min(2.0, fit));
                QVERIFY(!zoomIn->isEnabled());
                QVERIFY(zoomOut->isEnabled());
                const double top = layoutScale(w);
                QTest::keyClick(w, Qt::Key_Minus, Qt::ControlModifier);
                QVERIFY(layoutScale(w) < top);
                QTest::keyClick(w, Qt::Key_Plus, Qt::ControlModifier);
                QCOMPARE(layoutScale(w), top);
            } else {
                QCOMPARE(layoutScale(w), 0.5);
                QVERIFY(!zoomOut->isEnabled());
                QVERIFY(zoomIn->isEnabled());
            }
        }
        // Full screen fills the screen whatever the zoom: no zoom to build up there.
        QTest::keyClick(w, Qt::Key_F11);
        QTRY_VERIFY(w->isFullScreen());
        QVERIFY(!zoomIn->isEnabled() && !zoomOut->isEnabled());
        QTest::keyClick(w, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(scale->zoom(), 0.5);
    }

    // What a window opens at from the zoom remembered, and that its first step back shows.
    void storedZoom_data() {
        addWindowColumn();
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<double>("zoom");
        const CircuitKind *kind = &circuitKinds()[0];
        QTest::newRow("75") << kind << QVariant(75) << 0.75;
        QTest::newRow("above the limit") << kind << QVariant(100000) << 2.0;
        QTest::newRow("below the limit") << kind << QVariant(1) << 0.5;
        QTest::newRow("negative") << kind << QVariant(-50) << 0.5;
        QTest::newRow("text") << kind << QVariant(QStringLiteral("big")) << 1.0;
        QTest::newRow("empty") << kind << QVariant(QString()) << 1.0;
        QTest::newRow("not a number") << kind << QVariant(QStringLiteral("nan")) << 1.0;
        QTest::newRow("125 as text") << kind << QVariant(QStringLiteral("125")) << 1.25;
    }
    void storedZoom() {
        QFETCH(QVariant, stored);
        QFETCH(double, zoom);
        fixture.cleanupTestCase();
        QSettings().setValue(QStringLiteral("zoom/TfBinMult22"), stored);
        fixture.initTestCase();
        failOnUnexpectedWarnings();
        CircuitWindow *w = fBinMult22;
        QVERIFY(showActive(w));
        QCOMPARE(WindowScale::of(w)->zoom(), zoom);
        const double drawn = std::min(zoom, fitOnScreen(designedSize(&circuitKinds()[0])));
        QCOMPARE(layoutScale(w), drawn);
        if (zoom > 0.5) {
            QTest::keyClick(w, Qt::Key_Minus, Qt::ControlModifier);
            QVERIFY(layoutScale(w) < drawn);
        }
    }
};

QTEST_MAIN(TestFullScreenZoom)
#include "tst_fullscreenzoom.moc"
