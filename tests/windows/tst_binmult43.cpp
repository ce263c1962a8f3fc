// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later

// What is the 4x3 multiplier window's own: its nine display edits. What all three circuit
// windows share, their circuits among it, is tested in tst_circuitwindows.cpp.

#include "circuittest.h"
#include "windows/binmult43.h"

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
};

QTEST_MAIN(TestBinMult43)
#include "tst_binmult43.moc"
