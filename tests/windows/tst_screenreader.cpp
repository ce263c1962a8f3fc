// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader gets from the windows, through Qt's accessibility interfaces: the
// parts that carry meaning and only those, one announcement per toggle with few events,
// the numbers and the keyboard help on their keys, real grid headers, and the texts a
// student reads line by line joining the tab order after the designed tab stops.

#include "app/startup.h"
#include "circuittest.h"
#include "screenreader/announcer.h"
#include "screenreader/readingmode.h"
#include "screenreader/schematicaccess.h"
#include "windows/binmult.h"
#include "windows/binmult22.h"
#include "windows/binmult42.h"
#include "windows/binmult43.h"

#include <QAccessible>
#include <QAction>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTimer>

using namespace circuittest;

Q_DECLARE_METATYPE(CircuitWindow *)

namespace {

QAccessibleInterface *face(QObject *object) {
    return QAccessible::queryAccessibleInterface(object);
}

// Every object the window's interface hands out, depth first.
void collect(QAccessibleInterface *node, QList<QAccessibleInterface *> &all) {
    for (int i = 0; i < node->childCount(); ++i)
        if (QAccessibleInterface *child = node->child(i)) {
            all.append(child);
            collect(child, all);
        }
}

void typeKeys(QWidget *window, const QString &keys) {
    for (QChar key : keys)
        QTest::keyClick(window->windowHandle(),
                        key.isDigit() ? Qt::Key(Qt::Key_0 + key.digitValue())
                                      : Qt::Key(Qt::Key_A + (key.toUpper().unicode() - 'A')));
}

} // namespace

class TestScreenReader : public QObject {
    Q_OBJECT

    std::unique_ptr<ApplicationWindows> windows;

    static void windowsTable() {
        QTest::addColumn<CircuitWindow *>("window");
        QTest::newRow("2x2") << static_cast<CircuitWindow *>(fBinMult22);
        QTest::newRow("4x2") << static_cast<CircuitWindow *>(fBinMult42);
        QTest::newRow("4x3") << static_cast<CircuitWindow *>(fBinMult43);
    }

private slots:
    void initTestCase() {
        failOnUnexpectedWarnings();
        setUpApplication();
        windows = std::make_unique<ApplicationWindows>();
    }
    void init() { failOnUnexpectedWarnings(); }
    void cleanup() { hideCircuitWindows(); }
    void cleanupTestCase() { windows.reset(); }

    // Switches, LEDs, gates, adders, captions and numbers are there; wires, dots, the
    // moving parts of the switches and the background are not.
    void onlyMeaningfulPartsAreObjects_data() { windowsTable(); }
    void onlyMeaningfulPartsAreObjects() {
        QFETCH(CircuitWindow *, window);
        QVERIFY(showActive(window));
        QList<QAccessibleInterface *> all;
        collect(face(window), all);
        QSet<QObject *> exposed;
        for (QAccessibleInterface *node : all)
            exposed.insert(node->object());
        const QList<QWidget *> widgets = window->findChildren<QWidget *>();
        int decorations = 0;
        for (QWidget *widget : widgets) {
            const bool meaningful = screenreader::carriesMeaning(widget);
            decorations += !meaningful;
            if (!meaningful && widget->parentWidget() == window)
                QVERIFY2(!exposed.contains(widget), qPrintable(widget->objectName()));
        }
        for (const TSwitch &part : std::as_const(window->Switches))
            QVERIFY(exposed.contains(part.Image));
        for (ShapeWidget *led : std::as_const(window->Leds))
            QVERIFY(exposed.contains(led));
        // Every exposed picture or shape has a name to speak.
        for (QAccessibleInterface *node : all)
            if (qobject_cast<ImageWidget *>(node->object()) ||
                qobject_cast<ShapeWidget *>(node->object()))
                QVERIFY2(!node->text(QAccessible::Name).isEmpty(),
                         qPrintable(node->object()->objectName()));
        qInfo("%s: %lld accessible objects of %lld widgets, %d decorations left out",
              QTest::currentDataTag(), static_cast<long long>(all.size()),
              static_cast<long long>(widgets.size()), decorations);
    }

