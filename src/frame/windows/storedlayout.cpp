// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/storedlayout.h"

#include "scale/layoutscale.h"

#include <QAbstractTextDocumentLayout>
#include <QFontDatabase>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QStyle>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QVariant>
#include <QtMath>

#include <algorithm>

namespace {

void applyFont(QWidget *widget) {
    const QVariant pixelSize = widget->property("pixelSize");
    const QVariant families = widget->property("fontFamilies");
    if (!pixelSize.isValid() && !families.isValid())
        return;
    QFont font = widget->font();
    if (pixelSize.isValid())
        font.setPixelSize(pixelSize.toInt());
    if (families.isValid()) {
        // Only the faces this machine has: looking for a missing one costs font matching
        // before the next one is tried, and the face drawn is the same.
        static const QStringList known = QFontDatabase::families();
        QStringList installed = families.toStringList();
        installed.removeIf([](const QString &family) { return !known.contains(family); });
        font.setFamilies(installed.isEmpty() ? families.toStringList() : installed);
        font.setStyleHint(QFont::Monospace);
    }
    widget->setFont(font);
}

void applyColumnWidths(QWidget *widget) {
    auto *grid = qobject_cast<QTableWidget *>(widget);
    const QVariant widths = widget->property("columnWidths");
    if (!grid || !widths.isValid())
        return;
    const QStringList list = widths.toString().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (int column = 0; column < list.size() && column < grid->columnCount(); ++column)
        grid->setColumnWidth(column, list[column].toInt());
}

// A label whose text the present font draws wider than its stored box grows to fit
// rather than clip; a centred one grows about its centre. Where the window's edge leaves
// no room to grow, its font shrinks a little instead.
void fitLabel(QWidget *widget) {
    auto *label = qobject_cast<QLabel *>(widget);
    if (!label || label->wordWrap())
        return;
    constexpr int margin = 4;
    const int windowWidth = label->window()->width();
    const int left = label->mapTo(label->window(), QPoint()).x();
    const bool centred = label->alignment() & Qt::AlignHCenter;
    const int centre = left + label->width() / 2;
    const int room = centred ? 2 * std::min(centre, windowWidth - centre) - 2 * margin
                             : windowWidth - margin - left;
    QFont font = label->font();
    while (QFontMetrics(font).horizontalAdvance(label->text()) + 2 * label->margin() > room &&
           font.pixelSize() > 11)
        font.setPixelSize(font.pixelSize() - 1);
    if (font != label->font())
        label->setFont(font);
    const int extra = label->sizeHint().width() - label->width();
    if (extra <= 0)
        return;
    label->setGeometry(centred ? label->x() - extra / 2 : label->x(), label->y(),
                       label->width() + extra, label->height());
}

// The widest texts a control must show whole, with the width it has for them. The
// layouts were drawn for narrow faces such as Consolas; where only a wider face is
// installed, the text shrinks a little rather than wrap or clip.
struct TextRoom {
    QStringList texts;
    int width = 0;
};

QList<TextRoom> textRooms(QWidget *widget) {
    QList<TextRoom> rooms;
    if (auto *grid = qobject_cast<QTableWidget *>(widget)) {
        for (int column = 0; column < grid->columnCount(); ++column) {
            TextRoom room{{}, grid->columnWidth(column) - gridCellPadding(grid)};
            for (int row = 0; row < grid->rowCount(); ++row)
                if (const QTableWidgetItem *cell = grid->item(row, column))
                    room.texts.append(cell->text());
            rooms.append(room);
        }
    }
    if (auto *button = qobject_cast<QPushButton *>(widget)) {
        // The text of another language may be longer than the designed one.
        const int margins = 2 * (button->style()->pixelMetric(QStyle::PM_ButtonMargin) +
                                 button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth));
        rooms.append({{button->text()}, button->width() - margins});
    }
    if (const QVariant fit = widget->property("fitText"); fit.isValid()) {
        const int frame = 2 * widget->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 4;
        rooms.append({{fit.toString()}, widget->width() - frame});
    }
    return rooms;
}

