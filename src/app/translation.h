// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

// Loads the program's texts and Qt's own (standard buttons and dialogs) in the first of
// the user's languages (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG) that the program has,
// unless English comes first. Call it before any window exists. Returns the language
// chosen, or an empty string for English.
QString installTranslations(const QStringList &languages);
QString installTranslations();
