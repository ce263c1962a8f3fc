/*
 * Creates the window: sets the global pointer, builds widgets, applies layout.
 */
#include "binmult43.h"

#include "storedlayout.h"

TfBinMult43 *fBinMult43 = nullptr;

TfBinMult43::TfBinMult43(QWidget *parent) : CircuitWindow({}, parent) {
    fBinMult43 = this;
    setupUi(this);
    applyStoredLayout(this);
}
