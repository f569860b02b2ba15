/*
 * Checks how the chart control passes reads and changes on to its frames, which here hold fake
 * windows that note the calls they get as texts. MakeFrames builds three frames with different
 * requests, so that an answer or a noted call shows which frame was reached. Some calls take a
 * position in the frame list, counted from 0, and others the frame id, counted from 100. A frame
 * that does not exist gets no call, and the value returned for it depends on the method.
 */
#include "ControlFixture.h"

namespace {

class ChartFrameValues : public ChartControlTest {
protected:
    // Frames 100 (minute, 5), 101 (day), 102 (tick).
    CChartCtrl* MakeFrames()
    {
        // Initialising the control makes frame 100, and the two additions make 101 and 102. The
        // loop below relies on these ids.
        CChartCtrl* chart = MakeChart();
        chart->InitChartCtrl(0);
        chart->AddChartFrame(0);
        chart->AddChartFrame(0);
        const int periods[] = {PPT_MINUTE, PPT_DAY, PPT_TICK};
        for (int i = 0; i < 3; ++i) {
            FakeChartWindow& wnd = Frame(100 + i)->window;
            wnd.request.strCode = QStringLiteral("CODE%1").arg(i);
            wnd.request.strName = QStringLiteral("NAME%1").arg(i);
            wnd.request.nPeriodType = periods[i];
        }
        // Frame 100 alone gets a minute value other than the default, so reading 5 identifies it;
        // frame 101 reads 1.
        Frame(100)->window.request.nPrdValue[PPT_MINUTE] = 5;
        return chart;
    }
};

} // namespace

TEST_F(ChartFrameValues, FramesAreReadByIndexAndOutsideTheListGiveNothing)
{
    IChartCtrl* chart = MakeFrames();
    EXPECT_EQ(chart->GetChartBaseCode(1), QStringLiteral("CODE1"));
    EXPECT_EQ(chart->GetChartBaseName(2), QStringLiteral("NAME2"));
    EXPECT_EQ(chart->GetChartBasePeriod(1), PPT_DAY);
    EXPECT_EQ(chart->SetBaseMarketStatus(2, 4), 1);
    EXPECT_EQ(Frame(102)->window.calls, QStringList({"market 4"}));
    // This call takes the frame id, not the list position used above: 101 is the frame at index 1,
    // hence CODE1 in the key.
    EXPECT_EQ(chart->GetBaseRealKey(101), QStringLiteral("KCODE1"));
    // These lie just outside the valid positions 0 to 2. Texts come back empty and numbers as -1.
    for (int index : {-1, 3}) {
        EXPECT_TRUE(chart->GetChartBaseCode(index).isEmpty());
        EXPECT_TRUE(chart->GetChartBaseName(index).isEmpty());
        EXPECT_EQ(chart->GetChartBasePeriod(index), -1);
        EXPECT_EQ(chart->SetBaseMarketStatus(index, 4), -1);
    }
    EXPECT_TRUE(chart->GetBaseRealKey(999).isEmpty());
}

TEST_F(ChartFrameValues, PeriodValuesComeFromTheFocusedFrameAndGoToEveryFrame)
{
    CChartCtrl* chart = MakeFrames();
    chart->SetCurrentChartIndex(0);
    EXPECT_EQ(chart->GetDataPeriodValue(PPT_MINUTE), 5);
    chart->SetCurrentChartIndex(1);
    EXPECT_EQ(chart->GetDataPeriodValue(PPT_MINUTE), 1);
    // A focus outside the list names the first frame; without frames there is none.
    chart->m_nCurrentChartIndex = 5;
    EXPECT_EQ(chart->GetDataPeriodValue(PPT_MINUTE), 5);
    EXPECT_EQ(MakeGraph()->GetDataPeriodValue(PPT_MINUTE), -1);
    // Setting ignores the focus, unlike reading. The noted text holds the period type, 2 for
    // minutes, and the new value, and the reads before it left no entry.
    chart->SetDataPeriodValue(PPT_MINUTE, 10);
    for (int id : {100, 101, 102})
        EXPECT_EQ(Frame(id)->window.calls, QStringList({"value 2 10"}));
}

TEST_F(ChartFrameValues, ACyclePeriodCountGoesToTheFramesPeriodKind)
{
    CChartCtrl* chart = MakeFrames();
    // The frame's own period picks the counter: the minute frame changes its intraday count and
    // the daily frame its daily count. The other counter stays at 2, and the unknown id 999
    // changes neither.
    chart->SetCyclePeriodCount(100, 4);
    chart->SetCyclePeriodCount(101, 6);
    chart->SetCyclePeriodCount(999, 8);
    EXPECT_EQ(Frame(100)->window.intradayCycle, 4);
    EXPECT_EQ(Frame(100)->window.dailyCycle, 2);
    EXPECT_EQ(Frame(101)->window.dailyCycle, 6);
    EXPECT_EQ(Frame(101)->window.intradayCycle, 2);
}

