/*
 * Feeds blocks of records to a chart window and checks what follows their storing: session times,
 * the query date, the stamps of the last bars, the received mark, requests to the host and the
 * date change log. A test picks the market with Item and the bar kind with Period, presets window
 * state through ChartWndIntakeProbe, sends records with Receive and reads the state back. The
 * cases of a table run on the same window, so what one case leaves behind reaches the next unless
 * the loop sets it again.
 */
#include "ChartWndIntakeFixture.h"

#include "ChartKernel/ChartPaths.h"
#include "ChartKernel/TimeValues.h"

#include "platform/Paths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace intake_finish_tests {

using namespace intake_fixture;

using ChartWndReceiveFinish = ChartWndIntake;

// Period and market must both allow the loading. With market 1001, periods 1, 2 and 4 load while 0
// and 5 do not; markets 1193, 111, 112 and 1013 stay out even at period 2, which does load for
// 1001.
TEST_F(ChartWndReceiveFinish, SessionTimesAreLoadedExceptForMarketsWithoutThem)
{
    struct Case {
        int market, period;
        bool loaded;
    };
    for (const Case& c :
         {Case{1001, 2, true}, Case{1001, 1, true}, Case{1001, 4, true}, Case{1001, 0, false}, Case{1001, 5, false},
          Case{1193, 2, false}, Case{111, 2, false}, Case{112, 2, false}, Case{1013, 2, false}}) {
        SCOPED_TRACE(testing::Message() << c.market << " " << c.period);
        Item(QStringLiteral("005930"), c.market);
        Period(c.period, 1);
        // A marker that no loading here produces: finding 123456 afterwards proves the opening
        // time was left alone, and it wipes the 90000 of the case before.
        ChartWndIntakeProbe::MarketOpenTime(*wnd) = 123456;
        // Bars from period 4 up are stamped with a bare date, shorter ones with date and time
        // together, so the stamp has to fit the period under test.
        const double day = c.period >= 4 ? 20240105 : At(20240105, 100000);
        Receive({Bar(day, 10)}, 0, 0, nullptr, c.market);
        EXPECT_EQ(ChartWndIntakeProbe::OpenTimeLoaded(*wnd), c.loaded ? 1 : 0);
        // The window's market asks the session's opening (09:00:00 without settings).
        EXPECT_EQ(ChartWndIntakeProbe::MarketOpenTime(*wnd), c.loaded ? 90000 : 123456);
        EXPECT_EQ(ChartWndIntakeProbe::EndTime(*wnd), 153000);
        EXPECT_EQ(ChartWndIntakeProbe::EndTimeEx(*wnd), 154500);
    }
}

// An opening one hour after 09:00:00 shifts both end times by that hour: 153000 becomes 163000 and
// 154500 becomes 164500.
TEST_F(ChartWndReceiveFinish, ASessionOpeningAt10MovesTheEndTimesOn)
{
    QTemporaryDir system;
    ASSERT_TRUE(system.isValid());
    QFile times(system.filePath(QStringLiteral("MarketOpentime.dat")));
    ASSERT_TRUE(times.open(QIODevice::WriteOnly));
    times.write("[Plotwise_Info]\r\nNormalOpenTime=100000\r\n");
    // Closing flushes the buffered text, so the settings are on disk before Receive makes the
    // window look for them.
    times.close();
    QString windowsForm = system.path();
    windowsForm.replace(QLatin1Char('/'), QLatin1Char('\\'));
    wnd->SetFramePaths(windowsForm, {}, QStringLiteral("0501"), &control, ChartFrameOwner::Chart);
    struct Case {
        int market;
        double open, end, endEx;
    };
    // The market that loads nothing runs first, while the end times still have their initial
    // values; the second case moves them.
    for (const Case& c : {Case{1193, 123456, 153000, 154500}, Case{1001, 100000, 163000, 164500}}) {
        SCOPED_TRACE(c.market);
        Item(QStringLiteral("005930"), c.market);
        Period(2, 5);
        ChartWndIntakeProbe::MarketOpenTime(*wnd) = 123456;
        Receive({Bar(At(20240105, 100000), 10)}, 0, 0, nullptr, c.market);
        EXPECT_EQ(ChartWndIntakeProbe::MarketOpenTime(*wnd), c.open);
        EXPECT_EQ(ChartWndIntakeProbe::EndTime(*wnd), c.end);
        EXPECT_EQ(ChartWndIntakeProbe::EndTimeEx(*wnd), c.endEx);
    }
}

