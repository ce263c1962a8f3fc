// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QHash>
#include <QStaticText>
#include <QStyledItemDelegate>

// Cells of one short line each, no icon and no check box, drawn as the style draws them
// with their text laid out once: the style lays every cell's text out afresh each time it
// paints it, several times over, which was most of what a table cost while counting
// through its rows.
class PlainCells : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

private:
    // Each text as laid out in the font it was last drawn in; a table has few of them.
    mutable QHash<QString, QStaticText> m_texts;
    mutable QFont m_font;
};
