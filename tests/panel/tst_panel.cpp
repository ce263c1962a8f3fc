// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later

#include "panel/imagewidget.h"
#include "panel/shapewidget.h"
#include "panel/switchpanel.h"

#include <QImage>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace {

// Builds a small window of switches and LEDs, puts its parts into a known state, calls the panel's
// functions and compares positions, brushes or rendered pixels with what they should be. Every
// test that needs widgets makes a Panel of its own, so no row inherits the positions or styles
// another one left. The switch tests work on Tops, held as lists in the order image, bar, stem.
// The pixel tests render a widget through its window, so that whatever lies beneath it counts too.
// Travel is how far a closed switch sits below its resting place.
constexpr int Travel = 10;
// qRgb sets the alpha to 255, as in the pixels of the RGB32 images rendered here, so the two can
// be compared as whole values.
constexpr QRgb Page = qRgb(255, 255, 200);

// A few switches and LEDs laid out the way the circuit windows draw them: for a switch
// with its click image at (x, y) the stem is at (x + 24, y + 2), the bar at (x + 4, y + 22),
// and the image is created last so it lies on top of both.
struct Panel {
    // Parent of every shape and image and so their owner. The two lists below only point at its
    // children and are of no use once it is destroyed.
    QWidget window;
    TSwitches switches;
    TLeds leds;

    Panel() {
        window.resize(400, 300);
        // A page of its own colour, so what a shape leaves unpainted shows.
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, Page);
        window.setPalette(palette);
        window.setAutoFillBackground(true);
        // Different Tops per switch, so a switch placed by another one's entry shows.
        switches = {addSwitch(QStringLiteral("A0"), 20, 40),
                    addSwitch(QStringLiteral("A1"), 100, 53),
                    addSwitch(QStringLiteral("B0"), 180, 153)};
        // The last LED is 40 pixels wide, the others 50, so the pixel test runs with two sizes.
        leds = {addLed(QStringLiteral("A0"), Qt::green, 20, 220, 50),
                addLed(QStringLiteral("B0"), QColor(166, 202, 240), 100, 220, 50),
                addLed(QStringLiteral("C0"), Qt::red, 180, 220, 40)};
    }

    // Siblings created later lie on top, so the order of creation here is also the stacking order.
    // The offsets must agree with Table: A1 at y = 53 gets its bar at 53 + 22 = 75 and its stem at
    // 53 + 2 = 55, which is the row {53, 75, 55}.
    TSwitch addSwitch(const QString &bit, int x, int y) {
        auto shape = [this](const QString &name, ShapeWidget::Shape kind, QRect geometry) {
            auto *widget = new ShapeWidget(&window);
            widget->setObjectName(name);
            widget->setShape(kind);
            widget->setGeometry(geometry);
            return widget;
        };
        // The stem's name ends in b and the bar's in a, while the returned switch lists the bar
        // first; swapping them would put each at the other's Top.
        auto *stem = shape(QStringLiteral("shSwitch") + bit + 'b', ShapeWidget::Rectangle,
                           {x + 24, y + 2, 5, 20});
        auto *bar = shape(QStringLiteral("shSwitch") + bit + 'a', ShapeWidget::Rectangle,
                          {x + 4, y + 22, 46, 5});
        // The two circles stay where they are and are not part of the returned switch. A bar
        // dropped by 10 covers y + 32 to y + 36 and so comes to rest right on top of them at y +
        // 37.
        shape({}, ShapeWidget::Circle, {x + 4, y + 37, 12, 12});
        shape({}, ShapeWidget::Circle, {x + 36, y + 37, 12, 12});
        auto *image = new ImageWidget(&window);
        image->setObjectName(QStringLiteral("imSwitch") + bit);
        // At 56 by 30 the image covers the whole stem and bar of an open switch, but not the
        // circles below.
        image->setGeometry(x, y, 56, 30);
        return {image, bar, stem};
    }

    // The brush style is left at the widget's default; tests that depend on it set it first,
    // directly or through SetLed.
    ShapeWidget *addLed(const QString &bit, const QColor &color, int x, int y, int size) {
        auto *led = new ShapeWidget(&window);
        led->setObjectName(QStringLiteral("shLed") + bit);
        led->setShape(ShapeWidget::Circle);
        led->setBrushColor(color);
        led->setGeometry(x, y, size, size);
        return led;
    }
};

