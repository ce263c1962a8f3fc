// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

class QWidget;

namespace screenreader {

// Lets the keyboard reach texts a screen reader should read line by line (the main
// window's explanations, the result grid, the number displays), while assistive
// technology is on: each becomes a tab stop in its window's tab order, and a text gets
// a caret. Without a screen reader nothing changes, so Tab still goes round the buttons.
// With `after`, the widgets follow it in the tab order in the order given; without, they
// keep their place in the window's focus chain.
void makeReadable(const QList<QWidget *> &widgets, QWidget *after = nullptr);

// What makeReadable does to one widget once assistive technology is on.
void joinTabOrder(QWidget *widget, QWidget *previous = nullptr);

} // namespace screenreader
