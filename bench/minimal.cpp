// The baseline for the start-up and memory figures: a Qt Widgets program that does
// nothing but show one empty main window of the main window's size and place.

#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Binary multipliers minimal"));
    window.move(170, 120);
    window.resize(1183, 598);
    window.show();
    return QApplication::exec();
}
