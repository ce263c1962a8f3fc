// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later

// A long random session over the three circuit windows, checked after every step against
// a model kept from plain arithmetic: which switches are closed, and what the display
// must read since the last click.
//
//   BINMULT_SOAK_SEED    seed of the random session (default below, printed)
//   BINMULT_SOAK_CLICKS  switch clicks to make (default 100000)
//
// A failure prints the seed and the shortest step sequence found that still fails, as a
// row for regressions_data().

#include "app/startup.h"
#include "circuittest.h"
#include "scale/layoutscale.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QRegularExpression>

#include <array>
#include <memory>
#include <optional>
#include <random>

using namespace circuittest;

namespace {

// Drives the real windows and a plain model of them side by side, and stops at the first step
// after which they disagree. Session owns fresh application windows and one Circuit per window
// kind; Circuit performs a step on the window, updates its model, then compares widgets with
// model. The random test asks Session for steps until enough clicks are made, while the regression
// rows turn text into the same Step values and go through replay(). When a random run fails,
// shrink() calls replay() on shorter and shorter lists. Sessions run one after another and share
// the recorded warnings and the helper window behind anotherWindow().
constexpr quint64 DefaultSeed = 20240611;
constexpr qint64 DefaultClicks = 100000;

// Step::circuit and Session::m_circuits are both indexed in the order of this table, so one number
// means the same window throughout.
const auto &Kinds = circuitKinds();
// Taken from the type of the table at compile time, because it sizes the array of circuits. A kind
// added to the table is picked up by the loops here, but its id must be two digits to be matched
// by Step::parse().
constexpr int KindCount = int(std::tuple_size_v<std::decay_t<decltype(circuitKinds())>>);

// One step of the session. In text: "22:A1" clicks switch A1 of the 2x2 window; the
// others are "<window>:show", "close" (the Close button), "closebox", "activate" (from
// another window), "tab", "space" (both on the focused Close button) and "resize=WxH".
struct Step {
    // The order matters in three places: names[] in toString() and the actions list in parse() are
    // indexed by these values, and randomSession() sizes its counters as Resize + 1, so Resize
    // must stay last.
    enum Action { Click, Show, Close, CloseBox, Activate, Tab, Space, Resize };
    int circuit = 0;
    Action action = Click;
    char letter = 'A';
    int bit = 0;
    QSize size;

    // Gives the exact text that parse() reads back, so a printed sequence can be pasted as a
    // regression row. shrink() also compares steps by this text, so whatever tells two steps apart
    // must appear in it.
    QString toString() const {
        static const char *const names[] = {"",         "show", "close", "closebox",
                                            "activate", "tab",  "space", "resize"};
        QString text = QLatin1String(Kinds[std::size_t(circuit)].id) + QLatin1Char(':');
        if (action == Click)
            return text + QLatin1Char(letter) + QString::number(bit);
        text += QLatin1String(names[action]);
        if (action == Resize)
            text += QStringLiteral("=%1x%2").arg(size.width()).arg(size.height());
        return text;
    }

