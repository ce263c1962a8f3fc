// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/startup.h"

#include "app/commandline.h"
#include "app/featurelist.h"
#include "app/translation.h"
#include "circuits/circuitmodel.h"
#include "exercise/exercisemode.h"
#include "exercise/exercises.h"
#include "settings/preferences.h"
#include "windows/binmult.h"
#include "windows/binmult22.h"
#include "windows/binmult42.h"
#include "windows/binmult43.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

bool holding = false;
QtMessageHandler previousHandler = nullptr;
QList<HeldMessage> heldMessages;

QString noDisplayMessage() {
    // The application exists by now, though its start has failed: the texts can load.
    installTranslations();
    const QString display = qEnvironmentVariable("DISPLAY");
    const QString what =
        display.isEmpty()
            ? QCoreApplication::translate("startup", "cannot open a display: DISPLAY is not set.")
            : QCoreApplication::translate("startup", "cannot open the display '%1'.").arg(display);
    return QStringLiteral("binmult: ") + what + QLatin1Char(' ') +
           QCoreApplication::translate("startup", "Start it from a desktop session, or see the "
                                                  "README for running it without one.");
}

void holdMessage(QtMsgType type, const QMessageLogContext &context, const QString &text) {
    if (type != QtFatalMsg) {
        heldMessages.append({type, QByteArray(context.category), text});
        return;
    }
    // The X11 plugin has said it could not connect: that is told in one line. Any other
    // failure, such as a platform plugin missing, keeps Qt's words.
    const bool x11 = std::any_of(heldMessages.cbegin(), heldMessages.cend(),
                                 [](const auto &held) { return held.category == "qt.qpa.xcb"; });
    if (x11) {
        std::fprintf(stderr, "%s\n", qPrintable(noDisplayMessage()));
    } else {
        for (const HeldMessage &held : std::as_const(heldMessages))
            std::fprintf(stderr, "%s\n", qPrintable(held.text));
        std::fprintf(stderr, "%s\n", qPrintable(text));
    }
    std::fflush(stderr);
    // Nothing is left to clean up that a half-made application could clean up safely.
    std::_Exit(1);
}

} // namespace

DisplayCheck::DisplayCheck() {
    previousHandler = qInstallMessageHandler(holdMessage);
    holding = true;
}

DisplayCheck::~DisplayCheck() {
    release();
}

void DisplayCheck::release() {
    if (!holding)
        return;
    holding = false;
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage &held : std::as_const(heldMessages))
        qt_message_output(held.type,
                          QMessageLogContext(nullptr, 0, nullptr, held.category.constData()),
                          held.text);
    heldMessages.clear();
}

namespace {

std::array<CircuitWindow *, 3> circuitWindows() {
    return {fBinMult22, fBinMult42, fBinMult43};
}

void completeCircuitWindows() {
    // The three are completed together, and the features attached to all three at once.
    if (!fBinMult22 || fBinMult22->creationComplete())
        return;
    for (CircuitWindow *window : circuitWindows())
        window->completeCreation();
    exercise::prepare();
    for (CircuitWindow *window : circuitWindows())
        attachFeatures(*window);
}

// One vector drawing, rendered at the sizes the window system asks for. Rendering them
// need not hold up the first frame: the window system takes an icon set a moment later.
void setApplicationIcon() {
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/app/icon/binmult.svg")));
}

// What the first frame need not wait for: the circuit windows' completion and the icon.
void finishStart() {
    completeCircuitWindows();
    setApplicationIcon();
}

// Finishes the start once the main window's first frame is out.
class FinishAfterFirstFrame : public QObject {
public:
    explicit FinishAfterFirstFrame(QWidget *window) : QObject(window) {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // Queued, so the frame is flushed to the screen before the work starts.
            QTimer::singleShot(0, this, [this] {
                finishStart();
                deleteLater();
            });
        }
        return false;
    }
};

} // namespace

ApplicationWindows::ApplicationWindows(Completion completion) {
    // The windows start from what is stored, whatever windows made before them in this
    // process left in the store.
    Preferences::instance().reload();
    // Each constructor stores itself in its global before it builds its layout.
    new TfBinMult;
    new TfBinMult22;
    new TfBinMult42;
    new TfBinMult43;
    for (CircuitWindow *window : circuitWindows())
        QObject::connect(window, &CircuitWindow::completionNeeded, window, completeCircuitWindows);
    if (completion == AtOnce) {
        finishStart();
        return;
    }
    new FinishAfterFirstFrame(fBinMult);
    // Qt polishes every new widget as the event loop starts; a window is polished anyway
    // before it is first shown, and the three hidden ones need not hold up the first frame.
    QCoreApplication::removePostedEvents(nullptr, QEvent::PolishRequest);
}

ApplicationWindows::~ApplicationWindows() {
    delete fBinMult43;
    delete fBinMult42;
    delete fBinMult22;
    delete fBinMult;
    fBinMult43 = nullptr;
    fBinMult42 = nullptr;
    fBinMult22 = nullptr;
    fBinMult = nullptr;
}

void setUpApplication() {
    // Where QSettings keeps what the program remembers, such as each window's zoom.
    if (QCoreApplication::organizationName().isEmpty()) {
        QCoreApplication::setOrganizationName(QStringLiteral("Pelmora"));
        QCoreApplication::setApplicationName(QStringLiteral("binmult"));
    }
    // Heights in pixels, so text does not grow with the screen's DPI setting on its own;
    // Qt's high-DPI scaling still scales whole windows.
    QFont font = QApplication::font();
    font.setPixelSize(17);
    QApplication::setFont(font);
}

void useCommandLine(const CommandLine &commandLine) {
    ExerciseMode::setClassModeForRun(commandLine.classMode);
    if (commandLine.seed)
        ExerciseMode::setSeed(*commandLine.seed);
    if (const QString &fileName = commandLine.exercisesFile; !fileName.isEmpty()) {
        // Checked against the largest circuit at once, so a bad file is reported on start;
        // kept all the same, so E reports it again rather than starting another set.
        const exercises::FileResult result = exercises::load(fileName, CircuitModel::multiply4x3());
        ExerciseMode::setFileName(fileName);
        if (!result.problems.isEmpty())
            qWarning().noquote() << result.problems.join(QLatin1Char('\n'));
    }
}
