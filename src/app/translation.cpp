// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

QString installTranslations(const QStringList &languages) {
    // English's own singular forms of the counted texts, under whatever comes after.
    auto *english = new QTranslator(QCoreApplication::instance());
    if (english->load(QStringLiteral(":/i18n/binmult_en.qm")))
        QCoreApplication::installTranslator(english);
    else
        delete english;
    for (const QString &language : languages) {
        const QLocale locale(language);
        // English is the program's own language: a later one in the list must not win.
        if (locale.language() == QLocale::English || locale.language() == QLocale::C)
            return {};
        auto *own = new QTranslator(QCoreApplication::instance());
        if (!own->load(locale, QStringLiteral("binmult"), QStringLiteral("_"),
                       QStringLiteral(":/i18n"))) {
            delete own;
            continue;
        }
        QCoreApplication::installTranslator(own);
        auto *qt = new QTranslator(QCoreApplication::instance());
        if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(qt);
        else
            delete qt;
        return locale.name();
    }
    return {};
}

QString installTranslations() {
    return installTranslations(QLocale::system().uiLanguages());
}
