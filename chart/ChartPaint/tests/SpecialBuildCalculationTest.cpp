// The special-chart block's calculation: its series rebuilt by the builder of its kind and
// its objects calculated over that series, in full and in real time; clearing; the
// market-map items.
#include "SpecialSeriesPane.h"

#include "ChartPaint/PaneRecords.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using special_series::kMarketMap;
using special_series::kRenko;
using special_series::kScatter;

std::vector<double> ObjectValues(const CObjectIndex* object)
{
    std::vector<double> out;
    const CPacketMemory* packet = object->GetObjElement(0)->GetElementPacket();
    for (int k = 0; packet && k < packet->GetPacketSize(); ++k)
        out.push_back(packet->GetValue(PDT_CLOSE, k));
    return out;
}

// The worked Renko example: five bricks closing at 11, 12, 13, 11 and 10.
void FillRenkoExample(SpecialSeriesPane& f)
{
    f.UserAmount(1.0);
    f.Closes({10, 11.5, 12.2, 13.1, 11.9, 10.8, 9.9});
}

const std::vector<double> kExampleBrickCloses{11, 12, 13, 11, 10};

// Each pass gives every object its formula again: a second pass computes what the first
// did, and an object without a formula stays empty rather than reading the last one.
TEST(SpecialBuildCalculation, EveryPassRebuildsTheSeriesAndItsObjects)
{
    SpecialSeriesPane f(kRenko);
    FillRenkoExample(f);
    CObjectIndex* closes = f.Indicator({99});
    CObjectIndex* spread = f.Indicator({98}, QStringLiteral("O - C"));
    CObjectIndex* none = f.Indicator({97}, QString());
    for (int pass = 1; pass <= 2; ++pass) {
        f.block->m_dLastRealValue = 5.0;
        f.block->Calculate();
        EXPECT_EQ(f.Series()->GetPacketSize(), 5) << pass;
        EXPECT_EQ(ObjectValues(closes), kExampleBrickCloses) << pass;
        EXPECT_EQ(ObjectValues(spread), (std::vector<double>{-1, -1, -1, 1, 1})) << pass;
        EXPECT_TRUE(ObjectValues(none).empty()) << pass;
        EXPECT_EQ(f.block->m_dLastRealValue, DBL_MAX) << pass;
    }
    f.Prices()->ClearPacket();
    f.block->Calculate();
    EXPECT_EQ(f.Series()->GetPacketSize(), 0) << "no bars: no series";
    EXPECT_TRUE(ObjectValues(closes).empty()) << "and no indicator values";
}

// Which objects the block clears and calculates, on a series kind and on a value-axis kind
// (a scatter chart), in full and in real time. Every object starts with the value 99.
TEST(SpecialBuildCalculation, ObjectsCalculatedClearedOrLeftAlone)
{
    enum Outcome { Calculated, LeftAlone };
    struct Case {
        const char* name;
        ENObjectKindType kind;
        int yScale;
        const char* logicName;
        int period;
        Outcome outcome;
    };
    const Case cases[] = {
        {"an indicator", OBJECT_KIND_INDICATOR, 2, "Test", PPT_DAY, Calculated},
        {"open interest on its own scale", OBJECT_KIND_INDICATOR, 3, "미결제약정", PPT_DAY, LeftAlone},
        {"trading value on its own scale", OBJECT_KIND_INDICATOR, 4, "거래대금", PPT_DAY, LeftAlone},
        {"the open interest's name on another scale", OBJECT_KIND_INDICATOR, 2, "미결제약정", PPT_DAY, Calculated},
        {"the trading value's name on another scale", OBJECT_KIND_INDICATOR, 3, "거래대금", PPT_DAY, Calculated},
        {"a news scale", OBJECT_KIND_INDICATOR, 7, "Test", PPT_DAY, LeftAlone},
        {"a compared item", OBJECT_KIND_COMPARE, 4, "Test", PPT_DAY, LeftAlone},
        {"the volume", OBJECT_KIND_VOLUME, 1, "거래량", PPT_DAY, LeftAlone},
        {"a pattern on a tick chart", OBJECT_KIND_PATTERN, 2, "Test", PPT_TICK, LeftAlone},
        {"a signal", OBJECT_KIND_SIGNAL, 2, "Test", PPT_DAY, Calculated},
    };
    for (const Case& c : cases) {
        for (const ENPriceKindType kind : {kRenko, kScatter}) {
            SpecialSeriesPane f(kind);
            FillRenkoExample(f);
            f.pane.SetPacketPeriodType(c.period);
            auto* object = new CObjectIndex(c.kind, c.yScale, QString::fromUtf8(c.logicName));
            object->AddObjElement(QStringLiteral("a"), PST_CLOSE)->SetLogicFormular(QStringLiteral("C > 11.5"));
            object->AddObjLogicData(0, 99.0);
            f.block->AddChartObject(object);
            f.block->Calculate();
            const std::vector<double> full = ObjectValues(object);
            if (c.outcome == LeftAlone)
                EXPECT_EQ(full, std::vector<double>{99}) << c.name << " kind " << kind;
            else if (kind == kScatter)
                EXPECT_TRUE(full.empty()) << c.name << ": cleared, never recalculated";
            else
                EXPECT_EQ(full, (std::vector<double>{0, 1, 1, 0, 0})) << c.name;

            if (kind == kScatter) {
                object->ClearAllObjPacket();
                object->AddObjLogicData(0, 99.0);
                f.AppendBar(14.0);
                f.block->CalculateNPReal(DPT_APPENDED, f.Prices()->GetLastBasic(), 0);
                EXPECT_EQ(ObjectValues(object), std::vector<double>{99}) << c.name << ": real time leaves it";
            }
        }
    }
}

