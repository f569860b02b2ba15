// Real-time batches into a real chart frame: which batches a frame takes, the bar date-time
// (night-market roll, time zone), and how bars are updated or appended per period type,
// with the redraw held to one draw per 120 ms.

#include "ChartManager.h"
#include "ChartWnd.h"
#include "FakeChartClock.h"
#include "RealRecords.h"
#include "RecordingWindow.h"

#include "ChartHost/ChartCtrl.h"
#include "ChartHost/ChartHostExports.h"
#include "ChartHost/RealRecord.h"

#include "ChartKernel/PacketMemory.h"
#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/BlockChain.h"

#include "platform/WinMessages.h"
#include "platform/WinStyles.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace {

class RealChart : public ::testing::Test {
protected:
    RealChart() : control(&host)
    {
        host.resize(500, 300);
        control.resize(500, 300);
        host.show();
        frame = MakeFrame(&control);
        wnd = frame->GetChartWindow();
        pane = wnd->GetBasicBlock();
        CChartWnd::SetRealDrawClock([this] { return now; });
    }
    ~RealChart() override { CChartWnd::SetRealDrawClock(nullptr); }

    // A chart frame of screen 0501 in the control.
    static std::unique_ptr<CChartManager> MakeFrame(QWidget* control)
    {
        auto made = std::make_unique<CChartManager>();
        EXPECT_TRUE(made->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 500, 300), control, 100, ChartFrameOwner::Chart));
        made->SetShowBars(1, 1);
        made->CreateDlgBars(control, 0);
        made->InitChartManager({}, {}, QStringLiteral("0501"), -1);
        made->resize(500, 300);
        return made;
    }

    // The frame shows code VIC (market 1, a stock) in the given period and holds the bars.
    void Load(int period, int unit, const std::vector<tagPacketCoreData>& bars, const QString& market = "1001")
    {
        Load(wnd, period, unit, bars, market);
    }
    static void Load(CChartWnd* chart, int period, int unit, const std::vector<tagPacketCoreData>& bars,
                     const QString& market = "1001")
    {
        chart->SetPeriodTypeValue(period, unit);
        chart->SetRealItem(QStringLiteral("VIC"), QStringLiteral("Vingroup"), market, QStringLiteral("0"));
        chart->SetTodayDate(20261218);
        for (const tagPacketCoreData& b : bars)
            chart->GetBasicBlock()->AddPacket(0, b);
        chart->GetBlockChain()->InitPacketSize(int(bars.size()), 1);
        chart->SetMainQueryRecieved(1);
    }
    int Feed(std::vector<tagRealRecvData_NUM> records, const QString& code = QStringLiteral("VIC"))
    {
        return wnd->ProcessRealData(code, records.data(), int(records.size()), 0, QString());
    }
    const CPacketMemory& Main() const { return *pane->GetPacket(0); }
    int Count() const { return Main().GetPacketSize(); }
    tagPacketCoreData Last() const { return Main().GetLastBasic(); }

    RecordingWindow host;
    RecordingWindow control;
    std::unique_ptr<CChartManager> frame;
    CChartWnd* wnd = nullptr;
    CBasicBlock* pane = nullptr;
    qint64 now = 5000000;
};

} // namespace

namespace real_data_tests {

using ChartRealData = RealChart;

TEST_F(ChartRealData, RefusesBatchesThatDoNotConcernTheFrame)
{
    Load(4, 1, {RealBar(20261217, 42000), RealBar(20261218, 42100)});
    EXPECT_EQ(Feed({Rec(20261218, 0, 42200, 10, 1000)}, QStringLiteral("FPT")), -1);  // neither item nor object
    wnd->SetRealCommStatus(0);
    EXPECT_EQ(Feed({Rec(20261218, 0, 42200, 10, 1000)}), -1);
    wnd->SetRealCommStatus(1);
    EXPECT_EQ(Count(), 2);
    EXPECT_EQ(Last().dClose, 42100);
    // The item's own code, with the trailing blanks a host leaves, is taken.
    EXPECT_EQ(Feed({Rec(20261218, 0, 42200, 10, 1000)}, QStringLiteral("VIC  ")), 0);
    EXPECT_EQ(Last().dClose, 42200);
}

TEST_F(ChartRealData, ContinuousContractsMatchOtherMonthsOfTheirMarket)
{
    struct Case {
        const char* market;
        const char* item;
        const char* code;
        bool main;
    };
    const Case cases[] = {
        {"14", "101W6000", "101W9000", true},   // the first three characters agree
        {"14", "401W6000", "401W9000", false},  // codes starting with 4 never match that way
        {"111", "ESH5ABC", "ESH5XYZ", true},    // all but the last three characters
        {"1", "101W6000", "101W9000", false},   // not a continuous-contract market
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        pane->ClearBasicData(0, 1);
        wnd->SetPeriodTypeValue(4, 1);
        wnd->SetRealItem(c.item, QString(), c.market, QStringLiteral("1"));
        pane->AddPacket(0, RealBar(20261218, 100));
        wnd->SetMainQueryRecieved(1);
        tagRealRecvData_NUM r = Rec(20261218, 0, 101, 1, 1);
        EXPECT_EQ(wnd->ProcessRealData(c.code, &r, 1, 0, QString()), c.main ? 0 : -1);
    }
}

TEST_F(ChartRealData, NightMarketRecordsRollTheTradingDateOnce)
{
    // Market 44 trades through midnight; the log records every roll. The ticks of a chart
    // of 100-tick bars all join the bar of the first.
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("DateChangeLog.txt"));
    Load(0, 100, {RealBar(20261218235800.0, 300)}, QStringLiteral("44"));
    wnd->SetDateChangeLogFile(log);
    struct Step {
        int time;
        double acc;
        int todayAfter;
    };
    const Step steps[] = {
        {235800, 100, 20261218},
        {235930, 110, 20261218},  // just before midnight: no roll
        {100, 90, 20261218},      // earlier, but the day's volume fell: no roll
        {240130, 120, 20261219},  // night hours past 24 roll and read 00:01:30
        {240200, 130, 20261219},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.time);
        tagRealRecvData_NUM r = Rec(0, s.time, 300, 1, s.acc);
        ASSERT_EQ(wnd->ProcessRealData(QStringLiteral("VIC"), &r, 1, 0, QString()), 0);
        EXPECT_EQ(wnd->GetTodayDate(), s.todayAfter);
    }
    EXPECT_EQ(wnd->GetDateChangeCount(), 1);
    QFile file(log);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_EQ(text.count('\n'), 1);
    EXPECT_EQ(text.toStdString(), "[<VIC>Date Change From Real]PrevTime-100,NowTime-240130,LastDT-20261218235800\r\n");
}