// The fixture's switches in their resting position, listed in another order than the
// panel lists them: entries are found by name, never by index.
constexpr TSwitchData Table[] = {
    {"SwitchB0", 153, 175, 155}, {"SwitchA1", 53, 75, 55}, {"SwitchA0", 40, 62, 42}};

// Image, bar, stem: the same order as the numbers in a Table row, so the lists can be compared
// directly.
QList<int> tops(const TSwitch &parts) {
    return {parts.Image->y(), parts.Bar->y(), parts.Stem->y()};
}

// Expects three values in the order tops() returns them. Each part keeps its own x.
void setTops(const TSwitch &parts, const QList<int> &values) {
    parts.Image->move(parts.Image->x(), values[0]);
    parts.Bar->move(parts.Bar->x(), values[1]);
    parts.Stem->move(parts.Stem->x(), values[2]);
}

// Everything but the Top, which is all the panel may change.
QList<int> leftsAndSizes(const TSwitch &parts) {
    QList<int> result;
    // The casts give the braced list one element type; image and shapes are different classes, and
    // the loop could not deduce a type from the mix.
    for (const QWidget *widget :
         {static_cast<QWidget *>(parts.Image), static_cast<QWidget *>(parts.Bar),
          static_cast<QWidget *>(parts.Stem)})
        result << widget->x() << widget->width() << widget->height();
    return result;
}

QList<int> shifted(const QList<int> &values, int by) {
    QList<int> result;
    for (int value : values)
        result << value + by;
    return result;
}

// Where the widget's own pixels land in its window's rendering.
QImage render(QWidget *window, const QWidget *widget) {
    // Grabbing the window, not the widget, brings in the siblings and the page behind it. The
    // geometry serves as the window's rectangle only because each widget passed here is a direct
    // child of the window.
    return window->grab(widget->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
}

// Mouse events go to the native window, so points inside a widget have to be turned into window
// coordinates first.
QPoint inWindow(const QWidget *widget, QPoint local) {
    return widget->mapTo(widget->window(), local);
}

} // namespace

// Qt Test pairs a slot with its rows by name alone, so renaming a test means renaming its _data
// slot as well.
class TestPanel : public QObject {
    Q_OBJECT

private slots:
    void init();

    void placeSwitch_data();
    void placeSwitch();
    void findsItsEntryByName_data();
    void findsItsEntryByName();
    void updateSwitches_data();
    void updateSwitches();
    void updateLeds_data();
    void updateLeds();
    void emptyListsChangeNothing();
    void ledOffAndOnAgainLooksAsBefore();
    void litAndDarkLedPixels_data();
    void litAndDarkLedPixels();

    void clickTargetIsTransparentAndOnTop();
    void clickTargetCountsClicks_data();
    void clickTargetCountsClicks();

    void subscriptsAreUtf8Digits();
};

// Runs before each test function and each of its rows. The pattern matches any text, so a single
// warning fails the test; it is set again every time because Qt Test drops it when a function
// ends.
void TestPanel::init() {
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
}

void TestPanel::placeSwitch_data() {
    QTest::addColumn<QList<int>>("before"); // Tops of image, bar, stem
    QTest::addColumn<bool>("on");
    QTest::addColumn<int>("calls");
    QTest::addColumn<QList<int>>("expected");

    // The A1 row of Table, since the test moves that switch. Closed is then 63, 85, 65.
    const QList<int> rest{53, 75, 55};
    const QList<int> closed = shifted(rest, Travel);
    const QList<int> elsewhere{0, 300, -7};
    QTest::newRow("off at rest stays") << rest << false << 1 << rest;
    QTest::newRow("off from closed goes back up") << closed << false << 1 << rest;
    QTest::newRow("off from anywhere goes to the table") << elsewhere << false << 1 << rest;
    // Only the image is 10 too low here. Moving all parts up by 10 would leave the bar at 65 and
    // the stem at 45, so each part has to be set from the table.
    QTest::newRow("off realigns parts out of step") << QList<int>{63, 75, 55} << false << 1 << rest;
    QTest::newRow("on from rest drops 10") << rest << true << 1 << closed;
    QTest::newRow("on from anywhere is table + 10") << elsewhere << true << 1 << closed;
    QTest::newRow("on when closed stays") << closed << true << 1 << closed;
    // The second call finds the image at 63 and must leave it there; adding to the current Top
    // would give 73.
    QTest::newRow("on twice is +10, not +20") << rest << true << 2 << closed;
    QTest::newRow("off twice stays at the table") << closed << false << 2 << rest;
}

