// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "panel/switchpanel.h"
#include "signalview/signalnets.h"
#include "windows/display.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <span>

class Announcer;
class CircuitSession;
class CircuitState;
class CircuitView;
class HiddenValues;
class ImageWidget;
class LevelsView;
class QLabel;
class PanelHost;
class Replay;
class ShapeLayer;
class ToolTips;
class WireProbe;

// What the three multiplier windows share: the switch and LED lists, the reset on showing
// and on returning from another application, closing by the Close button or the close box
// (which only hides the window, so the main window's modal call returns and the object lives
// on), and the one path by which every view follows the circuit.
//
// One click: the switch's designed handler runs its module's switch cycle, then tells the
// window once (switchToggled). The window's session evaluates the circuit once more, every
// internal signal included; then the window follows it in a fixed order: the display's
// hidden part, the announcement, the parts' and numbers' descriptions, the tooltips, the
// replay and the levels view, what is held back; then the session tells the views added
// with addView, in turn, and last its followers (CircuitSession::changed).
class CircuitWindow : public QDialog {
    Q_OBJECT

public:
    ~CircuitWindow() override;

    TLeds Leds;
    TSwitches Switches;
    TStatus SwitchStates;
    TStatus LedStates;
    // Whether a return from another application leaves the switches as they are.
    bool keepSwitchesOnReturn = false;

    std::span<const TSwitchData> switchTable() const { return m_switchTable; }

    // The circuit as its features share it.
    CircuitSession &session() const { return *m_session; }
    // The circuit as it stands after the last switch cycle or reset.
    const CircuitState &state() const;
    // The nets of the drawing, each tied to the signal it carries.
    const SignalNetlist &netlist() const { return m_netlist; }
    LevelsView *levelsView() const { return m_levels; }
    Replay *replay() const { return m_replay; }
    const WireProbe &probe() const { return *m_probe; }
    // Where optional panels stand beside the drawing.
    PanelHost *panels();
    Announcer *announcer() const { return m_announcer; }
    // What the window keeps from the student, in class mode and while predicting.
    HiddenValues *hiddenValues() const { return m_hiddenValues; }

    // From now on the view follows the circuit, after the views given before it. The
    // window does not own it.
    void addView(CircuitView *view);
    void removeView(CircuitView *view);
    // The inputs as they stand, evaluated once more as one change from all switches open.
    void changeFromOpen();

    // The names of the two operands and the product, as the window's captions give them.
    virtual QStringList numberNames() const;
    // The keys of this window, as F1 shows and reads them, after these opening lines,
    // written when F1 asks (counting what the circuit is built of takes a while).
    QString keyboardHelp() const;
    void setHelpIntroduction(std::function<QStringList()> lines) {
        m_helpIntroduction = std::move(lines);
    }

    // The result grid or the number edits, as the layout places them.
    const QList<QWidget *> &displays() const { return m_displays; }
    // The drawing's pictures and labels as the layout made them, for a view that works on
    // the parts themselves.
    QList<ImageWidget *> pictures() const;
    QList<QLabel *> labels() const;
    // The widgets that draw the wires, for what a view does with a wire under the pointer.
    const QList<ShapeLayer *> &wireLayers() const { return m_wireLayers; }

    // Creation leaves the window as its layout and its creation handler made it. The rest,
    // the stored layout's fonts and fitting, the circuit's state, nets and views, is made
    // here, once: at once, or after the main window's first frame, and always before the
    // window is first shown (ApplicationWindows).
    void completeCreation();
    bool creationComplete() const { return m_creationComplete; }

    void setVisible(bool visible) override;

signals:
    // About to be shown before its creation was completed.
    void completionNeeded();
    // N was pressed: the sentence the screen reader is given.
    void numbersRead(const QString &sentence);

public slots:
    void FormActivate();
    void btCloseClick();
    void readNumbers();
    void showKeyboardHelp();

protected:
    explicit CircuitWindow(std::span<const TSwitchData> switchTable, QWidget *parent = nullptr);

    // What the frame is handed of the window's layout.
    struct Parts {
        QWidget *drawing;          // the white frame of the schematic
        QWidget *close;            // the Close button
        QList<QWidget *> displays; // the result grid or the number edits
    };
    // Creation, once the lists are filled: one state per switch and per LED, all off.
    // The keys that toggle the switches and the views of the circuit come with
    // completeCreation.
    void finishCreation(const Parts &parts);

    // After the designed switch cycle of that switch has run.
    void switchToggled(int switchIndex);

    // Names and tooltips of the gates and adders and the accessible texts of the numeric
    // display, from the present state.
    virtual void describeSignals(const CircuitState &state) = 0;

    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    std::vector<bool> inputs() const;
    // Every view follows the state just evaluated; toggledSwitch is -1 after a reset.
    void follow(int toggledSwitch);
    void showReplayFrame(int delay);
    void addReadingActions();

    std::span<const TSwitchData> m_switchTable;
    CircuitSession *m_session = nullptr;
    SignalNetlist m_netlist;
    std::unique_ptr<WireProbe> m_probe;
    Announcer *m_announcer = nullptr;
    HiddenValues *m_hiddenValues = nullptr;
    ToolTips *m_toolTips = nullptr;
    LevelsView *m_levels = nullptr;
    Replay *m_replay = nullptr;
    PanelHost *m_panels = nullptr;
    std::function<QStringList()> m_helpIntroduction;
    QList<QWidget *> m_displays;
    QList<ShapeLayer *> m_wireLayers;
    Parts m_parts;
    bool m_creationComplete = false;
};
