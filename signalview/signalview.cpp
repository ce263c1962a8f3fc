// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "signalview.h"

#include "shapelayer.h"
#include "shapewidget.h"

#include <QAction>
#include <QEvent>
#include <QHelpEvent>
#include <QLabel>
#include <QSettings>
#include <QToolTip>
#include <QWidget>

#include <algorithm>

namespace {

// Colours a circuit window's wires by signal level, answers hover probes and replays the last
// input change one gate delay at a time. The constructor reads the drawing into nets and builds
// two lookups, identity to slot and shape to net. After that, refresh() turns the LED states into
// inputs, levels and the last change, which painting, probing and replay read. While the timer
// runs, showFrame() decides wire colours and LEDs, and stopReplay() gives both back to the present
// state. Before the first refresh() there are no levels, so the supply alone reads as 1.
constexpr auto SettingsKey = "signalLevels/shown";
// A replay of m_length delays shows m_length + 1 frames, because delay 0 has a frame too: a change
// that settles after 4 delays runs for 5 x 300 = 1500 ms.
constexpr int FrameMilliseconds = 300;

// QSettings objects for the same organisation and application share their values within a process,
// so what one window stores here another reads at once.
QSettings settings() {
    return QSettings(QStringLiteral("Pelmora"), QStringLiteral("binmult"));
}

} // namespace

QColor SignalView::levelColor() {
    // A bright orange: about eight times the luminance of black, so it stands out on a
    // projector and reads as "light" beside black for every kind of colour vision, while
    // a 3-pixel wire of it still shows on the white frame.
    return {0xF0, 0x80, 0x00};
}

// m_model must be declared before m_netlist, since members are initialised in declaration order
// and the netlist is read from the model already moved in. The LEDs and their states are held by
// reference, so the caller's must outlive this object.
SignalView::SignalView(QWidget *window, CircuitModel model, const TLeds &leds,
                       const TStatus &ledStates)
    : QObject(window), m_window(window), m_model(std::move(model)),
      m_netlist(readSignalNets(window, m_model)), m_leds(leds), m_ledStates(ledStates) {
    const auto &identities = m_model.identities();
    // The largest identity sizes the table, with at least two entries, so identities can index it
    // directly. Identities {2, 5, 2} give six entries, where -1 stays for an identity without a
    // slot.
    const int most = identities.empty() ? 1 : *std::ranges::max_element(identities);
    m_slotOf.assign(static_cast<std::size_t>(std::max(most, 1) + 1), -1);
    // Walks backwards so that the lowest slot is written last and wins: with {2, 5, 2}, entry 2
    // first gets slot 2 and then slot 0.
    for (std::size_t s = identities.size(); s-- > 0;)
        m_slotOf[static_cast<std::size_t>(identities[s])] = static_cast<int>(s);
    QList<ShapeWidget *> wires;
    for (qsizetype n = 0; n < m_netlist.nets.size(); ++n)
        for (ShapeWidget *shape : std::as_const(m_netlist.nets[n].shapes)) {
            m_netOf.insert(shape, static_cast<int>(n));
            wires.append(shape);
        }
    // Qt repaints a hundred wires far faster as a few widgets than as a hundred.
    for (ShapeLayer *layer : ShapeLayer::drawTogether(window, wires))
        layer->installEventFilter(this);

    // The window is parent to the three actions, and adding them to it below makes their shortcuts
    // work there without a menu.
    m_levelsAction = new QAction(tr("Show signal levels"), window);
    m_levelsAction->setCheckable(true);
    m_levelsAction->setShortcut(Qt::Key_L);
    connect(m_levelsAction, &QAction::toggled, this, &SignalView::setLevelsShown);
    m_replayAction = new QAction(tr("Replay the last change"), window);
    m_replayAction->setShortcut(Qt::Key_R);
    m_replayAction->setEnabled(false); // until there is a change to replay
    connect(m_replayAction, &QAction::triggered, this, &SignalView::replay);
    m_stopAction = new QAction(tr("Stop the replay"), window);
    m_stopAction->setShortcut(Qt::Key_Escape);
    // Enabled only while a replay runs, as an enabled shortcut would take Escape from the window
    // at other times.
    m_stopAction->setEnabled(false);
    connect(m_stopAction, &QAction::triggered, this, &SignalView::stopReplay);
    window->addAction(m_levelsAction);
    window->addAction(m_replayAction);
    window->addAction(m_stopAction);

    m_timer.setInterval(FrameMilliseconds);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        // Counts before it compares, so the frame of delay m_length stays up for a full interval
        // and the tick after it ends the replay.
        if (++m_frame > m_length)
            stopReplay();
        else
            showFrame();
    });
    // Another window may have changed the choice since this one was last shown.
    window->installEventFilter(this);
    // Applies the stored choice once the action and the nets exist. The levels are still empty
    // here; the first refresh() brings the real colours.
    setLevelsShown(settings().value(QLatin1String(SettingsKey), false).toBool());
}