void TestPanel::placeSwitch() {
    QFETCH(QList<int>, before);
    QFETCH(bool, on);
    QFETCH(int, calls);
    QFETCH(QList<int>, expected);

    Panel panel;
    const TSwitch &a1 = panel.switches[1];
    setTops(a1, before);
    const QList<int> unmoved = leftsAndSizes(a1);
    // The Tops of A0 and B0, which also have rows in Table, show that a call moves only the parts
    // it was given.
    const QList<int> others{tops(panel.switches[0]) + tops(panel.switches[2])};

    for (int i = 0; i < calls; ++i)
        PlaceSwitch(Table, a1.Image, a1.Bar, a1.Stem, on);

    QCOMPARE(tops(a1), expected);
    QCOMPARE(leftsAndSizes(a1), unmoved);
    QCOMPARE(tops(panel.switches[0]) + tops(panel.switches[2]), others);
}

// Each row pairs an image name with the names in a table and gives the index of the entry that
// must be used. Rows with -1 expect the parts to stay where they were, whether the switch is on or
// off.
void TestPanel::findsItsEntryByName_data() {
    QTest::addColumn<QString>("imageName");
    QTest::addColumn<QStringList>("tableNames");
    QTest::addColumn<bool>("on");
    QTest::addColumn<int>("entry"); // index of the entry used, -1 for none

    const QString b2 = QStringLiteral("imSwitchB2");
    QTest::newRow("\"im\" dropped") << b2 << QStringList{"SwitchB2"} << false << 0;
    QTest::newRow("any two characters dropped")
        << QStringLiteral("zzSwitchB2") << QStringList{"SwitchB2"} << false << 0;
    // Each of the two letters takes two bytes in UTF-8. Cutting two bytes would drop only the
    // first letter and the name would no longer match.
    QTest::newRow("two characters, not two bytes")
        << QStringLiteral("\u00e4\u00f6SwitchB2") << QStringList{"SwitchB2"} << false << 0;
    QTest::newRow("non-ASCII names compare as text")
        << QStringLiteral("imSwitch\u00c42") << QStringList{QStringLiteral("Switch\u00c42")}
        << false << 0;
    QTest::newRow("found among others")
        << b2 << QStringList{"SwitchA0", "SwitchB2", "SwitchB1"} << true << 1;
    // Entries 0 and 2 both match. The later one counts, so the Tops become 250, 270, 252 and not
    // 50, 70, 52.
    QTest::newRow("last of two matches wins, off")
        << b2 << QStringList{"SwitchB2", "SwitchA0", "SwitchB2", "SwitchB1"} << false << 2;
    QTest::newRow("last of two matches wins, on")
        << b2 << QStringList{"SwitchB2", "SwitchB2"} << true << 1;
    // The first two characters are dropped from the widget's name only, so SwitchB2 is looked up
    // and a table name that still has the prefix does not match.
    QTest::newRow("prefix is not part of the key") << b2 << QStringList{"imSwitchB2"} << true << -1;
    QTest::newRow("case-sensitive, first letter") << b2 << QStringList{"switchB2"} << true << -1;
    QTest::newRow("case-sensitive, bit name") << b2 << QStringList{"Switchb2"} << true << -1;
    // This row and the next rule out a match on the beginning of a name, in either direction.
    QTest::newRow("whole name, not its start") << b2 << QStringList{"SwitchB"} << true << -1;
    QTest::newRow("whole name, not longer") << b2 << QStringList{"SwitchB22"} << true << -1;
    QTest::newRow("no matching entry, off") << b2 << QStringList{"SwitchA0"} << false << -1;
    QTest::newRow("empty table, off") << b2 << QStringList{} << false << -1;
    QTest::newRow("empty table, on") << b2 << QStringList{} << true << -1;
}

