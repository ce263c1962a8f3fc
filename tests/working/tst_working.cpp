// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later

// The working panel: every digit against plain arithmetic for every operand pair, the
// operands typed as numbers against clicking, the replay frame by frame, and the windows
// unchanged while the panel is off.

#include "circuits/circuitstate.h"
#include "circuits/multipliers.h"
#include "circuittest.h"
#include "panel/imagewidget.h"
#include "schematic/schematic.h"
#include "screenreader/announcer.h"
#include "signalview/replay.h"
#include "windows/picture.h"
#include "working/operandentry.h"
#include "working/workinglinks.h"
#include "working/workingpanel.h"
#include "working/workingtable.h"

#include <QAccessible>
#include <QAccessibleTableCellInterface>
#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>

#include <bit>

using namespace circuittest;

namespace {

Working *workingOf(CircuitWindow *w) {
    return w->findChild<Working *>(QStringLiteral("working"));
}

// The panel, made the first time the working shows.
WorkingPanel *panelOf(CircuitWindow *w) {
    return workingOf(w)->panel();
}

// Sets the operands by clicking each switch that differs.
void setOperands(CircuitWindow *w, int na, int a, int b) {
    for (qsizetype i = 0; i < w->Switches.size(); ++i) {
        const int bit = static_cast<int>(i) < na ? (a >> i & 1) : (b >> (i - na) & 1);
        if (w->SwitchStates[i] != (bit != 0))
            clickAt(w, w->Switches[i].Image);
    }
}

// One expected line: its name, then one text per column (bits high to low, then decimal).
struct Line {
    QString name;
    QStringList cells;
};

// A line holding value's `width` bits from weight `lowest` up, and the decimal text.
Line line(const QString &name, int columns, int value, int lowest, int width,
          const QString &decimal = {}) {
    Line l{name, QStringList(columns + 1)};
    for (int k = 0; k < width; ++k)
        l.cells[columns - 1 - (lowest + k)] = QString::number(value >> k & 1);
    l.cells[columns] = decimal;
    return l;
}

// The working of a × b on paper, worked out here from the numbers alone.
QList<Line> expectedWorking(int na, int nb, int a, int b) {
    const int columns = na + nb;
    const auto row = [&](int i) { return (a >> i & 1) ? b : 0; }; // Ai · B
    QList<Line> lines = {line(QStringLiteral("B"), columns, b, 0, nb, QString::number(b)),
                         line(QStringLiteral("Times A"), columns, a, 0, na, QString::number(a)),
                         line(QStringLiteral("Row A0 times B"), columns, row(0), 0, nb)};
    if (nb == 2) {
        const int p01 = row(0) >> 1 & 1, p10 = row(1) & 1, p11 = row(1) >> 1 & 1;
        const int first = p01 + p10, second = p11 + (first >> 1);
        Line carries{QStringLiteral("Carries"), QStringList(columns + 1)};
        carries.cells[columns - 1 - 2] = QString::number(first >> 1);
        carries.cells[columns - 1 - 3] = QString::number(second >> 1);
        lines << carries << line(QStringLiteral("Row A1 times B"), columns, row(1), 1, nb)
              << line(QStringLiteral("Half adder 1"), columns, first, 1, 2)
              << line(QStringLiteral("Half adder 2"), columns, second, 2, 2);
    } else {
        int above = row(0); // what the levels so far give, from weight `adder` up
        for (int adder = 0; adder + 1 < na; ++adder) {
            const int x = above >> 1, y = row(adder + 1), lowest = adder + 1;
            Line carries{QStringLiteral("Carries of adder %1").arg(adder + 1),
                         QStringList(columns + 1)};
            for (int k = 1; k <= 4; ++k) {
                const int mask = (1 << k) - 1;
                carries.cells[columns - 1 - (lowest + k)] =
                    QString::number(((x & mask) + (y & mask)) >> k);
            }
            lines << carries
                  << line(QStringLiteral("Row A%1 times B").arg(adder + 1), columns, y, lowest, nb)
                  << line(QStringLiteral("Adder %1").arg(adder + 1), columns, x + y, lowest, 5);
            above = x + y;
        }
    }
    lines << line(QStringLiteral("Product C"), columns, a * b, 0, columns,
                  QStringLiteral("= %1").arg(a * b));
    return lines;
}

// The gates' outputs one delay after `before`, with the inputs at a and b: each AND gate,
// and in each four-bit adder each full adder's half adders and OR gate, worked out gate by
// gate as the schematic wires them (X is the row above moved down one place, its top 0 in
// the first adder; Y the next row of AND gates).
struct Gates {
    bool p[3][4] = {};
    struct FullAdders {
        bool s1[4] = {}, c1[4] = {}, sum[4] = {}, c2[4] = {}, carryOut[4] = {};
    } adders[2];
};

Gates oneDelayOn(const Gates &before, int na, int a, int b) {
    Gates next;
    for (int i = 0; i < na; ++i)
        for (int j = 0; j < 4; ++j)
            next.p[i][j] = (a >> i & 1) && (b >> j & 1);
    for (int u = 0; u + 1 < na; ++u) {
        const Gates::FullAdders &was = before.adders[u];
        const Gates::FullAdders &first = before.adders[0];
        const bool x[4] = {
            u == 0 ? before.p[0][1] : first.sum[1], u == 0 ? before.p[0][2] : first.sum[2],
            u == 0 ? before.p[0][3] : first.sum[3], u == 0 ? false : first.carryOut[3]};
        Gates::FullAdders &now = next.adders[u];
        for (int k = 0; k < 4; ++k) {
            const bool y = before.p[u + 1][k], carryIn = k > 0 && was.carryOut[k - 1];
            now.s1[k] = x[k] != y;
            now.c1[k] = x[k] && y;
            now.sum[k] = was.s1[k] != carryIn;
            now.c2[k] = was.s1[k] && carryIn;
            now.carryOut[k] = was.c1[k] || was.c2[k];
        }
    }
    return next;
}

QList<Line> shownWorking(const WorkingTable *table) {
    QList<Line> lines;
    for (int r = 0; r < table->rowCount(); ++r) {
        Line l{table->verticalHeaderItem(r)->text(), {}};
        for (int c = 0; c < table->columnCount(); ++c)
            l.cells << table->item(r, c)->text();
        lines << l;
    }
    return lines;
}

QString differences(const QList<Line> &shown, const QList<Line> &expected) {
    QStringList wrong;
    if (shown.size() != expected.size())
        wrong << QStringLiteral("%1 lines, expected %2").arg(shown.size()).arg(expected.size());
    for (qsizetype r = 0; r < std::min(shown.size(), expected.size()); ++r)
        if (shown[r].name != expected[r].name || shown[r].cells != expected[r].cells)
            wrong << QStringLiteral("%1 [%2], expected %3 [%4]")
                         .arg(shown[r].name, shown[r].cells.join(QLatin1Char(',')),
                              expected[r].name, expected[r].cells.join(QLatin1Char(',')));
    return wrong.join(QLatin1String("; "));
}

// The store the program remembers its choices in.
QSettings remembered() {
    return QSettings(QStringLiteral("Pelmora"), QStringLiteral("binmult"));
}

// What a click leaves on a window: every switch part's and LED's place and look, the
// numbers shown and the working.
QStringList snapshot(CircuitWindow *w) {
    static const QRegularExpression part(QStringLiteral("^(?:im|sh)Switch|^shLed"));
    QStringList parts;
    for (const QWidget *child : w->findChildren<const QWidget *>(part)) {
        const auto *shape = qobject_cast<const ShapeWidget *>(child);
        const QRect at = child->geometry();
        parts << QStringLiteral("%1 %2,%3 %4x%5 %6")
                     .arg(child->objectName())
                     .arg(at.x())
                     .arg(at.y())
                     .arg(at.width())
                     .arg(at.height())
                     .arg(shape ? int(shape->brushStyle()) : -1);
    }
    parts.sort();
    parts << shownDisplay(w);
    for (const Line &l : shownWorking(panelOf(w)->table()))
        parts << l.cells;
    return parts;
}

void setRememberedShown(bool shown) {
    remembered().setValue(QStringLiteral("working/shown"), shown);
}

} // namespace

