// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <QSvgGenerator>

// The window owns this object and the three actions, so they go when it goes, and of() can find
// the object among the window's direct children.
WindowPicture::WindowPicture(QWidget *window, QWidget *content)
    : QObject(window), m_window(window), m_content(content),
      m_copy(new QAction(tr("Copy picture"), window)),
      m_save(new QAction(tr("Save picture…"), window)), m_print(new QAction(tr("Print…"), window)) {
    m_copy->setShortcut(QKeySequence::Copy);
    m_save->setShortcut(QKeySequence::Save);
    m_print->setShortcut(QKeySequence::Print);
    connect(m_copy, &QAction::triggered, this, &WindowPicture::copy);
    connect(m_save, &QAction::triggered, this, &WindowPicture::saveFromDialog);
    connect(m_print, &QAction::triggered, this, &WindowPicture::printFromDialog);
    const QList<QAction *> actions = {m_copy, m_save, m_print};
    window->addActions(actions);
    // With one widget in both roles the actions are already on it, and its context menu policy
    // stays as the window set it.
    if (content == window)
        return;
    // The main window keeps its menus as designed; its content offers the commands on a
    // right click instead, the memos after their own text commands.
    content->setContextMenuPolicy(Qt::ActionsContextMenu);
    content->addActions(actions);
    for (QPlainTextEdit *memo : content->findChildren<QPlainTextEdit *>()) {
        memo->setContextMenuPolicy(Qt::CustomContextMenu);
        // The standard menu is made anew for each request and belongs to the caller. popup()
        // returns at once, so the menu cannot live on the stack and deletes itself on closing. The
        // shared actions belong to the window and outlive it.
        connect(memo, &QWidget::customContextMenuRequested, memo, [memo, actions](QPoint at) {
            QMenu *menu = memo->createStandardContextMenu(at);
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->addSeparator();
            menu->addActions(actions);
            menu->popup(memo->viewport()->mapToGlobal(at));
        });
    }
}

// Returns null when the window has no such direct child; pictures of nested widgets are not found.
WindowPicture *WindowPicture::of(const QWidget *window) {
    return window->findChild<WindowPicture *>(QString(), Qt::FindDirectChildrenOnly);
}

qreal WindowPicture::imageScale() const {
    // Twice the screen's own density: at a device pixel ratio of 1.5 the scale is 3, so content
    // 400 wide gives an image 1200 pixels wide.
    return 2 * m_content->devicePixelRatioF();
}

QImage WindowPicture::image() const {
    const qreal scale = imageScale();
    QImage picture(m_content->size() * scale, QImage::Format_ARGB32_Premultiplied);
    // Set before the painter opens, so that painting uses the content's logical units and paint()
    // below works at scale 1.
    picture.setDevicePixelRatio(scale);
    // A new QImage holds uninitialised pixels, so it is filled before anything is drawn.
    picture.fill(m_content->palette().window().color());
    QPainter painter(&picture);
    paint(painter, QRectF(QPointF(), m_content->size()));
    return picture;
}

// Fits the content into the target without distortion and centres it. Content of 400 by 300 in a
// target of 1000 by 600 takes the smaller of 2.5 and 2, is drawn 800 by 600, and starts 100 from
// the left. The painter's state is restored for the caller.
void WindowPicture::paint(QPainter &painter, const QRectF &target) const {
    const QSizeF size = m_content->size();
    const qreal scale = std::min(target.width() / size.width(), target.height() / size.height());
    painter.save();
    // The hatch of a dark LED scales with the picture, so it stays a hatch on paper.
    painter.setRenderHint(QPainter::NonCosmeticBrushPatterns);
    painter.translate(target.center() - QPointF(size.width(), size.height()) * scale / 2);
    painter.scale(scale, scale);
    m_content->render(&painter);
    painter.restore();
}

void WindowPicture::copy() const {
    QApplication::clipboard()->setImage(image());
}

