// SPDX-FileCopyrightText: 2027 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later

// The announcer over a long lesson: every message a notification of its own, yet nothing
// piles up per message, and a message is spoken once, never read again with its window.

#include "resident.h"
#include "screenreader/announcer.h"

#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QTest>

using memorytest::residentKiB;

namespace {

constexpr qint64 AllowedGrowthKiB = 1024;

QString wordsOf(QWidget *voice) {
    return QAccessible::queryAccessibleInterface(voice)->text(QAccessible::Name);
}

void sendTo(QWidget *window, QEvent::Type type) {
    QEvent event(type);
    QCoreApplication::sendEvent(window, &event);
}

} // namespace

class TestAnnouncements : public QObject {
    Q_OBJECT

private slots:
    // Many thousands of messages in one window left open, then through show and hide
    // cycles: the live voices stay few and the resident memory flat.
    void manyMessagesPileNothingUp() {
        QWidget window;
        auto *announcer = new Announcer(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        int most = 0;
        const auto speak = [&](int count, int from) {
            for (int i = 0; i < count; ++i) {
                announcer->announce(
                    QStringLiteral("A%1 closed. Product %2").arg(i % 4).arg(from + i));
                most = std::max(most, int(window.findChildren<AnnouncerVoice *>().size()));
                if (i % 100 == 0)
                    QCoreApplication::processEvents();
            }
        };
        speak(5000, 0);
        const qint64 warmKiB = residentKiB();
        speak(20000, 5000);
        const qint64 openKiB = residentKiB();
        qInfo("one open window, 20,000 messages: %lld KiB to %lld KiB (%+lld KiB), at most %d "
              "voices",
              warmKiB, openKiB, openKiB - warmKiB, most);
        QVERIFY2(most <= Announcer::MaxVoices, qPrintable(QString::number(most)));
        QVERIFY(openKiB - warmKiB <= AllowedGrowthKiB);

        for (int cycle = 0; cycle < 2000; ++cycle) {
            window.hide();
            QCOMPARE(window.findChildren<AnnouncerVoice *>().size(), 0);
            window.show();
            speak(5, cycle);
        }
        const qint64 cycledKiB = residentKiB();
        qInfo("2,000 show and hide cycles of 5 messages: %lld KiB to %lld KiB (%+lld KiB)", openKiB,
              cycledKiB, cycledKiB - openKiB);
        QVERIFY(cycledKiB - openKiB <= AllowedGrowthKiB);
    }

    // Each message keeps its own words for a screen reader that asks late; when the focus
    // comes back, nothing said before it left is there to be read again.
    void eachMessageIsSpokenOnce() {
        QWidget window;
        auto *announcer = new Announcer(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        announcer->announce(QStringLiteral("B1 closed."));
        QPointer<QWidget> first = announcer->voice();
        announcer->announce(QStringLiteral("B2 closed."));
        QPointer<QWidget> second = announcer->voice();
        QCOMPARE(wordsOf(first), QStringLiteral("B1 closed."));
        QCOMPARE(wordsOf(second), QStringLiteral("B2 closed."));
        QTest::qWait(1100);

        // A message said as the window opens, just before it takes the focus, survives
        // the activation; those said before the focus left do not.
        announcer->announce(QStringLiteral("The window opens."));
        QPointer<QWidget> opening = announcer->voice();
        sendTo(&window, QEvent::WindowActivate);
        QVERIFY(opening && opening->isVisible());
        QVERIFY(!first && !second);
        QTest::qWait(1100);
        sendTo(&window, QEvent::WindowDeactivate);
        sendTo(&window, QEvent::WindowActivate);
        QVERIFY(!opening);
        QCOMPARE(window.findChildren<AnnouncerVoice *>().size(), 0);
    }
};

QTEST_MAIN(TestAnnouncements)
#include "tst_announcements.moc"
