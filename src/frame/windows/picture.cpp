// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/picture.h"

#include "screenreader/announcer.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageWriter>
#include <QMenu>
#include <QMessageBox>
#include <QPageLayout>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QScreen>
#include <QStandardPaths>
#include <QSvgGenerator>
#include <QToolBar>
#include <QToolButton>

#include <functional>

namespace {

// The suffixes a picture can be saved with: the two vector drawings and every raster format
// Qt's image writer has a plugin for.
QStringList pictureSuffixes() {
    QStringList suffixes{QStringLiteral("png"), QStringLiteral("svg"), QStringLiteral("pdf")};
    for (const QByteArray &format : QImageWriter::supportedImageFormats())
        if (const QString suffix = QString::fromLatin1(format).toLower();
            !suffixes.contains(suffix))
            suffixes << suffix;
    return suffixes;
}

// The longest name one folder entry may have: 255 bytes on Linux's file systems (NAME_MAX),
// 255 UTF-16 units on Windows'.
constexpr qsizetype longestName = 255;

qsizetype nameLength(const QString &name) {
#ifdef Q_OS_WIN
    return name.size();
#else
    return QFile::encodeName(name).size();
#endif
}

// Writes a file whole or not at all: through a QSaveFile, so an old file stays as it was
// until the new one is complete. write gives its own reason when it fails without the
// device failing. Returns why the file could not be written, empty once it is.
QString writeWhole(const QString &fileName, const std::function<QString(QIODevice *)> &write) {
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    const QString failed = write(&file);
    // The painters and the image writer do not all look at what a write returns; the device
    // keeps the first failure, and what is still buffered fails here.
    file.flush();
    if (file.error() != QFileDevice::NoError)
        return file.errorString();
    if (!failed.isEmpty())
        return failed; // the QSaveFile removes what it has written
    return file.commit() ? QString() : file.errorString();
}

// A screen reader user hears where the picture went: "Saved binmult22.png in Pictures".
void tellSaved(QWidget *window, const QString &fileName) {
    const QFileInfo file(fileName);
    Announcer::of(window)->announce(QCoreApplication::translate("PictureSpeech", "Saved %1 in %2")
                            .arg(file.fileName(), file.dir().dirName()));
}

// The preview's Print button takes no focus, and no key prints: Tab reaches it, Ctrl+P
// and Return print, and the preview says so.
void printByKeyboard(QPrintPreviewDialog *preview) {
    // Qt's own text, in Qt's own translation: not one of the program's.
    static constexpr char QtContext[] = "QPrintPreviewDialog", QtPrint[] = "Print";
    const QString print = QCoreApplication::translate(QtContext, QtPrint);
    for (QToolBar *bar : preview->findChildren<QToolBar *>())
        for (QAction *action : bar->actions()) {
            if (action->text() != print)
                continue;
            action->setShortcuts(
                {QKeySequence::Print, QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
            if (QWidget *button = bar->widgetForAction(action))
                button->setFocusPolicy(Qt::StrongFocus);
        }
    preview->setAccessibleDescription(QCoreApplication::translate(
        "PictureSpeech", "Ctrl+P or Return prints; Tab reaches the Print button."));
}

} // namespace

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
    if (content == window)
        return;
    // The main window keeps its menus as designed; its content offers the commands on a
    // right click instead, the memos after their own text commands.
    content->setContextMenuPolicy(Qt::ActionsContextMenu);
    content->addActions(actions);
    for (QPlainTextEdit *memo : content->findChildren<QPlainTextEdit *>()) {
        memo->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(memo, &QWidget::customContextMenuRequested, memo, [memo, actions](QPoint at) {
            QMenu *menu = memo->createStandardContextMenu(at);
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->addSeparator();
            menu->addActions(actions);
            menu->popup(memo->viewport()->mapToGlobal(at));
        });
    }
}

WindowPicture *WindowPicture::of(const QWidget *window) {
    return window->findChild<WindowPicture *>(QString(), Qt::FindDirectChildrenOnly);
}

qreal WindowPicture::imageScale() const {
    return 2 * m_content->devicePixelRatioF();
}

QImage WindowPicture::image() const {
    const qreal scale = imageScale();
    QImage picture(m_content->size() * scale, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(scale);
    picture.fill(m_content->palette().window().color());
    QPainter painter(&picture);
    paint(painter, QRectF(QPointF(), m_content->size()));
    return picture;
}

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

bool WindowPicture::save(const QString &fileName, QString *reason) const {
    const QString why = whyNotSaved(fileName);
    if (reason)
        *reason = why;
    return why.isEmpty();
}

QString WindowPicture::whyNotSaved(const QString &fileName) const {
    const QFileInfo info(fileName);
    if (const qsizetype length = nameLength(info.fileName()); length > longestName)
        return tr("The name is too long: a file name may have at most %n bytes, this one has %1.",
                  nullptr, static_cast<int>(longestName))
            .arg(length);
    const QString suffix = info.suffix().toLower();
    const QStringList suffixes = pictureSuffixes();
    if (!suffixes.contains(suffix))
        return tr("A picture can be saved only with one of these suffixes: %1.")
            .arg(QLatin1Char('.') + suffixes.join(QLatin1String(", .")));
    if (!info.absoluteDir().exists())
        return tr("The folder %1 does not exist.")
            .arg(QDir::toNativeSeparators(info.absolutePath()));
    const QRect area(QPoint(), m_content->size());
    return writeWhole(fileName, [&](QIODevice *device) {
        if (suffix == QLatin1String("svg")) {
            QSvgGenerator svg;
            svg.setOutputDevice(device);
            svg.setSize(area.size());
            svg.setViewBox(area);
            svg.setResolution(96);
            svg.setTitle(m_window->windowTitle());
            return draw(svg, area);
        }
        if (suffix == QLatin1String("pdf")) {
            // One page the size of the window, at the screen's 96 pixels per inch.
            QPdfWriter pdf(device);
            pdf.setResolution(96);
            pdf.setTitle(m_window->windowTitle());
            pdf.setPageLayout(
                QPageLayout(QPageSize(QSizeF(area.size()) * 72.0 / 96.0, QPageSize::Point,
                                      QString(), QPageSize::ExactMatch),
                            QPageLayout::Portrait, QMarginsF()));
            return draw(pdf, area);
        }
        // Encoded in memory first: Qt's PNG writer leaks its copy of the picture when the
        // device fails under it. A full disk then fails on the file's own write.
        QBuffer encoded;
        encoded.open(QIODevice::WriteOnly);
        QImageWriter writer(&encoded, suffix.toLatin1());
        if (!writer.write(image()))
            return writer.errorString();
        device->write(encoded.data());
        return QString();
    });
}

QString WindowPicture::draw(QPaintDevice &device, const QRectF &target) const {
    QPainter painter;
    if (!painter.begin(&device))
        return tr("The picture could not be drawn.");
    paint(painter, target);
    return painter.end() ? QString() : tr("The picture could not be drawn.");
}

bool WindowPicture::print(QPrinter *printer, QString *reason) const {
    // The painter's origin is the top left of the printable area.
    const auto page = [](const QPagedPaintDevice &device, int resolution) {
        return QRectF(QPointF(), device.pageLayout().paintRectPixels(resolution).size());
    };
    QString why;
    // Printed to a file, the page is written whole or not at all, as a saved picture is. The
    // preview paints through an engine of its own and is left to the printer.
    if (printer->outputFormat() == QPrinter::PdfFormat && !printer->outputFileName().isEmpty() &&
        printer->paintEngine()->type() == QPaintEngine::Pdf)
        why = writeWhole(printer->outputFileName(), [&](QIODevice *device) {
            QPdfWriter pdf(device);
            pdf.setResolution(printer->resolution());
            pdf.setPageLayout(printer->pageLayout());
            pdf.setTitle(printer->docName());
            pdf.setCreator(printer->creator());
            return draw(pdf, page(pdf, pdf.resolution()));
        });
    else
        why = draw(*printer, page(*printer, printer->resolution()));
    if (reason)
        *reason = why;
    return why.isEmpty();
}

void WindowPicture::warn(QWidget *parent, const QString &text, const QString &reason) const {
    QMessageBox box(QMessageBox::Warning, m_window->windowTitle(), text, QMessageBox::Ok, parent);
    box.setInformativeText(reason);
    box.exec();
}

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
    QString fileName = suggestedName();
    for (;;) {
        // The dialog does not ask about an old file: the name it gives may still grow a
        // suffix, and the question is about the file written.
        fileName =
            QFileDialog::getSaveFileName(m_window, tr("Save picture"), fileName,
                                         QStringList{png, svg, pdf}.join(QLatin1String(";;")),
                                         &filter, QFileDialog::DontConfirmOverwrite);
        if (fileName.isEmpty())
            return;
        // A name without a suffix takes the one of the chosen type.
        if (QFileInfo(fileName).suffix().isEmpty())
            fileName += filter == svg   ? QLatin1String(".svg")
                        : filter == pdf ? QLatin1String(".pdf")
                                        : QLatin1String(".png");
        if (!QFileInfo::exists(fileName) ||
            QMessageBox::question(m_window, tr("Save picture"),
                                  tr("%1 already exists.\nDo you want to replace it?")
                                      .arg(QDir::toNativeSeparators(fileName)),
                                  QMessageBox::Yes | QMessageBox::No,
                                  QMessageBox::No) == QMessageBox::Yes)
            break;
        // No: back to the dialog, to choose another name.
    }
    if (const QString reason = whyNotSaved(fileName); !reason.isEmpty())
        warn(m_window,
             tr("The picture could not be saved as %1.").arg(QDir::toNativeSeparators(fileName)),
             reason);
    else
        tellSaved(m_window, fileName);
}

void WindowPicture::printFromDialog() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(m_window->windowTitle());
    // The preview's own Print button opens the print dialog.
    QPrintPreviewDialog preview(&printer, m_window);
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this, &preview](QPrinter *to) {
        if (QString reason; !print(to, &reason))
            warn(&preview,
                 to->outputFileName().isEmpty()
                     ? tr("The picture could not be printed.")
                     : tr("The picture could not be saved as %1.")
                           .arg(QDir::toNativeSeparators(to->outputFileName())),
                 reason);
    });
    // Left to itself the dialog is as small as its tool bar, and the page fitted into it
    // tiny; it fits the page again as it grows.
    preview.resize(m_window->screen()->availableGeometry().size() * 0.8);
    printByKeyboard(&preview);
    preview.exec();
}
