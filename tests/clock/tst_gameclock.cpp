// The clock window: its face, and how showing, ticking, pausing and
// resetting move its time, with the timer's ticks simulated.

#include "XwdGameClockUnit.h"

#include <QLabel>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

namespace {

// One second of the timer: it only ticks while it is on.
void Tick(TGameClockForm& clock, int seconds)
{
    // Each tick calls the timer's handler directly, so no real second passes and no event loop
    // runs. The isActive check makes ticks after a pause do nothing: in "pause keeps the time",
    // the t5 after the pause leaves the face at 0:00:03.
    for (int i = 0; i < seconds; ++i)
        if (clock.Timer1->isActive())
            clock.Timer1Timer();
}

} // namespace

class TestGameClock : public QObject {
    Q_OBJECT

private slots:
    // A new clock is hidden, yet its timer is already running and its face reads zero.
    void face()
    {
        TGameClockForm clock;
        QVERIFY(clock.isHidden());
        QCOMPARE(clock.windowTitle(), QStringLiteral("Clock"));
        QVERIFY(clock.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(clock.windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(clock.size(), QSize(115, 26));
        QCOMPARE(clock.Image1->geometry(), QRect(0, 0, 115, 26));
        QVERIFY(!clock.Image1->pixmap().isNull());
        QCOMPARE(clock.TimeLbl->geometry(), QRect(30, 2, 69, 22));
        QCOMPARE(clock.TimeLbl->text(), QStringLiteral("0:00:00"));
        const QFont font = clock.TimeLbl->font();
        QCOMPARE(font.family(), QStringLiteral("Arial"));
        QVERIFY(font.bold());
        QCOMPARE(font.pixelSize(), 19);
        QCOMPARE(clock.TimeLbl->palette().color(QPalette::WindowText), QColor(Qt::yellow));
        QVERIFY(!clock.TimeLbl->autoFillBackground());
        QCOMPARE(clock.PauseBtn->geometry(), QRect(1, 3, 20, 20));
        QVERIFY(!clock.PauseBtn->icon().isNull());
        QCOMPARE(clock.PauseBtn->toolTip(), QStringLiteral("Pause clock"));
        QCOMPARE(clock.Timer1->interval(), 1000);
        QVERIFY(clock.Timer1->isActive());

        // The yellow time stands on the picture.
        clock.SetTime(TClockTime{8 * 60 + 8, 8});
        // The "last" step shows that {3599, 9} reads 9:59:59, so {8 * 60 + 8, 8} puts 8:08:08 on
        // the face. The grab draws the widget off screen. Counting pure yellow pixels inside the
        // label's rectangle (x 30 to 98, y 2 to 23) shows the digits really reach the picture. A
        // floor of 40 pixels still lets the font vary.
        const QImage shot = clock.grab().toImage();
        int yellow = 0;
        for (int y = 2; y < 24; ++y)
            for (int x = 30; x < 99; ++x)
                yellow += shot.pixelColor(x, y) == QColor(Qt::yellow);
        QVERIFY2(yellow > 40, qPrintable(QString::number(yellow)));
        // The point (60, 1) lies just above the label's top edge at y 2, so it must show the
        // picture and not the yellow of the time.
        QVERIFY(shot.pixelColor(60, 1) != QColor(Qt::yellow));
    }

    // Steps: "show", "hide", "pause" (a press of the pause button), "reset",
    // "tN" (N seconds of the timer), "last" (set to 9:59:59).
    void steps_data()
    {
        // Each row gives the steps, then the face text and the timer state expected at the end.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("running");
        QTest::newRow("one second") << QStringList{"show", "t1"} << "0:00:01" << true;
        QTest::newRow("an hour and a bit") << QStringList{"show", "t3675"} << "1:01:15" << true;
        // One tick after {3599, 9} wraps the face to 0:00:00 instead of going on to 10:00:00, and
        // the clock keeps running.
        QTest::newRow("round after 9:59:59") << QStringList{"show", "last", "t1"} << "0:00:00" << true;
        QTest::newRow("pause keeps the time") << QStringList{"show", "t3", "pause", "t5"} << "0:00:03"
                                              << false;
        QTest::newRow("resume goes on from it")
            << QStringList{"show", "t3", "pause", "t5", "pause", "t2"} << "0:00:05" << true;
        // A reset sets the face back to zero but does not restart the timer, so the three later
        // ticks do nothing.
        QTest::newRow("reset while paused stays paused")
            << QStringList{"show", "t4", "pause", "reset", "t3"} << "0:00:00" << false;
        QTest::newRow("reset while running runs on") << QStringList{"show", "t4", "reset", "t3"}
                                                      << "0:00:03" << true;
        // Showing the clock again zeroes it and starts it, even though it was paused when it was
        // hidden.
        QTest::newRow("showing again starts from zero")
            << QStringList{"show", "t9", "pause", "hide", "show", "t2"} << "0:00:02" << true;
        QTest::newRow("hiding does not stop it") << QStringList{"show", "t2", "hide"} << "0:00:02" << true;
    }

    void steps()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, text);
        QFETCH(bool, running);
        // The clock is placed in a host that is already shown, so its show and hide steps switch a
        // child widget and do not open a window of its own.
        QWidget host;
        TGameClockForm clock;
        clock.setParent(&host);
        host.show();
        // Any step that is not one of the named words is read as "tN": mid(1) drops the 't'. A
        // word that does not parse gives toInt 0 and so ticks nothing.
        for (const QString& step : steps) {
            if (step == QLatin1String("show"))
                clock.show();
            else if (step == QLatin1String("hide"))
                clock.hide();
            else if (step == QLatin1String("pause"))
                clock.PauseBtn->click();
            else if (step == QLatin1String("reset"))
                clock.ResetClock();
            else if (step == QLatin1String("last"))
                clock.SetTime(TClockTime{3599, 9});
            else
                Tick(clock, step.mid(1).toInt());
        }
        // The face, the timer state and the tooltip must all agree at the end of the steps.
        QCOMPARE(clock.TimeLbl->text(), text);
        QCOMPARE(clock.Timer1->isActive(), running);
        // The hint names what the next press does.
        QCOMPARE(clock.PauseBtn->toolTip(), QString::fromLatin1(running ? "Pause clock" : "Start clock"));
    }
};

QTEST_MAIN(TestGameClock)
#include "tst_gameclock.moc"