class TestWorking : public QObject {
    Q_OBJECT
    CircuitFixture fixture;
    QHash<QString, Schematic> m_drawn;

    // The input bits ("A1", "B0") the drawn nets at a picture's lead reach.
    QSet<QString> inputsAt(const Schematic &drawn, const QString &lead) const {
        static const QRegularExpression input(
            QStringLiteral("^(?:Switch([AB]\\d)\\.right|shLed([AB]\\d))$"));
        QSet<QString> bits;
        for (const Net &net : drawn.nets)
            if (net.contains(lead))
                for (const QString &terminal : net) {
                    const QRegularExpressionMatch match = input.match(terminal);
                    if (match.hasMatch())
                        bits << match.captured(1) + match.captured(2);
                }
        return bits;
    }

private slots:
    void initTestCase() {
        fixture.initTestCase();
        // The drawings as the schematic reader finds them, at their designed geometry.
        for (const CircuitKind &kind : circuitKinds())
            m_drawn.insert(kind.id, readSchematic(kind.window()));
    }
    void init() {
        setRememberedShown(false);
        fixture.init();
    }
    void cleanup() {
        for (const CircuitKind &kind : circuitKinds())
            workingOf(kind.window())->setShown(false);
        fixture.cleanup();
    }
    void cleanupTestCase() { fixture.cleanupTestCase(); }