    // Returns nothing for text that does not match in full or names an unknown window. Whether the
    // switch exists is not checked here: "22:A9" parses, and it is Circuit::perform() that reports
    // a missing switch, if the window is shown.
    static std::optional<Step> parse(const QString &token) {
        static const QRegularExpression pattern(
            QStringLiteral("^(\\d\\d):(?:([AB])(\\d)|(show|close|closebox|activate|tab|space)|"
                           "resize=(\\d+)x(\\d+))$"));
        const QRegularExpressionMatch match = pattern.match(token);
        if (!match.hasMatch())
            return std::nullopt;
        Step step;
        // The default of 0 is a valid window, so -1 is needed to notice an id that matches no
        // kind.
        step.circuit = -1;
        for (int kind = 0; kind < KindCount; ++kind)
            if (match.captured(1) == QLatin1String(Kinds[std::size_t(kind)].id))
                step.circuit = kind;
        if (step.circuit < 0)
            return std::nullopt;
        // Which group took part tells the form of the step: 2 and 3 hold a switch, 4 a plain word,
        // 5 and 6 a size. "22:A1" fills 2 with "A" and 3 with "1"; "22:resize=300x200" fills only
        // 5 and 6 after the id.
        if (match.hasCaptured(2)) {
            step.letter = match.captured(2).at(0).toLatin1();
            step.bit = match.captured(3).toInt();
        } else if (match.hasCaptured(4)) {
            static const QStringList actions = {QString(),
                                                QStringLiteral("show"),
                                                QStringLiteral("close"),
                                                QStringLiteral("closebox"),
                                                QStringLiteral("activate"),
                                                QStringLiteral("tab"),
                                                QStringLiteral("space")};
            // The empty first entry stands in for Click, so that a position in the list equals the
            // enum value: "show" is found at 1, which is Show, and "space" at 6, which is Space.
            step.action = Action(actions.indexOf(match.captured(4)));
        } else {
            step.action = Resize;
            step.size = QSize(match.captured(5).toInt(), match.captured(6).toInt());
        }
        return step;
    }
};

QString sequenceText(const QList<Step> &steps) {
    QStringList tokens;
    for (const Step &step : steps)
        tokens << step.toString();
    return tokens.join(QLatin1Char(' '));
}

// What went wrong, sorted coarsely so that shrinking a failing sequence keeps to the
// same kind of fault.
struct Failure {
    // An empty kind means success, which is why a plain {} is returned when nothing is wrong.
    // shrink() compares this text exactly, so it should hold no changing values; those belong in
    // detail.
    QString kind;
    QString detail;
    explicit operator bool() const { return !kind.isEmpty(); }
    QString toString() const { return kind + QStringLiteral(": ") + detail; }
};

// Qt warnings since the last step; the handler passes them on, so failOnWarning still
// fails the test as well.
QStringList g_warnings;
// Set by initTestCase() from what qInstallMessageHandler() returns, and put back by
// cleanupTestCase().
QtMessageHandler g_previousHandler = nullptr;
bool g_passWarningsOn = true; // off while shrinking a run that has failed already

// Anything above debug and info is recorded, even while shrinking, since a fault of kind "warning"
// could not be reproduced otherwise. Only the passing on to the previous handler is switched off
// then.
void recordWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    if (type != QtDebugMsg && type != QtInfoMsg)
        g_warnings << message;
    if (g_previousHandler && (g_passWarningsOn || type == QtDebugMsg || type == QtInfoMsg))
        g_previousHandler(type, context, message);
}

// Fresh application windows with the controls of each circuit window looked up by name,
// and the model of what each must show.
class Session {
public:
    // The windows are built before the list is cleared, so warnings from building them do not
    // count against the first step, while those from looking up the controls do. The list is
    // cleared nowhere else, because a step that leaves a warning in it ends the run.
    Session() : m_windows(std::make_unique<ApplicationWindows>()) {
        g_warnings.clear();
        for (int kind = 0; kind < KindCount; ++kind)
            m_circuits[std::size_t(kind)] = Circuit(Kinds[std::size_t(kind)]);
    }
    // The circuits hold plain pointers into the windows, so they are used for hiding first and not
    // touched once m_windows is reset. The other window is only hidden, as the next session uses
    // it again. Handling the pending events here keeps them out of that next session.
    ~Session() {
        for (Circuit &circuit : m_circuits)
            circuit.window->hide();
        anotherWindow()->hide();
        m_windows.reset();
        QCoreApplication::processEvents();
    }
    Session(const Session &) = delete;
    Session &operator=(const Session &) = delete;

    // A window whose controls are not all found cannot be driven or checked.
    QString missingControls() const {
        QStringList missing;
        for (const Circuit &circuit : m_circuits)
            if (const QString controls = circuit.missingControls(); !controls.isEmpty())
                missing << circuit.name() + QStringLiteral(": ") + controls;
        return missing.join(QLatin1String("; "));
    }

    // Runs one step and then checks everything, in a fixed order: the action itself, warnings, the
    // state of all the windows, and last the places of controls in the window of this step. The
    // first fault found decides the kind that shrinking looks for.
    Failure perform(const Step &step) {
        Circuit &circuit = m_circuits[std::size_t(step.circuit)];
        if (step.action == Step::Show) {
            // The model allows one shown window at a time, so the others are closed first. Random
            // sessions ask for Show only when nothing is shown; this matters for written sequences
            // and for shrunk ones that have lost the close between two shows.
            for (Circuit &shown : m_circuits)
                if (shown.shown && &shown != &circuit) {
                    shown.window->close();
                    shown.shown = false;
                }
            // Showing a window already shown changes nothing and leaves its closed switches alone.
            // A window coming back from hidden must have all its switches open, but its display
            // keeps the text of the last click, so the model's display is left as it is.
            if (!circuit.shown) {
                if (!showActive(circuit.window))
                    return {QStringLiteral("activation"),
                            circuit.name() + QStringLiteral(" not active after showing")};
                circuit.shown = true;
                circuit.closed.fill(false);
            }
        } else if (circuit.shown) {
            // Steps for a hidden window do nothing: a shrunk sequence may hold them.
            if (Failure failure = circuit.perform(step))
                return failure;
        }
        if (!g_warnings.isEmpty())
            return {QStringLiteral("warning"), g_warnings.join(QLatin1String("; "))};
        // Hidden windows are checked too. Closing does not reset the model, so a hidden window
        // must keep its switches, LEDs and display until it is shown again, and a step in one
        // window must not disturb another.
        for (const Circuit &each : m_circuits)
            if (Failure failure = each.check())
                return failure;
        return circuit.checkPlaces();
    }

