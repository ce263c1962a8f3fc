// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later

// The three circuit windows, driven by clicks the way a student drives them, and read
// the way a student reads them: what each shows, where, and beside what.

#include "app/startup.h"
#include "circuittest.h"
#include "schematic/schematic.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

using namespace circuittest;

namespace {

// The bit names of a window's switches ("A0", ... "B3"), in no particular order.
QStringList switchBits(const CircuitKind &kind) {
    // Built from the bit counts, so it follows the window: with multiplierBits 3 and
    // multiplicandBits 4 it returns seven names, A0 to A2 and then B0 to B3. Each name is in the
    // form switchImage takes.
    QStringList bits;
    for (int bit = 0; bit < kind.multiplierBits; ++bit)
        bits << QStringLiteral("A%1").arg(bit);
    for (int bit = 0; bit < kind.multiplicandBits; ++bit)
        bits << QStringLiteral("B%1").arg(bit);
    return bits;
}

// The texts of the window's labels and buttons but the bit captions, line by line from
// the top and left to right within a line: a control starts a new line unless its middle
// lies within the height of the line's first control.
QStringList textsInReadingOrder(const QWidget *window) {
    // Matches whole object names such as "laA0" or "laC3", so a label whose name merely starts
    // alike stays in the result. Being static, the expression is compiled once for all calls.
    static const QRegularExpression caption(QStringLiteral("^la[ABC]\\d$"));
    QList<const QWidget *> controls;
    const auto children = window->findChildren<const QWidget *>(Qt::FindDirectChildrenOnly);
    for (const QWidget *child : children)
        if ((qobject_cast<const QLabel *>(child) || qobject_cast<const QPushButton *>(child)) &&
            child->isVisible() && !caption.match(child->objectName()).hasMatch())
            controls << child;
    // The tops must be in order before lines are formed: the loop below looks back only at the
    // last line, so a control arriving out of order would open a line of its own.
    std::ranges::sort(
        controls, [](const QWidget *one, const QWidget *other) { return one->y() < other->y(); });
    QList<QList<const QWidget *>> lines;
    for (const QWidget *control : std::as_const(controls)) {
        // The empty test comes first because last() needs a line to exist. Measuring against the
        // first control keeps a line from creeping downwards: with a first control at y 100 and 20
        // high, the bottom is 119, so a middle at 115 joins it and one at 125 starts a new line.
        if (lines.isEmpty() ||
            control->geometry().center().y() > lines.last().first()->geometry().bottom())
            lines.append(QList<const QWidget *>());
        lines.last() << control;
    }
    QStringList texts;
    for (QList<const QWidget *> &line : lines) {
        // Within a line the tops may differ by a few pixels, so the order left by the first sort
        // says nothing about left and right.
        std::ranges::sort(
            line, [](const QWidget *one, const QWidget *other) { return one->x() < other->x(); });
        // The filter above let through labels and push buttons only, so whatever is not a label
        // can be cast to a button without a check.
        for (const QWidget *control : std::as_const(line))
            if (const auto *label = qobject_cast<const QLabel *>(control))
                texts << label->text();
            else
                texts << static_cast<const QPushButton *>(control)->text();
    }
    return texts;
}

} // namespace

// Most tests take one row per window or operand pair and compare two things apart: wrongShowing()
// for the circuit, where an empty string means no mismatch, and shownDisplay() against
// expectedDisplay() for the numbers. The two can differ on purpose, as re-showing resets the
// switches but leaves the numbers. Qt Test runs the slots in the order they are declared, so a
// test that clicks must not be placed before firstShowing().
class TestCircuitWindows : public QObject {
    Q_OBJECT

    CircuitFixture fixture;

    // Closes the switches of a and b; for 0 x 0 one switch goes on and off again, so the
    // display is written.
    static void clickBits(QWidget *window, int a, int b) {
        // B1 serves every row because all three windows have at least two B switches. Without
        // these clicks no switch would change for 0 x 0, and a test would read whatever the
        // display held before.
        if (a == 0 && b == 0) {
            clickAt(window, switchImage(window, QStringLiteral("B1")));
            clickAt(window, switchImage(window, QStringLiteral("B1")));
        }
        closeSwitches(window, a, b);
    }

private slots:
    void initTestCase() { fixture.initTestCase(); }
    void init() {
        // Qt forgets these patterns when a test function ends, so they are set again here. Setting
        // them before the fixture's init() makes warnings raised there count as failures too.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        fixture.init();
    }
    void cleanup() { fixture.cleanup(); }
    void cleanupTestCase() { fixture.cleanupTestCase(); }

