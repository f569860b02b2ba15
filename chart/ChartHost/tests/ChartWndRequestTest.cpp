/*
 * Checks how a chart frame builds its data request record, how that request reaches the owning
 * control or the host, and how a new item is taken over or overlaid. The tests load a record or
 * start an item, add bars, call the window, and then read what the control and host recorders
 * caught as well as the state of frame and pane. The table tests call MakeFrame for every row, so
 * one row's item, bars and sizes do not leak into the next. Recorders are often cleared right
 * before the call under test, because set-up calls may send events of their own.
 */
#include "ChartWndFixture.h"
#include "RequestRecords.h"

#include "ChartDialogs/DataGridDlg.h"

#include <QDate>

#include <functional>

namespace {

using ChartWndRequest = ChartWndFixture;
using ItemStart = ChartWndFixture;

// Packs a date into the number form yyyymmdd that the request's date fields use: 29 February 2024
// gives 20240000 + 200 + 29 = 20240229. Whole numbers of this size are exact in a double, so the
// tests can compare them with EXPECT_EQ.
double DayKey(const QDate& d)
{
    return d.year() * 10000.0 + d.month() * 100 + d.day();
}

} // namespace

// An empty chart hands out the default sizes of its period and the open range 0 to 99999999. With
// three bars the third flag decides: 0 still gives 300 and the open range, 1 gives a total of 3
// from 20240102 to 20240104. The view stays at its default of 120 either way.
TEST_F(ChartWndRequest, TheRecordLeavesTheFrameWithItsDefaultSizesOrItsLoadedRange)
{
    struct Case {
        const char* name;
        int period;
        std::vector<double> bars;
        // The three flags go to GetCommRequest in this order; the fields after them are the
        // expected answer.
        int fill, resetView, useData;
        int tot, view;
        double start, end;
    };
    const Case cases[] = {
        {"empty minute chart", PPT_MINUTE, {}, 1, 1, 0, 300, 120, 0.0, 99999999.0},
        {"empty week chart", PPT_WEEK, {}, 1, 1, 0, 52, 24, 0.0, 99999999.0},
        {"empty year chart", PPT_YEAR, {}, 1, 1, 0, 10, 4, 0.0, 99999999.0},
        // A frame with data reports an open range unless it keeps the loaded one.
        {"open range", PPT_DAY, {20240102, 20240103, 20240104}, 1, 0, 0, 300, 120, 0.0, 99999999.0},
        {"loaded range", PPT_DAY, {20240102, 20240103, 20240104}, 1, 0, 1, 3, 120, 20240102, 20240104},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A frame that keeps no view size of its own yet.
        MakeFrame(1);
        // Event 0 takes item and period together, so the frame is already on c.period when the
        // bars arrive and the request is built.
        wnd->SetCommRequest(ItemRecord(QStringLiteral("005930"), 1, c.period), 0);
        for (double key : c.bars)
            AddBars({key});
        const tagCommRequest r = wnd->GetCommRequest(c.fill, c.resetView, c.useData);
        EXPECT_EQ(r.nPeriodType, c.period);
        // Sizes and dates are arrays with one slot per period type, so the checks read the slot of
        // the row's own period.
        EXPECT_EQ(r.nTot[c.period], c.tot);
        EXPECT_EQ(r.nView[c.period], c.view);
        EXPECT_EQ(r.dStartDate[c.period], c.start);
        EXPECT_EQ(r.dEndDate[c.period], c.end);
        EXPECT_EQ(r.strCode, QStringLiteral("005930"));
        EXPECT_EQ(r.nMarket, 1);
        // What was handed out stays the frame's record.
        EXPECT_EQ(wnd->CommRequest().nTot[c.period], c.tot);
    }
    // A negative period has no default and is answered with -1 instead of being used as an index.
    EXPECT_EQ(wnd->GetDefTotCount(-1), -1);
    EXPECT_EQ(wnd->GetDefViewCount(-3), -1);
    EXPECT_EQ(wnd->GetDefTotCount(PPT_MONTH), 12);
}