    // The next step of a random session: mostly clicks on the shown window's switches.
    Step randomStep(std::mt19937_64 &random) const {
        Step step;
        // Gives 0 to n - 1, so n must be above zero.
        const auto below = [&](int n) { return int(random() % quint64(n)); };
        int shown = -1;
        for (int kind = 0; kind < KindCount; ++kind)
            if (m_circuits[std::size_t(kind)].shown)
                shown = kind;
        // Every other action needs a shown window, so a session starts with Show, and each closing
        // is followed by another Show of a window picked at random.
        if (shown < 0) {
            step.circuit = below(KindCount);
            step.action = Step::Show;
            return step;
        }
        step.circuit = shown;
        const Circuit &circuit = m_circuits[std::size_t(shown)];
        // The limits split 0 to 999 into shares: 20 for Close, 15 for the close box, 10 for Space,
        // 15 for Tab, 20 for activation and 15 for resizing. The remaining 905 are switch clicks.
        const int roll = below(1000);
        // In a small frame the Close button can lie outside the window, where a click on it would
        // be a step without effect, so the close box is used instead.
        if (roll < 20)
            step.action = circuit.reachable(circuit.closeButton) ? Step::Close : Step::CloseBox;
        else if (roll < 35)
            step.action = Step::CloseBox;
        else if (roll < 45)
            step.action = Step::Space;
        else if (roll < 60)
            step.action = Step::Tab;
        else if (roll < 80)
            step.action = Step::Activate;
        else if (roll < 95) {
            step.action = Step::Resize;
            // Back to the designed size now and then, else anything from half to 1.3 times.
            step.size = circuit.designedSize;
            // Two times in three the size is random. 50 + below(81) runs from 50 to 130 percent,
            // drawn separately for width and height, so the proportions change as well.
            if (below(3) != 0)
                step.size = QSize(circuit.designedSize.width() * (50 + below(81)) / 100,
                                  circuit.designedSize.height() * (50 + below(81)) / 100);
        } else {
            QList<int> reachable;
            for (int i = 0; i < circuit.switches.size(); ++i)
                if (circuit.reachable(i))
                    reachable << i;
            // With no switch in reach there is nothing to click, and below(0) would divide by
            // zero. Going back to the designed size brings the switches back for later steps.
            if (reachable.isEmpty()) {
                step.action = Step::Resize;
                step.size = circuit.designedSize;
                return step;
            }
            const Circuit::Switch &pick = circuit.switches[reachable[below(int(reachable.size()))]];
            step.letter = pick.letter;
            step.bit = pick.bit;
        }
        return step;
    }

    // Whether the step clicks a switch the shown window lets a person reach.
    bool isClick(const Step &step) const {
        const Circuit &circuit = m_circuits[std::size_t(step.circuit)];
        return step.action == Step::Click && circuit.shown &&
               circuit.find(step.letter, step.bit) >= 0 &&
               circuit.reachable(circuit.find(step.letter, step.bit));
    }

private:
    // One window, its controls and the model of it. The model changes only through the steps
    // performed, never by reading the widgets back, so a wrong widget cannot correct the
    // expectation. The pointers belong to the windows held by Session.
    struct Circuit {
        struct Switch {
            char letter;
            int bit;
            ImageWidget *image;
            ShapeWidget *bar, *stem, *led;
            // Tops in the designed layout with the switch open. They are unscaled; check() adds
            // the travel and converts them to the present window size.
            int imageTop, barTop, stemTop;
        };

        const CircuitKind *kind = nullptr;
        CircuitWindow *window = nullptr;
        QPushButton *closeButton = nullptr;
        QList<Switch> switches;                    // in the window's switch order
        QList<ShapeWidget *> productLeds;          // C0 upward
        QList<std::pair<QWidget *, QRect>> places; // every control where the layout put it
        QSize designedSize;

        // The model.
        bool shown = false;
        // One entry per switch, in the same order as switches, and true for a closed one. The
        // window's SwitchStates and LedStates are read by the same index.
        QList<bool> closed;
        QStringList display; // what the last click wrote; empty cells before the first

