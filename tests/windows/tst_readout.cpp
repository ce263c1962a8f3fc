// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
// What a blind student hears and reads beyond a toggle's announcement: L, a switch the
// window lacks, the signals table, the replay delay by delay, the LEDs' settling delays,
// the keyboard help as it stands, the short captions in the circuit, the number boxes read
// once, no caption left over from a replay, and the parts shown to flat review.

#include "app/startup.h"
#include "app/translation.h"
#include "circuittest.h"
#include "screenreader/announcer.h"
#include "screenreader/keyboardhelp.h"
#include "screenreader/schematicaccess.h"
#include "signalview/levelsview.h"
#include "signalview/replay.h"
#include "windows/binmult22.h"
#include "windows/binmult42.h"
#include "windows/binmult43.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>

using namespace circuittest;

namespace {

QAccessibleInterface *face(QObject *object) {
    return QAccessible::queryAccessibleInterface(object);
}

void typeKeys(QWidget *window, const QString &keys) {
    for (QChar key : keys)
        QTest::keyClick(window->windowHandle(),
                        key.isDigit() ? Qt::Key(Qt::Key_0 + key.digitValue())
                                      : Qt::Key(Qt::Key_A + (key.toUpper().unicode() - 'A')));
}

QStringList said(const QSignalSpy &spy) {
    QStringList texts;
    for (const QList<QVariant> &call : spy)
        texts << call[0].toString();
    return texts;
}

QTableWidget *signalTable(QWidget *window) {
    return window->findChild<QTableWidget *>(QStringLiteral("signalTable"));
}

// The table's row whose first cell says this.
int rowNamed(const QTableWidget *table, const QString &name) {
    for (int row = 0; row < table->rowCount(); ++row)
        if (table->item(row, 0)->text() == name)
            return row;
    return -1;
}

QAction *actionOn(QWidget *window, Qt::Key key) {
    for (QAction *action : screenreader::commands(window))
        if (action->shortcut() == QKeySequence(key))
            return action;
    return nullptr;
}

// Events the accessibility layer sends, as the platform bridge would get them.
QList<std::pair<QObject *, QAccessible::Event>> *sent = nullptr;
QAccessible::UpdateHandler passOn = nullptr;
void record(QAccessibleEvent *event) {
    if (sent && screenreader::reachesScreenReader(event))
        sent->append({event->object(), event->type()});
    if (passOn)
        passOn(event);
}

} // namespace

class TestReadout : public QObject {
    Q_OBJECT

