// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSplitter>

// The one place beside a circuit window's drawing where its optional panels stand, one
// above the other. It is hidden while no panel is shown, so the window is as designed;
// the window's scale makes room for it while it shows.
class PanelHost : public QSplitter {
    Q_OBJECT

public:
    explicit PanelHost(QWidget *window);

    // The panel starts hidden; showing or hiding it shows or hides the host with it.
    void addPanel(QWidget *panel);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void followPanels();
};