        Circuit() = default;
        explicit Circuit(const CircuitKind &circuitKind)
            : kind(&circuitKind), window(circuitKind.window()) {
            closeButton = window->findChild<QPushButton *>(QStringLiteral("btClose"));
            // Resting places from the stored layout, not from the program's own table.
            const QHash<QString, QRect> layout = layoutGeometry(QLatin1String(circuitKind.layout));
            const auto top = [&](const QString &control) {
                // A control missing from the stored layout gets -1, not the 0 of an empty
                // rectangle, which could pass for a real position at the top edge.
                return layout.value(control, QRect(0, -1, 0, 0)).y();
            };
            for (const TSwitchData &row : window->switchTable()) {
                const QString name = row.Name.toString();
                const auto part = [&](const QString &prefix, const QString &suffix) {
                    return window->findChild<QWidget *>(prefix + name + suffix);
                };
                // The name is split by position: character 6 is the operand letter and the rest
                // the bit, so it must have at least seven characters. A name ending in "A1" from
                // there gives letter 'A', bit 1 and the LED "shLedA1". Controls not found, or of
                // another type, become null here and are reported by missingControls().
                Switch sw{
                    name.at(6).toLatin1(),
                    name.mid(7).toInt(),
                    qobject_cast<ImageWidget *>(part(QStringLiteral("im"), {})),
                    qobject_cast<ShapeWidget *>(part(QStringLiteral("sh"), QStringLiteral("a"))),
                    qobject_cast<ShapeWidget *>(part(QStringLiteral("sh"), QStringLiteral("b"))),
                    window->findChild<ShapeWidget *>(QStringLiteral("shLed") + name.mid(6)),
                    top(QStringLiteral("im") + name),
                    top(QStringLiteral("sh%1a").arg(name)),
                    top(QStringLiteral("sh%1b").arg(name))};
                switches << sw;
            }
            // Counts up until a name is not found, so the LEDs must be numbered from 0 without a
            // gap. The position in the list is then the bit of the product that the LED shows.
            for (int bit = 0;; ++bit) {
                auto *led = window->findChild<ShapeWidget *>(QStringLiteral("shLedC%1").arg(bit));
                if (!led)
                    break;
                productLeds << led;
            }
            // Geometry and size are taken while the window is newly built, before any step resizes
            // it or moves a switch. Taken later, they would make a displaced control look correct.
            const auto children = window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
            for (QWidget *child : children)
                if (!child->property("outOfLayout").toBool()) // the layout does not place it
                    places.emplace_back(child, child->geometry());
            designedSize = window->size();
            closed = QList<bool>(switches.size(), false);
            display = readDisplay();
        }

        QString name() const { return QLatin1String(kind->id); }

        QString missingControls() const {
            QStringList missing;
            if (switches.isEmpty())
                missing << QStringLiteral("switches");
            for (const Switch &sw : switches)
                if (!sw.image || !sw.bar || !sw.stem || !sw.led)
                    missing << QStringLiteral("parts of switch %1%2")
                                   .arg(QLatin1Char(sw.letter))
                                   .arg(sw.bit);
            if (productLeds.isEmpty())
                missing << QStringLiteral("product LEDs");
            if (!closeButton)
                missing << QStringLiteral("btClose");
            // Compares only the number of cells. What they must say is left to check(), once the
            // window has been built completely.
            if (readDisplay().size() != expectedDisplay(kind->format, 0, 0).size())
                missing << QStringLiteral("display");
            return missing.join(QLatin1String(", "));
        }

        qsizetype find(char letter, int bit) const {
            for (qsizetype i = 0; i < switches.size(); ++i)
                if (switches[i].letter == letter && switches[i].bit == bit)
                    return i;
            return -1;
        }

        // The middle of the switch image in window coordinates, as the mouse event is sent to the
        // whole window. It follows the image as it moves or is scaled.
        QPoint centre(qsizetype i) const {
            const QWidget *image = switches[i].image;
            return image->mapTo(window, image->rect().center());
        }

        bool reachable(const QWidget *control) const {
            // Only the centre counts, because that is where the click lands. A control cut off by
            // the frame is still reachable while its centre is inside.
            return window->rect().contains(control->mapTo(window, control->rect().center()));
        }
        bool reachable(qsizetype i) const { return reachable(switches[i].image); }

        QStringList readDisplay() const { return shownDisplay(window); }

        // Returns A, B and their product. Each closed switch sets the bit of its number: with A0,
        // A2 and B1 closed, A is 1 + 4 = 5, B is 2 and the product is 10.
        std::array<int, 3> operands() const {
            int a = 0, b = 0;
            for (qsizetype i = 0; i < switches.size(); ++i)
                if (closed[i])
                    (switches[i].letter == 'A' ? a : b) |= 1 << switches[i].bit;
            return {a, b, a * b};
        }

