// A compare analysis whose weights or operator change in its dialog: the chart area hands the
// record to the pane, which stores the new values and recomputes the series in place from
// the pane's and the compared item's closes.
#include "ChartAreaHost.h"

#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/BlockChain.h"

#include "pane/DrawBlock.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartDialogs/LogicIndicaDB.h"
#include "ChartKernel/PacketMemory.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int kCrossRateScale = 15;
constexpr int kMidScale = 14;

// Twelve daily bars of the chart's item and of the compared item on the same days.
struct ComparedPair {
    ComparedPair()
    {
        host.resize(640, 420);
        host.show();
        QApplication::processEvents();
        CBasicBlock& pane = host.Pane();
        for (int i = 0; i < 12; ++i) {
            mine.push_back(1000.0 + 25.0 * i - (i % 3) * 40.0);
            theirs.push_back(400.0 + 9.0 * (i % 5) + 3.0 * i);
        }
        for (int i = 0; i < 12; ++i)
            pane.AddTimerPacket(ENPacketMemoryType(0), Bar(i, mine[size_t(i)]), 0);
        host.Chain().InitPacketSize(12, 1);
        EXPECT_EQ(pane.AddCompareChartObj(QStringLiteral("VNM"), QStringLiteral("VNM"), QStringLiteral("1001"),
                                          QString(), QString(), 0, -1),
                  1);
        int block = -1, object = -1;
        pane.FindFmChartObj(QStringLiteral("VNM"), block, object);
        EXPECT_GE(object, 0);
        for (int i = 0; i < 12; ++i)
            pane.AddObjPacketData(block, object, Bar(i, theirs[size_t(i)]));
    }

    static tagPacketCoreData Bar(int i, double close)
    {
        tagPacketCoreData bar;
        bar.dDateTime = 20240102 + i;
        bar.dOpen = bar.dHigh = bar.dLow = bar.dClose = close;
        bar.dVolume = 100;
        return bar;
    }

    // The analysis of the scale, selected in its block as the user's click on its title does.
    CObjectIndex* AddSelectedAnalysis(int scale)
    {
        CBasicBlock& pane = host.Pane();
        EXPECT_EQ(pane.AddCompareANALObj(ENObjectYScaleType(scale)), 1);
        CObjectIndex* analysis = pane.GetChartKindObject(OBJECT_KIND_COMPARE_ANALYSIS, 0);
        int block = -1, object = -1;
        if (analysis)
            pane.FindFmChartObj(analysis->GetObjLogicName(), block, object);
        if (CDrawBlock* owner = pane.GetDrawBlock(block))
            owner->SetSelectedObject(object);
        return analysis;
    }

    ChartAreaHost host;
    std::vector<double> mine, theirs;
};

tagLogicIndicaMarketDB RecordOf(const CObjectIndex& analysis, double theirWeight, double myWeight, int op)
{
    tagLogicIndicaMarketDB record;
    record.strName = analysis.GetObjLogicName();
    record.nYScaleType = analysis.GetObjYScaleType();
    record.nDecimal = 2;
    record.nLineCount = 1;
    record.lines[0].crColor = 0x0000FF;
    record.dSpread1 = theirWeight;
    record.dSpread2 = myWeight;
    record.nMarketOption = op;
    return record;
}

double Value(const CObjectIndex& analysis, int bar)
{
    return analysis.GetObjLogicData(0, PDT_CLOSE, bar);
}

// The series after the change equals the combination computed here from the two closes.
TEST(CompareRecalc, TheNewWeightsAndOperatorRecomputeTheSeriesInPlace)
{
    struct Case {
        int scale;
        double theirWeight, myWeight;
        int op;
        double (*expected)(double mine, double theirs, double w1, double w2);
    };
    const Case cases[] = {
        {kCrossRateScale, 3.0, 2.0, 3, [](double a, double b, double w1, double w2) { return w1 * b / a * w2; }},
        {kCrossRateScale, 1.5, 1.0, 1, [](double a, double b, double w1, double w2) { return w1 * b - w2 * a; }},
        {kMidScale, 0.25, 0.75, 0, [](double a, double b, double w1, double w2) { return w2 * a + w1 * b; }},
        {kMidScale, 2.0, 0.5, 2, [](double a, double b, double w1, double w2) { return w1 * b * a * w2; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale << " op " << c.op);
        ComparedPair pair;
        CObjectIndex* analysis = pair.AddSelectedAnalysis(c.scale);
        ASSERT_TRUE(analysis);
        const double before = Value(*analysis, 5);
        ASSERT_NE(before, DBL_MAX) << "the analysis was built from the compared item";

        const tagLogicIndicaMarketDB record = RecordOf(*analysis, c.theirWeight, c.myWeight, c.op);
        pair.host.Chain().ChangeLogicMarketDB(&record, 0);
        EXPECT_EQ(analysis->GetCalcObjD_Info(), c.theirWeight);
        EXPECT_EQ(analysis->GetCalcObj_Value(), c.myWeight);
        EXPECT_EQ(analysis->GetCalcObjI_Info(), c.op);
        for (int bar = 0; bar < 12; ++bar) {
            const double a = pair.mine[size_t(bar)], b = pair.theirs[size_t(bar)];
            EXPECT_NEAR(Value(*analysis, bar), c.expected(a, b, c.theirWeight, c.myWeight), 1e-9) << "bar " << bar;
        }
        EXPECT_EQ(analysis->GetObjPacketCount(0, PDT_CLOSE), 12) << "recomputed in place, one value a bar";
    }
}

// A record of the same weights and operator leaves the series as it stands, and one of
// another name changes nothing.
TEST(CompareRecalc, AnUnchangedOrForeignRecordLeavesTheSeries)
{
    ComparedPair pair;
    CObjectIndex* analysis = pair.AddSelectedAnalysis(kCrossRateScale);
    ASSERT_TRUE(analysis);
    // Mark a value: only a recomputation would put the true one back.
    analysis->UpdateObjLogicData(0, PDT_CLOSE, 3, -7.0);
    const tagLogicIndicaMarketDB same = RecordOf(*analysis, analysis->GetCalcObjD_Info(),
                                                 analysis->GetCalcObj_Value(), analysis->GetCalcObjI_Info());
    pair.host.Chain().ChangeLogicMarketDB(&same, 0);
    EXPECT_EQ(Value(*analysis, 3), -7.0);
    tagLogicIndicaMarketDB foreign = RecordOf(*analysis, 9.0, 9.0, 0);
    foreign.strName = QStringLiteral("VIC_CrossRate");
    pair.host.Chain().ChangeLogicMarketDB(&foreign, 0);
    EXPECT_EQ(analysis->GetCalcObjD_Info(), 1.0);
    EXPECT_EQ(Value(*analysis, 3), -7.0);
}

} // namespace
