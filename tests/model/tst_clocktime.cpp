// The clock's count and its text.

#include "XwdClockTime.h"

#include <QtTest>

class TstClockTime : public QObject {
    Q_OBJECT

private slots:
    void clockText_data()
    {
        QTest::addColumn<int>("hours");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<QString>("text");
        // Each row starts from seconds and hours and applies ticks calls of NextSecond: seconds
        // run from 0 to 3599 within an hour and hours from 0 to 9, so 9 h 3599 s plus one second
        // wraps to 0:00:00.
        QTest::newRow("start") << 0 << 0 << 0 << "0:00:00";
        QTest::newRow("one second") << 0 << 0 << 1 << "0:00:01";
        QTest::newRow("75 seconds") << 0 << 0 << 75 << "0:01:15";
        QTest::newRow("an hour") << 0 << 0 << 3600 << "1:00:00";
        QTest::newRow("end of an hour") << 3 << 3598 << 1 << "3:59:59";
        QTest::newRow("next hour") << 3 << 3599 << 1 << "4:00:00";
        QTest::newRow("last second") << 9 << 3598 << 1 << "9:59:59";
        QTest::newRow("round again") << 9 << 3599 << 1 << "0:00:00";
        QTest::newRow("past the round") << 9 << 3599 << 62 << "0:01:01";
    }

    void clockText()
    {
        QFETCH(int, hours);
        QFETCH(int, seconds);
        QFETCH(int, ticks);
        QFETCH(QString, text);
        // The seconds come first in the initialiser, then the hours.
        TClockTime t{seconds, hours};
        for (int i = 0; i < ticks; ++i)
            t = NextSecond(t);
        QCOMPARE(ClockText(t), text);
        QVERIFY(t.ClockSeconds >= 0 && t.ClockSeconds < 3600);
        QVERIFY(t.ClockHours >= 0 && t.ClockHours < 10);
    }

    void tenHoursComeRound()
    {
        TClockTime t{1234, 5};
        // 36000 ticks is exactly one round of ten hours, so the start time of 5 h 1234 s (5:20:34)
        // comes back.
        for (int i = 0; i < 10 * 3600; ++i)
            t = NextSecond(t);
        QCOMPARE(ClockText(t), QStringLiteral("5:20:34"));
    }
};

QTEST_GUILESS_MAIN(TstClockTime)
#include "tst_clocktime.moc"