        // Does the action and updates the model, but reports only faults that check() could not
        // see or name as well. An empty result therefore means that the step was carried out or
        // had no effect, not that the window is right.
        Failure perform(const Step &step) {
            switch (step.action) {
            case Step::Click: {
                const qsizetype i = find(step.letter, step.bit);
                if (i < 0)
                    return {QStringLiteral("step"), name() + QStringLiteral(" has no switch ") +
                                                        QLatin1Char(step.letter) +
                                                        QString::number(step.bit)};
                if (!reachable(i))
                    return {}; // outside the shrunk window: no one can click it
                QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, centre(i));
                // The model is switched first, as operands() reads it for the expected text. Only
                // a click rewrites the expected display; the other steps leave it.
                closed[i] = !closed[i];
                display = expectedDisplay(kind->format, operands()[0], operands()[1]);
                break;
            }
            case Step::Close:
                if (!reachable(closeButton))
                    return {};
                clickAt(window, closeButton);
                shown = false;
                break;
            case Step::CloseBox:
                window->windowHandle()->close();
                shown = false;
                break;
            case Step::Space:
                QTest::keyClick(window->windowHandle(), Qt::Key_Space);
                // Relies on the Close button having the focus. If the key does not close the
                // window, check() finds it visible against the model and reports "visibility".
                shown = false;
                break;
            case Step::Tab:
                QTest::keyClick(window->windowHandle(), Qt::Key_Tab);
                if (QApplication::focusWidget() != closeButton)
                    return {QStringLiteral("focus"),
                            name() + QStringLiteral(": Tab moved the focus to ") +
                                (QApplication::focusWidget()
                                     ? QApplication::focusWidget()->objectName()
                                     : QStringLiteral("nothing"))};
                break;
            case Step::Activate:
                if (!activateFromAnotherWindow(window))
                    return {QStringLiteral("activation"),
                            name() + QStringLiteral(" not active again")};
                // Coming back from another window opens all the switches but does not touch the
                // display. After a click on A1 and this step, the LEDs must be dark while the text
                // still shows the values from that click.
                closed.fill(false);
                break;
            case Step::Resize:
                window->windowHandle()->resize(step.size);
                // The resize goes through the window system handle, so events are handled before
                // the widget's size is compared and before the places are checked.
                QCoreApplication::processEvents();
                if (window->size() != step.size)
                    return {QStringLiteral("resize"),
                            QStringLiteral("%1 is %2x%3 after a resize to %4x%5")
                                .arg(name())
                                .arg(window->width())
                                .arg(window->height())
                                .arg(step.size.width())
                                .arg(step.size.height())};
                break;
            case Step::Show:
                break;
            }
            return {};
        }

        Failure check() const {
            // Visibility and activation come first, since a fault there would otherwise show up as
            // some later, less telling one. A hidden window goes on to the remaining checks.
            if (window->isVisible() != shown)
                return {QStringLiteral("visibility"),
                        name() +
                            (shown ? QStringLiteral(" hidden") : QStringLiteral(" still shown"))};
            if (shown && !window->isActiveWindow())
                return {QStringLiteral("activation"),
                        name() + QStringLiteral(" shown but not active")};
            const auto onOff = [](bool on) {
                return on ? QStringLiteral("on") : QStringLiteral("off");
            };
            for (qsizetype i = 0; i < switches.size(); ++i) {
                const Switch &sw = switches[i];
                const QString bit = QLatin1Char(sw.letter) + QString::number(sw.bit);
                if (window->SwitchStates.value(i) != closed[i] ||
                    window->LedStates.value(i) != closed[i])
                    return {QStringLiteral("state"),
                            QStringLiteral("%1 %2: switch state %3, LED state %4, expected %5")
                                .arg(name(), bit, onOff(window->SwitchStates.value(i)),
                                     onOff(window->LedStates.value(i)), onOff(closed[i]))};
                if (Failure failure = checkLed(sw.led, bit, closed[i]))
                    return failure;
                // The travel is in designed units, so it is added before drawnGeometry() converts
                // to the window's scale. Adding it afterwards would be wrong at any size but the
                // designed one.
                const int drop = closed[i] ? SwitchTravel : 0;
                const struct {
                    const QWidget *part;
                    int top;
                } parts[] = {{sw.image, sw.imageTop + drop},
                             {sw.bar, sw.barTop + drop},
                             {sw.stem, sw.stemTop + drop}};
                // Compares only the vertical position, against the stored layout. checkPlaces()
                // compares the full rectangle, but against the geometry seen at the start, so a
                // control misplaced from the beginning is found only here.
                for (const auto &[part, top] : parts)
                    if (!part || part->y() != drawnGeometry(window, QRect(0, top, 1, 1)).y())
                        return {QStringLiteral("switches"),
                                QStringLiteral("%1 %2 (%3): %4 at %5, expected %6")
                                    .arg(name(), bit, onOff(closed[i]),
                                         part ? part->objectName() : QStringLiteral("part missing"))
                                    .arg(part ? part->y() : -1)
                                    .arg(drawnGeometry(window, QRect(0, top, 1, 1)).y())};
            }
            const int product = operands()[2];
            // The shift binds tighter than the mask, so this takes bit k. For a product of 10,
            // binary 1010, C1 and C3 must be lit and C0 and C2 dark.
            for (qsizetype k = 0; k < productLeds.size(); ++k)
                if (Failure failure =
                        checkLed(productLeds[k], QStringLiteral("C%1").arg(k), product >> k & 1))
                    return failure;
            if (const QStringList shownTexts = readDisplay(); shownTexts != display)
                return {QStringLiteral("display"),
                        QStringLiteral("%1 shows [%2], expected [%3]")
                            .arg(name(), shownTexts.join(QLatin1Char('|')),
                                 display.join(QLatin1Char('|')))};
            return {};
        }