    // Off, as it starts, the window is as designed: nothing added to it, its size. W
    // shows the panel right of the drawing, widens the window and remembers it for every
    // window; W again gives the same window back.
    void panelOffKeepsTheWindow_data() { windowRows(); }
    void panelOffKeepsTheWindow() {
        QFETCH(const CircuitKind *, kind);
        CircuitWindow *w = kind->window();
        Working *working = workingOf(w);
        QVERIFY(!working->action()->isChecked());
        QVERIFY(w->actions().contains(working->action()));
        // F1 lists its keys with the window's own.
        for (const char *key : {"Show the working", "Ctrl+A", "Ctrl+B"})
            QVERIFY2(w->keyboardHelp().contains(QLatin1String(key)), key);
        if (kind == circuitKinds().data()) // before the working first showed anywhere
            for (const CircuitKind &each : circuitKinds()) {
                QVERIFY(!panelOf(each.window()));
                QVERIFY(!each.window()->findChild<QWidget *>(QStringLiteral("panels")));
            }
        QVERIFY(!panelOf(w) || panelOf(w)->isHidden());
        const QSize designed = w->size();
        const auto visibleParts = [w] {
            QStringList names;
            // The announcer is a screen reader's alone, no bigger than a point.
            for (const QWidget *child : w->findChildren<const QWidget *>())
                if (child->isVisible() && !qobject_cast<const AnnouncerVoice *>(child))
                    names << child->objectName() + QLatin1Char(' ') +
                                 QLatin1String(child->metaObject()->className());
            names.sort();
            return names;
        };
        const QStringList designedParts = visibleParts();

        QTest::keyClick(w, Qt::Key_W);
        WorkingPanel *panel = panelOf(w);
        QVERIFY(panel && panel->isVisible());
        QVERIFY(working->action()->isChecked());
        QCOMPARE(w->announcer()->lastMessage(), QStringLiteral("The working shown"));
        QVERIFY(QTest::qWaitFor([&] { return w->width() > designed.width(); }));
        const auto *drawing = w->findChild<const QWidget *>(QStringLiteral("Shape1"));
        QVERIFY(panel->mapTo(w, QPoint()).x() >= drawing->geometry().right());
        QVERIFY(panel->mapTo(w, QPoint()).x() + panel->width() <= w->width());
        QVERIFY(remembered().value(QStringLiteral("working/shown")).toBool());
        // Another window opened now shows it too.
        CircuitWindow *other =
            circuitKinds()[static_cast<std::size_t>(kind - circuitKinds().data() + 1) % 3].window();
        QVERIFY(showActive(other));
        QVERIFY(panelOf(other) && panelOf(other)->isVisible());
        other->hide();
        QVERIFY(showActive(w));

        QTest::keyClick(w, Qt::Key_W);
        QVERIFY(!panel->isVisible());
        QCOMPARE(w->announcer()->lastMessage(), QStringLiteral("The working hidden"));
        QVERIFY(QTest::qWaitFor([&] { return w->size() == designed; }));
        QCOMPARE(visibleParts(), designedParts);
        QVERIFY(!remembered().value(QStringLiteral("working/shown")).toBool());
    }

