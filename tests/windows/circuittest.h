// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the circuit-window tests share: clicking the way a person does (a switch, or a
// main-window button that opens a window), activating a window for real, reading the
// switch, LED and display state back from the controls and the blur of a picture's edges,
// and what they must show, from the stored layouts and plain arithmetic.

#include "app/startup.h"
#include "panel/imagewidget.h"
#include "panel/shapewidget.h"
#include "panel/switchpanel.h"
#include "screenreader/keyboardhelp.h"
#include "settings/preferences.h"
#include "signalview/replay.h"
#include "windows/binmult22.h"
#include "windows/binmult42.h"
#include "windows/binmult43.h"
#include "windows/circuitwindow.h"

#include <QAction>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QHelpEvent>
#include <QImage>
#include <QLineEdit>
#include <QRect>
#include <QRegularExpression>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QWidget>
#include <QWindow>
#include <QXmlStreamReader>
#include <qpa/qwindowsysteminterface.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>

namespace circuittest {

// A running replay played to its end at once, frame by frame, as its clock would.
inline void playReplayToTheEnd(Replay *replay) {
    for (int frames = 0; replay->running() && frames < 100; ++frames)
        replay->tick();
}

// A click at the centre of a control, delivered through the window, so a covered or
// blocked target fails.
inline void clickAt(QWidget *window, QWidget *control) {
    const QPoint centre = control->mapTo(window, control->rect().center());
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, centre);
}

// A window to switch to, the way a person switches to another program.
// A widget's tooltip as hovering gets it: some are written only when asked.
inline QString hoverText(QWidget *widget) {
    const QPoint centre = widget->rect().center();
    QHelpEvent help(QEvent::ToolTip, centre, widget->mapToGlobal(centre));
    QCoreApplication::sendEvent(widget, &help);
    QToolTip::hideText();
    return widget->toolTip();
}

inline QWidget *anotherWindow() {
    static QWidget *other = [] {
        auto *widget = new QWidget;
        widget->setWindowTitle(QStringLiteral("another program"));
        widget->setGeometry(0, 0, 80, 60);
        return widget;
    }();
    return other;
}

// Leaves for another application, then activates this window again: a real return to it.
// The window system hands the focus to a window that is not the program's.
inline bool activateFromAnotherWindow(QWidget *window) {
    QWindowSystemInterface::handleWindowActivated(nullptr);
    if (!QTest::qWaitFor(
            [] { return QGuiApplication::applicationState() != Qt::ApplicationActive; }))
        return false;
    window->activateWindow();
    return QTest::qWaitFor([&] { return window->isActiveWindow(); });
}

// Activates a shown window and waits until it is really the active one. Headless, a hidden
// window stays the focus window, and activating it again changes nothing; going through
// another window first makes the activation real.
inline bool activate(QWidget *window) {
    if (QGuiApplication::focusWindow() == window->windowHandle() && !window->isActiveWindow())
        return activateFromAnotherWindow(window);
    window->activateWindow();
    return QTest::qWaitFor([&] { return window->isActiveWindow(); });
}

inline bool showActive(QWidget *window) {
    window->show();
    return activate(window);
}

// Each control's geometry as a stored layout gives it, by object name; layoutFile is the
// file's name in the windows folder ("binmult22.ui").
inline QHash<QString, QRect> layoutGeometry(const QString &layoutFile) {
    static QHash<QString, QHash<QString, QRect>> read; // each file once per run
    if (const auto known = read.constFind(layoutFile); known != read.cend())
        return *known;
    QHash<QString, QRect> &places = read[layoutFile];
    QFile file(QStringLiteral(BINMULT_SOURCE_DIR "/src/frame/windows/") + layoutFile);
    if (!file.open(QIODevice::ReadOnly))
        return places;
    QXmlStreamReader xml(&file);
    QStringList widgets; // the widget elements enclosing the reader
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == QLatin1String("widget"))
            widgets.removeLast();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("widget")) {
            widgets << xml.attributes().value(QLatin1String("name")).toString();
        } else if (xml.name() == QLatin1String("rect") && !widgets.isEmpty()) {
            QHash<QString, int> values;
            while (xml.readNextStartElement())
                values[xml.name().toString()] = xml.readElementText().toInt();
            places.insert(widgets.last(),
                          QRect(values[QStringLiteral("x")], values[QStringLiteral("y")],
                                values[QStringLiteral("width")], values[QStringLiteral("height")]));
        }
    }
    return places;
}

