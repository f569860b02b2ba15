/*
 * Checks the chart window's bar-time arithmetic and its test for a night futures market.
 * CalcNextDateTime has two forms: one steps a date-time key by some seconds, the other finds the
 * bar that a real time belongs to. The table cases of a test run on one window, so a setting made
 * through the probe, the frame paths or the pane lasts into the calls that follow it.
 */
#include "ChartWndIntakeFixture.h"

#include "platform/Paths.h"

#include <QFile>
#include <QTemporaryDir>

namespace bar_time_tests {

using namespace intake_fixture;

using BarTime = ChartWndIntake;

TEST_F(BarTime, TheNextBarStepsByTheCalendar)
{
    struct Case {
        const char* name;
        double key;
        int seconds, mode;
        double next;
    };
    // The mode truncates the key before the step is added. From 9:30:15 plus 300 seconds, mode 2
    // starts at 9:30:00 and gives 9:35:00, mode 3 starts at 9:00:00 and gives 9:05:00, and mode 1
    // gives 9:35:15.
    const Case cases[] = {
        {"minute mode drops the seconds", At(kDay, 93015), 300, 2, At(kDay, 93500)},
        {"hour mode drops minutes and seconds", At(kDay, 93015), 300, 3, At(kDay, 90500)},
        {"other modes keep everything", At(kDay, 93015), 300, 1, At(kDay, 93515)},
        {"over midnight", At(kDay, 235930), 60, 1, At(20240106, 30)},
        {"over a month's end", At(20240131, 235930), 60, 1, At(20240201, 30)},
        {"over a leap day", At(20240228, 235930), 60, 1, At(20240229, 30)},
        {"over a year's end", At(20231231, 235959), 1, 1, At(20240101, 0)},
        {"backwards", At(kDay, 90000), -60, 2, At(20240105, 85900)},
        {"a negative year has no next bar", -At(kDay, 90000), 60, 2, DBL_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(wnd->CalcNextDateTime(c.key, c.seconds, c.mode), c.next);
    }
}

TEST_F(BarTime, ARealTimeFallsIntoTheBarItsStampingSays)
{
    struct Case {
        const char* name;
        double last, real;
        int interval, mode, market, timeLogic;
        double bar;
    };
    // With bars of 300 seconds and the last at 9:05, a trade at 9:07:30 belongs to 9:05 under
    // start stamps and to 9:10 under end stamps. The last bar is truncated by the mode first: in
    // hour mode 9:10:45 counts as 9:00, so 10:45 falls into the 10:00 bar. The case from hour 0 to
    // hour 23 gives the last time back with its 45 seconds intact.
    const Case cases[] = {
        {"same time, start stamps", At(kDay, 90000), At(kDay, 90000), 60, 2, 1001, 0, At(kDay, 90000)},
        {"same time, end stamps", At(kDay, 90000), At(kDay, 90000), 60, 2, 1001, 1, At(kDay, 90100)},
        {"same time, unread setting stamps the end", At(kDay, 90000), At(kDay, 90000), 60, 2, 1001, -1,
         At(kDay, 90100)},
        {"same time on an index, start stamps", At(kDay, 90000), At(kDay, 90000), 60, 2, 1003, 0, At(kDay, 90000)},
        {"same time on an index, end stamps", At(kDay, 90000), At(kDay, 90000), 60, 2, 1003, 1, At(kDay, 90000)},
        {"inside a 5-minute bar, start stamps", At(kDay, 90500), At(kDay, 90730), 300, 2, 1001, 0, At(kDay, 90500)},
        {"inside a 5-minute bar, end stamps", At(kDay, 90500), At(kDay, 90730), 300, 2, 1001, 1, At(kDay, 91000)},
        {"bars later", At(kDay, 90500), At(kDay, 92001), 300, 2, 1001, 0, At(kDay, 92000)},
        {"before the last bar: the truncated last", At(kDay, 91045), At(kDay, 90700), 60, 2, 1001, 1, At(kDay, 91000)},
        {"hour bars truncate the last bar's minutes", At(kDay, 91045), At(kDay, 104500), 3600, 3, 1001, 0,
         At(kDay, 100000)},
        {"last hour 0, real hour 23, same day", At(kDay, 1045), At(kDay, 235900), 60, 2, 1001, 0, At(kDay, 1045)},
        {"hour 24 of the real time is midnight", At(kDay, 0), At(kDay, 240500), 300, 2, 1001, 0, At(kDay, 500)},
        {"across days", At(kDay, 153000), At(20240106, 90200), 60, 2, 1001, 0, At(20240106, 90200)},
        {"no bar length: the last bar", At(kDay, 90000), At(kDay, 91000), 0, 2, 1001, 1, At(kDay, 90000)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set again for each case because the window is shared: 0 stamps a bar with its start, 1
        // with its end, and -1 is expected to act like 1.
        ChartWndIntakeProbe::TimeLogicMode(*wnd) = c.timeLogic;
        EXPECT_EQ(wnd->CalcNextDateTime(c.last, c.real, c.interval, c.mode, c.market), c.bar);
    }
}

TEST_F(BarTime, EqualHoursOnDifferentDaysAreLoggedAndStillComputed)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString log = folder.filePath(QStringLiteral("DateChangeLog.txt"));
    ChartWndIntakeProbe::SetLogFile(*wnd, log);
    // This date appears as nLogin in the expected log line.
    ChartWndIntakeProbe::TodayDate(*wnd) = 20240106;
    ChartWndIntakeProbe::TimeLogicMode(*wnd) = 0;
    EXPECT_EQ(wnd->CalcNextDateTime(At(kDay, 100000), At(20240106, 100200), 60, 2, 1001), At(20240106, 100200));
    // Other hours write nothing.
    wnd->CalcNextDateTime(At(kDay, 100000), At(kDay, 110200), 60, 2, 1001);
    // Read only after both calls, so a line written by the second one, with hours 10 and 11, would
    // break the exact comparison below.
    QFile file(ResolvePath(log));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()),
              QStringLiteral("[<005930>CalcNextDateTime]nLogin-20240106 @ nLastDay-5,nLastHour-10,nRealDay-6,"
                             "nRealHour-10\r\n"));
}

