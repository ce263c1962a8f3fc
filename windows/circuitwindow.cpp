#include "circuitwindow.h"

#include <QKeyEvent>
#include <QLabel>
#include <QTableWidget>

CircuitWindow::CircuitWindow(std::span<const TSwitchData> switchTable, QWidget *parent)
    : QDialog(parent), m_switchTable(switchTable) {
    // System menu and close box only: no minimise, maximise or help button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
}

void CircuitWindow::sizeStateArrays() {
    SwitchStates = TStatus(Switches.size(), false);
    LedStates = TStatus(Leds.size(), false);
}

void CircuitWindow::FormActivate() {
    SwitchStates.fill(false);
    UpdateSwitches(m_switchTable, Switches, SwitchStates);
    LedStates.fill(false);
    UpdateLeds(Leds, LedStates);
}

void CircuitWindow::btCloseClick() { close(); }

bool CircuitWindow::event(QEvent *event) {
    // Showing counts as well: a window system that does not hand the window focus on
    // showing (or still counts a hidden window as focused) must not skip the reset.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show)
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

void captionBitLabel(QLabel *label, char letter, int bit) {
    label->setText(QLatin1Char(letter) + Subscripts[static_cast<std::size_t>(bit)].toString());
}

void setGridCell(QTableWidget *grid, int column, int row, const QString &text) {
    QTableWidgetItem *cell = grid->item(row, column);
    if (!cell) {
        cell = new QTableWidgetItem;
        cell->setFlags(Qt::ItemIsEnabled);
        grid->setItem(row, column, cell);
    }
    cell->setText(text);
}

QString gridCell(const QTableWidget *grid, int column, int row) {
    const QTableWidgetItem *cell = grid->item(row, column);
    return cell ? cell->text() : QString();
}