// Every switch part of the layout at its stored Top, SwitchTravel lower for the bits in
// closed ("A0", "B3"); empty when all are right.
inline QString switchPlacement(const QWidget *window, const QString &layoutFile,
                               const QSet<QString> &closed) {
    static const QRegularExpression part(QStringLiteral("^(?:im|sh)Switch([AB]\\d)[ab]?$"));
    const QHash<QString, QRect> layout = layoutGeometry(layoutFile);
    QStringList wrong;
    for (auto it = layout.cbegin(); it != layout.cend(); ++it) {
        const QRegularExpressionMatch match = part.match(it.key());
        if (!match.hasMatch())
            continue;
        const int top = it.value().y() + (closed.contains(match.captured(1)) ? SwitchTravel : 0);
        const auto *control = window->findChild<const QWidget *>(it.key());
        if (!control || control->y() != top)
            wrong << QStringLiteral("%1 at %2, expected %3")
                         .arg(it.key())
                         .arg(control ? control->y() : -1)
                         .arg(top);
    }
    if (!layout.contains(QStringLiteral("imSwitchA0")))
        wrong << QStringLiteral("no switch A0 in ") + layoutFile;
    wrong.sort();
    return wrong.join(QLatin1String("; "));
}

// The bit names of value's set bits: bitNames('C', 5) == {"C0", "C2"}.
inline QSet<QString> bitNames(char letter, int value) {
    QSet<QString> names;
    for (int bit = 0; value >> bit; ++bit)
        if (value >> bit & 1)
            names.insert(QLatin1Char(letter) + QString::number(bit));
    return names;
}

// How a window shows its three numbers: a grid with one cell per bit, or nine edits
// with one binary text each.
struct DisplayFormat {
    bool grid;
    int bitDigits; // grid: bit columns; edits: binary digits
    int hexDigits;
};

// The three circuit windows as the tests drive them.
struct CircuitKind {
    const char *id;     // "22", as the main window's button and the layout file name it
    const char *layout; // the stored layout's file name
    CircuitWindow *(*window)();
    int multiplierBits, multiplicandBits;
    DisplayFormat format;
};

} // namespace circuittest

Q_DECLARE_METATYPE(const circuittest::CircuitKind *)

namespace circuittest {

inline const std::array<CircuitKind, 3> &circuitKinds() {
    static const std::array<CircuitKind, 3> kinds = {{
        {"22",
         "binmult22.ui",
         [] { return static_cast<CircuitWindow *>(fBinMult22); },
         2,
         2,
         {true, 4, 1}},
        {"42",
         "binmult42.ui",
         [] { return static_cast<CircuitWindow *>(fBinMult42); },
         2,
         4,
         {true, 6, 2}},
        {"43",
         "binmult43.ui",
         [] { return static_cast<CircuitWindow *>(fBinMult43); },
         3,
         4,
         {false, 8, 2}},
    }};
    return kinds;
}

// A table with a row per circuit window starts with this column; windowRow starts a
// window's row, for more columns to follow, and windowRows is the table of the windows
// alone.
inline void addWindowColumn() {
    QTest::addColumn<const CircuitKind *>("kind");
}
inline QTestData &windowRow(const CircuitKind &kind) {
    return QTest::newRow(kind.id) << &kind;
}
inline void windowRows() {
    addWindowColumn();
    for (const CircuitKind &kind : circuitKinds())
        windowRow(kind);
}

// The switches of a and b closed and the rest open, where the layout puts them; every
// LED solid when lit, hatched when dark.
inline QString wrongShowing(const CircuitKind &kind, int a, int b) {
    QWidget *window = kind.window();
    QSet<QString> closed = bitNames('A', a);
    closed.unite(bitNames('B', b));
    QStringList wrong;
    if (const QString placement = switchPlacement(window, kind.layout, closed);
        !placement.isEmpty())
        wrong << placement;
    QSet<QString> lit = closed;
    lit.unite(bitNames('C', a * b));
    const auto leds = window->findChildren<const ShapeWidget *>(
        QRegularExpression(QStringLiteral("^shLed[ABC]\\d$")));
    for (const ShapeWidget *led : leds) {
        const QString bit = led->objectName().mid(5);
        const Qt::BrushStyle style = lit.contains(bit) ? Qt::SolidPattern : Qt::DiagCrossPattern;
        if (led->brushStyle() != style)
            wrong << QStringLiteral("LED %1 %2").arg(bit, lit.contains(bit) ? "dark" : "lit");
    }
    if (leds.size() != 2 * (kind.multiplierBits + kind.multiplicandBits))
        wrong << QStringLiteral("%1 LEDs").arg(leds.size());
    return wrong.join(QLatin1String("; "));
}

// What a window must show for operands a and b, worked out by plain arithmetic: rows A,
// B, C; in each the bits most significant first (a grid: one " 0"/" 1" cell each; edits:
// one text), then the hexadecimal value behind two spaces, then the decimal value behind
// two spaces, three below 10.
inline QStringList expectedDisplay(const DisplayFormat &format, int a, int b) {
    QStringList texts;
    for (int value : {a, b, a * b}) {
        QString bits;
        for (int bit = format.bitDigits - 1; bit >= 0; --bit)
            bits += QLatin1Char(value >> bit & 1 ? '1' : '0');
        if (format.grid)
            for (QChar digit : std::as_const(bits))
                texts << QStringLiteral(" ") + digit;
        else
            texts << bits;
        texts << QStringLiteral("  ") + QString::number(value, 16).toUpper().rightJustified(
                                            format.hexDigits, QLatin1Char('0'))
              << (value < 10 ? QStringLiteral("   ") : QStringLiteral("  ")) +
                     QString::number(value);
    }
    return texts;
}

// What the window's display shows, in the same order: a grid's data cells row by row, or
// the edits as they stand on the screen, top to bottom.
inline QStringList shownDisplay(const QWidget *window) {
    QStringList texts;
    // The designed display only: a panel beside the drawing holds tables and edits too.
    if (const auto *grid = window->findChild<const QTableWidget *>(QStringLiteral("sgMult"),
                                                                   Qt::FindDirectChildrenOnly)) {
        for (int row = 1; row < grid->rowCount(); ++row)
            for (int column = 1; column < grid->columnCount(); ++column)
                texts << gridCell(grid, column, row);
        return texts;
    }
    QList<const QLineEdit *> edits =
        window->findChildren<const QLineEdit *>(QString(), Qt::FindDirectChildrenOnly);
    std::ranges::sort(edits, [](const QLineEdit *one, const QLineEdit *other) {
        return std::pair(one->y(), one->x()) < std::pair(other->y(), other->x());
    });
    for (const QLineEdit *edit : std::as_const(edits))
        texts << edit->text();
    return texts;
}

// The image of a window's switch that a person clicks; bit is its name ("A0").
inline QWidget *switchImage(QWidget *window, const QString &bit) {
    return window->findChild<QWidget *>(QStringLiteral("imSwitch") + bit);
}

// Clicks the switch of every set bit of a and b: in a window with every switch open, that
// closes them.
inline void closeSwitches(QWidget *window, int a, int b) {
    for (int bit = 0; bit < 4; ++bit) {
        if (a >> bit & 1)
            clickAt(window, switchImage(window, QStringLiteral("A%1").arg(bit)));
        if (b >> bit & 1)
            clickAt(window, switchImage(window, QStringLiteral("B%1").arg(bit)));
    }
}

// Opens a circuit window with its main-window button and runs inside() while it is shown;
// returns once the modal call the button starts has ended. Both timers die with the call,
// so an opening that went wrong cannot act on a later one.
inline void openThroughButton(QWidget *button, CircuitWindow *window,
                              const std::function<void()> &inside) {
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, window, inside);
    timer.start(0);
    QTimer rescue; // never hang the suite
    rescue.setSingleShot(true);
    QObject::connect(&rescue, &QTimer::timeout, window, &QDialog::reject);
    rescue.start(10000);
    clickAt(button->window(), button);
}

