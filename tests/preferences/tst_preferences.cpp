// SPDX-FileCopyrightText: 2027 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The store of remembered choices: each under the key users' settings already hold, its
// default while none is stored, a change told to every follower once and kept for the
// next run.

#include "settings/preferences.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using Choice = std::function<Preference &(Preferences &)>;
Q_DECLARE_METATYPE(Choice)

class TestPreferences : public QObject {
    Q_OBJECT

    QTemporaryDir m_settings;

private slots:
    void initTestCase() {
        QVERIFY(m_settings.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    }
    void cleanup() { QSettings(QStringLiteral("Pelmora"), QStringLiteral("binmult")).clear(); }

    void everyChoice_data() {
        QTest::addColumn<Choice>("choice");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("fallback");
        QTest::addColumn<QVariant>("chosen");
        const auto row = [](const char *name, Choice choice, const char *key, QVariant fallback,
                            QVariant chosen) {
            QTest::newRow(name) << choice << QString::fromLatin1(key) << fallback << chosen;
        };
        row("levels", &Preferences::levelsShown, "signalLevels/shown", false, true);
        row("critical path", &Preferences::criticalPathShown, "criticalPath/shown", false, true);
        row("working", &Preferences::workingShown, "working/shown", false, true);
        row("projector colours", &Preferences::projectorColours, "projectorColours", false, true);
        row("keep the switches", &Preferences::keepSwitches, "keepSwitches", false, true);
        row("class mode", &Preferences::classMode, "exercises/classMode", false, true);
        row(
            "zoom", [](Preferences &store) -> Preference & { return store.zoom("TfBinMult22"); },
            "zoom/TfBinMult22", 100, 80);
    }
    void everyChoice() {
        QFETCH(Choice, choice);
        QFETCH(QString, key);
        QFETCH(QVariant, fallback);
        QFETCH(QVariant, chosen);
        const QSettings stored(QStringLiteral("Pelmora"), QStringLiteral("binmult"));

        Preferences store;
        Preference &preference = choice(store);
        QCOMPARE(preference.key(), key);
        QCOMPARE(preference.value(), fallback);
        QVERIFY(!stored.contains(key));

        // Two windows' followers of the one choice: both told once, with the value.
        QSignalSpy here(&preference, &Preference::changed);
        QSignalSpy there(&preference, &Preference::changed);
        preference.setValue(chosen);
        QCOMPARE(preference.value(), chosen);
        QCOMPARE(stored.value(key), chosen);
        QCOMPARE(here.size(), 1);
        QCOMPARE(there.size(), 1);
        QCOMPARE(there.first().first(), chosen);
        // A follower that sets the choice it was told of ends the round.
        preference.setValue(chosen);
        QCOMPARE(here.size(), 1);

        // The next run reads it back.
        Preferences later;
        QCOMPARE(choice(later).value(), chosen);

        // Gone from the settings under the store: read again, the default, told.
        QSettings(QStringLiteral("Pelmora"), QStringLiteral("binmult")).remove(key);
        store.reload();
        QCOMPARE(preference.value(), fallback);
        QCOMPARE(here.size(), 2);
        QCOMPARE(here.last().first(), fallback);
        store.reload();
        QCOMPARE(here.size(), 2);
    }

    // Each window its own zoom, one preference for each.
    void zoomPerWindow() {
        Preferences store;
        Preference &small = store.zoom(QStringLiteral("TfBinMult22"));
        QCOMPARE(&store.zoom(QStringLiteral("TfBinMult22")), &small);
        Preference &large = store.zoom(QStringLiteral("TfBinMult43"));
        QSignalSpy other(&large, &Preference::changed);
        small.setValue(150);
        QCOMPARE(large.value(), QVariant(100));
        QCOMPARE(other.size(), 0);
    }
};

QTEST_GUILESS_MAIN(TestPreferences)
#include "tst_preferences.moc"
