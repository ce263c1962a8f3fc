// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/startup.h"
#include "circuittest.h"
#include "windows/binmult.h"
#include "windows/binmult22.h"
#include "windows/binmult42.h"
#include "windows/binmult43.h"

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QFontInfo>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// Tests the main window by simulated input. The windows are built once, in initTestCase, and kept
// in m_windows until cleanupTestCase; init shows and activates the main window before each test.
// As the tests share these windows, one that resizes or opens something has to put it back. Clicks
// pass through the native window, so a modal window blocks them as it would a person's. A call
// that blocks in a modal loop is watched by timers: WhenShown inspects and closes the expected
// window, StrayWindowCatcher closes unexpected circuit windows.
QWidget *control(const QString &name) {
    return fBinMult->findChild<QWidget *>(name);
}

// Matches the type as well as the name, so a widget of another class under this name gives null.
QPlainTextEdit *memo(const QString &name) {
    return fBinMult->findChild<QPlainTextEdit *>(name);
}

// Clicks the way a person does: into the window that shows the widget, so a covered or
// modally blocked widget does not get the click.
void click(QWidget *widget, QPoint local) {
    QWidget *window = widget->window();
    // A widget may have no window handle before it is first shown, and the click needs one to be
    // sent to.
    if (!window->isVisible() || !window->windowHandle()) {
        // Fails the test by the warning rule, where a QVERIFY could not.
        qWarning("click on %s, which is not shown", qPrintable(widget->objectName()));
        return;
    }
    // Mapped to the window's coordinates; Qt then finds the widget under that point itself, which
    // need not be the one passed in.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, widget->mapTo(window, local));
}

void click(QWidget *widget) {
    // For a button of 175 by 31 this is (87, 15) in the button's own coordinates.
    click(widget, widget->rect().center());
}

void clickMenuBarItem(QMenu *menu) {
    QMenuBar *bar = fBinMult->menuBar();
    // A menu's title is no widget of its own: the bar tells where it draws the title, and the
    // click goes to the bar.
    click(bar, bar->actionGeometry(menu->menuAction()).center());
}

// Reads the globals anew at each call; startsWithOnlyTheMainWindowShown checks that the three are
// set and distinct.
QList<CircuitWindow *> circuitWindows() {
    return {fBinMult22, fBinMult42, fBinMult43};
}

// Top-level widgets include menus and message boxes, so comparing this list with the main window
// alone also shows that no popup or box was left open.
QList<QWidget *> visibleWindows() {
    QList<QWidget *> result;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->isVisible())
            result << widget;
    return result;
}

// Runs `inspect` on the window that `find` returns as soon as it shows up, from inside the
// call that shows it; the caller then makes that call. `inspect` must close the window,
// or a modal call never returns. Stops looking when it goes out of scope.
class WhenShown {
public:
    // Both functions are copied into the connection, so temporaries will do; what they capture by
    // reference must outlive this object.
    WhenShown(std::function<QWidget *()> find, std::function<void(QWidget *)> inspect) {
        QObject::connect(&m_timer, &QTimer::timeout, [this, find, inspect] {
            if (QWidget *window = find()) {
                // Stopped first, since inspect clicks and runs events: another timeout would enter
                // it a second time for the same window.
                m_timer.stop();
                inspect(window);
            }
        });
        // Looks every 10 ms. Timers also fire in the nested loop of a modal call, which is how the
        // window is reached while its caller is still blocked.
        m_timer.start(10);
    }

private:
    QTimer m_timer;
};

// While alive, closes any of the circuit windows that a faulty click opened modally, so a
// test records the fault instead of hanging in the nested modal call.
class StrayWindowCatcher {
public:
    StrayWindowCatcher() {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            for (QDialog *window : circuitWindows())
                if (window->isVisible() && window != m_expected) {
                    m_caught << window;
                    // Ends the window's modal loop, so the click that opened it can return to the
                    // test.
                    window->reject();
                }
        });
        m_timer.start(10);
    }
    // To be called before the click that opens the window, or the next timeout closes it.
    void expect(QDialog *window) { m_expected = window; }
    QList<QDialog *> caught() const { return m_caught; }

private:
    QTimer m_timer;
    QDialog *m_expected = nullptr;
    QList<QDialog *> m_caught;
};

} // namespace