// The query date comes from the newest record, 20240105 in the first two cases. Without records it
// is the trading date held by the window, and where that is -1, the computer's date. A lone record
// serves as both last and previous bar.
TEST_F(ChartWndReceiveFinish, IntradayAnswersSetTheQueryDateAndTheLastBars)
{
    struct Case {
        const char* name;
        int todayDate;
        std::vector<tagPacketCoreData> newestFirst;
        int queryDate;
        double lastBar, prevBar;
    };
    const int computerToday = GetToday().toInt();
    const Case cases[] = {
        {"records",
         -1,
         {Bar(At(20240105, 100200), 3), Bar(At(20240105, 100100), 2), Bar(At(20240104, 150000), 1)},
         20240105,
         At(20240105, 100200),
         At(20240105, 100100)},
        {"one record", -1, {Bar(At(20240105, 100200), 3)}, 20240105, At(20240105, 100200), At(20240105, 100200)},
        {"no records, a trading date", 20240103, {}, 20240103, DBL_MAX, DBL_MAX},
        {"no records", -1, {}, computerToday, DBL_MAX, DBL_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChartWndIntakeProbe::TodayDate(*wnd) = c.todayDate;
        ChartWndIntakeProbe::TimeLogicMode(*wnd) = 0;
        Period(2, 1);
        Receive(c.newestFirst, 0);
        EXPECT_EQ(ChartWndIntakeProbe::LastQueryDate(*wnd), c.queryDate);
        // Without records the bar times are not compared, so the DBL_MAX entries in the table are
        // mere fillers.
        if (!c.newestFirst.empty()) {
            EXPECT_EQ(ChartWndIntakeProbe::LastBarTime(*wnd), c.lastBar);
            EXPECT_EQ(ChartWndIntakeProbe::PrevBarTime(*wnd), c.prevBar);
        }
    }
}

// The same record is sent three times and only the finish argument changes: 100 and 1 mean that
// more blocks follow, 0 ends the answer and sets the mark.
TEST_F(ChartWndReceiveFinish, OnlyTheLastBlockMarksTheMainAnswerReceived)
{
    Period(4, 1);
    Receive({Bar(20240105, 10)}, 0, 100);
    EXPECT_EQ(ChartWndIntakeProbe::MainQueryRecieved(*wnd), 0);
    Receive({Bar(20240105, 10)}, 0, 1);
    EXPECT_EQ(ChartWndIntakeProbe::MainQueryRecieved(*wnd), 0);
    Receive({Bar(20240105, 10)}, 0, 0);
    EXPECT_EQ(ChartWndIntakeProbe::MainQueryRecieved(*wnd), 1);
}

TEST_F(ChartWndReceiveFinish, DailyIndexAndCurrencyChartsAskTheHostForWhatTheyLack)
{
    struct Case {
        const char* name;
        int market, period, currencyScale, type, finish;
        std::vector<int> codes;
        int queryType;
    };
    const Case cases[] = {
        {"daily index", 1003, 4, 0, 0, 0, {39}, 4},
        {"weekly index", 1004, 5, 0, 0, 0, {39}, 4},
        {"intraday index", 1003, 2, 0, 0, 0, {}, -1},
        {"daily stock", 1001, 4, 0, 0, 0, {}, -1},
        {"daily stock in a currency", 1001, 4, 1, 0, 0, {46}, 24},
        {"daily stock in a currency, older records", 1001, 4, 1, 1, 0, {46}, 25},
        {"daily stock in a currency, not the last block", 1001, 4, 1, 0, 1, {}, -1},
        {"daily futures in a currency", 14, 4, 1, 0, 0, {}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Item(QStringLiteral("0001"), c.market);
        Period(c.period, 1);
        wnd->GetCommRequest(1, 0, 0);
        pane->SetCurrencyScaleType(c.currencyScale);
        // A continuation needs newer records to go in front of, so a first answer dated 20240110
        // is stored before the one under test.
        if (c.type == 1)
            Receive({Bar(20240110, 10)}, 0, 0, nullptr, c.market);
        // That first answer may itself ask for rates, with query type 24, so the notices are
        // dropped here and the checks see only what the tested answer caused.
        host.notices.clear();
        const double stamp = c.period < 4 ? At(20240105, 100000) : 20240105;
        Receive({Bar(stamp, 10)}, c.type, c.finish, nullptr, c.market);
        std::vector<int> codes;
        // Other notices, such as the one that announces a main answer, also reach the host; only
        // the two request codes are compared, in the order they came.
        for (const HostWindow::Notice& notice : host.notices)
            if (notice.code == 39 || notice.code == 46)
                codes.push_back(notice.code);
        EXPECT_EQ(codes, c.codes);
        if (!codes.empty()) {
            const HostWindow::Notice notice = host.Of(codes[0]).first();
            EXPECT_EQ(notice.frameId, 101);
            EXPECT_EQ(notice.request.nQueryType, c.queryType);
            EXPECT_EQ(notice.request.strCode, QStringLiteral("0001"));
        }
        // Older records ask for the rates of as many days more, up to the first rate held.
        if (c.queryType == 25) {
            const tagCommRequest request = host.Of(46).first().request;
            EXPECT_EQ(request.nTot[4], 2);
            EXPECT_EQ(request.nView[4], 2);
            EXPECT_EQ(request.dStartDate[4], 0.0);
        }
    }
}

// Only frame type 0 with period 2 removes the log. Changing either one, to frame type 1 or to
// period 4 or 1, leaves the file in place.
TEST_F(ChartWndReceiveFinish, ANewMinuteChartEmptiesItsDateChangeLogInAFullFrameOnly)
{
    QTemporaryDir user;
    ASSERT_TRUE(user.isValid());
    const QString root = user.path() + QLatin1Char('/');
    const QString log = GetPath_Local_Data(root, QStringLiteral("0501")) + QStringLiteral("DateChangeLog.txt");
    struct Case {
        int frameType, period;
        bool emptied;
    };
    for (const Case& c : {Case{0, 2, true}, Case{1, 2, false}, Case{0, 4, false}, Case{0, 1, false}}) {
        SCOPED_TRACE(testing::Message() << c.frameType << " " << c.period);
        // The log name set by an earlier case would otherwise still be there when a case expects
        // an empty one.
        ChartWndIntakeProbe::SetLogFile(*wnd, {});
        // Opening a file for writing does not create its folders, so they are made first. The file
        // is written anew in each pass because a case may have removed it.
        QDir().mkpath(QFileInfo(ResolvePath(log)).path());
        QFile file(ResolvePath(log));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[<005930>Date Change From Real]\r\n");
        file.close();
        wnd->SetFramePaths({}, root, QStringLiteral("0501"), &control, ChartFrameOwner::Chart);
        wnd->SetChartFrameType(c.frameType);
        Period(c.period, 1);
        Receive({Bar(c.period < 4 ? At(20240105, 100000) : 20240105, 10)}, 0);
        // Emptied means that the file is gone, not that it is left with no content.
        EXPECT_EQ(QFile::exists(ResolvePath(log)), !c.emptied);
        EXPECT_EQ(ChartWndIntakeProbe::LogFile(*wnd), c.emptied ? log : QString());
    }
}

} // namespace intake_finish_tests
