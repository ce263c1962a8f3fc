// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later

// The font configuration read on a thread of its own before the application exists, as the
// program's main() does: Qt must then find every face the layouts ask for, as without it.

#include "app/fontwarmup.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>

class TestFontWarmUp : public QObject {
    Q_OBJECT

private slots:
    void theLayoutsFacesAreFound_data() {
        QTest::addColumn<QString>("family");
        QTest::newRow("explanations and grids") << QStringLiteral("Inconsolata");
        QTest::newRow("window font") << QStringLiteral("DejaVu Sans");
    }
    void theLayoutsFacesAreFound() {
        QFETCH(QString, family);
        QVERIFY(QFontDatabase::families().contains(family));
        QFont font(family);
        font.setPixelSize(17);
        QCOMPARE(QFontInfo(font).family(), family);
        QVERIFY(QFontMetrics(font).horizontalAdvance(QStringLiteral("A0")) > 0);
    }

    // One that is never waited for still ends with its reading done, not with the
    // program aborted.
    void aWarmUpNotWaitedForEndsCleanly() {
        { FontConfigurationWarmUp again; }
        QVERIFY(!QFontDatabase::families().isEmpty());
    }
};

int main(int argc, char *argv[]) {
    FontConfigurationWarmUp fonts;
    QApplication app(argc, argv);
    fonts.wait();
    TestFontWarmUp test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fontwarmup.moc"
