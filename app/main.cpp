#include "binmult.h"
#include "startup.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    setUpApplication();
    ApplicationWindows windows;
    fBinMult->show();
    return QApplication::exec();
}