void TestPanel::findsItsEntryByName() {
    QFETCH(QString, imageName);
    QFETCH(QStringList, tableNames);
    QFETCH(bool, on);
    QFETCH(int, entry);

    // Entry k rests at Tops 100k + (50, 70, 52); the parts start well away from all of them.
    std::vector<QByteArray> names;
    for (const QString &name : tableNames)
        names.push_back(name.toUtf8());
    // The entries take views of the text and do not own it, so names has to be filled before this
    // and must outlive the call to PlaceSwitch.
    std::vector<TSwitchData> table;
    for (std::size_t k = 0; k < names.size(); ++k) {
        const int base = 100 * static_cast<int>(k);
        table.push_back({QUtf8StringView(names[k]), base + 50, base + 70, base + 52});
    }
    Panel panel;
    const TSwitch &parts = panel.switches[1];
    // Only the image is renamed. The bar and stem keep their A1 names, so a lookup that used those
    // would fail the rows that expect a match.
    parts.Image->setObjectName(imageName);
    const QList<int> start{-30, -20, -10};
    setTops(parts, start);

    PlaceSwitch(table, parts.Image, parts.Bar, parts.Stem, on);

    // Entry 1 switched on gives 150, 170, 152 plus 10, that is 160, 180, 162. No table Top is
    // negative, so the negative start values cannot be mistaken for a placed switch.
    const QList<int> expected =
        entry < 0 ? start
                  : shifted(QList<int>{100 * entry + 50, 100 * entry + 70, 100 * entry + 52},
                            on ? Travel : 0);
    QCOMPARE(tops(parts), expected);
}

void TestPanel::updateSwitches_data() {
    QTest::addColumn<TStatus>("states");
    QTest::addColumn<QList<int>>("drops"); // per switch: 0 open, 10 closed, -1 untouched

    QTest::newRow("each follows its own state")
        << TStatus{true, false, true} << QList<int>{10, 0, 10};
    QTest::newRow("all off") << TStatus{false, false, false} << QList<int>{0, 0, 0};
    QTest::newRow("all on") << TStatus{true, true, true} << QList<int>{10, 10, 10};
    // Five states for three switches: the last two have no switch to go to and must be passed
    // over.
    QTest::newRow("surplus states ignored")
        << TStatus{false, true, false, true, true} << QList<int>{0, 10, 0};
    QTest::newRow("short states: only those with one") << TStatus{true} << QList<int>{10, -1, -1};
    QTest::newRow("no states: nothing moves") << TStatus{} << QList<int>{-1, -1, -1};
}

void TestPanel::updateSwitches() {
    QFETCH(TStatus, states);
    QFETCH(QList<int>, drops);

    Panel panel;
    // Knock every switch out of place, so untouched ones stand out.
    QList<QList<int>> start;
    for (const TSwitch &parts : std::as_const(panel.switches)) {
        // An offset of 37 is neither open nor closed. An untouched A0 keeps its image at 77, while
        // a placed one has it at 40 or 50.
        setTops(parts, shifted(tops(parts), 37));
        start << tops(parts);
    }

    UpdateSwitches(Table, panel.switches, states);

    for (qsizetype i = 0; i < panel.switches.size(); ++i) {
        const TSwitch &parts = panel.switches[i];
        // Table lists B0, A1, A0 and the panel A0, A1, B0, so the row is looked up by name,
        // without the leading "im". Every switch in Panel needs a row in Table, because the result
        // is dereferenced at once.
        const TSwitchData &row = *std::find_if(std::begin(Table), std::end(Table), [&](auto &r) {
            return QAnyStringView::compare(r.Name, parts.Image->objectName().mid(2)) == 0;
        });
        const QList<int> expected =
            drops[i] < 0 ? start[i]
                         : shifted(QList<int>{row.ImageTop, row.BarTop, row.StemTop}, drops[i]);
        QCOMPARE(tops(parts), expected);
    }
}

