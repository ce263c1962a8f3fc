// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later

// A memo keeps its stored font while its every line stands whole on a line of its own and
// all of them within its height; otherwise its font shrinks, no further than it must and
// never below 11 pixels, when its window is first shown.

#include "windows/storedlayout.h"

#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QTest>

class TestStoredLayout : public QObject {
    Q_OBJECT

private slots:
    void memoFitsItsText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("extraWidth"); // over the widest line, at the stored font
        QTest::addColumn<int>("lines");      // the memo's height, in lines at the stored font
        QTest::addColumn<bool>("shrinks");
        const QString line = QStringLiteral("Each partial product is one AND gate.");
        const QString lines = QStringList(4, line).join(QLatin1Char('\n'));
        QTest::newRow("fits") << lines << 4 << 5 << false;
        QTest::newRow("a line a little too wide") << lines << -3 << 5 << true;
        QTest::newRow("a line too many") << lines << 4 << 3 << true;
        QTest::newRow("far too much")
            << QStringList(40, line).join(QLatin1Char('\n')) << 4 << 3 << true;
    }

    void memoFitsItsText() {
        QFETCH(QString, text);
        QFETCH(int, extraWidth);
        QFETCH(int, lines);
        QFETCH(bool, shrinks);
        QWidget window;
        window.resize(1200, 700);
        auto *memo = new QPlainTextEdit(&window);
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        memo->setProperty("pixelSize", 17);
        memo->setProperty("fontFamilies", QStringList{QStringLiteral("DejaVu Sans Mono")});
        memo->setPlainText(text);
        QFont stored = memo->font();
        stored.setPixelSize(17);
        stored.setFamilies({QStringLiteral("DejaVu Sans Mono")});
        stored.setStyleHint(QFont::Monospace);
        const QFontMetrics metrics(stored);
        const int margins = 2 * (memo->frameWidth() + 4);
        memo->setGeometry(10, 10,
                          metrics.horizontalAdvance(text.section(QLatin1Char('\n'), 0, 0)) +
                              margins + extraWidth,
                          lines * metrics.lineSpacing() + margins);

        applyStoredLayout(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const int size = memo->font().pixelSize();
        QCOMPARE(size < 17, shrinks);
        QVERIFY(size >= 11);
        QCOMPARE(textFits(memo), size > 11 || !shrinks);
        if (size < 17 && size > 11) {
            // No further than it must: one pixel larger does not fit.
            QFont larger = memo->font();
            larger.setPixelSize(size + 1);
            memo->setFont(larger);
            QVERIFY(!textFits(memo));
        }
    }
};

QTEST_MAIN(TestStoredLayout)

#include "tst_storedlayout.moc"
