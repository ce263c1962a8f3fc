// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
// The "Every input" table of each circuit window: its rows against plain arithmetic and
// the circuit's timing, following the window, setting the switches, counting through
// and its export.

#include "circuits/circuitstate.h"
#include "circuittest.h"
#include "everyinput/counting.h"
#include "everyinput/inputtable.h"
#include "windows/panelcommand.h"
#include "everyinput/tableexport.h"
#include "panel/imagewidget.h"
#include "screenreader/announcer.h"
#include "signalview/replay.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>

#include <bit>

using namespace circuittest;

namespace {

PanelCommand *command(CircuitWindow *window) {
    return window->findChild<PanelCommand *>(QStringLiteral("everyInputCommand"));
}

// The table as a person opens it: T on the window.
InputTable *openTable(CircuitWindow *window) {
    if (InputTable *table = window->findChild<InputTable *>(); table && table->isVisible())
        return table;
    QTest::keyClick(window, Qt::Key_T);
    return window->findChild<InputTable *>();
}

int rowOf(const CircuitKind &kind, int a, int b) {
    return a << kind.multiplicandBits | b;
}

int presentRow(const CircuitKind &kind, CircuitWindow *window) {
    int a = 0, b = 0;
    for (int i = 0; i < kind.multiplierBits; ++i)
        a |= (window->SwitchStates[i] ? 1 : 0) << i;
    for (int i = 0; i < kind.multiplicandBits; ++i)
        b |= (window->SwitchStates[kind.multiplierBits + i] ? 1 : 0) << i;
    return rowOf(kind, a, b);
}

// Clicks the switches, from the first, that differ from row's operands.
void clickSwitchesTo(const CircuitKind &kind, CircuitWindow *window, int row) {
    const int bits = kind.multiplierBits + kind.multiplicandBits;
    const int a = row >> kind.multiplicandBits, b = row & ((1 << kind.multiplicandBits) - 1);
    for (int i = 0; i < bits; ++i) {
        const bool on =
            i < kind.multiplierBits ? (a >> i & 1) : (b >> (i - kind.multiplierBits) & 1);
        if (window->SwitchStates[i] != on)
            clickAt(window, window->Switches[i].Image);
    }
}

// Everything a switch cycle leaves behind: the switches and LEDs as drawn, the numbers,
// the circuit's state through the last change, the replay's offer and what was said.
QStringList snapshot(CircuitWindow *window) {
    QStringList all;
    for (const TSwitch &part : std::as_const(window->Switches))
        all << QStringLiteral("%1@%2").arg(part.Image->objectName()).arg(part.Image->y());
    for (const ShapeWidget *led : std::as_const(window->Leds))
        all << led->objectName() + QString::number(led->brushStyle());
    if (const auto *grid = window->findChild<const QTableWidget *>(QStringLiteral("sgMult")))
        for (int row = 0; row < grid->rowCount(); ++row)
            for (int column = 0; column < grid->columnCount(); ++column)
                all << gridCell(grid, column, row);
    for (const QLineEdit *edit : window->findChildren<const QLineEdit *>())
        all << edit->objectName() + edit->text();
    for (const TTimedBit &bit : window->state().timed())
        all << QStringLiteral("%1/%2").arg(bit.Before).arg(bit.Levels);
    all << QString::number(window->replay()->action()->isEnabled())
        << window->announcer()->lastMessage();
    return all;
}

} // namespace

class TestEveryInput : public QObject {
    Q_OBJECT

    CircuitFixture fixture;

private slots:
    void initTestCase() {
        fixture.initTestCase();
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    }
    void init() {
        if (QTest::currentDataTag()) // a window's row
            fixture.init();
    }
    void cleanup() {
        for (const CircuitKind &kind : circuitKinds())
            if (PanelCommand *every = command(kind.window()))
                if (every->action()->isChecked())
                    every->action()->trigger();
        fixture.cleanup();
    }
    void cleanupTestCase() { fixture.cleanupTestCase(); }