void TestPanel::updateLeds_data() {
    QTest::addColumn<TStatus>("states");
    QTest::addColumn<QList<Qt::BrushStyle>>("styles");

    // Lit and dark differ in the brush style alone; the colour stays the same in both.
    const Qt::BrushStyle lit = Qt::SolidPattern, dark = Qt::DiagCrossPattern;
    // LEDs without a state keep the style they had, which the test sets to this one.
    const Qt::BrushStyle untouched = Qt::Dense4Pattern;
    QTest::newRow("each follows its own state")
        << TStatus{true, false, true} << QList<Qt::BrushStyle>{lit, dark, lit};
    QTest::newRow("all dark") << TStatus{false, false, false}
                              << QList<Qt::BrushStyle>{dark, dark, dark};
    QTest::newRow("surplus states ignored")
        << TStatus{false, true, false, true, true} << QList<Qt::BrushStyle>{dark, lit, dark};
    QTest::newRow("short states: only those with one")
        << TStatus{false, true} << QList<Qt::BrushStyle>{dark, lit, untouched};
    QTest::newRow("no states: nothing changes")
        << TStatus{} << QList<Qt::BrushStyle>{untouched, untouched, untouched};
}

void TestPanel::updateLeds() {
    QFETCH(TStatus, states);
    QFETCH(QList<Qt::BrushStyle>, styles);

    Panel panel;
    QList<QColor> colors;
    QList<QRect> geometries;
    for (ShapeWidget *led : std::as_const(panel.leds)) {
        led->setBrushStyle(Qt::Dense4Pattern);
        colors << led->brushColor();
        geometries << led->geometry();
    }

    // Checked afterwards for more than the style: an LED must also keep its colour, its geometry
    // and its shape.
    UpdateLeds(panel.leds, states);

    QList<Qt::BrushStyle> actual;
    for (qsizetype i = 0; i < panel.leds.size(); ++i) {
        actual << panel.leds[i]->brushStyle();
        QCOMPARE(panel.leds[i]->brushColor(), colors[i]);
        QCOMPARE(panel.leds[i]->geometry(), geometries[i]);
        QCOMPARE(panel.leds[i]->shape(), ShapeWidget::Circle);
    }
    QCOMPARE(actual, styles);
}

void TestPanel::emptyListsChangeNothing() {
    Panel panel;
    // Neither the lit nor the dark style, so an LED updated by mistake would change the picture.
    panel.leds[0]->setBrushStyle(Qt::Dense4Pattern);
    const QImage before = panel.window.grab().toImage();

    // States without any parts first, then nothing at all, with the table empty too. Comparing the
    // whole window catches a change to any switch or LED.
    UpdateSwitches(Table, {}, TStatus{true, true, true});
    UpdateLeds({}, TStatus{true, true, true});
    UpdateSwitches({}, {}, {});
    UpdateLeds({}, {});

    QCOMPARE(panel.window.grab().toImage(), before);
}

void TestPanel::ledOffAndOnAgainLooksAsBefore() {
    Panel panel;
    panel.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel.window));
    ShapeWidget *led = panel.leds[2];
    const QColor color = led->brushColor();
    const QRect geometry = led->geometry();
    // What the window shows, not a fresh rendering: the LED must repaint by itself.
    auto onScreen = [&] {
        // The position is relative to the window whose id is passed, so the LED's geometry can be
        // used as it is.
        return panel.window.screen()
            ->grabWindow(panel.window.winId(), geometry.x(), geometry.y(), geometry.width(),
                         geometry.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    };
    SetLed(led, true);
    const QImage lit = render(&panel.window, led);
    // Repainting waits for the event loop, so the screen is polled until it matches the rendering.
    QTRY_COMPARE(onScreen(), lit);

    SetLed(led, false);
    QCOMPARE(led->brushStyle(), Qt::DiagCrossPattern);
    QTRY_COMPARE(onScreen(), render(&panel.window, led));
    // Without this check the comparisons would also pass if lit and dark looked the same.
    QVERIFY(onScreen() != lit);
    SetLed(led, true);

    QCOMPARE(led->brushStyle(), Qt::SolidPattern);
    QCOMPARE(led->brushColor(), color);
    QCOMPARE(led->geometry(), geometry);
    QCOMPARE(led->shape(), ShapeWidget::Circle);
    // Compared with the picture from the first lighting, so anything the dark state left behind
    // would show.
    QTRY_COMPARE(onScreen(), lit);
}

