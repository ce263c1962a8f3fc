// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later

// The exercises without a window: seeded sets, marking against a circuit's state, and
// exercise files. What is right is worked out here by plain arithmetic.

#include "circuits/circuitstate.h"
#include "exercise/exercises.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// One pair of operand widths to test: multiplierBits is the width of a, multiplicandBits that of
// b, in the order CircuitModel::forOperands takes them. The name becomes the label of a data row.
struct Circuit {
    const char *name;
    int multiplierBits, multiplicandBits;
};
// The names put the multiplicand's width first, the fields the multiplier's: "42" is a 2-bit a and
// a 4-bit b. Swapping the numbers to match the name would test another circuit.
constexpr Circuit Circuits[] = {{"22", 2, 2}, {"42", 2, 4}, {"43", 3, 4}};

// A's bits from A0, then B's, as the window's LEDs give them.
std::vector<bool> inputs(const CircuitModel &model, int a, int b) {
    std::vector<bool> bits;
    // The model's widths set the length, so bits of a or b above them are dropped. In the 4x3
    // circuit 3 bits of a come first and B0 stands at index 3.
    for (int bit = 0; bit < model.multiplierBits(); ++bit)
        bits.push_back(a >> bit & 1);
    for (int bit = 0; bit < model.multiplicandBits(); ++bit)
        bits.push_back(b >> bit & 1);
    return bits;
}

// The state a window stands in once an exercise's operands are checked: one change from
// all switches open.
CircuitState stateFor(int multiplierBits, int multiplicandBits, int a, int b) {
    CircuitState state(CircuitModel::forOperands(multiplierBits, multiplicandBits));
    // Delays are counted from this starting point, so the reset has to come before the operands
    // are applied. The delays expected in marking_data hold for a change from all inputs at 0.
    state.reset(std::vector<bool>(static_cast<std::size_t>(state.model().inputCount()), false));
    state.toggle(inputs(state.model(), a, b));
    return state;
}

// Lowest bit first, so the index is the number of the product bit: bitsOf(6, 4) gives false, true,
// true, false for C0 to C3. Bits from count upwards are dropped.
QList<bool> bitsOf(int value, int count) {
    QList<bool> bits;
    for (int bit = 0; bit < count; ++bit)
        bits << (value >> bit & 1);
    return bits;
}

} // namespace

// Qt Test runs a slot once per row of the slot with the same name and _data added; missingFile has
// none and runs once. The tests build their own models and states, so none depends on another
// having run.
class TestExercises : public QObject {
    Q_OBJECT

private slots:
    void seededSets_data();
    void seededSets();
    void switchesAcceptEveryPair_data();
    void switchesAcceptEveryPair();
    void marking_data();
    void marking();
    void files_data();
    void files();
    void missingFile();
};

// Also fills the table for switchesAcceptEveryPair, so the column names and types must match what
// both tests fetch.
void TestExercises::seededSets_data() {
    QTest::addColumn<int>("multiplierBits");
    QTest::addColumn<int>("multiplicandBits");
    for (const Circuit &circuit : Circuits)
        QTest::newRow(circuit.name) << circuit.multiplierBits << circuit.multiplicandBits;
}

