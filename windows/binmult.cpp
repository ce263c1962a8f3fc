/*
 * Runs the main window, whose three circuit buttons each open another window through exec(). The
 * handlers reach those windows through global pointers; fBinMult22 and fBinMult42 start null and
 * are set in their constructors, so those objects must exist before their buttons are clicked.
 */
#include "binmult.h"

#include "binmult22.h"
#include "binmult42.h"
#include "binmult43.h"
#include "storedlayout.h"
#include "windowscale.h"

#include <QMessageBox>

TfBinMult *fBinMult = nullptr;

TfBinMult::TfBinMult(QWidget *parent) : QMainWindow(parent) {
    fBinMult = this;
    // Minimise but no maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    // Creates the child widgets, so it has to come before the steps that work on the finished
    // form.
    setupUi(this);
    applyStoredLayout(this);
    new WindowScale(this, WindowScale::FitOnly);
}

void TfBinMult::mFileExitClick() {
    close();
}

void TfBinMult::mHelpAboutClick() {
    // Qt breaks lines at "\n"; a "\r" would show as a stray character.
    const QString message =
        QStringLiteral("Electronics simulation.\n") +
        QStringLiteral("Using logic gates to make binary multiplier circuits.\n\n") +
        QStringLiteral("Version 1.0 \u2014 written for the electronics classroom.");
    QMessageBox::information(this, QStringLiteral("About \"Pelmora\""), message, QMessageBox::Ok);
}

void TfBinMult::btBinMult22Click() {
    fBinMult22->exec();
}

void TfBinMult::btBinMult42Click() {
    fBinMult42->exec();
}

void TfBinMult::btBinMult43Click() {
    fBinMult43->exec();
}
