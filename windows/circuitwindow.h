#pragma once

#include "switchpanel.h"

#include <QDialog>
#include <QString>

#include <array>

#include <span>

class QLabel;
class QTableWidget;

// What the three multiplier windows share: the switch and LED lists, the reset on showing
// and on returning from another application, and closing by the Close button or the close box
// (which only hides the window, so the main window's modal call returns and the object lives on).
class CircuitWindow : public QDialog {
    Q_OBJECT

public:
    TLeds Leds;
    TSwitches Switches;
    TStatus SwitchStates;
    TStatus LedStates;

    std::span<const TSwitchData> switchTable() const { return m_switchTable; }

public slots:
    void FormActivate();
    void btCloseClick();

protected:
    explicit CircuitWindow(std::span<const TSwitchData> switchTable, QWidget *parent = nullptr);

    // Creation, once the lists are filled: one state per switch and per LED, all off;
    // the keys that toggle the switches; the descriptions that follow the state.
    void finishCreation();

    // Tooltips of the gates and adders, from the multiplier's own signals for the
    // present LED states, and the accessible texts of the numeric display.
    virtual void describeSignals() {}

    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void bindSwitchKeys();
    void describeState();
    void refreshToolTip();

    std::span<const TSwitchData> m_switchTable;
};

class ImageWidget;
struct THalfAdderSignals;
struct TAdderSignals;

// What the pictures of a circuit compute with the present values, for their tooltips.
void describeAndGate(ImageWidget *gate, int multiplierBit, int multiplicandBit, bool output);
void describeHalfAdder(ImageWidget *adder, const THalfAdderSignals &values);
void describeAdder(QWidget *adder, const TAdderSignals &values);
// Accessible texts of a result grid's cells ("Result 45"), whose first bitColumns data
// columns hold bits, followed by the hexadecimal and the decimal column.
void describeGrid(QTableWidget *grid, int bitColumns);

// What the display steps turn bits and values into.
inline constexpr std::array<int, 2> BoolToInt = {0, 1};
inline constexpr std::array<char, 16> HexDigits = {'0', '1', '2', '3', '4', '5', '6', '7',
                                                   '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};
// A bit's digit, "0" or "1".
inline QString digit(bool bit) {
    return QString::number(BoolToInt[bit]);
}

// Caption a bit label with its letter and subscript bit number, "A₀".
void captionBitLabel(QLabel *label, char letter, int bit);

// Grid cells addressed (column, row), the way the display steps are written.
void setGridCell(QTableWidget *grid, int column, int row, const QString &text);
QString gridCell(const QTableWidget *grid, int column, int row);
