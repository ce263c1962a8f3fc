/*
 * Declares a circuit window that combines shared behaviour with its generated form.
 */
#pragma once

#include "circuitwindow.h"

#include "ui_binmult43.h"

class TfBinMult43 : public CircuitWindow, public Ui::TfBinMult43 {
    Q_OBJECT

public:
    explicit TfBinMult43(QWidget *parent = nullptr);
};

extern TfBinMult43 *fBinMult43;
