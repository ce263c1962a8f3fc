// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settings.h"

namespace settings {

QSettings remembered() {
    return QSettings(QStringLiteral("Pelmora"), QStringLiteral("binmult"));
}

} // namespace settings
