// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later

// With the window system scaling the program, windows keep their designed geometry in
// logical pixels and draw pictures and wires sharp at device resolution, not as
// magnified bitmaps.

#include "app/startup.h"
#include "circuittest.h"
#include "windows/binmult22.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTest>

using namespace circuittest;

class TestScaling : public QObject {
    Q_OBJECT

    std::unique_ptr<ApplicationWindows> windows;

private slots:
    void initTestCase() {
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        QCOMPARE(qApp->devicePixelRatio(), 2.0);
        setUpApplication();
        windows = std::make_unique<ApplicationWindows>();
    }
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }
    void cleanupTestCase() { windows.reset(); }

    void designedGeometryInLogicalPixels() {
        fBinMult22->show();
        QVERIFY(QTest::qWaitForWindowExposed(fBinMult22));
        QCOMPARE(fBinMult22->size(), QSize(1373, 690));
        QCOMPARE(fBinMult22->Image1->geometry(), QRect(458, 109, 120, 70));
        QCOMPARE(fBinMult22->shLedC0->geometry(), QRect(881, 471, 50, 50));
        fBinMult22->hide();
    }

    void pictureAndWireEdgesAreSharp() {
        // The AND gate's input side is a vertical stroke; across it, at double
        // resolution, a sharp drawing has at most one partly covered pixel per edge.
        ImageWidget *gate = fBinMult22->Image1;
        const QImage picture = gate->grab().toImage();
        QCOMPARE(picture.size(), QSize(240, 140));
        const int middle = picture.height() / 2 + 10; // between the two input leads
        QVERIFY2(greyRun(picture, middle, 0, picture.width() / 2) <= 2,
                 qPrintable(QString::number(greyRun(picture, middle, 0, picture.width() / 2))));
        // A wire is 3 logical pixels: exactly 6 black device pixels with hard edges.
        QWidget *wire = fBinMult22->Shape55;
        const QImage bar = fBinMult22->grab(wire->geometry().adjusted(-2, 0, 2, 0)).toImage();
        int black = 0;
        for (int x = 0; x < bar.width(); ++x)
            black += qGray(bar.pixel(x, bar.height() / 4)) < 40; // between two branches
        QCOMPARE(black, 6);
        QCOMPARE(greyRun(bar, bar.height() / 4, 0, bar.width()), 0);
    }
};

int main(int argc, char *argv[]) {
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestScaling test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_scaling.moc"
