// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

class CircuitWindow;

// Gives each circuit window its "Every input" table (T), its timing diagram (D), the
// slowest change (S) and its facts at the head of its keyboard help.
void attachInputViews(CircuitWindow &window);