    // The schematic's parts sit in one object, the circuit, a pane the screen reader does
    // not search for loose labels as the window opens; the window's sentences and
    // controls stay beside it, and hit-testing finds each part through it.
    void partsSitInTheCircuit_data() { windowsTable(); }
    void partsSitInTheCircuit() {
        QFETCH(CircuitWindow *, window);
        QVERIFY(showActive(window));
        QAccessibleInterface *top = face(window);
        QList<QAccessibleInterface *> circuits;
        for (int i = 0; i < top->childCount(); ++i) {
            QAccessibleInterface *child = top->child(i);
            QCOMPARE(top->indexOfChild(child), i);
            QCOMPARE(child->parent(), top);
            // The panels beside the drawing stand in a splitter of their own.
            if (child->role() == QAccessible::Splitter &&
                (!child->object() || child->object()->objectName() != QLatin1String("panels")))
                circuits << child;
        }
        QCOMPARE(circuits.size(), 1);
        QAccessibleInterface *circuit = circuits[0];
        QCOMPARE(circuit->text(QAccessible::Name), QStringLiteral("Circuit"));
        QVERIFY(!circuit->state().invisible);
        QStringList names;
        for (int i = 0; i < circuit->childCount(); ++i) {
            QAccessibleInterface *part = circuit->child(i);
            QCOMPARE(part->parent(), circuit);
            QCOMPARE(circuit->indexOfChild(part), i);
            QVERIFY(screenreader::inCircuit(static_cast<QWidget *>(part->object())));
            names << part->text(QAccessible::Name);
        }
        for (const TSwitch &part : std::as_const(window->Switches))
            QVERIFY(circuit->indexOfChild(face(part.Image)) >= 0);
        for (ShapeWidget *led : std::as_const(window->Leds))
            QCOMPARE(face(led)->parent(), circuit);
        // The bit labels and the captions of the drawing, read as written.
        QVERIFY2(names.contains(QStringLiteral("A1")), qPrintable(names.join(u'|')));
        QVERIFY2(names.contains(QStringLiteral("+Vs")), qPrintable(names.join(u'|')));
        QWidget *grid = window->findChild<QTableWidget *>(QStringLiteral("sgMult"));
        QWidget *display =
            grid ? grid : window->findChild<QLineEdit *>(QStringLiteral("edResultDec"));
        for (QWidget *own : {window->findChild<QWidget *>(QStringLiteral("StaticText1")),
                             window->findChild<QWidget *>(QStringLiteral("Label18")),
                             window->findChild<QWidget *>(QStringLiteral("btClose")), display}) {
            QVERIFY(own);
            QCOMPARE(face(own)->parent(), top);
            QVERIFY2(top->indexOfChild(face(own)) >= 0, qPrintable(own->objectName()));
        }
        // Hit-testing: a switch through the circuit; the hint set in the drawing directly.
        QWidget *first = window->Switches[0].Image;
        const QPoint onSwitch = first->mapToGlobal(first->rect().center());
        QCOMPARE(top->childAt(onSwitch.x(), onSwitch.y()), circuit);
        QCOMPARE(circuit->childAt(onSwitch.x(), onSwitch.y()), face(first));
        QVERIFY(circuit->rect().contains(face(first)->rect()));
        QWidget *hint = window->findChild<QWidget *>(QStringLiteral("Label18"));
        const QPoint onHint = hint->mapToGlobal(hint->rect().center());
        QCOMPARE(top->childAt(onHint.x(), onHint.y()), face(hint));
    }

    void partsSayWhatTheyAre() {
        TfBinMult22 *w = fBinMult22;
        QVERIFY(showActive(w));
        QCOMPARE(face(w->imSwitchA1)->role(), QAccessible::CheckBox);
        QCOMPARE(face(w->imSwitchA1)->text(QAccessible::Name), QStringLiteral("Switch A1"));
        QCOMPARE(face(w->shLedA1)->role(), QAccessible::Graphic);
        QCOMPARE(face(w->shLedA1)->text(QAccessible::Name), QStringLiteral("LED A1, dark"));
        QCOMPARE(face(w->laA1)->text(QAccessible::Name), QStringLiteral("A1"));
        QCOMPARE(w->laA1->text(), QStringLiteral("A\u2081")); // the drawing keeps its subscript
        clickAt(w, w->imSwitchA1);
        clickAt(w, w->imSwitchB1);
        QVERIFY(face(w->imSwitchA1)->state().checked);
        QVERIFY(!face(w->imSwitchA0)->state().checked);
        QCOMPARE(face(w->shLedC2)->text(QAccessible::Name), QStringLiteral("LED C2, lit"));
        QCOMPARE(face(w->Image1)->text(QAccessible::Name), QStringLiteral("A1 and B1: 1"));
        QCOMPARE(face(w->Image1)->role(), QAccessible::Graphic);
        QCOMPARE(w->Image1->toolTip(), QStringLiteral("A1 \u00b7 B1 = 1")); // tooltip unchanged
        QCOMPARE(face(w->Image2)->text(QAccessible::Name),
                 QStringLiteral("Half adder: 1 + 0 = sum 1, carry 0"));
    }