// Qt Test runs the private slots in the order of their declaration, so moving one changes the
// state it starts from. A slot ending in _data fills the table for the slot named before the
// suffix.
class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void startsWithOnlyTheMainWindowShown();
    void circuitWindowsAreBuilt_data();
    void circuitWindowsAreBuilt();
    void windowSettings();
    void applicationIcon();
    void controlsStayWhereDesigned_data();
    void controlsStayWhereDesigned();
    void mirrorsWholeRightToLeft();
    void memoTexts_data();
    void memoTexts();
    void memosAreReadOnlyAndWrapWithoutScrollBars();
    void fonts();
    void tabCyclesThroughTheButtons();
    void typingIntoAMemoChangesNothing_data();
    void typingIntoAMemoChangesNothing();
    void clickingAMemoTakesNoFocus();
    void menus();
    void aboutBox();
    void buttonShowsItsCircuitWindowModally_data();
    void buttonShowsItsCircuitWindowModally();
    // Turns the screen reader's tab stops on for the tests after it.
    void withAScreenReaderTabReadsTheExplanationsInScreenOrder();
    // Last: these end the event loop.
    void closingTheMainWindowEndsTheEventLoop_data();
    void closingTheMainWindowEndsTheEventLoop();

private:
    std::unique_ptr<ApplicationWindows> m_windows;
};

void TestMainWindow::initTestCase() {
    // Building the windows must not warn either (a bad binding in a layout would).
    circuittest::failOnUnexpectedWarnings();
    setUpApplication();
    m_windows = std::make_unique<ApplicationWindows>();
    fBinMult->show();
    // The window system shows a window some time after show() returns; clicks and grabs need it to
    // be there.
    QVERIFY(QTest::qWaitForWindowExposed(fBinMult));
}

void TestMainWindow::init() {
    circuittest::failOnUnexpectedWarnings();
    // Every test starts from the main window shown and active.
    fBinMult->show();
    fBinMult->activateWindow();
    // While no window of the program is active, QApplication::focusWidget() is null, and the tests
    // of focus and keys would fail for that reason alone.
    QVERIFY(QTest::qWaitForWindowActive(fBinMult));
}

void TestMainWindow::cleanupTestCase() {
    // Taken down within the run, while the application object that widgets depend on still exists.
    m_windows.reset();
}

void TestMainWindow::startsWithOnlyTheMainWindowShown() {
    QCOMPARE(visibleWindows(), QList<QWidget *>{fBinMult});
    const QList<CircuitWindow *> windows = circuitWindows();
    // Checked before the loop below follows the pointers.
    QVERIFY(!windows.contains(nullptr));
    // A set drops repeats: two globals pointing to one window would give 2 here.
    QCOMPARE(QSet<CircuitWindow *>(windows.begin(), windows.end()).size(), 3);
    for (CircuitWindow *window : windows)
        QVERIFY(window->isHidden());
}

void TestMainWindow::circuitWindowsAreBuilt_data() {
    // Qt Test compares a cell's type with its column's, so the rows cast each window to exactly
    // this base class pointer.
    QTest::addColumn<CircuitWindow *>("window");
    QTest::addColumn<int>("switches");
    QTest::addColumn<int>("leds");

    // A operand bits plus B operand bits; one LED per input and per product bit.
    QTest::newRow("2x2") << static_cast<CircuitWindow *>(fBinMult22) << 4 << 8;
    QTest::newRow("4x2") << static_cast<CircuitWindow *>(fBinMult42) << 6 << 12;
    // 4 + 3 = 7 switches; the product has up to 4 + 3 = 7 bits as well, so 7 + 7 = 14 LEDs.
    QTest::newRow("4x3") << static_cast<CircuitWindow *>(fBinMult43) << 7 << 14;
}

void TestMainWindow::circuitWindowsAreBuilt() {
    QFETCH(CircuitWindow *, window);
    QFETCH(int, switches);
    QFETCH(int, leds);

    // The creation handler ran at start-up, before anything showed the window.
    QVERIFY(window->isHidden());
    QCOMPARE(window->Switches.size(), switches);
    QCOMPARE(window->Leds.size(), leds);
    // Compares length and contents at once: one state for each switch, all of them open.
    QCOMPARE(window->SwitchStates, TStatus(switches, false));
    QCOMPARE(window->LedStates, TStatus(leds, false));
}

void TestMainWindow::windowSettings() {
    QCOMPARE(fBinMult->windowTitle(), QStringLiteral("Binary multipliers"));
    // pos() counts the window's frame in, unlike the sizes compared below.
    QCOMPARE(fBinMult->pos(), QPoint(170, 120));

    // The client area lies below the menu bar.
    const QRect client = fBinMult->centralWidget()->geometry();
    QCOMPARE(client.size(), QSize(1183, 573));
    // QRect's bottom() is the last row inside the rectangle: a bar 30 high starting at 0 has its
    // bottom at 29, and the client area begins at 30.
    QCOMPARE(client.top(), fBinMult->menuBar()->geometry().bottom() + 1);
    // The bar's height depends on the font, so it is measured; only the client's 573 is fixed.
    QCOMPARE(fBinMult->size(), QSize(1183, 573 + fBinMult->menuBar()->height()));

    const Qt::WindowFlags flags = fBinMult->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowStaysOnTopHint));
    // The ordinary resizable frame.
    QVERIFY(fBinMult->minimumSize() != fBinMult->maximumSize());
}

