// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "windows/circuitwindow.h"

#include "ui_binmult43.h"

#include <array>

class QLineEdit;

namespace binmult43 {

// The nine display edits: rows A, B, C; columns binary, hexadecimal, decimal. Indexed
// from 0, so Edits[2][0] is the product in binary.
using TEdits = std::array<std::array<QLineEdit *, 3>, 3>;

} // namespace binmult43

// The 4-bit by 3-bit multiplier: twelve AND gates and two chained four-bit adders.
class TfBinMult43 : public CircuitWindow, public Ui::TfBinMult43 {
    Q_OBJECT

public:
    explicit TfBinMult43(QWidget *parent = nullptr);

    binmult43::TEdits Edits{};

public slots:
    void FormCreate();
    void imSwitchA0Click();
    void imSwitchA1Click();
    void imSwitchA2Click();
    void imSwitchB0Click();
    void imSwitchB1Click();
    void imSwitchB2Click();
    void imSwitchB3Click();

protected:
    void describeSignals(const CircuitState &state) override;
    QStringList numberNames() const override;
};

extern TfBinMult43 *fBinMult43;

namespace binmult43 {

// One click on switch SwitchIndex: toggle it, re-place the switches, evaluate the
// circuit, re-show the LEDs and rewrite the nine edits it is given.
void ToggleSwitch(std::span<const TSwitchData> SwitchTable, TSwitches &Switches,
                  TStatus &SwitchStates, TLeds &Leds, TStatus &LedStates, TEdits &Edits,
                  int SwitchIndex);

} // namespace binmult43
