// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The keys a circuit window has as on every desktop: N shows the numbers beside the
// displays as well as speaking them, Backspace opens all switches as showing the window
// does, and "Keep the switches when I come back" (off at first, remembered) lets a return
// from another program leave the switches.

#include "circuittest.h"
#include "scale/notice.h"

#include <QAction>
#include <QLabel>
#include <QSettings>

using namespace circuittest;

namespace {

// What the window's number displays show: every grid cell and every edit, in order.
QStringList numbersShown(const QWidget *window) {
    QStringList texts;
    for (const QWidget *child : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (const auto *grid = qobject_cast<const QTableWidget *>(child)) {
            for (int row = 0; row < grid->rowCount(); ++row)
                for (int column = 0; column < grid->columnCount(); ++column)
                    texts << (grid->item(row, column) ? grid->item(row, column)->text()
                                                      : QString());
        } else if (const auto *edit = qobject_cast<const QLineEdit *>(child)) {
            texts << edit->text();
        }
    }
    return texts;
}

QRect numberDisplays(const QWidget *window) {
    QRect area;
    for (const QWidget *child : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!child->isHidden() &&
            (qobject_cast<const QTableWidget *>(child) || qobject_cast<const QLineEdit *>(child)))
            area |= child->geometry();
    return area;
}

QAction *keepAction(const QWidget *window) {
    return windowAction(window, QStringLiteral("Keep the switches when I come back"));
}

} // namespace

class TestDesktopKeys : public QObject {
    Q_OBJECT

    OwnSettingsFixture fixture;

private slots:
    void initTestCase() { fixture.initTestCase(); }
    void init() { fixture.init(); }
    void cleanup() {
        for (const CircuitKind &kind : circuitKinds())
            keepAction(kind.window())->setChecked(false);
        fixture.cleanup();
    }
    void cleanupTestCase() { fixture.cleanupTestCase(); }

    // N shows the sentence it speaks, above the numbers, and it fades by itself.
    void numbersShownOnN_data() { windowRows(); }
    void numbersShownOnN() {
        QFETCH(const CircuitKind *, kind);
        CircuitWindow *w = kind->window();
        closeSwitches(w, 3, 1);
        QTest::keyClick(w, Qt::Key_N);
        const Notice *notice = Notice::of(w);
        QVERIFY(notice);
        QVERIFY(notice->isVisible());
        const QStringList names = w->numberNames();
        QCOMPARE(notice->text(),
                 QStringLiteral("%1: 3, %2: 1, %3: 3").arg(names[0], names[1], names[2]));
        QVERIFY(w->rect().contains(notice->geometry()));
        const QRect displays = numberDisplays(w);
        // Beside the numbers, not over them.
        QVERIFY(!notice->geometry().intersects(displays));
        QVERIFY(std::abs(notice->geometry().bottom() - displays.top()) < 60);
        QTRY_VERIFY_WITH_TIMEOUT(!notice->isVisible(), Notice::ShownMilliseconds + 3000);
    }

    // Backspace and the context menu's entry open every switch and darken every LED, as
    // showing the window does, and leave the numbers shown.
    void openAllSwitches_data() {
        addWindowColumn();
        QTest::addColumn<bool>("byKey");
        for (const CircuitKind &kind : circuitKinds()) {
            windowRow(kind) << true;
            QTest::addRow("%s, context menu", kind.id) << &kind << false;
        }
    }
    void openAllSwitches() {
        QFETCH(const CircuitKind *, kind);
        QFETCH(bool, byKey);
        CircuitWindow *w = kind->window();
        closeSwitches(w, 3, 3);
        QCOMPARE(wrongShowing(*kind, 3, 3), QString());
        const QStringList numbers = numbersShown(w);
        if (byKey) {
            QTest::keyClick(w, Qt::Key_Backspace);
        } else {
            QAction *entry = windowAction(w, QStringLiteral("Open all switches"));
            QVERIFY(entry);
            QCOMPARE(w->contextMenuPolicy(), Qt::ActionsContextMenu);
            entry->trigger();
        }
        QCOMPARE(wrongShowing(*kind, 0, 0), QString());
        for (bool state : std::as_const(w->SwitchStates))
            QVERIFY(!state);
        QCOMPARE(numbersShown(w), numbers);
    }

    // Off at first: a return from another program resets. On: the switches stay on a
    // return, a fresh showing still resets, and every window and the next run know it.
    void keepTheSwitches_data() {
        addWindowColumn();
        windowRow(circuitKinds()[1]);
    }
    void keepTheSwitches() {
        QFETCH(const CircuitKind *, kind);
        CircuitWindow *w = kind->window();
        QAction *keep = keepAction(w);
        QVERIFY(keep && keep->isCheckable());
        QVERIFY(!keep->isChecked());
        closeSwitches(w, 1, 2);
        QVERIFY(activateFromAnotherWindow(w));
        QCOMPARE(wrongShowing(*kind, 0, 0), QString());

        keep->setChecked(true);
        QCOMPARE(QSettings().value(QStringLiteral("keepSwitches")).toBool(), true);
        QVERIFY(keepAction(fBinMult22)->isChecked());
        closeSwitches(w, 1, 2);
        QVERIFY(activateFromAnotherWindow(w));
        QCOMPARE(wrongShowing(*kind, 1, 2), QString());
        w->hide();
        QVERIFY(showActive(w));
        QCOMPARE(wrongShowing(*kind, 0, 0), QString());

        // The next run starts with the choice.
        fixture.cleanupTestCase();
        fixture.initTestCase();
        failOnUnexpectedWarnings();
        QVERIFY(keepAction(fBinMult43)->isChecked());
        QVERIFY(showActive(fBinMult43));
        closeSwitches(fBinMult43, 4, 0);
        QVERIFY(activateFromAnotherWindow(fBinMult43));
        QCOMPARE(wrongShowing(circuitKinds()[2], 4, 0), QString());
    }
};

QTEST_MAIN(TestDesktopKeys)
#include "tst_desktopkeys.moc"