// The event code decides which parts of a record are taken: 0 takes item and period, 5 the item
// without the period, 6 the name alone and 8 the period alone. Events 1, 7 and 20 leave item, name
// and period as they were. The pane's base code and name must agree with the frame's in every row.
TEST_F(ChartWndRequest, EachDataEventHandsTheFrameAndItsPaneOnlyWhatItNames)
{
    struct Case {
        int event;
        QString code, name, market, paneCode, paneName;
        int period;
    };
    // The frame starts on "OLD" (market 1) on a day chart; the record names "NEW" on
    // market 2 with a name padded by blanks, on a minute chart.
    const Case cases[] = {
        {0, "NEW", "NEW name", "2", "NEW", "NEW name", PPT_MINUTE},
        {5, "NEW", "NEW name", "2", "NEW", "NEW name", PPT_DAY},
        // A new name keeps the frame's item: no code reaches the pane.
        {6, "OLD", "NEW name", "1", "OLD", "NEW name", PPT_DAY},
        {8, "OLD", "OLD name", "1", "OLD", "OLD name", PPT_MINUTE},
        {1, "OLD", "OLD name", "1", "OLD", "OLD name", PPT_DAY},
        {7, "OLD", "OLD name", "1", "OLD", "OLD name", PPT_DAY},
        {20, "OLD", "OLD name", "1", "OLD", "OLD name", PPT_DAY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        MakeFrame();
        // Loads the starting state with event 0, which takes the whole record; the next call is
        // the one under test.
        wnd->SetCommRequest(ItemRecord(QStringLiteral("OLD"), 1, PPT_DAY), 0);
        wnd->SetCommRequest(ItemRecord(QStringLiteral("NEW"), 2, PPT_MINUTE), c.event);
        EXPECT_EQ(wnd->GetItemCode(), c.code);
        EXPECT_EQ(wnd->GetItemName(), c.name);
        EXPECT_EQ(wnd->GetMarketCode(), c.market);
        EXPECT_EQ(pane->GetBaseCode(), c.paneCode);
        EXPECT_EQ(pane->GetBaseCodeName(), c.paneName);
        EXPECT_EQ(wnd->GetPeriodType(), c.period);
        // The request handed out must carry the frame's item, not that of the last record: after
        // event 8 it still says "OLD" although the record named "NEW".
        EXPECT_EQ(wnd->GetCommRequest(1, 0, 0).strCode, c.code);
    }
}

// Each row lists the control events expected from one ReRequestCommData call, in order, with their
// two codes and a check of the content. A main request goes out as 1/3, a bar's detail (query 10)
// as 3/100 and the date changes (query 9) as 4/100.
TEST_F(ChartWndRequest, RequestsReachTheControlInTheFormOfTheirQueryAndEvent)
{
    // Read once, so that set-up and expectations share the same day even if midnight passes while
    // the rows run.
    const QDate today = QDate::currentDate();
    const int todayKey = int(DayKey(today));
    struct Sent {
        int high, low;
        std::function<void(const SentDataEvent&)> check;
    };
    struct Case {
        const char* name;
        int period;
        std::vector<double> bars;
        // Runs on the row's own frame. The lambdas capture the fixture and look up wnd and pane
        // when called, since MakeFrame runs again after this table has been built.
        std::function<void()> setup;
        int query, event;
        std::vector<Sent> sent;
    };
    // Builds the expectation for a main request: codes 1 and 3, with the check applied to the
    // record that was sent.
    auto main = [](std::function<void(const tagCommRequest&)> check) {
        return Sent{1, 3, [check](const SentDataEvent& e) { check(e.request); }};
    };
    const Case cases[] = {
        {"a new main request on an empty chart takes the default total", PPT_MINUTE, {}, [] {}, 0, 0,
         {main([](const tagCommRequest& r) {
             EXPECT_EQ(r.nTot[PPT_MINUTE], 300);
             EXPECT_EQ(r.strCode, QStringLiteral("005930"));
         })}},
        {"an item event announces the item first", PPT_DAY, {}, [] {}, 0, 5,
         {Sent{100, 8, [](const SentDataEvent& e) { EXPECT_EQ(e.text, QStringLiteral("005930")); }},
          main([](const tagCommRequest&) {})}},
        {"today only asks for today's records", PPT_MINUTE, {}, [this, todayKey] { wnd->SetTodayDate(todayKey); }, 0, 17,
         {main([todayKey](const tagCommRequest& r) {
             // Event 17 narrows the range to a single day, so start and end are both today's key;
             // total and user total are both 9999.
             EXPECT_EQ(r.dStartDate[PPT_MINUTE], todayKey);
             EXPECT_EQ(r.dEndDate[PPT_MINUTE], todayKey);
             EXPECT_EQ(r.nTot[PPT_MINUTE], 9999);
             EXPECT_EQ(r.nTotUser[PPT_MINUTE], 9999);
         })}},
        {"a size event on an empty chart marks its total as none", PPT_DAY, {}, [] {}, 0, 19,
         {main([](const tagCommRequest& r) {
             // On an empty chart event 19 writes -100 into both totals in place of the default
             // 300.
             EXPECT_EQ(r.nTot[PPT_DAY], -100);
             EXPECT_EQ(r.nTotUser[PPT_DAY], -100);
         })}},
        {"a size event on a mini chart keeps the frame's sizes", PPT_DAY, {20240102}, [this] {
             wnd->SetChartFrameType(1);
         }, 0, 19,
         {main([](const tagCommRequest& r) {
             // With frame type 1 the same event 19 leaves the total at the default 300 and the
             // user total at -1.
             EXPECT_EQ(r.nTot[PPT_DAY], 300);
             EXPECT_EQ(r.nTotUser[PPT_DAY], -1);
         })}},
        {"the range event goes out under its own code", PPT_DAY, {}, [] {}, 0, 30,
         {Sent{30, 100, [](const SentDataEvent& e) { EXPECT_EQ(e.request.dEndDate[PPT_DAY], 99999999.0); }}}},
        {"the week bar's detail asks for its days", PPT_WEEK, {20240101, 20240108, 20240115},
         [this] { wnd->SetSelBarIndex(1); }, 10, 0,
         {Sent{3, 100, [](const SentDataEvent& e) {
             // The selected bar, index 1, is keyed 20240108. Its detail switches to day bars,
             // starts at that key and ends five days later at 20240113, with a unit of one day.
             EXPECT_EQ(e.request.nPeriodType, PPT_DAY);
             EXPECT_EQ(e.request.dStartDate[PPT_DAY], 20240108);
             EXPECT_EQ(e.request.dEndDate[PPT_DAY], 20240113);
             EXPECT_EQ(e.request.nTot[PPT_DAY], 9999);
             EXPECT_EQ(e.request.nPrdValue[PPT_DAY], 1);
             EXPECT_EQ(e.request.nQueryType, 10);
         }}}},
        {"the day bar's detail asks for that day's minutes", PPT_DAY, {20240229, 20240301},
         [this] { wnd->SetSelBarIndex(0); }, 10, 0,
         {Sent{3, 100, [](const SentDataEvent& e) {
             // A day bar's detail drops to minutes, and start and end are both the key of the
             // selected bar.
             EXPECT_EQ(e.request.nPeriodType, PPT_MINUTE);
             EXPECT_EQ(e.request.dStartDate[PPT_MINUTE], 20240229);
             EXPECT_EQ(e.request.dEndDate[PPT_MINUTE], 20240229);
         }}}},
        {"the month bar's detail runs to day 31", PPT_MONTH, {20240201}, [this] { wnd->SetSelBarIndex(0); }, 10, 0,
         {Sent{3, 100, [](const SentDataEvent& e) {
             // The end is the month's key plus 30, without regard to the month's length. 20240231
             // is no real date, but as a number it lies above 20240229 and below 20240301, so it
             // still closes February.
             EXPECT_EQ(e.request.dStartDate[PPT_DAY], 20240201);
             EXPECT_EQ(e.request.dEndDate[PPT_DAY], 20240231);
         }}}},
        {"date changes of an empty chart: two days up to today", PPT_MINUTE, {}, [this, todayKey] {
             wnd->SetTodayDate(todayKey);
         }, 9, 0,
         {Sent{4, 100, [todayKey](const SentDataEvent& e) {
             EXPECT_EQ(e.request.nPeriodType, PPT_DAY);
             EXPECT_EQ(e.request.nTot[PPT_DAY], 2);
             EXPECT_EQ(e.request.dEndDate[PPT_DAY], todayKey);
             EXPECT_EQ(e.request.nPrdValue[PPT_DAY], -1);
             EXPECT_EQ(e.request.nQueryType, 9);
         }}}},
        {"date changes of a chart ending yesterday: one day more", PPT_MINUTE, {20240102093000, 20240103093000},
         [this] {
             // The empty chart above asks for 2 days. Here one date change is on record and today,
             // 20240104, is one day past the last bar, which gives 1 + 2 + 1 = 4.
             pane->AddDateChange(1, 20240103093000);
             wnd->SetTodayDate(20240104);
         },
         9, 0, {Sent{4, 100, [](const SentDataEvent& e) { EXPECT_EQ(e.request.nTot[PPT_DAY], 1 + 2 + 1); }}}},
        {"a cycle chart of one year is corrected to two", PPT_DAY, {}, [this, todayKey] {
             wnd->SetTodayDate(todayKey);
             wnd->SetDailyCycleCount(1);
             pane->ChangePriceKindType(ENPriceKindType(17));
         }, 0, 0,
         {main([today, todayKey](const tagCommRequest& r) {
             // A cycle count of 1 is raised to 2, so the range begins on 1 January of last year:
             // with today in 2024 that is 2023 * 10000 + 101 = 20230101. The total is 0, and the
             // two dates alone describe the range.
             EXPECT_EQ(r.nDailyCycle, 2);
             EXPECT_EQ(r.dStartDate[PPT_DAY], (today.year() - 1) * 10000.0 + 101);
             EXPECT_EQ(r.dEndDate[PPT_DAY], todayKey);
             EXPECT_EQ(r.nTot[PPT_DAY], 0);
         })}},
        {"the host's own request kind", PPT_DAY, {}, [] {}, 23, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A frame that keeps no view size of its own yet.
        MakeFrame(1);
        wnd->SetCommRequest(ItemRecord(QStringLiteral("005930"), 1, c.period), 0);
        AddBars({});
        for (double key : c.bars)
            AddBars({key});
        // Comes after the bars, because the selected bar index and the date change refer to bars
        // that must already be there.
        c.setup();
        // Drops whatever the record, the bars and the set-up sent, so that the counts below belong
        // to ReRequestCommData alone.
        control.events.clear();
        host.codes.clear();
        wnd->ReRequestCommData(c.query, c.event, -1, -1);
        // Stops the test on a wrong count, since the loop below reads the recorded events by the
        // index of the expected ones.
        ASSERT_EQ(control.events.size(), qsizetype(c.sent.size()));
        for (size_t i = 0; i < c.sent.size(); ++i) {
            EXPECT_EQ(control.events[i].high, c.sent[i].high);
            EXPECT_EQ(control.events[i].low, c.sent[i].low);
            c.sent[i].check(control.events[i]);
        }
        // Query 23 sends the control nothing, as its empty list above demands; the host gets one
        // request under code 40 instead.
        if (c.query == 23) {
            ASSERT_EQ(host.requests.size(), 1);
            EXPECT_EQ(host.codes, QList<int>({40}));
            EXPECT_EQ(host.requests[0].nQueryType, 23);
        }
        // A main or continuation request holds the paint until its answer.
        EXPECT_EQ(wnd->IsHoldChartPaint(), c.query <= 1 ? 1 : 0);
    }
}

// With a unit of one tick, query 9 sends two requests: first nGubun 0 under query type 9, then
// nGubun 1 under query type 21. With a unit of two ticks a single request goes out.
TEST_F(ChartWndRequest, TheFxTickChartAsksForBothDateChangeLists)
{
    tagCommRequest fx = ItemRecord(QStringLiteral("EURUSD"), 1193, PPT_TICK);
    fx.nPrdValue[PPT_TICK] = 1;
    wnd->SetCommRequest(fx, 0);
    pane->SetFXBuySellType(EnFXBuySellType(0));
    wnd->ReRequestCommData(9, 0, -1, -1);
    ASSERT_EQ(control.events.size(), 2);
    EXPECT_EQ(control.events[0].request.nGubun, 0);
    EXPECT_EQ(control.events[0].request.nQueryType, 9);
    EXPECT_EQ(control.events[1].request.nGubun, 1);
    EXPECT_EQ(control.events[1].request.nQueryType, 21);
    // A unit of two ticks asks once.
    control.events.clear();
    fx.nPrdValue[PPT_TICK] = 2;
    wnd->SetCommRequest(fx, 0);
    wnd->ReRequestCommData(9, 0, -1, -1);
    EXPECT_EQ(control.events.size(), 1);
}

// Requests of the outgoing item are cancelled when the code or the classification changes, unless
// the start comes with event 200. The name is replaced in every row, even where the code stays, as
// with "ES.1".
TEST_F(ItemStart, TheMainRoadTakesTheItemAndCancelsTheOutgoingItemsRequests)
{
    struct Case {
        const char* name;
        QString code;
        int market, gubun, event;
        bool cancelled;
        QString itemCode;
    };
    // The frame shows "005930" of market 1, classification 0.
    const Case cases[] = {
        {"another item from the data event", "000660", 1, 0, 1, true, "000660"},
        {"another item from the host's start", "000660", 1, 0, 200, false, "000660"},
        {"the same item again", "005930", 1, 0, 0, false, "005930"},
        {"the same code of another classification", "005930", 1, 1, 0, true, "005930"},
        {"a continuous contract keeps the code it follows", "ES.1", 1, 0, 1, true, "005930"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeFrame();
        wnd->StartRequestCode(QStringLiteral("005930"), QStringLiteral("Samsung"), 1, 0, 1, 200, -1);
        // Clearing the events and releasing the paint hold after the first start makes sure that
        // the cancel and the hold checked below come from the second one.
        control.events.clear();
        wnd->HoldChartPaint(0);
        // The name is passed with trailing blanks; frame and pane must both end up with it
        // trimmed.
        wnd->StartRequestCode(c.code, QStringLiteral("New name  "), c.market, c.gubun, 1, c.event, -1);
        QStringList texts;
        for (const SentDataEvent& e : control.events)
            texts.append(QStringLiteral("%1/%2 %3").arg(e.high).arg(e.low).arg(e.text));
        // Compares the whole list of events, so a cancel must be the single 20/8 event with the
        // text "ALL", and the other rows must send the control nothing.
        EXPECT_EQ(texts, c.cancelled ? QStringList({"20/8 ALL"}) : QStringList());
        EXPECT_EQ(wnd->GetItemCode(), c.itemCode);
        EXPECT_EQ(wnd->GetItemName(), QStringLiteral("New name"));
        EXPECT_EQ(wnd->GetCodeGubun(), QString::number(c.gubun));
        EXPECT_EQ(pane->GetBaseCode(), c.itemCode);
        EXPECT_EQ(pane->GetBaseCodeName(), QStringLiteral("New name"));
        // A shown frame holds its paint until the answer.
        EXPECT_EQ(wnd->IsHoldChartPaint(), 1);
    }
}

// Event 0 with another code adds that item to the chart instead of replacing the main one, which
// stays "005930".
TEST_F(ItemStart, AForeignItemIsOverlaidOnceUpToTheLimitAndFrameTypesSevenAndEightRefuseIt)
{
    wnd->StartRequestCode(QStringLiteral("005930"), QStringLiteral("Samsung"), 1, 0, 1, 200, -1);
    ASSERT_GT(pane->GetBlockCount(), 0);
    // The first overlay turns the candles into the comparison chart and tells the control once.
    wnd->StartRequestCode(QStringLiteral("000660"), QStringLiteral("Hynix"), 1, 0, 1, 0, -1);
    EXPECT_EQ(wnd->GetObjPriceType(), 3);
    EXPECT_EQ(control.ctrlEvents, QList<int>({26}));
    EXPECT_EQ(pane->GetCompareObjCount(0), 1);
    EXPECT_EQ(wnd->GetItemCode(), QStringLiteral("005930"));
    // The same item again, by code and market, changes nothing.
    wnd->StartRequestCode(QStringLiteral("000660"), QStringLiteral("Hynix"), 1, 0, 1, 0, -1);
    EXPECT_EQ(pane->GetCompareObjCount(0), 1);
    // Adds eight more items with the codes 100002 to 100009; with "000660" that makes nine
    // comparison items, and ten with the main one.
    for (int i = 2; i <= 9; ++i)
        wnd->StartRequestCode(QStringLiteral("1%1").arg(i, 5, 10, QLatin1Char('0')), QStringLiteral("Item %1").arg(i), 1,
                              0, 1, 0, -1);
    EXPECT_EQ(pane->GetCompareObjCount(0), 9);
    // The tenth is refused: the limit of ten counts the main item.
    wnd->StartRequestCode(QStringLiteral("200000"), QStringLiteral("Tenth"), 1, 0, 1, 0, -1);
    EXPECT_EQ(pane->GetCompareObjCount(0), 9);
    // Still the one event 26 of the first overlay: neither the later items nor the refused one
    // sent another.
    EXPECT_EQ(control.ctrlEvents, QList<int>({26}));

    for (int type : {7, 8}) {
        MakeFrame();
        wnd->SetChartFrameType(type);
        wnd->StartRequestCode(QStringLiteral("005930"), QStringLiteral("Samsung"), 1, 0, 1, 200, -1);
        wnd->StartRequestCode(QStringLiteral("000660"), QStringLiteral("Hynix"), 1, 0, 1, 0, -1);
        EXPECT_EQ(pane->GetCompareObjCount(0), 0) << type;
        EXPECT_NE(wnd->GetObjPriceType(), 3) << type;
    }
}

// The title's mark goes only when the main item is really replaced. Another code with event 1
// replaces it, while the same code with event 0 becomes an overlay and leaves the mark alone.
TEST_F(ItemStart, ANewItemTakesTheTitlesLimitMarkOffAndNamesItselfInTheOpenGrid)
{
    struct Case {
        const char* name;
        QString code;
        int event;
        bool markKept;
    };
    const Case cases[] = {
        {"another item from the data event", "000660", 1, false},
        {"another item from a drop is overlaid", "000660", 0, true},
        {"the same item again", "005930", 0, true},
        {"the same item from the host's start", "005930", 200, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeFrame();
        wnd->StartRequestCode(QStringLiteral("005930"), QStringLiteral("Samsung"), 1, 0, 1, 200, -1);
        AddBars({20240102, 20240103});
        wnd->ChangeShowDataGridDlg(1);
        ASSERT_NE(wnd->GetDataGridDlg(), nullptr);
        // Set after the first start, so that only the second start can take it off.
        frame->SetChartTitleHighLowest(1, 0);
        wnd->StartRequestCode(c.code, QStringLiteral("New item"), 1, 0, 1, c.event, -1);
        EXPECT_EQ(frame->GetChartTitleHighLowest(), c.markKept ? 1 : 0);
        // The grid names the frame's item before its answer comes.
        EXPECT_EQ(wnd->GetDataGridDlg()->windowTitle(), wnd->GetItemName());
    }
    // A reset before a request takes the mark off as well.
    frame->SetChartTitleHighLowest(1, 0);
    wnd->ReInitChartData(1, -1, 1);
    EXPECT_EQ(frame->GetChartTitleHighLowest(), 0);
}

// The last argument of RegisterRealKey selects the target: 1 is the main item, 2 a comparison item
// looked up by code, 3 an object looked up by name. Kind 7 is answered with 1, but the main item's
// key stays as it was.
TEST_F(ItemStart, RealKeysCancelAndResetKeepTheRequestHousekeeping)
{
    EXPECT_EQ(wnd->RegisterRealKey(QStringLiteral("005930"), {}, QStringLiteral("S005930"), 1, 1), 1);
    EXPECT_EQ(wnd->GetRealKey(), QStringLiteral("S005930"));
    // A comparison item or object that is not on the chart gets no key.
    EXPECT_EQ(wnd->RegisterRealKey(QStringLiteral("000660"), {}, QStringLiteral("K"), 1, 2), 0);
    EXPECT_EQ(wnd->RegisterRealKey({}, QStringLiteral("none"), QStringLiteral("K"), 1, 3), 0);
    EXPECT_EQ(wnd->RegisterRealKey({}, {}, QStringLiteral("K"), 1, 7), 1);
    EXPECT_EQ(wnd->GetRealKey(), QStringLiteral("S005930"));

    // Argument 1 sends the control nothing; argument 0 sends one event with the text "ALL".
    wnd->CancelRequest(1);
    EXPECT_TRUE(control.events.isEmpty());
    wnd->CancelRequest(0);
    ASSERT_EQ(control.events.size(), 1);
    EXPECT_EQ(control.events[0].text, QStringLiteral("ALL"));

    // Releases the hold first, so that the value 1 at the end can only come from the reset. A
    // first argument of 2 changes neither hold nor view size, while 1 sets both.
    wnd->HoldChartPaint(0);
    const int view = wnd->GetLastViewSizeValue();
    wnd->ReInitChartData(2, 50, 1);
    EXPECT_EQ(wnd->IsHoldChartPaint(), 0);
    EXPECT_EQ(wnd->GetLastViewSizeValue(), view);
    // If the view were 50 from the start, the last check would pass without the reset having done
    // anything.
    ASSERT_NE(view, 50);
    wnd->ReInitChartData(1, 50, 1);
    EXPECT_EQ(wnd->IsHoldChartPaint(), 1);
    EXPECT_EQ(wnd->GetLastViewSizeValue(), 50);
}

// After the main request on a chart with bars, the comparison items are requested too, over the
// span from the first to the last loaded bar.
TEST_F(ChartWndRequest, ComparisonItemsFollowTheMainRequestOverTheLoadedRange)
{
    wnd->StartRequestCode(QStringLiteral("005930"), QStringLiteral("Samsung"), 1, 0, 1, 200, -1);
    wnd->SetCommRequest(ItemRecord(QStringLiteral("005930"), 1, PPT_DAY), 0);
    wnd->StartRequestCode(QStringLiteral("000660"), QStringLiteral("Hynix"), 1, 0, 1, 0, -1);
    // The main item's code in another letter case is not asked for again.
    wnd->StartRequestCode(QStringLiteral("abc"), QStringLiteral("Lower"), 2, 0, 1, 0, -1);
    ASSERT_EQ(pane->GetCompareObjCount(0), 2);

    // Nothing follows a request for an empty chart.
    wnd->ReRequestCommData(0, 0, -1, -1);
    // The list was not cleared before, so a count of one also shows that the starts and overlays
    // above sent no data event.
    ASSERT_EQ(control.events.size(), 1);
    EXPECT_EQ(control.events[0].high, 1);

    AddBars({20240102, 20240103, 20240104});
    // Event 5 changes the main item to "ABC" of market 2 and keeps the day period. The overlaid
    // "abc" of market 2 now matches it apart from letter case, which leaves "000660" as the only
    // item to follow.
    wnd->SetCommRequest(ItemRecord(QStringLiteral("ABC"), 2, PPT_DAY), 5);
    control.events.clear();
    wnd->ReRequestCommData(0, 0, -1, -1);
    ASSERT_EQ(control.events.size(), 2);
    EXPECT_EQ(control.events[0].high, 1);
    const SentDataEvent& compare = control.events[1];
    EXPECT_EQ(compare.high, 2);
    EXPECT_EQ(compare.low, 100);
    EXPECT_EQ(compare.request.strCode, QStringLiteral("000660"));
    EXPECT_EQ(compare.request.strName, QStringLiteral("Hynix"));
    EXPECT_EQ(compare.request.dStartDate[PPT_DAY], 20240102);
    EXPECT_EQ(compare.request.dEndDate[PPT_DAY], 20240104);
    // The total is the number of loaded bars, 3, and not the period's default of 300.
    EXPECT_EQ(compare.request.nTot[PPT_DAY], 3);
}