void TestPanel::litAndDarkLedPixels_data() {
    QTest::addColumn<int>("led");
    QTest::newRow("lime, 50 px") << 0;
    QTest::newRow("sky blue, 50 px") << 1;
    QTest::newRow("red, 40 px") << 2;
}

void TestPanel::litAndDarkLedPixels() {
    QFETCH(int, led);

    Panel panel;
    ShapeWidget *shape = panel.leds[led];
    const QRgb color = shape->brushColor().rgb();
    const int size = shape->width();
    // A square well inside the circle, clear of the outline and its antialiasing.
    const QRect inner(size / 4, size / 4, size / 2, size / 2);

    for (bool on : {true, false}) {
        SetLed(shape, on);
        const QImage image = render(&panel.window, shape);
        QCOMPARE(image.size(), QSize(size, size));
        // A 1-pixel black outline at the top of the circle, and the page at the corner.
        QVERIFY2(qGray(image.pixel(size / 2, 0)) < 80, on ? "lit" : "dark");
        // Two pixels below the top the fill has begun. Only a lit LED has a certain colour there;
        // in a dark one the point may fall on a line or between two.
        if (on)
            QCOMPARE(image.pixel(size / 2, 2), color);
        // The corner of the widget lies outside the circle, so the page must show through.
        QCOMPARE(image.pixel(1, 1), Page);

        int colored = 0, other = 0, falling = 0, rising = 0;
        for (int y = inner.top(); y <= inner.bottom(); ++y) {
            int coloredInRow = 0;
            for (int x = inner.left(); x <= inner.right(); ++x) {
                // Only the exact brush colour counts. A pixel blended with the page by
                // antialiasing goes to the others.
                if (image.pixel(x, y) != color) {
                    ++other;
                    continue;
                }
                ++colored;
                ++coloredInRow;
                // A coloured neighbour down and to the right belongs to a falling line, one up and
                // to the right to a rising line. The neighbour may lie one pixel outside the inner
                // square, which is still inside the circle.
                falling += image.pixel(x + 1, y + 1) == color;
                rising += image.pixel(x + 1, y - 1) == color;
            }
            if (!on) // diagonal lines cross every row, and no row is filled
                QVERIFY2(coloredInRow > 0 && coloredInRow < inner.width(),
                         qPrintable(QStringLiteral("row %1").arg(y)));
        }
        if (on) {
            QCOMPARE(other, 0);
        } else {
            QVERIFY(colored > 0);
            QVERIFY(other > colored); // thin lines with room between them
            QVERIFY2(falling > 0 && rising > 0, "lines in both diagonal directions");
        }
    }
}

void TestPanel::clickTargetIsTransparentAndOnTop() {
    Panel panel;
    panel.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel.window));
    const TSwitch &a1 = panel.switches[1];
    QSignalSpy clicked(a1.Image, &ImageWidget::clicked);

    // The bar and stem show through the image that covers them...
    const QImage image = render(&panel.window, a1.Image);
    // Subtracting the image's position turns window coordinates into pixels of the rendering. For
    // A1 the bar's centre (126, 77) becomes (26, 24).
    const QPoint onBar = a1.Bar->geometry().center() - a1.Image->pos();
    const QPoint onStem = a1.Stem->geometry().center() - a1.Image->pos();
    QCOMPARE(image.pixel(onBar), qRgb(0, 0, 0));
    QCOMPARE(image.pixel(onStem), qRgb(0, 0, 0));
    QCOMPARE(image.pixel(1, 1), Page);

    // ...and a click on them reaches the image.
    QTest::mouseClick(panel.window.windowHandle(), Qt::LeftButton, {},
                      inWindow(a1.Bar, a1.Bar->rect().center()));
    // Sent to the native window and not to a widget, so Qt picks the receiver by position and the
    // stacking order is put to the test.
    QTest::mouseClick(panel.window.windowHandle(), Qt::LeftButton, {},
                      inWindow(a1.Stem, a1.Stem->rect().center()));
    QCOMPARE(clicked.count(), 2);
}

