// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "screenreader/schematicaccess.h"

#include "panel/imagewidget.h"
#include "panel/shapelayer.h"
#include "panel/shapewidget.h"
#include "scale/notice.h"
#include "screenreader/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QScopedValueRollback>
#include <QTextDocumentFragment>
#include <QVariant>

namespace {

// While sendPartsShowing speaks for the parts.
bool sendingPartsShowing = false;

} // namespace

namespace screenreader {

namespace {

// Dynamic properties, so a part's interface can be made before the window marks it.
constexpr char PartProperty[] = "accessiblePart";
constexpr char StateProperty[] = "accessibleState";
constexpr char SchematicProperty[] = "accessibleSchematic";
constexpr char CircuitProperty[] = "accessibleCircuit";
constexpr char CircuitDescriptionProperty[] = "accessibleCircuitDescription";
enum Part { Unmarked, Switch, Led };

Part partOf(const QWidget *widget) {
    return static_cast<Part>(widget->property(PartProperty).toInt());
}

bool stateOf(const QWidget *widget) {
    return widget->property(StateProperty).toBool();
}

// Qt 6.4 has no toggle-button role on AT-SPI; a check box is the control that is
// spoken with its checked state. Pressing it is one click on the switch.
class SwitchAccessible : public QAccessibleWidget {
public:
    explicit SwitchAccessible(ImageWidget *image)
        : QAccessibleWidget(image, QAccessible::CheckBox) {}

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = stateOf(widget());
        return s;
    }
    QStringList actionNames() const override { return {pressAction(), toggleAction()}; }
    void doAction(const QString &action) override {
        if (action == pressAction() || action == toggleAction())
            emit static_cast<ImageWidget *>(widget())->clicked();
    }
};

// A gate, an adder or an LED: a picture named by what it shows.
class PictureAccessible : public QAccessibleWidget {
public:
    explicit PictureAccessible(QWidget *widget) : QAccessibleWidget(widget, QAccessible::Graphic) {}

    // The tooltip says the same as the name, in symbols; once is enough.
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description)
            return widget()->accessibleDescription();
        return QAccessibleWidget::text(t);
    }
};

// The rectangle the drawing takes in its window: its pictures and shapes, wires included.
QRect drawingBounds(const QWidget *window) {
    QRect bounds;
    for (QObject *object : window->children())
        if (qobject_cast<ImageWidget *>(object) || qobject_cast<ShapeWidget *>(object))
            bounds |= static_cast<QWidget *>(object)->geometry();
    return bounds;
}

// A bit's name or the caption of a block ("+Vs", "4-bit FA") set in the drawing. The
// sentences in it stay the window's own: Orca reads those out when the window opens.
bool isCaption(const QLabel *label, const QRect &drawing) {
    return label->text().simplified().count(QLatin1Char(' ')) < 2 &&
           drawing.contains(label->geometry());
}

bool inCircuit(const QWidget *widget, const QRect &drawing) {
    if (!carriesMeaning(widget))
        return false;
    if (qobject_cast<const ImageWidget *>(widget) || qobject_cast<const ShapeWidget *>(widget))
        return true;
    const auto *label = qobject_cast<const QLabel *>(widget);
    return label && isCaption(label, drawing);
}

bool isSchematic(const QWidget *window) {
    return window && window->property(SchematicProperty).toBool();
}

// The schematic's parts gathered under one object. Orca, as a window gets the focus, looks
// through all of it for loose labels to read, except inside a few kinds of container, a
// split pane among them; with some forty parts searched twice the bigger windows were
// announced late. The window hands out this object in the parts' place.
class CircuitAccessible : public QAccessibleInterface {
public:
    explicit CircuitAccessible(QWidget *window) : m_window(window) {}

