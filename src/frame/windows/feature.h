// SPDX-FileCopyrightText: 2027 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

class CircuitWindow;

// A feature of the circuit windows, as start-up attaches it: its name, the features whose
// parts it uses and which must be attached first, and how it joins one window. Every
// feature offers this one entry point; the program's features stand in one list
// (featurelist.cpp in the app), attached in its order to each circuit window.
struct Feature {
    std::string_view name;
    // Unused places stay empty.
    std::array<std::string_view, 8> needs;
    void (*attach)(CircuitWindow &window);
};