bool SignalView::levelsShown() const {
    return m_shown;
}

// Besides the action, stopReplay() and the window's Show event call this, so it repaints even when
// the choice is unchanged.
void SignalView::setLevelsShown(bool shown) {
    const bool changed = m_shown != shown;
    m_shown = shown;
    {
        // setChecked() would otherwise emit toggled, which is connected to this very method.
        const QSignalBlocker quiet(m_levelsAction);
        m_levelsAction->setChecked(shown);
    }
    // Writes only a choice that differs from the stored one, so taking over another window's
    // choice causes no write.
    if (changed && settings().value(QLatin1String(SettingsKey), false).toBool() != shown)
        settings().setValue(QLatin1String(SettingsKey), shown);
    // The wires belong to the running frames. The new choice waits in m_shown until stopReplay()
    // calls here again with the timer stopped.
    if (replaying())
        return;
    if (shown)
        paint([this](int identity) { return levelOf(identity, m_levels); });
    else
        paint({});
}

// An identity without a slot, or a call before the first refresh(), counts as 1 only for the
// supply; the range check also turns away the -1 of an unidentified net.
bool SignalView::levelOf(int identity, const std::vector<bool> &levels) const {
    const int slot = identity >= 0 && identity < static_cast<int>(m_slotOf.size())
                         ? m_slotOf[static_cast<std::size_t>(identity)]
                         : -1;
    if (slot < 0 || levels.empty())
        return identity == m_model.identityOfConstant(true);
    return levels[static_cast<std::size_t>(slot)];
}

// An empty function gives every shape an invalid QColor, which takes the level colour off; so do
// nets at 0.
void SignalView::paint(const std::function<bool(int identity)> &level) {
    const QColor on = levelColor();
    for (const SignalNet &net : std::as_const(m_netlist.nets)) {
        const QColor color = level && level(net.identity) ? on : QColor();
        for (ShapeWidget *shape : net.shapes)
            shape->setLevelColor(color);
    }
}

void SignalView::refresh() {
    // Ends the replay before m_change is replaced, since the frames read it.
    if (replaying())
        stopReplay();
    std::vector<bool> inputs(static_cast<std::size_t>(m_model.inputCount()));
    // The inputs are the first entries of the LED states. Should there be fewer states than
    // inputs, the rest stay 0.
    for (qsizetype i = 0; i < static_cast<qsizetype>(inputs.size()) && i < m_ledStates.size(); ++i)
        inputs[static_cast<std::size_t>(i)] = m_ledStates[i];
    // Equal inputs keep the earlier change, so it can still be replayed. Empty m_inputs means
    // there is no state to compare with, as at the first call.
    if (!m_inputs.empty() && inputs != m_inputs)
        m_change = m_model.change(m_inputs, inputs);
    m_inputs = std::move(inputs);
    m_levels = m_model.levels(m_inputs);
    m_replayAction->setEnabled(!m_change.empty());
    if (m_shown)
        paint([this](int identity) { return levelOf(identity, m_levels); });
}

// With m_inputs empty, refresh() takes the new state as a first one and records no change, which
// also disables the replay action.
void SignalView::forgetChange() {
    m_inputs.clear();
    m_change.clear();
    refresh();
}

