#include "circuitwindow.h"

#include "activation.h"
#include "imagewidget.h"
#include "multipliers.h"
#include "shapewidget.h"
#include "windowscale.h"

#include <QApplication>
#include <QKeyEvent>
#include <QShortcut>
#include <QTableWidget>
#include <QToolTip>
#include <QWindow>

CircuitWindow::CircuitWindow(std::span<const TSwitchData> switchTable, QWidget *parent)
    : QDialog(parent), m_switchTable(switchTable) {
    // System menu and close box only: no minimise, maximise or help button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // The window's commands are actions added to it, each with its key; they make up
    // its context menu, which is not shown while there are none.
    setContextMenuPolicy(Qt::ActionsContextMenu);
    // The schematic, the grid's bit columns and the edits read left to right in any
    // language.
    setLayoutDirection(Qt::LeftToRight);
    watchApplicationReturns();
    new WindowScale(this, WindowScale::Zoomable);
}

void CircuitWindow::finishCreation() {
    SwitchStates = TStatus(Switches.size(), false);
    LedStates = TStatus(Leds.size(), false);
    bindSwitchKeys();
    // After the layout's own binding, so the descriptions follow the finished cycle.
    for (const TSwitch &part : std::as_const(Switches))
        connect(part.Image, &ImageWidget::clicked, this, &CircuitWindow::describeState);
}

namespace {

// "imSwitchA1" -> "A1"
QString bitOf(const QWidget *control, int prefix) {
    return control->objectName().mid(prefix);
}

} // namespace

// Typing a bit's name, A then 1, toggles that switch exactly as a click does, for
// students who cannot use a mouse. The Close button stays the only tab stop.
void CircuitWindow::bindSwitchKeys() {
    for (const TSwitch &part : std::as_const(Switches)) {
        const QString bit = bitOf(part.Image, 8);
        // The letter typed with Shift or Caps Lock as well, and the digit with Shift
        // where the keyboard needs it.
        auto *shortcut = new QShortcut(this);
        QList<QKeySequence> keys;
        for (const char *letter : {"%1", "Shift+%1"})
            for (const char *number : {"%2", "Shift+%2"})
                keys.append(QKeySequence(QStringLiteral("%1, %2")
                                             .arg(QLatin1String(letter), QLatin1String(number))
                                             .arg(bit[0], bit[1])));
        shortcut->setKeys(keys);
        ImageWidget *image = part.Image;
        connect(shortcut, &QShortcut::activated, image, &ImageWidget::clicked);
        image->setToolTip(tr("Switch %1: click it, or type %2 then %3").arg(bit, bit[0], bit[1]));
    }
}

void CircuitWindow::describeState() {
    for (qsizetype i = 0; i < Switches.size() && i < SwitchStates.size(); ++i)
        Switches[i].Image->setAccessibleName(
            tr("Switch %1, %2")
                .arg(bitOf(Switches[i].Image, 8), SwitchStates[i] ? tr("closed") : tr("open")));
    for (qsizetype i = 0; i < Leds.size() && i < LedStates.size(); ++i) {
        const QString bit = bitOf(Leds[i], 5);
        Leds[i]->setAccessibleName(
            tr("LED %1, %2").arg(bit, LedStates[i] ? tr("lit") : tr("dark")));
        Leds[i]->setToolTip(tr("%1 = %2, weight %3")
                                .arg(bit)
                                .arg(LedStates[i] ? 1 : 0)
                                .arg(1 << bit.mid(1).toInt()));
    }
    describeSignals();
    refreshToolTip();
}

// A tooltip showing while the state changes shows the new state.
void CircuitWindow::refreshToolTip() {
    if (!QToolTip::isVisible())
        return;
    QWidget *under = QApplication::widgetAt(QCursor::pos());
    if (under && under->window() == this && !under->toolTip().isEmpty() &&
        QToolTip::text() != under->toolTip())
        QToolTip::showText(QCursor::pos(), under->toolTip(), under);
}

void CircuitWindow::FormActivate() {
    SwitchStates.fill(false);
    UpdateSwitches(m_switchTable, Switches, SwitchStates);
    LedStates.fill(false);
    UpdateLeds(Leds, LedStates);
    describeState();
}

void CircuitWindow::btCloseClick() {
    close();
}

bool CircuitWindow::event(QEvent *event) {
    // Qt 6.4 connects a window's focusObjectChanged to the application once more on
    // every activation after the window was hidden while active, and never disconnects:
    // memory grows with every showing, and each focus change fans out to all the copies.
    if (event->type() == QEvent::Hide && windowHandle())
        QObject::disconnect(windowHandle(), SIGNAL(focusObjectChanged(QObject *)), qApp,
                            SLOT(_q_updateFocusObject(QObject *)));
    // Showing resets, and so does returning to the window from another application. The
    // program's own dialogs, menus and tooltips do not, nor does the window manager
    // taking the keyboard while the window is dragged or its window menu is open.
    if (event->type() == QEvent::Show ||
        (event->type() == QEvent::WindowActivate && returningFromAnotherApplication()))
        FormActivate();
    return QDialog::event(event);
}

void CircuitWindow::keyPressEvent(QKeyEvent *event) {
    // Close is not the cancel button: Escape must not close the window.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

namespace {

QString bits(const TFourBits &value) {
    QString text;
    int number = 0;
    for (int bit = 3; bit >= 0; --bit) {
        const bool on = value[static_cast<std::size_t>(bit)];
        text += on ? QLatin1Char('1') : QLatin1Char('0');
        number += on << bit;
    }
    return QStringLiteral("%1 (%2)").arg(text).arg(number);
}

} // namespace

void describeAndGate(ImageWidget *gate, int multiplierBit, int multiplicandBit, bool output) {
    gate->setToolTip(QStringLiteral("A%1 \u00b7 B%2 = %3")
                         .arg(multiplierBit)
                         .arg(multiplicandBit)
                         .arg(output ? 1 : 0));
}

void describeHalfAdder(ImageWidget *adder, const THalfAdderSignals &values) {
    adder->setToolTip(CircuitWindow::tr("Half adder: %1 + %2 = sum %3, carry %4")
                          .arg(values.X)
                          .arg(values.Y)
                          .arg(values.Sum)
                          .arg(values.Carry));
}

void describeAdder(QWidget *adder, const TAdderSignals &values) {
    adder->setToolTip(CircuitWindow::tr("4-bit adder\nX = %1\nY = %2\nsum = %3, carry %4")
                          .arg(bits(values.X), bits(values.Y), bits(values.Sum))
                          .arg(values.CarryOut ? 1 : 0));
}

void describeGrid(QTableWidget *grid, int bitColumns) {
    for (int row = 1; row < grid->rowCount(); ++row) {
        const QString number = gridCell(grid, 0, row);
        for (int column = 1; column <= bitColumns + 2; ++column) {
            QTableWidgetItem *cell = grid->item(row, column);
            if (!cell)
                continue;
            const QString value = cell->text().trimmed();
            QString text;
            if (column <= bitColumns)
                text = CircuitWindow::tr("%1 bit %2, %3")
                           .arg(number)
                           .arg(bitColumns - column)
                           .arg(value);
            else if (column == bitColumns + 1)
                text = CircuitWindow::tr("%1 hexadecimal %2").arg(number, value);
            else
                text = CircuitWindow::tr("%1 %2").arg(number, value);
            cell->setData(Qt::AccessibleTextRole, text);
        }
    }
}