// The same seed gives the same set, another seed another; each exercise is in range, the
// set grows harder in the fixed order, and each product has its one answer.
void TestExercises::seededSets() {
    QFETCH(int, multiplierBits);
    QFETCH(int, multiplicandBits);
    const CircuitModel model = CircuitModel::forOperands(multiplierBits, multiplicandBits);
    const int maxA = (1 << multiplierBits) - 1, maxB = (1 << multiplicandBits) - 1;
    const QList<Exercise> set = exercises::generate(model, 42);
    QCOMPARE(set.size(), 10);
    // A second call with the same seed must give an equal list, so nothing may carry over from the
    // call before.
    QCOMPARE(exercises::generate(model, 42), set);
    // Ten other seeds, 43 to 52, are tried. Two seeds may happen to give the same set, so one
    // match is let through.
    int differing = 0;
    for (quint32 seed = 43; seed < 53; ++seed)
        differing += exercises::generate(model, seed) != set;
    QCOMPARE_GE(differing, 9);

    const Exercise::Kind order[] = {Exercise::Product, Exercise::Product, Exercise::Product,
                                    Exercise::Product, Exercise::Product, Exercise::Switches,
                                    Exercise::Wire,    Exercise::Wire,    Exercise::Delay,
                                    Exercise::Delay};
    for (int i = 0; i < 10; ++i) {
        const Exercise &exercise = set[i];
        QCOMPARE(exercise.kind, order[i]);
        if (exercise.kind == Exercise::Switches) {
            // This kind is set by its target alone, so the operand checks below are skipped. A
            // target of 0 is ruled out; the largest in the 2x2 circuit is 3 × 3 = 9.
            QVERIFY(exercise.target >= 1 && exercise.target <= maxA * maxB);
            continue;
        }
        // The first three exercises keep both operands to 3 at most, and 0 never appears. In the
        // 4x3 circuit b may be 1 to 3 at first and 1 to 15 from the fourth on; in the 2x2 circuit
        // both limits are 3.
        QVERIFY(exercise.a >= 1 && exercise.a <= (i < 3 ? std::min(3, maxA) : maxA));
        QVERIFY(exercise.b >= 1 && exercise.b <= (i < 3 ? std::min(3, maxB) : maxB));
        if (exercise.kind == Exercise::Wire) {
            const SignalKind kind =
                model.signalSlots()[static_cast<std::size_t>(exercise.slot)].kind;
            // The wire asked about must lie inside the circuit, neither an input nor a product
            // bit.
            QVERIFY(kind != SignalKind::Input && kind != SignalKind::Product);
        }
        // C0 is never asked in a generated set: the 2x2 circuit allows C1 to C3.
        if (exercise.kind == Exercise::Delay)
            QVERIFY(exercise.bit >= 1 && exercise.bit < multiplierBits + multiplicandBits);
        const CircuitState state =
            stateFor(multiplierBits, multiplicandBits, exercise.a, exercise.b);
        // Only products are compared here, as decimal text. The values of wires and delays are
        // tested through mark() in marking().
        if (exercise.kind == Exercise::Product)
            QCOMPARE(exercises::rightAnswer(exercise, state),
                     QString::number(exercise.a * exercise.b));
    }
}

void TestExercises::switchesAcceptEveryPair_data() {
    // Same circuits, same columns: the test fetches the two widths under the names used there.
    seededSets_data();
}

// Every product the window can make, against every switch setting: right exactly where
// the setting multiplies to it, and the answer the summary gives lists just those pairs.
void TestExercises::switchesAcceptEveryPair() {
    QFETCH(int, multiplierBits);
    QFETCH(int, multiplicandBits);
    const int maxA = (1 << multiplierBits) - 1, maxB = (1 << multiplicandBits) - 1;
    // A set, since many settings share a product: the 16 settings of the 2x2 circuit give just 0,
    // 1, 2, 3, 4, 6 and 9. Unlike in generated sets, 0 is a target here.
    QSet<int> products;
    for (int a = 0; a <= maxA; ++a)
        for (int b = 0; b <= maxB; ++b)
            products.insert(a * b);
    // Filled with a rising and then b rising, and later compared as joined text, so the loop order
    // is part of what is expected: 6 in the 2x2 circuit must read "2 × 3, 3 × 2".
    QHash<int, QStringList> pairs;
    for (int a = 0; a <= maxA; ++a) {
        for (int b = 0; b <= maxB; ++b) {
            const CircuitState state = stateFor(multiplierBits, multiplicandBits, a, b);
            for (int target : std::as_const(products)) {
                Exercise exercise;
                exercise.kind = Exercise::Switches;
                exercise.target = target;
                // The answer is left empty because the switches are the answer: the verdict has to
                // come from the state.
                const bool right = exercises::mark(exercise, {}, state).right;
                if (right != (a * b == target))
                    QFAIL(qPrintable(QStringLiteral("%1 × %2 marked %3 for %4")
                                         .arg(a)
                                         .arg(b)
                                         .arg(right ? "right" : "wrong")
                                         .arg(target)));
            }
            pairs[a * b] << QStringLiteral("%1 × %2").arg(a).arg(b);
        }
    }
    // One state with all switches open serves every target, so the list of pairs must follow from
    // the target and the widths, not from how the switches stand.
    const CircuitState state = stateFor(multiplierBits, multiplicandBits, 0, 0);
    for (int target : std::as_const(products)) {
        Exercise exercise;
        exercise.kind = Exercise::Switches;
        exercise.target = target;
        QCOMPARE(exercises::rightAnswer(exercise, state), pairs[target].join(", "));
    }
}