// A real-time bar updates the indicators' last values; a builder that changed the number
// of records, or an element before the newest, has every object calculated in full. The
// three-value form (day bars) does the same on an analysis chart.
TEST(SpecialBuildCalculation, RealTimeRecalculatesInFullOnlyWhenTheSeriesChangedLength)
{
    SpecialSeriesPane f(kRenko);
    f.UserAmount(1.0);
    f.Closes({10, 11.5, 12.2, 13.1});
    CObjectIndex* closes = f.Indicator({});
    f.block->Calculate();
    ASSERT_EQ(ObjectValues(closes), (std::vector<double>{11, 12, 13}));
    closes->UpdateObjLogicData(0, PDT_CLOSE, 0, 99.0); // marks a value a full pass rewrites

    struct Case {
        const char* name;
        bool newBar;
        double close;
        bool threeValues;
        int result;
        std::vector<double> values;
    };
    const Case cases[] = {
        {"a bar without a brick: the last value only", true, 13.5, false, 0, {99, 12, 13}},
        {"a tick adding the brick 13 -> 14: in full", false, 14.2, false, 1, {11, 12, 13, 14}},
        {"a tick price adding 14 -> 15: the builder and the indicators", false, 15.3, true, 1, {11, 12, 13, 14, 15}},
        // The newest bar's two bricks up become two bricks down: two elements rewritten,
        // their count kept.
        {"a tick turning the two newest bricks: in full", false, 9.9, false, 0, {11, 12, 13, 11, 10}},
    };
    for (const Case& c : cases) {
        if (c.newBar)
            f.AppendBar(c.close);
        else
            f.Tick(c.close);
        const tagPacketCoreData bar = f.Prices()->GetLastBasic();
        const ENDataParsingType type = c.newBar ? DPT_APPENDED : DPT_LAST_BAR;
        const int result = c.threeValues ? f.block->CalculateNPReal(type, bar.dDateTime, c.close, 100.0)
                                         : f.block->CalculateNPReal(type, bar, 0);
        EXPECT_EQ(result, c.result) << c.name;
        EXPECT_EQ(ObjectValues(closes), c.values) << c.name;
        EXPECT_EQ(f.block->m_dLastRealValue, c.close) << c.name;
    }
    EXPECT_EQ(f.Series()->GetPacketSize(), 5);
}

// Off an analysis chart the pane's calculation kind decides the builder, with flag 1.
TEST(SpecialBuildCalculation, OffAnAnalysisChartThePanesKindBuilds)
{
    SpecialSeriesPane f(10);
    FillRenkoExample(f);
    f.pane.SetAnalysisChart(0);
    f.pane.SetCalcPriceKind(kRenko);
    f.pane.SetPacketFullSize(7);
    EXPECT_EQ(f.block->CalculateNPReal(DPT_APPENDED, f.Prices()->GetLastBasic(), 1), 0);
    EXPECT_EQ(f.Series()->GetPacketSize(), 5);
    EXPECT_EQ(f.pane.GetPacketTotSize(), 7);
}

TEST(SpecialBuildCalculation, ClearingForgetsTheSeriesAndTheLastCloses)
{
    SpecialSeriesPane f(kRenko);
    FillRenkoExample(f);
    CObjectIndex* closes = f.Indicator({});
    tagRATEModifyInfo adjustment;
    closes->AddAdjustPriceContent(adjustment);
    f.block->Calculate();
    f.block->CalculateNPReal(DPT_LAST_BAR, f.Prices()->GetLastBasic(), 0);
    ASSERT_EQ(f.block->m_dLastCalcClose, 9.9);

    f.block->ClearCalcPacket();
    EXPECT_EQ(f.Series()->GetPacketSize(), 0);
    EXPECT_EQ(f.block->m_dLastRealValue, DBL_MAX);
    EXPECT_EQ(f.block->CalcRenkoData(f.price, DPT_LAST_BAR, 0), 0) << "the same close is still known";
    EXPECT_EQ(f.Series()->GetPacketSize(), 0);

    f.block->ClearAllBlockData();
    EXPECT_EQ(f.block->m_dLastCalcClose, DBL_MAX);
    EXPECT_TRUE(ObjectValues(closes).empty());
    EXPECT_EQ(closes->GetAdjustPriceCount(), 0);
    f.block->CalcRenkoData(f.price, DPT_LAST_BAR, 0);
    EXPECT_EQ(f.Series()->GetPacketSize(), 5) << "after a clear the same close builds again";

    // The pane's clear of a special chart reaches the block.
    f.block->m_dLastCalcClose = 9.9;
    f.pane.ClearAllBlockData(0, 2);
    EXPECT_EQ(f.block->m_dLastCalcClose, DBL_MAX);
}

