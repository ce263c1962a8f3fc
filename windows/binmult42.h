/*
 * Declares a circuit window that combines shared behaviour with its generated form.
 */
#pragma once

#include "circuitwindow.h"

#include "ui_binmult42.h"

class TfBinMult42 : public CircuitWindow, public Ui::TfBinMult42 {
    Q_OBJECT

public:
    explicit TfBinMult42(QWidget *parent = nullptr);
};

extern TfBinMult42 *fBinMult42;
