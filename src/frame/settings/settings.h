// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSettings>

namespace settings {

// What the program remembers, such as each window's zoom and whether the levels are
// shown: the same store for every module, whoever set up the application.
QSettings remembered();

} // namespace settings
