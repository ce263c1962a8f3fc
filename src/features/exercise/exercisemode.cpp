// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/exercisemode.h"

#include "circuits/circuitstate.h"
#include "exercise/predictled.h"
#include "panel/imagewidget.h"
#include "panel/shapewidget.h"
#include "screenreader/announcer.h"
#include "settings/preferences.h"
#include "signalview/replay.h"
#include "windows/binmult.h"
#include "windows/circuitsession.h"
#include "windows/circuitwindow.h"
#include "windows/contextmenu.h"
#include "windows/hiddenvalues.h"
#include "windows/panelhost.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QShortcut>
#include <QTimer>

#include <utility>

namespace {

// Runs a set of exercises in a circuit window as a cycle of three phases: Idle, Predicting and
// Checked. start() stores the set and setUp() poses one exercise with the values hidden; check()
// reveals and marks it, and next() poses the following one or calls finish(). An application-wide
// event filter holds back the switches and collects typed answers, while follow() restores
// operands and outline when the circuit changes. The phase decides what each of these may do, so
// it is set before the calls that depend on it.
const QColor WireOutline(0, 90, 255);

} // namespace

ExerciseMode::ExerciseMode(CircuitWindow *window) : QObject(window), m_window(window) {
    setObjectName(QStringLiteral("exercises"));
    const CircuitModel &model = window->state().model();
    for (int bit = 0; bit < model.productBits(); ++bit) {
        // The window's LEDs list the inputs first, so product bit 0 of a circuit with 7 inputs is
        // Leds[7].
        ShapeWidget *led = window->Leds[model.inputCount() + bit];
        auto *predict = new PredictLed(led, window->session().ledBit(model.inputCount() + bit));
        m_predict << predict;
    }
    m_startAction = new QAction(tr("Exercise"), window);
    m_startAction->setShortcut(Qt::Key_E);
    connect(m_startAction, &QAction::triggered, this, &ExerciseMode::startDefault);
    m_loadAction = new QAction(tr("Load exercises…"), window);
    connect(m_loadAction, &QAction::triggered, this, &ExerciseMode::loadFromFile);
    m_checkAction = new QAction(tr("Check the answer, then the next exercise"), window);
    // One action serves both steps, chosen by the phase. It is enabled only during a set, which
    // leaves Return and Enter alone outside one.
    m_checkAction->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    m_checkAction->setEnabled(false);
    connect(m_checkAction, &QAction::triggered, this,
            [this] { m_phase == Predicting ? check() : next(); });
    m_endAction = new QAction(tr("End the exercises"), window);
    m_endAction->setShortcut(Qt::Key_Escape);
    m_endAction->setEnabled(false);
    connect(m_endAction, &QAction::triggered, this, [this] { finish(); });
    m_classAction = new QAction(tr("Class mode: hide values"), window);
    m_classAction->setCheckable(true);
    Preference &remembered = Preferences::instance().classMode;
    // The choice travels through the preference: its changed signal comes back to
    // followClassMode(), which updates the action with signals blocked, so the round trip ends
    // there.
    connect(m_classAction, &QAction::toggled, &remembered, &Preference::setValue);
    // One choice for every window: a change in one reaches them all.
    connect(&remembered, &Preference::changed, this, &ExerciseMode::followClassMode);
    window->addActions({m_startAction, m_loadAction, m_checkAction, m_endAction, m_classAction});
    contextmenu::gather(window, tr("Exercises"),
                        {m_startAction, m_loadAction, m_checkAction, m_endAction, m_classAction});

    // Made without a parent, since it is placed among the panels only when a set starts; the
    // destructor relies on the missing parent to tell that it must delete the label itself.
    m_captionLabel = new QLabel;
    m_captionLabel->setObjectName(QStringLiteral("exerciseCaption"));
    m_captionLabel->setWordWrap(true);
    m_captionLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_captionLabel->setMinimumWidth(300);
    m_captionLabel->setMaximumWidth(340);
    m_captionLabel->setMargin(8);

    // The switches' clicks and keys and the typed answers pass through here, from
    // whichever of the window's controls has them, those made later too; outside a set
    // nothing is held back.
    qApp->installEventFilter(this);
    window->addView(this);
    // After the replay's own last words at the same moment.
    connect(window->replay(), &Replay::frameShown, this, [this](int delay) {
        // A negative delay stands for no frame of a running replay, so this is where the marks
        // held back by check() get their turn.
        if (delay < 0 && !m_marks.isEmpty())
            QTimer::singleShot(0, this, [this] {
                // The phase is tested again because the student may have moved on or ended the set
                // before the queued call runs.
                if (m_phase == Checked)
                    sayMarks();
            });
    });
}