void TestMainWindow::applicationIcon() {
    // One drawing, sharp at every size a desktop asks for.
    for (const QIcon &icon : {QApplication::windowIcon(), fBinMult->windowIcon()}) {
        QVERIFY(!icon.isNull());
        for (int size : {16, 32, 48, 64, 128, 256}) {
            const QImage image = icon.pixmap(QSize(size, size)).toImage();
            // QIcon gives back a smaller pixmap than asked for where it holds only small images,
            // so the size itself shows that the drawing scales.
            QCOMPARE(image.size(), QSize(size, size));
            QVERIFY(image.hasAlphaChannel());
            // Drawn: rounded corners clear, the plate opaque.
            QVERIFY(qAlpha(image.pixel(0, 0)) < 64);
            // In the middle of the last row but one: (8, 14) at size 16, (128, 254) at size 256.
            QCOMPARE(qAlpha(image.pixel(size / 2, size - 2)), 255);
        }
    }
}

void TestMainWindow::controlsStayWhereDesigned_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text"); // of the title and the buttons

    // The title grows about its centre where the machine's font draws it wider than on
    // the machine the layout was made on; the other controls keep their box exactly.
    QTest::newRow("StaticText1") << "StaticText1" << QRect(364, 5, 454, 30)
                                 << "Logic gates application: Binary multipliers.";
    QTest::newRow("Memo1") << "Memo1" << QRect(7, 45, 1168, 110) << QString();
    QTest::newRow("Memo2") << "Memo2" << QRect(7, 170, 1168, 90) << QString();
    QTest::newRow("btBinMult22") << "btBinMult22" << QRect(1000, 265, 175, 31)
                                 << "2x2-bits multiplier";
    QTest::newRow("Memo3") << "Memo3" << QRect(7, 306, 1168, 90) << QString();
    QTest::newRow("btBinMult42") << "btBinMult42" << QRect(1000, 401, 175, 31)
                                 << "4x2-bits multiplier";
    QTest::newRow("Memo4") << "Memo4" << QRect(7, 442, 1168, 90) << QString();
    QTest::newRow("btBinMult43") << "btBinMult43" << QRect(1000, 537, 175, 31)
                                 << "4x3-bits multiplier";
}

void TestMainWindow::controlsStayWhereDesigned() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);

    QWidget *widget = control(name);
    QVERIFY(widget);
    // The rectangles in the table are relative to the central widget, so they hold only for its
    // direct children.
    QCOMPARE(widget->parentWidget(), fBinMult->centralWidget());
    // The memos are neither buttons nor labels; their text cell stays empty and memoTexts compares
    // their text.
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        QCOMPARE(button->text(), text);
    else if (auto *label = qobject_cast<QLabel *>(widget))
        QCOMPARE(label->text(), text);

    const bool title = name == QLatin1String("StaticText1");
    const QSize designed = fBinMult->size();
    // Larger, smaller, then back. At 700 by 300 the memos, 1168 wide, no longer fit and must still
    // keep their box: nothing follows the window's size. The last entry also leaves the window as
    // the next test expects it.
    for (QSize size : {designed, QSize(1400, 800), QSize(700, 300), designed}) {
        fBinMult->resize(size);
        // Retried, as the window system may apply a new size later than resize() returns.
        QTRY_COMPARE(fBinMult->size(), size);
        const QRect actual = widget->geometry();
        if (title) {
            QVERIFY(actual.width() >= geometry.width());
            QVERIFY(actual.width() >= widget->sizeHint().width()); // not clipped
            // The designed centre is (364 + 817) / 2 = 590, rounded down. A title widened by an
            // odd number of pixels cannot grow evenly on both sides, hence the one pixel of play.
            QVERIFY2(qAbs(actual.center().x() - geometry.center().x()) <= 1,
                     qPrintable(QStringLiteral("centre %1").arg(actual.center().x())));
            QCOMPARE(actual.top(), geometry.top());
            QCOMPARE(actual.height(), geometry.height());
        } else {
            QCOMPARE(actual, geometry);
        }
        QVERIFY(widget->isVisible());
    }
}

