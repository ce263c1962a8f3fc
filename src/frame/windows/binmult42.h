// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "windows/circuitwindow.h"

#include "ui_binmult42.h"

// The 4-bit by 2-bit multiplier: eight AND gates and one four-bit adder.
class TfBinMult42 : public CircuitWindow, public Ui::TfBinMult42 {
    Q_OBJECT

public:
    explicit TfBinMult42(QWidget *parent = nullptr);

public slots:
    void FormCreate();
    void imSwitchA0Click();
    void imSwitchA1Click();
    void imSwitchB0Click();
    void imSwitchB1Click();
    void imSwitchB2Click();
    void imSwitchB3Click();

protected:
    void describeSignals(const CircuitState &state) override;
};

extern TfBinMult42 *fBinMult42;

namespace binmult42 {

// One click on switch SwitchIndex: toggle it, re-place the switches, evaluate the
// circuit, re-show the LEDs and rewrite the grid.
void ToggleSwitch(std::span<const TSwitchData> SwitchTable, TSwitches &Switches,
                  TStatus &SwitchStates, TLeds &Leds, TStatus &LedStates, int SwitchIndex);

} // namespace binmult42