TEST_F(ChartRealData, TimeZoneShiftMovesBarTimesAcrossMidnight)
{
    Load(0, 1, {RealBar(20261218235000.0, 300)});
    wnd->SetGMTShift(3, 2);
    EXPECT_EQ(wnd->GetConvertGMTDateTime(20261218235000.0), 20261219015000.0);
    EXPECT_EQ(wnd->GetConvertGMTDateTime(DBL_MAX), DBL_MAX);
    wnd->SetGMTShift(-1, 2);  // no zone selected
    EXPECT_EQ(wnd->GetConvertGMTDateTime(20261218235000.0), 20261218235000.0);
}

TEST_F(ChartRealData, OneTickChartsMakeABarOfEveryTickAndShiftWhenFull)
{
    Load(0, 1, {RealBar(20261218090000.0, 100), RealBar(20261218090001.0, 101), RealBar(20261218090002.0, 102)});
    wnd->SetMaxPacketCount(3);
    ASSERT_EQ(Feed({Rec(20261218, 90003, 103, 5, 50), Rec(20261218, 90004, 104, 6, 56)}), 0);
    EXPECT_EQ(Count(), 3);
    EXPECT_EQ(Main().GetValue(PDT_CLOSE, 0), 102);
    EXPECT_EQ(Last().dClose, 104);
    EXPECT_EQ(Last().dDateTime, 20261218090004.0);
    EXPECT_EQ(Last().dVolume, 6);
}

TEST_F(ChartRealData, MultiTickChartsCountTicksIntoBars)
{
    Load(0, 3, {RealBar(20261218090000.0, 100, 1)});
    std::vector<tagRealRecvData_NUM> ticks;
    for (int i = 0; i < 7; ++i)
        ticks.push_back(Rec(20261218, 90001 + i, 101 + i, 1, 10 + i));
    for (tagRealRecvData_NUM& t : ticks)
        ASSERT_EQ(wnd->ProcessRealData(QStringLiteral("VIC"), &t, 1, 0, QString()), 0);
    // Two full bars of three ticks and a third holding one.
    ASSERT_EQ(Count(), 4);
    EXPECT_EQ(Main().GetValue(PDT_VOLUME, 1), 3);
    EXPECT_EQ(Main().GetValue(PDT_HIGH, 1), 103);
    EXPECT_EQ(Main().GetValue(PDT_CLOSE, 2), 106);
    EXPECT_EQ(Last().dVolume, 1);
    EXPECT_EQ(Last().dClose, 107);
    EXPECT_EQ(wnd->GetTickUnit(), 1);
}

TEST_F(ChartRealData, TicksBeforeTheOpenOnlyAddVolume)
{
    // A minute bar and a day bar alike go by the trade's own time, whatever this computer's
    // clock says.
    struct Row {
        int period;
        double bar;
    };
    for (const Row& row : {Row{2, 20261218085900.0}, Row{4, 20261218}}) {
        SCOPED_TRACE(row.period);
        pane->GetPacket(0)->ClearPacket();
        Load(row.period, 1, {RealBar(row.bar, 100, 10)});
        wnd->SetOpenTimeLoaded(1);
        ASSERT_EQ(Feed({Rec(20261218, 85930, 105, 7, 17)}), 0);
        EXPECT_EQ(Last().dClose, 100);
        EXPECT_EQ(Last().dHigh, 100);
        // The minute bar adds the trade's 7, the day bar takes the day's 17.
        EXPECT_EQ(Last().dVolume, 17);
        // At the open the flag goes and the tick moves the bar.
        ASSERT_EQ(Feed({Rec(20261218, 90000, 106, 3, 20)}), 0);
        EXPECT_EQ(Last().dClose, 106);
        EXPECT_EQ(Last().dHigh, 106);
        ASSERT_EQ(Feed({Rec(20261218, 85959, 90, 1, 21)}), 0);  // a late stamp after the open is a trade
        EXPECT_EQ(Last().dLow, 90);
    }
}