    // Until T, the window holds nothing of the table; T shows it beside the drawing, wider
    // by it, and T again hides it and gives the width back.
    void tOpensAndCloses_data() { windowRows(); }
    void tOpensAndCloses() {
        QFETCH(const CircuitKind *, kind);
        CircuitWindow *window = kind->window();
        const int width = window->width();
        QVERIFY(command(window));
        QVERIFY(window->actions().contains(command(window)->action()));
        if (!window->findChild<InputTable *>())
            QVERIFY(!window->findChild<QWidget *>(QStringLiteral("panels")));
        InputTable *table = openTable(window);
        QVERIFY(table && table->isVisible());
        QTRY_VERIFY(window->width() > width);
        QCOMPARE(table->table()->rowCount(), 1 << (kind->multiplierBits + kind->multiplicandBits));
        QTest::keyClick(window, Qt::Key_T);
        QVERIFY(!table->isVisible());
        QTRY_COMPARE(window->width(), width);
    }

    // Every row as plain arithmetic has it, and its settling column as the window's state
    // times the same change: the slowest product bit after a change from the row before.
    void everyRowIsArithmetic_data() { windowRows(); }
    void everyRowIsArithmetic() {
        QFETCH(const CircuitKind *, kind);
        CircuitWindow *window = kind->window();
        const QTableWidget *table = openTable(window)->table();
        const int rows = 1 << (kind->multiplierBits + kind->multiplicandBits);
        const int bBits = kind->multiplicandBits;
        const int cBits = kind->multiplierBits + bBits;
        const auto binary = [](int value, int digits) {
            QString text;
            for (int bit = digits - 1; bit >= 0; --bit)
                text += QLatin1Char(value >> bit & 1 ? '1' : '0');
            return text;
        };
        const auto inputsOf = [&](int row) {
            std::vector<bool> bits;
            for (int i = 0; i < kind->multiplierBits; ++i)
                bits.push_back((row >> (bBits + i) & 1) != 0);
            for (int i = 0; i < bBits; ++i)
                bits.push_back((row >> i & 1) != 0);
            return bits;
        };
        QCOMPARE(table->rowCount(), rows);
        QStringList wrong;
        for (int row = 0; row < rows; ++row) {
            const int a = row >> bBits, b = row & ((1 << bBits) - 1);
            CircuitState state(window->state().model());
            state.reset(inputsOf((row + rows - 1) % rows));
            state.toggle(inputsOf(row));
            int settling = 0;
            for (int k = 0; k < cBits; ++k)
                settling = std::max(settling, state.settledAfter(state.model().productSlot(k)));
            const QStringList expected = {binary(a, kind->multiplierBits),
                                          QString::number(a),
                                          binary(b, bBits),
                                          QString::number(b),
                                          binary(a * b, cBits),
                                          QString::number(a * b),
                                          QString::number(settling)};
            QStringList shown;
            for (int column = 0; column < table->columnCount(); ++column)
                shown << table->item(row, column)->text();
            if (shown != expected)
                wrong << QStringLiteral("row %1: %2 instead of %3")
                             .arg(row)
                             .arg(shown.join(QLatin1Char(' ')), expected.join(QLatin1Char(' ')));
        }
        QCOMPARE(wrong.join(QLatin1Char('\n')), QString());
    }

    // Where one switch makes the change into a row (B0, into every odd row), the window's
    // LEDs say the same settling as the row's column.
    void settlingMatchesTheWindow_data() { windowRows(); }
    void settlingMatchesTheWindow() {
        QFETCH(const CircuitKind *, kind);
        CircuitWindow *window = kind->window();
        InputTable *panel = openTable(window);
        const int cBits = kind->multiplierBits + kind->multiplicandBits;
        for (int row = 1; row < panel->table()->rowCount(); row += 2) {
            panel->setRow(row - 1);
            clickAt(window, window->Switches[kind->multiplierBits].Image);
            int slowest = 0;
            for (int k = 0; k < cBits; ++k)
                slowest = std::max(
                    slowest, window->state().settledAfter(window->state().model().productSlot(k)));
            QCOMPARE(panel->table()->item(row, 6)->text(), QString::number(slowest));
        }
    }

