// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMainWindow>

#include <functional>
#include <vector>

#include "ui_binmult.h"

// The main window: explains the construction and opens the three circuit windows.
class TfBinMult : public QMainWindow, public Ui::TfBinMult {
    Q_OBJECT

public:
    explicit TfBinMult(QWidget *parent = nullptr);

    // The keys of this window and every command it has, for F1.
    QString keyboardHelp() const;
    // A line the About box adds when it has something to say, such as a mode that is on.
    void addAboutNote(std::function<QString()> note) { m_aboutNotes.push_back(std::move(note)); }

public slots:
    void mFileExitClick();
    void mHelpAboutClick();
    void btBinMult22Click();
    void btBinMult42Click();
    void btBinMult43Click();

private:
    std::vector<std::function<QString()>> m_aboutNotes;
};

extern TfBinMult *fBinMult;
