// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later

#include "circuitwindow.h"

#include "activation.h"
#include "announcer.h"
#include "imagewidget.h"
#include "keyboardhelp.h"
#include "multipliers.h"
#include "picture.h"
#include "readingmode.h"
#include "schematicaccess.h"
#include "shapewidget.h"
#include "signalview.h"
#include "windowscale.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QTableWidget>
#include <QTimer>
#include <QToolTip>
#include <QWindow>

CircuitWindow::CircuitWindow(std::span<const TSwitchData> switchTable, QWidget *parent)
    : QDialog(parent), m_switchTable(switchTable) {
    // Before the layout builds the parts, so each gets its own interface; the window's
    // interface leaves the wires and dots out, and its labels can sit in the circuit.
    screenreader::install();
    static const bool windowsInstalled = [] {
        QAccessible::installFactory([](const QString &key, QObject *object) {
            if (key == QLatin1String("CircuitWindow"))
                return screenreader::schematicWindowInterface(static_cast<QWidget *>(object));
            if (key == QLatin1String("QLabel") && qobject_cast<CircuitWindow *>(object->parent()))
                return screenreader::labelInterface(static_cast<QLabel *>(object));
            return static_cast<QAccessibleInterface *>(nullptr);
        });
        return true;
    }();
    Q_UNUSED(windowsInstalled);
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

namespace {

// "imSwitchA1" -> "A1"
QString bitOf(const QWidget *control, int prefix) {
    return control->objectName().mid(prefix);
}

} // namespace

void CircuitWindow::finishCreation() {
    SwitchStates = TStatus(Switches.size(), false);
    LedStates = TStatus(Leds.size(), false);
    bindSwitchKeys();
    m_announcer = new Announcer(this);
    for (ShapeWidget *led : std::as_const(Leds)) {
        screenreader::markLed(led, bitOf(led, 5));
        led->installEventFilter(this);
    }
    // After the layout's own binding, so the descriptions and the announcement follow
    // the finished cycle.
    for (qsizetype i = 0; i < Switches.size(); ++i) {
        ImageWidget *image = Switches[i].Image;
        screenreader::markSwitch(image, bitOf(image, 8));
        connect(image, &ImageWidget::clicked, this, [this, i] {
            describeState();
            m_announcer->announce(toggleSentence(i));
        });
    }
    int multiplierBits = 0;
    for (const TSwitch &part : std::as_const(Switches))
        multiplierBits += bitOf(part.Image, 8).startsWith(QLatin1Char('A'));
    m_signals =
        new SignalView(this,
                       CircuitModel::forOperands(multiplierBits, static_cast<int>(Switches.size()) -
                                                                     multiplierBits),
                       Leds, LedStates);
    addReadingActions();
    new WindowPicture(this, this);
    screenreader::quietDecorations(this);
    // With a screen reader the grid and the number displays are tab stops after Close.
    QList<QWidget *> displays;
    for (QWidget *child : findChildren<QWidget *>())
        if (qobject_cast<QTableWidget *>(child) || qobject_cast<QLineEdit *>(child))
            displays << child;
    screenreader::makeReadable(displays);
    // Named once the window's own creation has finished, so the first showing sends
    // the screen reader only what the reset changes.
    QMetaObject::invokeMethod(this, &CircuitWindow::describeState, Qt::QueuedConnection);
    // Read out when the window opens.
    setAccessibleDescription(tr("Type a switch's name to toggle it, for example A then 1. "
                                "N reads the numbers, F1 lists all keys."));
}

void CircuitWindow::addReadingActions() {
    auto *numbers = new QAction(tr("Read the numbers"), this);
    numbers->setShortcut(QKeySequence(Qt::Key_N));
    connect(numbers, &QAction::triggered, this, &CircuitWindow::readNumbers);
    addAction(numbers);
    auto *help = new QAction(tr("Keyboard help"), this);
    help->setShortcut(QKeySequence::HelpContents);
    connect(help, &QAction::triggered, this, &CircuitWindow::showKeyboardHelp);
    addAction(help);
}

QStringList CircuitWindow::numberNames() const {
    return {tr("Number 1"), tr("Number 2"), tr("Result")};
}

int CircuitWindow::ledValue(QChar letter, int *bits) const {
    int value = 0, count = 0;
    for (qsizetype i = 0; i < Leds.size() && i < LedStates.size(); ++i) {
        const QString bit = bitOf(Leds[i], 5);
        if (bit[0] != letter)
            continue;
        ++count;
        value += BoolToInt[LedStates[i]] << bit.mid(1).toInt();
    }
    if (bits)
        *bits = count;
    return value;
}

QString CircuitWindow::numbersSentence() const {
    const QStringList names = numberNames();
    const QChar letters[] = {u'A', u'B', u'C'};
    QStringList parts;
    for (std::size_t i = 0; i < 3; ++i)
        parts << tr("%1: %2").arg(names.value(static_cast<qsizetype>(i))).arg(ledValue(letters[i]));
    return parts.join(QStringLiteral(", "));
}

QString CircuitWindow::toggleSentence(qsizetype switchIndex) const {
    int bits = 0;
    const int product = ledValue(u'C', &bits);
    return tr("%1 %2. Product %3, binary %4")
        .arg(bitOf(Switches[switchIndex].Image, 8),
             SwitchStates.value(switchIndex) ? tr("closed") : tr("open"))
        .arg(product)
        .arg(product, bits, 2, QLatin1Char('0'));
}

QString CircuitWindow::keyboardHelp() const {
    QStringList bits;
    for (const TSwitch &part : Switches)
        bits << bitOf(part.Image, 8);
    // In the order a student reads them: A0 A1 ... B0 B1 ...
    std::sort(bits.begin(), bits.end());
    return screenreader::keyboardHelp(this, bits);
}

void CircuitWindow::readNumbers() {
    m_announcer->announce(numbersSentence());
}

void CircuitWindow::showKeyboardHelp() {
    screenreader::showKeyboardHelp(this, keyboardHelp());
}

// Typing a bit's name, A then 1, toggles that switch exactly as a click does, for
// students who cannot use a mouse. The Close button stays the only tab stop (the
// number displays join it while a screen reader is on).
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

// Only what changed tells the screen reader anything, so a toggle sends a few events,
// not one for every switch and LED.
void CircuitWindow::describeState() {
    for (qsizetype i = 0; i < Switches.size() && i < SwitchStates.size(); ++i)
        screenreader::setSwitchClosed(Switches[i].Image, SwitchStates[i]);
    for (qsizetype i = 0; i < Leds.size() && i < LedStates.size(); ++i)
        screenreader::setLedLit(Leds[i], LedStates[i]);
    describeSignals();
    if (m_signals)
        m_signals->refresh();
    refreshToolTip();
}

// A tooltip showing while the state changes shows the new state: the part under the
// mouse is asked again, as hovering asks, so tooltips written when asked follow as well.
void CircuitWindow::refreshToolTip() {
    if (!QToolTip::isVisible())
        return;
    QWidget *under = QApplication::widgetAt(QCursor::pos());
    if (!under || under->window() != this)
        return;
    QHelpEvent help(QEvent::ToolTip, under->mapFromGlobal(QCursor::pos()), QCursor::pos());
    QApplication::sendEvent(under, &help);
}

QString CircuitWindow::ledToolTip(qsizetype led) const {
    const QString bit = bitOf(Leds[led], 5);
    QStringList lines{tr("%1 = %2, weight %3")
                          .arg(bit)
                          .arg(LedStates.value(led) ? 1 : 0)
                          .arg(1 << bit.mid(1).toInt())};
    if (m_signals && bit.startsWith(QLatin1Char('C')))
        lines << m_signals->productNotes(bit.mid(1).toInt());
    return lines.join(QLatin1Char('\n'));
}

// An LED's tooltip is written when asked: a toggle changes a dozen of them, each time.
bool CircuitWindow::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::ToolTip)
        if (const qsizetype led = Leds.indexOf(watched); led >= 0)
            Leds[led]->setToolTip(ledToolTip(led));
    return QDialog::eventFilter(watched, event);
}

