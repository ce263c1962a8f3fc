// The 2x2 multiplier window, driven by clicks the way a student drives it.

#include "binmult22.h"
#include "circuittest.h"
#include "schematic.h"
#include "startup.h"

#include <QApplication>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTimer>

using namespace circuittest;

namespace {

const std::initializer_list<SwitchRest> Rests = {{"A0", 246}, {"A1", 53}, {"B0", 344}, {"B1", 151}};

} // namespace

class TestBinMult22 : public QObject {
    Q_OBJECT

    std::unique_ptr<ApplicationWindows> windows;
    TfBinMult22 *w = nullptr;

    // Closes the switches of a and b; for 0 x 0 one switch goes on and off again, so
    // the display is written.
    void clickBits(int a, int b) {
        if (a == 0 && b == 0) {
            clickAt(w, w->imSwitchA0);
            clickAt(w, w->imSwitchA0);
        }
        for (int bit = 0; bit < 2; ++bit) {
            if (a >> bit & 1)
                clickAt(w, w->findChild<QWidget *>(QStringLiteral("imSwitchA%1").arg(bit)));
            if (b >> bit & 1)
                clickAt(w, w->findChild<QWidget *>(QStringLiteral("imSwitchB%1").arg(bit)));
        }
    }

    void checkShows(int a, int b, const QSet<QString> &closed) {
        QCOMPARE(switchPlacement(w, Rests, closed), QString());
        QSet<QString> expectedLit = closed;
        expectedLit.unite(bitNames('C', a * b));
        QCOMPARE(litLeds(w), expectedLit);
    }

private slots:
    void initTestCase() {
        // Building the windows must not warn either (a bad binding in a layout would).
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        setUpApplication();
        windows = std::make_unique<ApplicationWindows>();
        w = fBinMult22;
    }
    void init() {
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        QVERIFY(showActive(w));
    }
    void cleanup() { w->hide(); }
    void cleanupTestCase() { windows.reset(); }

    // Runs first: nothing has been clicked since start-up.
    void firstShowing() {
        checkShows(0, 0, {});
        for (int row = 0; row <= 3; ++row)
            for (int column = 0; column <= 6; ++column) {
                const bool fixed = column == 0 || row == 0;
                if (!fixed)
                    QCOMPARE(gridCell(w->sgMult, column, row), QString());
            }
        QCOMPARE(gridCell(w->sgMult, 0, 1), QStringLiteral("Number 1"));
        QCOMPARE(gridCell(w->sgMult, 0, 2), QStringLiteral("Number 2"));
        QCOMPARE(gridCell(w->sgMult, 0, 3), QStringLiteral("Result"));
        QCOMPARE(gridCell(w->sgMult, 5, 0), QStringLiteral(" Hex "));
        QCOMPARE(gridCell(w->sgMult, 6, 0), QStringLiteral(" Dec "));
        QCOMPARE(w->laA0->text(), QStringLiteral("A\u2080"));
        QCOMPARE(w->laB1->text(), QStringLiteral("B\u2081"));
        QCOMPARE(w->laC3->text(), QStringLiteral("C\u2083"));
    }

    void everyOperandPair_data() {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        for (int a = 0; a < 4; ++a)
            for (int b = 0; b < 4; ++b)
                QTest::addRow("%d x %d", a, b) << a << b;
    }
    void everyOperandPair() {
        QFETCH(int, a);
        QFETCH(int, b);
        clickBits(a, b);
        QSet<QString> closed = bitNames('A', a);
        closed.unite(bitNames('B', b));
        checkShows(a, b, closed);
        QCOMPARE(shownRow(w->sgMult, 1), gridRow(a, 4, 1));
        QCOMPARE(shownRow(w->sgMult, 2), gridRow(b, 4, 1));
        QCOMPARE(shownRow(w->sgMult, 3), gridRow(a * b, 4, 1));
    }

