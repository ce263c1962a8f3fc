// SPDX-FileCopyrightText: 2027 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/preference.h"

#include "settings/settings.h"

#include <utility>

// Keeps one setting in memory: read from the store once, written through by setValue, with changed
// emitted only on a difference.
Preference::Preference(QString key, QVariant fallback, QObject *parent)
    : QObject(parent), m_key(std::move(key)), m_fallback(std::move(fallback)),
      m_value(settings::remembered().value(m_key, m_fallback)) {}

void Preference::setValue(const QVariant &value) {
    if (value == m_value)
        return;
    // Set before the signal, so a slot that sets the same value again stops at the check above.
    m_value = value;
    settings::remembered().setValue(m_key, value);
    emit changed(value);
}

void Preference::reload() {
    const QVariant stored = settings::remembered().value(m_key, m_fallback);
    if (stored == m_value)
        return;
    m_value = stored;
    emit changed(stored);
}
