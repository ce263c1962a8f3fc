// The 4x2 multiplier window, driven by clicks the way a student drives it.

#include "binmult42.h"
#include "circuittest.h"
#include "schematic.h"
#include "startup.h"

#include <QRegularExpression>
#include <QTableWidget>

using namespace circuittest;

namespace {

const std::initializer_list<SwitchRest> Rests = {{"A0", 513}, {"A1", 280}, {"B0", 625},
                                                 {"B1", 398}, {"B2", 166}, {"B3", 53}};

const QStringList LedBits = {"A0", "A1", "B0", "B1", "B2", "B3",
                             "C0", "C1", "C2", "C3", "C4", "C5"};

} // namespace

class TestBinMult42 : public QObject {
    Q_OBJECT

    std::unique_ptr<ApplicationWindows> windows;
    TfBinMult42 *w = nullptr;

    void clickSwitch(char letter, int bit) {
        clickAt(w, w->findChild<QWidget *>(QStringLiteral("imSwitch%1%2").arg(letter).arg(bit)));
    }

    // Closes the switches of a and b; for 0 x 0 one switch goes on and off again, so
    // the grid is written.
    void clickBits(int a, int b) {
        if (a == 0 && b == 0) {
            clickSwitch('B', 2);
            clickSwitch('B', 2);
        }
        for (int bit = 0; bit < 4; ++bit) {
            if (bit < 2 && a >> bit & 1)
                clickSwitch('A', bit);
            if (b >> bit & 1)
                clickSwitch('B', bit);
        }
    }

    // Switches where the closed ones belong, and every LED solid when lit, hatched when dark.
    void checkShows(int a, int b) {
        QSet<QString> closed = bitNames('A', a);
        closed.unite(bitNames('B', b));
        QCOMPARE(switchPlacement(w, Rests, closed), QString());
        QSet<QString> lit = closed;
        lit.unite(bitNames('C', a * b));
        QStringList wrong;
        for (const QString &bit : LedBits) {
            const auto *led = w->findChild<const ShapeWidget *>(QStringLiteral("shLed") + bit);
            const Qt::BrushStyle style =
                lit.contains(bit) ? Qt::SolidPattern : Qt::DiagCrossPattern;
            if (!led || led->brushStyle() != style)
                wrong << bit;
        }
        QVERIFY2(wrong.isEmpty(),
                 qPrintable(QStringLiteral("LEDs shown wrong: ") + wrong.join(' ')));
    }

    void checkGrid(int a, int b, int c) {
        QCOMPARE(shownRow(w->sgMult, 1), gridRow(a, 6, 2));
        QCOMPARE(shownRow(w->sgMult, 2), gridRow(b, 6, 2));
        QCOMPARE(shownRow(w->sgMult, 3), gridRow(c, 6, 2));
    }

private slots:
    void initTestCase() {
        // Building the windows must not warn either (a bad binding in a layout would).
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        setUpApplication();
        windows = std::make_unique<ApplicationWindows>();
        w = fBinMult42;
    }
    void init() {
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        QVERIFY(showActive(w));
    }
    void cleanup() { w->hide(); }
    void cleanupTestCase() { windows.reset(); }

    // Runs first: nothing has been clicked since start-up.
    void firstShowing() {
        checkShows(0, 0);
        for (int row = 1; row <= 3; ++row)
            for (int column = 1; column <= 8; ++column)
                QCOMPARE(gridCell(w->sgMult, column, row), QString());
        for (int column = 1; column <= 6; ++column)
            QCOMPARE(gridCell(w->sgMult, column, 0), QString());
        QCOMPARE(gridCell(w->sgMult, 0, 1), QStringLiteral("Number 1"));
        QCOMPARE(gridCell(w->sgMult, 0, 2), QStringLiteral("Number 2"));
        QCOMPARE(gridCell(w->sgMult, 0, 3), QStringLiteral("Result"));
        QCOMPARE(gridCell(w->sgMult, 7, 0), QStringLiteral(" Hex "));
        QCOMPARE(gridCell(w->sgMult, 8, 0), QStringLiteral(" Dec "));
        for (const QString &bit : LedBits) {
            const auto *label = w->findChild<const QLabel *>(QStringLiteral("la") + bit);
            QVERIFY2(label, qPrintable(bit));
            // U+2080 is subscript zero; the layout's own caption is the plain "A0".
            const QChar subscript(0x2080 + bit[1].digitValue());
            QCOMPARE(label->text(), QString(bit[0]) + subscript);
        }
    }