        Failure checkLed(const ShapeWidget *led, const QString &bit, bool on) const {
            // Lit means a solid brush and dark a diagonal cross. Any other brush fails in both
            // states, although the message then calls it dark.
            const Qt::BrushStyle expected = on ? Qt::SolidPattern : Qt::DiagCrossPattern;
            if (!led || led->brushStyle() != expected)
                return {QStringLiteral("leds"),
                        QStringLiteral("%1 LED %2 %3, expected %4")
                            .arg(name(), bit,
                                 !led                                    ? QStringLiteral("missing")
                                 : led->brushStyle() == Qt::SolidPattern ? QStringLiteral("lit")
                                                                         : QStringLiteral("dark"),
                                 on ? QStringLiteral("lit") : QStringLiteral("dark"))};
            return {};
        }

        // Controls keep their designed places, drawn at the window's scale however it is
        // sized; switch parts only move down when closed, which check() sees to.
        Failure checkPlaces() const {
            // Starts from the rectangle recorded at construction, moves it down if it belongs to a
            // closed switch, and only then converts it to the present scale, so the travel is
            // scaled with the rest.
            for (const auto &[control, place] : places) {
                QRect expected = place;
                for (qsizetype i = 0; i < switches.size(); ++i) {
                    const Switch &sw = switches[i];
                    if (closed[i] &&
                        (control == sw.image || control == sw.bar || control == sw.stem))
                        expected.translate(0, SwitchTravel);
                }
                expected = drawnGeometryOf(control, expected);
                if (control->geometry() != expected)
                    return {QStringLiteral("places"),
                            QStringLiteral(
                                "%1 %2 at %3,%4 %5x%6 in a %7x%8 window, designed %9,%10 %11x%12")
                                .arg(name(), control->objectName())
                                .arg(control->x())
                                .arg(control->y())
                                .arg(control->width())
                                .arg(control->height())
                                .arg(window->width())
                                .arg(window->height())
                                .arg(expected.x())
                                .arg(expected.y())
                                .arg(expected.width())
                                .arg(expected.height())};
            }
            return {};
        }
    };

    std::unique_ptr<ApplicationWindows> m_windows;
    std::array<Circuit, KindCount> m_circuits;
};

struct Outcome {
    // Index of the failing step, or -1 when all passed. Missing controls are reported as 0,
    // although no step has run by then.
    qsizetype failedAt = -1;
    Failure failure;
};

// Replays steps on fresh windows up to the first failing step.
Outcome replay(const QList<Step> &steps) {
    Session session;
    if (const QString missing = session.missingControls(); !missing.isEmpty())
        return {0, {QStringLiteral("controls"), missing}};
    for (qsizetype i = 0; i < steps.size(); ++i)
        if (Failure failure = session.perform(steps[i]))
            return {i, failure};
    return {};
}