    // Every operand pair of every window: each digit, each carry, each decimal and each
    // line's name as paper gives them.
    void everyDigitIsTheArithmetic_data() { windowRows(); }
    void everyDigitIsTheArithmetic() {
        QFETCH(const CircuitKind *, kind);
        CircuitWindow *w = kind->window();
        QTest::keyClick(w, Qt::Key_W);
        WorkingPanel *panel = panelOf(w);
        QVERIFY(panel->isVisible());
        const int na = kind->multiplierBits, nb = kind->multiplicandBits;
        for (int a = 0; a < 1 << na; ++a)
            for (int b = 0; b < 1 << nb; ++b) {
                setOperands(w, na, a, b);
                const QString wrong =
                    differences(shownWorking(panel->table()), expectedWorking(na, nb, a, b));
                QVERIFY2(wrong.isEmpty(),
                         qPrintable(QStringLiteral("%1 x %2: ").arg(a).arg(b) + wrong));
            }
    }

    // Hovering a partial-product digit outlines the AND gate the drawing wires to Ai and
    // Bj and the wire from it, and hovering that gate or wire marks the digit; an adder digit that
    // is a product bit outlines the wire to that bit's LED. The arrows move the same link.
    void digitsLinkToTheirGates_data() { windowRows(); }
    void digitsLinkToTheirGates() {
        QFETCH(const CircuitKind *, kind);
        CircuitWindow *w = kind->window();
        workingOf(w)->setShown(true);
        QVERIFY(QTest::qWaitFor([&] { return panelOf(w)->isVisible(); }));
        QCoreApplication::processEvents();
        WorkingTable *table = panelOf(w)->table();
        WorkingLinks *links = panelOf(w)->links();
        const Schematic &drawn = m_drawn[kind->id];
        const int columns = kind->multiplierBits + kind->multiplicandBits;
        const auto hoverCell = [&](int row, int column) {
            const QRect cell = table->visualRect(table->model()->index(row, column));
            QTest::mouseMove(w->windowHandle(), table->viewport()->mapTo(w, cell.center()));
        };
        int partials = 0, products = 0;
        for (int r = 0; r < table->rowCount(); ++r) {
            const QString name = table->verticalHeaderItem(r)->text();
            for (int c = 0; c < columns; ++c) {
                if (table->item(r, c)->text().isEmpty())
                    continue;
                const int weight = columns - 1 - c;
                hoverCell(r, c);
                const QList<QWidget *> outlined = links->outlined();
                if (name.startsWith(QLatin1String("Row A"))) {
                    const int i = name.mid(5, 1).toInt(), j = weight - i;
                    QVERIFY2(!outlined.isEmpty(), qPrintable(name));
                    QVERIFY(links->isVisible());
                    const QString gate = outlined.first()->objectName();
                    QCOMPARE(inputsAt(drawn, gate + QStringLiteral(".in1")) +
                                 inputsAt(drawn, gate + QStringLiteral(".in2")),
                             (QSet<QString>{QStringLiteral("A%1").arg(i),
                                            QStringLiteral("B%1").arg(j)}));
                    QVERIFY(outlined.size() > 1); // the wire from it
                    // The gate marks its digit.
                    QTest::mouseMove(w->windowHandle(),
                                     outlined.first()->mapTo(w, outlined.first()->rect().center()));
                    QCOMPARE(links->markedCell(), QPoint(c, r));
                    // So does the wire from it, at the middle of its longest bar.
                    const auto longest = std::ranges::max_element(
                        outlined.cbegin() + 1, outlined.cend(), {},
                        [](const QWidget *bar) { return std::max(bar->width(), bar->height()); });
                    QTest::mouseMove(w->windowHandle(),
                                     (*longest)->mapTo(w, (*longest)->rect().center()));
                    QCOMPARE(links->markedCell(), QPoint(c, r));
                    ++partials;
                } else if (name.startsWith(QLatin1String("Adder")) ||
                           name.startsWith(QLatin1String("Half adder"))) {
                    QVERIFY2(!outlined.isEmpty(), qPrintable(name));
                    // The adder's digits in the lowest place it gives the product: the
                    // first adder's lowest, every digit of the last.
                    const int unit = name.back().digitValue() - 1;
                    const int units = kind->multiplicandBits == 2 ? 2 : kind->multiplierBits - 1;
                    const int lowest = unit + 1;
                    if (unit + 1 == units || weight == lowest) {
                        const QString led = QStringLiteral("shLedC%1").arg(weight);
                        const SignalNet *net = nullptr;
                        for (const SignalNet &each : w->netlist().nets)
                            if (each.terminals.contains(led))
                                net = &each;
                        QVERIFY2(net, qPrintable(led));
                        QSet<QWidget *> wire(outlined.cbegin() + 1, outlined.cend());
                        QCOMPARE(wire, QSet<QWidget *>(net->shapes.cbegin(), net->shapes.cend()));
                        ++products;
                    }
                }
            }
        }
        QCOMPARE(partials, kind->multiplierBits * kind->multiplicandBits);
        QVERIFY(products > 0);
        // Away from the table and the gates, no outline.
        QTest::mouseMove(w->windowHandle(), QPoint(2, w->height() - 2));
        QVERIFY(links->outlined().isEmpty());
        // The arrows move the focus over the digits, with the same outline.
        const int row0 = 2; // Row A0 times B
        table->setFocus();
        table->setCurrentCell(row0, columns - 1);
        QWidget *lowest = links->outlined().value(0);
        QVERIFY(lowest);
        QTest::keyClick(table, Qt::Key_Left);
        QCOMPARE(table->currentColumn(), columns - 2);
        QVERIFY(!links->outlined().isEmpty());
        QVERIFY(links->outlined().first() != lowest);
        panelOf(w)->hide();
        QVERIFY(!links->isVisible());
    }