int SignalView::settledAfter(int bit) const {
    if (m_change.empty())
        return -1;
    // m_change is indexed by slot, so the product bit is translated to its slot first.
    return m_change[static_cast<std::size_t>(m_model.productSlot(bit))].SettledAfter();
}

QStringList SignalView::productNotes(int bit) const {
    QStringList lines;
    if (!m_change.empty())
        lines << tr("settled after %1 gate delays in the last change").arg(settledAfter(bit));
    // The slowest output is the window's, whichever bit was asked about; before any change this
    // line is the only note.
    const int slowest = m_model.slowestProductBit();
    lines << tr("%1 settles after at most %2 gate delays")
                 .arg(QStringLiteral("C%1").arg(slowest))
                 .arg(m_model.worstSettling(slowest));
    return lines;
}

// Called during a replay, it starts again from delay 0. The first frame is drawn directly, because
// the timer first fires after a whole interval.
void SignalView::replay() {
    if (m_change.empty())
        return;
    m_frame = 0;
    m_length = CircuitModel::settledAfter(m_change);
    m_stopAction->setEnabled(true);
    m_timer.start();
    showFrame();
}

void SignalView::stopReplay() {
    // The timer must stop first: setLevelsShown() below leaves the wires alone while it is active.
    m_timer.stop();
    m_stopAction->setEnabled(false);
    if (m_caption)
        m_caption->hide();
    UpdateLeds(m_leds, m_ledStates);
    setLevelsShown(m_shown);
}

// Shows the circuit as it stands m_frame delays after the change. Wires are coloured even when the
// levels view is off; stopReplay() clears them again.
void SignalView::showFrame() {
    const int delay = m_frame;
    paint([this, delay](int identity) {
        const int slot = identity >= 0 && identity < static_cast<int>(m_slotOf.size())
                             ? m_slotOf[static_cast<std::size_t>(identity)]
                             : -1;
        if (slot < 0)
            return identity == m_model.identityOfConstant(true);
        return m_change[static_cast<std::size_t>(slot)].At(delay);
    });
    // The LEDs light when their signal arrives.
    TStatus frame = m_ledStates;
    const int inputs = m_model.inputCount();
    // Relies on the slots starting with the inputs and then the product bits, in the order of the
    // LEDs: with 4 inputs and 4 product bits, slots 0 to 7 drive LEDs 0 to 7. The copy leaves the
    // window's own states untouched.
    for (int i = 0; i < inputs + m_model.productBits() && i < frame.size(); ++i)
        frame[i] = m_change[static_cast<std::size_t>(i)].At(delay);
    UpdateLeds(m_leds, frame);

    // Made at the first replay and reused after that; the window owns it as its parent.
    if (!m_caption) {
        m_caption = new QLabel(m_window);
        m_caption->setObjectName(QStringLiteral("laReplay"));
        m_caption->setAlignment(Qt::AlignRight | Qt::AlignBottom);
        m_caption->setWordWrap(true);
    }
    m_caption->setText(tr("gate delay %1 of %2").arg(delay).arg(m_length));
    placeCaption();
    m_caption->show();
    m_caption->raise();
}

// Beside the drawing, just above the Close button, wherever zoom has put them.
void SignalView::placeCaption() {
    const QWidget *frame = m_window->findChild<QWidget *>(QStringLiteral("Shape1"));
    const QWidget *close = m_window->findChild<QWidget *>(QStringLiteral("btClose"));
    const int left = frame ? frame->geometry().right() + 8 : 0;
    const int bottom = close ? close->geometry().top() - 6 : m_window->height() - 6;
    // Room for two lines, as the text wraps when the space beside the drawing is narrow.
    const int height = 2 * m_caption->fontMetrics().height();
    m_caption->setGeometry(left, bottom - height, m_window->width() - 6 - left, height);
}

QString SignalView::adderName(int unit) const {
    if (m_model.adderCount() == 1)
        return tr("the adder");
    return unit == 0 ? tr("the first adder") : tr("the second adder");
}

