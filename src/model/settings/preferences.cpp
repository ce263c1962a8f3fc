// SPDX-FileCopyrightText: 2027 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/preferences.h"

// Makes the program-wide store on first use and hands out its choices.
Q_GLOBAL_STATIC(Preferences, programPreferences)

Preferences::Preferences(QObject *parent) : QObject(parent) {}

Preferences &Preferences::instance() {
    return *programPreferences;
}

Preference &Preferences::zoom(const QString &windowName) {
    // A reference into the hash: a new name gets a null entry, filled below.
    Preference *&zoom = m_zooms[windowName];
    if (!zoom)
        zoom = new Preference(QStringLiteral("zoom/") + windowName, 100, this);
    return *zoom;
}

void Preferences::reload() {
    // Finds members and zooms alike, as this is their parent.
    for (Preference *preference : findChildren<Preference *>(Qt::FindDirectChildrenOnly))
        preference->reload();
}
