#include "ControlFixture.h"

#include "ChartKernel/PacketMemory.h"

namespace {

class ChartReceive : public ChartControlTest {
protected:
    // Frames 100, 101, 102 with the given period types; 101 is focused.
    CChartCtrl* MakeFrames(int period)
    {
        CChartCtrl* chart = MakeChart();
        chart->InitChartCtrl(0);
        chart->AddChartFrame(0);
        chart->AddChartFrame(0);
        for (int id : {100, 101, 102})
            Frame(id)->window.request.nPeriodType = period;
        chart->SetCurrentChartIndex(1);
        return chart;
    }
    int Receive(CChartCtrl* chart, int id, short kind, int more = 0)
    {
        return chart->ReceiveQuery(id, u"005930", u"VIC", u"K005930", 7, kind, &m_rows, nullptr, nullptr, nullptr,
                                   more, 3);
    }
    QList<int> Timers(CChartCtrl* chart) const
    {
        QList<int> ids;
        for (WORD id : chart->m_arTimerID)
            ids.append(id);
        return ids;
    }

    // The answer's rows, as the data source hands them over: the frame reads their count.
    CPacketMemory m_rows;
};

} // namespace

TEST_F(ChartReceive, TheFrameTakesTheAnswerAsItCame)
{
    CChartCtrl* chart = MakeFrames(PPT_DAY);
    Frame(102)->window.intakeResult = 42;
    EXPECT_EQ(Receive(chart, 102, 1, 1), 42);
    EXPECT_EQ(Frame(102)->window.calls, QStringList({"query 005930 VIC K005930 7 data 1 1 3"}));
    EXPECT_EQ(chart->ReceiveHeadQuery(102, u"a", 5, nullptr), 7);
    EXPECT_EQ(Frame(102)->window.calls.last(), QStringLiteral("head a 5 "));
    // Unknown frames: the defaults.
    EXPECT_EQ(Receive(chart, 999, 0), -1);
    EXPECT_EQ(chart->ReceiveHeadQuery(999, u"a", 5, u"c"), 0);
}

TEST_F(ChartReceive, AFrameWithoutChartWindowSaysSo)
{
    CChartCtrl* chart = MakeFrames(PPT_MINUTE);
    Frame(100)->noChartWnd = true;
    WarningCapture warnings;
    EXPECT_EQ(Receive(chart, 100, 0), -1);
    EXPECT_EQ(chart->ReceiveHeadQuery(100, u"a", 1, u"c"), 0);
    EXPECT_EQ(warnings.texts, QStringList({"[ERROR]Chart Handle Is Null", "[ERROR]Chart Handle Is Null"}));
    EXPECT_TRUE(Timers(chart).isEmpty());
}

TEST_F(ChartReceive, TheLastPartOfAMainAnswerEntersIntradayFramesIntoTheTimerList)
{
    struct Case {
        int period;
        short kind;
        bool timer;
    };
    const Case cases[] = {
        {PPT_SECOND, 0, true}, {PPT_MINUTE, 0, true}, {PPT_HOUR, -100, true}, {PPT_MINUTE, 1, false},
        {PPT_MINUTE, -1, false}, {PPT_MINUTE, 2, false}, {PPT_TICK, 0, false}, {PPT_DAY, 0, false},
        {-1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.period);
        SCOPED_TRACE(c.kind);
        CChartCtrl* chart = MakeFrames(c.period);
        Receive(chart, 100, c.kind);
        Receive(chart, 102, c.kind);
        // Entered again, a frame moves to the end and stands once.
        Receive(chart, 100, c.kind);
        EXPECT_EQ(Timers(chart), c.timer ? QList<int>({102, 100}) : QList<int>());
        TearDown();
        m_chart = nullptr;
    }
}

