// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later

// Drawing at every size and for projectors: the levels reach the leads inside the gate
// and adder pictures, every wire is drawn one width at any scale, and "Projector colours"
// tells every LED's lit state from its dark one on a wall.

#include "circuittest.h"
#include "panel/leadpicture.h"
#include "panel/shapelayer.h"
#include "scale/layoutscale.h"
#include "scale/windowscale.h"
#include "schematic/schematic.h"
#include "signalview/levelsview.h"

#include <QApplication>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTest>

#include <cmath>

using namespace circuittest;

namespace {

enum class Tone { Black, Level, Other };

Tone toneOf(QColor pixel) {
    const QColor level = LevelsView::levelColor();
    const auto near = [&](const QColor &to, int by) {
        return std::abs(pixel.red() - to.red()) < by && std::abs(pixel.green() - to.green()) < by &&
               std::abs(pixel.blue() - to.blue()) < by;
    };
    return near(Qt::black, 70) ? Tone::Black : near(level, 50) ? Tone::Level : Tone::Other;
}

const char *nameOf(Tone tone) {
    return tone == Tone::Black ? "black" : tone == Tone::Level ? "level colour" : "neither";
}

// The picture and lead a terminal names ("Image4.in2"), if it is a lead the picture draws.
std::pair<const ImageWidget *, QString> leadOf(const QWidget *window, const QString &terminal) {
    const qsizetype dot = terminal.indexOf(QLatin1Char('.'));
    const auto *picture =
        dot < 0 ? nullptr : window->findChild<const ImageWidget *>(terminal.left(dot));
    const QString id = terminal.mid(dot + 1);
    if (!picture || picture->leadEnd(id).isNull())
        return {nullptr, {}};
    return {picture, id};
}

// A pixel in the middle of the lead's bar, a few pixels in from its outer end.
QPoint leadPixel(const QWidget *window, const ImageWidget *picture, const QString &id) {
    const double scale = layoutScale(window);
    const double inward = 6 * scale * (id.startsWith(QLatin1String("in")) ? 1 : -1);
    const QPointF end = picture->leadEnd(id) + QPointF(inward, 0.5 * scale);
    return picture->mapTo(window, QPoint(int(std::floor(end.x())), int(std::floor(end.y()))));
}

// A pixel of the net's wires that nothing covers.
std::optional<QPoint> wirePixel(QWidget *window, const SignalNet &net) {
    for (const ShapeWidget *wire : net.shapes) {
        const QPoint centre = wire->geometry().center();
        if (wire->shape() == ShapeWidget::Rectangle &&
            qobject_cast<ShapeLayer *>(window->childAt(centre)))
            return centre;
    }
    return std::nullopt;
}

// WCAG's relative luminance of a colour.
double luminance(QColor color) {
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.red()) + 0.7152 * linear(color.green()) +
           0.0722 * linear(color.blue());
}

// The mean luminance inside an LED's outline, as it blends seen from the back of a room.
double ledLuminance(const QImage &image, const QWidget *led) {
    const QRect box = led->geometry();
    const QPointF centre = QRectF(box).center();
    const double inside = box.width() / 2.0 - 3;
    double sum = 0;
    int count = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (std::hypot(x + 0.5 - centre.x(), y + 0.5 - centre.y()) < inside) {
                sum += luminance(image.pixelColor(x, y));
                ++count;
            }
    return sum / count;
}

QAction *projectorAction(const QWidget *window) {
    return windowAction(window, QStringLiteral("Projector colours"));
}

} // namespace

// The pictures alone, without a window.
class TestLeadPictures : public QObject {
    Q_OBJECT

private slots:
    // Every picture with leads, those of the inside views too, draws each lead in the
    // colour asked for, across its whole bar, and leaves every other pixel as it was.
    void picturesColourTheirLeads_data() {
        QTest::addColumn<QString>("picture");
        for (const char *name : {"andgate", "andgate-small", "halfadder", "xorgate", "orgate"})
            QTest::newRow(name) << QStringLiteral(":/assets/%1.svg").arg(QLatin1String(name));
    }
    void picturesColourTheirLeads() {
        QFETCH(QString, picture);
        const auto plain = leadPicture(picture);
        QMap<QString, QColor> colours;
        for (const char *id : {"in1", "in2", "out1", "out2"})
            if (plain->elementExists(QLatin1String(id)))
                colours.insert(QLatin1String(id), LevelsView::levelColor());
        QVERIFY(colours.size() >= 3);
        const auto render = [](QSvgRenderer &renderer) {
            QImage image(renderer.defaultSize(), QImage::Format_RGB32);
            QPainter painter(&image);
            renderer.render(&painter);
            return image;
        };
        const QImage before = render(*plain);
        const QImage after = render(*leadPicture(picture, colours));
        QRegion leads;
        for (auto lead = colours.cbegin(); lead != colours.cend(); ++lead) {
            const QRectF bounds = plain->boundsOnElement(lead.key());
            leads += bounds.toAlignedRect();
            // The bar's three rows, end to end but where the body starts.
            const int y = qRound(bounds.center().y());
            const int from = lead.key().startsWith(QLatin1String("in")) ? 0 : before.width() - 10;
            for (int row = y - 1; row <= y + 1; ++row)
                for (int x = from; x < from + 10; ++x)
                    QVERIFY2(
                        toneOf(after.pixelColor(x, row)) == Tone::Level &&
                            toneOf(before.pixelColor(x, row)) == Tone::Black,
                        qPrintable(QStringLiteral("%1 at %2,%3").arg(lead.key()).arg(x).arg(row)));
        }
        for (int y = 0; y < before.height(); ++y)
            for (int x = 0; x < before.width(); ++x)
                if (!leads.contains(QPoint(x, y)))
                    QVERIFY2(before.pixel(x, y) == after.pixel(x, y),
                             qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
    }
};

class TestDrawing : public QObject {
    Q_OBJECT

