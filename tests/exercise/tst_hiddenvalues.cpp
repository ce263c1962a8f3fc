// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later

// What class mode and a prediction keep from the student, in every window: a walk over
// everything a screen reader is given and over every tooltip finds none of the values
// plain arithmetic says the circuit holds, the views that show values are closed, and all
// of it is back after the check or outside class mode.

#include "exercisetest.h"
#include "signalview/replay.h"
#include "windows/hiddenvalues.h"

#include "screenreader/announcer.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>

#include <functional>

using namespace circuittest;
using namespace exercisetest;

namespace {

// Every text a screen reader is given in the program's windows on screen: each part's
// name, description and value; a product cell of a result grid says which it is.
QStringList accessibleTexts() {
    QStringList texts;
    std::function<void(QAccessibleInterface *, int)> walk = [&](QAccessibleInterface *node,
                                                                int depth) {
        if (!node || depth > 40 || node->state().invisible)
            return;
        QString line =
            QStringList{node->text(QAccessible::Name), node->text(QAccessible::Description),
                        node->text(QAccessible::Value)}
                .join(QStringLiteral(" | "));
        if (QAccessibleTableCellInterface *cell = node->tableCellInterface()) {
            QAccessibleInterface *table = cell->table();
            if (qobject_cast<QTableWidget *>(table->object()) &&
                table->object()->objectName() == QLatin1String("sgMult") &&
                cell->rowIndex() == table->tableInterface()->rowCount() - 1 &&
                cell->columnIndex() > 0)
                line.prepend(QStringLiteral("product cell: "));
        }
        texts << line;
        for (int i = 0; i < node->childCount(); ++i)
            walk(node->child(i), depth + 1);
    };
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->isVisible())
            walk(QAccessible::queryAccessibleInterface(top), 0);
    return texts;
}

// Every part of the window asked for its tooltip as hovering asks, and what it holds.
QStringList toolTipTexts(CircuitWindow *window) {
    QStringList texts;
    for (QWidget *widget : window->findChildren<QWidget *>())
        if (widget->isVisible())
            if (const QString text = hoverText(widget); !text.isEmpty())
                texts << widget->objectName() + ": " + text;
    return texts;
}

// The texts that would tell a signal inside: a gate's or wire's value, an adder's sums
// and carries, a settling time.
const QRegularExpression &signalValues() {
    static const QRegularExpression values(
        QStringLiteral("A\\d+ (and|·) B\\d+ ?[:=]|[XY] = |sum|carry|(?<!C\\d )= [01]\\b|gate "
                       "delay|settle"));
    return values;
}

// The texts that would tell the product a * b: its number in decimal, hexadecimal or
// binary (spaced as spoken too), an LED lit or dark, a product cell with anything in it.
QRegularExpression productValues(const CircuitKind &kind, int product) {
    const int bits = kind.multiplierBits + kind.multiplicandBits;
    const QString binary = QStringLiteral("%1").arg(product, bits, 2, QLatin1Char('0'));
    QStringList spoken;
    for (QChar digit : binary)
        spoken << QString(digit);
    return QRegularExpression(
        QStringLiteral("\\b(%1|%2|%3)\\b|%4|LED C\\d+, (lit|dark)|"
                       "product cell: \\S")
            .arg(product)
            .arg(QString::number(product, 16).toUpper(), binary, spoken.join(QLatin1Char(' '))));
}

QStringList matching(const QStringList &texts, const QRegularExpression &pattern) {
    QStringList found;
    for (const QString &text : texts)
        if (pattern.match(text).hasMatch())
            found << text;
    return found;
}

// Every gate's value and every product LED's state, as plain arithmetic gives them.
QStringList revealed(const CircuitKind &kind, int a, int b) {
    QStringList texts;
    for (int i = 0; i < kind.multiplierBits; ++i)
        for (int j = 0; j < kind.multiplicandBits; ++j)
            texts << QStringLiteral("A%1 and B%2: %3").arg(i).arg(j).arg(a >> i & b >> j & 1);
    for (int bit = 0; bit < kind.multiplierBits + kind.multiplicandBits; ++bit)
        texts << QStringLiteral("LED C%1, %2").arg(bit).arg(a * b >> bit & 1 ? "lit" : "dark");
    return texts;
}

