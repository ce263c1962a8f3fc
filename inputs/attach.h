// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

class CircuitWindow;

// Gives each circuit window its "Every input" table (T) and its timing diagram (D).
void attachInputViews(const QList<CircuitWindow *> &windows);
