// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSettings>

namespace settings {

// Where the program's remembered choices are kept (settings/preferences.h): the same
// place for every module, whoever set up the application.
QSettings remembered();

} // namespace settings
