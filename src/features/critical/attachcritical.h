// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

class CircuitWindow;

// Gives each circuit window "Show the critical path" (K) and its outline in the inside
// views.
void attachCriticalPath(CircuitWindow &window);
