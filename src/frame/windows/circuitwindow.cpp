// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/circuitwindow.h"

#include "windows/contextmenu.h"

#include "circuits/circuitstate.h"
#include "panel/imagewidget.h"
#include "panel/shapelayer.h"
#include "panel/shapewidget.h"
#include "scale/windowscale.h"
#include "screenreader/announcer.h"
#include "screenreader/keyboardhelp.h"
#include "screenreader/readingmode.h"
#include "screenreader/schematicaccess.h"
#include "signalview/levelsview.h"
#include "signalview/replay.h"
#include "signalview/wireprobe.h"
#include "windows/activation.h"
#include "windows/circuitaccess.h"
#include "windows/circuitsession.h"
#include "windows/circuitview.h"
#include "windows/contextmenu.h"
#include "windows/hiddenvalues.h"
#include "windows/panelhost.h"
#include "windows/picture.h"
#include "windows/qtworkarounds.h"
#include "windows/statetexts.h"
#include "windows/storedlayout.h"
#include "windows/switchkeys.h"
#include "windows/tooltips.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

CircuitWindow::CircuitWindow(std::span<const TSwitchData> switchTable, QWidget *parent)
    : QDialog(parent), m_switchTable(switchTable) {
    // Before the layout builds the parts, so each gets its own interface.
    circuitaccess::install();
    // System menu and close box only: no minimise, maximise or help button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // The window's commands are actions added to it, each with its key; they make up
    // its context menu, which is not shown while there are none.
    setContextMenuPolicy(Qt::ActionsContextMenu);
    // The schematic, the grid's bit columns and the edits read left to right in any
    // language.
    setLayoutDirection(Qt::LeftToRight);
    watchApplicationReturns();
    qtworkarounds::dropFocusConnectionsOnHide(this);
    new WindowScale(this, WindowScale::Zoomable);
}

// The views that read the state and the nets go before them.
CircuitWindow::~CircuitWindow() {
    delete m_replay;
    delete m_levels;
    delete m_toolTips;
}

void CircuitWindow::finishCreation(const Parts &parts) {
    SwitchStates = TStatus(Switches.size(), false);
    LedStates = TStatus(Leds.size(), false);
    m_parts = parts;
}

void CircuitWindow::setVisible(bool visible) {
    if (visible && !m_creationComplete)
        emit completionNeeded();
    QDialog::setVisible(visible);
}

void CircuitWindow::completeCreation() {
    if (m_creationComplete)
        return;
    m_creationComplete = true;
    applyStoredLayout(this);
    const Parts &parts = m_parts;
    m_announcer = new Announcer(this);
    m_toolTips = new ToolTips(this);
    // The one place the bits' names are read from the layout's names: "shLedC3" is C3's,
    // "imSwitchA1" A1's.
    QStringList ledBits, switchBits;
    for (qsizetype i = 0; i < Leds.size(); ++i) {
        ledBits << Leds[i]->objectName().mid(5);
        screenreader::markLed(Leds[i], ledBits.last());
        m_toolTips->write(Leds[i], [this, i](QPoint) { return StateTexts::ledToolTip(*this, i); });
    }
    int multiplierBits = 0;
    for (const TSwitch &part : std::as_const(Switches)) {
        switchBits << part.Image->objectName().mid(8);
        screenreader::markSwitch(part.Image, switchBits.last());
        multiplierBits += switchBits.last().startsWith(QLatin1Char('A'));
    }
    m_session =
        new CircuitSession(CircuitModel::forOperands(
                               multiplierBits, static_cast<int>(Switches.size()) - multiplierBits),
                           switchBits, ledBits, this);
    bindSwitchKeys(this, Switches, switchBits);
    // Set by the session, a switch toggles as a person's click on it would.
    m_session->setSwitchCycle([this](int index) { emit Switches[index].Image->clicked(); });
    const CircuitState &state = m_session->state();

    // The drawing is read while the layout still has its designed geometry.
    m_netlist = readSignalNets(this, state.model());
    m_probe = std::make_unique<WireProbe>(m_netlist, state);
    QList<ShapeWidget *> wires;
    for (const SignalNet &net : std::as_const(m_netlist.nets))
        wires.append(net.shapes);
    // Qt repaints a hundred wires far faster as a few widgets than as a hundred.
    m_wireLayers = ShapeLayer::drawTogether(this, wires);
    for (ShapeLayer *layer : std::as_const(m_wireLayers))
        m_toolTips->write(layer,
                          [this, layer](QPoint at) { return m_probe->text(layer->shapeAt(at)); });
    m_levels = new LevelsView(this, m_netlist, state);
    m_replay = new Replay(this, state, m_levels, Leds, LedStates, {parts.drawing, parts.close});
    connect(m_replay, &Replay::frameShown, this, &CircuitWindow::showReplayFrame);
    contextmenu::gather(this, tr("Step through the replay"), m_replay->stepActions());

    addReadingActions();
    new WindowPicture(this, this);
    m_hiddenValues = new HiddenValues(this);
    connect(m_hiddenValues, &HiddenValues::changed, this, [this] { follow(-1); });
    screenreader::quietDecorations(this);
    // With a screen reader the grid and the number displays are tab stops after Close.
    m_displays = parts.displays;
    screenreader::makeReadable(parts.displays);
    // Described once the window's own creation has finished, so the first showing sends
    // the screen reader only what the reset changes.
    QMetaObject::invokeMethod(
        this, [this] { follow(-1); }, Qt::QueuedConnection);
    // Read out when the window opens.
    setAccessibleDescription(tr("Type a switch's name to toggle it, for example A then 1. "
                                "N reads the numbers, F1 lists all keys."));
}