    bool isValid() const override { return m_window; }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_window ? m_window->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override {
        return QAccessible::queryAccessibleInterface(m_window);
    }
    int childCount() const override { return static_cast<int>(parts().size()); }
    QAccessibleInterface *child(int index) const override {
        const QList<QWidget *> shown = parts();
        if (index < 0 || index >= shown.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(shown[index]);
    }
    int indexOfChild(const QAccessibleInterface *child) const override {
        if (!child || !child->object() || !child->object()->isWidgetType())
            return -1;
        return static_cast<int>(parts().indexOf(static_cast<QWidget *>(child->object())));
    }
    // The topmost part there; mouse review and flat review find the parts through it.
    QAccessibleInterface *childAt(int x, int y) const override {
        const QList<QWidget *> shown = parts();
        for (auto part = shown.crbegin(); part != shown.crend(); ++part) {
            if (!(*part)->isVisible())
                continue;
            QAccessibleInterface *face = QAccessible::queryAccessibleInterface(*part);
            if (face && face->rect().contains(x, y))
                return face;
        }
        return nullptr;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description && m_window)
            return m_window->property(CircuitDescriptionProperty).toString();
        return t == QAccessible::Name ? QCoreApplication::translate("access", "Circuit")
                                      : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override {
        QRect bounds;
        for (QWidget *part : parts())
            bounds |= QRect(part->mapToGlobal(QPoint(0, 0)), part->size());
        return bounds;
    }
    QAccessible::Role role() const override { return QAccessible::Splitter; }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (QAccessibleInterface *window = parent()) {
            s.invisible = window->state().invisible;
            s.offscreen = window->state().offscreen;
        }
        return s;
    }

private:
    QList<QWidget *> parts() const {
        QList<QWidget *> list;
        if (!m_window)
            return list;
        const QRect drawing = drawingBounds(m_window);
        for (QObject *object : m_window->children()) {
            auto *child = qobject_cast<QWidget *>(object);
            if (child && !child->isWindow() && inCircuit(child, drawing))
                list.append(child);
        }
        return list;
    }

    QPointer<QWidget> m_window;
};

// The window's circuit object, made on first use and gone with the window.
CircuitAccessible *circuitOf(QWidget *window) {
    const QAccessible::Id id = window->property(CircuitProperty).toUInt();
    if (QAccessibleInterface *made = id ? QAccessible::accessibleInterface(id) : nullptr)
        return static_cast<CircuitAccessible *>(made);
    auto *circuit = new CircuitAccessible(window);
    const QAccessible::Id made = QAccessible::registerAccessibleInterface(circuit);
    window->setProperty(CircuitProperty, made);
    QObject::connect(window, &QObject::destroyed,
                     [made] { QAccessible::deleteAccessibleInterface(made); });
    return circuit;
}

// A part's parent: the circuit for the schematic's parts, else the widget's own.
QAccessibleInterface *parentOf(const QWidget *widget) {
    QWidget *window = widget->parentWidget();
    if (screenreader::inCircuit(widget))
        return circuitOf(window);
    return QAccessible::queryAccessibleInterface(window ? static_cast<QObject *>(window) : qApp);
}

// Each part names the circuit as its parent.
template <class Base> class CircuitPart : public Base {
public:
    using Base::Base;
    QAccessibleInterface *parent() const override { return parentOf(Base::widget()); }
};

QAccessibleInterface *partInterface(QWidget *widget) {
    if (partOf(widget) == Switch)
        return new CircuitPart<SwitchAccessible>(static_cast<ImageWidget *>(widget));
    return new CircuitPart<PictureAccessible>(widget);
}

// A label of a schematic window, read as its text, or as its accessible name where the
// text would read worse (a subscript).
class LabelAccessible : public QAccessibleWidget {
public:
    explicit LabelAccessible(QLabel *label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        const QString own = QAccessibleWidget::text(t);
        if (t != QAccessible::Name || !own.isEmpty())
            return own;
        const QString shown = static_cast<QLabel *>(widget())->text();
        return Qt::mightBeRichText(shown) ? QTextDocumentFragment::fromHtml(shown).toPlainText()
                                          : shown;
    }
    QAccessibleInterface *parent() const override { return parentOf(widget()); }
};

