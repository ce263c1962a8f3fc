// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later

// readSchematic on small drawings of its own: a well-drawn one reads as its nets, and
// each way of misdrawing it is reported, word for word. The circuit windows are drawn
// well, so only these drawings show that the checks fire at all.

#include "panel/imagewidget.h"
#include "panel/shapewidget.h"
#include "schematic/schematic.h"

#include <QLabel>
#include <QRegularExpression>
#include <QTest>

namespace {

// A supply label with its stub and rail to switch A0's left contact; from the right
// contact a wire to the AND gate's first input, with a dotted branch down to LED A0; the
// gate's output to LED C0. Geometry as a layout stores it, at scale 1.
struct Drawing {
    QWidget window;

    Drawing() {
        window.resize(450, 300);
        label("+Vs", 155, 80);
        wire("stub", 109, 90, 40, 3);          // ends 6 pixels short of the label, as drawn
        wire("rail", 109, 90, 3, 104);         // down into the left contact
        image("imSwitchA0", 100, 150, 52, 50); // contacts at (104, 187) and (136, 187)
        wire("fromSwitch", 141, 120, 3, 74);
        wire("toGate", 141, 119, 112, 3); // onto the gate's in1 at (251.5, 120)
        wire("toLed", 200, 119, 3, 67);   // branches off toGate, ends inside the LED
        circle("branch", 195, 114, 12);
        circle("shLedA0", 190, 180, 22);
        image("Image1", 250, 100, 120, 70, QStringLiteral(":/assets/andgate.svg"));
        wire("toC0", 367, 134, 30, 3); // from out1 at (368.5, 135)
        circle("shLedC0", 390, 125, 22);
    }

    void wire(const char *name, int x, int y, int width, int height) {
        shape(name, ShapeWidget::Rectangle)->setGeometry(x, y, width, height);
    }
    void circle(const char *name, int x, int y, int diameter) {
        shape(name, ShapeWidget::Circle)->setGeometry(x, y, diameter, diameter);
    }
    void image(const char *name, int x, int y, int width, int height,
               const QString &picture = QString()) {
        auto *image = new ImageWidget(&window);
        image->setObjectName(QLatin1String(name));
        if (!picture.isEmpty())
            image->setPicture(picture);
        image->setGeometry(x, y, width, height);
    }
    void label(const char *text, int x, int y) {
        auto *label = new QLabel(QLatin1String(text), &window);
        label->setGeometry(x, y, 33, 28);
    }
    QWidget *part(const char *name) { return window.findChild<QWidget *>(QLatin1String(name)); }
    void move(const char *name, int x, int y, int width, int height) {
        part(name)->setGeometry(x, y, width, height);
    }

private:
    ShapeWidget *shape(const char *name, ShapeWidget::Shape kind) {
        auto *shape = new ShapeWidget(&window);
        shape->setObjectName(QLatin1String(name));
        shape->setShape(kind);
        return shape;
    }
};

const QList<Net> drawnNets = {
    {"+Vs", "SwitchA0.left"},
    {"SwitchA0.right", "Image1.in1", "shLedA0"},
    {"Image1.out1", "shLedC0"},
};

// Sorted, so nets compare whatever order the reader finds them in.
QStringList shown(const QList<Net> &nets) {
    QStringList lines;
    for (const Net &net : nets) {
        QStringList names(net.cbegin(), net.cend());
        names.sort();
        lines << names.join(QLatin1String(", "));
    }
    lines.sort();
    return lines;
}

using Misdrawing = void (*)(Drawing &);

} // namespace

Q_DECLARE_METATYPE(Misdrawing)

class TestSchematic : public QObject {
    Q_OBJECT

private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }

    void wellDrawnReadsAsItsNets() {
        Drawing drawing;
        const Schematic read = readSchematic(&drawing.window);
        QCOMPARE(read.problems, QStringList());
        QCOMPARE(shown(read.nets), shown(drawnNets));
        QCOMPARE(schematicDifferences(&drawing.window, drawnNets), QStringList());
    }

    void misdrawingIsReported_data() {
        QTest::addColumn<Misdrawing>("misdraw");
        QTest::addColumn<QStringList>("problems");
        QTest::newRow("cut wire") << Misdrawing([](Drawing &d) {
            d.move("toGate", 141, 119, 40, 3);
            d.wire("toGateAfterTheCut", 185, 119, 68, 3);
        })
                                  << QStringList{
                                         "wires fromSwitch,toGate connect fewer than two terminals "
                                         "(SwitchA0.right)"};
        QTest::newRow("short across an open switch")
            << Misdrawing([](Drawing &d) { d.wire("bridge", 110, 192, 33, 3); })
            << QStringList{"bridge is drawn between the contacts of SwitchA0"};
        QTest::newRow("branch without a dot")
            << Misdrawing([](Drawing &d) { delete d.part("branch"); })
            << QStringList{"toLed branches off toGate at (201.5, 120.5) without a dot"};
        QTest::newRow("dot on nothing")
            << Misdrawing([](Drawing &d) { d.circle("stray", 300, 250, 12); })
            << QStringList{"the dot at (306, 256) marks no branch (0 arms)"};
        QTest::newRow("dot on a bend")
            << Misdrawing([](Drawing &d) { d.circle("corner", 104, 85, 12); })
            << QStringList{"the dot at (110, 91) marks no branch (2 arms)"};
        QTest::newRow("lead off the gate's output")
            << Misdrawing([](Drawing &d) { d.move("toC0", 375, 134, 22, 3); })
            << QStringList{"wires toC0 connect fewer than two terminals (shLedC0)"};
        QTest::newRow("lead off the switch's contact")
            << Misdrawing([](Drawing &d) { d.move("rail", 109, 90, 3, 90); })
            << QStringList{"wires stub,rail connect fewer than two terminals (+Vs)"};
        QTest::newRow("label on no stub")
            << Misdrawing([](Drawing &d) { d.move("stub", 109, 90, 20, 3); })
            << QStringList{"wires stub,rail connect fewer than two terminals (SwitchA0.left)"};
        QTest::newRow("wire too thick")
            << Misdrawing([](Drawing &d) { d.move("toC0", 367, 133, 30, 5); })
            << QStringList{"toC0 is a 30x5 bar, not a 3-pixel wire"};
        QTest::newRow("dot too small")
            << Misdrawing([](Drawing &d) { d.move("branch", 196, 115, 10, 10); })
            << QStringList{"branch is a 10x10 circle, not a 12x12 dot"};
    }
    void misdrawingIsReported() {
        QFETCH(Misdrawing, misdraw);
        QFETCH(QStringList, problems);
        Drawing drawing;
        misdraw(drawing);
        QCOMPARE(readSchematic(&drawing.window).problems, problems);
    }

    // Two nets drawn as one are named as what was expected and what was drawn.
    void joinedNetsAreNamed() {
        Drawing drawing;
        drawing.wire("shortToC0", 395, 136, 3, 60);
        drawing.wire("shortToLed", 201, 193, 197, 3);
        QCOMPARE(readSchematic(&drawing.window).problems, QStringList());
        QCOMPARE(schematicDifferences(&drawing.window, drawnNets),
                 (QStringList{"drawn but not expected: {Image1.in1, Image1.out1, "
                              "SwitchA0.right, shLedA0, shLedC0}",
                              "not drawn: {Image1.in1, SwitchA0.right, shLedA0}",
                              "not drawn: {Image1.out1, shLedC0}"}));
    }
};

QTEST_MAIN(TestSchematic)
#include "tst_schematic.moc"
