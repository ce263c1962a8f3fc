/*
 * Applies layout values held as properties on a window and its descendants: fonts, column widths,
 * client size and screen position. A property that is not set leaves that part of the layout
 * alone. The child widgets must exist before the call, since they are found through the window.
 */
#include "storedlayout.h"

#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStringList>
#include <QTableWidget>
#include <QVariant>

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
        font.setFamilies(families.toStringList());
        // The hint steers font matching to a fixed-pitch face when none of the named families is
        // installed.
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
    // Widths are pixels by position: "30 45" sets columns 0 and 1, and surplus entries are
    // ignored.
    for (int column = 0; column < list.size() && column < grid->columnCount(); ++column)
        grid->setColumnWidth(column, list[column].toInt());
}

// A label whose text the present font draws wider than its stored box grows to fit
// rather than clip; a centred one grows about its centre.
void fitLabel(QWidget *widget) {
    auto *label = qobject_cast<QLabel *>(widget);
    if (!label || label->wordWrap())
        return;
    const int extra = label->sizeHint().width() - label->width();
    if (extra <= 0)
        return;
    // A centred label at x 50, 100 wide and needing 110, moves to 45.
    const int left = label->alignment() & Qt::AlignHCenter ? label->x() - extra / 2 : label->x();
    label->setGeometry(left, label->y(), label->width() + extra, label->height());
}

} // namespace

void applyStoredLayout(QWidget *window) {
    // Parents come before their children, so a child's own height wins over the window's.
    applyFont(window);
    const QList<QWidget *> children = window->findChildren<QWidget *>();
    for (QWidget *child : children) {
        applyFont(child);
        applyColumnWidths(child);
        // Comes after applyFont, because the size hint depends on the font.
        fitLabel(child);
    }

    if (const QVariant client = window->property("clientSize"); client.isValid()) {
        QSize size = client.toSize();
        // A main window's size includes its menu bar, so that height is added to the client
        // height.
        if (auto *mainWindow = qobject_cast<QMainWindow *>(window); mainWindow && mainWindow->menuBar())
            size.rheight() += mainWindow->menuBar()->sizeHint().height();
        window->resize(size);
    }
    if (const QVariant position = window->property("screenPosition"); position.isValid())
        window->move(position.toPoint());
}