TEST_F(ChartRealData, DailyAndWeeklyBarsFollowTheDayValues)
{
    Load(4, 1, {RealBar(20261217, 42000, 900), RealBar(20261218, 42100, 1000)});
    tagRealRecvData_NUM same = Rec(20261218, 0, 42300, 50, 1500);
    same.dOpen = 41900, same.dHigh = 42500, same.dLow = 41800;
    ASSERT_EQ(Feed({same}), 0);
    EXPECT_EQ(Count(), 2);
    EXPECT_EQ(Last().dOpen, 41900);
    EXPECT_EQ(Last().dHigh, 42500);
    EXPECT_EQ(Last().dLow, 41800);
    EXPECT_EQ(Last().dClose, 42300);
    EXPECT_EQ(Last().dVolume, 1500);
    // The next trading date opens a bar.
    wnd->SetTodayDate(20261219);
    ASSERT_EQ(Feed({Rec(20261219, 0, 42400, 20, 20)}), 0);
    ASSERT_EQ(Count(), 3);
    EXPECT_EQ(Last().dDateTime, 20261219);
    EXPECT_EQ(Last().dOpen, 42400);
}

TEST_F(ChartRealData, ATickOnTheLastBarRedrawsOnlyItsPartAsTheFullRedrawWould)
{
    // Forty days of bars shown; each record updates the last one, 120 ms apart.
    std::vector<tagPacketCoreData> bars;
    for (int d = 0; d < 40; ++d) {
        tagPacketCoreData bar = RealBar(20261101 + d % 28 + (d / 28) * 100, 42000 + 40 * (d % 7), 1000 + 300 * (d * 7 % 11));
        bar.dHigh = bar.dClose + 50;
        bar.dLow = bar.dClose - 50;
        bars.push_back(bar);
    }
    bars.back().dDateTime = 20261218;
    Load(4, 1, bars);
    wnd->show();
    QCoreApplication::processEvents();
    CBlockChain& chain = *wnd->GetBlockChain();
    chain.DrawBlockChain(ENDataParsingType(0));
    const tagPacketCoreData last = Last();
    const int parts = chain.GetLastBarPartDraws();
    double volume = last.dVolume;
    for (const double price : {last.dHigh, last.dLow, (last.dHigh + last.dLow) / 2}) {
        now += 200;
        volume += 10;
        tagRealRecvData_NUM tick = Rec(20261218, 0, price, 10, volume);
        tick.dOpen = last.dOpen, tick.dHigh = last.dHigh, tick.dLow = last.dLow;
        ASSERT_EQ(Feed({tick}), 0);
    }
    EXPECT_EQ(Count(), 40);
    EXPECT_GT(chain.GetLastBarPartDraws(), parts);
    const QImage afterTicks = chain.GetWindowSurface().Image().copy();
    chain.DrawBlockChain(ENDataParsingType(0));
    EXPECT_TRUE(afterTicks == chain.GetWindowSurface().Image()) << "the window shows the full redraw's picture";
}

TEST_F(ChartRealData, WeeklyBarKeepsItsDateWithinTheWeek)
{
    // 2026-12-14 is a Monday; the bar of that week takes Thursday's trade.
    Load(5, 1, {RealBar(20261207, 41000, 5000), RealBar(20261214, 42000, 4000)});
    wnd->SetTodayDate(20261217);
    ASSERT_EQ(Feed({Rec(20261217, 0, 42600, 30, 30)}), 0);
    ASSERT_EQ(Count(), 2);
    EXPECT_EQ(Last().dClose, 42600);
    EXPECT_EQ(Last().dVolume, 4030);
}

TEST_F(ChartRealData, TradedAmountFollowsTheMarketRules)
{
    struct Case {
        const char* market;
        int period;
        double amount;
        double expected;
    };
    // Stock markets take the record's amount (in thousands on day bars); market 14 computes
    // point value x volume x price.
    const Case cases[] = {
        {"1001", 2, 2500000, 2500000},
        {"1001", 4, 2500000, 2500},
        {"1001", 6, 2500000, 2.5},
        {"1001", 2, 0, 0},
        {"14", 2, 0, 500000.0 * 10 * 100},
        {"14", 4, 0, 500000.0 * 10 * 100 / 1000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.market << "/" << c.period << "/" << c.amount);
        pane->ClearBasicData(0, 1);
        pane->ClearBasicData(1, 1);
        const double first = c.period == 4 ? 20261218 : 20261218090000.0;
        Load(c.period, 1, {RealBar(first, 100)}, c.market);
        pane->AddPacket(1, PDT_CLOSE, 0.0, 1);
        ASSERT_EQ(Feed({Rec(20261218, 90010, 100, 10, 10, c.amount)}), 0);
        EXPECT_EQ(pane->GetPacket(1)->GetLastValue(PDT_CLOSE), c.expected);
    }
}

// A liquidation-order dialog that reads the quotes while it is told of them.
class PayoffDialog : public RecordingWindow {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_USER + 1080 && lParam)
            quotes.push_back(*reinterpret_cast<const tagRealQuoteData*>(lParam));
        return RecordingWindow::WindowProc(message, wParam, lParam);
    }
    std::vector<tagRealQuoteData> quotes;
};