// Under a right-to-left language every control stands as far from the right edge as the
// layout puts it from the left, also resized, and the explanations' lines end at the right.
void TestMainWindow::mirrorsWholeRightToLeft() {
    QWidget *area = fBinMult->centralWidget();
    // Direct children only: their places are relative to the area being mirrored, while a memo's
    // viewport and scroll bars have places relative to the memo.
    const QList<QWidget *> controls = area->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    QHash<QWidget *, QRect> designed;
    for (QWidget *control : controls)
        designed.insert(control, control->geometry());
    const QSize size = fBinMult->size();
    // Also runs when a failing QCOMPARE returns early; otherwise the tests after this one would
    // run mirrored or at another size.
    const auto restore = qScopeGuard([size] {
        QApplication::setLayoutDirection(Qt::LeftToRight);
        fBinMult->resize(size);
    });
    // The room a memo's first line leaves before its text and after it.
    const auto margins = [](QPlainTextEdit *memo) {
        const QTextBlock first = memo->document()->firstBlock();
        // Laid out anew as it is drawn, or asked for its place.
        memo->document()->documentLayout()->blockBoundingRect(first);
        const QTextLine line = first.layout()->lineAt(0);
        const QRectF text = line.naturalTextRect();
        // A line's rectangle spans the whole width it may fill, the natural one only its text.
        // Text that starts at the left gives 0 first, and then all the room the short line leaves.
        return std::pair(text.left() - line.x(), line.x() + line.width() - text.right());
    };

    QApplication::setLayoutDirection(Qt::RightToLeft);
    for (QSize resized : {size, QSize(1400, 800), size}) {
        fBinMult->resize(resized);
        QTRY_COMPARE(fBinMult->size(), resized);
        for (QWidget *control : controls) {
            const QRect place = designed.value(control);
            // btBinMult22, at 1000 and 175 wide, goes to 1183 - 1000 - 175 = 8 in the designed
            // width, and to 1400 - 1000 - 175 = 225 in the wider window.
            const QRect mirrored(area->width() - place.x() - place.width(), place.y(),
                                 place.width(), place.height());
            QCOMPARE(control->geometry(), mirrored);
        }
    }
    for (QPlainTextEdit *memo : area->findChildren<QPlainTextEdit *>()) {
        const auto [left, right] = margins(memo);
        // The places are fractions, so less than a pixel counts as touching the edge. The 100 on
        // the other side makes sure the line is short enough to tell its two ends apart.
        QVERIFY2(right < 1 && left > 100, qPrintable(memo->objectName()));
    }
    // Back to left to right, all stands as designed again.
    QApplication::setLayoutDirection(Qt::LeftToRight);
    // The loop ended with the original size, so the places can be compared before the guard has
    // run.
    for (QWidget *control : controls)
        QCOMPARE(control->geometry(), designed.value(control));
    for (QPlainTextEdit *memo : area->findChildren<QPlainTextEdit *>()) {
        const auto [left, right] = margins(memo);
        QVERIFY2(left < 1 && right > 100, qPrintable(memo->objectName()));
    }
}

void TestMainWindow::memoTexts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QColor>("background");

    const QColor cream(255, 251, 240);
    // Taken from the palette in force, not assumed white, so the expected colour follows the
    // desktop's.
    const QColor standard = QApplication::palette().color(QPalette::Base);
    QTest::newRow("Memo1")
        << "Memo1"
        << QStringList{"Construction of combinational binary multipliers.",
                       "=================================================",
                       "- A bit of the multiplier is ANDed with each bit of the multiplicand in "
                       "as many levels as there are bits in the multiplier.",
                       "- The binary output in each level of AND gates is added with the product.",
                       QStringLiteral(
                           "For J multiplier bits & K multiplicand bits, you need J\u00d7K AND "
                           "gates and J\u22121 K-bit adders to produce a product of J+K "
                           "bits.")}
        << cream;
    QTest::newRow("Memo2") << "Memo2"
                           << QStringList{"2-bit by 2-bit binary multiplier.",
                                          "=================================",
                                          "- The 2 bits of the multiplicand are ANDed with each of "
                                          "the 2 bits of the multiplier at 2 levels; need of 2 x 2 "
                                          "= 4 AND gates.",
                                          "- The output in each level of AND gates is added with "
                                          "the product; need of 2 - 1 = 1 2-bit-adder (2 "
                                          "half-adders)."}
                           << standard;
    QTest::newRow("Memo3") << "Memo3"
                           << QStringList{"4-bit by 2-bit binary multiplier.",
                                          "=================================",
                                          "- The 4 bits of the multiplicand are ANDed with each of "
                                          "the 2 bits of the multiplier at 2 levels; need of 4 x 2 "
                                          "= 8 AND gates.",
                                          "- The output in each level of AND gates is added with "
                                          "the product; need of 2 - 1 = 1 4-bit-adder (1 FA)."}
                           << standard;
    // The rule in Memo1 with J = 3 and K = 4: 3 x 4 = 12 AND gates, 3 - 1 = 2 adders of 4 bits,
    // and a product of 7 bits.
    QTest::newRow("Memo4") << "Memo4"
                           << QStringList{"4-bit by 3-bit binary multiplier.",
                                          "=================================",
                                          "- The 4 bits of the multiplicand are ANDed with each of "
                                          "the 3 bits of the multiplier at 3 levels; need of 4 x 3 "
                                          "= 12 AND gates.",
                                          "- The output in each level of AND gates is added with "
                                          "the product; need of 3 - 1 = 2 4-bit-adder (2 FA)."}
                           << standard;
}