// Several slots can share one identity, such as an AND output that is also a product bit. The loop
// collects the product name, the unit fed and the first slot that computes the signal, which may
// combine to "C0: A0 · B0 = 1".
QString SignalView::describe(int identity, bool level) const {
    const QString value = QString::number(level ? 1 : 0);
    if (identity == m_model.identityOfConstant(true))
        return tr("+Vs, the supply = %1").arg(value);
    if (identity == m_model.identityOfConstant(false))
        return tr("0V, a constant 0 = %1").arg(value);
    const auto &all = m_model.signalSlots();
    const auto &identities = m_model.identities();
    QString product, what;
    int fedTo = -1;
    const SignalSlot *source = nullptr;
    for (std::size_t s = 0; s < all.size(); ++s) {
        if (identities[s] != identity)
            continue;
        const SignalSlot &slot = all[s];
        switch (slot.kind) {
        case SignalKind::Product:
            product = QStringLiteral("C%1").arg(slot.bit);
            break;
        case SignalKind::AdderX:
        case SignalKind::AdderY:
        case SignalKind::HalfX:
        case SignalKind::HalfY:
            fedTo = slot.unit;
            break;
        default:
            if (!source)
                source = &slot;
        }
    }
    if (source) {
        const auto halfName = [this](int unit) {
            return unit == 0 ? tr("the first half adder") : tr("the second half adder");
        };
        switch (source->kind) {
        case SignalKind::Input:
            what = tr("%1%2 from its switch")
                       .arg(source->unit == 0 ? QLatin1Char('A') : QLatin1Char('B'))
                       .arg(source->bit);
            break;
        case SignalKind::And:
            what = QStringLiteral("A%1 \u00b7 B%2").arg(source->unit).arg(source->bit);
            break;
        case SignalKind::AdderSum:
            what = tr("sum bit %1 of %2").arg(source->bit).arg(adderName(source->unit));
            break;
        case SignalKind::AdderCarry:
            // A carry that feeds another unit is named by where it goes: from unit 0 into unit 1
            // it is "carry into the second adder". Otherwise it is named by its origin.
            what = fedTo >= 0 && fedTo != source->unit
                       ? tr("carry into %1").arg(adderName(fedTo))
                       : tr("carry out of %1").arg(adderName(source->unit));
            break;
        case SignalKind::HalfSum:
            what = tr("sum of %1").arg(halfName(source->unit));
            break;
        case SignalKind::HalfCarry:
            what = fedTo >= 0 && fedTo != source->unit
                       ? tr("carry into %1").arg(halfName(fedTo))
                       : tr("carry of %1").arg(halfName(source->unit));
            break;
        default:
            break;
        }
    }
    if (!product.isEmpty())
        what = what.isEmpty() ? product : tr("%1: %2").arg(product, what);
    return tr("%1 = %2").arg(what, value);
}

// Reads the present levels, so during a replay the text tells the settled value and not that of
// the frame. An empty result leaves the tooltip without text.
QString SignalView::probe(const QWidget *shape) const {
    const auto found = m_netOf.constFind(shape);
    if (found == m_netOf.cend())
        return {};
    const int identity = m_netlist.nets[*found].identity;
    if (identity < 0)
        return {};
    return describe(identity, levelOf(identity, m_levels));
}

bool SignalView::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_window) {
        if (event->type() == QEvent::Show)
            setLevelsShown(settings().value(QLatin1String(SettingsKey), false).toBool());
        return false;
    }
    if (event->type() == QEvent::ToolTip) {
        // The filter is installed on the window and the layers alone, and the window was dealt
        // with above, so the cast holds. The event then goes on to the layer, which shows the text
        // just set.
        auto *layer = static_cast<ShapeLayer *>(watched);
        // Written at the moment of asking, so it follows the state without costing the
        // switch cycle anything.
        layer->setToolTip(probe(layer->shapeAt(static_cast<QHelpEvent *>(event)->pos())));
    }
    return QObject::eventFilter(watched, event);
}