TEST_F(ChartReceive, TheFocusedFramesMainAnswerOnAPriceChartGivesItsRecordCount)
{
    struct Case {
        int id;
        short kind;
        int priceKind;
        int result;
    };
    const Case cases[] = {
        {101, 1, 0, 250}, {101, 2, 9, 250}, {101, 0, 15, 250}, {101, 1, 18, 250},
        // Not a price chart, not a main answer, not the focused frame: the intake's result.
        {101, 1, 17, 1}, {101, 1, 10, 1}, {101, 3, 0, 1}, {100, 1, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        SCOPED_TRACE(c.priceKind);
        CChartCtrl* chart = MakeFrames(PPT_DAY);
        for (int id : {100, 101, 102}) {
            Frame(id)->window.totSize = 250;
            Frame(id)->window.priceType = c.priceKind;
        }
        EXPECT_EQ(Receive(chart, c.id, c.kind), c.result);
        TearDown();
        m_chart = nullptr;
    }
    // A focus outside the list counts as the first frame.
    CChartCtrl* chart = MakeFrames(PPT_DAY);
    Frame(100)->window.totSize = 250;
    chart->m_nCurrentChartIndex = 9;
    EXPECT_EQ(Receive(chart, 100, 1), 250);
}

TEST_F(ChartReceive, TheQueryMarksAndSizesReachTheNamedFrameOnly)
{
    CChartCtrl* chart = MakeFrames(PPT_DAY);
    IChartCtrl* host = chart;
    host->DoQueryEventPrepare(101, 9, 0, 0, 0);
    host->SetQueryEvent(101, 1);
    host->DoQueryEventComplete(101, 9, 0, 0, 0, ENDataParsingType(2), 4);
    host->SetMainQueryRecieved(101, 1);
    host->SetRealCommStatus(101, 0);
    EXPECT_EQ(Frame(101)->window.calls,
              QStringList({"prepare 9 0 0 0", "hold 1", "complete 9 2 4", "received 1", "real 0"}));
    EXPECT_EQ(Frame(100)->window.calls, QStringList());
    EXPECT_EQ(host->SetPacketViewSize(101, 200), 120);
    EXPECT_EQ(host->GetPacketViewSize(101), 200);
    EXPECT_EQ(host->GetStartDateTime(101, 0, 0), 20240102.0);
    EXPECT_EQ(host->GetEndDateTime(101, 0, 0), 20240628.0);
    // Unknown frames.
    host->SetMainQueryRecieved(999, 1);
    EXPECT_EQ(host->GetStartDateTime(999, 0, 0), DBL_MAX);
    EXPECT_EQ(host->GetEndDateTime(999, 0, 0), DBL_MAX);
    EXPECT_EQ(host->GetPacketTotSize(999), -1);
    EXPECT_EQ(host->GetPacketViewSize(999), -1);
    EXPECT_EQ(host->SetPacketViewSize(999, 200), -1);
}

TEST_F(ChartReceive, ARebuildEmptiesTheTimerList)
{
    CChartCtrl* chart = MakeFrames(PPT_MINUTE);
    Receive(chart, 100, 0);
    Receive(chart, 101, 0);
    chart->DeleteTimerID(100);
    EXPECT_EQ(Timers(chart), QList<int>({101}));
    chart->SetMultiChart(0);
    EXPECT_TRUE(Timers(chart).isEmpty());
}

TEST_F(ChartReceive, AGraphFrameTakesItsAnswerWithoutTimerBars)
{
    CGraphCtrl* graph = MakeGraph();
    graph->InitGraphCtrl(0);
    graph->AddChartFrame(0);
    Frame(1001)->window.request.nPeriodType = PPT_MINUTE;
    Frame(1001)->window.totSize = 80;
    IGraphCtrl* host = graph;
    graph->SetCurrentChartIndex(0);
    EXPECT_EQ(host->ReceiveQuery(1001, u"A", u"B", 3, 0, &m_rows, 6), 1);
    EXPECT_EQ(Frame(1001)->window.calls, QStringList({"graph A B 3 0 6"}));
    EXPECT_TRUE(graph->m_arTimerID.isEmpty());
    // The focused frame's main answer reports its record count.
    graph->SetCurrentChartIndex(1);
    EXPECT_EQ(host->ReceiveQuery(1001, u"A", u"B", 3, 1, &m_rows, 6), 80);
    EXPECT_EQ(host->ReceiveQuery(999, u"A", u"B", 3, 1, &m_rows, 6), -1);
    Frame(1000)->noChartWnd = true;
    WarningCapture warnings;
    EXPECT_EQ(host->ReceiveQuery(1000, u"A", u"B", 3, 1, &m_rows, 6), -1);
    EXPECT_EQ(warnings.texts, QStringList({"[ERROR]Chart Handle Is Null"}));
}
