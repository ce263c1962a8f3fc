// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later

// A closed circuit window hands back its native window and backing store, and comes back
// whole when it is opened again: at the same place, its switches working.

#include "app/startup.h"
#include "circuittest.h"
#include "windows/binmult.h"
#include "windows/binmult22.h"
#include "windows/binmult42.h"
#include "windows/binmult43.h"

#include <memory>

using namespace circuittest;

// Opens each circuit window twice through its button in the main window and compares the two
// openings. initTestCase builds the windows once and all rows share them, so a row works on a
// window that earlier rows may already have opened and closed. The data function reads pointers
// out of fBinMult and relies on Qt Test calling it after initTestCase.
class TestRelease : public QObject {
    Q_OBJECT

    std::unique_ptr<ApplicationWindows> windows;

private slots:
    void initTestCase() {
        failOnUnexpectedWarnings();
        setUpApplication();
        windows = std::make_unique<ApplicationWindows>();
        fBinMult->show();
        QVERIFY(QTest::qWaitForWindowActive(fBinMult));
    }
    void init() { failOnUnexpectedWarnings(); }
    void cleanupTestCase() { windows.reset(); }

    // Three circuits times two ways of closing make six rows. The rows hold bare pointers, valid
    // until cleanupTestCase destroys the windows.
    void releasedAndReopened_data() {
        QTest::addColumn<QWidget *>("button");
        QTest::addColumn<CircuitWindow *>("window");
        QTest::addColumn<bool>("closeBox");
        const struct {
            const char *name;
            QWidget *button;
            CircuitWindow *window;
        } circuits[] = {{"2x2", fBinMult->btBinMult22, fBinMult22},
                        {"4x2", fBinMult->btBinMult42, fBinMult42},
                        {"4x3", fBinMult->btBinMult43, fBinMult43}};
        for (const auto &circuit : circuits) {
            QTest::addRow("%s, Close button", circuit.name)
                << circuit.button << circuit.window << false;
            QTest::addRow("%s, close box", circuit.name)
                << circuit.button << circuit.window << true;
        }
    }
    void releasedAndReopened() {
        QFETCH(QWidget *, button);
        QFETCH(CircuitWindow *, window);
        QFETCH(bool, closeBox);
        QPoint firstPlace;
        for (int opening = 1; opening <= 2; ++opening) {
            bool shown = false;
            QPoint place;
            bool lit = false;
            // The lambda only records what it sees. A QVERIFY inside it would return from the
            // lambda alone, skipping the close, so the checks wait until the window is gone.
            openThroughButton(button, window, [&] {
                shown = QTest::qWaitFor([&] { return window->isActiveWindow(); });
                place = window->pos();
                clickAt(window, window->Switches[0].Image);
                const auto *led = window->findChild<const ShapeWidget *>(QStringLiteral("shLedA0"));
                lit = led && led->brushStyle() == Qt::SolidPattern;
                if (closeBox)
                    window->windowHandle()->close();
                else
                    clickAt(window, window->findChild<QWidget *>(QStringLiteral("btClose")));
            });
            QVERIFY2(shown, qPrintable(QStringLiteral("opening %1").arg(opening)));
            QVERIFY(!window->isVisible());
            // Opening 1 compares its place with itself; only opening 2 really tests it.
            if (opening == 1)
                firstPlace = place;
            QCOMPARE(place, firstPlace);
            QVERIFY2(lit, "switch A0 did not light its LED");
            // Polled, because the native window may be released only after the close, once the
            // event loop has run.
            QTRY_VERIFY2(!window->windowHandle(), "the closed window kept its native window");
        }
    }
};

QTEST_MAIN(TestRelease)
#include "tst_release.moc"