QStringList missing(const QStringList &wanted, const QStringList &texts) {
    QStringList absent;
    for (const QString &text : wanted)
        if (!std::ranges::any_of(texts, [&](const QString &t) { return t.startsWith(text); }))
            absent << text;
    return absent;
}

// The views that show values, open beside or over the window.
QStringList openViews(CircuitWindow *window) {
    QStringList open;
    for (const char *name : {"signalTable", "everyInput", "timingDiagram", "workingPanel"})
        if (auto *view = window->findChild<QWidget *>(QLatin1String(name));
            view && view->isVisible())
            open << QLatin1String(name);
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->objectName().startsWith(QLatin1String("insideView")) && top->isVisible())
            open << top->objectName();
    return open;
}

const QStringList AllViews{"signalTable", "everyInput", "timingDiagram", "workingPanel",
                           "insideView0"};

// Opens each of them by its key, as a student would, or closes them all.
void setViewsOpen(CircuitWindow *window, bool open) {
    const Qt::Key keys[] = {Qt::Key_S, Qt::Key_T, Qt::Key_D, Qt::Key_W};
    for (qsizetype i = 0; i < 4; ++i)
        if (openViews(window).contains(AllViews[i]) != open)
            QTest::keyClick(window, keys[i]);
    if (open)
        QTest::keyClick(window, Qt::Key_I);
    else
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->objectName().startsWith(QLatin1String("insideView")))
                top->close();
}

} // namespace

class TestHiddenValues : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { m_fixture.initTestCase(); }
    void init() { m_fixture.init(); }
    void cleanup() {
        endExercises();
        m_fixture.cleanup();
    }
    void cleanupTestCase() { m_fixture.cleanupTestCase(); }

    void hiddenThenBack_data();
    void hiddenThenBack();
    void togglesToldWithoutProduct_data() { windowRows(); }
    void togglesToldWithoutProduct();

private:
    OwnSettingsFixture m_fixture;
};

void TestHiddenValues::hiddenThenBack_data() {
    addWindowColumn();
    QTest::addColumn<bool>("predicting");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    // Products whose digits the operands and the captions do not hold.
    const int operands[][2] = {{3, 3}, {3, 15}, {7, 13}};
    for (std::size_t i = 0; i < circuitKinds().size(); ++i) {
        const CircuitKind &kind = circuitKinds()[i];
        for (const bool predicting : {false, true})
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(
                kind.id, predicting ? QStringLiteral("predicting") : QStringLiteral("class"))))
                << &kind << predicting << operands[i][0] << operands[i][1];
    }
}

