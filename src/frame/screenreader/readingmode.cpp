// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "screenreader/readingmode.h"

#include <QAccessible>
#include <QPlainTextEdit>
#include <QPointer>
#include <QWidget>

namespace screenreader {

namespace {

// Remembers the widgets until assistive technology turns on, which may be after start.
class Readers : public QAccessible::ActivationObserver {
public:
    static Readers &instance() {
        static Readers readers;
        return readers;
    }

    void add(QWidget *widget, QWidget *previous) {
        if (QAccessible::isActive())
            joinTabOrder(widget, previous);
        else
            m_waiting.append(std::pair(QPointer(widget), QPointer(previous)));
    }

    void accessibilityActiveChanged(bool active) override {
        if (!active)
            return;
        for (const auto &[widget, previous] : std::as_const(m_waiting))
            if (widget)
                joinTabOrder(widget, previous);
        m_waiting.clear();
    }

private:
    Readers() { QAccessible::installActivationObserver(this); }
    ~Readers() override { QAccessible::removeActivationObserver(this); }

    QList<std::pair<QPointer<QWidget>, QPointer<QWidget>>> m_waiting;
};

} // namespace

void joinTabOrder(QWidget *widget, QWidget *previous) {
    // A window without a focus widget yet gives the focus to the first tab stop in its
    // chain when it opens, which could now be this one instead of the designed first.
    QWidget *window = widget->window();
    if (!window->focusWidget())
        for (QWidget *next = window->nextInFocusChain(); next != window;
             next = next->nextInFocusChain())
            if ((next->focusPolicy() & Qt::TabFocus) && next->isEnabledTo(window)) {
                next->setFocus();
                break;
            }
    widget->setFocusPolicy(Qt::TabFocus);
    // The layout's tab order was set while the widget took no focus, and so was not kept.
    if (previous)
        QWidget::setTabOrder(previous, widget);
    // A caret, so the screen reader's line commands (Up, Down) walk the text.
    if (auto *text = qobject_cast<QPlainTextEdit *>(widget))
        text->setTextInteractionFlags(text->textInteractionFlags() | Qt::TextSelectableByKeyboard);
}

void makeReadable(const QList<QWidget *> &widgets, QWidget *after) {
    QWidget *previous = after;
    for (QWidget *widget : widgets) {
        Readers::instance().add(widget, previous);
        previous = after ? widget : nullptr;
    }
}

} // namespace screenreader