    OwnSettingsFixture fixture;

private slots:
    void initTestCase() { fixture.initTestCase(); }
    void init() { fixture.init(); }
    void cleanup() {
        for (const CircuitKind &kind : circuitKinds()) {
            CircuitWindow *w = kind.window();
            w->levelsView()->setShown(false);
            projectorAction(w)->setChecked(false);
            WindowScale::of(w)->actualSize();
        }
        fixture.cleanup();
    }
    void cleanupTestCase() { fixture.cleanupTestCase(); }

    // Every lead a wire reaches is drawn as that wire is: in the level colour at 1, black
    // at 0, and black while the levels are hidden.
    void leadsShowTheirLevel_data() {
        addWindowColumn();
        QTest::addColumn<bool>("levels");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        for (const CircuitKind &kind : circuitKinds()) {
            const int a = (1 << kind.multiplierBits) - 1, b = (1 << kind.multiplicandBits) - 1;
            QTest::addRow("%s all open", kind.id) << &kind << true << 0 << 0;
            QTest::addRow("%s A only", kind.id) << &kind << true << a << 0;
            QTest::addRow("%s all closed", kind.id) << &kind << true << a << b;
            QTest::addRow("%s mixed", kind.id) << &kind << true << 1 << (b & 5);
            QTest::addRow("%s levels hidden", kind.id) << &kind << false << a << b;
        }
    }
    void leadsShowTheirLevel() {
        QFETCH(const CircuitKind *, kind);
        QFETCH(bool, levels);
        QFETCH(int, a);
        QFETCH(int, b);
        CircuitWindow *w = kind->window();
        w->levelsView()->setShown(levels);
        closeSwitches(w, a, b);
        const QImage image = w->grab().toImage();
        QStringList wrong;
        int leads = 0, lit = 0;
        for (const SignalNet &net : w->netlist().nets) {
            const std::optional<QPoint> wire = wirePixel(w, net);
            QVERIFY(wire);
            const Tone expected = toneOf(image.pixelColor(*wire));
            QCOMPARE_NE(expected, Tone::Other);
            if (!levels)
                QCOMPARE(expected, Tone::Black);
            // An input bit's own wires, by plain arithmetic.
            for (const QString &terminal : net.terminals) {
                static const QRegularExpression input(
                    QStringLiteral("^Switch([AB])(\\d)\\.right$"));
                if (const auto m = input.match(terminal); m.hasMatch() && levels) {
                    const int value = m.captured(1) == QLatin1String("A") ? a : b;
                    QCOMPARE(expected,
                             value >> m.captured(2).toInt() & 1 ? Tone::Level : Tone::Black);
                }
            }
            for (const QString &terminal : net.terminals) {
                const auto [picture, id] = leadOf(w, terminal);
                if (!picture)
                    continue;
                ++leads;
                const Tone drawn = toneOf(image.pixelColor(leadPixel(w, picture, id)));
                lit += drawn == Tone::Level;
                if (drawn != expected)
                    wrong << QStringLiteral("%1 is %2, its wire %3")
                                 .arg(terminal, nameOf(drawn), nameOf(expected));
            }
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1String("; "))));
        // Each AND gate has two input leads and an output lead, each half adder four.
        QVERIFY(leads >= 3 * kind->multiplierBits * kind->multiplicandBits);
        QCOMPARE(lit > 0, levels && a > 0);
    }

    // At any scale every wire is drawn the one width the scale gives, never less than a
    // pixel, one more with projector colours; none vanishes, and the drawing still reads
    // as designed.
    void wiresKeepOneWidth_data() {
        addWindowColumn();
        QTest::addColumn<double>("scale");
        QTest::addColumn<bool>("projector");
        for (const CircuitKind &kind : circuitKinds())
            for (double scale :
                 {0.1, 0.2, 0.3, 0.45, 0.5, 0.62, 0.71, 0.83, 0.9, 1.0, 1.17, 1.5, 1.83, 2.5})
                for (bool projector : {false, true})
                    QTest::addRow("%s at %g%s", kind.id, scale, projector ? " projector" : "")
                        << &kind << scale << projector;
    }
    void wiresKeepOneWidth() {
        QFETCH(const CircuitKind *, kind);
        QFETCH(double, scale);
        QFETCH(bool, projector);
        CircuitWindow *w = kind->window();
        const Schematic designed = readSchematic(w);
        projectorAction(w)->setChecked(projector);
        scaleLayout(w, scale, QPoint(7, 3));
        const int width = std::max(1, int(std::lround(3 * scale))) + (projector ? 1 : 0);
        QStringList wrong;
        // Across the wire as designed: a short stub may come out shorter than it is wide.
        const auto across = [](const ShapeWidget *wire) {
            const QRect designedBar = designedGeometry(wire);
            return designedBar.height() <= designedBar.width() ? wire->height() : wire->width();
        };
        for (const SignalNet &net : w->netlist().nets)
            for (const ShapeWidget *wire : net.shapes)
                if (wire->shape() == ShapeWidget::Rectangle &&
                    (across(wire) != width || wire->width() < 1 || wire->height() < 1))
                    wrong << QStringLiteral("%1 %2x%3")
                                 .arg(wire->objectName())
                                 .arg(wire->width())
                                 .arg(wire->height());
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("not %1 px: ").arg(width) +
                                             wrong.join(QLatin1String(", "))));
        // Where the reader's tolerances still hold (dots of 6 pixels and more).
        if (scale >= 0.5) {
            const Schematic drawn = readSchematic(w);
            QCOMPARE(drawn.problems, QStringList());
            QCOMPARE(QSet<Net>(drawn.nets.cbegin(), drawn.nets.cend()),
                     QSet<Net>(designed.nets.cbegin(), designed.nets.cend()));
        }
    }

    // Off at first; on, every LED's lit and dark states differ by at least 3:1 in
    // luminance, as measured on the screen; off again, the designed pixels exactly. The
    // choice holds for every window and is remembered.
    void projectorColoursTellLedsApart_data() { windowRows(); }
    void projectorColoursTellLedsApart() {
        QFETCH(const CircuitKind *, kind);
        CircuitWindow *w = kind->window();
        QAction *projector = projectorAction(w);
        QVERIFY(projector && projector->isCheckable());
        QVERIFY(!projector->isChecked());
        QVERIFY(w->actions().contains(projector)); // on the context menu
        const int aMax = (1 << kind->multiplierBits) - 1, bMax = (1 << kind->multiplicandBits) - 1;
        closeSwitches(w, 1, bMax);
        const QImage designed = w->grab().toImage();
        closeSwitches(w, 1, bMax); // open again

        projector->trigger();
        QVERIFY(projector->isChecked());
        for (const CircuitKind &other : circuitKinds())
            QVERIFY(projectorAction(other.window())->isChecked());
        QCOMPARE(QSettings().value(QStringLiteral("projectorColours")).toBool(), true);

        const QImage dark = w->grab().toImage();
        // States that light every LED at least once, by plain arithmetic.
        QList<std::pair<int, int>> states{{aMax, bMax}};
        for (int bit = 0; bit < kind->multiplierBits + kind->multiplicandBits; ++bit)
            for (int a = 0; a <= aMax; ++a)
                for (int b = 0; b <= bMax; ++b)
                    if (a * b >> bit & 1 && !(aMax * bMax >> bit & 1) &&
                        std::ranges::none_of(states,
                                             [&](auto s) { return s.first * s.second >> bit & 1; }))
                        states.append({a, b});
        QHash<QString, double> litLuminance;
        for (const auto &[a, b] : std::as_const(states)) {
            closeSwitches(w, a, b);
            const QImage lit = w->grab().toImage();
            QSet<QString> on = bitNames('A', a);
            on.unite(bitNames('B', b)).unite(bitNames('C', a * b));
            for (const ShapeWidget *led : std::as_const(w->Leds))
                if (on.contains(led->objectName().mid(5)))
                    litLuminance.insert(led->objectName(), ledLuminance(lit, led));
            closeSwitches(w, a, b);
        }
        QCOMPARE(litLuminance.size(), w->Leds.size());
        for (const ShapeWidget *led : std::as_const(w->Leds)) {
            const double on = litLuminance.value(led->objectName());
            const double off = ledLuminance(dark, led);
            const double contrast = (std::max(on, off) + 0.05) / (std::min(on, off) + 0.05);
            QVERIFY2(on > off && contrast >= 3.0,
                     qPrintable(QStringLiteral("%1: lit %2, dark %3, %4:1")
                                    .arg(led->objectName())
                                    .arg(on)
                                    .arg(off)
                                    .arg(contrast)));
        }

        projector->trigger();
        QVERIFY(!projector->isChecked());
        closeSwitches(w, 1, bMax);
        QCOMPARE(w->grab().toImage(), designed);
    }
};

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    TestLeadPictures pictures;
    TestDrawing drawing;
    const int failed = QTest::qExec(&pictures, argc, argv);
    return failed + QTest::qExec(&drawing, argc, argv);
}

#include "tst_drawing.moc"
