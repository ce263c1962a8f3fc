// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later

#include "schematic/schematic.h"

#include "panel/imagewidget.h"
#include "panel/shapewidget.h"
#include "scale/layoutscale.h"

#include <QLabel>
#include <QLineF>
#include <QRect>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace {

// Rebuilds a circuit's connections from where its widgets lie. The direct children of the window
// are sorted into wires, dots and terminals, and then share one index range in a union-find that
// joins whatever touches. Each group that ends up with two or more terminal names becomes a net,
// with its shapes kept beside it. Broken drawing conventions are collected as text and don't stop
// the reading, so one pass reports them together with the nets. schematicDifferences runs that
// pass and compares its nets with an expected list.
constexpr int Thickness = 3; // every wire
constexpr int Reach = 6;     // how far a wire may run into the element it connects

// The layout's pixels at the scale the window is drawn at. Drawn at another scale than
// the layout's, edges may be rounded by a pixel either way: `slack` allows for that.
struct Scale {
    double factor = 1;
    int slack = 0;
    int wire = Thickness; // as the window draws every wire

    // Rounds to the nearest pixel, halves away from zero: at factor 1.25 a reach of 6 gives 7.5
    // and so 8.
    int operator()(double designed) const {
        return static_cast<int>(std::lround(designed * factor));
    }
    // Accepts the window's own wire width or anything less than a pixel from the exact scaled
    // value. At factor 1.5 that value is 4.5, so both 4 and 5 pass; at factor 1 a bar of 2 or 4
    // fails unless it equals `wire`.
    bool isThickness(int drawn) const {
        return drawn == wire || std::abs(drawn - Thickness * factor) < 1;
    }
    // Compares all four edges, so a rectangle in the right place but of another size doesn't
    // match.
    bool near(const QRect &a, const QRect &b) const {
        return std::abs(a.left() - b.left()) <= slack && std::abs(a.top() - b.top()) <= slack &&
               std::abs(a.right() - b.right()) <= slack &&
               std::abs(a.bottom() - b.bottom()) <= slack;
    }
};

// A straight bar whose shorter side is its thickness and whose longer side gives its direction; a
// square one counts as horizontal.
struct Wire {
    QString name;
    QRect rect;
    const ShapeWidget *shape;
    int thickness() const { return std::min(rect.width(), rect.height()); }
    bool horizontal() const { return rect.height() <= rect.width(); }
    // The square tips of the bar, left or top first. A 30x3 bar at (10, 20) has tips covering x 10
    // to 12 and 37 to 39: QRect::right() is the last pixel inside, hence the + 1.
    std::array<QRect, 2> ends() const {
        const int t = thickness();
        if (horizontal())
            return {QRect(rect.left(), rect.top(), t, t),
                    QRect(rect.right() - t + 1, rect.top(), t, t)};
        return {QRect(rect.left(), rect.top(), t, t),
                QRect(rect.left(), rect.bottom() - t + 1, t, t)};
    }
    // Distance along the wire from p to its nearer end.
    double fromEnd(QPointF p) const {
        // As a QRectF the far edge is left plus width, one more than QRect::right(). The result is
        // negative for a point beyond an end, which the callers' upper limits let through.
        const QRectF r(rect);
        return horizontal() ? std::min(p.x() - r.left(), r.right() - p.x())
                            : std::min(p.y() - r.top(), r.bottom() - p.y());
    }
};

struct Terminal {
    QString name;
    enum Kind { Point, Circle, Box } kind;
    QRectF area; // Point: a zero-size rect at the point
};

// The radius comes from the width alone, so the rectangle is taken to be square.
bool circleHolds(const QRectF &circle, QPointF p, double slack) {
    return QLineF(circle.center(), p).length() <= circle.width() / 2 + slack;
}