    // Runs first: nothing has been clicked since start-up, so the display shows only its
    // fixed texts.
    void firstShowing_data() { windowRows(); }
    void firstShowing() {
        QFETCH(const CircuitKind *, kind);
        QCOMPARE(wrongShowing(*kind, 0, 0), QString());
        const QStringList display = shownDisplay(kind->window());
        // expectedDisplay() is used for its length alone: the list holds that many empty strings,
        // one for each text the display will later show.
        QCOMPARE(display, QStringList(expectedDisplay(kind->format, 0, 0).size(), QString()));
        if (!kind->format.grid)
            return;
        const auto *grid =
            kind->window()->findChild<const QTableWidget *>(QStringLiteral("sgMult"));
        // One column holds the row headings, then comes one for each binary digit, then Hex and
        // Dec. With bitDigits 4 that makes 7 columns: headings in 0, digits in 1 to 4, Hex in 5
        // and Dec in 6.
        const int columns = kind->format.bitDigits + 3;
        QCOMPARE(grid->columnCount(), columns);
        QCOMPARE(grid->rowCount(), 4);
        // The expected list runs down column 0 and then along row 0 from column 1, so the empty
        // corner cell is counted once. The reading loops below must keep the same order.
        QStringList headings = {QString(), QStringLiteral("Number 1"), QStringLiteral("Number 2"),
                                QStringLiteral("Result")};
        for (int column = 1; column < columns; ++column)
            headings << QString();
        // The last two entries are the last two columns of row 0. The blanks around the words
        // belong to the cell texts and are compared as well.
        headings[headings.size() - 2] = QStringLiteral(" Hex ");
        headings.last() = QStringLiteral(" Dec ");
        QStringList shown;
        for (int row = 0; row < 4; ++row)
            shown << gridCell(grid, 0, row);
        for (int column = 1; column < columns; ++column)
            shown << gridCell(grid, column, 0);
        QCOMPARE(shown, headings);
    }

    // The caption standing beside each switch and each product LED, level with it, reads
    // that bit: "A₀" beside switch A0, "C₃" beside LED C3.
    void captionsStandBesideTheirBits_data() { windowRows(); }
    void captionsStandBesideTheirBits() {
        QFETCH(const CircuitKind *, kind);
        const QWidget *window = kind->window();
        // The switch images and product LEDs.
        const auto bits = window->findChildren<const QWidget *>(
            QRegularExpression(QStringLiteral("^(imSwitch[AB]|shLedC)\\d$")),
            Qt::FindDirectChildrenOnly);
        // Equal counts here, together with exactly one caption for each bit at the end, make the
        // pairing one to one: no caption is left over and no bit goes without.
        const auto captions =
            window->findChildren<const QLabel *>(QRegularExpression(QStringLiteral("^la")));
        QCOMPARE(captions.size(), bits.size());
        // A multi-hash keeps both texts if two captions land on the same bit. A plain hash would
        // overwrite the first and hide the mistake.
        QMultiHash<const QWidget *, QString> captioned;
        for (const QLabel *caption : captions) {
            const int middle = caption->geometry().center().y();
            const QWidget *beside = nullptr;
            for (const QWidget *bit : std::as_const(bits)) {
                // Distance is taken between the horizontal centres, so it works whether the
                // caption stands left or right of its bit.
                const auto gap = [&](const QWidget *control) {
                    return std::abs(control->geometry().center().x() -
                                    caption->geometry().center().x());
                };
                // Being level comes first: a bit in another row is never a candidate, however near
                // it is. Among the level ones the smallest gap wins, and the test of beside lets
                // the first candidate in before there is anything to compare with.
                if (middle >= bit->y() && middle <= bit->geometry().bottom() &&
                    (!beside || gap(bit) < gap(beside)))
                    beside = bit;
            }
            QVERIFY2(beside, qPrintable(caption->text() + QStringLiteral(" stands beside no bit")));
            captioned.insert(beside, caption->text());
        }
        for (const QWidget *bit : std::as_const(bits)) {
            // The last two characters of the object name are the bit, "imSwitchA0" giving "A0".
            // U+2080 is the subscript zero and the other digits follow it, so C3 becomes "C" and
            // U+2083. This holds for single digits, which is what the search pattern admits.
            const QString name = bit->objectName().right(2);
            const QString expected = QString(name[0]) + QChar(0x2080 + name[1].digitValue());
            QCOMPARE(captioned.values(bit), QStringList{expected});
        }
    }

