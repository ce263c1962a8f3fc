// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "readout/numberboxes.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>

namespace {

constexpr auto BoxProperty = "readOnce";

// Its name says the value ("Result binary 0 1 1 0 1 0 0 1"); the text, read as a number,
// would say it again and wrongly.
class BoxAccessible : public QAccessibleWidget {
public:
    explicit BoxAccessible(QWidget *box) : QAccessibleWidget(box, QAccessible::StaticText) {}

    // What the box shows, for whoever asks for it; not read out with the name.
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return static_cast<QLineEdit *>(widget())->text();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        return state;
    }
};

// A Tab into a line edit selects all its text, and the screen reader echoes the selection.
class FocusWithoutSelecting : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() != QEvent::FocusIn)
            return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason &&
            reason != Qt::ShortcutFocusReason)
            return false;
        QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(watched, &plain);
        return true;
    }
};

} // namespace

void readNumberBoxesOnce(QWidget *window, const QList<QWidget *> &displays) {
    static const bool installed = [] {
        QAccessible::installFactory([](const QString &key, QObject *object) {
            if (key == QLatin1String("QLineEdit") && object->property(BoxProperty).toBool())
                return static_cast<QAccessibleInterface *>(
                    new BoxAccessible(static_cast<QWidget *>(object)));
            return static_cast<QAccessibleInterface *>(nullptr);
        });
        return true;
    }();
    Q_UNUSED(installed);
    auto *filter = new FocusWithoutSelecting(window);
    for (QWidget *display : displays) {
        auto *box = qobject_cast<QLineEdit *>(display);
        if (!box || !box->isReadOnly())
            continue;
        box->setProperty(BoxProperty, true);
        box->installEventFilter(filter);
        // An interface made before this one was installed gives way to it.
        if (QAccessibleInterface *made = QAccessible::queryAccessibleInterface(box);
            made && !dynamic_cast<BoxAccessible *>(made))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
}
