// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

class QWidget;

// The read-only number boxes among a circuit window's displays (the 4x3 window's nine
// edits) read as their names alone, once: a label to the screen reader, not an entry
// whose text, name and selection are each spoken. Reached by Tab they take the focus
// without selecting.
void readNumberBoxesOnce(QWidget *window, const QList<QWidget *> &displays);