    // Title, heading, the hint, the terminals, the adders' captions, the display's
    // headings and the button, as a person reads them.
    void textsAsAPersonReadsThem_data() {
        // Each list is in the order textsInReadingOrder() produces, so it checks position as well
        // as wording: a label moved to another line fails here even if its text is unchanged.
        addWindowColumn();
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("texts");
        const auto &kinds = circuitKinds();
        const QString hint = QStringLiteral("Click the switches to give voltage to the inputs.");
        windowRow(kinds[0]) << QStringLiteral("Binary multipliers")
                            << QStringList{"2-bit by 2-bit binary multiplier.",
                                           "2 by 2 bit multiplication:", "+Vs", hint, "Close"};
        windowRow(kinds[1]) << QStringLiteral("Binary multipliers")
                            << QStringList{"4-bit by 2-bit binary multiplier.",
                                           "4 by 2 bit multiplication:",
                                           "4-bit FA",
                                           "+Vs",
                                           hint,
                                           "0V",
                                           "Close"};
        // The display's headings and the adders' captions alternate here because lines are formed
        // across the whole width of the window, not column by column.
        windowRow(kinds[2]) << QStringLiteral("Binary multiplication")
                            << QStringList{"4-bit by 3-bit binary multiplier.",
                                           "Multiplication.",
                                           "Multiplier:",
                                           "4-bit FA",
                                           "Multiplicand:",
                                           "4-bit FA",
                                           "Result:",
                                           "+Vs",
                                           hint,
                                           "0V",
                                           "Close"};
    }
    void textsAsAPersonReadsThem() {
        QFETCH(const CircuitKind *, kind);
        QFETCH(QString, title);
        QFETCH(QStringList, texts);
        QCOMPARE(kind->window()->windowTitle(), title);
        QCOMPARE(textsInReadingOrder(kind->window()), texts);
    }

    void everyOperandPair_data() {
        addWindowColumn();
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        // Runs through every value the switches can form. Three A bits and four B bits, for
        // example, give 8 times 16, or 128 rows, each with its operands in the row name so that a
        // failure can be repeated alone.
        for (const CircuitKind &kind : circuitKinds())
            for (int a = 0; a < 1 << kind.multiplierBits; ++a)
                for (int b = 0; b < 1 << kind.multiplicandBits; ++b)
                    QTest::addRow("%s %d x %d", kind.id, a, b) << &kind << a << b;
    }
    void everyOperandPair() {
        QFETCH(const CircuitKind *, kind);
        QFETCH(int, a);
        QFETCH(int, b);
        clickBits(kind->window(), a, b);
        QCOMPARE(wrongShowing(*kind, a, b), QString());
        QCOMPARE(shownDisplay(kind->window()), expectedDisplay(kind->format, a, b));
    }