    // Copy, save and print take the window as it stands: the working too, while shown.
    void pictureHoldsTheWorking() {
        CircuitWindow *w = fBinMult42;
        QVERIFY(showActive(w));
        workingOf(w)->setShown(true);
        QVERIFY(QTest::qWaitFor([&] { return panelOf(w)->isVisible(); }));
        const QImage picture = WindowPicture::of(w)->image();
        const qreal scale = picture.devicePixelRatio();
        QCOMPARE(picture.width(), qRound(w->width() * scale));
        // The product line's digits are drawn where the table shows them.
        const WorkingTable *table = panelOf(w)->table();
        const QRect cell = table->visualRect(table->model()->index(table->rowCount() - 1, 0));
        const QRect at(table->viewport()->mapTo(w, cell.topLeft()) * scale, cell.size() * scale);
        QSet<QRgb> colours;
        for (int y = at.top(); y <= at.bottom(); ++y)
            for (int x = at.left(); x <= at.right(); ++x)
                colours << picture.pixel(x, y);
        QVERIFY2(colours.size() > 2, "the digit is missing from the picture");
    }

    // Orca's table commands read the rows and columns by name, and the bits read left to
    // right whatever the language's direction.
    void tableIsNamedForAScreenReader_data() { windowRows(); }
    void tableIsNamedForAScreenReader() {
        QFETCH(const CircuitKind *, kind);
        CircuitWindow *w = kind->window();
        workingOf(w)->setShown(true);
        const WorkingTable *table = panelOf(w)->table();
        const int columns = kind->multiplierBits + kind->multiplicandBits;
        QCOMPARE(table->columnCount(), columns + 1);
        for (int c = 0; c < columns; ++c)
            QCOMPARE(table->model()->headerData(c, Qt::Horizontal, Qt::AccessibleTextRole),
                     QStringLiteral("Bit %1").arg(columns - 1 - c));
        QCOMPARE(table->horizontalHeaderItem(columns)->text(), QStringLiteral("Decimal"));
        // Each cell as a screen reader gets it: with its row's and column's names. Qt hands
        // out new header cells on every call and leaves them to the caller.
        QAccessibleInterface *access = QAccessible::queryAccessibleInterface(panelOf(w)->table());
        QVERIFY(access && access->tableInterface());
        QCOMPARE(access->role(), QAccessible::Table);
        const auto header = [&](int row, int column, bool ofRow) {
            QAccessibleTableCellInterface *cell =
                access->tableInterface()->cellAt(row, column)->tableCellInterface();
            const QList<QAccessibleInterface *> cells =
                ofRow ? cell->rowHeaderCells() : cell->columnHeaderCells();
            const QString name = cells.size() == 1 ? cells[0]->text(QAccessible::Name)
                                                   : QStringLiteral("%1 headers").arg(cells.size());
            for (QAccessibleInterface *made : cells)
                QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
            return name;
        };
        const int product = table->rowCount() - 1;
        QCOMPARE(header(product, columns - 1, true), QStringLiteral("Product C"));
        QCOMPARE(header(product, columns - 1, false), QStringLiteral("Bit 0"));
        QCOMPARE(header(2, columns - 1, true), QStringLiteral("Row A0 times B"));
        QCOMPARE(table->layoutDirection(), Qt::LeftToRight);
        QApplication::setLayoutDirection(Qt::RightToLeft);
        QCOMPARE(table->layoutDirection(), Qt::LeftToRight);
        QVERIFY(table->visualRect(table->model()->index(0, 0)).x() <
                table->visualRect(table->model()->index(0, 1)).x());
        QApplication::setLayoutDirection(Qt::LeftToRight);
    }