TEST_F(ChartRealData, FXQuotesReachThePaneAndAnOpenPayoffDialog)
{
    Load(4, 1, {RealBar(20261218, 1.1)}, QStringLiteral("1193"));
    PayoffDialog payoff;
    ::SendMessage(WindowFromObject(wnd), WM_USER + 1081, 0, LPARAM(payoff.hwnd));
    tagRealRecvData_NUM r = Rec(20261218, 90010, 0.0002, 0, 0);
    r.dHigh = 1.234567, r.dLow = 1.234019;
    ASSERT_EQ(wnd->ProcessRealData(QStringLiteral("VIC"), &r, 1, 0, QString()), 0);
    ASSERT_EQ(wnd->ProcessRealData(QStringLiteral("VIC"), &r, 1, 0, QString()), 0);
    EXPECT_DOUBLE_EQ(pane->GetCurrentBuy(), 1.234567);
    EXPECT_DOUBLE_EQ(pane->GetCurrentSell(), 1.234019);
    // One message a record, with the quotes whole (every digit, not five decimals).
    ASSERT_EQ(payoff.quotes.size(), 2u);
    EXPECT_DOUBLE_EQ(payoff.quotes.back().dBuy, 1.234567);
    EXPECT_DOUBLE_EQ(payoff.quotes.back().dSell, 1.234019);
    EXPECT_EQ(Last().dVolume, 100);  // FX records never move the volume
}

TEST_F(ChartRealData, RedrawsAtMostOncePer120Milliseconds)
{
    Load(0, 1, {RealBar(20261218090000.0, 100), RealBar(20261218090001.0, 101)});
    wnd->show();
    QCoreApplication::processEvents();
    const int paints = wnd->PaintCount();
    ASSERT_EQ(Feed({Rec(20261218, 90002, 102, 1, 1)}), 0);
    EXPECT_EQ(wnd->PaintCount(), paints + 1);  // drawn at once
    now += 50;
    ASSERT_EQ(Feed({Rec(20261218, 90003, 103, 1, 2)}), 0);
    EXPECT_EQ(wnd->PaintCount(), paints + 1);  // left to the next paint, with its draw type
    EXPECT_EQ(wnd->GetPendingDrawType(), 2);
    now += 200;
    ASSERT_EQ(Feed({Rec(20261218, 90004, 104, 1, 3)}), 0);
    EXPECT_EQ(wnd->GetPendingDrawType(), -1);
    EXPECT_GE(wnd->PaintCount(), paints + 2);
}

TEST_F(ChartRealData, ChartsWhoseDrawTimersEndTogetherDrawOneATurnOfTheEventLoop)
{
    // Three charts of one screen, each with a draw held for the end of its 120 ms.
    FakeChartClock clock;
    // The screen holds them one below the other.
    RecordingWindow secondControl(&host), thirdControl(&host);
    host.resize(500, 900);
    for (RecordingWindow* other : {&secondControl, &thirdControl}) {
        other->setGeometry(0, other == &secondControl ? 300 : 600, 500, 300);
        other->show();
    }
    const std::unique_ptr<CChartManager> second = MakeFrame(&secondControl);
    const std::unique_ptr<CChartManager> third = MakeFrame(&thirdControl);
    const std::vector<CChartWnd*> charts = {wnd, second->GetChartWindow(), third->GetChartWindow()};
    for (CChartWnd* chart : charts) {
        Load(chart, 4, 1, {RealBar(20261217, 42000), RealBar(20261218, 42100)});
        chart->show();
    }
    QCoreApplication::processEvents();
    std::vector<int> paints;
    for (CChartWnd* chart : charts) {
        tagRealRecvData_NUM first = Rec(20261218, 0, 42200, 1, 1100);
        ASSERT_EQ(chart->ProcessRealData(QStringLiteral("VIC"), &first, 1, 0, QString()), 0);
        paints.push_back(chart->PaintCount());
    }
    now += 50;
    for (CChartWnd* chart : charts) {
        tagRealRecvData_NUM held = Rec(20261218, 0, 42300, 1, 1101);
        ASSERT_EQ(chart->ProcessRealData(QStringLiteral("VIC"), &held, 1, 0, QString()), 0);
        ASSERT_EQ(chart->GetPendingDrawType(), 1);
    }
    QCoreApplication::processEvents();
    const auto drawTimerEnds = [](CChartWnd* chart) { SendMessage(chart->GetSafeHwnd(), WM_TIMER, CChartWnd::kRealDrawTimer, 0); };

    // The timers end in one pass: the first chart draws, the others try again a moment later.
    clock.armed.clear();
    for (CChartWnd* chart : charts)
        drawTimerEnds(chart);
    EXPECT_EQ(charts[0]->PaintCount(), paints[0] + 1);
    EXPECT_EQ(charts[0]->GetPendingDrawType(), -1);
    for (size_t i : {1, 2}) {
        EXPECT_EQ(charts[i]->PaintCount(), paints[i]) << i;
        EXPECT_EQ(charts[i]->GetPendingDrawType(), 1) << i;  // still to be drawn
    }
    EXPECT_EQ(clock.armed, (QList<QPair<int, int>>{{int(CChartWnd::kRealDrawTimer), 0},
                                                     {int(CChartWnd::kRealDrawTimer), CChartWnd::kRealDrawSpacingMs},
                                                     {int(CChartWnd::kRealDrawTimer), CChartWnd::kRealDrawSpacingMs}}));

    // The events posted meanwhile (the windows' repaints) do not end the turn: a draw timer
    // ending after them still waits, so that the timers due by then come before its draw.
    QCoreApplication::sendPostedEvents();
    drawTimerEnds(charts[1]);
    EXPECT_EQ(charts[1]->PaintCount(), paints[1]);
    EXPECT_EQ(charts[1]->GetPendingDrawType(), 1);

    // After a turn of the loop the next one draws, and the last one after another turn.
    QCoreApplication::processEvents();
    drawTimerEnds(charts[1]);
    drawTimerEnds(charts[2]);
    EXPECT_EQ(charts[1]->PaintCount(), paints[1] + 1);
    EXPECT_EQ(charts[2]->PaintCount(), paints[2]);
    QCoreApplication::processEvents();
    drawTimerEnds(charts[2]);
    EXPECT_EQ(charts[2]->PaintCount(), paints[2] + 1);
    for (CChartWnd* chart : charts)
        EXPECT_EQ(chart->GetPendingDrawType(), -1);

    // One chart alone draws each time its timer ends, however often in one turn.
    now += 200;
    tagRealRecvData_NUM next = Rec(20261218, 0, 42400, 1, 1102);
    ASSERT_EQ(charts[2]->ProcessRealData(QStringLiteral("VIC"), &next, 1, 0, QString()), 0);
    now += 50;
    next = Rec(20261218, 0, 42500, 1, 1103);
    ASSERT_EQ(charts[2]->ProcessRealData(QStringLiteral("VIC"), &next, 1, 0, QString()), 0);
    const int before = charts[2]->PaintCount();
    ASSERT_EQ(charts[2]->GetPendingDrawType(), 1);
    drawTimerEnds(charts[2]);
    EXPECT_EQ(charts[2]->PaintCount(), before + 1);
    // Every chart ends on its last trade.
    for (size_t i = 0; i < charts.size(); ++i)
        EXPECT_EQ(charts[i]->GetBasicBlock()->GetPacket(0)->GetLastBasic().dClose, i == 2 ? 42500 : 42300) << i;
}