// The window's children without the decorations, in their stacking order, with the
// circuit in the place of its first part.
class SchematicWindowAccessible : public QAccessibleWidget {
public:
    explicit SchematicWindowAccessible(QWidget *window)
        : QAccessibleWidget(window, QAccessible::Dialog) {}

    int childCount() const override { return static_cast<int>(children().size()); }
    QAccessibleInterface *child(int index) const override {
        const QList<QAccessibleInterface *> shown = children();
        return index >= 0 && index < shown.size() ? shown[index] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override {
        return static_cast<int>(children().indexOf(const_cast<QAccessibleInterface *>(child)));
    }
    // The topmost child there that carries meaning; for a part of the schematic, the
    // circuit, which hands on to the part.
    QAccessibleInterface *childAt(int x, int y) const override {
        const QRect drawing = drawingBounds(widget());
        const QObjectList all = widget()->children();
        for (auto object = all.crbegin(); object != all.crend(); ++object) {
            auto *child = qobject_cast<QWidget *>(*object);
            if (!child || child->isWindow() || !child->isVisible() || !carriesMeaning(child))
                continue;
            if (!QRect(child->mapToGlobal(QPoint(0, 0)), child->size()).contains(x, y))
                continue;
            if (inCircuit(child, drawing))
                return circuitOf(widget());
            return QAccessible::queryAccessibleInterface(child);
        }
        return nullptr;
    }

private:
    QList<QAccessibleInterface *> children() const {
        QList<QAccessibleInterface *> list;
        const QRect drawing = drawingBounds(widget());
        bool circuitListed = false;
        for (QObject *object : widget()->children()) {
            auto *child = qobject_cast<QWidget *>(object);
            if (!child || child->isWindow() || !carriesMeaning(child))
                continue;
            if (!inCircuit(child, drawing))
                list.append(QAccessible::queryAccessibleInterface(child));
            else if (!circuitListed) {
                list.append(circuitOf(widget()));
                circuitListed = true;
            }
        }
        return list;
    }
};

} // namespace

// Whether an event about this object could tell a screen reader anything. Decorations
// never do; nor does a part of a schematic appearing, since Orca speaks appearing
// notifications only, and its window's activation already says the window is there.
// Name and state changes all go out: the screen reader keeps copies of names.
bool reachesScreenReader(const QAccessibleEvent *event) {
    if (sendingPartsShowing)
        return true;
    QObject *object = event->object();
    if (!object || !object->isWidgetType())
        return true;
    auto *widget = static_cast<QWidget *>(object);
    if (widget->isWindow() || qobject_cast<const AnnouncerVoice *>(widget))
        return true;
    QWidget *window = widget->window();
    if (!window || !window->property(SchematicProperty).toBool())
        return true;
    if (!carriesMeaning(widget))
        return false;
    switch (event->type()) {
    case QAccessible::ObjectShow:
    case QAccessible::ObjectHide:
        return false;
    // The number displays are rewritten digit by digit on every toggle: hundreds of
    // text events no one hears, since only the focused text is read as it changes.
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
    case QAccessible::TextCaretMoved:
    case QAccessible::TextSelectionChanged:
        return widget->hasFocus();
    default:
        return true;
    }
}

// Qt 6.4 cannot keep a widget out of the accessibility bus: every wire of a schematic
// tells it when the window shows, and Orca, asking back about each of some 200 objects,
// announced the bigger windows seconds late. This handler sits in front of the bridge
// and passes on only the events worth sending, by handing them to Qt again without
// itself.
namespace {

void sendIfWorthIt(QAccessibleEvent *event) {
    if (!reachesScreenReader(event))
        return;
    // Whoever called this handler (Qt, or a test's in front of it) is in charge again after.
    const QAccessible::UpdateHandler current = QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(current);
}

QAccessibleInterface *factory(const QString &key, QObject *object) {
    if (key == QLatin1String("ImageWidget") || key == QLatin1String("ShapeWidget"))
        return partInterface(static_cast<QWidget *>(object));
    return nullptr;
}

void setState(QWidget *widget, bool on) {
    if (stateOf(widget) == on)
        return;
    widget->setProperty(StateProperty, on);
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(widget, changed);
    QAccessible::updateAccessibility(&event);
}

void nameLed(ShapeWidget *led) {
    const QString bit = led->property("accessibleBit").toString();
    setName(led, stateOf(led) ? QCoreApplication::translate("access", "LED %1, lit").arg(bit)
                              : QCoreApplication::translate("access", "LED %1, dark").arg(bit));
}

} // namespace

