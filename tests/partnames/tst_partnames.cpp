// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
// The names of the parts of each circuit, every wording once, as the views say them; and
// the names found in their one translation context at run time.

#include "app/translation.h"
#include "circuits/circuitmodel.h"
#include "partnames/partnames.h"

#include <QTest>
#include <QTranslator>

using namespace partnames;

class TestPartNames : public QObject {
    Q_OBJECT

private slots:
    void names_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        const CircuitModel m42 = CircuitModel::multiply4x2(), m43 = CircuitModel::multiply4x3();
        const auto row = [](const char *tag, const QString &name, const char *expected) {
            QTest::newRow(tag) << name << QString::fromUtf8(expected);
        };
        // The 4x2 circuit has one adder, said without a number; the 4x3 circuit two.
        row("4x2 adder", adder(m42, 0), "the adder");
        row("4x3 first adder", adder(m43, 0), "the first adder");
        row("4x3 second adder", adder(m43, 1), "the second adder");
        row("4x2 4-bit adder", adder(m42, 0, AdderStyle::FourBit), "the 4-bit adder");
        row("4x3 first 4-bit adder", adder(m43, 0, AdderStyle::FourBit), "the first 4-bit adder");
        row("4x3 second 4-bit adder", adder(m43, 1, AdderStyle::FourBit), "the second 4-bit adder");
        row("4x2 caption", adder(m42, 0, AdderStyle::Caption), "4-bit FA");
        row("4x3 first caption", adder(m43, 0, AdderStyle::Caption), "first 4-bit FA");
        row("4x3 second caption", adder(m43, 1, AdderStyle::Caption), "second 4-bit FA");
        row("adder heading", adderHeading(1), "Adder 2");
        row("adder kind", adderKind(), "4-bit adder");
        // The 2x2 circuit's two half adders, and the two of a full adder.
        row("2x2 first half adder", halfAdder(0), "the first half adder");
        row("2x2 second half adder", halfAdder(1), "the second half adder");
        row("2x2 half adder caption", halfAdder(1, HalfAdderStyle::Caption), "second half adder");
        row("2x2 half adder numbered", halfAdder(0, HalfAdderStyle::Numbered), "half adder 1");
        row("2x2 half adder heading", halfAdderHeading(1), "Half adder 2");
        row("half adder kind", halfAdderKind(), "Half adder");
        // Stages count from 1, the least significant first.
        row("full adder", fullAdder(3), "full adder 4");
        // A is the multiplier, B the multiplicand.
        row("AND gate symbol", andGate(1, 0), "A1 · B0");
        row("AND gate spoken", andGate(2, 3, AndGateStyle::Spoken), "A2 and B3");
        row("AND gate named", andGate(1, 0, AndGateStyle::Named), "AND gate of A1 and B0");
        row("multiplier bit", bit(BitKind::Multiplier, 2), "A2");
        row("multiplicand bit", bit(BitKind::Multiplicand, 3), "B3");
        row("product bit", bit(BitKind::Product, 6), "C6");
    }
    void names() {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(name, expected);
    }

    // Looked up in the context lupdate files them under, so a translation reaches them.
    void translated() {
        QVERIFY(!installTranslations({QStringLiteral("de")}).isEmpty());
        const CircuitModel m43 = CircuitModel::multiply4x3();
        QCOMPARE(adder(m43, 1), QStringLiteral("der zweite Addierer"));
        QCOMPARE(halfAdder(0), QStringLiteral("der erste Halbaddierer"));
        QCOMPARE(fullAdder(1), QStringLiteral("Volladdierer 2"));
        QCOMPARE(andGate(1, 0, AndGateStyle::Named), QStringLiteral("UND-Gatter von A1 und B0"));
        for (QTranslator *translator : QCoreApplication::instance()->findChildren<QTranslator *>())
            QCoreApplication::removeTranslator(translator);
    }
};

QTEST_GUILESS_MAIN(TestPartNames)

#include "tst_partnames.moc"
