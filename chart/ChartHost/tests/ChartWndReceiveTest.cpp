/*
 * Sends answers of many types to a chart window and checks which records its series then hold, in
 * what order and with what corrections. Records go in newest first and are read back oldest first,
 * through Times and Column for the main chart or object by object for a compared item. The type
 * argument steers an answer: 0 replaces the series, 1 and -1 put older records in front, -100
 * clears, and 2, 14 and 20 address other objects. The last tests go through the control, which
 * passes blocks on to the window of the frame whose id they name.
 */
#include "ChartWndIntakeFixture.h"

#include <QString>

namespace intake_tests {

using namespace intake_fixture;

// Records at those stamps with falling closes, newest first.
std::vector<tagPacketCoreData> Bars(const std::vector<double>& newestFirst)
{
    std::vector<tagPacketCoreData> bars;
    // Each record gets its own close, 100, 99, 98 and so on, so the newest has the highest.
    double close = 100.0;
    for (double dateTime : newestFirst)
        bars.push_back(Bar(dateTime, close--));
    return bars;
}

using ChartWndReceive = ChartWndIntake;

// Only the newest bar is moved, and only on second and minute charts with an older bar beside it.
// With unit 5, 10:07:30 becomes 10:10:00 under time logic 1 (end stamps) and 10:05:00 under 0
// (start stamps). With 30 seconds, 10:00:17 becomes 10:00:30 and 10:00:47 becomes 10:01:00.
TEST_F(ChartWndReceive, NewAnswersAreStoredOldestFirstWithTheNewestBarOnItsGrid)
{
    struct Case {
        const char* name;
        int period, unit, timeLogic;
        std::vector<double> newestFirst, stored;
    };
    // Multiplying the date by a million leaves six digits for the time, so adding 91200 gives
    // 09:12:00 of that day. Such 14-digit whole numbers are exact in a double, which lets the
    // stamps be compared for equality.
    const double nextDay = 20240106.0 * 1000000.0;
    const Case cases[] = {
        {"5 minutes on the grid",
         2,
         5,
         1,
         {At(kDay, 101000), At(kDay, 100500), At(kDay, 100000)},
         {At(kDay, 100000), At(kDay, 100500), At(kDay, 101000)}},
        {"1 minute, seconds move on",
         2,
         1,
         1,
         {At(kDay, 100327), At(kDay, 100200), At(kDay, 100100)},
         {At(kDay, 100100), At(kDay, 100200), At(kDay, 100400)}},
        {"1 minute on the minute", 2, 1, 1, {At(kDay, 100300), At(kDay, 100200)}, {At(kDay, 100200), At(kDay, 100300)}},
        {"1 minute, a lone record", 2, 1, 1, {At(kDay, 100327)}, {At(kDay, 100327)}},
        {"30 seconds before the half",
         1,
         30,
         1,
         {At(kDay, 100017), At(kDay, 95930)},
         {At(kDay, 95930), At(kDay, 100030)}},
        {"30 seconds past the half",
         1,
         30,
         1,
         {At(kDay, 100047), At(kDay, 100000)},
         {At(kDay, 100000), At(kDay, 100100)}},
        {"5 minutes off the grid, end stamps",
         2,
         5,
         1,
         {At(kDay, 100730), At(kDay, 100000)},
         {At(kDay, 100000), At(kDay, 101000)}},
        {"5 minutes off the grid, start stamps",
         2,
         5,
         0,
         {At(kDay, 100730), At(kDay, 100000)},
         {At(kDay, 100000), At(kDay, 100500)}},
        {"5 minutes, a new day starts at the opening",
         2,
         5,
         0,
         {nextDay + 91200, At(kDay, 153000)},
         {At(kDay, 153000), nextDay + 91000}},
        {"hour bars keep their stamps",
         3,
         1,
         1,
         {At(kDay, 103012), At(kDay, 93000)},
         {At(kDay, 93000), At(kDay, 103012)}},
        {"daily bars", 4, 1, 1, {20240103, 20240102}, {20240102, 20240103}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Period(c.period, c.unit);
        ChartWndIntakeProbe::TimeLogicMode(*wnd) = c.timeLogic;
        std::vector<tagPacketCoreData> bars;
        // The close is the same everywhere because only the stamps matter here.
        for (double dateTime : c.newestFirst)
            bars.push_back(Bar(dateTime, 50));
        // The return value is the number of records stored, which here equals the number sent.
        EXPECT_EQ(Receive(bars, 0), int(c.stored.size()));
        EXPECT_EQ(Times(), c.stored);
    }
}

// The three packet kinds must stay in step row by row: 0 holds the records, 1 the last value given
// to Bar, 2 the derived series. All arrive newest first and are turned round together, so 30, 20,
// 10 reads back as 10, 20, 30.
TEST_F(ChartWndReceive, TheSideColumnsFollowTheirRecords)
{
    Period(4, 1);
    auto derived = Series({30, 20, 10});
    std::vector<tagPacketCoreData> bars{Bar(20240104, 3, 100, 7), Bar(20240103, 2, 100, 6), Bar(20240102, 1, 100, 5)};
    Receive(bars, 0, 0, derived.get());
    EXPECT_EQ(Column(0, PDT_CLOSE), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(Column(2, PDT_CLOSE), (std::vector<double>{10, 20, 30}));
    EXPECT_EQ(Column(1, PDT_CLOSE), (std::vector<double>{5, 6, 7}));
    // Without a derived series the derived column holds no values.
    Receive(bars, 0);
    // The column keeps its length of three and is filled with DBL_MAX, so the values of the answer
    // before do not linger.
    EXPECT_EQ(Column(2, PDT_CLOSE), (std::vector<double>(3, DBL_MAX)));
}

// Types 1 and -1 store alike. The derived values 3 and 2 belong to the older block and land in
// rows 0 and 1, while the rows of the first answer, which came without a derived series, stay at
// DBL_MAX.
TEST_F(ChartWndReceive, ContinuationsPutOlderRecordsInFront)
{
    for (int type : {1, -1}) {
        SCOPED_TRACE(type);
        Period(4, 1);
        // Type 0 replaces what the previous pass left, so both passes start from the same two
        // records.
        Receive(Bars({20240105, 20240104}), 0);
        auto derived = Series({3, 2});
        Receive(Bars({20240103, 20240102}), type, 0, derived.get());
        EXPECT_EQ(Times(), (std::vector<double>{20240102, 20240103, 20240104, 20240105}));
        EXPECT_EQ(Column(2, PDT_CLOSE), (std::vector<double>{2, 3, DBL_MAX, DBL_MAX}));
    }
}

// The cases run on one chart that is filled once, so the reset has to come last: after it there
// would be nothing left for the other types to preserve.
TEST_F(ChartWndReceive, AResetClearsTheChartAndOtherTypesLeaveIt)
{
    Period(4, 1);
    Receive(Bars({20240105, 20240104, 20240103}), 0);
    struct Case {
        int type;
        size_t left;
    };
    // An unknown type and the object types without their object change nothing; the reset
    // walks its records and stores none.
    for (const Case& c : {Case{77, 3}, Case{2, 3}, Case{14, 3}, Case{3, 3}, Case{6, 3}, Case{15, 3}, Case{18, 3},
                          Case{19, 3}, Case{20, 3}, Case{-100, 0}}) {
        SCOPED_TRACE(c.type);
        const int result = Receive(Bars({20240109, 20240108}), c.type);
        EXPECT_EQ(Times().size(), c.left);
        // The result is checked only for the object types; for the unknown type and the reset just
        // the number of records left counts.
        if (c.type >= 2 && c.type <= 20) {
            EXPECT_EQ(result, -1);
        }
    }
    // A new answer without records leaves an empty chart.
    Receive(Bars({20240105, 20240104}), 0);
    EXPECT_EQ(Receive({}, 0), 0);
    EXPECT_TRUE(Times().empty());
}

TEST_F(ChartWndReceive, MainAnswersTellTheHostAndTakeTheRealKey)
{
    struct Case {
        int type;
        bool told;
        // The request record's continuation state afterwards.
        int continueState;
    };
    for (const Case& c : {Case{0, true, 0}, Case{1, true, 0}, Case{-1, true, -1}, Case{-100, true, -1},
                          Case{2, false, 7}, Case{77, false, 7}}) {
        SCOPED_TRACE(c.type);
        host.notices.clear();
        ChartWndIntakeProbe::HoldChartPaint(*wnd) = 1;
        // The value 7 is a marker: types 0 and 1 turn it into 0, types -1 and -100 into -1, and an
        // answer that is not a main one must leave it as it is.
        ChartWndIntakeProbe::ContinueState(*wnd) = 7;
        Receive(Bars({20240105}), c.type);
        EXPECT_EQ(wnd->CommRequest().nContinueState, c.continueState);
        const auto told = host.Of(9);
        // Stops the test on a wrong count, so that the first notice is read only when there is
        // one.
        ASSERT_EQ(told.size(), c.told ? 1 : 0);
        if (!c.told)
            continue;
        EXPECT_EQ(told[0].frameId, 101);
        EXPECT_EQ(int(told[0].lParam), c.type);
        EXPECT_EQ(ChartWndIntakeProbe::RealKey(*wnd), QStringLiteral("S3_005930"));
        // A main answer also lets go of the paint hold that was set to 1 before it came.
        EXPECT_EQ(ChartWndIntakeProbe::HoldChartPaint(*wnd), 0);
    }
}

// With the flag at 0 the middle record, whose volume is zero, is dropped for periods 1, 2 and 3,
// leaving two. Ticks (period 0) and daily bars keep all three, and so does a minute chart with the
// flag at 1.
TEST_F(ChartWndReceive, ZeroVolumeRecordsAreSkippedOnlyOnIntradayBarsThatAskIt)
{
    struct Case {
        int keepZeroVolume, period;
        size_t stored;
    };
    for (const Case& c : {Case{0, 2, 2}, Case{0, 1, 2}, Case{0, 3, 2}, Case{0, 0, 3}, Case{0, 4, 3}, Case{1, 2, 3}}) {
        SCOPED_TRACE(testing::Message() << c.keepZeroVolume << " " << c.period);
        ChartWndIntakeProbe::KeepZeroVolume(*wnd) = c.keepZeroVolume;
        Period(c.period, 1);
        // This choice is only about the stamp's form: ticks count as intraday here although their
        // zero-volume records are kept.
        const bool intraday = c.period < 4;
        std::vector<tagPacketCoreData> bars{Bar(intraday ? At(kDay, 100300) : 20240105, 3),
                                            Bar(intraday ? At(kDay, 100200) : 20240104, 2, 0.0),
                                            Bar(intraday ? At(kDay, 100100) : 20240103, 1)};
        Receive(bars, 0);
        EXPECT_EQ(Times().size(), c.stored);
    }
}

// Five records meet a cap of three. What is dropped comes from the newest end, so the front stays
// 20240102. The exact number kept is left open as long as it is not above the cap.
TEST_F(ChartWndReceive, AnAnswerPastTheCapKeepsItsOldestRecords)
{
    Period(4, 1);
    ChartWndIntakeProbe::MaxPacketCount(*wnd) = 3;
    Receive(Bars({20240106, 20240105, 20240104, 20240103, 20240102}), 0);
    const std::vector<double> times = Times();
    // An empty series has no front, so the test must stop here before reading it.
    ASSERT_FALSE(times.empty());
    EXPECT_LE(times.size(), 3u);
    EXPECT_EQ(times.front(), 20240102);
}

TEST_F(ChartWndReceive, AnEmptyChartWhoseSlotsWereClearedKeepsTheNewRecords)
{
    Period(4, 1);
    Receive(Bars({20240103, 20240102}), 0);
    // Set after the chart was filled, so the next answer finds records and the mark together; its
    // own two records must be all that remains.
    ChartWndIntakeProbe::EmptyChartKind(*wnd) = 1;
    Receive(Bars({20240105, 20240104}), 0);
    EXPECT_EQ(Times(), (std::vector<double>{20240104, 20240105}));
}

// The prices depend on period, unit, market and side. A one-tick bar takes its close 10 for all
// four prices, or the high 12 on side 1 and the low 8 on side 2; market 1193 keeps its range and
// gets only the open filled. For daily bars, just the newest one of index market 1003 has its open
// of 0 replaced by the close.
TEST_F(ChartWndReceive, RecordsAreCorrectedWhereTheirChartAsks)
{
    struct Case {
        const char* name;
        int period, unit, market, fxSide;
        bool newest;
        // Open, high, low and close stored for a record of open 0, high 12, low 8, close 10.
        double open, high, low, close;
    };
    const Case cases[] = {
        {"one tick", 0, 1, 1001, 0, true, 10, 10, 10, 10},
        {"one tick of the FX market keeps its range", 0, 1, 1193, 0, true, 10, 12, 8, 10},
        {"one tick on the buy side", 0, 1, 1001, 1, true, 12, 12, 12, 12},
        {"one tick on the sell side", 0, 1, 1001, 2, true, 8, 8, 8, 8},
        {"ten ticks", 0, 10, 1001, 0, true, 0, 12, 8, 10},
        {"the newest daily index bar", 4, 1, 1003, 0, true, 10, 12, 8, 10},
        {"an older daily index bar", 4, 1, 1003, 0, false, 0, 12, 8, 10},
        {"a daily stock bar", 4, 1, 1001, 0, true, 0, 12, 8, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Period(c.period, c.unit);
        pane->SetFXBuySellType(EnFXBuySellType(c.fxSide));
        const bool intraday = c.period < 4;
        tagPacketCoreData record = Bar(intraday ? At(kDay, 100001) : 20240104, 10);
        record.dOpen = 0;
        record.dHigh = 12;
        record.dLow = 8;
        std::vector<tagPacketCoreData> bars{record};
        // A newer bar in front makes the tested record the older one. Either way it is the oldest,
        // so after storing it is found in row 0.
        if (!c.newest)
            bars.insert(bars.begin(), Bar(intraday ? At(kDay, 100002) : 20240105, 11));
        Receive(bars, 0, 0, nullptr, c.market);
        const tagPacketCoreData stored = pane->GetPacket(ENPacketMemoryType(0))->GetBasic(0);
        EXPECT_EQ(stored.dOpen, c.open);
        EXPECT_EQ(stored.dHigh, c.high);
        EXPECT_EQ(stored.dLow, c.low);
        EXPECT_EQ(stored.dClose, c.close);
    }
    pane->SetFXBuySellType(EnFXBuySellType(0));
}

// A boundary is the row where a new day begins, or a new year on daily charts, together with that
// day or year. Four minute bars over two days are stored as rows 0 and 1 for the first day and 2
// and 3 for the second, giving boundaries at 0 and 2. A series within one day has none, not even
// at row 0.
TEST_F(ChartWndReceive, DayBoundariesAreNotedAtTheirRows)
{
    struct Case {
        const char* name;
        int period;
        std::vector<double> first, continuation;
        std::vector<std::pair<int, double>> boundaries;
    };
    const double d0 = 20240103, d1 = 20240104, d2 = 20240105;
    // In the last case the rows end up as d0, d1 and d2, and the list holds row 1 alone. In the
    // daily case the second value is a bare year, 2023 or 2024.
    const Case cases[] = {
        {"minutes over two days",
         2,
         {At(d2, 90100), At(d2, 90000), At(d1, 153000), At(d1, 152900)},
         {},
         {{0, d1}, {2, d2}}},
        {"one day has none", 2, {At(d2, 90100), At(d2, 90000)}, {}, {}},
        {"days over a year's end", 4, {20240102, 20231228, 20231227}, {}, {{0, 2023}, {2, 2024}}},
        {"older records in front", 2, {At(d2, 90000)}, {At(d1, 153000), At(d0, 153000)}, {{1, d1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Period(c.period, 1);
        ChartWndIntakeProbe::TimeLogicMode(*wnd) = 0;
        Receive(Bars(c.first), 0);
        if (!c.continuation.empty())
            Receive(Bars(c.continuation), 1);
        std::vector<std::pair<int, double>> boundaries;
        for (int i = 0; i < pane->GetDateChangeSize(); ++i)
            boundaries.emplace_back(pane->GetDateChangeInfo(i).nIndex, pane->GetDateChangeInfo(i).dDateTime);
        EXPECT_EQ(boundaries, c.boundaries);
    }
}

// Type 2 starts the compared series, 14 puts a record in front and 20 adds one at the end. Each
// step builds on the series left by the step before, so their order matters.
TEST_F(ChartWndReceive, AComparedItemTakesOlderRecordsInFrontOnlyByItsOwnType)
{
    Period(4, 1);
    // The main series covers 20240103 to 20240106, so each date sent for the compared item below
    // also exists in it.
    Receive(Bars({20240106, 20240105, 20240104, 20240103}), 0);
    ASSERT_EQ(pane->AddCompareChartObj(QStringLiteral("000660"), QStringLiteral("Hynix"), QStringLiteral("1001"), {},
                                       QStringLiteral("0"), 0, -1),
              1);
    struct Step {
        int type;
        std::vector<double> newestFirst, stored;
    };
    // Blocks that are not the last: the series is not aligned in between.
    const Step steps[] = {
        {2, {20240105, 20240104}, {20240104, 20240105}},
        {14, {20240103}, {20240103, 20240104, 20240105}},
        // Found by name, the continuation type of other objects appends to a compared item.
        {20, {20240106}, {20240103, 20240104, 20240105, 20240106}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.type);
        auto records = Records(Bars(step.newestFirst));
        wnd->ReceiveQuery(QStringLiteral("000660"), QStringLiteral("Hynix"), {}, 1001, records.get(), nullptr, nullptr,
                          nullptr, step.type, 1, 0);
        // FindChartObj fills both indices, which the reads below need; the assertion ends the test
        // if the item is not found as a compared one.
        int block = -1, object = -1;
        ASSERT_EQ(pane->FindChartObj(QStringLiteral("000660"), 0, block, object), OBJECT_KIND_COMPARE);
        std::vector<double> stored;
        for (int i = 0; i < pane->GetObjPacketTotSize(block, object, 0, PDT_CLOSE); ++i)
            stored.push_back(pane->GetObjPacketBasic(block, object, i).dDateTime);
        EXPECT_EQ(stored, step.stored);
    }
}

// The record put in front belongs to the compared item, so the rows of the main series do not move
// and its day boundaries must still be 0 and 2.
TEST_F(ChartWndReceive, AComparedItemsOlderRecordsLeaveTheMainSeriesBoundaries)
{
    Period(2, 1);
    ChartWndIntakeProbe::TimeLogicMode(*wnd) = 0;
    const double d1 = 20240104, d2 = 20240105;
    Receive(Bars({At(d2, 90100), At(d2, 90000), At(d1, 153000), At(d1, 152900)}), 0);
    ASSERT_EQ(pane->AddCompareChartObj(QStringLiteral("000660"), QStringLiteral("Hynix"), QStringLiteral("1001"), {},
                                       QStringLiteral("0"), 0, -1),
              1);
    auto records = Records(Bars({At(d1, 152900)}));
    wnd->ReceiveQuery(QStringLiteral("000660"), QStringLiteral("Hynix"), {}, 1001, records.get(), nullptr, nullptr,
                      nullptr, 14, 0, 0);
    ASSERT_EQ(pane->GetDateChangeSize(), 2);
    EXPECT_EQ(pane->GetDateChangeInfo(0).nIndex, 0);
    EXPECT_EQ(pane->GetDateChangeInfo(1).nIndex, 2);
}

TEST_F(ChartWndReceive, ANewAnswerKeepsTheViewSizeLastSet)
{
    struct Case {
        int lastViewSize, viewSize;
    };
    for (const Case& c : {Case{50, 50}, Case{-1, -1}}) {
        SCOPED_TRACE(c.lastViewSize);
        Period(4, 1);
        // Clearing the sizes held for period 4 means that a 50 found later can only come from the
        // last view size. It also removes the 50 that the first case leaves for the second, which
        // expects -1.
        ChartWndIntakeProbe::ViewSize(*wnd, 4) = -1;
        ChartWndIntakeProbe::SavedViewSize(*wnd, 4) = -1;
        ChartWndIntakeProbe::LastViewSize(*wnd) = c.lastViewSize;
        Receive(Bars({20240103, 20240102}), 0);
        // The chart held records: the new answer keeps the size last set for its period.
        Receive(Bars({20240105, 20240104}), 0);
        EXPECT_EQ(ChartWndIntakeProbe::CurrentViewSize(*wnd), c.viewSize);
        EXPECT_EQ(ChartWndIntakeProbe::SavedViewSize(*wnd, 4), c.viewSize);
    }
}

TEST_F(ChartWndReceive, ThroughTheControlsFormTheStoresArriveAsTheHostHandsThem)
{
    Period(4, 1);
    auto records = Records(Bars({20240104, 20240103}));
    // The call goes through the base class pointer, with the type as a short, so this checks that
    // form of ReceiveQuery and not the one called on the window itself.
    ChartFrameWindow* frameWindow = wnd;
    EXPECT_EQ(frameWindow->ReceiveQuery(QStringLiteral("005930"), {}, {}, 1001, records.get(), nullptr, nullptr,
                                        nullptr, short(0), 0, 0),
              2);
    EXPECT_EQ(Times(), (std::vector<double>{20240103, 20240104}));
}

// On the daily chart the main series begins at 20240104, so the record of 20240103 is dropped and
// two are taken. On the tick chart 09:59:59 also lies before the main start at 10:00:01, yet all
// three are taken.
TEST_F(ChartWndReceive, ComparedItemsTakeRecordsFromTheMainSeriesStartOn)
{
    struct Case {
        const char* name;
        int period;
        std::vector<double> mainNewestFirst, comparedNewestFirst;
        int taken;
        // The compared item's series on a chart whose dates it keeps (empty: not checked).
        std::vector<double> stored;
    };
    const Case cases[] = {
        {"daily: older records are dropped",
         4,
         {20240105, 20240104},
         {20240105, 20240104, 20240103},
         2,
         {20240104, 20240105}},
        {"tick: everything is kept",
         0,
         {At(kDay, 100002), At(kDay, 100001)},
         {At(kDay, 100002), At(kDay, 100001), At(kDay, 95959)},
         3,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Period(c.period, 1);
        std::vector<tagPacketCoreData> main, compared;
        for (double t : c.mainNewestFirst)
            main.push_back(Bar(t, 10));
        for (double t : c.comparedNewestFirst)
            compared.push_back(Bar(t, 20));
        Receive(main, 0);
        ASSERT_EQ(pane->AddCompareChartObj(QStringLiteral("000660"), QStringLiteral("Hynix"), QStringLiteral("1001"),
                                           {}, QStringLiteral("0"), 0, -1),
                  1);
        auto records = Records(compared);
        EXPECT_EQ(wnd->ReceiveQuery(QStringLiteral("000660"), QStringLiteral("Hynix"), QStringLiteral("S3_000660"),
                                    1001, records.get(), nullptr, nullptr, nullptr, 2, 0, 0),
                  c.taken);
        int block = -1, object = -1;
        ASSERT_EQ(pane->FindChartObj(QStringLiteral("000660"), 0, block, object), OBJECT_KIND_COMPARE);
        std::vector<double> stored;
        for (int i = 0; i < pane->GetObjPacketTotSize(block, object, 0, PDT_CLOSE); ++i)
            stored.push_back(pane->GetObjPacketBasic(block, object, i).dDateTime);
        if (!c.stored.empty()) {
            EXPECT_EQ(stored, c.stored);
            EXPECT_EQ(Times().size(), c.mainNewestFirst.size());
        }
        // Removes the compared item, so that the next case can add the same code to a chart
        // without one.
        pane->DeleteCompareSubList();
    }
}

// The first block comes as type 0 with finish 1, the second as type 1 with finish 0. They must
// join into one series of four dates, running from the oldest record of the later block to the
// newest of the first.
TEST_F(ChartWndReceive, TheControlHandsEachBlockOfAnAnswerToTheFramesChartWindow)
{
    IChartCtrl* chart = MakeChartCtrl(&host);
    ASSERT_NE(chart, nullptr);
    static_cast<CChartCtrl*>(chart)->InitChartCtrl(0);
    // This frame belongs to the control made here and has id 100; it is not the fixture's own
    // frame, which reports itself as 101.
    auto* frame = dynamic_cast<CChartManager*>(static_cast<CChartCtrl*>(chart)->GetChartManger(100));
    ASSERT_NE(frame, nullptr);
    CChartWnd* window = frame->GetChartWindow();
    window->SetPeriodTypeValue(4, 1);
    // Two blocks newest first: the later one holds the older records.
    auto newer = Records(Bars({20240105, 20240104}));
    auto older = Records(Bars({20240103, 20240102}));
    const std::u16string code = u"005930";
    // Dropping what setting up the control may have sent leaves exactly one announcement for each
    // of the two blocks.
    host.notices.clear();
    chart->ReceiveQuery(100, code.c_str(), u"Samsung", u"S3_005930", 1001, 0, newer.get(), nullptr, nullptr, nullptr, 1,
                        0);
    chart->ReceiveQuery(100, code.c_str(), u"Samsung", u"S3_005930", 1001, 1, older.get(), nullptr, nullptr, nullptr, 0,
                        0);
    std::vector<double> times;
    const CPacketMemory* series = window->GetBasicBlock()->GetPacket(ENPacketMemoryType(0));
    for (int i = 0; i < series->GetPacketSize(); ++i)
        times.push_back(series->GetValue(PDT_DATETIME, i));
    EXPECT_EQ(times, (std::vector<double>{20240102, 20240103, 20240104, 20240105}));
    // Each main block is announced to the host with the frame's id.
    ASSERT_EQ(host.Of(9).size(), 2);
    EXPECT_EQ(host.Of(9)[1].frameId, 100);
    EXPECT_EQ(int(host.Of(9)[1].lParam), 1);
    // Deleted last, because the window and the series read above belong to the control's frame.
    DeleteChartCtrl(chart);
}

// The control holds a timer entry for the frame after type 0 or -100 on periods 1 to 3. A
// continuation, a tick chart and a daily chart get none.
TEST_F(ChartWndReceive, TheControlTimesIntradayFramesAndTakesTheHostsReceivedMark)
{
    struct Case {
        int period;
        short type;
        bool timed;
    };
    for (const Case& c : {Case{2, 0, true}, Case{1, -100, true}, Case{3, 0, true}, Case{2, 1, false}, Case{0, 0, false},
                          Case{4, 0, false}}) {
        SCOPED_TRACE(testing::Message() << c.period << " " << c.type);
        // Each case makes its own control, so a timer entry from an earlier case cannot pass for
        // one of this case.
        IChartCtrl* chart = MakeChartCtrl(&host);
        auto* control = static_cast<CChartCtrl*>(chart);
        control->InitChartCtrl(0);
        CChartWnd* window = dynamic_cast<CChartManager*>(control->GetChartManger(100))->GetChartWindow();
        window->SetPeriodTypeValue(c.period, 1);
        auto records = Records(Bars({At(kDay, 100100), At(kDay, 100000)}));
        chart->ReceiveQuery(100, u"005930", u"Samsung", u"S3_005930", 1001, c.type, records.get(), nullptr, nullptr,
                            nullptr, 0, 0);
        EXPECT_EQ(control->m_arTimerID.contains(WORD(100)), c.timed);
        // The answer above was a last block and may have set the mark already, so it is taken back
        // to 0 first; only then does the 1 below prove that the control passes both values on.
        chart->SetMainQueryRecieved(100, 0);
        EXPECT_EQ(ChartWndIntakeProbe::MainQueryRecieved(*window), 0);
        chart->SetMainQueryRecieved(100, 1);
        EXPECT_EQ(ChartWndIntakeProbe::MainQueryRecieved(*window), 1);
        DeleteChartCtrl(chart);
    }
}

} // namespace intake_tests
