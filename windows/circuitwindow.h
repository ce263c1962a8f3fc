#pragma once

#include "switchpanel.h"

#include <QDialog>

#include <span>

class QLabel;
class QTableWidget;

// What the three multiplier windows share: the switch and LED lists, the reset on every
// activation, and closing by the Close button or the close box (which only hides the
// window, so the main window's modal call returns and the object lives on).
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

    // Creation: one state per switch and per LED of the lists just filled, all off.
    void sizeStateArrays();

    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    std::span<const TSwitchData> m_switchTable;
};

// Caption a bit label with its letter and subscript bit number, "A₀".
void captionBitLabel(QLabel *label, char letter, int bit);

// Grid cells addressed (column, row), the way the display steps are written.
void setGridCell(QTableWidget *grid, int column, int row, const QString &text);
QString gridCell(const QTableWidget *grid, int column, int row);
