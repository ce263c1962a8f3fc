// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "everyinput/plaincells.h"

#include <QApplication>
#include <QPainter>

// Paints a text cell in layers: the style's panel, a focus frame where the cell has focus, then
// the text from a cache of prepared layouts. The cache is keyed by the text alone and holds for
// one font at a time, so the font is compared before each lookup. paint() is const, yet it changes
// that cache through mutable members.
void PlainCells::paint(QPainter *painter, const QStyleOptionViewItem &option,
                       const QModelIndex &index) const {
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QWidget *widget = cell.widget;
    const QStyle *style = widget ? widget->style() : QApplication::style();
    // The background and the highlight, then the focus frame, as the style's item view
    // draws them for a cell of text alone.
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &cell, painter, widget);
    if (cell.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        // Assigns just the common base part, such as rectangle, state and palette; the focus
        // option's own background colour is set below.
        focus.QStyleOption::operator=(cell);
        focus.rect = cell.rect;
        focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
        const QPalette::ColorRole behind =
            cell.state & QStyle::State_Selected ? QPalette::Highlight : QPalette::Window;
        focus.backgroundColor = cell.palette.color(behind);
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }
    if (cell.text.isEmpty())
        return;
    // The key carries no font, so layouts made for another font must go before the lookup.
    if (cell.font != m_font) {
        m_texts.clear();
        m_font = cell.font;
    }
    auto text = m_texts.find(cell.text);
    if (text == m_texts.end()) {
        text = m_texts.insert(cell.text, QStaticText(cell.text));
        text->setTextFormat(Qt::PlainText);
        text->prepare(QTransform(), cell.font);
    }
    // Inside the margin the style keeps, aligned as the item asks.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect area = cell.rect.adjusted(margin, 0, -margin, 0);
    // As the style places a line: across to the fraction of a pixel, down in whole pixels.
    const QSizeF size = text->size();
    // Swaps left and right for a right-to-left cell, so the tests below work on visual sides.
    const Qt::Alignment align = QStyle::visualAlignment(cell.direction, cell.displayAlignment);
    // In an area from x = 103, 54 wide, a right-aligned text 20 wide starts at 137.
    const qreal x = align & Qt::AlignRight     ? area.x() + area.width() - size.width()
                    : align & Qt::AlignHCenter ? area.x() + (area.width() - size.width()) / 2
                                               : area.x();
    const int height = static_cast<int>(size.height());
    const int y = align & Qt::AlignBottom    ? area.y() + area.height() - height
                  : align & Qt::AlignVCenter ? area.y() + (area.height() - height) / 2
                                             : area.y();
    const QPalette::ColorGroup group = !(cell.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : cell.state & QStyle::State_Active   ? QPalette::Normal
                                                                             : QPalette::Inactive;
    // The view hands the same painter to other cells, so font and pen are put back afterwards.
    painter->save();
    painter->setFont(cell.font);
    painter->setPen(cell.palette.color(
        group, cell.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    painter->drawStaticText(QPointF(x, y), *text);
    painter->restore();
}