// On when either the setting for this run or the remembered preference asks for it; the first
// never writes to the second.
bool ExerciseMode::classMode() {
    return s_classForRun || Preferences::instance().classMode.isOn();
}

// Outside a set, class mode keeps the signals hidden; the set itself hides them and the
// product while the student predicts.
void ExerciseMode::followClassMode() {
    {
        // Without the blocker, setChecked() would emit toggled and store the value as the
        // preference, so class mode switched on for one run would be remembered.
        const QSignalBlocker quiet(m_classAction);
        m_classAction->setChecked(classMode());
        m_classAction->setEnabled(!s_classForRun);
    }
    // During a set the phases decide what is hidden; a preference changed in another window must
    // not reveal the product halfway through a prediction.
    if (m_phase == Idle)
        m_window->hiddenValues()->set(classMode() ? HiddenValues::Signals : HiddenValues::Nothing);
}

void ExerciseMode::startDefault() {
    if (!s_fileName.isEmpty()) {
        const exercises::FileResult file = exercises::load(s_fileName, m_window->state().model());
        // One problem refuses the whole file: the problems are listed and no set starts, even if
        // some exercises were read.
        if (!file.problems.isEmpty()) {
            QMessageBox::warning(m_window, tr("Exercises"), file.problems.join(QLatin1Char('\n')));
            return;
        }
        start(file.exercises, s_fileName);
        return;
    }
    // A seed of 0 counts as none given. The random range excludes its upper end, so a drawn seed
    // lies between 1 and 99999 and is never 0 itself.
    const quint32 seed = s_seed ? s_seed : QRandomGenerator::global()->bounded(1u, 100000u);
    start(exercises::generate(m_window->state().model(), seed), QString::number(seed));
}

void ExerciseMode::loadFromFile() {
    const QString fileName = QFileDialog::getOpenFileName(m_window, tr("Load exercises"));
    if (fileName.isEmpty())
        return;
    const exercises::FileResult file = exercises::load(fileName, m_window->state().model());
    if (!file.problems.isEmpty()) {
        QMessageBox::warning(m_window, tr("Exercises"), file.problems.join(QLatin1Char('\n')));
        return;
    }
    start(file.exercises, fileName);
}

// The caption joins the window's panels with the first set; until then it is this
// object's own.
ExerciseMode::~ExerciseMode() {
    if (!m_captionLabel->parent())
        delete m_captionLabel;
}

// Begins a set from its first exercise, with score, rows and clock reset. An empty set changes
// nothing. The seed text, a number or a file name, is kept for the summary.
void ExerciseMode::start(const QList<Exercise> &set, const QString &seedText) {
    if (set.isEmpty())
        return;
    if (!m_captionLabel->parent())
        m_window->panels()->addPanel(m_captionLabel);
    m_set = set;
    m_seedText = seedText;
    m_index = 0;
    m_right = m_done = 0;
    m_rows.clear();
    m_clock.start();
    // Both ways of starting are closed until finish() opens them again, so a running set can't be
    // replaced through the actions.
    m_startAction->setEnabled(false);
    m_loadAction->setEnabled(false);
    m_checkAction->setEnabled(true);
    m_endAction->setEnabled(true);
    m_captionLabel->show();
    setUp();
}

// Tells whether the switches belong to the exercise rather than to the student. They are the
// student's only while predicting a Switches exercise; once that is checked, they are held too, so
// the marked answer stays in place.
bool ExerciseMode::givesOperands() const {
    return m_phase != Idle && !(m_phase == Predicting && current().kind == Exercise::Switches);
}

