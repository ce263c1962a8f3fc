#pragma once

// What the circuit-window tests share: clicking the way a person does, activating a
// window for real, and reading the switch and LED state back from the controls.

#include "circuitwindow.h"
#include "imagewidget.h"
#include "shapewidget.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

namespace circuittest {

// A click at the centre of a control, delivered through the window, so a covered or
// blocked target fails.
inline void clickAt(QWidget *window, QWidget *control) {
    const QPoint centre = control->mapTo(window, control->rect().center());
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, centre);
}

// A window to switch to, the way a person switches to another program.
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

inline bool lit(const ShapeWidget *led) {
    return led->brushStyle() == Qt::SolidPattern;
}

// Designed Tops of one switch while open.
struct SwitchRest {
    const char *bit;
    int imageTop;
};

// Every switch part at its resting Top, plus 10 when closed; empty when all are right.
inline QString switchPlacement(const QWidget *window, std::initializer_list<SwitchRest> rests,
                               const QSet<QString> &closed) {
    QStringList wrong;
    for (const SwitchRest &rest : rests) {
        const QString bit = QLatin1String(rest.bit);
        const int drop = closed.contains(bit) ? 10 : 0;
        const struct {
            QString name;
            int top;
        } parts[] = {{QStringLiteral("imSwitch") + bit, rest.imageTop + drop},
                     {QStringLiteral("shSwitch%1a").arg(bit), rest.imageTop + 22 + drop},
                     {QStringLiteral("shSwitch%1b").arg(bit), rest.imageTop + 2 + drop}};
        for (const auto &part : parts) {
            const auto *control = window->findChild<const QWidget *>(part.name);
            if (!control || control->y() != part.top)
                wrong << QStringLiteral("%1 at %2, expected %3")
                             .arg(part.name)
                             .arg(control ? control->y() : -1)
                             .arg(part.top);
        }
    }
    return wrong.join(QLatin1String("; "));
}

// The LEDs lit, by bit name ("A0", "C3"), among those the window has.
inline QSet<QString> litLeds(const QWidget *window) {
    QSet<QString> names;
    const auto shapes = window->findChildren<const ShapeWidget *>();
    for (const ShapeWidget *shape : shapes)
        if (shape->objectName().startsWith(QLatin1String("shLed")) && lit(shape))
            names.insert(shape->objectName().mid(5));
    return names;
}

// The bit names of value's set bits: bitNames('C', 5) == {"C0", "C2"}.
inline QSet<QString> bitNames(char letter, int value) {
    QSet<QString> names;
    for (int bit = 0; value >> bit; ++bit)
        if (value >> bit & 1)
            names.insert(QLatin1Char(letter) + QString::number(bit));
    return names;
}

// A result grid's expected data row for a value: bit cells " 0"/" 1", most significant
// first, then the hexadecimal value behind two spaces and the decimal one behind two
// (three below 10).
inline QStringList gridRow(int value, int bitColumns, int hexDigits) {
    QStringList cells;
    for (int bit = bitColumns - 1; bit >= 0; --bit)
        cells << QStringLiteral(" %1").arg(value >> bit & 1);
    cells << QStringLiteral("  %1").arg(value, hexDigits, 16, QLatin1Char('0')).toUpper()
          << (value < 10 ? QStringLiteral("   %1") : QStringLiteral("  %1")).arg(value);
    return cells;
}

// What a grid's data row shows, columns 1 to the last.
inline QStringList shownRow(const QTableWidget *grid, int row) {
    QStringList cells;
    for (int column = 1; column < grid->columnCount(); ++column)
        cells << gridCell(grid, column, row);
    return cells;
}

// Any Qt warning fails the test, but the headless platform saying what it cannot do
// (raise windows, grab the keyboard for a popup, pass size hints on).
inline void failOnUnexpectedWarnings() {
    QTest::failOnWarning(
        QRegularExpression(QStringLiteral("^(?!This plugin does not support ).*")));
}

} // namespace circuittest