    // After every toggle the present row is the one highlighted, and it is in view.
    void followsEveryToggle_data() { windowRows(); }
    void followsEveryToggle() {
        QFETCH(const CircuitKind *, kind);
        CircuitWindow *window = kind->window();
        const QTableWidget *table = openTable(window)->table();
        const int bits = kind->multiplierBits + kind->multiplicandBits;
        // Every switch closed one by one, then opened again in the same order.
        for (int step = 0; step < 2 * bits; ++step) {
            clickAt(window, window->Switches[step % bits].Image);
            const int row = presentRow(*kind, window);
            QCOMPARE(table->currentRow(), row);
            const QList<QTableWidgetItem *> selected = table->selectedItems();
            QCOMPARE(selected.size(), table->columnCount());
            QVERIFY(std::ranges::all_of(selected, [&](auto *cell) { return cell->row() == row; }));
            QVERIFY(table->viewport()->rect().contains(table->visualItemRect(selected.first())));
        }
    }

    // Clicking a row toggles each switch that differs once, and leaves the window exactly
    // as clicking those switches would; for every row, from the row clicked before.
    void clickingARowIsClickingItsSwitches_data() { windowRows(); }
    void clickingARowIsClickingItsSwitches() {
        QFETCH(const CircuitKind *, kind);
        CircuitWindow *window = kind->window();
        QTableWidget *table = openTable(window)->table();
        int clicks = 0;
        for (const TSwitch &part : std::as_const(window->Switches))
            connect(part.Image, &ImageWidget::clicked, table, [&] { ++clicks; });
        // A stride through the rows, so the changes differ in many switches.
        const int rows = table->rowCount();
        for (int n = 1; n <= rows; ++n) {
            const int from = presentRow(*kind, window);
            const int row = n * 37 % rows;
            table->scrollToItem(table->item(row, 0));
            clicks = 0;
            const QRect cell = table->visualItemRect(table->item(row, 1));
            QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                              table->viewport()->mapTo(window, cell.center()));
            QCOMPARE(clicks, std::popcount(static_cast<unsigned>(from ^ row)));
            QCOMPARE(presentRow(*kind, window), row);
            const QStringList byRow = snapshot(window);
            clickSwitchesTo(*kind, window, from);
            clickSwitchesTo(*kind, window, row);
            QCOMPARE(byRow, snapshot(window));
        }
    }

    // Enter sets the switches to the focused row; Space counts through at the speed + and
    // − set, each step one row on, and stops at the last row; Space and Escape pause.
    void keysCountThrough_data() { windowRows(); }
    void keysCountThrough() {
        QFETCH(const CircuitKind *, kind);
        CircuitWindow *window = kind->window();
        InputTable *panel = openTable(window);
        QTableWidget *table = panel->table();
        QTRY_VERIFY(table->hasFocus());
        const int last = table->rowCount() - 1;
        table->setCurrentCell(last - 4, 0);
        QTest::keyClick(table, Qt::Key_Return);
        QCOMPARE(presentRow(*kind, window), last - 4);

        const int second = panel->counting()->interval();
        QCOMPARE(second, 1000);
        QTest::keyClick(table, Qt::Key_Minus);
        QVERIFY(panel->counting()->interval() > second);
        for (int i = 0; i < 10; ++i)
            QTest::keyClick(table, Qt::Key_Plus);
        QVERIFY(panel->counting()->interval() <= 50);

        QList<int> visited;
        connect(panel->counting(), &Counting::step, table,
                [&] { visited << presentRow(*kind, window); });
        QTest::keyClick(table, Qt::Key_Space);
        QVERIFY(panel->counting()->running());
        QTRY_VERIFY(!panel->counting()->running());
        QCOMPARE(visited, QList<int>({last - 3, last - 2, last - 1, last}));
        // The LEDs followed: the product's lit as (last A) x (last B) has its bits.
        const int bits = kind->multiplierBits + kind->multiplicandBits;
        const int product = (last >> kind->multiplicandBits) * ((1 << kind->multiplicandBits) - 1);
        for (int k = 0; k < bits; ++k)
            QCOMPARE(window->Leds[bits + k]->brushStyle() == Qt::SolidPattern,
                     (product >> k & 1) != 0);

        // From the last row it starts over; Escape and Space pause, the button resumes.
        QTest::keyClick(table, Qt::Key_Space);
        QCOMPARE(presentRow(*kind, window), 0);
        QTRY_VERIFY(presentRow(*kind, window) >= 1);
        QTest::keyClick(table, Qt::Key_Escape);
        QVERIFY(!panel->counting()->running());
        auto *button = window->findChild<QPushButton *>(QStringLiteral("everyInputCount"));
        QCOMPARE(button->text(), QStringLiteral("Count through every input"));
        clickAt(window, button);
        QVERIFY(panel->counting()->running());
        QCOMPARE(button->text(), QStringLiteral("Pause counting"));
        table->setFocus();
        QTest::keyClick(table, Qt::Key_Space);
        QVERIFY(!panel->counting()->running());
        // Hiding the table stops it too.
        QTest::keyClick(table, Qt::Key_Space);
        QTest::keyClick(window, Qt::Key_T);
        QVERIFY(!panel->counting()->running());
    }

    // Copied, the table is its headers and rows with tabs between the cells; saved, the
    // same with commas, read back whole; a file that cannot be written says why.
    void exportRoundTrips_data() { windowRows(); }
    void exportRoundTrips() {
        QFETCH(const CircuitKind *, kind);
        CircuitWindow *window = kind->window();
        InputTable *panel = openTable(window);
        const int rows = 1 << (kind->multiplierBits + kind->multiplicandBits);
        clickAt(window, window->findChild<QPushButton *>(QStringLiteral("everyInputCopy")));
        const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), rows + 2); // headers, rows, the empty end of the last line
        QCOMPARE(lines.first(),
                 QStringLiteral("A binary\tA\tB binary\tB\tC binary\tC\tGate delays"));
        for (int row = 0; row < rows; ++row) {
            const QStringList cells = lines[row + 1].split(QLatin1Char('\t'));
            QCOMPARE(cells.size(), 7);
            QCOMPARE(cells[1].toInt() * cells[3].toInt(), cells[5].toInt());
            QCOMPARE(cells[1].toInt() << kind->multiplicandBits | cells[3].toInt(), row);
            QCOMPARE(cells[4].toInt(nullptr, 2), cells[5].toInt());
        }

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("table.csv"));
        QString error;
        QVERIFY(saveCsv(*panel->table()->model(), path, &error));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QString csv = QString::fromUtf8(file.readAll());
        QCOMPARE(csv, lines.join(QLatin1Char('\n')).replace(QLatin1Char('\t'), QLatin1Char(',')));

        QVERIFY(!saveCsv(*panel->table()->model(), dir.filePath(QStringLiteral("no/such.csv")),
                         &error));
        QVERIFY(!error.isEmpty());
    }

    // A cell holding the separator or a quote is quoted as CSV readers expect.
    void quotesWhatNeedsIt() {
        QTableWidget table(1, 2);
        table.setHorizontalHeaderLabels({QStringLiteral("a,b"), QStringLiteral("say \"1\"")});
        table.setItem(0, 0, new QTableWidgetItem(QStringLiteral("plain")));
        table.setItem(0, 1, new QTableWidgetItem(QStringLiteral("x,y")));
        QCOMPARE(tableText(*table.model(), QLatin1Char(',')),
                 QStringLiteral("\"a,b\",\"say \"\"1\"\"\"\nplain,\"x,y\"\n"));
    }
};

QTEST_MAIN(TestEveryInput)
#include "tst_everyinput.moc"
