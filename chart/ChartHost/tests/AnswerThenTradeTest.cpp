// A new answer and the trades that follow it: the closes the real-time path compares a trade
// with start again from the answer, not from the item shown before.
#include "RealRecords.h"
#include "StatusHost.h"

#include "ChartKernel/Packet.h"

#include <vector>

namespace answer_then_trade_tests {

using AnswerThenTrade = StatusHost;

const QString kAverage = QStringLiteral("가격이동평균");

// Daily bars of an answer ending on the given day: newest first as the chart host sends
// them, or oldest first as the graph host does.
std::unique_ptr<CPacketMemory> DailyAnswer(const std::vector<double>& oldestFirstCloses, int lastDay, bool oldestFirst)
{
    auto records = std::make_unique<CPacketMemory>();
    records->ResetPacket(PST_OHLCV_EXTRA);
    const int n = int(oldestFirstCloses.size());
    for (int k = 0; k < n; ++k) {
        const int i = oldestFirst ? k : n - 1 - k;
        records->AddBasic(RealBar(double(lastDay - (n - 1 - i)), oldestFirstCloses[i], 1000));
    }
    return records;
}

// The price average's first line on the newest bar, and the mean of the last five closes.
double NewestAverage(CBasicBlock& pane)
{
    int block = -1, object = -1;
    if (pane.FindFmChartObj(kAverage, block, object) != OBJECT_KIND_INDICATOR)
        return -1;
    return pane.GetObjectIndex(block, object)->GetObjLogicData(0, pane.GetPacket(0)->GetPacketSize() - 1);
}
double MeanOfLastFive(CBasicBlock& pane)
{
    const CPacketMemory& bars = *pane.GetPacket(0);
    double sum = 0;
    for (int i = bars.GetPacketSize() - 5; i < bars.GetPacketSize(); ++i)
        sum += bars.GetBasic(i).dClose;
    return sum / 5;
}

TEST_F(AnswerThenTrade, ATradeAtTheLastItemsPriceRecalculatesTheNewItemsAverages)
{
    for (ChartFrameOwner owner : {ChartFrameOwner::Chart, ChartFrameOwner::Graph}) {
        const bool graph = owner == ChartFrameOwner::Graph;
        SCOPED_TRACE(graph ? "graph frame" : "chart frame");
        auto frame = Start(-1, [](CChartWnd& w) { w.SetInitMAIndExist(1); }, owner);
        CChartWnd& window = *frame->GetChartWindow();
        CBasicBlock& pane = *window.GetBasicBlock();
        window.SetPeriodTypeValue(4, 1);
        window.SetTodayDate(20240110);
        // A market without session times: its trades are never taken for ticks before the
        // open. The graph host hands its records oldest first.
        const auto show = [&](const QString& code, const std::vector<double>& closes) {
            window.SetRealItem(code, code, QStringLiteral("1013"), QStringLiteral("0"));
            auto records = DailyAnswer(closes, 20240110, graph);
            if (graph)
                window.ReceiveQueryGraph(code, code, 0, 0, records.get(), 0);
            else
                window.ReceiveQuery(code, code, code, 1013, records.get(), nullptr, nullptr, nullptr, 0, 0, 0);
        };
        const auto trade = [&](const QString& code, double price) {
            tagRealRecvData_NUM record = Rec(20240110, 0, price, 10, 5000);
            ASSERT_EQ(window.ProcessRealData(code, &record, 1, 0, QString()), 0);
        };

        show(QStringLiteral("AAA"), {500, 500, 500, 500, 500, 500});
        trade(QStringLiteral("AAA"), 510);
        ASSERT_EQ(pane.GetPacket(0)->GetLastBasic().dClose, 510);
        ASSERT_DOUBLE_EQ(NewestAverage(pane), MeanOfLastFive(pane));

        // The next item trades at the price the last item's trade ended on.
        show(QStringLiteral("BBB"), {300, 300, 300, 300, 300, 300});
        ASSERT_DOUBLE_EQ(NewestAverage(pane), 300);
        trade(QStringLiteral("BBB"), 510);
        EXPECT_EQ(pane.GetPacket(0)->GetLastBasic().dClose, 510);
        EXPECT_DOUBLE_EQ(NewestAverage(pane), MeanOfLastFive(pane));
    }
}

} // namespace answer_then_trade_tests
