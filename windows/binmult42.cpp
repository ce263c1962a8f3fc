#include "binmult42.h"

#include "storedlayout.h"

TfBinMult42 *fBinMult42 = nullptr;

TfBinMult42::TfBinMult42(QWidget *parent) : CircuitWindow({}, parent) {
    fBinMult42 = this;
    setupUi(this);
    applyStoredLayout(this);
}