    // Every AND gate's tooltip names the two bits the drawing wires to it, and their
    // product.
    void gateTooltipsNameTheirWiredOperands_data() {
        addWindowColumn();
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        for (const CircuitKind &kind : circuitKinds()) {
            // The masks cut 5 (bits 0 and 2) and 10 (bits 1 and 3) down to the bits a window has.
            // With three A and four B bits the rows are 5 x 5 and 2 x 10. A gate whose two bit
            // numbers are both even or both odd sees a product of 1 in one of the rows; the
            // others, such as A0 with B1, stay at 0 in both.
            const int allA = (1 << kind.multiplierBits) - 1;
            const int allB = (1 << kind.multiplicandBits) - 1;
            QTest::addRow("%s odd bits", kind.id) << &kind << (allA & 5) << (allB & 5);
            QTest::addRow("%s even bits", kind.id) << &kind << (allA & 2) << (allB & 10);
        }
    }
    void gateTooltipsNameTheirWiredOperands() {
        QFETCH(const CircuitKind *, kind);
        QFETCH(int, a);
        QFETCH(int, b);
        QWidget *window = kind->window();
        // This must come before clickBits(), since a closed switch's image is drawn lower than an
        // open one's and the wiring would then be read from a different drawing.
        const Schematic drawn = readSchematic(window); // read with every switch open
        clickBits(window, a, b);
        // Only the right-hand terminals carry a bit. The left ones all hang on the supply and
        // would tell nothing about the operand.
        static const QRegularExpression input(QStringLiteral("^Switch([AB])(\\d)\\.right$"));
        const auto images = window->findChildren<const ImageWidget *>();
        int gates = 0;
        for (const ImageWidget *gate : images) {
            // Gates are known by their picture because object names do not tell: Image3 is an AND
            // gate in the 4x2 window but adds two products in the 2x2 one, where it has an in1 and
            // an in2 as well.
            if (!gate->picture().contains(QLatin1String("andgate")))
                continue;
            ++gates;
            int bits[2] = {-1, -1}; // A, B
            // The letter of the switch chooses the slot, not the number of the input, because the
            // drawings differ: Image1.in1 is wired to A1 in the 2x2 window and to B3 in the 4x2
            // one. The comparison with "B" yields 0 or 1 and so serves as the index.
            for (const Net &net : drawn.nets) {
                if (!net.contains(gate->objectName() + QLatin1String(".in1")) &&
                    !net.contains(gate->objectName() + QLatin1String(".in2")))
                    continue;
                for (const QString &terminal : net)
                    if (const auto match = input.match(terminal); match.hasMatch())
                        bits[match.captured(1) == QLatin1String("B")] = match.captured(2).toInt();
            }
            // Checked before the shifts below, which are undefined for a negative bit number.
            QVERIFY2(bits[0] >= 0 && bits[1] >= 0,
                     qPrintable(gate->objectName() + QStringLiteral(" is not wired to A and B")));
            // Shifting binds tighter than &, so each bracket isolates one bit. For a = 5 and b =
            // 5, the gate on A2 and B1 has 5 >> 2 & 1 = 1 and 5 >> 1 & 1 = 0, and its tooltip must
            // read "A2 · B1 = 0".
            const int product = (a >> bits[0] & 1) & (b >> bits[1] & 1);
            QCOMPARE(gate->toolTip(),
                     QStringLiteral("A%1 \u00b7 B%2 = %3").arg(bits[0]).arg(bits[1]).arg(product));
        }
        // Without this count the test would pass if no picture were recognised as a gate. There is
        // one gate for each pair of bits, 12 for three by four.
        QCOMPARE(gates, kind->multiplierBits * kind->multiplicandBits);
    }

    // Read with every switch open, each window's drawing is its circuit, net for net, and
    // keeps the drawing conventions.
    void schematicMatchesTheCircuit_data() {
        addWindowColumn();
        QTest::addColumn<QList<Net>>("expected");
        const auto &kinds = circuitKinds();
        // Image3 adds the two middle products and passes its carry from out1 to Image2. For 3 x 3
        // all four gates give 1: Image3 makes sum 0 and carry 1, Image2 adds that to A1 x B1 and
        // again makes 0 and 1, so C3 to C0 read 1001, which is 9.
        windowRow(kinds[0]) << QList<Net>{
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
        // Traced for A = 3 and B = 15: X is 0111 (7) and Y is 1111 (15), so the adder gives 22, or
        // 10110, on C5 to C1. C0 comes straight from Image6 and is 1, which makes 101101, or 45.
        windowRow(kinds[1]) << QList<Net>{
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
        // Traced for A = 7 and B = 15: the first adder gives 22, a carry of 1 and sum 0110. Its S0
        // is C1 = 0, while the carry and S3 to S1 form 1011 (11). The second adds 1111 (15) to
        // that, and 26, or 11010, goes to C6 to C2. With C0 = 1 the LEDs read 1101001, which is
        // 105.
        windowRow(kinds[2]) << QList<Net>{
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
    }
    void schematicMatchesTheCircuit() {
        QFETCH(const CircuitKind *, kind);
        QFETCH(QList<Net>, expected);
        // An empty list means a match. Joining the entries puts every difference into one failure
        // message instead of stopping at the first.
        const QStringList differences = schematicDifferences(kind->window(), expected);
        QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QLatin1Char('\n'))));
    }

