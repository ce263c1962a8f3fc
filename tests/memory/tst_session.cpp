// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later

// One whole session the way a student has it: the main window, Help > About, every
// circuit window with every switch clicked, and File > Exit. tools/memcheck.sh runs it
// under valgrind; here it checks that the session really went through every window.

#include "app/startup.h"
#include "circuittest.h"
#include "windows/binmult.h"
#include "windows/binmult22.h"
#include "windows/binmult42.h"
#include "windows/binmult43.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTimer>

#include <functional>
#include <memory>

using namespace circuittest;

namespace {

// Any warning fails, except the headless platform saying a popup cannot grab the
// keyboard or pass size hints on.
void click(QWidget *widget, QPoint local) {
    QWidget *window = widget->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, widget->mapTo(window, local));
}

void click(QWidget *widget) {
    click(widget, widget->rect().center());
}

// Runs `act` from inside the modal call that the next click starts; `act` must close the
// modal window. Polls, since the modal window shows only once that call runs. Under
// valgrind everything is slow, so it waits long.
void whenModal(std::function<void(QWidget *)> act) {
    auto *poll = new QTimer(qApp);
    auto polls = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, polls, act] {
        QWidget *modal = QApplication::activeModalWidget();
        if ((!modal || !modal->isActiveWindow()) && ++*polls < 3000)
            return;
        poll->stop();
        poll->deleteLater();
        if (modal)
            act(modal);
    });
    poll->start(10);
}

void openMenuItem(QMenu *menu, QAction *item) {
    QMenuBar *bar = fBinMult->menuBar();
    click(bar, bar->actionGeometry(menu->menuAction()).center());
    QVERIFY(QTest::qWaitFor([&] { return menu->isVisible(); }, 30000));
    click(menu, menu->actionGeometry(item).center());
}

} // namespace

class TestSession : public QObject {
    Q_OBJECT

    std::unique_ptr<ApplicationWindows> windows;

private slots:
    // Here as well as for each test: warnings while the windows are built (a connection
    // that cannot be made, say) come before any test function.
    void initTestCase() {
        failOnUnexpectedWarnings();
        setUpApplication();
        windows = std::make_unique<ApplicationWindows>();
    }
    void init() { failOnUnexpectedWarnings(); }
    void cleanupTestCase() { windows.reset(); }

    void session() {
        fBinMult->show();
        fBinMult->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fBinMult, 30000));

        bool aboutSeen = false;
        whenModal([&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            aboutSeen = box != nullptr;
            if (box)
                click(box->button(QMessageBox::Ok));
            else
                modal->close();
        });
        openMenuItem(fBinMult->mHelp, fBinMult->mHelpAbout);
        QVERIFY(QTest::qWaitFor([&] { return !QApplication::activeModalWidget(); }, 30000));
        QVERIFY(aboutSeen);

        const struct {
            QWidget *button;
            CircuitWindow *window;
        } circuits[] = {{fBinMult->btBinMult22, fBinMult22},
                        {fBinMult->btBinMult42, fBinMult42},
                        {fBinMult->btBinMult43, fBinMult43}};
        for (const auto &[button, window] : circuits) {
            QVERIFY(!window->Switches.isEmpty());
            qsizetype closedSeen = -1;
            whenModal([&, window = window](QWidget *modal) {
                if (modal != window) {
                    modal->close();
                    return;
                }
                for (const TSwitch &sw : window->Switches)
                    clickAt(window, sw.Image);
                closedSeen = window->SwitchStates.count(true);
                clickAt(window, window->findChild<QWidget *>(QStringLiteral("btClose")));
            });
            click(button); // returns when the modal window has closed
            QCOMPARE(closedSeen, window->Switches.size());
            QVERIFY(window->isHidden());
        }

        openMenuItem(fBinMult->mFile, fBinMult->mFileExit);
        QVERIFY(QTest::qWaitFor([] { return fBinMult->isHidden(); }, 30000));
    }
};

QTEST_MAIN(TestSession)
#include "tst_session.moc"