    // One toggle: one announcement, the switch and its new state, then the product.
    void aToggleIsOneAnnouncement_data() {
        QTest::addColumn<CircuitWindow *>("window");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("2x2 A1 alone") << static_cast<CircuitWindow *>(fBinMult22) << "a1"
                                      << "A1 closed. Product 0, binary 0 0 0 0";
        QTest::newRow("2x2 B1 after A1") << static_cast<CircuitWindow *>(fBinMult22) << "a1b1"
                                         << "B1 closed. Product 4, binary 0 1 0 0";
        QTest::newRow("2x2 A1 open again") << static_cast<CircuitWindow *>(fBinMult22) << "a1b1a1"
                                           << "A1 open. Product 0, binary 0 0 0 0";
        QTest::newRow("4x3 B0 after A0") << static_cast<CircuitWindow *>(fBinMult43) << "a0b0"
                                         << "B0 closed. Product 1, binary 0 0 0 0 0 0 1";
    }
    void aToggleIsOneAnnouncement() {
        QFETCH(CircuitWindow *, window);
        QFETCH(QString, keys);
        QFETCH(QString, spoken);
        QVERIFY(showActive(window));
        typeKeys(window, keys.left(keys.size() - 2));
        QSignalSpy said(window->announcer(), &Announcer::announced);
        typeKeys(window, keys.right(2));
        QCOMPARE(said.size(), 1);
        QCOMPARE(said[0][0].toString(), spoken);
        QPointer<AnnouncerVoice> voice = window->announcer()->voice();
        QVERIFY(voice);
        QCOMPARE(face(voice)->role(), QAccessible::Notification);
        QCOMPARE(face(voice)->text(QAccessible::Name), spoken);
        // Orca speaks a notification as it appears; it goes with its window, so opening
        // the window again does not repeat it.
        QVERIFY(voice->isVisible());
        window->hide();
        QVERIFY(!voice);
    }

    // Each message keeps its own words: a screen reader that asks late what the first of
    // two quick messages said still hears the first.
    void eachMessageKeepsItsWords() {
        QVERIFY(showActive(fBinMult22));
        Announcer *announcer = fBinMult22->announcer();
        announcer->announce(QStringLiteral("Delay 0: B1 rises to 1."));
        QAccessibleInterface *first = face(announcer->voice());
        announcer->announce(QStringLiteral("Delay 1: nothing changes."));
        QCOMPARE(first->text(QAccessible::Name), QStringLiteral("Delay 0: B1 rises to 1."));
        QCOMPARE(face(announcer->voice())->text(QAccessible::Name),
                 QStringLiteral("Delay 1: nothing changes."));
        QVERIFY(announcer->voice()->isVisible());
        fBinMult22->hide();
    }