void TestMainWindow::memoTexts() {
    QFETCH(QString, name);
    QFETCH(QStringList, lines);
    QFETCH(QColor, background);

    QPlainTextEdit *edit = memo(name);
    QVERIFY(edit);
    // Each expected line is one paragraph of the document; where the memo wraps a paragraph on
    // screen, no line break appears in this text.
    QCOMPARE(edit->toPlainText(), lines.join(QLatin1Char('\n')));
    // The background as painted: the right end of the short first line is blank.
    const QImage painted = edit->viewport()->grab().toImage();
    // Read from the drawn image, so a colour that is set but never painted fails. The point is 10
    // pixels from the right edge and 4 from the top.
    QCOMPARE(QColor(painted.pixel(painted.width() - 10, 4)), background);
}

void TestMainWindow::memosAreReadOnlyAndWrapWithoutScrollBars() {
    for (const char *name : {"Memo1", "Memo2", "Memo3", "Memo4"}) {
        QPlainTextEdit *edit = memo(QLatin1String(name));
        QVERIFY2(edit->isReadOnly(), name);
        // Tab then passes the memos by; withAScreenReaderTabReadsTheExplanationsInScreenOrder
        // covers the case where they do become stops.
        QVERIFY2(!(edit->focusPolicy() & Qt::TabFocus), name);

        // Narrowed, the text needs more room than the memo has; it wraps at spaces and no
        // scroll bar appears.
        const QRect designed = edit->geometry();
        edit->resize(300, designed.height());
        // Handles the events the resize has posted before the layout and the scroll bars are
        // looked at.
        QCoreApplication::processEvents();
        // Counted from 0: the first paragraph below the heading and its underline, a long one in
        // each of the four memos.
        const QTextBlock longLine = edit->document()->findBlockByNumber(2);
        const QTextLayout *layout = longLine.layout();
        QVERIFY2(layout->lineCount() > 1, name);
        // Leaves out the last line, which ends with the paragraph and not at a wrap.
        for (int i = 0; i + 1 < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            // The space at which a line is broken stays at that line's end, so a line broken
            // inside a word would have a letter here instead.
            const QChar last = longLine.text().at(line.textStart() + line.textLength() - 1);
            QVERIFY2(
                last == QLatin1Char(' '),
                qPrintable(
                    QStringLiteral("%1 line %2: %3").arg(QLatin1String(name)).arg(i).arg(last)));
        }
        QVERIFY2(!edit->verticalScrollBar()->isVisible(), name);
        QVERIFY2(!edit->horizontalScrollBar()->isVisible(), name);
        // The same memo serves the tests that follow, so it gets its designed place back.
        edit->setGeometry(designed);
    }
}

void TestMainWindow::fonts() {
    for (const char *name : {"Memo1", "Memo2", "Memo3", "Memo4"}) {
        const QFont font = memo(QLatin1String(name))->font();
        QCOMPARE(font.pixelSize(), 17);
        // The stored list, first Consolas, less the faces this machine lacks.
        QStringList stored = memo(QLatin1String(name))->property("fontFamilies").toStringList();
        QCOMPARE(stored.value(0), QStringLiteral("Consolas"));
        const QStringList known = QFontDatabase::families();
        // Removing the missing faces keeps the order of the rest, so the comparison below also
        // checks which face is preferred: without Consolas, the next installed name has to come
        // first.
        stored.removeIf([&](const QString &family) { return !known.contains(family); });
        QVERIFY2(!stored.isEmpty(), name);
        QCOMPARE(font.families(), stored);
        // Whichever face of the list the machine has, it is a monospace one.
        QVERIFY2(QFontInfo(font).fixedPitch(), qPrintable(QFontInfo(font).family()));
    }

    auto *title = qobject_cast<QLabel *>(control(QStringLiteral("StaticText1")));
    QVERIFY(title);
    QCOMPARE(title->font().pixelSize(), 20);
    QVERIFY(title->font().bold());
    QVERIFY(title->font().underline());
    QVERIFY(!QFontInfo(title->font()).fixedPitch());
    // alignment() holds the vertical part too; the mask leaves only the horizontal one to compare.
    QCOMPARE(title->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);

    // Message boxes and menus take the application's font.
    QCOMPARE(QApplication::font().pixelSize(), 17);
    QCOMPARE(fBinMult->font().pixelSize(), 17);
    for (const char *name : {"btBinMult22", "btBinMult42", "btBinMult43"})
        QCOMPARE(control(QLatin1String(name))->font().pixelSize(), 17);
}

