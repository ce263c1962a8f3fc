// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/leadpicture.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSvgRenderer>

namespace {

// The picture's text with each named lead's line and bar in its colour.
QByteArray recolored(const QString &resource, const QMap<QString, QColor> &leadColors) {
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    for (auto lead = leadColors.cbegin(); lead != leadColors.cend(); ++lead) {
        const QRegularExpression line(
            QStringLiteral(
                R"((<line\s+id="%1"[^>]*?stroke=")#000("[^>]*/>\s*<rect[^>]*?fill=")#000")")
                .arg(QRegularExpression::escape(lead.key())));
        const QString color = lead.value().name();
        text.replace(line, QStringLiteral("\\1%1\\2%1\"").arg(color));
    }
    return text.toUtf8();
}

} // namespace

std::shared_ptr<QSvgRenderer> leadPicture(const QString &resource,
                                          const QMap<QString, QColor> &leadColors) {
    // The windows show the same few pictures dozens of times: each is parsed once and
    // shared while any widget shows it, which saves start-up time and memory.
    static QHash<QString, std::weak_ptr<QSvgRenderer>> renderers;
    QString key = resource;
    for (auto lead = leadColors.cbegin(); lead != leadColors.cend(); ++lead)
        key += QLatin1Char('|') + lead.key() + QLatin1Char('=') + lead.value().name();
    std::weak_ptr<QSvgRenderer> &entry = renderers[key];
    std::shared_ptr<QSvgRenderer> renderer = entry.lock();
    if (!renderer) {
        renderer = leadColors.isEmpty()
                       ? std::make_shared<QSvgRenderer>(resource)
                       : std::make_shared<QSvgRenderer>(recolored(resource, leadColors));
        entry = renderer;
    }
    return renderer;
}
