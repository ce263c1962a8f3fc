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
    QStringList actionNames() const override {
        return {pressAction(), toggleAction()};
    }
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

QAccessibleInterface *factory(const QString &key, QObject *object) {
    if (key == QLatin1String("ImageWidget") || key == QLatin1String("ShapeWidget"))
        return partInterface(static_cast<QWidget *>(object));
    return nullptr;
}

void setState(QWidget *widget, bool on) {
    if (widget->property(StateProperty).isValid() && stateOf(widget) == on)
        return;
    widget->setProperty(StateProperty, on);
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(widget, changed);
    QAccessible::updateAccessibility(&event);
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
    setLedLit(led, false);
}

void setLedLit(ShapeWidget *led, bool lit) {
    const bool known = led->property(StateProperty).isValid();
    if (known && stateOf(led) == lit)
        return;
    led->setProperty(StateProperty, lit);
    const QString bit = led->property("accessibleBit").toString();
    setName(led, lit ? QCoreApplication::translate("access", "LED %1, lit").arg(bit)
                     : QCoreApplication::translate("access", "LED %1, dark").arg(bit));
}

bool ledLit(const ShapeWidget *led) {
    return stateOf(led);
}

void setName(QWidget *widget, const QString &name) {
    if (widget->accessibleName() != name)
        widget->setAccessibleName(name);
}

bool carriesMeaning(const QWidget *widget) {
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

} // namespace screenreader