    std::unique_ptr<ApplicationWindows> windows;
    // L is remembered: shown here for a moment, it must not reach the other tests.
    QTemporaryDir settings;

private slots:
    void initTestCase() {
        failOnUnexpectedWarnings();
        QVERIFY(settings.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
        setUpApplication();
        // The English forms of counted texts, as the program installs them.
        installTranslations({QStringLiteral("en")});
        windows = std::make_unique<ApplicationWindows>();
    }
    void init() { failOnUnexpectedWarnings(); }
    void cleanup() {
        for (const CircuitKind &kind : circuitKinds())
            if (QAction *table = actionOn(kind.window(), Qt::Key_S); table && table->isChecked())
                table->trigger();
        hideCircuitWindows();
    }
    void cleanupTestCase() { windows.reset(); }

    // L says what it did, both ways, and only L does: showing the window says nothing.
    void levelsKeySaysWhatItDid_data() { windowRows(); }
    void levelsKeySaysWhatItDid() {
        QFETCH(const CircuitKind *, kind);
        CircuitWindow *window = kind->window();
        QVERIFY(showActive(window));
        QSignalSpy spoken(window->announcer(), &Announcer::announced);
        const bool before = window->levelsView()->shown();
        QTest::keyClick(window->windowHandle(), Qt::Key_L);
        QTest::keyClick(window->windowHandle(), Qt::Key_L);
        const QStringList both{QStringLiteral("Signal levels shown"),
                               QStringLiteral("Signal levels hidden")};
        const QStringList expected = before ? QStringList{both[1], both[0]} : both;
        QCOMPARE(said(spoken), expected);
        QCOMPARE(window->levelsView()->shown(), before);
    }

    // A switch the window lacks is named with those it has; nothing toggles.
    void missingSwitchIsSaid_data() {
        addWindowColumn();
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("spoken");
        const auto &kinds = circuitKinds();
        windowRow(kinds[0]) << "a2"
                            << "No switch A2 in this window; its switches are A0, A1, B0 and B1.";
        windowRow(kinds[1]) << "b4"
                            << "No switch B4 in this window; its switches are A0, A1, B0, B1, "
                               "B2 and B3.";
        windowRow(kinds[2]) << "a3"
                            << "No switch A3 in this window; its switches are A0, A1, A2, B0, "
                               "B1, B2 and B3.";
    }
    void missingSwitchIsSaid() {
        QFETCH(const CircuitKind *, kind);
        QFETCH(QString, keys);
        QFETCH(QString, spoken);
        CircuitWindow *window = kind->window();
        QVERIFY(showActive(window));
        QSignalSpy said(window->announcer(), &Announcer::announced);
        typeKeys(window, keys);
        // With Shift, as Caps Lock types it.
        QTest::keyClick(window->windowHandle(), Qt::Key(Qt::Key_A + keys[0].unicode() - 'a'),
                        Qt::ShiftModifier);
        QTest::keyClick(window->windowHandle(), Qt::Key(Qt::Key_0 + keys[1].digitValue()));
        QCOMPARE(said.size(), 2);
        QCOMPARE(said[0][0].toString(), spoken);
        QCOMPARE(said[1][0].toString(), spoken);
        QVERIFY(!window->SwitchStates.contains(true));
    }

    // S opens the table with the focus in it; it has a row per wire with the probe's name,
    // and follows every toggle: every AND gate and product bit of the 2x2 window for every
    // operand pair, against plain arithmetic.
    void signalsTableFollowsEveryToggle() {
        CircuitWindow *window = fBinMult22;
        QVERIFY(showActive(window));
        QTableWidget *table = signalTable(window);
        QVERIFY(table);
        QVERIFY(table->isHidden());
        QTest::keyClick(window->windowHandle(), Qt::Key_S);
        QVERIFY(table->isVisible());
        QCOMPARE(QApplication::focusWidget(), table);
        QCOMPARE(table->horizontalHeaderItem(2)->text(), QStringLiteral("Value"));
        // 4 inputs, 4 AND gates, two half adders' sums and carries; C0 is A0 · B0.
        QCOMPARE(table->rowCount(), 4 + 4 + 2 + 2);
        QVERIFY(rowNamed(table, QStringLiteral("C0: A0 \u00b7 B0")) >= 0);
        const int carry = rowNamed(table, QStringLiteral("carry into the second half adder"));
        QVERIFY(carry >= 0);
        QCOMPARE(table->item(carry, 1)->text(), QStringLiteral("the first half adder"));
        QCOMPARE(table->item(rowNamed(table, QStringLiteral("A1 from its switch")), 1)->text(),
                 QStringLiteral("switch A1"));

        const auto value = [&](const QString &name) {
            const int row = rowNamed(table, name);
            return row < 0 ? QStringLiteral("no row %1").arg(name) : table->item(row, 2)->text();
        };
        for (int a = 0; a < 4; ++a)
            for (int b = 0; b < 4; ++b) {
                QVERIFY(activateFromAnotherWindow(window)); // all open again
                closeSwitches(window, a, b);
                const QString pair = QStringLiteral("%1 x %2").arg(a).arg(b);
                for (int i = 0; i < 2; ++i)
                    for (int j = 0; j < 2; ++j) {
                        const QString gate = QStringLiteral("A%1 \u00b7 B%2").arg(i).arg(j);
                        const QString name = i + j == 0 ? QStringLiteral("C0: ") + gate : gate;
                        QCOMPARE(value(name) + pair,
                                 QString::number((a >> i) & (b >> j) & 1) + pair);
                    }
                const int product = a * b;
                QCOMPARE(value(QStringLiteral("C1: sum of the first half adder")) + pair,
                         QString::number(product >> 1 & 1) + pair);
                QCOMPARE(value(QStringLiteral("C3: carry of the second half adder")) + pair,
                         QString::number(product >> 3 & 1) + pair);
            }
        // A1 then B1 closed: the last change reached C2 through two gates.
        QVERIFY(activateFromAnotherWindow(window));
        closeSwitches(window, 2, 2);
        const int c2 = rowNamed(table, QStringLiteral("C2: sum of the second half adder"));
        QCOMPARE(table->item(c2, 3)->text(), QStringLiteral("2 gate delays"));
        QCOMPARE(table->item(rowNamed(table, QStringLiteral("B1 from its switch")), 3)->text(),
                 QStringLiteral("0 gate delays"));

        // Read with the table commands: a table whose cells have their column headers.
        QAccessibleInterface *grid = face(table);
        QCOMPARE(grid->role(), QAccessible::Table);
        QAccessibleInterface *cell = grid->tableInterface()->cellAt(c2, 2);
        QVERIFY(cell);
        QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("1"));
        const QList<QAccessibleInterface *> headers =
            cell->tableCellInterface()->columnHeaderCells();
        QCOMPARE(headers.size(), 1);
        const QString header = headers[0]->text(QAccessible::Name);
        // Qt 6.4 makes a new header cell for every call and registers none: ours to delete.
        for (QAccessibleInterface *made : headers)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
        QCOMPARE(header, QStringLiteral("Value"));

        QTest::keyClick(window->windowHandle(), Qt::Key_S);
        QVERIFY(table->isHidden());
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("btClose"));
        QVERIFY(!(table->focusPolicy() & Qt::TabFocus)); // Close is the only tab stop again
    }

    // Every row of the signals table is named, the full adders' inner wires too, and no
    // two rows share a name.
    void everySignalIsNamed_data() { windowRows(); }
    void everySignalIsNamed() {
        QFETCH(const CircuitKind *, kind);
        CircuitWindow *window = kind->window();
        QVERIFY(showActive(window));
        QTest::keyClick(window->windowHandle(), Qt::Key_S);
        QTableWidget *table = signalTable(window);
        QVERIFY(table && table->isVisible());
        QSet<QString> names;
        for (int row = 0; row < table->rowCount(); ++row) {
            const QString name = table->item(row, 0)->text();
            QVERIFY2(!name.isEmpty(), qPrintable(QStringLiteral("row %1").arg(row)));
            QVERIFY2(!names.contains(name), qPrintable(name));
            names.insert(name);
        }
        if (kind->window() == fBinMult43)
            QVERIFY(names.contains(
                QStringLiteral("carry from full adder 1 into full adder 2 of the second adder")));
        QTest::keyClick(window->windowHandle(), Qt::Key_S);
    }

    // Each gate delay of a replay is one sentence of what changed, then when it settled;
    // the caption leaves nothing behind.
    void replayIsSpoken_data() {
        addWindowColumn();
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QStringList>("spoken");
        const auto &kinds = circuitKinds();
        // A1 closed, then B1: the gate A1 · B1 rises, then the second half adder's sum.
        windowRow(kinds[0]) << "a1b1"
                            << QStringList{"Delay 0: B1 rises to 1.",
                                           "Delay 1: no LED changes; signals changing inside: 1.",
                                           "Delay 2: C2 rises to 1.",
                                           "Settled after 2 gate delays; C2 settled last."};
        // A0 closed, then B0: only C0, behind its gate.
        windowRow(kinds[2]) << "a0b0"
                            << QStringList{"Delay 0: B0 rises to 1.", "Delay 1: C0 rises to 1.",
                                           "Settled after 1 gate delay; C0 settled last."};
    }
    void replayIsSpoken() {
        QFETCH(const CircuitKind *, kind);
        QFETCH(QString, keys);
        QFETCH(QStringList, spoken);
        CircuitWindow *window = kind->window();
        QVERIFY(showActive(window));
        typeKeys(window, keys);
        QSignalSpy heard(window->announcer(), &Announcer::announced);
        QTest::keyClick(window->windowHandle(), Qt::Key_R);
        QTRY_VERIFY_WITH_TIMEOUT(!window->replay()->running(), 5000);
        QCOMPARE(said(heard), spoken);
        auto *caption = window->findChild<QLabel *>(QStringLiteral("laReplay"));
        QVERIFY(caption);
        QVERIFY(caption->isHidden());
        QVERIFY2(caption->text().isEmpty(), qPrintable(caption->text()));
    }

    // A glitch is said as one: a product bit that moves away from where it settles.
    void glitchesAreSaid() {
        CircuitWindow *window = fBinMult43;
        QVERIFY(showActive(window));
        QSignalSpy heard(window->announcer(), &Announcer::announced);
        // Every switch closed, each replayed: some toggle of the 4x3 window glitches.
        QStringList all;
        for (const char *bit : {"a0", "a1", "a2", "b0", "b1", "b2", "b3"}) {
            typeKeys(window, QLatin1String(bit));
            heard.clear();
            QTest::keyClick(window->windowHandle(), Qt::Key_R);
            QTRY_VERIFY_WITH_TIMEOUT(!window->replay()->running(), 10000);
            all << said(heard);
        }
        QVERIFY2(all.filter(QStringLiteral("has a glitch")).size() > 0,
                 qPrintable(all.join(u'\n')));
        // Stopped early, a replay does not claim to have settled.
        typeKeys(window, QStringLiteral("a0"));
        heard.clear();
        QTest::keyClick(window->windowHandle(), Qt::Key_R);
        QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
        QVERIFY(said(heard).filter(QStringLiteral("Settled")).isEmpty());
    }

    // Each product LED's description carries its settling delays, as its tooltip does.
    void ledsDescribeTheirDelays() {
        CircuitWindow *window = fBinMult22;
        QVERIFY(showActive(window));
        closeSwitches(window, 2, 2);
        QCOMPARE(face(window->findChild<QWidget *>(QStringLiteral("shLedC2")))
                     ->text(QAccessible::Description),
                 QStringLiteral("C2 = 1, weight 4; settled after 2 gate delays in the last change; "
                                "C3 settles after at most 3 gate delays"));
    }

    // F1 lists what can run now: the replay only once there is a change, its stop only
    // while it runs; every other command with its key always.
    void keyboardHelpListsWhatCanRun_data() {
        addWindowColumn();
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("replaying");
        for (const CircuitKind &kind : circuitKinds()) {
            QTest::addRow("%s fresh", kind.id) << &kind << "" << false;
            QTest::addRow("%s after a toggle", kind.id) << &kind << "a0" << false;
            QTest::addRow("%s replaying", kind.id) << &kind << "a0" << true;
        }
    }
    void keyboardHelpListsWhatCanRun() {
        QFETCH(const CircuitKind *, kind);
        QFETCH(QString, keys);
        QFETCH(bool, replaying);
        CircuitWindow *window = kind->window();
        QVERIFY(showActive(window));
        typeKeys(window, keys);
        if (replaying)
            QTest::keyClick(window->windowHandle(), Qt::Key_R);
        QCOMPARE(window->replay()->running(), replaying);
        const QString help = window->keyboardHelp();
        const QAction *replay = actionOn(window, Qt::Key_R),
                      *stop = actionOn(window, Qt::Key_Escape);
        QVERIFY(replay && stop);
        QCOMPARE(help.contains(QStringLiteral("Replay the last change: R")), !keys.isEmpty());
        QCOMPARE(help.contains(QStringLiteral("Stop the replay: Esc")), replaying);
        for (const QAction *action : screenreader::commands(window)) {
            if (action->shortcut().isEmpty() || action == replay || action == stop)
                continue;
            const QString line = action->text().remove(u'&') + QStringLiteral(": ") +
                                 action->shortcut().toString(QKeySequence::NativeText);
            // What can run now is listed, what cannot (stepping a replay not shown) is not.
            QVERIFY2(help.contains(line) == action->isEnabled(), qPrintable(line));
        }
        window->replay()->stop();
    }

    // The drawing's short captions sit in the circuit pane, so opening the window does not
    // read through them: the bit labels, "+Vs" and every "4-bit FA".
    void shortCaptionsSitInTheCircuit_data() {
        addWindowColumn();
        QTest::addColumn<int>("adders");
        const auto &kinds = circuitKinds();
        windowRow(kinds[0]) << 0;
        windowRow(kinds[1]) << 1;
        windowRow(kinds[2]) << 2;
    }
    void shortCaptionsSitInTheCircuit() {
        QFETCH(const CircuitKind *, kind);
        QFETCH(int, adders);
        CircuitWindow *window = kind->window();
        QVERIFY(showActive(window));
        int captions = 0, adderCaptions = 0;
        for (QLabel *label : window->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
            const QString text = label->text();
            const bool bit = label->objectName().startsWith(QLatin1String("la")) &&
                             label->objectName().size() == 4;
            if (!bit && text != QLatin1String("+Vs") && text != QLatin1String("4-bit FA") &&
                text != QLatin1String("HA"))
                continue;
            ++captions;
            adderCaptions += text == QLatin1String("4-bit FA");
            QAccessibleInterface *parent = face(label)->parent();
            QVERIFY2(parent && parent->text(QAccessible::Name) == QLatin1String("Circuit"),
                     qPrintable(label->objectName() + u' ' + text));
        }
        QCOMPARE(adderCaptions, adders);
        QVERIFY(captions > kind->multiplierBits + kind->multiplicandBits);
    }

    // The 4x3 window's number boxes: each read once by its name, binary digit by digit, and
    // reached by Tab without selecting, so nothing is echoed as selected.
    void numberBoxesReadOnce() {
        TfBinMult43 *window = fBinMult43;
        QVERIFY(showActive(window));
        closeSwitches(window, 7, 15);
        QAccessibleInterface *box = face(window->edResultBin);
        QCOMPARE(box->role(), QAccessible::StaticText);
        QCOMPARE(box->text(QAccessible::Name), QStringLiteral("Result binary 0 1 1 0 1 0 0 1"));
        QVERIFY(box->state().readOnly);
        QVERIFY(!box->textInterface()); // the text would be said again, as a number
        QCOMPARE(face(window->edResultDec)->text(QAccessible::Name), QStringLiteral("Result 105"));
        QCOMPARE(window->edResultBin->text(), QStringLiteral("01101001")); // as drawn
        // Tab stops while a screen reader is on, as readingmode makes them.
        window->edResultDec->setFocusPolicy(Qt::TabFocus);
        window->edResultHex->setFocusPolicy(Qt::TabFocus);
        window->edResultHex->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(window->windowHandle(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), window->edResultDec);
        QVERIFY(!window->edResultDec->hasSelectedText());
        window->edResultDec->setFocusPolicy(Qt::NoFocus);
        window->edResultHex->setFocusPolicy(Qt::NoFocus);
    }

    // As the window shows, its parts tell the screen reader they show, so flat review
    // finds every gate and adder with its value; decorations stay quiet.
    void partsShowToFlatReview_data() { windowRows(); }
    void partsShowToFlatReview() {
        QFETCH(const CircuitKind *, kind);
        CircuitWindow *window = kind->window();
        QList<std::pair<QObject *, QAccessible::Event>> events;
        sent = &events;
        passOn = QAccessible::installUpdateHandler(record);
        const bool shown = showActive(window);
        QTest::qWait(50);
        QAccessible::installUpdateHandler(passOn);
        sent = nullptr;
        QVERIFY(shown);
        QStringList showing;
        for (const auto &[object, type] : std::as_const(events))
            if (type == QAccessible::ObjectShow && object && object->isWidgetType() &&
                object != window && !qobject_cast<AnnouncerVoice *>(object))
                showing << face(object)->text(QAccessible::Name);
        const auto expect = [&](const QString &name) {
            QVERIFY2(showing.contains(name), qPrintable(name + u'\n' + showing.join(u'\n')));
        };
        expect(QStringLiteral("Switch A0"));
        expect(QStringLiteral("A0 and B0: 0"));
        if (kind->multiplierBits == 2 && kind->multiplicandBits == 2)
            expect(QStringLiteral("Half adder: 0 + 0 = sum 0, carry 0"));
        else
            expect(QStringLiteral(
                "4-bit adder, X = 0 0 0 0 (0), Y = 0 0 0 0 (0), sum = 0 0 0 0 (0), carry 0"));
        for (const QString &name : showing)
            QVERIFY2(!name.isEmpty(), "a decoration shows to the screen reader");
    }
};

QTEST_MAIN(TestReadout)
#include "tst_readout.moc"
