// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QTimer>

class QAction;
class QWidget;

// Shows a window whole on any screen, its frame on the screen: a zoomable window larger
// than its screen's free area opens scaled down to fit. A zoomable window also gets the actions
// "Zoom in" (Ctrl+plus), "Zoom out" (Ctrl+minus), "Actual size" (Ctrl+0), remembered per
// window, and "Full screen" (F11). Full screen or resized by its frame, a zoomable window
// scales its drawing to fill it, centred; after a resize the window fits the drawing.
// A zoom step is only taken, and only remembered, where it changes what is drawn: the
// zoom actions are disabled at their limits and in full screen. Esc leaves full screen,
// which puts the window back where it was, at its size.
class WindowScale : public QObject {
    Q_OBJECT

public:
    enum Kind { FitOnly, Zoomable };
    WindowScale(QWidget *window, Kind kind);

    // The window's scale object, or null.
    static WindowScale *of(const QWidget *window);

    // The zoom asked for, 1 = 100 %; the scale drawn may be smaller where the screen is.
    double zoom() const { return m_zoom; }
    void setZoom(double zoom);
    void zoomIn();
    void zoomOut();
    void actualSize();
    void setFullScreen(bool on);

    // A panel beside the drawing, on the right: while it shows, the window grows by its
    // width and the drawing scales in what is left.
    void setSidePanel(QWidget *panel);

    // The zoom steps, from 50 % to 200 %.
    static const QList<double> &steps();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void apply();
    // The largest scale at which the window fits its screen's free area.
    double fitScale() const;
    // The scale a zoom is drawn at.
    double drawnScale(double zoom) const;
    void updateActions();
    bool leaveFullScreenKey(QEvent *event);
    void fill();
    void settle();
    QSize scaledSize(double scale) const;
    QSize windowSize(double scale) const;
    int sideWidth() const;
    void placeSidePanel();

    QWidget *m_window;
    Kind m_kind;
    QSize m_designed;
    double m_zoom = 1.0;
    double m_scale = 1.0;
    QPointer<QAction> m_fullScreen;
    QPointer<QAction> m_zoomIn;
    QPointer<QAction> m_zoomOut;
    QRect m_normalGeometry;       // where the window was before full screen
    bool m_noticePending = false; // full screen entered, its notice not shown yet
    QPointer<QWidget> m_side;
    QTimer m_settle;
};