// The shortest sequence found that fails the same way on fresh windows: first the
// shortest tail of the failing run that does, then steps taken out while it still does.
QList<Step> shrink(const QList<Step> &run, const QString &kind) {
    QElapsedTimer budget;
    budget.start();
    const auto fails = [&](const QList<Step> &steps) {
        const Outcome outcome = replay(steps);
        return outcome.failedAt >= 0 && outcome.failure.kind == kind;
    };
    QList<Step> steps;
    // Tails double in length: for a run of 10 steps the last 1, 2, 4 and 8 are tried, then the
    // whole run. Short tails cost little to replay, which matters when the run has many thousands
    // of steps.
    for (qsizetype length = 1;; length *= 2) {
        if (length >= run.size()) {
            if (!fails(run))
                return {}; // it does not fail again from the start
            steps = run;
            break;
        }
        if (fails(run.mid(run.size() - length))) {
            steps = run.mid(run.size() - length);
            break;
        }
    }
    constexpr qint64 BudgetMs = 120000;
    // Repeats both passes as long as one round removes something, since taking out a pair of
    // clicks can make further single steps unnecessary. When the time is up, the shortest list so
    // far is kept, which still fails.
    for (bool shorter = true; shorter && budget.elapsed() < BudgetMs;) {
        const qsizetype before = steps.size();
        // Delta debugging on the complements.
        qsizetype parts = 2;
        while (steps.size() >= 2 && budget.elapsed() < BudgetMs) {
            // Rounded up, so the chunks cover the whole list. Ten steps in 2 parts give chunks of
            // 5; in 4 parts they give chunks of 3 starting at 0, 3, 6 and 9, the last with one
            // step.
            const qsizetype chunk = (steps.size() + parts - 1) / parts;
            bool reduced = false;
            for (qsizetype start = 0; start < steps.size(); start += chunk) {
                QList<Step> rest = steps.mid(0, start) + steps.mid(start + chunk);
                if (fails(rest)) {
                    steps = rest;
                    // The list has changed, so the scan starts again from its beginning. One chunk
                    // fewer keeps the chunk size about the same, and below 2 the only chunk would
                    // be the whole list.
                    parts = std::max<qsizetype>(parts - 1, 2);
                    reduced = true;
                    break;
                }
            }
            if (!reduced) {
                // With as many parts as steps each chunk is a single step, so no step can be taken
                // out alone any more. Until then the parts are doubled for a finer try.
                if (parts >= steps.size())
                    break;
                parts = std::min(parts * 2, steps.size());
            }
        }
        // Two clicks on the same switch cancel out, but taking out either one alone
        // changes the state; try taking out both.
        for (qsizetype i = 0; i < steps.size() && budget.elapsed() < BudgetMs; ++i)
            for (qsizetype j = i + 1; j < steps.size(); ++j) {
                if (steps[j].toString() != steps[i].toString())
                    continue;
                QList<Step> rest = steps;
                // j is the larger index and goes first; removing i first would move the step at j
                // down by one.
                rest.remove(j);
                rest.remove(i);
                if (fails(rest)) {
                    steps = rest;
                    // The loop adds one, so the scan goes on at i + 1 with the step that has moved
                    // into place i. If the list is now too short for that, the loop condition ends
                    // it.
                    j = i;
                }
            }
        shorter = steps.size() < before;
    }
    return steps;
}

// Falls back when the variable is unset, empty or not an unsigned decimal number, so a negative
// count gives the default. A plain 0 is accepted, and as a click count it makes an empty session
// that passes.
quint64 environmentNumber(const char *name, quint64 fallback) {
    bool ok = false;
    const quint64 value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : fallback;
}

} // namespace

