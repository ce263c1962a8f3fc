// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later

// Every circuit window used without a mouse and heard through a screen reader: keys
// toggle the switches as clicks do, and accessible names, values and tooltips follow
// the state.

#include "circuittest.h"

#include <QAccessible>
#include <QRegularExpression>
#include <QTableWidget>

using namespace circuittest;

namespace {

// How a part is read: its tooltip, the first line of the tooltip it writes only when
// hovered, its accessible name or value, or the accessible text of a grid cell (the part
// names the cell as "row,column").
enum class Reading { Tooltip, Hover, Name, Value, Cell };

struct Said {
    Reading reading;
    const char *part;
    QString text;
};

QString accessibleName(QWidget *widget) {
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

QString read(QWidget *window, const Said &said) {
    const QString part = QLatin1String(said.part);
    if (said.reading == Reading::Cell) {
        const auto *grid = window->findChild<const QTableWidget *>(QStringLiteral("sgMult"));
        const QTableWidgetItem *item =
            grid ? grid->item(part.section(',', 0, 0).toInt(), part.section(',', 1).toInt())
                 : nullptr;
        return item ? item->data(Qt::AccessibleTextRole).toString() : QStringLiteral("no cell");
    }
    QWidget *widget = window->findChild<QWidget *>(part);
    if (!widget)
        return QStringLiteral("no such part");
    switch (said.reading) {
    case Reading::Tooltip:
        return widget->toolTip();
    case Reading::Hover:
        return hoverText(widget).section(QLatin1Char('\n'), 0, 0);
    case Reading::Name:
        return accessibleName(widget);
    case Reading::Value:
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Value);
    case Reading::Cell:
        break;
    }
    return {};
}

} // namespace

Q_DECLARE_METATYPE(Said)

class TestAccess : public QObject {
    Q_OBJECT

    CircuitFixture fixture;

    static bool checked(QWidget *widget) {
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
        return face && face->state().checked;
    }

    static void typeBit(QWidget *window, const QString &bit) {
        QTest::keyClick(window->windowHandle(), Qt::Key(Qt::Key_A + (bit[0].unicode() - 'A')));
        QTest::keyClick(window->windowHandle(), Qt::Key(Qt::Key_0 + (bit[1].unicode() - '0')));
    }

private slots:
    void initTestCase() { fixture.initTestCase(); }
    // Hovering shows tooltips, which the headless platform cannot raise.
    void init() {
        failOnUnexpectedWarnings();
        fixture.init();
    }
    void cleanup() { fixture.cleanup(); }
    void cleanupTestCase() { fixture.cleanupTestCase(); }

    void typingABitTogglesItsSwitch_data() { windowRows(); }
    void typingABitTogglesItsSwitch() {
        QFETCH(const CircuitKind *, kind);
        CircuitWindow *window = kind->window();
        for (qsizetype i = 0; i < window->Switches.size(); ++i) {
            ImageWidget *image = window->Switches[i].Image;
            const QString bit = image->objectName().mid(8);
            const int rest = window->switchTable()[static_cast<std::size_t>(i)].ImageTop;
            typeBit(window, bit);
            QVERIFY2(window->SwitchStates[i] && window->LedStates[i], qPrintable(bit));
            QCOMPARE(image->y(), rest + SwitchTravel);
            QVERIFY(
                image->toolTip().contains(QStringLiteral("type %1 then %2").arg(bit[0], bit[1])));
            typeBit(window, bit);
            QVERIFY2(!window->SwitchStates[i], qPrintable(bit));
            QCOMPARE(image->y(), rest);
        }
        QCOMPARE(QApplication::focusWidget(), window->findChild<QWidget *>("btClose"));
    }

