// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>

#include <initializer_list>

class CircuitWindow;

// "Projector colours", on each circuit window's context menu: off by default, as
// designed, and remembered for every window. On, dark LEDs are drawn darker with a
// stronger hatch, lit ones more saturated, and every wire one pixel wider.
class ProjectorColours {
    Q_DECLARE_TR_FUNCTIONS(ProjectorColours)

public:
    static void add(CircuitWindow *window);
    // Draws the window in projector colours, or as designed.
    static void apply(CircuitWindow *window, bool on);
};

void attachProjectorColours(CircuitWindow &window);
