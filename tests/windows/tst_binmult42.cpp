// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later

// What the 4x2 multiplier window draws: its own circuit. What all three circuit windows
// share is tested in tst_circuitwindows.cpp.

#include "binmult42.h"
#include "schematic.h"
#include "startup.h"

#include <QRegularExpression>
#include <QTest>

// Compares the wiring drawn in the 4x2 window with a list of nets written out by hand. The set-up
// builds the application's windows and takes the one under test from a global; the test hands it
// to schematicDifferences, where an empty result is a pass. Nothing here clicks a switch, so the
// drawing is read as the window was built.
class TestBinMult42 : public QObject {
    Q_OBJECT

    std::unique_ptr<ApplicationWindows> windows;
    // Borrowed, not owned: valid from initTestCase until cleanupTestCase resets windows.
    TfBinMult42 *w = nullptr;

private slots:
    void initTestCase() {
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        setUpApplication();
        windows = std::make_unique<ApplicationWindows>();
        w = fBinMult42;
    }
    // Qt Test drops the warning patterns when the next test function starts, so the one set in
    // initTestCase has to be set again here.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }
    // Widgets must be gone before the QApplication that QTEST_MAIN creates, hence the explicit
    // reset.
    void cleanupTestCase() { windows.reset(); }

    void schematicMatchesTheCircuit() {
        // tst_circuitwindows.cpp holds the same nets for this window, so a change to the circuit
        // belongs in both.
        const QList<Net> expected = {
            {"SwitchB3.left", "SwitchB2.left", "SwitchA1.left", "SwitchB1.left", "SwitchA0.left",
             "SwitchB0.left", "+Vs"},
            {"SwitchA0.right", "shLedA0", "Image1.in2", "Image4.in2", "Image5.in2", "Image6.in2"},
            {"SwitchA1.right", "shLedA1", "Image2.in2", "Image3.in2", "Image7.in2", "Image8.in2"},
            {"SwitchB3.right", "shLedB3", "Image1.in1", "Image2.in1"},
            {"SwitchB2.right", "shLedB2", "Image4.in1", "Image3.in1"},
            {"SwitchB1.right", "shLedB1", "Image5.in1", "Image7.in1"},
            {"SwitchB0.right", "shLedB0", "Image6.in1", "Image8.in1"},
            {"Image6.out1", "shLedC0"},
            // The adder: a constant 0, then X bits 3 to 1, then Y bits 3 to 0.
            {"0V", "Image9.in1"},
            {"Image1.out1", "Image9.in2"},
            {"Image4.out1", "Image9.in3"},
            {"Image5.out1", "Image9.in4"},
            {"Image2.out1", "Image9.in5"},
            {"Image3.out1", "Image9.in6"},
            {"Image7.out1", "Image9.in7"},
            {"Image8.out1", "Image9.in8"},
            // Carry out, then sum bits 3 to 0.
            {"Image9.out1", "shLedC5"},
            {"Image9.out2", "shLedC4"},
            {"Image9.out3", "shLedC3"},
            {"Image9.out4", "shLedC2"},
            {"Image9.out5", "shLedC1"},
        };
        const QStringList differences = schematicDifferences(w, expected);
        QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestBinMult42)
#include "tst_binmult42.moc"