    // Each switch clicked twice, in turn, leaves what was shown.
    void clickingTwiceRestores_data() { windowRows(); }
    void clickingTwiceRestores() {
        QFETCH(const CircuitKind *, kind);
        QWidget *window = kind->window();
        // Every A switch starts closed, while b mixes closed and open ones: 9 is 1001 with four B
        // bits and is cut to 1 with two. Both ways round, closed-open-closed and open-closed-open,
        // are therefore tried.
        const int a = (1 << kind->multiplierBits) - 1, b = 9 & ((1 << kind->multiplicandBits) - 1);
        clickBits(window, a, b);
        // The comparison follows each pair of clicks, so a switch that fails to return is named at
        // once and cannot be masked by a later one.
        for (const QString &bit : switchBits(*kind)) {
            clickAt(window, switchImage(window, bit));
            clickAt(window, switchImage(window, bit));
            QVERIFY2(wrongShowing(*kind, a, b).isEmpty(), qPrintable(bit));
            QCOMPARE(shownDisplay(window), expectedDisplay(kind->format, a, b));
        }
    }

    void quickDoubleClickTogglesTwice_data() { windowRows(); }
    void quickDoubleClickTogglesTwice() {
        QFETCH(const CircuitKind *, kind);
        QWidget *window = kind->window();
        const QWidget *image = switchImage(window, QStringLiteral("A0"));
        // Qt delivers the second press of a quick pair as a double-click event, not as an ordinary
        // press. A switch that ignored it would stay closed and show A = 1. The event goes to the
        // native window, hence the mapping to window coordinates.
        QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {},
                           image->mapTo(window, image->rect().center()));
        QCOMPARE(wrongShowing(*kind, 0, 0), QString());
        QCOMPARE(shownDisplay(window), expectedDisplay(kind->format, 0, 0));
    }

    void reshowingResetsButKeepsTheDisplay_data() { windowRows(); }
    void reshowingResetsButKeepsTheDisplay() {
        QFETCH(const CircuitKind *, kind);
        QWidget *window = kind->window();
        // All ones give the largest product, 105 for 7 x 15, so a display that was cleared or
        // recomputed from open switches on re-showing could not be mistaken for the kept one.
        const int a = (1 << kind->multiplierBits) - 1, b = (1 << kind->multiplicandBits) - 1;
        clickBits(window, a, b);
        const QStringList largest = expectedDisplay(kind->format, a, b);
        QCOMPARE(shownDisplay(window), largest);
        clickAt(window, window->findChild<QWidget *>(QStringLiteral("btClose")));
        QVERIFY(!window->isVisible());
        QVERIFY(showActive(window));
        QCOMPARE(wrongShowing(*kind, 0, 0), QString());
        QCOMPARE(shownDisplay(window), largest);
        // The next click computes from all-open switches.
        clickAt(window, switchImage(window, QStringLiteral("B1")));
        // If the old states still took part, this click would open B1 instead of closing it, and
        // the 4x3 window would show 7 x 13 rather than 0 x 2.
        QCOMPARE(wrongShowing(*kind, 0, 2), QString());
        QCOMPARE(shownDisplay(window), expectedDisplay(kind->format, 0, 2));
        clickAt(window, switchImage(window, QStringLiteral("A1")));
        QCOMPARE(wrongShowing(*kind, 2, 2), QString());
        QCOMPARE(shownDisplay(window), expectedDisplay(kind->format, 2, 2));
    }

    void returningFromAnotherWindowResets_data() { windowRows(); }
    void returningFromAnotherWindowResets() {
        QFETCH(const CircuitKind *, kind);
        QWidget *window = kind->window();
        // 2 and 3 fit every window, as the smallest has two bits for each operand. The window
        // stays open throughout; losing and regaining activation alone must open the switches,
        // while the numbers of 2 x 3 remain.
        clickBits(window, 2, 3);
        QVERIFY(activateFromAnotherWindow(window));
        QCOMPARE(wrongShowing(*kind, 0, 0), QString());
        QCOMPARE(shownDisplay(window), expectedDisplay(kind->format, 2, 3));
    }

    void closing_data() {
        addWindowColumn();
        QTest::addColumn<int>("key"); // 0: the close box
        QTest::addColumn<bool>("closes");
        for (const CircuitKind &kind : circuitKinds()) {
            // Enter and Space are expected to work through the focused Close button. Escape is the
            // odd one out: a QDialog normally rejects on it, but these windows must stay open.
            QTest::addRow("%s close box", kind.id) << &kind << 0 << true;
            QTest::addRow("%s Enter on Close", kind.id) << &kind << int(Qt::Key_Return) << true;
            QTest::addRow("%s Space on Close", kind.id) << &kind << int(Qt::Key_Space) << true;
            QTest::addRow("%s Escape", kind.id) << &kind << int(Qt::Key_Escape) << false;
        }
    }
    void closing() {
        QFETCH(const CircuitKind *, kind);
        QFETCH(int, key);
        QFETCH(bool, closes);
        CircuitWindow *window = kind->window();
        // Shown modally as the main window shows it; the modal call must return on close.
        window->hide();
        // exec() blocks until the dialog closes, so the steps are queued beforehand and run inside
        // its event loop. A failed check returns from the lambda only, leaving the dialog open;
        // the longer timer below then ends exec().
        QTimer::singleShot(0, this, [&] {
            QVERIFY(activate(window));
            // The Enter and Space rows depend on this focus: with it elsewhere, those keys would
            // not press Close.
            QCOMPARE(QApplication::focusWidget(),
                     window->findChild<QWidget *>(QStringLiteral("btClose")));
            if (key == 0)
                window->windowHandle()->close();
            else
                QTest::keyClick(window->windowHandle(), Qt::Key(key));
            // The short wait gives a delayed close the chance to show itself. The test must then
            // close the window itself, or exec() would not return.
            if (!closes) {
                QTest::qWait(50);
                QVERIFY(window->isVisible());
                window->reject();
            }
        });
        QTimer::singleShot(5000, window, &QDialog::reject); // never hang the suite
        window->exec();
        QVERIFY(!window->isVisible());
        QCOMPARE(kind->window(), window); // the object lives on
    }

    void closeIsTheOnlyTabStop_data() { windowRows(); }
    void closeIsTheOnlyTabStop() {
        QFETCH(const CircuitKind *, kind);
        const QWidget *close = kind->window()->findChild<QWidget *>(QStringLiteral("btClose"));
        const auto widgets = kind->window()->findChildren<QWidget *>();
        // The test is on the Tab bit, so it also catches strong and wheel focus, which include it,
        // while a widget that takes focus by click alone passes. The search is recursive and thus
        // covers the parts inside the grid.
        for (QWidget *widget : widgets)
            if (widget != close && widget->focusPolicy() & Qt::TabFocus)
                QFAIL(qPrintable(widget->objectName() + QStringLiteral(" takes Tab focus")));
        QVERIFY(close->focusPolicy() & Qt::TabFocus);
        if (const auto *grid =
                kind->window()->findChild<const QTableWidget *>(QStringLiteral("sgMult"))) {
            // NoEditTriggers is zero, so its complement has every bit set and the condition holds
            // only when no edit trigger at all is on.
            QVERIFY(!(grid->editTriggers() & ~QAbstractItemView::NoEditTriggers));
            QCOMPARE(grid->selectionMode(), QAbstractItemView::NoSelection);
        }
    }

    void litAndDarkLedsAsPainted_data() { windowRows(); }
    void litAndDarkLedsAsPainted() {
        QFETCH(const CircuitKind *, kind);
        QWidget *window = kind->window();
        // One click gives both cases in the same window: A1 is lit while A0 stays dark.
        clickAt(window, switchImage(window, QStringLiteral("A1")));
        const QImage litImage =
            window->findChild<QWidget *>(QStringLiteral("shLedA1"))->grab().toImage();
        const QImage darkImage =
            window->findChild<QWidget *>(QStringLiteral("shLedA0"))->grab().toImage();
        const QColor lime(0, 255, 0);
        // Solid: every pixel near the centre is the LED's colour.
        for (int dx = -8; dx <= 8; ++dx)
            QCOMPARE(litImage.pixelColor(litImage.rect().center() + QPoint(dx, dx)), lime);
        // Hatched: near the centre both the colour and something else show.
        int coloured = 0, other = 0;
        const QPoint centre = darkImage.rect().center();
        // The square is 20 by 20, 400 pixels in all. Requiring more than 40 lime and more than 100
        // others rules out both a solid and an empty LED, yet does not tie the test to the exact
        // spacing of the hatching.
        for (int y = centre.y() - 10; y < centre.y() + 10; ++y)
            for (int x = centre.x() - 10; x < centre.x() + 10; ++x)
                (darkImage.pixelColor(x, y) == lime ? coloured : other)++;
        QVERIFY2(coloured > 40 && other > 100,
                 qPrintable(QStringLiteral("%1 lime, %2 other").arg(coloured).arg(other)));
    }
};

// The macro creates the QApplication before it constructs the test class, so widgets can be made
// from the first slot on.
QTEST_MAIN(TestCircuitWindows)
#include "tst_circuitwindows.moc"
