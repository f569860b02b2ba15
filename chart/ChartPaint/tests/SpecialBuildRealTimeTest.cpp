// The special series in real time: the same closes fed bar by bar give the series of a full
// build; a tick that completes an element appends it, the next one that undoes it takes it
// back with the indicators' last values; an unchanged last close does nothing at all.
#include "SpecialBuildFixture.h"

#include "ChartDataStore/ObjectElement.h"

#include <gtest/gtest.h>

namespace {

using Records = std::vector<SpecialRecord>;

// Sets the parameters the kind reads: three lines, a reversal of 2, boxes of 1 by 3.
void Parameters(SpecialBuildPane& p)
{
    p.price->SetCalcObj_Type(p.block->m_nPriceKind == 11 ? 15 : 12);
    p.price->SetCalcObjI_Info(p.block->m_nPriceKind == 11 ? 3 : p.block->m_nPriceKind == 10 ? 3 : 0);
    p.price->SetCalcObjD_Info(1);
    p.price->SetCalcObj_Value(2);
}

TEST(SpecialBuildRealTime, BarByBarTheSeriesOfAFullBuild)
{
    const std::vector<double> closes = {10, 11, 12, 13, 12, 11, 9.5, 9, 10.5, 12, 12, 14, 13.5, 11, 10, 8, 9, 12.5, 13};
    const int opening = 5; // the first bars a full build turns into at least one element
    for (ENPriceKindType kind : {10, 11, 14}) {
        SpecialBuildPane full(kind);
        Parameters(full);
        full.Closes(closes);
        full.Build();

        SpecialBuildPane live(kind);
        Parameters(live);
        live.Closes({closes.begin(), closes.begin() + opening});
        live.Build();
        live.pane.SetPacketFullSize(int(live.Series().size()));
        for (size_t i = opening; i < closes.size(); ++i) {
            live.NewBar(closes[i]);
            const size_t before = live.Series().size();
            const int result = live.Build(DPT_APPENDED);
            EXPECT_EQ(result, live.Series().size() != before) << kind << " bar " << i;
        }
        EXPECT_EQ(live.Series(), full.Series()) << kind;
        EXPECT_EQ(live.pane.GetPacketTotSize(), int(full.Series().size())) << kind << ": the pane counts each append";
        ASSERT_GT(full.Series().size(), 3u) << kind;

        // A real-time pass over an empty series builds it whole.
        live.pane.GetPacket(7)->ClearPacket();
        live.Tick(closes.back() + 0.25);
        full.Tick(closes.back() + 0.25);
        full.pane.GetPacket(7)->ClearPacket();
        full.Build();
        live.Build(DPT_LAST_BAR);
        EXPECT_EQ(live.Series(), full.Series()) << kind;
    }
}

// A point-and-figure pane with a moving average over the special series and a volume object:
// ticks on the last bar append a column and take it back again.
TEST(SpecialBuildRealTime, ATickAppendsAColumnTheNextTakesItBack)
{
    struct Step {
        const char* name;
        bool newBar;
        double close, volume;
        ENDataParsingType type;
        int result;
        Records series;
        int total, average;
    };
    const SpecialRecord rising{3, 11, 14, 10, 14, 300, 1};
    const SpecialRecord risingTakenIn{3, 11, 13, 10, 14, 300, 1};
    const SpecialRecord falling{4, 13, 13, 10, 10, 100, 1};
    const Step steps[] = {
        {"a new bar at 12 completes nothing", true, 12, 100, DPT_APPENDED, 0, {rising}, 1, 3},
        {"a tick at 10.5 falls three boxes", false, 10.5, 100, DPT_LAST_BAR, 1, {risingTakenIn, falling}, 2, 3},
        {"the same close with another volume does nothing", false, 10.5, 900, DPT_LAST_BAR, 0,
         {risingTakenIn, falling}, 2, 3},
        {"a tick back at 12 undoes the falling column", false, 12, 100, DPT_LAST_BAR, 1, {risingTakenIn}, 1, 2},
        {"and 12 again does nothing", false, 12, 300, DPT_LAST_BAR, 0, {risingTakenIn}, 1, 2},
    };
    SpecialBuildPane p(11);
    Parameters(p);
    auto* average = new CObjectIndex(OBJECT_KIND_INDICATOR, 0, QStringLiteral("이동평균"));
    CPacketMemory* line = average->AddObjElement(QStringLiteral("MA5"), PST_CLOSE)->GetElementPacket();
    const CPacketMemory* empty = average->AddObjElement(QStringLiteral("MA20"), PST_CLOSE)->GetElementPacket();
    auto* volume = new CObjectIndex(OBJECT_KIND_VOLUME, 1, QStringLiteral("거래량"));
    CPacketMemory* volumes = volume->AddObjElement(QStringLiteral("Vol"), PST_CLOSE)->GetElementPacket();
    for (double v : {1.0, 2.0, 3.0}) {
        line->Add(PDT_CLOSE, v, 1);
        volumes->Add(PDT_CLOSE, v, 1);
    }
    p.block->AddChartObject(average);
    p.block->AddChartObject(volume);
    p.Closes({10, 11, 13.5});
    p.Build();
    p.pane.SetPacketFullSize(1);
    for (const Step& s : steps) {
        if (s.newBar)
            p.NewBar(s.close, s.volume);
        else
            p.Tick(s.close, s.volume);
        EXPECT_EQ(p.Build(s.type), s.result) << s.name;
        EXPECT_EQ(p.Series(), s.series) << s.name;
        EXPECT_EQ(p.pane.GetPacketTotSize(), s.total) << s.name;
        EXPECT_EQ(line->GetPacketSize(), s.average) << s.name;
    }
    EXPECT_EQ(empty->GetPacketSize(), 0);
    EXPECT_EQ(volumes->GetPacketSize(), 3) << "only indicators lose their last value";
}

// The first line of a three-line break made by a tick goes again with the tick that undoes
// it, as every element after it would.
TEST(SpecialBuildRealTime, TheFirstLineOfATickGoesWithTheTickThatUndoesIt)
{
    SpecialBuildPane p(10);
    Parameters(p);
    p.Closes({10, 10});
    p.Build();
    p.Tick(11);
    EXPECT_EQ(p.Build(DPT_LAST_BAR), 1);
    EXPECT_EQ(p.Series(), (Records{{2, 10, 11, 10, 11, 200, 1}}));
    p.Tick(10);
    EXPECT_EQ(p.Build(DPT_LAST_BAR), 1);
    EXPECT_TRUE(p.Series().empty());
    EXPECT_EQ(p.pane.GetPacketTotSize(), 2) << "one up, one down";
}

// Until a move reaches the reversal the series is the one provisional column toward the last
// close: tick after tick it is the full build's, and it gives way to the first column and
// comes back when a tick undoes that column.
TEST(SpecialBuildRealTime, TheProvisionalColumnFollowsEveryTick)
{
    struct Step {
        bool newBar;
        double close;
    };
    const Step steps[] = {{false, 11.5}, {false, 11.8}, {false, 10}, {true, 12.2},
                          {false, 12.6}, {false, 13.2}, {false, 12.4}, {true, 14}};
    SpecialBuildPane live(11);
    Parameters(live);
    std::vector<double> closes = {10, 11};
    live.Closes(closes);
    live.Build();
    live.pane.SetPacketFullSize(1);
    for (const Step& s : steps) {
        if (s.newBar) {
            live.NewBar(s.close);
            closes.push_back(s.close);
        } else {
            live.Tick(s.close);
            closes.back() = s.close;
        }
        live.Build(s.newBar ? DPT_APPENDED : DPT_LAST_BAR);
        SpecialBuildPane full(11);
        Parameters(full);
        full.Closes(closes);
        full.Build();
        ASSERT_EQ(full.Series().size(), 1u) << s.close;
        EXPECT_EQ(live.Series(), full.Series()) << s.close;
        EXPECT_EQ(live.pane.GetPacketTotSize(), 1) << s.close;
    }
}

// Outside an analysis chart (flag 1) the pane's total count stays; a take-back then reports
// no change.
TEST(SpecialBuildRealTime, OutsideAnAnalysisChartTheTotalStays)
{
    SpecialBuildPane p(11);
    Parameters(p);
    p.pane.SetAnalysisChart(0);
    p.Closes({10, 11, 13.5, 12});
    p.Build();
    p.pane.SetPacketFullSize(7);
    p.Tick(10.5);
    EXPECT_EQ(p.Build(DPT_LAST_BAR, 1), 1);
    EXPECT_EQ(p.Series().size(), 2u);
    p.Tick(12);
    EXPECT_EQ(p.Build(DPT_LAST_BAR, 1), 0);
    EXPECT_EQ(p.Series().size(), 1u);
    EXPECT_EQ(p.pane.GetPacketTotSize(), 7);
}

// An update of the last bar with the close the last pass saw returns at once: a Kagi line
// extended by a tick keeps the volume of that tick.
TEST(SpecialBuildRealTime, AnUnchangedLastCloseChangesNothing)
{
    SpecialBuildPane p(14);
    Parameters(p);
    p.Closes({10, 11, 13});
    p.Build();
    p.Tick(14, 40);
    EXPECT_EQ(p.Build(DPT_LAST_BAR), 0);
    EXPECT_EQ(p.Series(), (Records{{3, 10, 14, 14, 14, 40, 1}}));
    p.Tick(14, 90);
    EXPECT_EQ(p.Build(DPT_LAST_BAR), 0);
    EXPECT_EQ(p.Series(), (Records{{3, 10, 14, 14, 14, 40, 1}}));
    EXPECT_EQ(p.Build(DPT_APPENDED), 0);
    EXPECT_EQ(p.Series(), (Records{{3, 10, 14, 14, 14, 90, 1}})) << "a new bar always walks";
}

} // namespace
