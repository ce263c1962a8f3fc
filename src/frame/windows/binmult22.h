// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "windows/circuitwindow.h"

#include "ui_binmult22.h"

// The 2-bit by 2-bit multiplier: four AND gates and two half adders.
class TfBinMult22 : public CircuitWindow, public Ui::TfBinMult22 {
    Q_OBJECT

public:
    explicit TfBinMult22(QWidget *parent = nullptr);

public slots:
    void FormCreate();
    void imSwitchA0Click();
    void imSwitchA1Click();
    void imSwitchB0Click();
    void imSwitchB1Click();

protected:
    void describeSignals(const CircuitState &state) override;
};

extern TfBinMult22 *fBinMult22;

namespace binmult22 {

// One click on switch SwitchIndex: toggle it, re-place the switches, evaluate the
// circuit, re-show the LEDs and rewrite the grid.
void ToggleSwitch(std::span<const TSwitchData> SwitchTable, TSwitches &Switches,
                  TStatus &SwitchStates, TLeds &Leds, TStatus &LedStates, int SwitchIndex);

} // namespace binmult22
