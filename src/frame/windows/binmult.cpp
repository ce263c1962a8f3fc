// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/binmult.h"

#include "scale/windowscale.h"
#include "screenreader/announcer.h"
#include "screenreader/keyboardhelp.h"
#include "screenreader/readingmode.h"
#include "windows/binmult22.h"
#include "windows/binmult42.h"
#include "windows/binmult43.h"
#include "windows/picture.h"
#include "windows/storedlayout.h"

#include <QAction>
#include <QEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProxyStyle>

TfBinMult *fBinMult = nullptr;

namespace {

// Pressing and releasing Alt alone puts the menu bar in keyboard mode, as desktops have
// it; QMenuBar does so only where the style asks for it, which Fusion does not.
class AltKeyMenuStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override {
        if (hint == SH_MenuBar_AltKeyNavigation)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// The layout places each control by its distance from the left edge. Under a right-to-left
// language the window mirrors whole: each control keeps that distance from the right edge,
// also after a resize, and the explanations read from the right. Qt mirrors only what a
// layout manager places.
class MirroredPlaces : public QObject {
public:
    explicit MirroredPlaces(QWidget *area) : QObject(area), m_area(area), m_width(area->width()) {
        area->installEventFilter(this);
        follow();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == m_area &&
            (event->type() == QEvent::Resize || event->type() == QEvent::LayoutDirectionChange))
            follow();
        return QObject::eventFilter(watched, event);
    }

private:
    void follow() {
        const bool mirrored = m_area->isRightToLeft();
        const int width = m_area->width();
        if (mirrored == m_mirrored && (!mirrored || width == m_width)) {
            m_width = width;
            return;
        }
        for (QWidget *control : m_area->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            const QRect place = control->geometry();
            const int designedX = m_mirrored ? m_width - place.x() - place.width() : place.x();
            control->move(mirrored ? width - designedX - place.width() : designedX, place.y());
            if (auto *memo = qobject_cast<QPlainTextEdit *>(control);
                memo && mirrored != m_mirrored) {
                QTextOption option = memo->document()->defaultTextOption();
                option.setTextDirection(m_area->layoutDirection());
                option.setAlignment(mirrored ? Qt::AlignRight | Qt::AlignAbsolute : Qt::AlignLeft);
                memo->document()->setDefaultTextOption(option);
            }
        }
        m_mirrored = mirrored;
        m_width = width;
    }

    QWidget *m_area;
    int m_width;
    bool m_mirrored = false;
};

} // namespace

TfBinMult::TfBinMult(QWidget *parent) : QMainWindow(parent) {
    fBinMult = this;
    // Minimise but no maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setupUi(this);
    applyStoredLayout(this);
    new WindowScale(this, WindowScale::FitOnly);
    new MirroredPlaces(centralWidget());
    auto *menuStyle = new AltKeyMenuStyle;
    menuStyle->setParent(mMenu);
    mMenu->setStyle(menuStyle);
    // With a screen reader the explanations are tab stops after the buttons, top to
    // bottom as they stand, read line by line.
    screenreader::makeReadable({Memo1, Memo2, Memo3, Memo4}, btBinMult43);
    screenreader::reachMenusByKeyboard(this);
    auto *help = new QAction(tr("Keyboard help"), this);
    help->setShortcut(QKeySequence::HelpContents);
    connect(help, &QAction::triggered, this,
            [this] { screenreader::showKeyboardHelp(this, keyboardHelp()); });
    addAction(help);
    new WindowPicture(this, centralWidget());
}

QString TfBinMult::keyboardHelp() const {
    return screenreader::keyboardHelp(
        this, {},
        {tr("Space opens the circuit window of the focused button."),
         tr("With a screen reader on, Tab goes on from the buttons into the explanations; "
            "Up and Down read them line by line."),
         tr("F10 opens the menus; Alt pressed and released alone reaches the "
            "menu bar.")});
}

void TfBinMult::mFileExitClick() {
    // Heard, not silent, when a screen reader listens.
    screenreader::announceThen(this, tr("Binary multipliers closed"), [this] { close(); });
}

void TfBinMult::mHelpAboutClick() {
    // Qt breaks lines at "\n"; a "\r" would show as a stray character.
    QString message = tr("Electronics simulation.") + QLatin1Char('\n') +
                      tr("Using logic gates to make binary multiplier circuits.") +
                      QStringLiteral("\n\n") +
                      tr("Version 1.0 \u2014 written for the electronics classroom.");
    for (const auto &note : m_aboutNotes)
        if (const QString line = note(); !line.isEmpty())
            message += QStringLiteral("\n\n") + line;
    QMessageBox::information(this, tr("About \"Pelmora\""), message, QMessageBox::Ok);
}

void TfBinMult::btBinMult22Click() {
    fBinMult22->exec();
}

void TfBinMult::btBinMult42Click() {
    fBinMult42->exec();
}

void TfBinMult::btBinMult43Click() {
    fBinMult43->exec();
}
