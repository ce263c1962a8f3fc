// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QMap>
#include <QString>

#include <memory>

class QSvgRenderer;

// A circuit picture with some of its leads ("in1", "out2", ...) drawn in a colour of
// their own instead of black, so a lead shows its wire's level. Each lead is its line and
// the bar drawn right after it (see src/drawing/assets/README.md). The same pictures with the same
// colours are parsed once and shared while in use; without colours, the picture as drawn.
std::shared_ptr<QSvgRenderer> leadPicture(const QString &resource,
                                          const QMap<QString, QColor> &leadColors = {});
