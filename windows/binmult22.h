/*
 * Declares a circuit window that joins CircuitWindow's behaviour to a generated form.
 */
#pragma once

#include "circuitwindow.h"

#include "ui_binmult22.h"

class TfBinMult22 : public CircuitWindow, public Ui::TfBinMult22 {
    Q_OBJECT

public:
    explicit TfBinMult22(QWidget *parent = nullptr);
};

extern TfBinMult22 *fBinMult22;
