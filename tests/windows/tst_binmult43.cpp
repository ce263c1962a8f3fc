// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later

// What is the 4x3 multiplier window's own: its nine display edits and its circuit. What
// all three circuit windows share is tested in tst_circuitwindows.cpp.

#include "binmult43.h"
#include "circuittest.h"
#include "schematic.h"
#include "startup.h"

#include <QLineEdit>
#include <QRegularExpression>

using namespace circuittest;

namespace {

QStringList shownEdits(const binmult43::TEdits &edits) {
    QStringList texts;
    for (const auto &row : edits)
        for (const QLineEdit *edit : row)
            texts << edit->text();
    return texts;
}

} // namespace

class TestBinMult43 : public QObject {
    Q_OBJECT

    CircuitFixture fixture;
    TfBinMult43 *w = nullptr;

private slots:
    void initTestCase() {
        fixture.initTestCase();
        w = fBinMult43;
    }
    void init() {
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        QVERIFY(showActive(w));
    }
    void cleanup() { w->hide(); }
    void cleanupTestCase() { fixture.cleanupTestCase(); }

    void editsTableRowByRow() {
        const QStringList names = {"edMultiplierBin",   "edMultiplierHex",   "edMultiplierDec",
                                   "edMultiplicandBin", "edMultiplicandHex", "edMultiplicandDec",
                                   "edResultBin",       "edResultHex",       "edResultDec"};
        QStringList held;
        for (const auto &row : w->Edits)
            for (const QLineEdit *edit : row) {
                QVERIFY(edit);
                held << edit->objectName();
                QVERIFY(edit->isReadOnly());
                QVERIFY(edit->alignment() & Qt::AlignRight);
                // The window's face; only shrunk where eight digits would not fit.
                QCOMPARE(edit->font().family(), w->font().family());
                QCOMPARE(edit->font().bold(), false);
                QVERIFY(edit->font().pixelSize() <= w->font().pixelSize());
            }
        QCOMPARE(held, names);
    }

    void longestTextsShowWhole() {
        closeSwitches(w, 7, 15);
        const auto edits = w->findChildren<QLineEdit *>();
        QCOMPARE(edits.size(), 9);
        for (QLineEdit *edit : edits) {
            edit->repaint(); // the edit scrolls its text when it paints
            // Not scrolled: the box's left end still lies before the first character.
            QVERIFY2(edit->cursorPositionAt(QPoint(2, edit->height() / 2)) == 0,
                     qPrintable(edit->objectName() + QStringLiteral(" cuts \"") + edit->text() +
                                QLatin1Char('"')));
        }
    }

    // Wherever the present font needs more room than the stored layout gives, the headings
    // and boxes still show whole, inside the window, in one straight column.
    void displayColumnInsideTheWindow() {
        QList<QWidget *> column = {w->Label4, w->Label1, w->Label5, w->Label6};
        const auto edits = w->findChildren<QLineEdit *>();
        for (QLineEdit *edit : edits)
            column << edit;
        for (QWidget *control : std::as_const(column)) {
            QVERIFY2(w->rect().contains(control->geometry()), qPrintable(control->objectName()));
            QCOMPARE(control->x(), w->Label4->x());
            if (auto *label = qobject_cast<QLabel *>(control))
                QVERIFY2(label->sizeHint().width() <= label->width(),
                         qPrintable(label->objectName()));
        }
    }

    void toggleSwitchWritesTheEditsItIsGiven() {
        closeSwitches(w, 3, 2);
        const QStringList windowTexts = shownDisplay(w);
        QLineEdit own[3][3];
        binmult43::TEdits edits;
        for (std::size_t r = 0; r < 3; ++r)
            for (std::size_t c = 0; c < 3; ++c)
                edits[r][c] = &own[r][c];
        binmult43::ToggleSwitch(w->switchTable(), w->Switches, w->SwitchStates, w->Leds,
                                w->LedStates, edits, 6);
        QCOMPARE(shownEdits(edits), expectedDisplay(circuitKinds()[2].format, 3, 10));
        QCOMPARE(shownDisplay(w), windowTexts);
        QCOMPARE(wrongShowing(circuitKinds()[2], 3, 10), QString());
        w->FormActivate();
    }

    void schematicMatchesTheCircuit() {
        const QList<Net> expected = {
            {"SwitchB3.left", "SwitchA2.left", "SwitchB2.left", "SwitchA1.left", "SwitchB1.left",
             "SwitchA0.left", "SwitchB0.left", "+Vs"},
            {"SwitchA0.right", "shLedA0", "Image1.in2", "Image4.in2", "Image5.in2", "Image6.in2"},
            {"SwitchA1.right", "shLedA1", "Image2.in2", "Image3.in2", "Image7.in2", "Image8.in2"},
            // The long way round, crossing the B lines.
            {"SwitchA2.right", "shLedA2", "Image10.in2", "Image11.in2", "Image15.in2",
             "Image16.in2"},
            {"SwitchB3.right", "shLedB3", "Image1.in1", "Image2.in1", "Image10.in1"},
            {"SwitchB2.right", "shLedB2", "Image4.in1", "Image3.in1", "Image11.in1"},
            {"SwitchB1.right", "shLedB1", "Image5.in1", "Image7.in1", "Image15.in1"},
            {"SwitchB0.right", "shLedB0", "Image6.in1", "Image8.in1", "Image16.in1"},
            // First adder: 0 and B3..B1 x A0 as X, then B3..B0 x A1 as Y.
            {"Image9.in1", "0V"},
            {"Image1.out1", "Image9.in2"},
            {"Image4.out1", "Image9.in3"},
            {"Image5.out1", "Image9.in4"},
            {"Image2.out1", "Image9.in5"},
            {"Image3.out1", "Image9.in6"},
            {"Image7.out1", "Image9.in7"},
            {"Image8.out1", "Image9.in8"},
            // Its carry and S3..S1 are the second adder's lower group; S0 is C1.
            {"Image9.out1", "Image14.in5"},
            {"Image9.out2", "Image14.in6"},
            {"Image9.out3", "Image14.in7"},
            {"Image9.out4", "Image14.in8"},
            {"Image9.out5", "shLedC1"},
            // Second adder: B3..B0 x A2 in the upper group.
            {"Image10.out1", "Image14.in1"},
            {"Image11.out1", "Image14.in2"},
            {"Image15.out1", "Image14.in3"},
            {"Image16.out1", "Image14.in4"},
            {"Image14.out1", "shLedC6"},
            {"Image14.out2", "shLedC5"},
            {"Image14.out3", "shLedC4"},
            {"Image14.out4", "shLedC3"},
            {"Image14.out5", "shLedC2"},
            {"Image6.out1", "shLedC0"},
        };
        const QStringList differences = schematicDifferences(w, expected);
        QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestBinMult43)
#include "tst_binmult43.moc"