TEST_F(ChartFrameValues, EveryFramePaintsAgainAfterARecalculationOrRedraw)
{
    CChartCtrl* chart = MakeFrames();
    // The recalculation gives the first three noted calls and the redraw the last two. Both lift
    // the paint hold first, because a full chart frame whose paint is held would not draw.
    chart->CalculateChart();
    chart->RedrawChart();
    for (int id : {100, 101, 102})
        EXPECT_EQ(Frame(id)->window.calls, QStringList({"hold 0", "calculate", "redraw", "hold 0", "redraw"}));
}

TEST_F(ChartFrameValues, DirectOperationsReachTheNamedFrameAndDefaultWithoutIt)
{
    IChartCtrl* chart = MakeFrames();
    chart->SetBaseMarketStartDT(101, 90000);
    chart->SetEmptyDateTime(101, 20240101, 20240131);
    EXPECT_EQ(Frame(101)->window.calls, QStringList({"open 90000", "empty 20240101 20240131"}));
    EXPECT_EQ(chart->GetRealPacketMemSize(101, 2), 1002);
    EXPECT_EQ(chart->IsDataShowAll(101), 1);
    EXPECT_TRUE(Frame(100)->window.calls.isEmpty());
    struct Case {
        const char* name;
        int result, expected;
    };
    // The calls run while this table is being filled, and the loop then compares their stored
    // answers. The two yes-or-no questions answer 0 for an unknown frame, and the sizes answer -1,
    // which can't be mistaken for an empty frame.
    const Case missing[] = {
        {"IsModifiedPrcData", chart->IsModifiedPrcData(999), 0},
        {"IsDataShowAll", chart->IsDataShowAll(999), 0},
        {"GetRealPacketTotSize", chart->GetRealPacketTotSize(999), -1},
        {"GetRealPacketMemSize", chart->GetRealPacketMemSize(999, 0), -1},
        {"GetMaxDataSize", chart->GetMaxDataSize(999), -1},
    };
    for (const Case& c : missing)
        EXPECT_EQ(c.result, c.expected) << c.name;
    // Nothing is returned to compare here; the calls on an unknown frame just have to come back.
    chart->SetBaseMarketStartDT(999, 90000);
    chart->ClearAllChartData(999, 1);
}

TEST_F(ChartFrameValues, ACancelReachesTheNamedFrameOrEveryFrame)
{
    IChartCtrl* chart = MakeFrames();
    chart->CancelRequest(101, 0);
    EXPECT_EQ(Frame(101)->window.calls, QStringList({"cancel 1"}));
    EXPECT_TRUE(Frame(100)->window.calls.isEmpty());
    // The id -1 stands for all frames, so 101 is cancelled a second time and its list grows to two
    // entries.
    chart->CancelRequest(-1, 0);
    for (int id : {100, 102})
        EXPECT_EQ(Frame(id)->window.calls, QStringList({"cancel 1"}));
    EXPECT_EQ(Frame(101)->window.calls.size(), 2);
}

TEST_F(ChartFrameValues, RecordsReachTheNamedFrameAndWithoutItNothingIsAdded)
{
    IChartCtrl* chart = MakeFrames();
    tagPacketCoreData record;
    // The close value turns up in the noted text as 99, which shows that the record itself arrived
    // at the frame.
    record.dClose = 99.0;
    EXPECT_EQ(chart->AddDeriveDataBasic(102, record, 1, 2, 3), 1);
    EXPECT_EQ(Frame(102)->window.calls, QStringList({"derive 99 1 2 3"}));
    EXPECT_EQ(chart->GetUserPrcBasic(102, 0, 0).dClose, 101.5);
    struct Case {
        const char* name;
        int result;
    };
    // Adding or inserting on an unknown frame answers -1, while the date list adjustment below
    // answers 0.
    const Case missing[] = {
        {"AddUserSameDataPrcBasic", chart->AddUserSameDataPrcBasic(999, 0, 0, 0, 0)},
        {"AddUserDataPrcBasic", chart->AddUserDataPrcBasic(999, record, 0, 0, 0, 0)},
        {"AddDeriveDataBasic", chart->AddDeriveDataBasic(999, record, 0, 0, 0)},
        {"InsertDeriveDataBasic", chart->InsertDeriveDataBasic(999, 0, record, 0, 0)},
        {"InsertUserPrcBasic", chart->InsertUserPrcBasic(999, 0, record, 0, 0)},
    };
    for (const Case& c : missing)
        EXPECT_EQ(c.result, -1) << c.name;
    EXPECT_EQ(chart->AdjustAllDTList(999, 0, 0), 0);
    // DBL_MAX marks a missing value; 0 would look like a real one.
    EXPECT_EQ(chart->GetUserPrcValue(999, ENPacketDataType(4), 0, 0), DBL_MAX);
    // A new record: no values, the seventh 1.0.
    const tagPacketCoreData none = chart->GetUserPrcBasic(999, 0, 0);
    EXPECT_EQ(none.dClose, DBL_MAX);
    EXPECT_EQ(none.dExtra, 1.0);
}
