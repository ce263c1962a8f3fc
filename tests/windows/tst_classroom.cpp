// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The program as a classroom uses it: the set-up survives the program's own dialogs,
// menus and tooltips; the windows fit the screen the test runs on (registered once on a
// large one and once on a 1366x768 laptop), zoom and go full screen with every click,
// key and accessible rectangle still on what is drawn; the designed colours and reading
// direction hold under a dark palette and a right-to-left layout; and the keyboard
// reaches the menus and types bit names with Shift.

#include "app/startup.h"
#include "circuittest.h"
#include "scale/layoutscale.h"
#include "scale/windowscale.h"
#include "schematic/schematic.h"
#include "windows/binmult.h"
#include "windows/binmult22.h"
#include "windows/binmult42.h"
#include "windows/binmult43.h"

#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolTip>

using namespace circuittest;

namespace {

CircuitWindow *circuitWindow(const QString &name) {
    if (name == QLatin1String("2x2"))
        return fBinMult22;
    if (name == QLatin1String("4x2"))
        return fBinMult42;
    return fBinMult43;
}

void addWindowRows() {
    QTest::addColumn<QString>("window");
    for (const char *name : {"2x2", "4x2", "4x3"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// Designed client sizes, from the layouts.
QSize designedSize(const QString &name) {
    if (name == QLatin1String("2x2"))
        return {1373, 690};
    if (name == QLatin1String("4x2"))
        return {1440, 765};
    return {1495, 780};
}

bool lit(const ShapeWidget *led) {
    return led->brushStyle() == Qt::SolidPattern;
}

bool ledLit(const QWidget *window, const char *bit) {
    const auto *led =
        window->findChild<const ShapeWidget *>(QStringLiteral("shLed") + QLatin1String(bit));
    return led && lit(led);
}

// Closes every switch, so every LED of the operands is lit.
void closeAll(CircuitWindow *w) {
    for (const TSwitch &part : std::as_const(w->Switches))
        clickAt(w, part.Image);
}

// Every switch closed and every operand LED lit.
bool allClosed(const CircuitWindow *w) {
    for (qsizetype i = 0; i < w->Switches.size(); ++i)
        if (!w->SwitchStates[i] || !lit(w->Leds[i]))
            return false;
    return true;
}

QPalette darkPalette() {
    QPalette dark;
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        const auto g = QPalette::ColorGroup(group);
        dark.setColor(g, QPalette::Window, QColor(0x30, 0x30, 0x30));
        dark.setColor(g, QPalette::WindowText, Qt::white);
        dark.setColor(g, QPalette::Base, QColor(0x20, 0x20, 0x20));
        dark.setColor(g, QPalette::AlternateBase, QColor(0x38, 0x38, 0x38));
        dark.setColor(g, QPalette::Text, Qt::white);
        dark.setColor(g, QPalette::Button, QColor(0x40, 0x40, 0x40));
        dark.setColor(g, QPalette::ButtonText, Qt::white);
        dark.setColor(g, QPalette::Light, QColor(0x50, 0x50, 0x50));
        dark.setColor(g, QPalette::Midlight, QColor(0x48, 0x48, 0x48));
        dark.setColor(g, QPalette::Mid, QColor(0x28, 0x28, 0x28));
        dark.setColor(g, QPalette::Dark, QColor(0x18, 0x18, 0x18));
        dark.setColor(g, QPalette::Highlight, QColor(0x30, 0x60, 0xa0));
        dark.setColor(g, QPalette::HighlightedText, Qt::white);
    }
    return dark;
}

QImage picture(QWidget *window) {
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestClassroom : public QObject {
    Q_OBJECT

    std::unique_ptr<ApplicationWindows> windows;
    QRect area;
    QTemporaryDir settings;

    void showCircuit(CircuitWindow *w) {
        fBinMult->show();
        QVERIFY(QTest::qWaitForWindowExposed(fBinMult));
        QVERIFY(showActive(w));
    }

private slots:
    void initTestCase() {
        // Settings of this run only: the runs on the different screens go in parallel.
        QVERIFY(settings.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
        setUpApplication();
        windows = std::make_unique<ApplicationWindows>();
        area = QGuiApplication::primaryScreen()->availableGeometry();
    }
    void init() { failOnUnexpectedWarnings(); }
    void cleanup() {
        for (CircuitWindow *w :
             {circuitWindow("2x2"), circuitWindow("4x2"), circuitWindow("4x3")}) {
            if (WindowScale *scale = WindowScale::of(w)) {
                scale->setFullScreen(false);
                scale->actualSize();
            }
            w->hide();
        }
        QApplication::setPalette(QApplication::style()->standardPalette());
        QApplication::setLayoutDirection(Qt::LeftToRight);
    }
    void cleanupTestCase() {
        windows.reset();
        delete anotherWindow();
    }

    // What resets the set-up and what does not.
    void keepsTheSetUp_data() {
        QTest::addColumn<QString>("what");
        QTest::addColumn<bool>("resets");
        QTest::newRow("own dialog") << "dialog" << false;
        QTest::newRow("context menu") << "menu" << false;
        QTest::newRow("tooltip") << "tooltip" << false;
        QTest::newRow("return from another application") << "away" << true;
        QTest::newRow("showing again") << "show" << true;
    }
    void keepsTheSetUp() {
        QFETCH(QString, what);
        QFETCH(bool, resets);
        CircuitWindow *w = fBinMult43;
        showCircuit(w);
        closeAll(w);
        QVERIFY(allClosed(w));
        if (what == QLatin1String("dialog")) {
            QTimer::singleShot(50, w, [] {
                if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                    box->accept();
            });
            QMessageBox::information(w, QStringLiteral("Saved"), QStringLiteral("Picture saved."));
            // The window manager hands the focus back to the window the dialog came from.
            w->activateWindow();
            QVERIFY(QTest::qWaitFor([&] { return w->isActiveWindow(); }));
        } else if (what == QLatin1String("menu")) {
            auto *menu = new QMenu(w);
            menu->addAction(QStringLiteral("Copy picture"));
            menu->popup(w->mapToGlobal(QPoint(200, 200)));
            QVERIFY(QTest::qWaitForWindowExposed(menu));
            menu->close();
            delete menu;
            QVERIFY(activate(w));
        } else if (what == QLatin1String("tooltip")) {
            QToolTip::showText(w->mapToGlobal(QPoint(100, 100)), QStringLiteral("A tip"), w);
            QTest::qWait(50);
            QToolTip::hideText();
        } else if (what == QLatin1String("away")) {
            QVERIFY(activateFromAnotherWindow(w));
        } else {
            w->hide();
            QVERIFY(showActive(w));
        }
        QTest::qWait(20);
        QCOMPARE(w->SwitchStates, TStatus(7, !resets));
        QCOMPARE(ledLit(w, "A0"), !resets);
    }

    // A window larger than the screen's free area opens whole, scaled uniformly, on the
    // screen; one that fits keeps its designed size and scale.
    void fitsTheScreen_data() { addWindowRows(); }
    void fitsTheScreen() {
        QFETCH(QString, window);
        CircuitWindow *w = circuitWindow(window);
        showCircuit(w);
        const QSize designed = designedSize(window);
        const double fit = std::min({1.0, area.width() / double(designed.width()),
                                     area.height() / double(designed.height())});
        QCOMPARE(layoutScale(w), fit);
        QVERIFY2(area.contains(w->frameGeometry()), qPrintable(QStringLiteral("%1x%2+%3+%4")
                                                                   .arg(w->frameGeometry().width())
                                                                   .arg(w->frameGeometry().height())
                                                                   .arg(w->x())
                                                                   .arg(w->y())));
        QCOMPARE(w->size(), QSize(qRound(designed.width() * fit), qRound(designed.height() * fit)));
        // Close and the numbers are inside the window.
        const auto *close = w->findChild<QWidget *>(QStringLiteral("btClose"));
        QVERIFY(w->rect().contains(close->geometry()));
        // The main window, too, keeps its frame on the screen.
        QVERIFY(area.contains(fBinMult->frameGeometry()));
    }

    // At a fitted, a smaller and a larger scale: clicks and keys hit the drawn switches,
    // the switches drop by the scaled travel, the accessible rectangles cover what is
    // drawn and the drawn connectivity is the designed one.
    void worksAtEveryScale_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<double>("zoom");
        for (const char *name : {"2x2", "4x3"})
            for (double zoom : {0.5, 0.8, 1.0, 1.25})
                QTest::addRow("%s at %d%%", name, qRound(zoom * 100))
                    << QString::fromLatin1(name) << zoom;
    }
    void worksAtEveryScale() {
        QFETCH(QString, window);
        QFETCH(double, zoom);
        CircuitWindow *w = circuitWindow(window);
        showCircuit(w);
        const Schematic designed = readSchematic(w);
        WindowScale::of(w)->setZoom(zoom);
        const double scale = layoutScale(w);
        QVERIFY(scale <= zoom);
        QVERIFY(area.contains(w->frameGeometry()));

        const Schematic drawn = readSchematic(w);
        QCOMPARE(drawn.problems, QStringList());
        QCOMPARE(drawn.nets.size(), designed.nets.size());
        for (const Net &net : drawn.nets)
            QVERIFY2(designed.nets.contains(net),
                     qPrintable(QStringList(net.begin(), net.end()).join(',')));

        const TSwitch first = w->Switches.first();
        const int restTop = first.Image->y();
        clickAt(w, first.Image);
        QVERIFY(w->SwitchStates.first());
        QVERIFY(lit(w->Leds.first()));
        QVERIFY(qAbs(first.Image->y() - restTop - SwitchTravel * scale) <= 1);
        // The accessible rectangle is where the switch is drawn.
        QAccessibleInterface *access = QAccessible::queryAccessibleInterface(first.Image);
        QCOMPARE(access->rect(), QRect(first.Image->mapToGlobal(QPoint()), first.Image->size()));
        // Keys and the last switch.
        const QString bit = first.Image->objectName().mid(8);
        QTest::keyClick(w, bit[0].toLatin1());
        QTest::keyClick(w, bit[1].toLatin1());
        QVERIFY(!w->SwitchStates.first());
        const TSwitch last = w->Switches.last();
        clickAt(w, last.Image);
        QVERIFY(w->SwitchStates.last());
        clickAt(w, last.Image);
        QVERIFY(!w->SwitchStates.last());
        // Text scales with the drawing.
        const auto *close = w->findChild<QWidget *>(QStringLiteral("btClose"));
        QVERIFY(w->rect().contains(close->geometry()));
        QCOMPARE(w->font().pixelSize(), std::max(1, static_cast<int>(17 * scale)));
        // The grid's texts still fit their cells.
        if (auto *grid = w->findChild<QTableWidget *>(QStringLiteral("sgMult"))) {
            const QFontMetrics metrics(grid->font());
            for (int column = 0; column < grid->columnCount(); ++column)
                for (int row = 0; row < grid->rowCount(); ++row)
                    QVERIFY2(metrics.horizontalAdvance(gridCell(grid, column, row)) <=
                                 grid->columnWidth(column) - gridCellPadding(grid),
                             qPrintable(QStringLiteral("%1 in %2 px, font %3 px")
                                            .arg(gridCell(grid, column, row))
                                            .arg(grid->columnWidth(column))
                                            .arg(grid->font().pixelSize())));
        }
    }

    // Ctrl+plus, Ctrl+minus and Ctrl+0 step the zoom, which the next run starts with.
    void zoomKeys() {
        CircuitWindow *w = fBinMult22;
        showCircuit(w);
        WindowScale *scale = WindowScale::of(w);
        QTest::keyClick(w, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(scale->zoom(), 0.9);
        QTest::keyClick(w, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(scale->zoom(), 0.8);
        QCOMPARE(QSettings().value(QStringLiteral("zoom/TfBinMult22")).toInt(), 80);
        QTest::keyClick(w, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(scale->zoom(), 0.9);
        for (int i = 0; i < 20; ++i)
            QTest::keyClick(w, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(scale->zoom(), 0.5);
        QCOMPARE(layoutScale(w), 0.5);
        QTest::keyClick(w, Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(scale->zoom(), 1.0);
        // A window made in a later run starts at the remembered zoom.
        QSettings().setValue(QStringLiteral("zoom/TfBinMult22"), 75);
        windows.reset();
        windows = std::make_unique<ApplicationWindows>();
        showCircuit(fBinMult22);
        QCOMPARE(WindowScale::of(fBinMult22)->zoom(), 0.75);
        QCOMPARE(layoutScale(fBinMult22), 0.75);
        QSettings().clear();
    }

    // F11: the drawing fills the screen, centred, and clicks still hit; F11 again goes back.
    void fullScreen() {
        CircuitWindow *w = fBinMult42;
        showCircuit(w);
        closeAll(w);
        QTest::keyClick(w, Qt::Key_F11);
        QTRY_VERIFY(w->isFullScreen());
        QTRY_COMPARE(w->size(), QGuiApplication::primaryScreen()->geometry().size());
        const QSize designed = designedSize(QStringLiteral("4x2"));
        const double expected = std::min(w->width() / double(designed.width()),
                                         w->height() / double(designed.height()));
        QCOMPARE(layoutScale(w), expected);
        const QSize drawn(qRound(designed.width() * expected),
                          qRound(designed.height() * expected));
        QCOMPARE(w->property("layoutOrigin").toPoint(),
                 QPoint((w->width() - drawn.width()) / 2, (w->height() - drawn.height()) / 2));
        QVERIFY(allClosed(w)); // the set-up stays
        clickAt(w, w->Switches.first().Image);
        QVERIFY(!w->SwitchStates.first());
        QTest::keyClick(w, Qt::Key_F11);
        QTRY_VERIFY(!w->isFullScreen());
        QTRY_COMPARE(w->size(), QSize(qRound(designed.width() * layoutScale(w)),
                                      qRound(designed.height() * layoutScale(w))));
    }

    // Resized by its frame, a window scales its drawing to the new size and then fits
    // it: no empty margin, Close inside, clicks on what is drawn.
    void resizedByTheFrame() {
        CircuitWindow *w = fBinMult22;
        showCircuit(w);
        const QSize designed = designedSize(QStringLiteral("2x2"));
        w->windowHandle()->resize(1000, 700);
        const double expected = std::min(1000.0 / designed.width(), 700.0 / designed.height());
        QTRY_COMPARE(layoutScale(w), expected);
        QTRY_COMPARE(w->size(), QSize(qRound(designed.width() * expected),
                                      qRound(designed.height() * expected)));
        QCOMPARE(w->property("layoutOrigin").toPoint(), QPoint());
        QVERIFY(w->rect().contains(w->findChild<QWidget *>(QStringLiteral("btClose"))->geometry()));
        clickAt(w, w->Switches.first().Image);
        QVERIFY(w->SwitchStates.first());
    }

    // A dark palette, given before the windows exist or after, changes no pixel of them;
    // nor does a right-to-left layout of the circuit windows.
    void designedLookOnAnyDesktop_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("setting");
        for (const char *name : {"main", "2x2", "4x2", "4x3"})
            for (const char *setting : {"dark palette", "right to left"})
                if (QByteArray(name) != "main" || QByteArray(setting) != "right to left")
                    QTest::addRow("%s, %s", name, setting)
                        << QString::fromLatin1(name) << QString::fromLatin1(setting);
    }
    void designedLookOnAnyDesktop() {
        QFETCH(QString, window);
        QFETCH(QString, setting);
        QWidget *w = window == QLatin1String("main") ? static_cast<QWidget *>(fBinMult)
                                                     : circuitWindow(window);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const QImage light = picture(w);
        if (setting == QLatin1String("dark palette"))
            QApplication::setPalette(darkPalette());
        else
            QApplication::setLayoutDirection(Qt::RightToLeft);
        QCoreApplication::processEvents();
        QCOMPARE(picture(w), light);
        if (setting == QLatin1String("dark palette")) {
            // Windows made while the desktop is dark look the same as well.
            windows.reset();
            windows = std::make_unique<ApplicationWindows>();
            w = window == QLatin1String("main") ? static_cast<QWidget *>(fBinMult)
                                                : circuitWindow(window);
            w->show();
            QVERIFY(QTest::qWaitForWindowExposed(w));
            QCOMPARE(picture(w), light);
        }
        w->hide();
    }

    // Shift and Caps Lock on the letter, Shift on the digit: each toggles the switch.
    void bitNamesWithShift_data() {
        QTest::addColumn<Qt::KeyboardModifiers>("letter");
        QTest::addColumn<Qt::KeyboardModifiers>("digit");
        QTest::newRow("plain (or Caps Lock)") << Qt::KeyboardModifiers() << Qt::KeyboardModifiers();
        QTest::newRow("Shift on the letter")
            << Qt::KeyboardModifiers(Qt::ShiftModifier) << Qt::KeyboardModifiers();
        QTest::newRow("Shift held")
            << Qt::KeyboardModifiers(Qt::ShiftModifier) << Qt::KeyboardModifiers(Qt::ShiftModifier);
    }
    void bitNamesWithShift() {
        QFETCH(Qt::KeyboardModifiers, letter);
        QFETCH(Qt::KeyboardModifiers, digit);
        CircuitWindow *w = fBinMult43;
        showCircuit(w);
        QTest::keyClick(w, Qt::Key_B, letter);
        QTest::keyClick(w, Qt::Key_2, digit);
        QCOMPARE(w->SwitchStates[5], true);
        QVERIFY(ledLit(w, "B2"));
    }

    // A tooltip that shows while the state changes shows the new state.
    void tooltipFollowsTheState() {
        CircuitWindow *w = fBinMult22;
        showCircuit(w);
        ShapeWidget *led = w->Leds.first();
        const QPoint at = led->mapToGlobal(led->rect().center());
        QCursor::setPos(at);
        // As hovering does: the LED is asked for its tooltip.
        QHelpEvent hover(QEvent::ToolTip, led->rect().center(), at);
        QApplication::sendEvent(led, &hover);
        QTRY_VERIFY(QToolTip::isVisible());
        const QString before = QToolTip::text();
        QVERIFY(before.startsWith(QStringLiteral("A0 = 0")));
        QTest::keyClick(w, Qt::Key_A);
        QTest::keyClick(w, Qt::Key_0);
        QVERIFY(w->SwitchStates.first());
        QVERIFY(QToolTip::text().startsWith(QStringLiteral("A0 = 1")));
        QCOMPARE(QToolTip::text(), led->toolTip());
        QToolTip::hideText();
        QCursor::setPos(0, 0);
    }

    // F10 opens the File menu; Alt pressed and released alone puts the menu bar in
    // keyboard mode on its first menu.
    void menuKeys() {
        fBinMult->show();
        QVERIFY(QTest::qWaitForWindowExposed(fBinMult));
        QVERIFY(activate(fBinMult));
        QTest::keyClick(fBinMult, Qt::Key_F10);
        QTRY_VERIFY(fBinMult->mFile->isVisible());
        fBinMult->mFile->close();
        QTRY_VERIFY(!fBinMult->mFile->isVisible());
        QVERIFY(activate(fBinMult));
        QTest::keyPress(fBinMult, Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(fBinMult, Qt::Key_Alt);
        QTRY_COMPARE(fBinMult->mMenu->activeAction(), fBinMult->mFile->menuAction());
        QVERIFY(!fBinMult->mFile->isVisible());
        QTest::keyClick(fBinMult, Qt::Key_Escape);
    }
};

QTEST_MAIN(TestClassroom)
#include "tst_classroom.moc"