void TestHiddenValues::hiddenThenBack() {
    QFETCH(const CircuitKind *, kind);
    QFETCH(bool, predicting);
    QFETCH(int, a);
    QFETCH(int, b);
    CircuitWindow *window = kind->window();
    ExerciseMode *mode = modeOf(window);

    // Every view that shows values open, over the operands as a student left them.
    closeSwitches(window, a, b);
    setViewsOpen(window, true);
    QTRY_COMPARE(openViews(window), AllViews);
    QVERIFY(activate(window));
    QCOMPARE(missing(revealed(*kind, a, b), accessibleTexts()), QStringList());
    QVERIFY(!matching(toolTipTexts(window), signalValues()).isEmpty());

    if (predicting)
        mode->start({Exercise{Exercise::Product, a, b}}, QStringLiteral("test"));
    else
        mode->classAction()->trigger();
    QCOMPARE(window->hiddenValues()->productHidden(), predicting);
    QCOMPARE(window->SwitchStates, switchesFor(*kind, a, b));

    // Nothing open shows a value, and the keys that open the views do nothing.
    QTRY_COMPARE(openViews(window), QStringList());
    for (Qt::Key key : {Qt::Key_S, Qt::Key_T, Qt::Key_D, Qt::Key_W, Qt::Key_I, Qt::Key_R})
        QTest::keyClick(window, key);
    QTest::qWait(20);
    QCOMPARE(openViews(window), QStringList());
    const QStringList texts = accessibleTexts();
    QCOMPARE(matching(texts, signalValues()).join('\n'), QString());
    QCOMPARE(matching(toolTipTexts(window), signalValues()).join('\n'), QString());
    if (predicting) {
        const QRegularExpression product = productValues(*kind, a * b);
        QCOMPARE(matching(texts, product).join('\n'), QString());
        QCOMPARE(matching(toolTipTexts(window), product).join('\n'), QString());
        // N reads the operands alone.
        QTest::keyClick(window, Qt::Key_N);
        const QStringList names = window->numberNames();
        QCOMPARE(window->announcer()->lastMessage(),
                 QStringLiteral("%1: %2, %3: %4").arg(names[0]).arg(a).arg(names[1]).arg(b));
    } else {
        // Class mode leaves the product to be seen.
        QVERIFY(
            missing(revealed(*kind, a, b).mid(kind->multiplierBits * kind->multiplicandBits), texts)
                .isEmpty());
    }

    if (predicting) {
        QTest::keyClick(window, Qt::Key_Return);
        QCOMPARE(mode->phase(), ExerciseMode::Checked);
    } else {
        mode->classAction()->trigger();
    }
    QTRY_COMPARE(openViews(window), AllViews);
    QVERIFY(activate(window));
    if (predicting)
        QTest::keyClick(window, Qt::Key_Escape); // the replay of the answer
    QTRY_VERIFY(!window->replay()->running());
    const QStringList back = accessibleTexts();
    QCOMPARE(missing(revealed(*kind, a, b), back), QStringList());
    QVERIFY(!matching(back, productValues(*kind, a * b)).isEmpty());
    QVERIFY(!matching(toolTipTexts(window), signalValues()).isEmpty());
    if (predicting)
        mode->finish(false);
    setViewsOpen(window, false);
}

// In a switches exercise the student's own toggles are told without the product, which
// the check then tells.
void TestHiddenValues::togglesToldWithoutProduct() {
    QFETCH(const CircuitKind *, kind);
    CircuitWindow *window = kind->window();
    ExerciseMode *mode = modeOf(window);
    Exercise exercise{Exercise::Switches};
    exercise.target = 4;
    mode->start({exercise}, QStringLiteral("test"));
    QTest::keyClicks(window, QStringLiteral("A1"));
    QCOMPARE(window->announcer()->lastMessage(), QStringLiteral("A1 closed. Product hidden."));
    QTest::keyClicks(window, QStringLiteral("B1"));
    QCOMPARE(window->announcer()->lastMessage(), QStringLiteral("B1 closed. Product hidden."));
    QTest::keyClick(window, Qt::Key_Return);
    // Said once the replay of the last toggle is over.
    QTRY_VERIFY_WITH_TIMEOUT(
        window->announcer()->lastMessage().endsWith(QLatin1String("Right. 1 of 1 right.")), 10000);
    // The answer stands on the switches.
    QCOMPARE(window->SwitchStates, switchesFor(*kind, 2, 2));
    QTest::keyClicks(window, QStringLiteral("A0"));
    QVERIFY(!window->announcer()->lastMessage().startsWith(QLatin1String("A0")));
    mode->finish(false);
    QTest::keyClicks(window, QStringLiteral("A0"));
    QCOMPARE(
        window->announcer()->lastMessage(),
        QStringLiteral("A0 closed. Product 6, binary %1")
            .arg(QStringLiteral("%1")
                     .arg(6, kind->multiplierBits + kind->multiplicandBits, 2, QLatin1Char('0'))
                     .split(QString(), Qt::SkipEmptyParts)
                     .join(QLatin1Char(' '))));
}

QTEST_MAIN(TestHiddenValues)
#include "tst_hiddenvalues.moc"