void TestMainWindow::tabCyclesThroughTheButtons() {
    QWidget *first = control(QStringLiteral("btBinMult22"));
    // Tab moves on from the focused widget, so the walk needs a known start.
    first->setFocus(Qt::OtherFocusReason);
    QCOMPARE(QApplication::focusWidget(), first);

    // Four presses for three buttons: from btBinMult22 to 42 and 43, round to 22 again and on to
    // 42, which covers the step from the last back to the first.
    const QStringList expected{"btBinMult42", "btBinMult43", "btBinMult22", "btBinMult42"};
    for (const QString &next : expected) {
        // Sent to the window and not to a widget, so the focus alone decides who handles it.
        QTest::keyClick(fBinMult->windowHandle(), Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->objectName(), next);
    }
}

void TestMainWindow::typingIntoAMemoChangesNothing_data() {
    QTest::addColumn<QString>("typed");
    // Each row fills one of the two columns; the empty one sends no keys.
    QTest::addColumn<QKeySequence>("keys");

    QTest::newRow("letters and spaces") << "abc XYZ 123" << QKeySequence();
    QTest::newRow("new line") << QString() << QKeySequence(Qt::Key_Return);
    QTest::newRow("backspace, delete")
        << QString() << QKeySequence(Qt::Key_Backspace, Qt::Key_Delete);
    // The two chords are pressed one after the other; in an editable field they would leave no
    // text at all.
    QTest::newRow("select all, cut")
        << QString()
        << QKeySequence(Qt::ControlModifier | Qt::Key_A, Qt::ControlModifier | Qt::Key_X);
    QTest::newRow("paste") << QString() << QKeySequence(Qt::ControlModifier | Qt::Key_V);
}

void TestMainWindow::typingIntoAMemoChangesNothing() {
    QFETCH(QString, typed);
    QFETCH(QKeySequence, keys);

    // With nothing on the clipboard the paste row would pass without trying anything.
    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    for (const char *name : {"Memo1", "Memo2", "Memo3", "Memo4"}) {
        QPlainTextEdit *edit = memo(QLatin1String(name));
        const QString before = edit->toPlainText();
        // Behind the last character, where letters, Return, Backspace and a paste would each
        // change an editable memo.
        edit->moveCursor(QTextCursor::End);
        // Sent straight to the memo, since neither a click nor Tab gives it the focus that keys
        // sent to the window would need.
        QTest::keyClicks(edit, typed);
        QTest::keySequence(edit, keys);
        QCOMPARE(edit->toPlainText(), before);
    }
}

void TestMainWindow::clickingAMemoTakesNoFocus() {
    QWidget *button = control(QStringLiteral("btBinMult43"));
    button->setFocus(Qt::OtherFocusReason);
    QPlainTextEdit *edit = memo(QStringLiteral("Memo3"));
    const QString before = edit->toPlainText();

    // The text is drawn in the viewport, a child of the memo that gets the mouse events there.
    click(edit->viewport(), {40, 10});
    // Letters only: a space would press the focused button.
    for (char key : {'a', 'b', 'c'})
        QTest::keyClick(fBinMult->windowHandle(), key);

    // The letters went to the window, so a memo that had taken the focus would have received them.
    QCOMPARE(QApplication::focusWidget(), button);
    QCOMPARE(edit->toPlainText(), before);
}

void TestMainWindow::menus() {
    QMenuBar *bar = fBinMult->menuBar();
    QCOMPARE(bar->objectName(), QStringLiteral("mMenu"));
    QStringList titles;
    for (QAction *action : bar->actions())
        titles << action->text();
    QCOMPARE(titles, (QStringList{"File", "Help"}));

    const struct {
        QMenu *menu;
        QAction *item;
        const char *text;
    } menus[] = {{fBinMult->mFile, fBinMult->mFileExit, "Exit"},
                 {fBinMult->mHelp, fBinMult->mHelpAbout, "About"}};
    for (const auto &[menu, item, text] : menus) {
        // Compares the whole list, so an added entry or separator fails as well.
        QCOMPARE(menu->actions(), QList<QAction *>{item});
        QCOMPARE(item->text(), QLatin1String(text));
        // Neither the title nor its entry may carry a shortcut or an underlined letter; the File
        // menu is still reached by F10, as closingTheMainWindowEndsTheEventLoop tries.
        for (QAction *action : {menu->menuAction(), item}) {
            QVERIFY2(action->shortcut().isEmpty(), text);
            QVERIFY2(!action->text().contains(QLatin1Char('&')), text);
            QVERIFY2(QKeySequence::mnemonic(action->text()).isEmpty(), text);
        }
    }
}