    // A replay frame shows each digit at that gate delay: at delay 0 only the input has
    // moved, at the end the settled working stands again.
    void pictureHoldsTheWorking_data() {
        addWindowColumn();
        windowRow(circuitKinds()[1]);
    }
    void replayFramesShowTheDigitsAtTheirDelay_data() {
        addWindowColumn();
        windowRow(circuitKinds()[2]);
    }
    void replayFramesShowTheDigitsAtTheirDelay() {
        CircuitWindow *w = fBinMult43;
        workingOf(w)->setShown(true);
        setOperands(w, 3, 7, 15);
        clickAt(w, w->Switches[0].Image); // 6 x 15
        const WorkingTable *table = panelOf(w)->table();
        const int product = table->rowCount() - 1, decimal = table->columnCount() - 1;
        QList<QString> seen;
        const QObject listening;
        connect(w->replay(), &Replay::frameShown, &listening, [&](int delay) {
            seen << QString::number(delay) + QLatin1Char(':') +
                        table->item(product, decimal)->text();
        });
        w->replay()->play();
        playReplayToTheEnd(w->replay());
        QVERIFY(!w->replay()->running());
        QVERIFY(seen.size() > 2);
        QCOMPARE(seen.first(), QStringLiteral("0:= 105"));
        QCOMPARE(table->item(1, decimal)->text(), QStringLiteral("6"));
        QCOMPARE(seen.last(), QStringLiteral("-1:= 90"));
        QCOMPARE(differences(shownWorking(table), expectedWorking(3, 4, 6, 15)), QString());
    }

