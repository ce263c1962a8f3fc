// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later

// Every circuit window used without a mouse and heard through a screen reader: keys
// toggle the switches as clicks do, and accessible names, values and tooltips follow
// the state.

#include "binmult22.h"
#include "binmult42.h"
#include "binmult43.h"
#include "circuittest.h"
#include "startup.h"

#include <QAccessible>
#include <QRegularExpression>
#include <QTableWidget>

using namespace circuittest;

Q_DECLARE_METATYPE(CircuitWindow *)

class TestAccess : public QObject {
    Q_OBJECT

    std::unique_ptr<ApplicationWindows> windows;

    static QString accessibleName(QWidget *widget) {
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
        return face ? face->text(QAccessible::Name) : QString();
    }

    static bool checked(QWidget *widget) {
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
        return face && face->state().checked;
    }

    static void typeBit(QWidget *window, const QString &bit) {
        QTest::keyClick(window->windowHandle(), Qt::Key(Qt::Key_A + (bit[0].unicode() - 'A')));
        QTest::keyClick(window->windowHandle(), Qt::Key(Qt::Key_0 + (bit[1].unicode() - '0')));
    }

private slots:
    void initTestCase() {
        // Building the windows must not warn either (a bad binding in a layout would).
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        setUpApplication();
        windows = std::make_unique<ApplicationWindows>();
    }
    // Hovering shows tooltips, which the headless platform cannot raise.
    void init() { failOnUnexpectedWarnings(); }
    void cleanupTestCase() { windows.reset(); }

    void windowsTable() {
        QTest::addColumn<CircuitWindow *>("window");
        QTest::newRow("2x2") << static_cast<CircuitWindow *>(fBinMult22);
        if (!fBinMult42->Switches.isEmpty())
            QTest::newRow("4x2") << static_cast<CircuitWindow *>(fBinMult42);
        if (!fBinMult43->Switches.isEmpty())
            QTest::newRow("4x3") << static_cast<CircuitWindow *>(fBinMult43);
    }

    void typingABitTogglesItsSwitch_data() { windowsTable(); }
    void typingABitTogglesItsSwitch() {
        QFETCH(CircuitWindow *, window);
        QVERIFY(showActive(window));
        for (qsizetype i = 0; i < window->Switches.size(); ++i) {
            ImageWidget *image = window->Switches[i].Image;
            const QString bit = image->objectName().mid(8);
            const int rest = window->switchTable()[static_cast<std::size_t>(i)].ImageTop;
            typeBit(window, bit);
            QVERIFY2(window->SwitchStates[i] && window->LedStates[i], qPrintable(bit));
            QCOMPARE(image->y(), rest + 10);
            QVERIFY(
                image->toolTip().contains(QStringLiteral("type %1 then %2").arg(bit[0], bit[1])));
            typeBit(window, bit);
            QVERIFY2(!window->SwitchStates[i], qPrintable(bit));
            QCOMPARE(image->y(), rest);
        }
        QCOMPARE(QApplication::focusWidget(), window->findChild<QWidget *>("btClose"));
        window->hide();
    }

    void accessibleStateFollowsTheClicks_data() { windowsTable(); }
    void accessibleStateFollowsTheClicks() {
        QFETCH(CircuitWindow *, window);
        QVERIFY(showActive(window));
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
        window->hide();
    }

    // A0 and B0 closed: the product 1 lights C0 alone.
    void tooltipsShowWhatEachPartComputes() {
        TfBinMult22 *w = fBinMult22;
        QVERIFY(showActive(w));
        clickAt(w, w->imSwitchA0);
        clickAt(w, w->imSwitchB0);
        clickAt(w, w->imSwitchA1);
        QCOMPARE(w->Image6->toolTip(), QStringLiteral("A0 \u00b7 B0 = 1"));
        QCOMPARE(w->Image4->toolTip(), QStringLiteral("A1 \u00b7 B0 = 1"));
        QCOMPARE(w->Image1->toolTip(), QStringLiteral("A1 \u00b7 B1 = 0"));
        QCOMPARE(w->Image3->toolTip(), QStringLiteral("Half adder: 0 + 1 = sum 1, carry 0"));
        QCOMPARE(hoverText(w->shLedC1).section(QLatin1Char('\n'), 0, 0),
                 QStringLiteral("C1 = 1, weight 2"));
        QCOMPARE(hoverText(w->shLedC3).section(QLatin1Char('\n'), 0, 0),
                 QStringLiteral("C3 = 0, weight 8"));
        const QTableWidgetItem *result = w->sgMult->item(3, 6);
        QCOMPARE(result->data(Qt::AccessibleTextRole).toString(), QStringLiteral("Result: 3"));
        QCOMPARE(w->sgMult->item(1, 4)->data(Qt::AccessibleTextRole).toString(),
                 QStringLiteral("1"));
        w->hide();
    }

    // All six switches closed: 3 x 15 = 45, the adder adding 7 and 15.
    void adderTooltipShowsItsOperands() {
        TfBinMult42 *w = fBinMult42;
        QVERIFY(showActive(w));
        for (const TSwitch &part : std::as_const(w->Switches))
            clickAt(w, part.Image);
        const QString adder = QStringLiteral("4-bit adder\nX = 0111 (7)\nY = 1111 (15)\n"
                                             "sum = 0110 (6), carry 1");
        QCOMPARE(w->Image9->toolTip(), adder);
        QCOMPARE(w->Label2->toolTip(), adder); // the caption over the block says the same
        QCOMPARE(w->Image2->toolTip(), QStringLiteral("A1 \u00b7 B3 = 1"));
        QCOMPARE(hoverText(w->shLedC5).section(QLatin1Char('\n'), 0, 0),
                 QStringLiteral("C5 = 1, weight 32"));
        QCOMPARE(w->sgMult->item(3, 8)->data(Qt::AccessibleTextRole).toString(),
                 QStringLiteral("Result: 45"));
        w->hide();
    }

    // All seven closed: 7 x 15 = 105; both adders carry.
    void chainedAddersAndEditsDescribed() {
        TfBinMult43 *w = fBinMult43;
        QVERIFY(showActive(w));
        for (const TSwitch &part : std::as_const(w->Switches))
            clickAt(w, part.Image);
        QCOMPARE(
            w->Image14->toolTip(),
            QStringLiteral("4-bit adder\nX = 1011 (11)\nY = 1111 (15)\nsum = 1010 (10), carry 1"));
        QCOMPARE(w->Image16->toolTip(), QStringLiteral("A2 \u00b7 B0 = 1"));
        QCOMPARE(accessibleName(w->edResultDec), QStringLiteral("Result 105"));
        QCOMPARE(accessibleName(w->edMultiplierBin), QStringLiteral("Multiplier binary 00000111"));
        QCOMPARE(QAccessible::queryAccessibleInterface(w->edResultHex)->text(QAccessible::Value),
                 QStringLiteral("  69"));
        w->hide();
    }
};

QTEST_MAIN(TestAccess)
#include "tst_access.moc"