    void accessibleStateFollowsTheClicks_data() { windowRows(); }
    void accessibleStateFollowsTheClicks() {
        QFETCH(const CircuitKind *, kind);
        CircuitWindow *window = kind->window();
        ImageWidget *first = window->Switches[0].Image; // A0
        // A switch is a checkable control, checked while closed.
        QCOMPARE(accessibleName(first), QStringLiteral("Switch A0"));
        QCOMPARE(QAccessible::queryAccessibleInterface(first)->role(), QAccessible::CheckBox);
        QVERIFY(!checked(first));
        clickAt(window, first);
        QVERIFY(checked(first));
        QCOMPARE(accessibleName(window->Leds[0]), QStringLiteral("LED A0, lit"));
        // Pressing through the accessible action is one more click.
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(first);
        face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(!checked(first));
        QCOMPARE(accessibleName(window->Leds[0]), QStringLiteral("LED A0, dark"));
        // Closed again, the switch reads closed until the window is shown anew.
        clickAt(window, first);
        window->hide();
        QVERIFY(showActive(window));
        QVERIFY(!checked(first));
    }

    // Every AND gate, adder, product LED and display cell says what it computes with the
    // switches of a and b closed.
    void partsSayWhatTheyCompute_data() {
        addWindowColumn();
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<QList<Said>>("said");
        const auto &kinds = circuitKinds();
        // 3 x 1 = 3: C0 and C1 lit, the half adder adding 0 and 1.
        windowRow(kinds[0]) << 3 << 1
                            << QList<Said>{
                                   {Reading::Tooltip, "Image6", "A0 \u00b7 B0 = 1"},
                                   {Reading::Tooltip, "Image4", "A1 \u00b7 B0 = 1"},
                                   {Reading::Tooltip, "Image1", "A1 \u00b7 B1 = 0"},
                                   {Reading::Tooltip, "Image3",
                                    "Half adder: 0 + 1 = sum 1, carry 0"},
                                   {Reading::Hover, "shLedC1", "C1 = 1, weight 2"},
                                   {Reading::Hover, "shLedC3", "C3 = 0, weight 8"},
                                   {Reading::Cell, "3,6", "Result: 3"},
                                   {Reading::Cell, "1,4", "1"},
                               };
        // All six switches closed: 3 x 15 = 45, the adder adding 7 and 15; the caption over
        // the block says what the block says.
        const QString adder = QStringLiteral("4-bit adder\nX = 0111 (7)\nY = 1111 (15)\n"
                                             "sum = 0110 (6), carry 1");
        windowRow(kinds[1]) << 3 << 15
                            << QList<Said>{
                                   {Reading::Tooltip, "Image9", adder},
                                   {Reading::Tooltip, "Label2", adder},
                                   {Reading::Tooltip, "Image2", "A1 \u00b7 B3 = 1"},
                                   {Reading::Hover, "shLedC5", "C5 = 1, weight 32"},
                                   {Reading::Cell, "3,8", "Result: 45"},
                               };
        // All seven closed: 7 x 15 = 105; both adders carry.
        windowRow(kinds[2])
            << 7 << 15
            << QList<Said>{
                   {Reading::Tooltip, "Image14",
                    "4-bit adder\nX = 1011 (11)\nY = 1111 (15)\nsum = 1010 (10), carry 1"},
                   {Reading::Tooltip, "Image16", "A2 \u00b7 B0 = 1"},
                   {Reading::Name, "edResultDec", "Result 105"},
                   // Binary spoken digit by digit, not as "a hundred and eleven".
                   {Reading::Name, "edMultiplierBin", "Multiplier binary 0 0 0 0 0 1 1 1"},
                   {Reading::Name, "Image14",
                    "4-bit adder, X = 1 0 1 1 (11), Y = 1 1 1 1 (15), sum = 1 0 1 0 (10), "
                    "carry 1"},
                   {Reading::Name, "Label3",
                    "4-bit adder, X = 1 0 1 1 (11), Y = 1 1 1 1 (15), sum = 1 0 1 0 (10), "
                    "carry 1"},
                   {Reading::Value, "edResultHex", "  69"},
               };
    }
    void partsSayWhatTheyCompute() {
        QFETCH(const CircuitKind *, kind);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(QList<Said>, said);
        QWidget *window = kind->window();
        closeSwitches(window, a, b);
        QStringList heard, expected;
        for (const Said &part : std::as_const(said)) {
            heard << QLatin1String(part.part) + QStringLiteral(": ") + read(window, part);
            expected << QLatin1String(part.part) + QStringLiteral(": ") + part.text;
        }
        QCOMPARE(heard, expected);
    }
};

QTEST_MAIN(TestAccess)
#include "tst_access.moc"