void TestExercises::marking_data() {
    QTest::addColumn<int>("multiplierBits");
    QTest::addColumn<int>("multiplicandBits");
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<QList<bool>>("predicted");
    QTest::addColumn<int>("number"); // -1: none typed
    QTest::addColumn<bool>("right");
    // Stays empty for wires and delays, which are marked as a whole.
    QTest::addColumn<QList<bool>>("bitRight");

    const auto product = [](int a, int b) { return Exercise{Exercise::Product, a, b}; };
    const QList<bool> none;
    const QList<bool> all4 = {true, true, true, true};
    // 3 × 2 = 6 = 0110 in the 2x2 circuit.
    QTest::newRow("all right") << 2 << 2 << product(3, 2) << bitsOf(6, 4) << -1 << true << all4;
    // 9 is 1001, the reverse of 0110 in all four bits.
    QTest::newRow("all wrong") << 2 << 2 << product(3, 2) << bitsOf(9, 4) << -1 << false
                               << QList<bool>{false, false, false, false};
    // 6 ^ 4 is 2, or 0010: C2 alone is flipped, so the third mark is the wrong one.
    QTest::newRow("one bit wrong") << 2 << 2 << product(3, 2) << bitsOf(6 ^ 4, 4) << -1 << false
                                   << QList<bool>{true, true, false, true};
    // Four dark LEDs are a full answer, so leaving all of them alone is right when the product is
    // 0.
    QTest::newRow("nothing predicted of 0")
        << 2 << 2 << product(0, 3) << bitsOf(0, 4) << -1 << true << all4;
    // With no LEDs predicted, the marks per bit are taken from the typed number's own bits.
    QTest::newRow("typed product") << 2 << 2 << product(3, 2) << none << 6 << true << all4;
    // 22 has the bits of 6 and one more the product cannot have.
    QTest::newRow("typed product too large")
        << 2 << 2 << product(3, 2) << none << 22 << false << all4;
    // 7 × 15 = 105 = 1101001 in the 4x3 circuit; C1 predicted lit.
    QTest::newRow("4x3 one bit wrong")
        << 3 << 4 << product(7, 15) << bitsOf(105 | 2, 7) << -1 << false
        << QList<bool>{true, false, true, true, true, true, true};

    // The AND gate of A1 and B2 carries a1 · b2.
    const CircuitModel model43 = CircuitModel::forOperands(3, 4);
    // The operands are a = 2 (binary 10) and b = 4 (binary 100), so A1 and B2 are both 1 and the
    // gate gives 1.
    const Exercise wire{Exercise::Wire, 2, 4, model43.slotOf(SignalKind::And, 1, 2)};
    QTest::newRow("wire right") << 3 << 4 << wire << none << 1 << true << none;
    QTest::newRow("wire wrong") << 3 << 4 << wire << none << 0 << false << none;
    // No answer counts as wrong; it must not be taken for a 0.
    QTest::newRow("wire unanswered") << 3 << 4 << wire << none << -1 << false << none;
    Exercise wireLow = wire;
    // 3 is 011, so B2 is 0 and the same gate now gives 0. This also shows that a typed 0 is a real
    // answer.
    wireLow.b = 3;
    QTest::newRow("wire at 0") << 3 << 4 << wireLow << none << 0 << true << none;

    // 3 × 3 from all open in the 2x2 circuit: C0 is one AND gate, so 1 delay; C3 is the
    // second half adder's carry of A1·B1 and the first half adder's carry, 3 delays.
    Exercise delay{Exercise::Delay, 3, 3};
    delay.bit = 3;
    QTest::newRow("delay right") << 2 << 2 << delay << none << 3 << true << none;
    QTest::newRow("delay wrong") << 2 << 2 << delay << none << 2 << false << none;
    // The rows above hold their own copies of the exercise, so changing the bit here leaves them
    // as they were.
    delay.bit = 0;
    QTest::newRow("delay of C0") << 2 << 2 << delay << none << 1 << true << none;
}

// Predictions against the circuit's own state: the marks per bit and the verdict.
void TestExercises::marking() {
    QFETCH(int, multiplierBits);
    QFETCH(int, multiplicandBits);
    QFETCH(Exercise, exercise);
    QFETCH(QList<bool>, predicted);
    QFETCH(int, number);
    QFETCH(bool, right);
    QFETCH(QList<bool>, bitRight);
    const CircuitState state = stateFor(multiplierBits, multiplicandBits, exercise.a, exercise.b);
    // A negative number in the table becomes an absent one, while 0 is passed on as typed.
    Answer answer{predicted, number < 0 ? std::nullopt : std::optional<int>(number)};
    const Marking marking = exercises::mark(exercise, answer, state);
    // The verdict is checked apart from the bits because they can differ: 22 typed for 6 has all
    // four bits right and is still wrong.
    QCOMPARE(marking.right, right);
    QCOMPARE(marking.bitRight, bitRight);
}