    // What reaches the screen reader: changes of the parts that carry meaning, and the
    // announcer appearing; not the wires, not parts appearing with their window, not the
    // digit-by-digit rewriting of the number displays.
    void decorationsStayQuiet_data() {
        QTest::addColumn<QWidget *>("widget");
        QTest::addColumn<int>("event");
        QTest::addColumn<bool>("reaches");
        TfBinMult43 *w = fBinMult43;
        QWidget *wire = w->findChild<ShapeWidget *>(QStringLiteral("Shape2"));
        QTest::newRow("wire appears") << wire << int(QAccessible::ObjectShow) << false;
        QTest::newRow("wire renamed") << wire << int(QAccessible::NameChanged) << false;
        QTest::newRow("switch bar moves")
            << static_cast<QWidget *>(w->shSwitchA0a) << int(QAccessible::LocationChanged) << false;
        QTest::newRow("LED appears")
            << static_cast<QWidget *>(w->shLedA0) << int(QAccessible::ObjectShow) << false;
        QTest::newRow("LED renamed")
            << static_cast<QWidget *>(w->shLedA0) << int(QAccessible::NameChanged) << true;
        QTest::newRow("display rewritten")
            << static_cast<QWidget *>(w->edResultBin) << int(QAccessible::TextUpdated) << false;
        w->announcer()->announce(QStringLiteral("A0 closed."));
        QTest::newRow("announcement appears") << static_cast<QWidget *>(w->announcer()->voice())
                                              << int(QAccessible::ObjectShow) << true;
        QTest::newRow("the window itself")
            << static_cast<QWidget *>(w) << int(QAccessible::ObjectShow) << true;
        QTest::newRow("main window's memo")
            << static_cast<QWidget *>(fBinMult->Memo1) << int(QAccessible::TextCaretMoved) << true;
    }
    void decorationsStayQuiet() {
        QFETCH(QWidget *, widget);
        QFETCH(int, event);
        QFETCH(bool, reaches);
        QVERIFY(widget);
        QAccessibleEvent happened(widget, static_cast<QAccessible::Event>(event));
        QCOMPARE(screenreader::reachesScreenReader(&happened), reaches);
    }

    void numbersOnTheirKey_data() {
        QTest::addColumn<CircuitWindow *>("window");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("2x2 2 x 2") << static_cast<CircuitWindow *>(fBinMult22) << "a1b1"
                                   << "Number 1: 2, Number 2: 2, Result: 4";
        QTest::newRow("4x2 3 x 15") << static_cast<CircuitWindow *>(fBinMult42) << "a0a1b0b1b2b3"
                                    << "Number 1: 3, Number 2: 15, Result: 45";
        QTest::newRow("4x3 7 x 15") << static_cast<CircuitWindow *>(fBinMult43) << "a0a1a2b0b1b2b3"
                                    << "Multiplier: 7, Multiplicand: 15, Result: 105";
        // Shown again, the window is reset and its display keeps the product before.
        QTest::newRow("4x3 after a reset")
            << static_cast<CircuitWindow *>(fBinMult43) << ""
            << "The display shows 7 times 15 equals 105, from before; all switches are open.";
        QTest::newRow("4x3 all open again") << static_cast<CircuitWindow *>(fBinMult43) << "a0a0"
                                            << "Multiplier: 0, Multiplicand: 0, Result: 0";
    }
    void numbersOnTheirKey() {
        QFETCH(CircuitWindow *, window);
        QFETCH(QString, keys);
        QFETCH(QString, spoken);
        QVERIFY(showActive(window));
        typeKeys(window, keys);
        QSignalSpy said(window->announcer(), &Announcer::announced);
        QTest::keyClick(window->windowHandle(), Qt::Key_N);
        QCOMPARE(said.size(), 1);
        QCOMPARE(said[0][0].toString(), spoken);
    }