    void everyOperandPair_data() {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        for (int a = 0; a < 4; ++a)
            for (int b = 0; b < 16; ++b)
                QTest::addRow("%d x %d", a, b) << a << b;
    }
    void everyOperandPair() {
        QFETCH(int, a);
        QFETCH(int, b);
        clickBits(a, b);
        checkShows(a, b);
        checkGrid(a, b, a * b);
    }

    void clickingTwiceRestores() {
        clickBits(3, 9);
        clickSwitch('B', 2);
        clickSwitch('B', 2);
        checkShows(3, 9);
        checkGrid(3, 9, 27);
        clickSwitch('A', 1);
        clickSwitch('A', 1);
        checkShows(3, 9);
        checkGrid(3, 9, 27);
    }

    void reshowingResetsButKeepsTheGrid() {
        clickBits(3, 15);
        checkGrid(3, 15, 45);
        clickAt(w, w->btClose);
        QVERIFY(!w->isVisible());
        QVERIFY(showActive(w));
        checkShows(0, 0);
        checkGrid(3, 15, 45);
        // The next click computes from all-open switches.
        clickSwitch('B', 3);
        checkShows(0, 8);
        checkGrid(0, 8, 0);
        clickSwitch('A', 1);
        checkShows(2, 8);
        checkGrid(2, 8, 16);
    }

    void returningFromAnotherWindowResets() {
        clickBits(2, 13);
        QVERIFY(activateFromAnotherWindow(w));
        checkShows(0, 0);
        checkGrid(2, 13, 26);
    }

    void closeIsTheOnlyTabStop() {
        const auto widgets = w->findChildren<QWidget *>();
        for (QWidget *widget : widgets)
            if (widget != w->btClose && widget->focusPolicy() & Qt::TabFocus)
                QFAIL(qPrintable(widget->objectName() + QStringLiteral(" takes Tab focus")));
        QVERIFY(w->btClose->focusPolicy() & Qt::TabFocus);
        QVERIFY(!(w->sgMult->editTriggers() & ~QAbstractItemView::NoEditTriggers));
        QCOMPARE(w->sgMult->selectionMode(), QAbstractItemView::NoSelection);
    }

    void schematicMatchesTheCircuit() {
        const QList<Net> expected = {
            {"SwitchB3.left", "SwitchB2.left", "SwitchA1.left", "SwitchB1.left", "SwitchA0.left",
             "SwitchB0.left", "Label10"},
            {"SwitchA0.right", "shLedA0", "Image1.in2", "Image4.in2", "Image5.in2", "Image6.in2"},
            {"SwitchA1.right", "shLedA1", "Image2.in2", "Image3.in2", "Image7.in2", "Image8.in2"},
            {"SwitchB3.right", "shLedB3", "Image1.in1", "Image2.in1"},
            {"SwitchB2.right", "shLedB2", "Image4.in1", "Image3.in1"},
            {"SwitchB1.right", "shLedB1", "Image5.in1", "Image7.in1"},
            {"SwitchB0.right", "shLedB0", "Image6.in1", "Image8.in1"},
            {"Image6.out1", "shLedC0"},
            // The adder: a constant 0, then X bits 3 to 1, then Y bits 3 to 0.
            {"Label11", "Image9.in1"},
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
