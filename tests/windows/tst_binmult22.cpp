// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later

// What the 2x2 multiplier window draws: its own circuit. What all three circuit windows
// share is tested in tst_circuitwindows.cpp.

#include "binmult22.h"
#include "schematic.h"
#include "startup.h"

#include <QRegularExpression>
#include <QTest>

// Builds the program's windows once, then compares the wiring drawn in the 2x2 window with a
// hand-written list of nets. The check works on the drawing alone, so no switch is clicked and the
// window is not shown here.
class TestBinMult22 : public QObject {
    Q_OBJECT

    std::unique_ptr<ApplicationWindows> windows;
    // Null until initTestCase copies the global, which it does after constructing the windows.
    TfBinMult22 *w = nullptr;

private slots:
    void initTestCase() {
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        setUpApplication();
        windows = std::make_unique<ApplicationWindows>();
        w = fBinMult22;
    }
    // Qt Test drops warning patterns when a test function ends, so the one set in initTestCase has
    // to be set again for each test.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }
    void cleanupTestCase() { windows.reset(); }

    void schematicMatchesTheCircuit() {
        // Each inner list is one net, the pins joined by wire. For 3 x 3, Image3 adds 1 + 1: out2
        // gives C1 = 0 and out1 carries 1 into Image2, which adds 1 + 1 for C2 = 0, C3 = 1; with
        // C0 = 1 that reads 1001, or 9.
        const QList<Net> expected = {
            {"SwitchA1.left", "SwitchB1.left", "SwitchA0.left", "SwitchB0.left", "+Vs"},
            {"SwitchA1.right", "shLedA1", "Image1.in1", "Image4.in1"},
            {"SwitchB1.right", "shLedB1", "Image1.in2", "Image5.in2"},
            {"SwitchA0.right", "shLedA0", "Image5.in1", "Image6.in1"},
            {"SwitchB0.right", "shLedB0", "Image4.in2", "Image6.in2"},
            {"Image6.out1", "shLedC0"},
            {"Image4.out1", "Image3.in1"},
            {"Image5.out1", "Image3.in2"},
            {"Image3.out2", "shLedC1"},
            {"Image3.out1", "Image2.in2"},
            {"Image1.out1", "Image2.in1"},
            {"Image2.out2", "shLedC2"},
            {"Image2.out1", "shLedC3"},
        };
        const QStringList differences = schematicDifferences(w, expected);
        QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestBinMult22)
#include "tst_binmult22.moc"