TEST_F(ChartRealData, AHeldAppendIsNotDrawnAsALaterUpdate)
{
    Load(4, 1, {RealBar(20261217, 42000), RealBar(20261218, 42100)});
    wnd->show();
    QCoreApplication::processEvents();
    ASSERT_EQ(Feed({Rec(20261218, 0, 42200, 1, 1100)}), 0);  // drawn at once
    now += 30;
    wnd->SetTodayDate(20261219);
    ASSERT_EQ(Feed({Rec(20261219, 0, 42300, 1, 1)}), 0);  // a new bar, held
    EXPECT_EQ(wnd->GetPendingDrawType(), 2);
    now += 30;
    ASSERT_EQ(Feed({Rec(20261219, 0, 42400, 1, 2)}), 0);  // an update of it, held too
    EXPECT_EQ(wnd->GetPendingDrawType(), 2);
}

TEST_F(ChartRealData, TheMessageWindowsEndCancelsRequestsOrStopsRealTime)
{
    Load(4, 1, {RealBar(20261218, 42000)});
    const HWND self = WindowFromObject(wnd);
    static const char16_t kAll[] = u"ALL";
    EXPECT_EQ(::SendMessage(self, WM_USER + 1151, 20, LPARAM(kAll)), 1);
    ASSERT_EQ(control.Count(WM_USER + 1064), 1);
    EXPECT_EQ(control.Last(WM_USER + 1064)->wParam, WPARAM(0x140008));
    EXPECT_EQ(control.Last(WM_USER + 1064)->lParam, LPARAM(kAll));
    EXPECT_EQ(wnd->GetRealCommStatus(), 1);
    EXPECT_EQ(::SendMessage(self, WM_USER + 1151, 21, 0), 1);
    EXPECT_EQ(wnd->GetRealCommStatus(), 0);  // off before the control is asked
    EXPECT_EQ(wnd->CommRequest().nRealComm, 0); // the request record follows at once
    EXPECT_EQ(control.Last(WM_USER + 1064)->wParam, WPARAM(0x15000B));
    ASSERT_NE(frame->GetTitleBar(), nullptr);
    EXPECT_EQ(frame->GetTitleBar()->GetRealCommStatus(), 0);
    // A frame without a title bar keeps the state and answers -1.
    CChartManager bare;
    ASSERT_TRUE(bare.Create(WS_CHILD, CRect(0, 0, 100, 100), &control, 101, ChartFrameOwner::Chart));
    bare.InitChartManager({}, {}, QStringLiteral("0501"), -1);
    ASSERT_NE(bare.GetChartWindow(), nullptr);
    EXPECT_EQ(bare.GetChartWindow()->SetRealCommStatus(0), -1);
    EXPECT_EQ(bare.GetChartWindow()->GetRealCommStatus(), 0);
    EXPECT_EQ(bare.GetChartWindow()->CommRequest().nRealComm, 0);
    // A screen of TR 5311 keeps its real-time state whatever is asked.
    CChartManager kept;
    ASSERT_TRUE(kept.Create(WS_CHILD, CRect(0, 0, 100, 100), &control, 102, ChartFrameOwner::Chart));
    kept.InitChartManager({}, {}, QStringLiteral("5311"), -1);
    ASSERT_NE(kept.GetChartWindow(), nullptr);
    EXPECT_EQ(kept.GetChartWindow()->SetRealCommStatus(0), 5311);
    EXPECT_EQ(kept.GetChartWindow()->GetRealCommStatus(), 1);
    EXPECT_EQ(kept.GetChartWindow()->CommRequest().nRealComm, 1);
    EXPECT_EQ(::SendMessage(self, WM_USER + 1151, 7, 0), 1);  // other codes do nothing
    EXPECT_EQ(control.Count(WM_USER + 1064), 2);
}