TEST(SpecialBuildCalculation, MarketMapItemsComeFromThePricePacket)
{
    SpecialSeriesPane f(kMarketMap);
    struct Bar {
        const char* key;
        const char* name;
        double dateTime, open, high, low, close, volume;
    };
    const Bar bars[] = {
        {"A", "Group@Name@1", 1001.7, 5, 2.5, 0.3, 100, 1000},
        {"A@B", "Name2", -2.9, 6, -1.5, -0.2, 50, 2000},
        {"A@B@C", "Name3", DBL_MAX, 7, 3, 1, 70, 3000},
    };
    for (const Bar& b : bars) {
        tagPacketCoreData bar;
        bar.dDateTime = b.dateTime;
        bar.dOpen = b.open;
        bar.dHigh = b.high;
        bar.dLow = b.low;
        bar.dClose = b.close;
        bar.dVolume = b.volume;
        f.Prices()->AddBasic(bar);
        f.pane.AddUserYDTString(QString::fromUtf8(b.key));
        f.pane.AddUserXDTString(QString::fromUtf8(b.name));
    }
    struct Item {
        const char* key;
        int index;
        const char* name;
        const char* group;
        std::array<double, 3> values;
        std::array<double, 4> pairs;
    };
    auto expect = [&](const std::vector<Item>& items, const char* what) {
        ASSERT_EQ(f.pane.GetMarketMapSize(), int(items.size())) << what;
        for (int i = 0; i < int(items.size()); ++i) {
            const tagMarketMapInfo info = f.pane.GetMarketMapInfo(i);
            EXPECT_EQ(info.strKey, QString::fromUtf8(items[i].key)) << what << i;
            EXPECT_EQ(info.nIndex, items[i].index) << what << i;
            EXPECT_EQ(info.strText2, QString::fromUtf8(items[i].name)) << what << i;
            EXPECT_EQ(info.strText3, QString::fromUtf8(items[i].group)) << what << i;
            EXPECT_EQ(info.dValues, items[i].values) << what << i;
            EXPECT_EQ(info.dPairs, items[i].pairs) << what << i;
        }
    };
    // Price, volume and change; weight, rate, then their working copies.
    const Item first{"A", 1001, "Name@1", "Group", {100, 1000, 0.3}, {5, 2.5, 5, 2.5}};
    const Item second{"A@B", -2, "Name2", "", {50, 2000, -0.2}, {6, -1.5, 6, -1.5}};
    f.block->m_strMarketMap = QStringLiteral("A@B");
    f.block->m_nMarketMapSel = 2;
    f.block->m_nMarketMapCount = 4;
    f.block->Calculate();
    // The calculation lays the items out as well: in a block without a size every working
    // area is 0, and each colour value is its rate times 63.75.
    auto laidOut = [](Item item) {
        item.pairs[2] = 0.0;
        item.pairs[3] *= 63.75;
        return item;
    };
    expect({laidOut(first), laidOut(second), laidOut({"A@B@C", -1, "Name3", "", {70, 3000, 1}, {7, 3, 7, 3}})},
           "weighed by region: ");
    EXPECT_TRUE(f.block->m_strMarketMap.isEmpty());
    EXPECT_EQ(f.block->m_nMarketMapSel, -1);
    EXPECT_EQ(f.block->m_nMarketMapCount, 0);

    f.pane.SetMMWeightRegion(0);
    f.block->m_strMarketMap = QStringLiteral("A@B");
    f.block->CreateMarketMapInfo(1);
    expect({first, second, {"A@B@C", -1, "Name3", "", {70, 3000, 1}, {1, 3, 1, 3}}}, "a member weighs 1: ");
    EXPECT_EQ(f.block->m_strMarketMap, QStringLiteral("A@B")) << "kept";

    f.Prices()->RemoveBasic(1, 2);
    f.block->CreateMarketMapInfo(1);
    EXPECT_EQ(f.pane.GetMarketMapSize(), 0) << "one bar: no items";
}

} // namespace
