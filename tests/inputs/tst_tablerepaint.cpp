// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
// What counting through the "Every input" table repaints at each step: the two rows whose
// highlight moves, a whole page only when the next row comes in at the top, never the
// headings; and its cells look as the style draws them.

#include "circuittest.h"
#include "everyinput/counting.h"
#include "everyinput/inputtable.h"

#include <QHeaderView>
#include <QPaintEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableWidget>

using namespace circuittest;

namespace {

// Paint events of one widget and the height of the area they repainted.
struct Repaints : QObject {
    int paints = 0;
    int height = 0;
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
            height += static_cast<QPaintEvent *>(event)->region().boundingRect().height();
        }
        return false;
    }
};

} // namespace

class TestTableRepaint : public QObject {
    Q_OBJECT

    CircuitFixture fixture;

private slots:
    void initTestCase() { fixture.initTestCase(); }
    void init() {
        if (QTest::currentDataTag()) // a window's row
            fixture.init();
    }
    void cleanup() { fixture.cleanup(); }
    void cleanupTestCase() { fixture.cleanupTestCase(); }

    void countingRepaintsWhatChanges_data() { windowRows(); }
    void countingRepaintsWhatChanges() {
        QFETCH(const CircuitKind *, kind);
        CircuitWindow *window = kind->window();
        QTest::keyClick(window, Qt::Key_T);
        auto *panel = window->findChild<InputTable *>();
        QVERIFY(panel && panel->isVisible());
        QTableWidget *table = panel->table();
        panel->setRow(0);
        QCoreApplication::processEvents();
        Repaints view, headings, bar;
        table->viewport()->installEventFilter(&view);
        table->horizontalHeader()->viewport()->installEventFilter(&headings);
        table->verticalScrollBar()->installEventFilter(&bar);
        const int rowHeight = table->rowHeight(0);
        const int page = table->viewport()->height() / rowHeight;
        QStringList wrong;
        for (int row = 1; row < table->rowCount(); ++row) {
            const int scrolled = table->verticalScrollBar()->value();
            view.height = 0;
            emit panel->counting()->step();
            QCoreApplication::processEvents();
            QCOMPARE(table->currentRow(), row);
            if (!table->viewport()->rect().contains(
                    table->visualRect(table->model()->index(row, 0))))
                wrong << QStringLiteral("%1 out of view").arg(row);
            // Moved on within the page: the row left and the row reached, no more.
            if (table->verticalScrollBar()->value() == scrolled && view.height > 2 * rowHeight)
                wrong << QStringLiteral("%1 repainted %2 pixels down").arg(row).arg(view.height);
            // Scrolled: the row comes in at the top, unless the last page is reached.
            if (table->verticalScrollBar()->value() != scrolled &&
                table->verticalScrollBar()->value() != table->verticalScrollBar()->maximum() &&
                table->rowAt(0) != row)
                wrong << QStringLiteral("%1 scrolled to %2").arg(row).arg(table->rowAt(0));
        }
        QCOMPARE(wrong.join(QLatin1String("; ")), QString());
        QCOMPARE(headings.paints, 0);
        QVERIFY2(bar.paints <= table->rowCount() / std::max(1, page - 1) + 1,
                 qPrintable(QString::number(bar.paints)));
        QTest::keyClick(window, Qt::Key_T);
    }

    // Drawn by the style's own delegate the cells look the same, highlight included.
    void cellsLookAsTheStyleDrawsThem() {
        CircuitWindow *window = fBinMult43;
        QVERIFY(showActive(window));
        QTest::keyClick(window, Qt::Key_T);
        auto *panel = window->findChild<InputTable *>();
        QVERIFY(panel && panel->isVisible());
        QTableWidget *table = panel->table();
        panel->setRow(5);
        // Without the focus frame, which the style draws with a gradient of its own.
        table->clearFocus();
        QCoreApplication::processEvents();
        const QImage ours = table->viewport()->grab().toImage();
        QAbstractItemDelegate *plain = table->itemDelegate();
        QStyledItemDelegate styled;
        table->setItemDelegate(&styled);
        const QImage style = table->viewport()->grab().toImage();
        table->setItemDelegate(plain);
        QCOMPARE(ours, style);
        QTest::keyClick(window, Qt::Key_T);
    }
};

QTEST_MAIN(TestTableRepaint)
#include "tst_tablerepaint.moc"