enum class Gesture { Click, DoubleClick, RightClick, PressOutside, ReleaseOutside };
// Lets a test column hold the enum. The macro has to stand outside any namespace and before the
// first use of the type in addColumn.
Q_DECLARE_METATYPE(Gesture)

void TestPanel::clickTargetCountsClicks_data() {
    QTest::addColumn<Gesture>("gesture");
    QTest::addColumn<int>("clicks");

    QTest::newRow("a click") << Gesture::Click << 1;
    // Qt reports the second press as a double-click event instead of a plain press, and it must
    // count all the same.
    QTest::newRow("a double click is two clicks") << Gesture::DoubleClick << 2;
    QTest::newRow("right button is no click") << Gesture::RightClick << 0;
    QTest::newRow("pressed outside, released inside") << Gesture::PressOutside << 0;
    QTest::newRow("pressed inside, released outside") << Gesture::ReleaseOutside << 0;
}

void TestPanel::clickTargetCountsClicks() {
    QFETCH(Gesture, gesture);
    QFETCH(int, clicks);

    Panel panel;
    panel.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel.window));
    ImageWidget *target = panel.switches[0].Image;
    QWindow *window = panel.window.windowHandle();
    // The switch is at (20, 40), so the two points are (30, 45) on its image and (30, 25) on the
    // bare page above.
    const QPoint inside = inWindow(target, {10, 5});
    const QPoint outside = inWindow(target, {10, -15}); // on the page above the switch
    QSignalSpy clicked(target, &ImageWidget::clicked);

    switch (gesture) {
    case Gesture::Click:
        QTest::mouseClick(window, Qt::LeftButton, {}, inside);
        break;
    case Gesture::DoubleClick:
        QTest::mouseDClick(window, Qt::LeftButton, {}, inside);
        break;
    case Gesture::RightClick:
        QTest::mouseClick(window, Qt::RightButton, {}, inside);
        break;
    case Gesture::PressOutside:
        // The widget that takes the press also gets the release. Here that is the window, so the
        // image must not take the release for a click.
        QTest::mousePress(window, Qt::LeftButton, {}, outside);
        QTest::mouseMove(window, inside);
        QTest::mouseRelease(window, Qt::LeftButton, {}, inside);
        break;
    case Gesture::ReleaseOutside:
        // The image took the press and therefore gets the release too, at y = -15 in its own
        // coordinates. It has to notice that the point is outside itself.
        QTest::mousePress(window, Qt::LeftButton, {}, inside);
        QTest::mouseMove(window, outside);
        QTest::mouseRelease(window, Qt::LeftButton, {}, outside);
        break;
    }
    QCOMPARE(clicked.count(), clicks);
}

void TestPanel::subscriptsAreUtf8Digits() {
    QCOMPARE(Subscripts.size(), std::size_t{10});
    for (std::size_t i = 0; i < Subscripts.size(); ++i) {
        // The size is in UTF-8 bytes, three for each of these characters. Converted to QString,
        // each becomes a single UTF-16 unit.
        QCOMPARE(Subscripts[i].size(), 3);
        const QString text = Subscripts[i].toString();
        QCOMPARE(text.size(), 1);
        // The index is the digit: entry 7 must be U+2087.
        QCOMPARE(text.at(0).unicode(), char16_t(0x2080 + i));
    }
    QCOMPARE(QLatin1Char('A') + Subscripts[0].toString(), QStringLiteral("A\u2080"));
}

QTEST_MAIN(TestPanel)
#include "tst_panel.moc"
