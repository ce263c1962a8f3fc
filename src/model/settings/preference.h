// SPDX-FileCopyrightText: 2027 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

// One remembered choice: its key in the settings and its value while none is stored. The
// value is read once and kept, since some are asked for on every switch cycle; every
// window that shows the choice follows changed.
class Preference : public QObject {
    Q_OBJECT

public:
    Preference(QString key, QVariant fallback, QObject *parent = nullptr);

    const QString &key() const { return m_key; }
    // As stored, which may be anything a user's settings file holds.
    const QVariant &value() const { return m_value; }
    bool isOn() const { return m_value.toBool(); }
    // Stores the value and tells every follower, unless the choice stands so already.
    void setValue(const QVariant &value);
    // What is stored, read again; the followers are told if it differs.
    void reload();

signals:
    void changed(const QVariant &value);

private:
    const QString m_key;
    const QVariant m_fallback;
    QVariant m_value;
};