    // The help lists the bits and every action of the window with its key, also one
    // added later, and F1 shows it.
    void keyboardHelpListsEveryAction() {
        TfBinMult42 *w = fBinMult42;
        auto *later = new QAction(QStringLiteral("&Levels view"), w);
        later->setShortcut(QKeySequence(Qt::Key_L));
        w->addAction(later);
        const QString help = w->keyboardHelp();
        delete later;
        QVERIFY2(help.contains(QStringLiteral("A0, A1, B0, B1, B2, B3")), qPrintable(help));
        QVERIFY2(help.contains(QStringLiteral("Read the numbers: N")), qPrintable(help));
        QVERIFY2(help.contains(QStringLiteral("Keyboard help: F1")), qPrintable(help));
        QVERIFY2(help.contains(QStringLiteral("Levels view: L")), qPrintable(help));

        QVERIFY(showActive(w));
        QString shown;
        QTimer::singleShot(0, w, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (box) {
                shown = box->text();
                box->accept();
            }
        });
        QTest::keyClick(w->windowHandle(), Qt::Key_F1);
        QCOMPARE(shown, w->keyboardHelp());
    }

    void mainWindowHelp() {
        const QString help = fBinMult->keyboardHelp();
        QVERIFY2(help.contains(QStringLiteral("F10 opens the menus")), qPrintable(help));
        QVERIFY2(help.contains(QStringLiteral("Alt pressed and released alone")), qPrintable(help));
        QVERIFY2(help.contains(QStringLiteral("Keyboard help: F1")), qPrintable(help));
        QVERIFY2(help.contains(QStringLiteral("explanations")), qPrintable(help));
    }

    void windowsDescribeTheirKeys_data() { windowsTable(); }
    void windowsDescribeTheirKeys() {
        QFETCH(CircuitWindow *, window);
        const QString description = face(window)->text(QAccessible::Description);
        QVERIFY2(description.contains(QStringLiteral("Type a switch's name")),
                 qPrintable(description));
        QVERIFY(description.contains(QStringLiteral("N reads the numbers")));
    }

    // Row and column headers come from the grid's caption cells; the headers stay hidden.
    void gridHasRealHeaders_data() {
        QTest::addColumn<QTableWidget *>("grid");
        QTest::addColumn<int>("bitColumns");
        QTest::newRow("2x2") << static_cast<QTableWidget *>(fBinMult22->sgMult) << 4;
        QTest::newRow("4x2") << static_cast<QTableWidget *>(fBinMult42->sgMult) << 6;
    }
    void gridHasRealHeaders() {
        QFETCH(QTableWidget *, grid);
        QFETCH(int, bitColumns);
        auto *window = static_cast<CircuitWindow *>(grid->window());
        QVERIFY(showActive(window));
        typeKeys(window, QStringLiteral("a1"));
        QVERIFY(grid->horizontalHeader()->isHidden());
        QVERIFY(grid->verticalHeader()->isHidden());
        QAccessibleTableInterface *table = face(grid)->tableInterface();
        QVERIFY(table);
        const int decimal = bitColumns + 2;
        // Qt hands out new header cells on every call and leaves them to the caller.
        const auto header = [](QAccessibleInterface *cell, bool row) {
            QAccessibleTableCellInterface *inTable = cell->tableCellInterface();
            const QList<QAccessibleInterface *> cells =
                row ? inTable->rowHeaderCells() : inTable->columnHeaderCells();
            const QString name = cells.size() == 1 ? cells[0]->text(QAccessible::Name)
                                                   : QStringLiteral("%1 headers").arg(cells.size());
            for (QAccessibleInterface *made : cells)
                QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
            return name;
        };
        QAccessibleInterface *cell = table->cellAt(1, decimal);
        QVERIFY(cell);
        QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("Number 1: 2"));
        QCOMPARE(header(cell, true), QStringLiteral("Number 1"));
        QCOMPARE(header(cell, false), QStringLiteral("Decimal"));
        QAccessibleInterface *bit = table->cellAt(3, bitColumns);
        QCOMPARE(bit->text(QAccessible::Name), QStringLiteral("0"));
        QCOMPARE(header(bit, true), QStringLiteral("Result"));
        QCOMPARE(header(bit, false), QStringLiteral("Bit 0"));
        QCOMPARE(header(table->cellAt(2, bitColumns + 1), false), QStringLiteral("Hexadecimal"));
    }

    // With a screen reader on, the explanations follow the buttons in the tab order, in
    // the layout's order, and get a caret; the buttons keep theirs and the first keeps
    // the focus.
    void explanationsJoinTheTabOrder() {
        TfBinMult *main = fBinMult;
        const QList<QWidget *> memos = {main->Memo1, main->Memo2, main->Memo3, main->Memo4};
        for (QWidget *memo : memos)
            QCOMPARE(memo->focusPolicy(), Qt::NoFocus); // no screen reader here
        QWidget *previous = main->btBinMult43;
        for (QWidget *memo : {main->Memo4, main->Memo3, main->Memo1, main->Memo2}) {
            screenreader::joinTabOrder(memo, previous);
            previous = memo;
        }
        // Tab from the first button, all the way round.
        QStringList order;
        QWidget *next = main->btBinMult22;
        do {
            order << next->objectName();
            do
                next = next->nextInFocusChain();
            while (!(next->focusPolicy() & Qt::TabFocus));
        } while (next != main->btBinMult22 && order.size() < 20);
        QCOMPARE(order, QStringList({"btBinMult22", "btBinMult42", "btBinMult43", "Memo4", "Memo3",
                                     "Memo1", "Memo2"}));
        QCOMPARE(main->focusWidget(), main->btBinMult22);
        QVERIFY(main->Memo1->textInteractionFlags() & Qt::TextSelectableByKeyboard);
        QVERIFY(main->Memo1->isReadOnly());
    }
};

QTEST_MAIN(TestScreenReader)
#include "tst_screenreader.moc"