void ExerciseMode::setUp() {
    const Exercise &exercise = current();
    // Set first, because placing the operands makes the window report new states, and follow() and
    // the event filter act by phase.
    m_phase = Predicting;
    m_typed.clear();
    m_afterC = false;
    m_message.clear();
    // Hidden before the switches move, so no toggle tells the product.
    m_window->hiddenValues()->set(HiddenValues::SignalsAndProduct);
    placeOperands();
    for (PredictLed *predict : std::as_const(m_predict)) {
        predict->setChecked(false);
        predict->setLook(PredictLed::Predicting);
        // Only a Product exercise is answered on the LEDs. For the other kinds the boxes still
        // cover them, but take neither clicks nor focus.
        predict->setEnabled(exercise.kind == Exercise::Product);
        predict->setFocusPolicy(exercise.kind == Exercise::Product ? Qt::StrongFocus : Qt::NoFocus);
        predict->show();
    }
    // Comes after the operands are placed, so that the outline is laid over the colours of the new
    // state.
    outlineWire();
    setCaption(caption());
}

// Returns whether the switches already stood at the operands before the call, not whether they do
// now. With click false it moves nothing and only answers that question.
bool ExerciseMode::placeOperands(bool click) {
    const Exercise &exercise = current();
    CircuitSession &session = m_window->session();
    const std::vector<bool> operands = session.model().inputsFor(exercise.a, exercise.b);
    const bool placed = session.inputs() == operands;
    // While this is set, follow() ignores the states that come from these moves, and the event
    // filter lets the switches' shortcuts through instead of answering them with a message.
    m_settingUp = true;
    if (click)
        session.setInputs(operands);
    m_settingUp = false;
    return placed;
}

// The short form of an exercise for its row in the summary; caption() words the same exercise as
// an instruction.
QString ExerciseMode::task(const Exercise &exercise) const {
    switch (exercise.kind) {
    case Exercise::Product:
        return tr("%1 × %2").arg(exercise.a).arg(exercise.b);
    case Exercise::Wire:
        return tr("%1 × %2, the outlined wire").arg(exercise.a).arg(exercise.b);
    case Exercise::Switches:
        return tr("switches for %1").arg(exercise.target);
    case Exercise::Delay:
        return tr("%1 × %2, delay of C%3").arg(exercise.a).arg(exercise.b).arg(exercise.bit);
    }
    return {};
}

QString ExerciseMode::caption() const {
    if (m_phase == Idle)
        return {};
    const Exercise &exercise = current();
    const QString head = tr("Exercise %1 of %2:").arg(m_index + 1).arg(m_set.size());
    QString text;
    if (m_phase == Checked) {
        // The verdict text was built once in check(). It is reused here so that a later message,
        // such as the one for a held switch, can be appended without losing it.
        text = m_caption;
    } else {
        switch (exercise.kind) {
        case Exercise::Product:
            text = tr("%1 %2 × %3. Click the product LEDs you expect to light, then press Enter.")
                       .arg(head)
                       .arg(exercise.a)
                       .arg(exercise.b);
            break;
        case Exercise::Wire:
            text = tr("%1 %2 × %3. Is this wire 0 or 1? Type 0 or 1, then press Enter.")
                       .arg(head)
                       .arg(exercise.a)
                       .arg(exercise.b);
            break;
        case Exercise::Switches:
            text = tr("%1 Which switches give %2? Set them, then press Enter.")
                       .arg(head)
                       .arg(exercise.target);
            break;
        case Exercise::Delay:
            text = tr("%1 %2 × %3, all switches set at once. How many gate delays until C%4 "
                      "settles? Type the number, then press Enter.")
                       .arg(head)
                       .arg(exercise.a)
                       .arg(exercise.b)
                       .arg(exercise.bit);
            break;
        }
        if (!m_typed.isEmpty())
            text += QLatin1Char(' ') + tr("Your answer: %1.").arg(m_typed);
    }
    if (!m_message.isEmpty())
        text += QLatin1Char(' ') + m_message;
    return text;
}

void ExerciseMode::setCaption(const QString &text, bool speak) {
    m_captionLabel->setText(text);
    if (speak)
        m_window->announcer()->announce(text);
}