void CircuitWindow::FormActivate() {
    SwitchStates.fill(false);
    UpdateSwitches(m_switchTable, Switches, SwitchStates);
    LedStates.fill(false);
    UpdateLeds(Leds, LedStates);
    describeState();
    // A reset, not a change to replay.
    if (m_signals)
        m_signals->forgetChange();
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

void CircuitWindow::hideEvent(QHideEvent *event) {
    QDialog::hideEvent(event);
    if (event->spontaneous())
        return;
    // A hidden window would keep its native window and its window-sized backing store,
    // several MiB, until the program ends; a closed circuit window hands them back, so
    // only the window on screen costs that memory. Showing it again creates them anew.
    QTimer::singleShot(0, this, [this] {
        if (!isVisible())
            destroy();
    });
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
    // Spoken without the symbols: "A1 and B1: 1".
    screenreader::setName(gate, CircuitWindow::tr("A%1 and B%2: %3")
                                    .arg(multiplierBit)
                                    .arg(multiplicandBit)
                                    .arg(output ? 1 : 0));
}

void describeHalfAdder(ImageWidget *adder, const THalfAdderSignals &values) {
    const QString text = CircuitWindow::tr("Half adder: %1 + %2 = sum %3, carry %4")
                             .arg(values.X)
                             .arg(values.Y)
                             .arg(values.Sum)
                             .arg(values.Carry);
    adder->setToolTip(text);
    screenreader::setName(adder, text);
}

void describeAdder(QWidget *adder, const TAdderSignals &values) {
    adder->setToolTip(CircuitWindow::tr("4-bit adder\nX = %1\nY = %2\nsum = %3, carry %4")
                          .arg(bits(values.X), bits(values.Y), bits(values.Sum))
                          .arg(values.CarryOut ? 1 : 0));
    // The picture is named by what it adds; the caption over it keeps its own text.
    if (qobject_cast<ImageWidget *>(adder))
        screenreader::setName(adder,
                              adder->toolTip().replace(QLatin1Char('\n'), QStringLiteral(", ")));
}

// The grid's first row and column are its captions, drawn as cells. The hidden header
// views carry them too, so a screen reader has real row and column headers to read when
// moving through the table, and each cell says only its value.
void describeGrid(QTableWidget *grid, int bitColumns) {
    if (grid->model()->headerData(1, Qt::Vertical).toString() != gridCell(grid, 0, 1).trimmed()) {
        QStringList columns{QString()};
        for (int column = 1; column <= bitColumns; ++column)
            columns << CircuitWindow::tr("Bit %1").arg(bitColumns - column);
        columns << CircuitWindow::tr("Hexadecimal") << CircuitWindow::tr("Decimal");
        grid->setHorizontalHeaderLabels(columns);
        QStringList rows{QString()};
        for (int row = 1; row < grid->rowCount(); ++row)
            rows << gridCell(grid, 0, row).trimmed();
        grid->setVerticalHeaderLabels(rows);
    }
    for (int row = 1; row < grid->rowCount(); ++row) {
        const QString number = gridCell(grid, 0, row).trimmed();
        for (int column = 1; column <= bitColumns + 2; ++column) {
            QTableWidgetItem *cell = grid->item(row, column);
            if (!cell)
                continue;
            const QString value = cell->text().trimmed();
            // The decimal value is the one read on its own: "Number 1: 2", not "Number 1 2".
            cell->setData(Qt::AccessibleTextRole,
                          column == bitColumns + 2 ? CircuitWindow::tr("%1: %2").arg(number, value)
                                                   : value);
        }
    }
}