// Decides whether a wire connects to a terminal. Tips count rather than the whole bar, so a wire
// that merely passes by a lead or a label isn't joined to it.
bool reaches(const Wire &wire, const Terminal &terminal, const Scale &scale) {
    const int near = 1 + scale.slack;
    switch (terminal.kind) {
    case Terminal::Point: {
        const QPointF p = terminal.area.topLeft();
        // The point must lie on the bar or within `near` of it, and also close to an end. At
        // factor 1 a lead 6 pixels in from the end joins, while one 7 pixels in doesn't.
        return QRectF(wire.rect).adjusted(-near, -near, near, near).contains(p) &&
               wire.fromEnd(p) <= scale(Reach) + scale.slack;
    }
    case Terminal::Circle:
        // The centre of a tip has to fall in the circle, give or take `near`; touching its
        // bounding box at a corner isn't enough.
        return std::ranges::any_of(wire.ends(), [&](const QRect &end) {
            return circleHolds(terminal.area, QRectF(end).center(), near);
        });
    case Terminal::Box:
        return std::ranges::any_of(wire.ends(), [&](const QRect &end) {
            return terminal.area.adjusted(-near, -near, near, near).intersects(QRectF(end));
        });
    }
    return false;
}

// Disjoint sets over element indices, each element starting as its own root. A join can change the
// root of a whole group, so a root is worth keeping as a key only once the joining is over.
struct UnionFind {
    std::vector<int> parent;
    explicit UnionFind(std::size_t n) : parent(n) { std::iota(parent.begin(), parent.end(), 0); }
    int find(int i) {
        // Points each visited element at its grandparent on the way up, which keeps later searches
        // short.
        while (parent[static_cast<std::size_t>(i)] != i)
            i = parent[static_cast<std::size_t>(i)] =
                parent[static_cast<std::size_t>(parent[static_cast<std::size_t>(i)])];
        return i;
    }
    void join(int a, int b) { parent[static_cast<std::size_t>(find(a))] = find(b); }
};

QString where(QPointF p) {
    return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y());
}

} // namespace

