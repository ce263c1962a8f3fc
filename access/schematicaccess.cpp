// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "schematicaccess.h"

#include "imagewidget.h"
#include "shapewidget.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QVariant>

namespace screenreader {

namespace {

// Dynamic properties, so a part's interface can be made before the window marks it.
constexpr char PartProperty[] = "accessiblePart";
constexpr char StateProperty[] = "accessibleState";
constexpr char SchematicProperty[] = "accessibleSchematic";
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

QAccessibleInterface *partInterface(QWidget *widget) {
    if (partOf(widget) == Switch)
        return new SwitchAccessible(static_cast<ImageWidget *>(widget));
    return new PictureAccessible(widget);
}

// The window's children without the decorations, in their stacking order.
class SchematicWindowAccessible : public QAccessibleWidget {
public:
    explicit SchematicWindowAccessible(QWidget *window)
        : QAccessibleWidget(window, QAccessible::Dialog) {}

    int childCount() const override { return static_cast<int>(children().size()); }
    QAccessibleInterface *child(int index) const override {
        const QList<QWidget *> shown = children();
        if (index < 0 || index >= shown.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(shown[index]);
    }
    int indexOfChild(const QAccessibleInterface *child) const override {
        if (!child || !child->object() || !child->object()->isWidgetType())
            return -1;
        return static_cast<int>(children().indexOf(static_cast<QWidget *>(child->object())));
    }
    QAccessibleInterface *childAt(int x, int y) const override {
        QAccessibleInterface *found = QAccessibleWidget::childAt(x, y);
        if (found && found->object() && found->object()->isWidgetType() &&
            !carriesMeaning(static_cast<QWidget *>(found->object())))
            return nullptr;
        return found;
    }

private:
    QList<QWidget *> children() const {
        QList<QWidget *> list;
        for (QObject *object : widget()->children()) {
            auto *child = qobject_cast<QWidget *>(object);
            if (child && !child->isWindow() && carriesMeaning(child))
                list.append(child);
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
    QObject *object = event->object();
    if (!object || !object->isWidgetType())
        return true;
    auto *widget = static_cast<QWidget *>(object);
    if (widget->isWindow() || widget->inherits("Announcer"))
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
    // The announcer is heard, not found.
    if (widget->inherits("Announcer"))
        return false;
    // The layers that draw the wires are wires too.
    if (widget->inherits("ShapeLayer"))
        return false;
    if (qobject_cast<const ShapeWidget *>(widget))
        return partOf(widget) == Led;
    if (qobject_cast<const ImageWidget *>(widget))
        return partOf(widget) == Switch || !widget->accessibleName().isEmpty();
    return true;
}

QAccessibleInterface *schematicWindowInterface(QWidget *window) {
    install();
    return new SchematicWindowAccessible(window);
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