void TestMainWindow::aboutBox() {
    // Filled while the box is up and checked after it has closed. A QVERIFY that fails inside the
    // inspecting function would return from it before the box is closed, and the modal call would
    // never end.
    struct {
        bool seen = false, modal = false;
        QString title, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QList<QMessageBox::StandardButton> buttons;
        bool plainText = false;
        bool blocksMainWindow = false;
        bool closedByOk = false;
    } box;
    // Needed for the click that inspect makes on a blocked button: should it get through, the
    // circuit window it opens is noted and closed.
    StrayWindowCatcher strays;

    auto findBox = []() -> QWidget * {
        for (QWidget *window : QApplication::topLevelWidgets())
            if (qobject_cast<QMessageBox *>(window) && window->isVisible())
                return window;
        return nullptr;
    };
    auto inspect = [&](QWidget *window) {
        // Holds because findBox returns nothing but message boxes.
        auto *message = static_cast<QMessageBox *>(window);
        box.seen = true;
        box.modal = QApplication::activeModalWidget() == message;
        box.title = message->windowTitle();
        box.text = message->text();
        box.icon = message->icon();
        for (QAbstractButton *button : message->buttons())
            box.buttons << message->standardButton(button);
        // With AutoText, Qt shows the text as plain unless it looks like markup, so that setting
        // passes too if the text has none.
        box.plainText = message->textFormat() == Qt::PlainText ||
                        (message->textFormat() == Qt::AutoText && !Qt::mightBeRichText(box.text));

        click(control(QStringLiteral("btBinMult22")));
        // A click that got through would open its window modally and return only after the catcher
        // had recorded and closed it, so the list is complete by now.
        box.blocksMainWindow = strays.caught().isEmpty();

        if (QAbstractButton *ok = message->button(QMessageBox::Ok))
            click(ok);
        box.closedByOk = !message->isVisible();
        // The way out if OK is missing or does not close the box: without it the click on About
        // would not return.
        if (!box.closedByOk)
            message->reject();
    };
    // Set up before the menu is used, because the click on About returns only once the box has
    // closed, with inspect run in between.
    WhenShown whenShown(findBox, inspect);
    clickMenuBarItem(fBinMult->mHelp);
    // The menu opens without blocking; its entry can be clicked only once the popup is on screen.
    QTRY_VERIFY(fBinMult->mHelp->isVisible());
    QMenu *help = fBinMult->mHelp;
    click(help, help->actionGeometry(fBinMult->mHelpAbout).center());

    // First, since the other fields keep their starting values if no box was found.
    QVERIFY(box.seen);
    QVERIFY(box.modal);
    QCOMPARE(box.title, QStringLiteral("About \"Pelmora\""));
    // Line by line, so a failure names the line that differs.
    QCOMPARE(box.text.split(QLatin1Char('\n')),
             QStringList({"Electronics simulation.",
                          "Using logic gates to make binary multiplier circuits.", "",
                          "Version 1.0 \u2014 written for the electronics classroom."}));
    QVERIFY(box.plainText);
    QCOMPARE(box.icon, QMessageBox::Information);
    QCOMPARE(box.buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
    QVERIFY(box.blocksMainWindow);
    QVERIFY(box.closedByOk);
    // Dismissing it changes nothing.
    QCOMPARE(visibleWindows(), QList<QWidget *>{fBinMult});
}

void TestMainWindow::buttonShowsItsCircuitWindowModally_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<CircuitWindow *>("window");
    // Over the three rows each button is tried once while another button's window is up.
    QTest::addColumn<QString>("otherButton"); // clicked while the window is up

    QTest::newRow("2x2") << "btBinMult22" << static_cast<CircuitWindow *>(fBinMult22)
                         << "btBinMult42";
    QTest::newRow("4x2") << "btBinMult42" << static_cast<CircuitWindow *>(fBinMult42)
                         << "btBinMult43";
    QTest::newRow("4x3") << "btBinMult43" << static_cast<CircuitWindow *>(fBinMult43)
                         << "btBinMult22";
}