    // During a replay each adder's carries are its full adders' carries at that delay, as
    // they ripple, not what the settled sums imply.
    void replayCarriesRipple_data() {
        addWindowColumn();
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("toggled"); // switch index: A bits, then B bits
        const CircuitKind *w42 = &circuitKinds()[1], *w43 = &circuitKinds()[2];
        QTest::newRow("42 1x15, A1 closes") << w42 << 1 << 15 << 1;
        QTest::newRow("42 3x1, B1 closes") << w42 << 3 << 1 << 3;
        QTest::newRow("43 7x15, A0 opens") << w43 << 7 << 15 << 0;
        QTest::newRow("43 5x15, A1 closes") << w43 << 5 << 15 << 1;
    }
    void replayCarriesRipple() {
        QFETCH(const CircuitKind *, kind);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, toggled);
        CircuitWindow *w = kind->window();
        const int na = kind->multiplierBits, nb = kind->multiplicandBits, columns = na + nb;
        workingOf(w)->setShown(true);
        setOperands(w, na, a, b);
        clickAt(w, w->Switches[toggled].Image);
        const int newA = toggled < na ? a ^ 1 << toggled : a;
        const int newB = toggled < na ? b : b ^ 1 << (toggled - na);

        // Frame 0 holds the gates as they settled before; each frame after is one delay on.
        Gates settledBefore;
        for (int t = 0; t < 20; ++t)
            settledBefore = oneDelayOn(settledBefore, na, a, b);
        QList<Gates> frames{settledBefore};
        for (int t = 1; t < 20; ++t)
            frames << oneDelayOn(frames.last(), na, newA, newB);
        const auto carries = [&](const Gates &g, int u) {
            QStringList cells(columns + 1);
            for (int k = 1; k <= 4; ++k)
                cells[columns - 1 - (u + 1 + k)] = QString::number(g.adders[u].carryOut[k - 1]);
            return cells;
        };

