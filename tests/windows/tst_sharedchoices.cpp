// SPDX-FileCopyrightText: 2027 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
//
// A remembered choice is one for every circuit window: made in one, the others show it at
// once, hidden or not, and made again in another, it leaves the first as well.

#include "circuittest.h"

#include <QAction>
#include <QSettings>

using namespace circuittest;

// Triggers a checkable command in one circuit window and expects the same checked state in all of
// them and in QSettings, then triggers it from a second window to turn it off again. Each data row
// gives the starting window, the command's text and its settings key, and Qt Test runs init() and
// cleanup() around every row.
class TestSharedChoices : public QObject {
    Q_OBJECT

    OwnSettingsFixture fixture;

    // The action is dereferenced in each window, so the command must exist in all of them, not
    // just the row's own.
    static bool checkedEverywhere(const QString &command, bool on) {
        for (const CircuitKind &kind : circuitKinds())
            if (windowAction(kind.window(), command)->isChecked() != on)
                return false;
        return true;
    }

private slots:
    void initTestCase() { fixture.initTestCase(); }
    void init() { fixture.init(); }
    void cleanup() { fixture.cleanup(); }
    void cleanupTestCase() { fixture.cleanupTestCase(); }

    void oneChoiceForEveryWindow_data() {
        addWindowColumn();
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("key");
        // Stores the address of the element in circuitKinds(), since the test later subtracts
        // data() from it to get an index.
        const auto row = [](const CircuitKind &kind, const char *command, const char *key) {
            QTest::newRow(command)
                << &kind << QString::fromLatin1(command) << QString::fromLatin1(key);
        };
        const auto &kinds = circuitKinds();
        row(kinds[0], "Show signal levels", "signalLevels/shown");
        row(kinds[1], "Show the critical path", "criticalPath/shown");
        row(kinds[2], "Show the working", "working/shown");
        row(kinds[0], "Projector colours", "projectorColours");
        row(kinds[1], "Keep the switches when I come back", "keepSwitches");
        row(kinds[2], "Class mode: hide values", "exercises/classMode");
    }
    void oneChoiceForEveryWindow() {
        QFETCH(const CircuitKind *, kind);
        QFETCH(QString, command);
        QFETCH(QString, key);
        CircuitWindow *w = kind->window();
        QAction *here = windowAction(w, command);
        QVERIFY(here && here->isCheckable());
        // trigger() flips the state, so the on and off expected below hold only from an unchecked
        // start.
        QVERIFY(checkedEverywhere(command, false));

        // The other windows stay hidden: they follow without being shown.
        here->trigger();
        QVERIFY(checkedEverywhere(command, true));
        QCOMPARE(QSettings().value(key).toBool(), true);

        // The window after this one, wrapping round: index 0 gives 1, index 2 gives 3 % 3 = 0.
        const CircuitKind &next =
            circuitKinds()[static_cast<std::size_t>(kind - circuitKinds().data() + 1) % 3];
        w->hide();
        QVERIFY(showActive(next.window()));
        windowAction(next.window(), command)->trigger();
        QVERIFY(checkedEverywhere(command, false));
        // An absent key reads as false too, so this holds whether the choice is stored as false or
        // removed.
        QCOMPARE(QSettings().value(key).toBool(), false);
    }
};

QTEST_MAIN(TestSharedChoices)
#include "tst_sharedchoices.moc"