void CircuitWindow::addReadingActions() {
    auto *numbers = new QAction(tr("Read the numbers"), this);
    numbers->setShortcut(QKeySequence(Qt::Key_N));
    connect(numbers, &QAction::triggered, this, &CircuitWindow::readNumbers);
    addAction(numbers);
    auto *help = new QAction(tr("Keyboard help"), this);
    help->setShortcut(QKeySequence::HelpContents);
    connect(help, &QAction::triggered, this, &CircuitWindow::showKeyboardHelp);
    addAction(help);
}

PanelHost *CircuitWindow::panels() {
    // Made with the first panel: until then the window holds nothing it was not designed with.
    if (!m_panels) {
        m_panels = new PanelHost(this);
        WindowScale::of(this)->setSidePanel(m_panels);
    }
    return m_panels;
}

void CircuitWindow::addView(CircuitView *view) {
    m_hiddenValues->watch(view);
    m_session->addView(view);
}

void CircuitWindow::removeView(CircuitView *view) {
    m_session->removeView(view);
}

QList<ImageWidget *> CircuitWindow::pictures() const {
    return findChildren<ImageWidget *>(Qt::FindDirectChildrenOnly);
}

QList<QLabel *> CircuitWindow::labels() const {
    return findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
}

const CircuitState &CircuitWindow::state() const {
    return m_session->state();
}

void CircuitWindow::changeFromOpen() {
    m_session->reset(std::vector<bool>(inputs().size(), false));
    m_session->toggled(inputs());
    follow(-1);
}

QStringList CircuitWindow::numberNames() const {
    return {tr("Number 1"), tr("Number 2"), tr("Result")};
}

QString CircuitWindow::keyboardHelp() const {
    QStringList bits = m_session->switchBits();
    // In the order a student reads them: A0 A1 ... B0 B1 ...
    std::sort(bits.begin(), bits.end());
    // Lines a view puts first, such as what the circuit is built of.
    return screenreader::keyboardHelp(this, bits,
                                      m_helpIntroduction ? m_helpIntroduction() : QStringList());
}

void CircuitWindow::readNumbers() {
    const QString sentence = StateTexts::numbers(*this);
    m_announcer->announce(sentence);
    emit numbersRead(sentence);
}

void CircuitWindow::showKeyboardHelp() {
    screenreader::showKeyboardHelp(this, keyboardHelp());
}

std::vector<bool> CircuitWindow::inputs() const {
    std::vector<bool> bits(static_cast<std::size_t>(m_session->model().inputCount()));
    for (std::size_t i = 0; i < bits.size() && i < static_cast<std::size_t>(LedStates.size()); ++i)
        bits[i] = LedStates[static_cast<qsizetype>(i)];
    return bits;
}

void CircuitWindow::switchToggled(int switchIndex) {
    m_session->toggled(inputs());
    follow(switchIndex);
}

void CircuitWindow::follow(int toggledSwitch) {
    m_hiddenValues->followDisplay();
    // Before the parts' new names: a screen reader takes the events in turn, and those
    // would keep it from the announcement.
    if (toggledSwitch >= 0)
        m_announcer->announce(StateTexts::toggle(*this, toggledSwitch));
    circuitaccess::describeParts(Switches, SwitchStates, Leds, LedStates, m_session->ledBits(),
                                 m_hiddenValues->productHidden() ? m_session->model().inputCount()
                                                                 : Leds.size());
    describeSignals(m_session->state());
    m_toolTips->follow(m_hiddenValues->signalsHidden());
    m_replay->follow();
    m_levels->follow();
    m_hiddenValues->holdBack(m_session->views());
    m_session->tell(toggledSwitch);
}

void CircuitWindow::showReplayFrame(int delay) {
    m_session->showFrame(delay);
}

void CircuitWindow::FormActivate() {
    SwitchStates.fill(false);
    UpdateSwitches(m_switchTable, Switches, SwitchStates);
    LedStates.fill(false);
    UpdateLeds(Leds, LedStates);
    // A reset, not a change to replay.
    m_session->reset(inputs());
    follow(-1);
}

void CircuitWindow::btCloseClick() {
    close();
}

bool CircuitWindow::event(QEvent *event) {
    // Showing resets, and so does returning to the window from another application. The
    // program's own dialogs, menus and tooltips do not, nor does the window manager
    // taking the keyboard while the window is dragged or its window menu is open.
    if (event->type() == QEvent::Show ||
        (event->type() == QEvent::WindowActivate && returningFromAnotherApplication() &&
         !keepSwitchesOnReturn))
        FormActivate();
    return QDialog::event(event);
}

void CircuitWindow::keyPressEvent(QKeyEvent *event) {
    // Close is not the cancel button: Escape must not close the window.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void CircuitWindow::hideEvent(QHideEvent *event) {
    QDialog::hideEvent(event);
    if (event->spontaneous())
        return;
    // A hidden window would keep its native window and its window-sized backing store,
    // several MiB, until the program ends; a closed circuit window hands them back, so
    // only the window on screen costs that memory. Showing it again creates them anew.
    QTimer::singleShot(0, this, [this] {
        if (!isVisible())
            destroy();
    });
}
