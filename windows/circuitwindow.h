// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "display.h"
#include "switchpanel.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <span>

class Announcer;
class QTableWidget;
class SignalView;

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
    // The levels view, wire probe and replay of this window's drawing.
    SignalView *signalView() const { return m_signals; }

    // What a screen reader hears: the present numbers in one sentence, the toggle just
    // made, and the keys of this window.
    QString numbersSentence() const;
    QString toggleSentence(qsizetype switchIndex) const;
    QString keyboardHelp() const;
    Announcer *announcer() const { return m_announcer; }

public slots:
    void FormActivate();
    void btCloseClick();
    void readNumbers();
    void showKeyboardHelp();

protected:
    explicit CircuitWindow(std::span<const TSwitchData> switchTable, QWidget *parent = nullptr);

    // Creation, once the lists are filled: one state per switch and per LED, all off;
    // the keys that toggle the switches; the descriptions that follow the state.
    void finishCreation();

    // Tooltips of the gates and adders, from the multiplier's own signals for the
    // present LED states, and the accessible texts of the numeric display.
    virtual void describeSignals() {}
    // The names of the two operands and the product, as the window's captions give them.
    virtual QStringList numberNames() const;

    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void bindSwitchKeys();
    void addReadingActions();
    void describeState();
    void refreshToolTip();
    QString ledToolTip(qsizetype led) const;
    // The value the LEDs of one letter show ('A', 'B' or 'C'), and how many there are.
    int ledValue(QChar letter, int *bits = nullptr) const;

    std::span<const TSwitchData> m_switchTable;
    Announcer *m_announcer = nullptr;
    SignalView *m_signals = nullptr;
};

class ImageWidget;
template <class Bit> struct THalfAdderSignalsOf;
template <class Bit> struct TAdderSignalsOf;
using THalfAdderSignals = THalfAdderSignalsOf<bool>;
using TAdderSignals = TAdderSignalsOf<bool>;

// What the pictures of a circuit compute with the present values, for their tooltips.
void describeAndGate(ImageWidget *gate, int multiplierBit, int multiplicandBit, bool output);
void describeHalfAdder(ImageWidget *adder, const THalfAdderSignals &values);
void describeAdder(QWidget *adder, const TAdderSignals &values);
// Accessible texts of a result grid's cells ("Result 45"), whose first bitColumns data
// columns hold bits, followed by the hexadecimal and the decimal column.
void describeGrid(QTableWidget *grid, int bitColumns);
