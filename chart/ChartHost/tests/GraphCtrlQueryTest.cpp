// A graph frame's answers: records kept in the order the graph host delivers them, types
// without a target walked and left, and a new answer that may keep the chart's objects.
#include "ChartWndIntakeFixture.h"

namespace graph_query_tests {

using namespace intake_fixture;

using GraphCtrlQuery = ChartWndIntake;

// Records at those stamps in the given order, closes rising.
std::vector<tagPacketCoreData> InOrder(const std::vector<double>& stamps)
{
    std::vector<tagPacketCoreData> bars;
    for (std::size_t i = 0; i < stamps.size(); ++i)
        bars.push_back(Bar(stamps[i], 100.0 + double(i), 100.0, 1010.0 + 10.0 * double(i)));
    return bars;
}

int ReceiveGraph(CChartWnd* wnd, const std::vector<tagPacketCoreData>& bars, int type, int keepObjects = 0,
                 const QString& code = QStringLiteral("005930"))
{
    auto records = Records(bars);
    return wnd->ReceiveQueryGraph(code, QStringLiteral("Samsung"), 0, type, records.get(), keepObjects);
}

TEST_F(GraphCtrlQuery, RecordsKeepTheOrderTheyWereDeliveredIn)
{
    struct Case {
        const char* what;
        int periodType, periodValue;
        std::vector<double> delivered;
    };
    const Case cases[] = {
        {"day bars", 4, 1, {20240103, 20240104, 20240105}},
        // The newest 5-minute bar already lies on the grid of the bar before it.
        {"5-minute bars", 2, 5, {At(kDay, 90000), At(kDay, 90500), At(kDay, 91000)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Period(c.periodType, c.periodValue);
        ChartWndIntakeProbe::TimeLogicMode(*wnd) = 0;
        EXPECT_EQ(ReceiveGraph(wnd, InOrder(c.delivered), 0), 3);
        EXPECT_EQ(Times(), c.delivered);
        EXPECT_EQ(Column(0, PDT_CLOSE), (std::vector<double>{100, 101, 102}));
        EXPECT_EQ(Column(1, PDT_CLOSE), (std::vector<double>{1010, 1020, 1030}));
        EXPECT_EQ(ChartWndIntakeProbe::MainQueryRecieved(*wnd), 1);
    }
    // The chart control's intake reads the same block from its end.
    Period(4, 1);
    Receive(InOrder({20240103, 20240104, 20240105}), 0);
    EXPECT_EQ(Times(), (std::vector<double>{20240105, 20240104, 20240103}));
}

TEST_F(GraphCtrlQuery, TypesWithoutATargetStoreNothingAndGiveTheirCount)
{
    Period(4, 1);
    ASSERT_EQ(ReceiveGraph(wnd, InOrder({20240103, 20240104}), 0), 2);
    const std::vector<double> before = Times();
    // The chart control's continuations and side series among them: a type-14 block is no
    // continuation of a compared item here.
    for (int type : {14, 4, 5, 9, 10, 15, 18, 19, 20, 21, 24, 25}) {
        SCOPED_TRACE(type);
        EXPECT_EQ(ReceiveGraph(wnd, InOrder({20240101, 20240102, 20240105}), type), 3);
        EXPECT_EQ(Times(), before);
    }
    // A comparison or object answer whose object the chart does not hold.
    EXPECT_EQ(ReceiveGraph(wnd, InOrder({20240104}), 2, 0, QStringLiteral("000660")), -1);
    EXPECT_EQ(ReceiveGraph(wnd, InOrder({20240104}), 3), -1);
    EXPECT_EQ(Times(), before);
}

TEST_F(GraphCtrlQuery, ANewAnswerKeepsTheChartsObjectsOnlyWhenAsked)
{
    Period(4, 1);
    ChartWndIntakeProbe::LastViewSize(*wnd) = 60;
    ASSERT_EQ(ReceiveGraph(wnd, InOrder({20240103, 20240104, 20240105}), 0), 3);
    ASSERT_EQ(pane->AddCompareChartObj(QStringLiteral("000660"), QStringLiteral("Hynix"), QStringLiteral("1001"), {},
                                       QStringLiteral("0"), 0, -1),
              1);
    // The compared item's answer: cleared first, then its records from the main series' start.
    EXPECT_EQ(ReceiveGraph(wnd, InOrder({20240102, 20240104, 20240105}), 2, 0, QStringLiteral("000660")), 2);
    int block = -1, object = -1;
    ASSERT_EQ(pane->FindChartObj(QStringLiteral("000660"), 0, block, object), OBJECT_KIND_COMPARE);
    const auto comparedRecords = [&] { return pane->GetObjPacketTotSize(block, object, 0, PDT_CLOSE); };
    ASSERT_GT(comparedRecords(), 0);

    const QString realKey = ChartWndIntakeProbe::RealKey(*wnd);
    struct Step {
        int keepObjects;
        bool comparedKept; // the compared item's records after the new answer
    };
    for (const Step& step : {Step{1, true}, Step{0, false}}) {
        SCOPED_TRACE(step.keepObjects);
        EXPECT_EQ(ReceiveGraph(wnd, InOrder({20240108, 20240109}), 0, step.keepObjects), 2);
        EXPECT_EQ(Times(), (std::vector<double>{20240108, 20240109}));
        EXPECT_EQ(pane->GetCompareObjCount(0), 1);
        EXPECT_EQ(comparedRecords() > 0, step.comparedKept);
        // The last view size goes to both slots, and the real-time key stays.
        EXPECT_EQ(ChartWndIntakeProbe::SavedViewSize(*wnd, 4), 60);
        EXPECT_EQ(ChartWndIntakeProbe::RealKey(*wnd), realKey);
    }
}

TEST_F(GraphCtrlQuery, RecordsAreCorrectedAndCappedAsOnAChart)
{
    struct Case {
        const char* name;
        int period, unit, market, fxSide;
        // Open, high, low and close stored for a newest record of open 0, high 12, low 8, close 10.
        double open, high, low, close;
    };
    const Case cases[] = {
        {"one tick", 0, 1, 1001, 0, 10, 10, 10, 10},
        {"one tick of the FX market keeps its range", 0, 1, 1193, 0, 10, 12, 8, 10},
        {"one tick on the sell side", 0, 1, 1001, 2, 8, 8, 8, 8},
        {"the newest daily index bar", 4, 1, 1003, 0, 10, 12, 8, 10},
        {"a daily stock bar", 4, 1, 1001, 0, 0, 12, 8, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Period(c.period, c.unit);
        // The graph's market tests read the window's market.
        Item(QStringLiteral("005930"), c.market);
        pane->SetFXBuySellType(EnFXBuySellType(c.fxSide));
        tagPacketCoreData record = intake_fixture::Bar(c.period < 4 ? At(kDay, 100001) : 20240104, 10);
        record.dOpen = 0;
        record.dHigh = 12;
        record.dLow = 8;
        ASSERT_EQ(ReceiveGraph(wnd, {record}, 0), 1);
        EXPECT_EQ((std::vector<double>{Column(0, PDT_OPEN)[0], Column(0, PDT_HIGH)[0], Column(0, PDT_LOW)[0],
                                       Column(0, PDT_CLOSE)[0]}),
                  (std::vector<double>{c.open, c.high, c.low, c.close}));
    }
    pane->SetFXBuySellType(EnFXBuySellType(0));
    Item(QStringLiteral("005930"), 1001);

    // Past the series' capacity the newest records are left out and not counted.
    Period(4, 1);
    ChartWndIntakeProbe::MaxPacketCount(*wnd) = 3;
    EXPECT_EQ(ReceiveGraph(wnd, InOrder({20240102, 20240103, 20240104, 20240105, 20240108}), 0), 2);
    EXPECT_EQ(Times(), (std::vector<double>{20240102, 20240103}));
}

TEST_F(GraphCtrlQuery, AnIntradayAnswerNotesItsQueryDateAndItsLastBars)
{
    Period(2, 1);
    ChartWndIntakeProbe::TimeLogicMode(*wnd) = 0;
    ASSERT_EQ(ReceiveGraph(wnd, InOrder({At(20240104, 100000), At(20240104, 100100), At(20240104, 100200)}), 0), 3);
    EXPECT_EQ(ChartWndIntakeProbe::LastQueryDate(*wnd), 20240104);
    EXPECT_EQ(ChartWndIntakeProbe::PrevBarTime(*wnd), At(20240104, 100100));
    EXPECT_EQ(ChartWndIntakeProbe::LastBarTime(*wnd), At(20240104, 100200));
    // Without records: the day the chart trades on.
    ChartWndIntakeProbe::TodayDate(*wnd) = 20240105;
    ASSERT_EQ(ReceiveGraph(wnd, {}, 0), 0);
    EXPECT_EQ(ChartWndIntakeProbe::LastQueryDate(*wnd), 20240105);
}

} // namespace graph_query_tests