void TestExercises::files_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<Exercise>>("loaded");
    QTest::addColumn<QStringList>("problems");

    const CircuitModel model = CircuitModel::forOperands(2, 2);
    // Fields run kind, a, b, slot, while a line in the file names the gate before the operands.
    Exercise wire{Exercise::Wire, 1, 3, model.slotOf(SignalKind::And, 1, 0)};
    Exercise switches{Exercise::Switches};
    switches.target = 4;
    Exercise delay{Exercise::Delay, 1, 2};
    delay.bit = 2;
    // Also covers indented lines, keywords and bit names in either case, and comments after an
    // exercise. Blank and comment lines add neither an exercise nor a problem.
    QTest::newRow("every kind") << "product 2 3\n"
                                   "# a comment, then a blank line\n"
                                   "\n"
                                   "  WIRE A1·B0 1 3   # trailing comment\n"
                                   "switches 4\n"
                                   "delay c2 1 2\n"
                                << QList<Exercise>{{Exercise::Product, 2, 3}, wire, switches, delay}
                                << QStringList{};
    QTest::newRow("wire with a star") << "wire A1*B0 1 3" << QList<Exercise>{wire} << QStringList{};
    QTest::newRow("bad line") << "product 2 3\nmultiply 2 3\n"
                              << QList<Exercise>{}
                              << QStringList{"Line 2: unknown exercise \"multiply\"; use "
                                             "product, wire, switches or delay"};
    QTest::newRow("bad number") << "product 2 x" << QList<Exercise>{}
                                << QStringList{"Line 1: \"x\" is not a number"};
    // Two bits hold 0 to 3, so 4 is the first value too large for A. Lines are counted from 1, and
    // the valid first line is not loaded either.
    QTest::newRow("number out of range") << "product 1 1\nproduct 4 1" << QList<Exercise>{}
                                         << QStringList{"Line 2: A 4 is outside 0 to 3"};
    // -1 is read as a number and then refused by its range, whose upper end is 3 × 3 = 9.
    QTest::newRow("negative") << "switches -1" << QList<Exercise>{}
                              << QStringList{"Line 1: The product -1 is outside 0 to 9"};
    QTest::newRow("words missing")
        << "product 1" << QList<Exercise>{} << QStringList{"Line 1: write it as \"product A B\""};
    // The 2x2 circuit has A0 and A1, and C0 to C3. Two problems are expected, so reading must go
    // on after the first bad line.
    QTest::newRow("no such gate") << "wire A3·B0 1 1\ndelay C4 1 1" << QList<Exercise>{}
                                  << QStringList{"Line 1: this circuit has no AND gate \"A3·B0\"",
                                                 "Line 2: this circuit has no product bit \"C4\""};
    QTest::newRow("empty") << "" << QList<Exercise>{}
                           << QStringList{"The file holds no exercises."};
    QTest::newRow("comments only")
        << "# nothing\n\n   \n"
        << QList<Exercise>{} << QStringList{"The file holds no exercises."};
    QTest::newRow("very long line")
        << "product 1 1\nproduct 1 1" + QString(300, ' ') + "\nproduct 1" << QList<Exercise>{}
        << QStringList{"Line 2: longer than 200 characters", "Line 3: write it as \"product A B\""};
}

// Every bad line is reported with its number and reason, and any problem loads nothing;
// a good file loads exactly what it says.
void TestExercises::files() {
    QFETCH(QString, text);
    QFETCH(QList<Exercise>, loaded);
    QFETCH(QStringList, problems);
    QTemporaryDir dir;
    const QString fileName = dir.filePath("set.txt");
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The text holds "·", which takes two bytes in UTF-8, so the loader has to decode the file as
    // UTF-8 to find the gate.
    file.write(text.toUtf8());
    // Closing writes out what is still buffered; without it load() could read an empty or partial
    // file.
    file.close();
    const exercises::FileResult result = exercises::load(fileName, CircuitModel::forOperands(2, 2));
    // Compared before the exercises, so a failing row shows the loader's messages first.
    QCOMPARE(result.problems, problems);
    QCOMPARE(result.exercises, loaded);
}

void TestExercises::missingFile() {
    const exercises::FileResult result =
        exercises::load("/nonexistent/set.txt", CircuitModel::forOperands(2, 2));
    QVERIFY(result.exercises.isEmpty());
    QCOMPARE(result.problems.size(), 1);
    // Only the start is fixed: the reason after the colon may differ between systems.
    QVERIFY2(result.problems[0].startsWith("/nonexistent/set.txt cannot be read: "),
             qPrintable(result.problems[0]));
}

// Starts a core application without the GUI, so these tests need no display and must not create
// widgets.
QTEST_GUILESS_MAIN(TestExercises)
#include "tst_exercises.moc"