        const WorkingTable *table = panelOf(w)->table();
        QStringList wrong;
        QSet<QString> seenCarries;
        const QObject listening;
        connect(w->replay(), &Replay::frameShown, &listening, [&](int delay) {
            if (delay < 0)
                return;
            for (int u = 0; u + 1 < na; ++u) {
                const QString name = QStringLiteral("Carries of adder %1").arg(u + 1);
                const QStringList expected = carries(frames.value(delay, frames.last()), u);
                for (const Line &l : shownWorking(table))
                    if (l.name == name && l.cells != expected)
                        wrong << QStringLiteral("delay %1, %2: [%3], expected [%4]")
                                     .arg(delay)
                                     .arg(name, l.cells.join(QLatin1Char(',')),
                                          expected.join(QLatin1Char(',')));
                seenCarries << QString::number(u) + expected.join(QString());
            }
        });
        w->replay()->play();
        QVERIFY(QTest::qWaitFor([&] { return !w->replay()->running(); }, 15000));
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1String("; "))));
        // The change moves the carries through more than their two settled states.
        QVERIFY(seenCarries.size() > 2);
    }

    // Typed operands: in range, the switches, LEDs and display end exactly as clicking
    // would leave them, one switch cycle per changed bit; anything else changes nothing
    // and says the range beside the field.
    void typedOperands_data() {
        addWindowColumn();
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("value"); // -1: refused
        QTest::addColumn<QString>("range");
        const auto &kinds = circuitKinds();
        const struct {
            const char *name;
            int kind, unit;
            const char *typed;
            int value;
        } rows[] = {
            {"22 A 2", 0, 0, "2", 2},
            {"22 A 3", 0, 0, "3", 3},
            {"22 A 4 too big", 0, 0, "4", -1},
            {"22 B 0x3", 0, 1, "0x3", 3},
            {"22 B empty", 0, 1, "", -1},
            {"42 B 15", 1, 1, "15", 15},
            {"42 B 0XA", 1, 1, "0XA", 10},
            {"42 B 16 too big", 1, 1, "16", -1},
            {"42 A negative", 1, 0, "-1", -1},
            {"43 A 7", 2, 0, "7", 7},
            {"43 A 0", 2, 0, "0", 0},
            {"43 A spaces", 2, 0, " 5 ", 5},
            {"43 A 8 too big", 2, 0, "8", -1},
            {"43 B 0xf", 2, 1, "0xf", 15},
            {"43 B junk", 2, 1, "seven", -1},
            {"43 B bare 0x", 2, 1, "0x", -1},
            {"43 B fraction", 2, 1, "1.5", -1},
            {"43 B 0x10 too big", 2, 1, "0x10", -1},
            {"43 B huge", 2, 1, "99999999999", -1},
        };
        for (const auto &r : rows) {
            const CircuitKind &kind = kinds[static_cast<std::size_t>(r.kind)];
            const int bits = r.unit == 0 ? kind.multiplierBits : kind.multiplicandBits;
            const int top = (1 << bits) - 1;
            QTest::newRow(r.name) << &kind << r.unit << QString::fromLatin1(r.typed) << r.value
                                  << QStringLiteral("0 to %1, or 0x0 to 0x%2")
                                         .arg(top)
                                         .arg(QString::number(top, 16).toUpper());
        }
    }
    void typedOperands() {
        QFETCH(const CircuitKind *, kind);
        QFETCH(int, unit);
        QFETCH(QString, typed);
        QFETCH(int, value);
        QFETCH(QString, range);
        CircuitWindow *w = kind->window();
        const int na = kind->multiplierBits;
        // From 1 x 1, so a number both closes and opens switches.
        setOperands(w, na, 1, 1);
        QTest::keyClick(w, unit == 0 ? Qt::Key_A : Qt::Key_B, Qt::ControlModifier);
        OperandEntry *entry = panelOf(w)->entry(unit);
        QVERIFY(entry->isVisible());
        QVERIFY(entry->hasFocus());
        // The field's text is selected: typing replaces it, Backspace empties it.
        QTest::keyClick(entry, Qt::Key_Backspace);
        QTest::keyClicks(entry, typed);
        const unsigned long before = MultiplierEvaluations;
        QTest::keyClick(entry, Qt::Key_Return);
        QVERIFY(w->isVisible()); // Enter is the field's, not the dialog's default button
        const int a = value < 0 || unit == 1 ? 1 : value;
        const int b = value < 0 || unit == 0 ? 1 : value;
        for (qsizetype i = 0; i < w->Switches.size(); ++i)
            QCOMPARE(w->SwitchStates[i], (i < na ? a >> i & 1 : b >> (i - na) & 1) != 0);
        QCOMPARE(shownDisplay(w), expectedDisplay(kind->format, a, b));
        const int changed = value < 0 ? 0 : std::popcount(static_cast<unsigned>(value ^ 1));
        QCOMPARE(MultiplierEvaluations - before, 2UL * static_cast<unsigned long>(changed));
        const WorkingTable *table = panelOf(w)->table();
        QCOMPARE(table->item(table->rowCount() - 1, table->columnCount() - 1)->text(),
                 QStringLiteral("= %1").arg(a * b));
        QCOMPARE(entry->message()->isVisible(), value < 0);
        if (value < 0)
            QVERIFY2(entry->message()->text().contains(range),
                     qPrintable(entry->message()->text()));
        // The same operands clicked from a fresh window leave the same window.
        const QStringList typedLeaves = snapshot(w);
        w->hide();
        QVERIFY(showActive(w));
        setOperands(w, na, a, b);
        QCOMPARE(typedLeaves, snapshot(w));
        // A right number afterwards clears the message.
        entry->setText(QStringLiteral("1"));
        QTest::keyClick(entry, Qt::Key_Enter);
        QVERIFY(!entry->message()->isVisible());
        QCOMPARE(shownDisplay(w),
                 expectedDisplay(kind->format, unit == 0 ? 1 : a, unit == 1 ? 1 : b));
    }
};

int main(int argc, char *argv[]) {
    // Settings go to a place of this run's own.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    TestWorking test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_working.moc"