void TestMainWindow::buttonShowsItsCircuitWindowModally() {
    QFETCH(QString, button);
    QFETCH(CircuitWindow *, window);
    QFETCH(QString, otherButton);

    StrayWindowCatcher strays;
    // This window may stay open; either of the other two showing up is a fault.
    strays.expect(window);
    // Twice: the second showing is the same object, reset by its activation.
    for (int showing = 1; showing <= 2; ++showing) {
        // New for each showing, so the second cannot pass on what the first recorded.
        struct {
            QWidget *modal = nullptr;
            bool mainWindowShown = false;
            bool menuOpened = false;
            TStatus switchStates, ledStates;
            bool shown = false, switchClosed = false;
        } seen;
        auto inspect = [&](QWidget *shown) {
            seen.shown = true;
            seen.modal = QApplication::activeModalWidget();
            seen.mainWindowShown = fBinMult->isVisible();
            // Copied before the switch is clicked below. In the second showing these have to be
            // all false again, although the first left a switch closed.
            seen.switchStates = window->SwitchStates;
            seen.ledStates = window->LedStates;

            // The main window, its buttons and its menu take no input meanwhile.
            click(control(otherButton));
            clickMenuBarItem(fBinMult->mFile);
            // Gives a menu that did open the chance to appear before it is looked for.
            QCoreApplication::processEvents();
            seen.menuOpened = fBinMult->mFile->isVisible();
            // An open popup takes the mouse for itself and would swallow the click on the switch
            // below.
            if (seen.menuOpened)
                fBinMult->mFile->close();

            // Leave a switch closed, for the next showing to open again.
            if (!window->Switches.isEmpty()) {
                click(window->Switches.first().Image);
                seen.switchClosed = window->SwitchStates.value(0);
            }
            // As by its close box.
            shown->windowHandle()->close();
        };
        // Made anew for each showing, since the timer stops for good once it has found its window.
        WhenShown whenShown([window] { return window->isVisible() ? window : nullptr; }, inspect);
        click(control(button));

        // The modal call has returned to here.
        QVERIFY2(seen.shown, "not shown");
        QVERIFY2(seen.modal, "not modal");
        QCOMPARE(seen.modal, window);
        QVERIFY(seen.mainWindowShown);
        // Covers the click on the other button as well as a wrong window opened by the button
        // itself.
        QCOMPARE(strays.caught(), QList<QDialog *>{});
        QVERIFY(!seen.menuOpened);
        QVERIFY(window->isHidden());
        QCOMPARE(visibleWindows(), QList<QWidget *>{fBinMult});
        QCOMPARE(seen.switchStates, TStatus(window->Switches.size(), false));
        QCOMPARE(seen.ledStates, TStatus(window->Leds.size(), false));
        // Shows that the click on the switch took effect, without which the second showing would
        // have nothing to reset.
        QCOMPARE(seen.switchClosed, !window->Switches.isEmpty());
        fBinMult->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fBinMult));
    }
}

void TestMainWindow::withAScreenReaderTabReadsTheExplanationsInScreenOrder() {
    QList<QPlainTextEdit *> memos = fBinMult->centralWidget()->findChildren<QPlainTextEdit *>();
    // findChildren follows the order of the object tree, so the memos are sorted by height on
    // screen, top first.
    std::sort(memos.begin(), memos.end(),
              [](const QWidget *a, const QWidget *b) { return a->y() < b->y(); });
    QStringList expected{"btBinMult42", "btBinMult43"};
    for (const QWidget *memo : std::as_const(memos))
        expected << memo->objectName();
    // From btBinMult22 the walk takes the other two buttons, then the four memos, then starts
    // over: 2 + 4 + 1 = 7 presses.
    expected << "btBinMult22";

    // Before the first Tab, as the memos are no tab stops until a screen reader is active.
    QAccessible::setActive(true);
    control(QStringLiteral("btBinMult22"))->setFocus(Qt::OtherFocusReason);
    QStringList order;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        QTest::keyClick(fBinMult->windowHandle(), Qt::Key_Tab);
        // A lost focus is noted under a name of its own, so the walk goes on and the comparison
        // shows at which step it happened.
        order << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                              : QStringLiteral("(none)"));
    }
    QCOMPARE(order, expected);
}

void TestMainWindow::closingTheMainWindowEndsTheEventLoop_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("File > Exit") << "menu";
    // F10 opens File with its first entry highlighted: one Return runs it.
    QTest::newRow("F10, Return") << "keys";
    QTest::newRow("close box") << "close box";
}

void TestMainWindow::closingTheMainWindowEndsTheEventLoop() {
    QFETCH(QString, how);

    fBinMult->show();
    QVERIFY(QTest::qWaitForWindowExposed(fBinMult));
    // Queued, so it runs only once exec() below has its loop going; a close made before that would
    // have no loop to end.
    QTimer::singleShot(0, fBinMult, [how] {
        if (how == QLatin1String("menu")) {
            clickMenuBarItem(fBinMult->mFile);
            QMenu *file = fBinMult->mFile;
            click(file, file->actionGeometry(fBinMult->mFileExit).center());
        } else if (how == QLatin1String("keys")) {
            QTest::keyClick(fBinMult->windowHandle(), Qt::Key_F10);
            QMenu *file = fBinMult->mFile;
            // keyClick needs a window to send to. The warning marks the test as failed, and the
            // watchdog then ends the loop, as nothing else would.
            if (!file->isVisible() || !file->windowHandle())
                qWarning("F10 did not open File");
            else
                QTest::keyClick(file->windowHandle(), Qt::Key_Return);
        } else {
            fBinMult->windowHandle()->close();
        }
    });
    // Should the close not end the loop, this does, with another code.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    // Ten seconds; when the loop ends in time, the timer goes out of scope without firing.
    watchdog.start(10000);

    // 0 is the code of an ordinary quit, while the watchdog leaves with 1, so the two endings can
    // be told apart.
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!fBinMult->isVisible());
    // Closing must leave the globals set, for the next row shows the main window again.
    QVERIFY(fBinMult22 && fBinMult42 && fBinMult43);
}

// Makes a full QApplication before the test object runs, as widgets need one.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