Schematic readSchematic(const QWidget *window) {
    Schematic result;
    Scale scale;
    scale.factor = layoutScale(window);
    // At the layout's own scale nothing is rounded, so positions must match exactly there.
    scale.slack = scale.factor == 1 ? 0 : 1;
    scale.wire = wireWidth(window, Thickness);
    QList<Wire> wires;
    QList<QRectF> dots;
    QList<const ShapeWidget *> dotShapes;
    QList<Terminal> terminals;
    QList<const ShapeWidget *> circles;

    const auto shapes = window->findChildren<const ShapeWidget *>(Qt::FindDirectChildrenOnly);
    for (const ShapeWidget *shape : shapes) {
        const QString name = shape->objectName();
        if (name == QLatin1String("Shape1") || name.startsWith(QLatin1String("shSwitch")))
            continue;
        // Tested by name before the circle test, or a round LED would be taken for a junction dot.
        if (name.startsWith(QLatin1String("shLed"))) {
            terminals.append({name, Terminal::Circle, QRectF(shape->geometry())});
        } else if (shape->shape() == ShapeWidget::Circle) {
            circles.append(shape);
        } else if (scale.isThickness(shape->width()) || scale.isThickness(shape->height())) {
            wires.append({name, shape->geometry(), shape});
        } else {
            result.problems << QStringLiteral("%1 is a %2x%3 bar, not a 3-pixel wire")
                                   .arg(name)
                                   .arg(shape->width())
                                   .arg(shape->height());
        }
    }

    // Open switches: the contacts lie 37 pixels below the click image, at 4 and 36 across.
    QList<QRect> contacts;
    // The pictures come after the shapes because the switch gap and the adder edges below are
    // checked against the finished list of wires.
    const auto images = window->findChildren<const ImageWidget *>(Qt::FindDirectChildrenOnly);
    for (const ImageWidget *image : images) {
        const QString name = image->objectName();
        if (name.startsWith(QLatin1String("imSwitch"))) {
            // Drops the "im": "imSwitchA1" gives terminals "SwitchA1.left" and "SwitchA1.right".
            const QString key = name.mid(2);
            const QPoint origin = image->pos();
            for (auto [side, dx] : {std::pair{"left", 4}, std::pair{"right", 36}}) {
                // With the image at (100, 50) and factor 1, the contacts start at (104, 87) and
                // (136, 87), each 12 pixels square.
                const QRect contact(origin + QPoint(scale(dx), scale(37)),
                                    QSize(scale(12), scale(12)));
                terminals.append(
                    {key + QLatin1Char('.') + QLatin1String(side), Terminal::Circle, contact});
                contacts.append(contact);
            }
            // Only the closed bar may bridge the contacts.
            const QRect gap =
                QRect(origin + QPoint(scale(16), scale(37)), QSize(scale(20), scale(12)))
                    .adjusted(scale.slack, scale.slack, -scale.slack, -scale.slack);
            for (const Wire &wire : std::as_const(wires))
                if (wire.rect.intersects(gap))
                    result.problems << QStringLiteral("%1 is drawn between the contacts of %2")
                                           .arg(wire.name, key);
            continue;
        }
        result.pictures.insert(name, image);
        if (image->picture().endsWith(QLatin1String("adder4.svg"))) {
            // Inputs and outputs are the wires that end on the block's left and right edges.
            const QRect block = image->geometry();
            for (bool input : {true, false}) {
                QList<int> ys;
                for (const Wire &wire : std::as_const(wires)) {
                    if (!wire.horizontal())
                        continue;
                    for (const QRect &end : wire.ends()) {
                        const int edge = input ? block.left() : block.right();
                        // How far the tip runs into the block, -1 meaning it stops just outside.
                        // With the left edge at 100, a tip whose last pixel is 99 gives -1 and one
                        // at 106 gives 6, the two limits at factor 1.
                        const int inside = input ? end.right() - edge : edge - end.left();
                        if (inside >= -1 - scale.slack && inside <= scale(Reach) + scale.slack &&
                            end.top() >= block.top() && end.bottom() <= block.bottom())
                            ys.append(end.center().y());
                    }
                }
                // The wires come in child order; sorting by height is what makes the numbers run
                // top to bottom.
                std::ranges::sort(ys);
                for (qsizetype i = 0; i < ys.size(); ++i) {
                    const QString lead =
                        QStringLiteral("%1.%2%3").arg(name, input ? "in" : "out").arg(i + 1);
                    const QPointF p(input ? block.left() + 1 : block.right() - 1, ys[i]);
                    terminals.append({lead, Terminal::Point, QRectF(p, QSizeF())});
                }
            }
            continue;
        }
        for (const char *prefix : {"in", "out"}) {
            for (int i = 1; i < 10; ++i) {
                const QString lead = QLatin1String(prefix) + QString::number(i);
                const QPointF end = image->leadEnd(lead);
                // The first lead without an end stops the count, so a picture's leads must be
                // numbered from 1 without a gap.
                if (end.isNull())
                    break;
                // Lead ends are relative to the picture; adding its position puts them in the
                // window's coordinates, like the wires.
                terminals.append({name + QLatin1Char('.') + lead, Terminal::Point,
                                  QRectF(end + image->pos(), QSizeF())});
            }
        }
    }
    for (const ShapeWidget *circle : std::as_const(circles)) {
        const QRect r = circle->geometry();
        // A circle drawn on a switch contact is already a terminal. Counted as a dot too, it would
        // be reported for marking no branch.
        if (std::ranges::any_of(contacts, [&](const QRect &c) { return scale.near(c, r); }))
            continue;
        if (std::abs(r.width() - scale(12)) > scale.slack ||
            std::abs(r.height() - scale(12)) > scale.slack)
            result.problems << QStringLiteral("%1 is a %2x%3 circle, not a 12x12 dot")
                                   .arg(circle->objectName())
                                   .arg(r.width())
                                   .arg(r.height());
        // A circle of the wrong size is reported but still used as a dot, so its wires are joined
        // all the same.
        dots.append(QRectF(r));
        dotShapes.append(circle);
    }
    // Supply and ground labels, named by what they read: a stub points at them across a
    // small gap.
    const auto labels = window->findChildren<const QLabel *>(Qt::FindDirectChildrenOnly);
    for (const QLabel *label : labels)
        if (label->text() == QLatin1String("+Vs") || label->text() == QLatin1String("0V"))
            terminals.append({label->text(), Terminal::Box,
                              QRectF(label->geometry()).adjusted(-scale(12), 0, 0, 0)});
        else if (label->objectName().startsWith(QLatin1String("pin")))
            terminals.append({label->objectName(), Terminal::Box, QRectF(label->geometry())});

    // Joining: element indices are wires first, then dots, then terminals.
    const auto n = static_cast<std::size_t>(wires.size() + dots.size() + terminals.size());
    UnionFind joined(n);
    const int firstDot = static_cast<int>(wires.size());
    const int firstTerminal = firstDot + static_cast<int>(dots.size());
    for (int a = 0; a < wires.size(); ++a) {
        // Both orders of a pair are needed: where a wire meets the middle of another, only the
        // branching wire has a tip on the other.
        for (int b = 0; b < wires.size(); ++b) {
            if (a == b)
                continue;
            for (const QRect &end : wires[a].ends()) {
                if (!end.intersects(wires[b].rect))
                    continue;
                joined.join(a, b);
                // An end that meets the other wire away from its ends is a branch.
                const bool atEnd = std::ranges::any_of(
                    wires[b].ends(), [&](const QRect &e) { return e.intersects(end); });
                // A dot here only settles whether the branch is reported; the wires are joined
                // either way.
                const bool dotted = std::ranges::any_of(dots, [&](const QRectF &dot) {
                    return circleHolds(dot, QRectF(end).center(), scale.slack);
                });
                if (!atEnd && !dotted)
                    result.problems
                        << QStringLiteral("%1 branches off %2 at %3 without a dot")
                               .arg(wires[a].name, wires[b].name, where(QRectF(end).center()));
            }
        }
    }
    for (int d = 0; d < dots.size(); ++d) {
        int arms = 0;
        for (int w = 0; w < wires.size(); ++w) {
            const QPointF centre = dots[d].center();
            const int near = 1 + scale.slack;
            if (!QRectF(wires[w].rect).adjusted(-near, -near, near, near).contains(centre))
                continue;
            // Linking the dot to each wire under it is what connects two wires that cross mid-way,
            // since neither has a tip on the other.
            joined.join(firstDot + d, w);
            // A wire ending at the dot adds one arm and one passing through adds two. A T is 2 + 1
            // = 3 and a crossing 2 + 2 = 4, while a plain corner is 1 + 1 = 2 and gets reported.
            arms += wires[w].fromEnd(centre) <= wires[w].thickness() + scale.slack ? 1 : 2;
        }
        if (arms < 3)
            result.problems << QStringLiteral("the dot at %1 marks no branch (%2 arms)")
                                   .arg(where(dots[d].center()))
                                   .arg(arms);
    }
    for (int t = 0; t < terminals.size(); ++t)
        for (int w = 0; w < wires.size(); ++w)
            if (reaches(wires[w], terminals[t], scale))
                joined.join(firstTerminal + t, w);

    // Keyed by root, which is final only now that every join is done.
    QHash<int, Net> byRoot;
    QHash<int, QStringList> wiresByRoot;
    QHash<int, QList<const ShapeWidget *>> shapesByRoot;
    for (int w = 0; w < wires.size(); ++w) {
        wiresByRoot[joined.find(w)].append(wires[w].name);
        shapesByRoot[joined.find(w)].append(wires[w].shape);
    }
    for (int d = 0; d < dots.size(); ++d)
        shapesByRoot[joined.find(firstDot + d)].append(dotShapes[d]);
    for (int t = 0; t < terminals.size(); ++t)
        byRoot[joined.find(firstTerminal + t)].insert(terminals[t].name);
    for (auto it = wiresByRoot.cbegin(); it != wiresByRoot.cend(); ++it)
        if (byRoot.value(it.key()).size() < 2)
            result.problems << QStringLiteral("wires %1 connect fewer than two terminals (%2)")
                                   .arg(it.value().join(QLatin1Char(',')),
                                        QStringList(byRoot.value(it.key()).values()).join(','));
    for (auto it = byRoot.cbegin(); it != byRoot.cend(); ++it)
        if (it.value().size() > 1) {
            // Both lists grow in the same step, which keeps their indices matched; the order of
            // the nets themselves follows the hash and isn't fixed.
            result.nets.append(it.value());
            result.shapes.append(shapesByRoot.value(it.key()));
        }
    return result;
}

// Nets are compared as sets in both directions, so neither the order of the nets nor that of their
// names matters.
QStringList schematicDifferences(const QWidget *window, const QList<Net> &expected) {
    const Schematic drawn = readSchematic(window);
    QStringList differences = drawn.problems;
    const auto show = [](const Net &net) {
        QStringList names(net.begin(), net.end());
        // A QSet has no fixed order; sorting the names here and the lines at the end gives the
        // same text for the same drawing.
        names.sort();
        return QLatin1Char('{') + names.join(QLatin1String(", ")) + QLatin1Char('}');
    };
    for (const Net &net : expected)
        if (!drawn.nets.contains(net))
            differences << QStringLiteral("not drawn: ") + show(net);
    for (const Net &net : drawn.nets)
        if (!expected.contains(net))
            differences << QStringLiteral("drawn but not expected: ") + show(net);
    differences.sort();
    return differences;
}