// Whether each of a memo's lines stands whole on one line of its own, and all of them
// within its height, at its present font. Measured on the layout the memo draws from, so
// it costs nothing the memo would not lay out anyway, with the faces that really draw the
// text: a line in Arabic stands taller than one in Latin letters.
bool memoFits(const QPlainTextEdit *memo) {
    const QTextDocument *document = memo->document();
    QAbstractTextDocumentLayout *layout = document->documentLayout();
    const int width = memo->width() - 2 * (memo->frameWidth() + qCeil(document->documentMargin()));
    qreal height = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        height += layout->blockBoundingRect(block).height();
        const QTextLayout *lines = block.layout();
        if (lines->lineCount() > 1 ||
            (lines->lineCount() == 1 && lines->lineAt(0).naturalTextWidth() > width))
            return false;
    }
    return height <= memo->height() - 2 * (memo->frameWidth() + document->documentMargin());
}

bool roomsFit(const QList<TextRoom> &rooms, const QFont &font) {
    const QFontMetrics metrics(font);
    return std::ranges::all_of(rooms, [&](const TextRoom &room) {
        return std::ranges::all_of(room.texts, [&](const QString &text) {
            return metrics.horizontalAdvance(text) <= room.width;
        });
    });
}

void fitText(QWidget *widget) {
    constexpr int smallest = 11;
    if (auto *memo = qobject_cast<QPlainTextEdit *>(widget)) {
        // Each size tried is laid out by the memo itself, which draws from that layout.
        QFont font = memo->font();
        while (font.pixelSize() > smallest && !memoFits(memo)) {
            font.setPixelSize(font.pixelSize() - 1);
            memo->setFont(font);
        }
        return;
    }
    const QList<TextRoom> rooms = textRooms(widget);
    if (rooms.isEmpty())
        return;
    QFont font = widget->font();
    bool changed = false;
    while (font.pixelSize() > smallest && !roomsFit(rooms, font)) {
        font.setPixelSize(font.pixelSize() - 1);
        changed = true;
    }
    if (changed)
        widget->setFont(font);
}

void fitTexts(QWidget *window) {
    const QList<QWidget *> children = window->findChildren<QWidget *>();
    for (QWidget *child : children)
        fitText(child);
}

// Shrinking a font to fit measures one size after another, and each size is a font
// engine of its own to load, a large part of what building a window costs. Since it
// moves nothing, a window does it when it is first shown, before it is painted, so
// start-up pays only for the main window's. (Not on polishing: Qt polishes every
// window, shown or not, as soon as the event loop runs.)
class FitTextsWhenShown : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Show && watched == parent()) {
            watched->removeEventFilter(this);
            fitTexts(static_cast<QWidget *>(watched));
            deleteLater();
        }
        return false;
    }
};

} // namespace

bool textFits(QWidget *widget) {
    if (auto *label = qobject_cast<QLabel *>(widget); label && !label->wordWrap()) {
        const QRect box(label->mapTo(label->window(), QPoint()), label->size());
        return label->sizeHint().width() <= label->width() && label->window()->rect().contains(box);
    }
    if (const auto *memo = qobject_cast<const QPlainTextEdit *>(widget))
        return memoFits(memo);
    return roomsFit(textRooms(widget), widget->font());
}

namespace {

// The colours the layouts were drawn with: the style's own light palette, every role set
// on the window, so neither a dark desktop scheme nor a palette the program is given
// later turns text light on the layouts' white and cream backgrounds.
void applyDesignedPalette(QWidget *window) {
    const QPalette standard = window->style()->standardPalette();
    QPalette designed;
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        for (int role = 0; role < QPalette::NColorRoles; ++role)
            designed.setBrush(
                QPalette::ColorGroup(group), QPalette::ColorRole(role),
                standard.brush(QPalette::ColorGroup(group), QPalette::ColorRole(role)));
    window->setPalette(designed);
}

} // namespace

void applyStoredLayout(QWidget *window) {
    applyDesignedPalette(window);
    // Parents come before their children, so a child's own height wins over the window's.
    applyFont(window);
    const QList<QWidget *> children = window->findChildren<QWidget *>();
    for (QWidget *child : children) {
        applyFont(child);
        applyColumnWidths(child);
        fitLabel(child);
    }
    if (window->isVisible())
        fitTexts(window);
    else
        window->installEventFilter(new FitTextsWhenShown(window));

    if (const QVariant client = window->property("clientSize"); client.isValid()) {
        QSize size = client.toSize();
        if (auto *mainWindow = qobject_cast<QMainWindow *>(window);
            mainWindow && mainWindow->menuBar())
            size.rheight() += mainWindow->menuBar()->sizeHint().height();
        window->resize(size);
    }
    if (const QVariant position = window->property("screenPosition"); position.isValid())
        window->move(position.toPoint());
}