// The student's answer as the summary shows it. A Switches answer is read from the circuit, so
// this must be called while the exercise is current and its switches still stand.
QString ExerciseMode::givenText(const Answer &answer) const {
    const Exercise &exercise = current();
    if (exercise.kind == Exercise::Switches) {
        const std::vector<bool> &inputs = m_window->state().inputs();
        const int multiplierBits = m_window->state().model().multiplierBits();
        int a = 0, b = 0;
        // Inputs hold the A bits first, each operand from its lowest bit. With 3 A bits, levels
        // set at 0, 2 and 3 give a = 5 and b = 1, shown as 5 × 1.
        for (std::size_t i = 0; i < inputs.size(); ++i) {
            const int bit = static_cast<int>(i);
            if (bit < multiplierBits)
                a |= int{inputs[i]} << bit;
            else
                b |= int{inputs[i]} << (bit - multiplierBits);
        }
        return tr("%1 × %2").arg(a).arg(b);
    }
    // A typed number goes before the boxes, also for a Product exercise where both may be present.
    if (answer.number)
        return QString::number(*answer.number);
    if (exercise.kind != Exercise::Product)
        return tr("none");
    // Box 0 is the lowest bit: boxes 1 and 3 checked give 2 + 8 = 10, and no box checked gives 0.
    int value = 0;
    for (qsizetype bit = 0; bit < answer.bits.size(); ++bit)
        value |= int{answer.bits[bit]} << bit;
    return QString::number(value);
}

void ExerciseMode::check() {
    if (m_phase != Predicting)
        return;
    const Exercise &exercise = current();
    Answer answer;
    for (const PredictLed *predict : std::as_const(m_predict))
        answer.bits << predict->isChecked();
    // The number stays unset when nothing was typed, which keeps a missing answer apart from a
    // typed 0.
    if (!m_typed.isEmpty())
        answer.number = m_typed.toInt();
    // Wire and Delay need a number. All boxes dark is a valid Product answer, and Switches are
    // read from the circuit, so those two go on without one. The phase stays Predicting, and the
    // student can still type.
    if (exercise.kind != Exercise::Switches && exercise.kind != Exercise::Product &&
        !answer.number) {
        m_message = tr("Type your answer first.");
        setCaption(caption());
        return;
    }
    // From here follow() no longer draws the wire's outline, and typed digits are no longer taken.
    m_phase = Checked;
    m_message.clear();
    m_window->hiddenValues()->set(HiddenValues::Nothing);
    // The operands once more as one change from all switches open: the replay and the
    // delays then show how they arrive together.
    if (exercise.kind != Exercise::Switches)
        m_window->changeFromOpen();
    // Read after the change from open switches, so the delays that are marked are those of that
    // change.
    const CircuitState &state = m_window->state();
    const Marking marking = exercises::mark(exercise, answer, state);
    QStringList spoken;
    for (int bit = 0; bit < m_predict.size(); ++bit) {
        PredictLed *predict = m_predict[bit];
        // Only Product exercises have a right or wrong for each bit; the other kinds get marked
        // boxes without a verdict.
        if (exercise.kind != Exercise::Product) {
            predict->setLook(PredictLed::Marked);
            continue;
        }
        const bool right = marking.bitRight[bit];
        predict->setLook(PredictLed::Marked, right ? PredictLed::Right : PredictLed::Wrong);
        // The shift binds before the &: a typed 10 gives bit 1 as 10 >> 1 & 1 = 1 and bit 2 as 0.
        const bool predicted = answer.number ? (*answer.number >> bit & 1) : answer.bits[bit];
        const bool lit = state.level(state.model().productSlot(bit));
        const QString name = m_window->session().ledBit(state.model().inputCount() + bit);
        spoken << tr("%1 predicted %2, is %3: %4.")
                      .arg(name, predicted ? tr("lit") : tr("dark"), lit ? tr("lit") : tr("dark"),
                           right ? tr("right") : tr("wrong"));
    }
    ++m_done;
    m_right += marking.right;
    const QString answerText = exercises::rightAnswer(exercise, state);
    // The row is taken now, while current() and the switches still belong to this exercise; next()
    // changes both.
    m_rows << SummaryRow{task(exercise), answerText, givenText(answer), marking.right};
    const QString verdict =
        marking.right ? tr("Right.") : tr("Wrong; the answer is %1.").arg(answerText);
    const QString score = tr("%1 of %2 right.").arg(m_right).arg(m_done);
    m_caption = tr("Exercise %1 of %2: %3 %4 Enter: next exercise, Escape: end.")
                    .arg(m_index + 1)
                    .arg(m_set.size())
                    .arg(verdict, score);
    // Set on the label directly rather than through setCaption(), so nothing is announced yet; the
    // marks carry the verdict and the score in speech.
    m_captionLabel->setText(m_caption);
    spoken << verdict << score;
    // The replay speaks each frame as it plays; the marks are what the student waits to
    // hear, so nothing talks over them: they come once it is over.
    m_marks = spoken.join(QLatin1Char(' '));
    // The marks are stored before the replay starts, so its end finds them whenever it comes.
    m_window->replay()->play();
    // With no replay running after play(), there is no end to wait for, and the marks are said at
    // once.
    if (!m_window->replay()->running())
        sayMarks();
}

