#include "binmult43.h"

TfBinMult43 *fBinMult43 = nullptr;

TfBinMult43::TfBinMult43(QWidget *parent) : CircuitWindow({}, parent) {
    fBinMult43 = this;
    setupUi(this);
    finishCreation();
}
