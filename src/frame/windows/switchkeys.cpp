// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/switchkeys.h"

#include "panel/imagewidget.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QShortcut>

namespace {

// The letter typed with Shift or Caps Lock as well, and the digit with Shift where the
// keyboard needs it.
QShortcut *bitShortcut(QWidget *window, const QString &bit) {
    auto *shortcut = new QShortcut(window);
    // Built from the keys, not parsed from "A, Shift+1": parsing looks up every key's name,
    // and start-up binds some hundred of these.
    const auto key = [](QChar c, Qt::KeyboardModifiers modifiers) {
        return QKeyCombination(modifiers, Qt::Key(c.unicode()));
    };
    QList<QKeySequence> keys;
    for (Qt::KeyboardModifiers letter : {Qt::NoModifier, Qt::ShiftModifier})
        for (Qt::KeyboardModifiers number : {Qt::NoModifier, Qt::ShiftModifier})
            keys.append(QKeySequence(key(bit[0], letter), key(bit[1], number)));
    shortcut->setKeys(keys);
    return shortcut;
}

} // namespace

void bindSwitchKeys(QWidget *window, const TSwitches &switches, const QStringList &bits) {
    for (qsizetype i = 0; i < switches.size() && i < bits.size(); ++i) {
        const QString &bit = bits[i];
        QShortcut *shortcut = bitShortcut(window, bit);
        ImageWidget *image = switches[i].Image;
        QObject::connect(shortcut, &QShortcut::activated, image, &ImageWidget::clicked);
        image->setToolTip(
            QCoreApplication::translate("SwitchKeys", "Switch %1: click it, or type %2 then %3")
                .arg(bit, bit[0], bit[1]));
    }
}

void bindMissingSwitchKeys(QWidget *window, QStringList present,
                           const std::function<void(const QString &)> &say) {
    std::sort(present.begin(), present.end());
    const QString last = present.takeLast();
    const QString listed = QCoreApplication::translate("SwitchKeys", "%1 and %2")
                               .arg(present.join(QStringLiteral(", ")), last);
    present << last;
    for (QChar letter : {u'A', u'B'})
        for (int digit = 0; digit <= 9; ++digit) {
            const QString bit = QStringLiteral("%1%2").arg(letter).arg(digit);
            if (present.contains(bit))
                continue;
            QObject::connect(bitShortcut(window, bit), &QShortcut::activated, window, [=] {
                say(QCoreApplication::translate("SwitchKeys",
                                                "No switch %1 in this window; its switches are %2.")
                        .arg(bit, listed));
            });
        }
}