    void clickingTwiceRestores() {
        clickAt(w, w->imSwitchA1);
        clickAt(w, w->imSwitchB1);
        clickAt(w, w->imSwitchB1);
        checkShows(2, 0, {"A1"});
        QCOMPARE(shownRow(w->sgMult, 2), gridRow(0, 4, 1));
        QCOMPARE(shownRow(w->sgMult, 3), gridRow(0, 4, 1));
        clickAt(w, w->imSwitchA1);
        checkShows(0, 0, {});
        QCOMPARE(shownRow(w->sgMult, 1), gridRow(0, 4, 1));
    }

    void quickDoubleClickTogglesTwice() {
        const QPoint centre = w->imSwitchA0->mapTo(w, w->imSwitchA0->rect().center());
        QTest::mouseDClick(w->windowHandle(), Qt::LeftButton, {}, centre);
        checkShows(0, 0, {});
        QCOMPARE(shownRow(w->sgMult, 1), gridRow(0, 4, 1));
    }

    void reshowingResetsButKeepsTheGrid() {
        clickBits(3, 3);
        QCOMPARE(shownRow(w->sgMult, 3), gridRow(9, 4, 1));
        clickAt(w, w->btClose);
        QVERIFY(!w->isVisible());
        QVERIFY(showActive(w));
        checkShows(0, 0, {});
        QCOMPARE(shownRow(w->sgMult, 3), gridRow(9, 4, 1));
        // The next click computes from all-open switches.
        clickAt(w, w->imSwitchB0);
        checkShows(0, 1, {"B0"});
        QCOMPARE(shownRow(w->sgMult, 1), gridRow(0, 4, 1));
        QCOMPARE(shownRow(w->sgMult, 2), gridRow(1, 4, 1));
    }

    void returningFromAnotherWindowResets() {
        clickBits(2, 3);
        QVERIFY(activateFromAnotherWindow(w));
        checkShows(0, 0, {});
        QCOMPARE(shownRow(w->sgMult, 3), gridRow(6, 4, 1));
    }

    void closing_data() {
        QTest::addColumn<int>("key"); // 0: the close box
        QTest::addColumn<bool>("closes");
        QTest::newRow("close box") << 0 << true;
        QTest::newRow("Enter on Close") << int(Qt::Key_Return) << true;
        QTest::newRow("Space on Close") << int(Qt::Key_Space) << true;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << false;
    }
    void closing() {
        QFETCH(int, key);
        QFETCH(bool, closes);
        // Shown modally as the main window shows it; the modal call must return on close.
        w->hide();
        bool returned = false;
        QTimer::singleShot(0, this, [&] {
            QVERIFY(activate(w));
            QCOMPARE(QApplication::focusWidget(), w->btClose);
            if (key == 0)
                w->windowHandle()->close();
            else
                QTest::keyClick(w->windowHandle(), Qt::Key(key));
            if (!closes) {
                QTest::qWait(50);
                QVERIFY(w->isVisible());
                w->reject();
            }
        });
        QTimer::singleShot(5000, w, &QDialog::reject); // never hang the suite
        w->exec();
        returned = true;
        QVERIFY(returned);
        QVERIFY(!w->isVisible());
        QCOMPARE(fBinMult22, w); // the object lives on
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

    void litAndDarkLedsAsPainted() {
        clickAt(w, w->imSwitchA1);
        const QImage litImage = w->shLedA1->grab().toImage();
        const QImage darkImage = w->shLedA0->grab().toImage();
        const QColor lime(0, 255, 0);
        // Solid: every pixel near the centre is the LED's colour.
        for (int dx = -8; dx <= 8; ++dx)
            QCOMPARE(litImage.pixelColor(litImage.rect().center() + QPoint(dx, dx)), lime);
        // Hatched: near the centre both the colour and something else show.
        int coloured = 0, other = 0;
        for (int y = 15; y < 35; ++y)
            for (int x = 15; x < 35; ++x)
                (darkImage.pixelColor(x, y) == lime ? coloured : other)++;
        QVERIFY2(coloured > 40 && other > 100,
                 qPrintable(QStringLiteral("%1 lime, %2 other").arg(coloured).arg(other)));
    }

    void schematicMatchesTheCircuit() {
        const QList<Net> expected = {
            {"SwitchA1.left", "SwitchB1.left", "SwitchA0.left", "SwitchB0.left", "Label10"},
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
