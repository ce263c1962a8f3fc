// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later

// The command line as read before the application exists: the run's options with their
// values, Qt's own options let through with theirs, and every bad command line refused
// with the argument named. The program's answers without a display are
// tests/app/nodisplay.sh's.

#include "app/commandline.h"

#include <QTest>

// Feeds readCommandLine whole argument lists and checks the reading it returns: its outcome, its
// options for a run, its text for an answer or an error. Each test slot runs once for every row of
// the _data slot of the same name. The outcome is declared a metatype so that it can be a column
// of such a table. Each row makes a reading of its own, so their order does not matter.
Q_DECLARE_METATYPE(CommandLineReading::Outcome)

class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void runOptions_data() {
        QTest::addColumn<QStringList>("arguments");
        // Wider than the seeds themselves, so that -1 can mean none beside the largest seed,
        // 4294967295.
        QTest::addColumn<qint64>("seed"); // -1: none
        QTest::addColumn<QString>("exercises");
        QTest::addColumn<bool>("classMode");
        QTest::newRow("none") << QStringList() << -1LL << "" << false;
        QTest::newRow("all three")
            << QStringList{"--seed", "42", "--exercises", "set.txt", "--class"} << 42LL << "set.txt"
            << true;
        QTest::newRow("with =") << QStringList{"--seed=7", "--exercises=a b.txt"} << 7LL
                                << "a b.txt" << false;
        // 2^32 - 1, the most that 32 unsigned bits hold; the row "too large" in refused_data is
        // one more.
        QTest::newRow("largest seed")
            << QStringList{"--seed", "4294967295"} << 4294967295LL << "" << false;
        // Qt's values are not the program's arguments, nor -style five short options.
        QTest::newRow("Qt options") << QStringList{"-platform",    "offscreen",
                                                   "-style",       "Fusion",
                                                   "--seed",       "3",
                                                   "-reverse",     "-qwindowgeometry",
                                                   "10x10+0+0",    "-stylesheet=a.qss",
                                                   "-display",     ":0",
                                                   "-widgetcount", "--class"}
                                    << 3LL << "" << true;
    }
    void runOptions() {
        QFETCH(QStringList, arguments);
        QFETCH(qint64, seed);
        QFETCH(QString, exercises);
        QFETCH(bool, classMode);
        // The program's own name goes first, as in argv, and must not be taken for a stray word.
        const CommandLineReading reading = readCommandLine(QStringList{"binmult"} + arguments);
        // Compared before the outcome, so a line refused by mistake shows its message in the
        // failure.
        QCOMPARE(reading.text, QString());
        QCOMPARE(reading.outcome, CommandLineReading::Run);
        // A row with -1 demands that no seed is set at all, not that it has some special value;
        // only then is the optional read.
        QCOMPARE(reading.options.seed.has_value(), seed >= 0);
        if (seed >= 0)
            QCOMPARE(qint64(*reading.options.seed), seed);
        QCOMPARE(reading.options.exercisesFile, exercises);
        QCOMPARE(reading.options.classMode, classMode);
    }

    void refused_data() {
        QTest::addColumn<QStringList>("arguments");
        // The part of the message that must name the culprit; the wording around it is free to
        // change.
        QTest::addColumn<QString>("named");
        QTest::newRow("misspelt") << QStringList{"--sede", "4"} << "'sede'";
        QTest::newRow("one letter") << QStringList{"-s"} << "'s'";
        QTest::newRow("words") << QStringList{"--seed", "abc"} << "'abc' for --seed";
        QTest::newRow("negative") << QStringList{"--seed", "-5"} << "'-5' for --seed";
        // 0 stands for no seed: a fresh one each set.
        QTest::newRow("zero") << QStringList{"--seed", "0"} << "'0' for --seed";
        QTest::newRow("too large") << QStringList{"--seed", "4294967296"} << "--seed";
        // Digits of another base are refused, not read as 16 or cut short to the leading 0.
        QTest::newRow("hexadecimal") << QStringList{"--seed", "0x10"} << "--seed";
        QTest::newRow("fraction") << QStringList{"--seed", "1.5"} << "--seed";
        QTest::newRow("seed missing") << QStringList{"--seed"} << "'--seed'";
        QTest::newRow("file missing") << QStringList{"--class", "--exercises"} << "'--exercises'";
        // An empty value after = is refused like a missing one.
        QTest::newRow("file empty") << QStringList{"--exercises="} << "--exercises";
        QTest::newRow("flag with value") << QStringList{"--class=yes"} << "'--class'";
        // --class takes no value, so the 4 is left over as a word of its own.
        QTest::newRow("stray word") << QStringList{"--class", "4"} << "'4'";
        // After -- nothing counts as an option, so even a known name is a stray word.
        QTest::newRow("after --") << QStringList{"--", "--seed"} << "'--seed'";
    }
    void refused() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, named);
        const CommandLineReading reading = readCommandLine(QStringList{"binmult"} + arguments);
        QCOMPARE(reading.outcome, CommandLineReading::Error);
        // On failure the whole message is printed, to show what was said instead.
        QVERIFY2(reading.text.contains(named), qPrintable(reading.text));
    }

    void helpAndVersion_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<CommandLineReading::Outcome>("outcome");
        QTest::newRow("--help") << QStringList{"--help"} << CommandLineReading::Help;
        QTest::newRow("-h") << QStringList{"-h"} << CommandLineReading::Help;
        QTest::newRow("--version") << QStringList{"--version"} << CommandLineReading::Version;
        QTest::newRow("-v") << QStringList{"-v"} << CommandLineReading::Version;
        // Asked for, help wins over what else the line holds.
        QTest::newRow("--help with a bad seed")
            << QStringList{"--seed", "abc", "--help"} << CommandLineReading::Help;
    }
    void helpAndVersion() {
        QFETCH(QStringList, arguments);
        QFETCH(CommandLineReading::Outcome, outcome);
        const CommandLineReading reading = readCommandLine(QStringList{"binmult"} + arguments);
        QCOMPARE(reading.outcome, outcome);
        // The text ends its own last line, so whoever prints it need add none.
        QVERIFY(reading.text.endsWith(QLatin1Char('\n')));
    }
};

// Runs with a QCoreApplication only, so these tests need no display.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