TEST_F(ChartRealData, TradesOpenBarsOnTheFrameClock)
{
    struct Case {
        const char* name;
        int unit;
        int mode;  // 0 bars stamped with their start, 1 with their end
        double last;
        double trade;
        int result;
        double newBar;  // DBL_MAX: none
    };
    const Case cases[] = {
        {"inside the bar, start stamping", 1, 0, 20261218090500.0, 20261218090550.0, -1, DBL_MAX},
        {"next bar, start stamping", 1, 0, 20261218090500.0, 20261218090610.0, 0, 20261218090600.0},
        {"end stamping", 1, 1, 20261218090500.0, 20261218090550.0, 0, 20261218090600.0},
        {"a new day from the open", 1, 0, 20261217150000.0, 20261218090010.0, 1, 20261218090000.0},
        {"the closing bar at the trade", 10, 0, 20261218152000.0, 20261218153005.0, 100, 20261218153005.0},
        {"nothing after the close", 10, 0, 20261218153005.0, 20261218154500.0, -1, DBL_MAX},
        {"an older trade", 1, 0, 20261218090500.0, 20261218090400.0, -1, DBL_MAX},
        {"a unit no bar grid holds", 40000000, 0, 20261218090500.0, 20261218090610.0, -1, DBL_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pane->ClearBasicData(0, 1);
        Load(2, c.unit, {RealBar(c.last, 42000)});
        wnd->SetTimerLogicModeValue(c.mode);
        EXPECT_EQ(wnd->MakeRealTimerData(c.trade, 42100, 0, 0, 5, 0, 1001), c.result);
        if (c.newBar == DBL_MAX) {
            EXPECT_EQ(Count(), 1);
        } else {
            ASSERT_EQ(Count(), 2);
            EXPECT_EQ(Last().dDateTime, c.newBar);
            EXPECT_EQ(Last().dClose, 42100);
        }
    }
}

TEST_F(ChartRealData, AMinuteTickAfterItsBarOpensTheNextOne)
{
    Load(2, 1, {RealBar(20261218090500.0, 42000, 10)});
    wnd->SetTimerLogicModeValue(0);
    ASSERT_EQ(Feed({Rec(20261218, 90530, 42050, 3, 13)}), 0);
    ASSERT_EQ(Count(), 1);
    EXPECT_EQ(Last().dVolume, 13);
    ASSERT_EQ(Feed({Rec(20261218, 90610, 42100, 4, 17)}), 0);
    ASSERT_EQ(Count(), 2);
    EXPECT_EQ(Last().dDateTime, 20261218090600.0);
    EXPECT_EQ(Last().dClose, 42100);
}

// The end of a query the host fed itself: a real-time recalculation asks for nothing, a
// main answer's end asks for the daily reference (intraday charts outside frame type 2) and
// request kind 23.
TEST_F(ChartRealData, HostQueryEventsFinishAFeedOfTheirOwn)
{
    struct Case {
        const char* what;
        int frameType;
        int parseType;
        bool dailyReference;
        bool kind23;
    };
    const Case cases[] = {
        {"a real-time recalculation", 0, 2, false, false},
        {"a main answer", 0, 0, true, true},
        {"a main answer of frame type 2", 2, 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pane->ClearBasicData(0, 1);
        Load(2, 5, {RealBar(20261218090000.0, 42000), RealBar(20261218090500.0, 42100)});
        wnd->SetChartFrameType(c.frameType);
        control.messages.clear();
        host.messages.clear();
        wnd->DoQueryEventComplete(0, 2, -1, -1, ENDataParsingType(c.parseType), 0);
        EXPECT_EQ(wnd->IsQueryCompleted(), 1);
        // The daily reference goes to the control as data event 4, kind 23 to the host as code 40.
        int dailyReference = 0, kind23 = 0;
        for (const RecordingWindow::Message& m : control.messages)
            dailyReference += m.message == 0x828 && HIWORD(DWORD(m.wParam)) == 4;
        for (const RecordingWindow::Message& m : host.messages)
            kind23 += m.message == 0x827 && LOWORD(DWORD(m.wParam)) == 40;
        EXPECT_EQ(dailyReference, c.dailyReference ? 1 : 0);
        EXPECT_EQ(kind23, c.kind23 ? 1 : 0);
    }
    // Before a feed of daily reference data its series is emptied; other types change nothing.
    tagPacketCoreData reference = RealBar(20261217, 41000);
    pane->AddPacket(6, reference);
    pane->AddPacket(8, reference);
    wnd->DoQueryEventPrepare(4, 0, 0, 0);
    EXPECT_EQ(pane->GetPacket(6)->GetPacketSize(), 1);
    wnd->DoQueryEventPrepare(9, 0, 0, 0);
    EXPECT_EQ(pane->GetPacket(6)->GetPacketSize(), 0);
    EXPECT_EQ(pane->GetPacket(8)->GetPacketSize(), 1);
    wnd->DoQueryEventPrepare(21, 0, 0, 0);
    EXPECT_EQ(pane->GetPacket(8)->GetPacketSize(), 0);
}

} // namespace real_data_tests

namespace real_time_control_tests {

// A chart control with its first frame, made as a host makes it.
class RealControl : public ::testing::Test {
protected:
    RealControl()
    {
        host.resize(500, 300);
        host.show();
        ctrl = MakeChartCtrl(&host);
        chart = static_cast<CChartCtrl*>(ctrl);
        chart->InitChartCtrl(0);
        frame = dynamic_cast<CChartManager*>(chart->GetChartManger(100));
        wnd = frame ? frame->GetChartWindow() : nullptr;
    }
    ~RealControl() override { DeleteChartCtrl(ctrl); }

    RecordingWindow host;
    IChartCtrl* ctrl = nullptr;
    CChartCtrl* chart = nullptr;
    CChartManager* frame = nullptr;
    CChartWnd* wnd = nullptr;
};

using ChartRealTimeControl = RealControl;

TEST_F(ChartRealTimeControl, RecordsReachTheFramesThatTakeThem)
{
    ASSERT_NE(wnd, nullptr);
    wnd->SetPeriodTypeValue(4, 1);
    wnd->SetRealItem(QStringLiteral("VIC"), QString(), QStringLiteral("1001"), QStringLiteral("0"));
    wnd->GetBasicBlock()->AddPacket(0, RealBar(20261218, 42000));
    tagRealRecvData_NUM r = Rec(20261218, 0, 42500, 5, 5);
    EXPECT_EQ(ctrl->ReceiveReal(u"", &r, 1, 0, u""), -1);
    EXPECT_EQ(ctrl->ReceiveReal(u"VIC", &r, 1, 0, u""), 1);
    EXPECT_EQ(wnd->GetBasicBlock()->GetPacket(0)->GetLastValue(PDT_CLOSE), 42500);
    // The key a host registers for the item is the frame's real-time key.
    EXPECT_EQ(ctrl->RegisterRealKey(100, u"VIC", u"Vingroup", u"17VIC", 1001, 0), 1);
    EXPECT_EQ(ctrl->GetBaseRealKey(100), QStringLiteral("17VIC"));
    EXPECT_EQ(ctrl->RegisterRealKey(100, u"FPT", u"FPT", u"17FPT", 1001, 2), 0);  // no such comparison item
    EXPECT_EQ(ctrl->RegisterRealKey(555, u"VIC", u"Vingroup", u"17VIC", 1001, 0), 0);
}

TEST_F(ChartRealTimeControl, TheClockOpensEmptyBarsWhenTheyAreDue)
{
    ASSERT_NE(wnd, nullptr);
    // A 5-minute chart whose last bar is 09:05.
    wnd->SetPeriodTypeValue(2, 5);
    wnd->SetRealItem(QStringLiteral("VIC"), QString(), QStringLiteral("1001"), QStringLiteral("0"));
    wnd->GetBasicBlock()->AddPacket(0, RealBar(20261218090500.0, 42000));
    wnd->GetBlockChain()->InitPacketSize(1, 1);
    // Without timer frames the clock is not even kept.
    ctrl->MatchCurrentDateTime(20261218091000.0, 0);
    EXPECT_EQ(chart->GetCurrentDateTime(), DBL_MAX);
    chart->AddTimerID(100);
    chart->AddTimerID(100);
    EXPECT_EQ(chart->GetTimerIDs(), QList<WORD>{100});
    // The first clock empties the frames' expected close; later ones leave it.
    wnd->GetBasicBlock()->SetForecastClose(42100.0);
    ctrl->MatchCurrentDateTime(20261218090959.0, 0);
    EXPECT_EQ(wnd->GetBasicBlock()->GetForecastClose(), DBL_MAX);
    wnd->GetBasicBlock()->SetForecastClose(42100.0);
    EXPECT_EQ(wnd->GetPacketTotSize(), 1);
    ctrl->MatchCurrentDateTime(20261218091000.0, 0);
    ASSERT_EQ(wnd->GetPacketTotSize(), 2);
    const tagPacketCoreData bar = wnd->GetBasicBlock()->GetPacket(0)->GetLastBasic();
    EXPECT_EQ(bar.dDateTime, 20261218091000.0);
    EXPECT_EQ(bar.dClose, 42000);  // an empty bar repeats the last close
    EXPECT_EQ(bar.dVolume, 0);
    EXPECT_EQ(wnd->GetLastLocalBarTime(), 20261218091000.0);
    EXPECT_EQ(chart->MakeLocalTimerData(0), 0);  // the next bar is not due yet
    EXPECT_EQ(wnd->GetBasicBlock()->GetForecastClose(), 42100.0);
}

TEST_F(ChartRealTimeControl, AFrameWithoutRecordsGetsNoTimerBar)
{
    ASSERT_NE(wnd, nullptr);
    wnd->SetPeriodTypeValue(2, 1);
    wnd->SetRealItem(QStringLiteral("VIC"), QString(), QStringLiteral("1001"), QStringLiteral("0"));
    chart->AddTimerID(100);
    ctrl->MatchCurrentDateTime(20261218091000.0, 0);
    EXPECT_EQ(chart->MakeLocalTimerData(0), 0);
    EXPECT_EQ(wnd->GetPacketTotSize(), 0);
}

} // namespace real_time_control_tests

namespace head_query_tests {

// A head record: eleven fixed-width fields in 143 UTF-16 units.
std::u16string HeadRecord(QChar format, std::initializer_list<double> values)
{
    static const int offsets[] = {5, 20, 35, 50, 65, 80, 95, 110, 125, 134};
    static const int widths[] = {15, 15, 15, 15, 15, 15, 15, 15, 9, 9};
    QString record(143, u' ');
    record[0] = format;
    int i = 0;
    for (double v : values) {
        const QString text = QString::number(v, 'f', 2).left(widths[i]);
        record.replace(offsets[i], text.size(), text);
        ++i;
    }
    return record.toStdU16String();
}

using ChartHeadQuery = RealChart;

TEST_F(ChartHeadQuery, TakesTheDaySummaryOfTheItem)
{
    Load(4, 1, {RealBar(20261217, 42000), RealBar(20261218, 43500)});
    // open, high, low, previous open/high/low/close, ratio, upper and lower limits
    const std::u16string head = HeadRecord(u'2', {42100, 43600, 41900, 41000, 42500, 40800, 42000, 1.5, 43500, 36600});
    EXPECT_EQ(wnd->ReceiveHeadQuery(QStringLiteral("vic"), 1001, QString::fromStdU16String(head)), 1);
    EXPECT_EQ(pane->GetPacketFloatingPoint(), 2);
    EXPECT_EQ(pane->GetTodayOpen(), 42100);
    EXPECT_EQ(pane->GetPrevClose(), 42000);
    EXPECT_EQ(pane->GetSTVolumeRatio(), 1.5);
    EXPECT_EQ(pane->GetTodayHighest(), 43500);
    EXPECT_EQ(pane->GetTodayLowest(), 36600);
    // The last close stands at the upper limit: the title is marked.
    ASSERT_NE(frame->GetTitleBar(), nullptr);
    EXPECT_EQ(frame->GetTitleBar()->GetChartTitleHighLowest(), 1);
    // A new answer takes the mark off until its own head record comes.
    CPacketMemory answer;
    answer.AddBasic(RealBar(20261218, 40000));
    ASSERT_EQ(wnd->ReceiveQuery(QStringLiteral("VIC"), QStringLiteral("Vingroup"), QString(), 1001, &answer, nullptr,
                                nullptr, nullptr, 0, 0, 0),
              1);
    EXPECT_EQ(frame->GetTitleBar()->GetChartTitleHighLowest(), 0);
    EXPECT_EQ(wnd->ReceiveHeadQuery(QString(), 1001, QString::fromStdU16String(head)), 0);
    EXPECT_EQ(wnd->ReceiveHeadQuery(QStringLiteral("VIC"), -1, QString::fromStdU16String(head)), 0);
    // The host's clearing takes the summary and the mark off.
    EXPECT_EQ(wnd->ReceiveHeadQuery(QStringLiteral("VIC"), 1001, QString::fromStdU16String(head)), 1);
    ASSERT_EQ(pane->GetPrevClose(), 42000);
    frame->SetChartTitleHighLowest(1, 0);
    wnd->ClearHeadQueryData();
    EXPECT_EQ(frame->GetTitleBar()->GetChartTitleHighLowest(), 0);
    EXPECT_EQ(pane->GetPrevClose(), DBL_MAX);
}

TEST_F(ChartHeadQuery, CurrencyNotationAndMarketRules)
{
    struct Case {
        const char* market;
        int period;
        double rate;
        QChar format;
        int notation;
        double prevClose;  // as stored
        int code;
        double upper;
    };
    const Case cases[] = {
        {"1001", 4, 1300.0, u'2', 10, 42000 / 1300.0, 2, 43500 / 1300.0},  // daily stock in a currency
        {"1001", 2, 1300.0, u'A', 10, 42000, 65, 43500},                    // intraday: no conversion
        {"1001", 4, 1.0, u'2', 32, 42000, 75, 43500},                        // the notation overrides
        {"14", 4, 1.0, u'9', 10, 42000, 57, DBL_MAX},                        // futures: no limits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.market << "/" << c.period << "/" << c.notation);
        pane->ClearBasicData(0, 1);
        Load(c.period, 1, {RealBar(c.period == 4 ? 20261218 : 20261218090000.0, 40000)}, c.market);
        wnd->SetCurrencyRate(c.rate);
        wnd->SetPriceNotation(c.notation);
        const std::u16string head =
            HeadRecord(c.format, {42100, 43600, 41900, 41000, 42500, 40800, 42000, 7, 43500, 36600});
        ASSERT_EQ(wnd->ReceiveHeadQuery(QStringLiteral("VIC"), QString::fromLatin1(c.market).toInt(),
                                        QString::fromStdU16String(head)),
                  1);
        EXPECT_DOUBLE_EQ(pane->GetPrevClose(), c.prevClose);
        EXPECT_EQ(pane->GetPacketFloatingPoint(), c.code);
        EXPECT_DOUBLE_EQ(pane->GetTodayHighest(), c.upper);
    }
}

} // namespace head_query_tests