void install() {
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
}

void markSwitch(ImageWidget *image, const QString &bit) {
    install();
    image->setProperty(PartProperty, Switch);
    setName(image, QCoreApplication::translate("access", "Switch %1").arg(bit));
}

void setSwitchClosed(ImageWidget *image, bool closed) {
    setState(image, closed);
}

bool switchClosed(const ImageWidget *image) {
    return stateOf(image);
}

void markLed(ShapeWidget *led, const QString &bit) {
    install();
    led->setProperty(PartProperty, Led);
    led->setProperty("accessibleBit", bit);
    nameLed(led);
}

void setLedLit(ShapeWidget *led, bool lit) {
    if (stateOf(led) == lit)
        return;
    led->setProperty(StateProperty, lit);
    nameLed(led);
}

bool ledLit(const ShapeWidget *led) {
    return stateOf(led);
}

void setName(QWidget *widget, const QString &name) {
    if (widget->accessibleName() != name)
        widget->setAccessibleName(name);
}

bool carriesMeaning(const QWidget *widget) {
    // The announcer is heard, not found. A notice shows for the eyes what was said or
    // needs no saying; found later with the window, it would be read as news.
    if (qobject_cast<const Announcer *>(widget) || qobject_cast<const AnnouncerVoice *>(widget) ||
        qobject_cast<const Notice *>(widget))
        return false;
    // The layers that draw the wires are wires too.
    if (qobject_cast<const ShapeLayer *>(widget))
        return false;
    if (qobject_cast<const ShapeWidget *>(widget))
        return partOf(widget) == Led;
    if (qobject_cast<const ImageWidget *>(widget))
        return partOf(widget) == Switch || !widget->accessibleName().isEmpty();
    return true;
}

bool inCircuit(const QWidget *widget) {
    const QWidget *window = widget->parentWidget();
    return isSchematic(window) && !widget->isWindow() && inCircuit(widget, drawingBounds(window));
}

QAccessibleInterface *labelInterface(QLabel *label) {
    install();
    return new LabelAccessible(label);
}

QAccessibleInterface *schematicWindowInterface(QWidget *window) {
    install();
    return new SchematicWindowAccessible(window);
}

void setCircuitDescription(QWidget *window, const QString &description) {
    if (window->property(CircuitDescriptionProperty).toString() == description)
        return;
    window->setProperty(CircuitDescriptionProperty, description);
    QAccessibleEvent changed(circuitOf(window), QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

void sendPartsShowing(QWidget *window) {
    const QRect drawing = drawingBounds(window);
    // Past the filter that keeps parts appearing quiet.
    const QScopedValueRollback<bool> sending(sendingPartsShowing, true);
    const QAccessible::UpdateHandler handler = QAccessible::installUpdateHandler(nullptr);
    QAccessible::installUpdateHandler(handler);
    for (QObject *object : window->children()) {
        auto *part = qobject_cast<QWidget *>(object);
        if (!part || part->isWindow() || !part->isVisible() || !inCircuit(part, drawing))
            continue;
        QAccessibleEvent shown(part, QAccessible::ObjectShow);
        // Straight to the handler: the filter's, or a test's in front of it.
        if (handler)
            handler(&shown);
        else
            QAccessible::updateAccessibility(&shown);
    }
}

void quietDecorations(QWidget *window) {
    window->setProperty(SchematicProperty, true);
    static const bool installed = [] {
        QAccessible::installUpdateHandler(sendIfWorthIt);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace screenreader