TEST_F(BarTime, OnlyTheNightSessionOfTheFuturesExchangeIsACMEMarket)
{
    struct Case {
        const char* screen;
        int market, cme;
    };
    // The answer depends on screen and market together: 44 counts on screen 0501, while 14 counts
    // on 1412 but not on 0501 or 1415.
    for (const Case& c :
         {Case{"0501", 44, 1}, Case{"0501", 14, 0}, Case{"1412", 14, 1}, Case{"1412", 1001, 0}, Case{"1415", 14, 0}}) {
        SCOPED_TRACE(testing::Message() << c.screen << " " << c.market);
        wnd->SetFramePaths({}, {}, QString::fromLatin1(c.screen), &control, ChartFrameOwner::Chart);
        EXPECT_EQ(wnd->IsCMEMarket(c.market), c.cme);
    }
    // The main pane's night-market setting makes market 14 one on any screen, and no other market.
    wnd->SetFramePaths({}, {}, QStringLiteral("0501"), &control, ChartFrameOwner::Chart);
    // On screen 0501 market 14 was refused above, so the change to 1 can only come from the pane's
    // setting. Setting it back to 0 shows that the answer is not remembered.
    wnd->GetBasicBlock()->SetFormNightMarket(1);
    EXPECT_EQ(wnd->IsCMEMarket(14), 1);
    EXPECT_EQ(wnd->IsCMEMarket(1001), 0);
    wnd->GetBasicBlock()->SetFormNightMarket(0);
    EXPECT_EQ(wnd->IsCMEMarket(14), 0);
}

} // namespace bar_time_tests
