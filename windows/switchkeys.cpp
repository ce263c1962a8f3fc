// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "switchkeys.h"

#include "imagewidget.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QShortcut>

void bindSwitchKeys(QWidget *window, const TSwitches &switches) {
    for (const TSwitch &part : switches) {
        const QString bit = part.Image->objectName().mid(8); // "imSwitchA1" -> "A1"
        // The letter typed with Shift or Caps Lock as well, and the digit with Shift
        // where the keyboard needs it.
        auto *shortcut = new QShortcut(window);
        QList<QKeySequence> keys;
        for (const char *letter : {"%1", "Shift+%1"})
            for (const char *number : {"%2", "Shift+%2"})
                keys.append(QKeySequence(QStringLiteral("%1, %2")
                                             .arg(QLatin1String(letter), QLatin1String(number))
                                             .arg(bit[0], bit[1])));
        shortcut->setKeys(keys);
        ImageWidget *image = part.Image;
        QObject::connect(shortcut, &QShortcut::activated, image, &ImageWidget::clicked);
        image->setToolTip(
            QCoreApplication::translate("SwitchKeys", "Switch %1: click it, or type %2 then %3")
                .arg(bit, bit[0], bit[1]));
    }
}