// Taking the text out as it is announced means that a second call, from check() or from a queued
// one, says nothing.
void ExerciseMode::sayMarks() {
    if (!m_marks.isEmpty())
        m_window->announcer()->announce(std::exchange(m_marks, QString()));
}

void ExerciseMode::next() {
    if (m_phase != Checked)
        return;
    // Moving on: the next task is what is said.
    m_marks.clear();
    // Stopped after the marks are emptied, so a last frame reported by the stop queues no speech.
    m_window->replay()->stop();
    // The index moves first: after exercise 10 of 10 it goes from 9 to 10, equals the size, and
    // the set ends.
    if (++m_index >= m_set.size()) {
        finish();
        return;
    }
    setUp();
}

// Ends the set from either phase and does nothing when Idle. With summary false, as when the
// window hides, no dialog opens and the score is dropped.
void ExerciseMode::finish(bool summary) {
    if (m_phase == Idle)
        return;
    m_marks.clear();
    m_window->replay()->stop();
    // Must come before followClassMode() below, which restores the window's hidden values only
    // when Idle.
    m_phase = Idle;
    for (PredictLed *predict : std::as_const(m_predict)) {
        predict->hide();
        predict->setFocusPolicy(Qt::NoFocus);
    }
    m_captionLabel->hide();
    m_startAction->setEnabled(true);
    m_loadAction->setEnabled(true);
    m_checkAction->setEnabled(false);
    m_endAction->setEnabled(false);
    followClassMode();
    if (!summary)
        return;
    // Milliseconds are cut down to whole seconds: 12900 becomes 12. The dialog is built from the
    // rows, which stay until the next start() clears them.
    m_summary =
        new SummaryDialog(m_window, m_rows, static_cast<int>(m_clock.elapsed() / 1000), m_seedText);
    // The dialog deletes itself on closing. open() returns at once, so the window's event loop
    // goes on meanwhile.
    m_summary->setAttribute(Qt::WA_DeleteOnClose);
    m_window->announcer()->announce(m_summary->scoreText());
    m_summary->open();
}

void ExerciseMode::outlineWire() {
    if (current().kind != Exercise::Wire)
        return;
    // The exercise names a slot, while the netlist groups shapes by identity. Going through the
    // identity outlines each shape of the nets that share it, not just one piece of the wire.
    const int identity =
        m_window->state().model().identities()[static_cast<std::size_t>(current().slot)];
    for (const SignalNet &net : m_window->netlist().nets)
        if (net.identity == identity)
            for (ShapeWidget *shape : net.shapes)
                shape->setLevelColor(WireOutline);
}

void ExerciseMode::follow(const CircuitState &) {
    // Each switch cycle writes the numbers and the replay's command anew.
    if (m_phase == Idle) {
        followClassMode();
        return;
    }
    // These states come from placeOperands() itself; answering them would check the operands while
    // they are still being set.
    if (m_settingUp)
        return;
    if (m_phase == Predicting)
        outlineWire();
    // Coming back from another program opens every switch: the operands go back, once
    // this reset has run its course. A checked switches exercise has none of its own to
    // put back: its switches are the student's answer.
    if (givesOperands() && current().kind != Exercise::Switches && !placeOperands(false))
        QTimer::singleShot(0, this, [this] {
            // Asked again because the set may have ended, or moved on to a Switches exercise,
            // before this runs. Placing operands then would give a stale task or the answer away.
            if (m_phase == Idle || !givesOperands())
                return;
            placeOperands();
            if (m_phase == Predicting)
                outlineWire();
        });
}

