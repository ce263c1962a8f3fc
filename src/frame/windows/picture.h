// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QObject>
#include <QString>

class QAction;
class QPaintDevice;
class QPainter;
class QPrinter;
class QWidget;

// A window's picture for worksheets and slides: its content as it stands (switches,
// LEDs, numbers), never a dialog or tooltip over it. Adds the window's "Copy picture",
// "Save picture…" and "Print…" commands, each with its standard key, to the window and
// its context menu.
class WindowPicture : public QObject {
    Q_OBJECT

public:
    // content is the part of window the picture shows: the whole client area of a circuit
    // window, the central widget (without the menu bar) of the main window.
    WindowPicture(QWidget *window, QWidget *content);

    static WindowPicture *of(const QWidget *window);

    QWidget *content() const { return m_content; }
    // The picture at twice the window's device pixels.
    QImage image() const;
    // Draws the picture into target, scaled to fit it and centred, keeping its proportions.
    void paint(QPainter &painter, const QRectF &target) const;

    void copy() const;
    // Writes the picture in the format its name's suffix asks for, in any case: SVG or PDF
    // as vector drawings, PNG or any other raster format Qt can write at twice the device
    // pixels. The file is written whole or not at all; an old one stays as it was when the
    // new one fails. False when the name is refused or the file cannot be written, with the
    // reason, in words, in reason.
    bool save(const QString &fileName, QString *reason = nullptr) const;
    // The picture fitted to the printer's page. Printed to a file, written as save() writes.
    bool print(QPrinter *printer, QString *reason = nullptr) const;

    QAction *copyAction() const { return m_copy; }
    QAction *saveAction() const { return m_save; }
    QAction *printAction() const { return m_print; }

public slots:
    // The commands as the user gives them: through Qt's file and print dialogs.
    void saveFromDialog();
    void printFromDialog();

private:
    qreal imageScale() const;
    QString whyNotSaved(const QString &fileName) const;
    QString draw(QPaintDevice &device, const QRectF &target) const;
    void warn(QWidget *parent, const QString &text, const QString &reason) const;
    QString suggestedName() const;

    QWidget *m_window;
    QWidget *m_content;
    QAction *m_copy;
    QAction *m_save;
    QAction *m_print;
};
