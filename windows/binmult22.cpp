/*
 * Builds a circuit window with an empty switch table and publishes its pointer.
 */
#include "binmult22.h"

TfBinMult22 *fBinMult22 = nullptr;

TfBinMult22::TfBinMult22(QWidget *parent) : CircuitWindow({}, parent) {
    fBinMult22 = this;
    setupUi(this);
    finishCreation();
}