inline void hideCircuitWindows() {
    for (const CircuitKind &kind : circuitKinds())
        kind.window()->hide();
}

// Pixels on row y from fromX up to toX that are neither nearly white nor nearly black: the
// blur of an edge.
inline int greyRun(const QImage &image, int y, int fromX, int toX) {
    int grey = 0;
    for (int x = fromX; x < toX; ++x) {
        const int level = qGray(image.pixel(x, y));
        if (level > 40 && level < 215)
            ++grey;
    }
    return grey;
}

// Any Qt warning fails the test, but the headless platform saying what it cannot do
// (raise windows, grab the keyboard for a popup, pass size hints on).
inline void failOnUnexpectedWarnings() {
    QTest::failOnWarning(
        QRegularExpression(QStringLiteral("^(?!This plugin does not support ).*")));
}

// The program's windows for one test class, built once as start-up builds them; a test
// class calls these from its slots of the same names. init shows the row's window,
// active, so a window table needs no showing of its own.
class CircuitFixture {
public:
    void initTestCase() {
        // Building the windows must not warn either (a bad binding in a layout would).
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        setUpApplication();
        m_windows = std::make_unique<ApplicationWindows>();
    }
    // A window whose lists lost their switches would pass every test that walks them.
    void init() {
        QFETCH(const CircuitKind *, kind);
        CircuitWindow *window = kind->window();
        QVERIFY(showActive(window));
        QCOMPARE(window->Switches.size(), kind->multiplierBits + kind->multiplicandBits);
        QCOMPARE(window->Leds.size(), 2 * window->Switches.size());
    }
    void cleanup() { hideCircuitWindows(); }
    void cleanupTestCase() { m_windows.reset(); }

private:
    std::unique_ptr<ApplicationWindows> m_windows;
};

} // namespace circuittest

namespace circuittest {

// The window's command with this (untranslated) text, as its context menu lists it.
inline QAction *windowAction(const QWidget *window, const QString &text) {
    for (QAction *candidate : screenreader::commands(window))
        if (candidate->text() == text)
            return candidate;
    return nullptr;
}

// A CircuitFixture whose test keeps what the program remembers to itself, emptied after
// each test, and fails on any warning.
class OwnSettingsFixture : public CircuitFixture {
public:
    void initTestCase() {
        QVERIFY(m_settings.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
        CircuitFixture::initTestCase();
    }
    void init() {
        failOnUnexpectedWarnings();
        CircuitFixture::init();
    }
    void cleanup() {
        QSettings().clear();
        // The windows the next test shows follow the defaults again.
        Preferences::instance().reload();
        CircuitFixture::cleanup();
    }

private:
    QTemporaryDir m_settings;
};

} // namespace circuittest
