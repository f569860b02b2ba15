// The cycle chart's own series on the special-chart block, recorded: candles with the
// doji colours by the pane's PrcSameColorType, wicks, narrow columns, the gap empty records
// leave in fixed columns, and the close line in prices or in percent of the compare base
// with its zero line.
#include "SpecialValueRenderFixture.h"

#include <gtest/gtest.h>

namespace {

constexpr int kCycle = 17;
constexpr COLORREF kSame = 0x00C000;
constexpr COLORREF kCloseLine = 0x008080;
constexpr COLORREF kZeroLine = 0x00FF00;
const double E = DBL_MAX;

struct CycleBlock : SpecialRenderBlock {
    CycleBlock() : SpecialRenderBlock(kCycle)
    {
        element->SetSameLineColor(kSame);
        element->SetLineColor(kCloseLine);
        pane.SetBlockBGColor(0xFFFFFF);
    }
    struct Candle {
        double open, high, low, close;
    };
    void Candles(const std::vector<Candle>& candles, double width)
    {
        series->ClearPacket();
        for (const Candle& c : candles) {
            tagPacketCoreData d;
            d.dDateTime = series->GetPacketSize() + 1.0;
            d.dOpen = c.open;
            d.dHigh = c.high;
            d.dLow = c.low;
            d.dClose = c.close;
            series->AddBasic(d);
        }
        InView(int(candles.size()), width);
    }
    void Closes(const std::vector<double>& closes, double width)
    {
        std::vector<Candle> candles;
        for (const double c : closes)
            candles.push_back({c, c, c, c});
        Candles(candles, width);
    }
    QStringList Draw(int selected = 0)
    {
        return Shapes([&] { block->DrawCycleChart(price, selected); });
    }
};

// Four 5 px candles at x = 10, 35, 60 and 85: rising 40 -> 50 (high 60, low 30), a doji at
// 45 after the higher close, a rising candle whose body is its whole range, and a falling one.
const std::vector<CycleBlock::Candle> kCandles{{40, 60, 30, 50}, {45, 50, 40, 45}, {30, 60, 30, 60}, {70, 80, 60, 65}};

TEST(SpecialRenderCycle, CandlesAndTheDojiColoursBySameColorType)
{
    const auto doji = [](const char* pen) {
        return QStringList{QStringLiteral("line (37,60)-(37,70) %1").arg(QLatin1String(pen)),
                           QStringLiteral("line (35,65)-(40,65) %1").arg(QLatin1String(pen))};
    };
    const struct {
        const char* name;
        int sameType;
        QStringList dojiLines;
    } cases[] = {
        {"0: the doji keeps the pen of the bar before", 0, doji("ff")},
        {"1: a doji below the close before falls", 1, doji("ff0000")},
        {"2: the same-line pen", 2, doji("c000")},
    };
    for (const auto& c : cases) {
        CycleBlock f;
        f.block->m_nCompareBaseOpt[0] = 1;
        f.pane.SetPrcSameColorType(c.sameType);
        f.Candles(kCandles, 5);
        QStringList expected{"line (12,50)-(12,80) ff", "rect 10,60,15,71 ff 8080ff"};
        expected << c.dojiLines;
        // The body spanning the whole range has no wick; the falling candle's wick first.
        expected << "rect 60,50,65,81 ff 8080ff"
                 << "line (87,30)-(87,50) ff0000"
                 << "rect 85,40,90,46 ff0000 ff8080";
        EXPECT_EQ(f.Draw(), expected) << c.name;
    }
}

TEST(SpecialRenderCycle, HollowCandlesDrawBothWicksAndNarrowColumnsOneLine)
{
    CycleBlock hollow;
    hollow.block->m_nCompareBaseOpt[0] = 1;
    hollow.element->SetUpInSideFill(0);
    hollow.Candles({{40, 60, 30, 50}}, 5);
    EXPECT_EQ(hollow.Draw(), (QStringList{"line (12,50)-(12,60) ff", "line (12,80)-(12,70) ff",
                                          "rect 10,60,15,71 ff hollow"}));

    CycleBlock narrow;
    narrow.block->m_nCompareBaseOpt[0] = 1;
    narrow.Candles(kCandles, 1.5);
    EXPECT_EQ(narrow.Draw(), (QStringList{"line (10,50)-(10,80) ff", "line (35,60)-(35,70) ff",
                                          "line (60,50)-(60,80) ff", "line (85,30)-(85,50) ff0000"}));
}

// Fixed 5 px columns stand 6 apart; one to three records without an open before the next
// candle leave exactly one column free.
TEST(SpecialRenderCycle, EmptyRecordsLeaveOneColumnInFixedColumns)
{
    for (int empties = 0; empties <= 3; ++empties) {
        std::vector<CycleBlock::Candle> candles{{40, 50, 40, 50}};
        for (int i = 0; i < empties; ++i)
            candles.push_back({E, E, E, E});
        candles.push_back({40, 50, 40, 50});
        CycleBlock f;
        f.block->m_nCompareBaseOpt[0] = 1;
        f.block->m_bFixedColumnWidth = 1;
        f.Candles(candles, 5);
        const QStringList drawn = f.Draw();
        ASSERT_EQ(drawn.size(), 2) << empties;
        EXPECT_EQ(drawn[1], empties == 0 ? "rect 16,60,21,71 ff 8080ff" : "rect 22,60,27,71 ff 8080ff")
            << empties << " empty records";
    }
}

// Closes 50, 75, none, 25 and 60 at the centres 20, 40, 60, 80 and 100. In percent of the
// base 50 on -50..50 (p on row 60 - p) the first close lies on the zero line.
TEST(SpecialRenderCycle, CloseLineInPricesOrPercentWithTheZeroLine)
{
    const QString zero = QStringLiteral("line (10,60)-(110,60) ff00");
    const struct {
        const char* name;
        int baseType;
        int fixed;
        QStringList expected;
    } cases[] = {
        {"percent of the base; the zero line across the block", 0, 0,
         {"line (20,60)-(40,10) 8080", "line (80,110)-(100,40) 8080", zero}},
        {"prices: the zero line falls on the block's bottom and is left out", 2, 0,
         {"line (20,60)-(40,35) 8080", "line (80,85)-(100,50) 8080"}},
        {"fixed 5 px columns: centres a pitch of 6 apart", 0, 1,
         {"line (20,60)-(26,10) 8080", "line (38,110)-(44,40) 8080", zero}},
    };
    for (const auto& c : cases) {
        CycleBlock f;
        f.block->m_nCompareBaseType = c.baseType;
        f.block->m_dCompareBaseValue = 50;
        f.block->m_dIndMax = 50;
        f.block->m_dIndMin = -50;
        f.block->m_nCompareBaseOpt = {0, int(kZeroLine), 0, 1, 1};
        f.block->m_bFixedColumnWidth = c.fixed;
        f.Closes({50, 75, E, 25, 60}, 5);
        EXPECT_EQ(f.Draw(), c.expected) << c.name;
    }
}

TEST(SpecialRenderCycle, NothingWithoutAnElementOrARange)
{
    CycleBlock noElement;
    noElement.Closes({50, 60}, 5);
    EXPECT_EQ(noElement.Shapes([&] { noElement.block->DrawCycleChart(nullptr, 1); }), QStringList());

    CycleBlock unset;
    unset.block->m_dYMax = CHART_UNSET_MAXIMUM;
    unset.Closes({50, 60}, 5);
    EXPECT_EQ(unset.Draw(1), QStringList());
}

} // namespace
