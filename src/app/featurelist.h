// SPDX-FileCopyrightText: 2027 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "windows/feature.h"

#include <QStringList>

#include <span>

// The circuit windows' features, in the order they are attached.
std::span<const Feature> features();

// Features in the list before what they need, or needing one the list lacks; empty when
// the order holds.
QStringList featureOrderProblems(std::span<const Feature> list);

// Attaches every feature to the window, in the list's order.
void attachFeatures(CircuitWindow &window);
