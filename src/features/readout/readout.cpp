// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "readout/readout.h"

#include "readout/leddescriptions.h"
#include "readout/numberboxes.h"
#include "readout/numbersnotice.h"
#include "readout/replayspeech.h"
#include "readout/signaltable.h"
#include "screenreader/announcer.h"
#include "screenreader/schematicaccess.h"
#include "signalview/levelsview.h"
#include "windows/circuitsession.h"
#include "windows/circuitwindow.h"
#include "windows/switchkeys.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

namespace {

// A window shown again has its parts shown to the screen reader, after the window's own
// announcement has gone out.
class ShowingParts : public QObject {
public:
    explicit ShowingParts(QWidget *window) : QObject(window), m_window(window) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched != m_window)
            return QObject::eventFilter(watched, event);
        // Once it is active, so that Orca speaks the window before it reads these.
        if (event->type() == QEvent::Show)
            m_pending = true;
        else if (event->type() == QEvent::WindowActivate && m_pending) {
            m_pending = false;
            QTimer::singleShot(0, this, [this] {
                if (m_window->isVisible())
                    screenreader::sendPartsShowing(m_window);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget *m_window;
    bool m_pending = false;
};

} // namespace

void attachReadout(CircuitWindow &window) {
    showNumbersOnN(&window);
    Announcer *announcer = window.announcer();
    // The action is checked by then; triggered comes from the student alone.
    QObject::connect(
        window.levelsView()->action(), &QAction::triggered, announcer, [announcer](bool shown) {
            announcer->announce(
                shown ? QCoreApplication::translate("Readout", "Signal levels shown")
                      : QCoreApplication::translate("Readout", "Signal levels hidden"));
        });
    bindMissingSwitchKeys(&window, window.session().switchBits(),
                          [announcer](const QString &text) { announcer->announce(text); });
    new SignalTable(&window);
    new ReplaySpeech(&window);
    new LedDescriptions(&window);
    new ShowingParts(&window);
    readNumberBoxesOnce(&window, window.displays());
}