void ExerciseMode::showDelay(const CircuitState &, int delay) {
    // Escape stops a running replay first, then ends the set.
    m_endAction->setEnabled(m_phase != Idle && delay < 0);
}

// Takes the keys of an answer and returns whether the key was used; an unused one goes on to the
// window. For a Product, C followed by a digit toggles that bit's box, so C then 3 flips C3, while
// digits alone build a number.
bool ExerciseMode::typeKey(int key) {
    const Exercise &exercise = current();
    if (key == Qt::Key_C && exercise.kind == Exercise::Product) {
        m_afterC = true;
        return true;
    }
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        const int digit = key - Qt::Key_0;
        if (m_afterC) {
            m_afterC = false;
            // A digit beyond the product's bits toggles nothing but still uses up the C, so it
            // doesn't slip into the typed number.
            if (digit < m_predict.size()) {
                m_predict[digit]->toggle();
                // The box is not the focus, so nothing else tells a screen reader it moved.
                m_window->announcer()->announce(m_predict[digit]->isChecked()
                                                    ? tr("C%1 predicted lit").arg(digit)
                                                    : tr("C%1 predicted dark").arg(digit));
            }
            return true;
        }
        // A fifth digit is ignored, and digits have no meaning for a Switches exercise; the key
        // still counts as used in both cases.
        if (exercise.kind != Exercise::Switches && m_typed.size() < 4)
            m_typed += QString::number(digit);
    } else if (key == Qt::Key_Backspace) {
        m_typed.chop(1);
    } else {
        return false;
    }
    m_message.clear();
    setCaption(caption());
    return true;
}

// The filter sees the events of the whole application, so this picks out those of this window. A
// shortcut is no widget and is placed by its parent widget; other objects don't count.
bool ExerciseMode::inWindow(const QObject *object) const {
    if (object->isWidgetType())
        return static_cast<const QWidget *>(object)->window() == m_window;
    const auto *owner = qobject_cast<const QShortcut *>(object)
                            ? qobject_cast<const QWidget *>(object->parent())
                            : nullptr;
    return owner && owner->window() == m_window;
}

bool ExerciseMode::eventFilter(QObject *watched, QEvent *event) {
    if (!inWindow(watched))
        return QObject::eventFilter(watched, event);
    // Closing the window drops the set.
    if (watched == m_window && event->type() == QEvent::Hide)
        finish(false);
    // Outside a set events pass untouched. Showing the window brings its hidden values in line
    // with class mode.
    if (m_phase == Idle) {
        if (watched == m_window && event->type() == QEvent::Show)
            followClassMode();
        return QObject::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::Shortcut:
        // A switch's keys, while the exercise gives the operands.
        if (qobject_cast<QShortcut *>(watched) && givesOperands() && !m_settingUp) {
            m_message = tr("The switches are set for this exercise.");
            setCaption(caption());
            return true;
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        // Release and double click are swallowed along with the press, so the switch sees no part
        // of a click; only the press gives the message, which is then said once.
        for (const TSwitch &part : std::as_const(m_window->Switches))
            if (watched == part.Image && givesOperands()) {
                if (event->type() == QEvent::MouseButtonPress) {
                    m_message = tr("The switches are set for this exercise.");
                    setCaption(caption());
                }
                return true;
            }
        break;
    case QEvent::KeyPress:
        if (m_phase == Predicting) {
            const auto *key = static_cast<QKeyEvent *>(event);
            // Shift and the keypad flag are let through, so digits count from either place. Ctrl+C
            // keeps its usual meaning and isn't read as the C of a bit.
            if (!(key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) &&
                typeKey(key->key()))
                return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

namespace exercise {

// Adds the class mode note if the main window exists, and does nothing otherwise. The lambda reads
// the mode when it is called, so the note follows later changes.
void prepare() {
    if (fBinMult)
        fBinMult->addAboutNote([] {
            return ExerciseMode::classMode()
                       ? ExerciseMode::tr("Class mode is on: the circuit windows hide the signal "
                                          "levels, the replay, the probes and the value tooltips.")
                       : QString();
        });
}

// The window becomes the parent and deletes the object with itself, so the pointer isn't kept.
void attachTo(CircuitWindow &window) {
    new ExerciseMode(&window);
}

} // namespace exercise
