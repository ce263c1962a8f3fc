// SPDX-FileCopyrightText: 2027 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/preference.h"

#include <QHash>
#include <QObject>
#include <QString>

// Every choice the program remembers between runs, each once, with its key and its
// default. A window sets a choice here and follows its changed, so every window shows
// the same choice without looking for the others.
class Preferences : public QObject {
    Q_OBJECT

public:
    // Reads what is stored now.
    explicit Preferences(QObject *parent = nullptr);

    // The program's store, made on first use.
    static Preferences &instance();

    Preference levelsShown{QStringLiteral("signalLevels/shown"), false, this};
    Preference criticalPathShown{QStringLiteral("criticalPath/shown"), false, this};
    Preference workingShown{QStringLiteral("working/shown"), false, this};
    Preference projectorColours{QStringLiteral("projectorColours"), false, this};
    Preference keepSwitches{QStringLiteral("keepSwitches"), false, this};
    Preference classMode{QStringLiteral("exercises/classMode"), false, this};

    // The zoom of the window of this object name, in percent.
    Preference &zoom(const QString &windowName);

    // What is stored, read again: the settings may have changed under the store, as a
    // new set of windows in the same process starts from what is stored.
    void reload();

private:
    QHash<QString, Preference *> m_zooms;
};