// The suffix alone, in any letter case, picks the format; an unknown one returns false and writes
// nothing.
bool WindowPicture::save(const QString &fileName) const {
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    const QRect area(QPoint(), m_content->size());
    if (suffix == QLatin1String("png"))
        return image().save(fileName, "PNG");
    if (suffix == QLatin1String("svg")) {
        QSvgGenerator svg;
        svg.setFileName(fileName);
        svg.setSize(area.size());
        svg.setViewBox(area);
        svg.setResolution(96);
        svg.setTitle(m_window->windowTitle());
        // Declared after its device, so it is destroyed first. begin() is called separately
        // because its result tells whether the device could be opened.
        QPainter painter;
        if (!painter.begin(&svg))
            return false;
        paint(painter, area);
        return painter.end();
    }
    if (suffix == QLatin1String("pdf")) {
        // One page the size of the window, at the screen's 96 pixels per inch.
        QPdfWriter pdf(fileName);
        // At 96 units per inch one painter unit is one logical pixel, so the area can serve as the
        // target unchanged.
        pdf.setResolution(96);
        pdf.setTitle(m_window->windowTitle());
        // Page sizes are in points, 72 to the inch: 960 by 720 pixels become 720 by 540 points.
        // ExactMatch keeps a near standard size from replacing it, and Portrait keeps width and
        // height unswapped even for a wide picture.
        pdf.setPageLayout(QPageLayout(QPageSize(QSizeF(area.size()) * 72.0 / 96.0, QPageSize::Point,
                                                QString(), QPageSize::ExactMatch),
                                      QPageLayout::Portrait, QMarginsF()));
        QPainter painter;
        if (!painter.begin(&pdf))
            return false;
        paint(painter, area);
        return painter.end();
    }
    return false;
}

// Runs whenever the preview asks for its pages, so it must leave nothing behind that a second run
// would notice.
void WindowPicture::print(QPrinter *printer) const {
    QPainter painter;
    if (!painter.begin(printer))
        return;
    // The painter's origin is the top left of the printable area.
    const QRect page = printer->pageLayout().paintRectPixels(printer->resolution());
    // Only the size of the printable area is used; adding its offset would apply the margins
    // twice.
    paint(painter, QRectF(QPointF(), page.size()));
    painter.end();
}

// An object name of TfBinMult42 suggests binmult42.png in the user's pictures folder.
QString WindowPicture::suggestedName() const {
    QString name = m_window->objectName();
    if (name.startsWith(QLatin1String("Tf")))
        name.remove(0, 2);
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return QDir(folder).filePath(name.toLower() + QLatin1String(".png"));
}

void WindowPicture::saveFromDialog() {
    const QString png = tr("PNG image (*.png)");
    const QString svg = tr("SVG drawing (*.svg)");
    const QString pdf = tr("PDF document (*.pdf)");
    QString filter = png;
    QString fileName =
        QFileDialog::getSaveFileName(m_window, tr("Save picture"), suggestedName(),
                                     QStringList{png, svg, pdf}.join(QLatin1String(";;")), &filter);
    // The dialog returns an empty name when it is cancelled.
    if (fileName.isEmpty())
        return;
    // A name without a known suffix takes the one of the chosen type.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    // The suffix is appended, not swapped, so a dot inside a name survives: "plan.v2" with the SVG
    // type chosen becomes "plan.v2.svg".
    if (suffix != QLatin1String("png") && suffix != QLatin1String("svg") &&
        suffix != QLatin1String("pdf"))
        fileName += filter == svg   ? QLatin1String(".svg")
                    : filter == pdf ? QLatin1String(".pdf")
                                    : QLatin1String(".png");
    if (!save(fileName))
        QMessageBox::warning(
            m_window, tr("Save picture"),
            tr("The picture could not be saved as %1.").arg(QDir::toNativeSeparators(fileName)));
}

void WindowPicture::printFromDialog() {
    // Declared before the preview, which keeps a pointer to it, so it is destroyed after the
    // preview.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(m_window->windowTitle());
    // The preview's own Print button opens the print dialog.
    QPrintPreviewDialog preview(&printer, m_window);
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, &WindowPicture::print);
    preview.exec();
}