// The regression rows and the random session both go through Session, so a sequence found by one
// can be replayed by the other with the same checks.
class TestSoak : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        setUpApplication();
        // Installed after the application is set up, so messages from the setup are not recorded.
        // It has to be in place before the first Session, or warnings could fail the test without
        // being tied to a step.
        g_previousHandler = qInstallMessageHandler(recordWarnings);
    }
    // A failOnWarning() pattern holds only for the current test function, so it is set again
    // before each function and each data row.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }
    void cleanupTestCase() {
        // The handler is put back before the last window is deleted, so nothing is recorded once
        // the tests are over.
        qInstallMessageHandler(g_previousHandler);
        delete anotherWindow();
    }

    // Shrunk sequences of soak failures; each must now pass on fresh windows.
    void regressions_data() {
        QTest::addColumn<QString>("sequence");
        QTest::newRow("activation from another window resets")
            << QStringLiteral("22:show 22:A1 22:activate");
        QTest::newRow("re-showing keeps the display")
            << QStringLiteral("22:show 22:A0 22:closebox 22:show");
        QTest::newRow("controls stay put in a resized frame")
            << QStringLiteral("22:show 22:resize=1386x586 22:A0");
        QTest::newRow("switch and Close out of a shrunk frame's reach")
            << QStringLiteral("22:show 22:resize=300x200 22:B0 22:close 22:space 22:show");
        // B3 is 8 and A1 is 2, so the second click brings the product to 16, the first value that
        // needs two hexadecimal digits.
        QTest::newRow("two hex digits from 16 up") << QStringLiteral("42:show 42:B3 42:A1");
        // A0 and A2 make 5 and B1 makes 2, so the product becomes 10 with the last click.
        QTest::newRow("decimal 10 behind two spaces")
            << QStringLiteral("43:show 43:A0 43:A2 43:B1");
        QTest::newRow("Tab keeps Close focused, Space closes")
            << QStringLiteral("43:show 43:B3 43:tab 43:space 43:show 43:B3");
    }
    void regressions() {
        QFETCH(QString, sequence);
        QList<Step> steps;
        for (const QString &token : sequence.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            // The whole row is parsed before any window is built, so a misspelt step fails by its
            // own text and not as a fault of a window.
            const std::optional<Step> step = Step::parse(token);
            QVERIFY2(step, qPrintable(QStringLiteral("bad step ") + token));
            steps << *step;
        }
        const Outcome outcome = replay(steps);
        QVERIFY2(outcome.failedAt < 0,
                 qPrintable(QStringLiteral("step %1 (%2): %3")
                                .arg(outcome.failedAt + 1)
                                .arg(outcome.failedAt >= 0 ? steps[outcome.failedAt].toString()
                                                           : QString())
                                .arg(outcome.failure.toString())));
    }

    void randomSession() {
        const quint64 seed = environmentNumber("BINMULT_SOAK_SEED", DefaultSeed);
        const auto clicks = qint64(environmentNumber("BINMULT_SOAK_CLICKS", DefaultClicks));
        qInfo("seed %llu, %lld clicks (set BINMULT_SOAK_SEED, BINMULT_SOAK_CLICKS to change)", seed,
              clicks);
        std::mt19937_64 random(seed);
        QList<Step> run;
        Failure failure;
        qint64 clicked = 0;
        {
            // The inner block ends this session before shrink() builds its own on fresh windows.
            // Only run, failure and clicked are needed afterwards, so they are declared outside.
            Session session;
            const QString missing = session.missingControls();
            QVERIFY2(missing.isEmpty(), qPrintable(missing));
            while (clicked < clicks) {
                const Step step = session.randomStep(random);
                // The step is added before it is performed, so the failing one is the last in run.
                // The tails tried by shrink() and the step number in the messages depend on that.
                run << step;
                // Asked before the step runs, while the window is still as it was when the step
                // was chosen. Shows, closes and resizes are not counted, so the run has more steps
                // than clicks.
                clicked += session.isClick(step);
                if ((failure = session.perform(step)))
                    break;
            }
        }
        if (!failure) {
            std::array<qint64, Step::Resize + 1> counts{};
            for (const Step &step : run)
                ++counts[step.action];
            qInfo("%lld clicks in %lld steps: %lld shows, %lld Close, %lld close box, %lld Tab, "
                  "%lld Space, %lld activations, %lld resizes",
                  clicked, qint64(run.size()), counts[Step::Show], counts[Step::Close],
                  counts[Step::CloseBox], counts[Step::Tab], counts[Step::Space],
                  counts[Step::Activate], counts[Step::Resize]);
            return;
        }
        qInfo("step %lld of seed %llu failed: %s", qint64(run.size()), seed,
              qPrintable(failure.toString()));
        // The replays repeat the same warnings many times over, and the test is failing already,
        // so they are kept from the log until shrinking is done.
        g_passWarningsOn = false;
        const QList<Step> shortest = shrink(run, failure.kind);
        g_passWarningsOn = true;
        if (shortest.isEmpty()) {
            qInfo("the run does not fail the same way again on fresh windows");
        } else {
            const QString row =
                QStringLiteral("    QTest::newRow(\"seed %1 step %2\") << QStringLiteral(\"%3\");")
                    .arg(seed)
                    .arg(run.size())
                    .arg(sequenceText(shortest));
            qInfo("shortest failing sequence found, %lld steps, for regressions_data():",
                  qint64(shortest.size()));
            // A fault that needs a long history gives a row too long to read in a log.
            if (shortest.size() <= 200) {
                qInfo("%s", qPrintable(row));
            } else {
                // A relative name, so the file goes to the current directory, and its full path is
                // logged. If it cannot be written, the row goes to the log despite its length, so
                // the sequence is not lost.
                QFile file(QStringLiteral("soak-failure-seed%1.txt").arg(seed));
                if (file.open(QIODevice::WriteOnly | QIODevice::Text) &&
                    file.write(row.toUtf8() + '\n') > 0)
                    qInfo("written to %s", qPrintable(QFileInfo(file).absoluteFilePath()));
                else
                    qInfo("%s", qPrintable(row));
            }
        }
        // Reports the original failure, whether or not shrinking could reproduce it, so a fault
        // seen once still fails the test.
        QFAIL(qPrintable(QStringLiteral("seed %1, step %2: %3")
                             .arg(seed)
                             .arg(run.size())
                             .arg(failure.toString())));
    }
};

// Creates the application object before the test functions run, which the windows built by Session
// need.
QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
