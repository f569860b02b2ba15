// Bars, values and pixels of a chart-object block and of its pane.
#include "PaneFixture.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include <gtest/gtest.h>

namespace {

// One block 100 pixels wide from x = 50 and 200 high from y = 20, ten bars in view.
struct TenBars : PaneFixture {
    TenBars() : PaneFixture(1)
    {
        Bars({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        Block(0).m_rcBlock = CRect(50, 20, 150, 220);
        pane.SetRightSpacePixelSize(0);
        pane.SetExtrDataSize(0);
    }
};

TEST(BlockCoordinates, TheWorkedExamples)
{
    TenBars f;
    CDrawBlock& block = f.Block(0);
    f.pane.SetEquiWidthType(0);
    EXPECT_EQ(block.CalcXWidth(0), 9.0); // (10 + 1) x 10 > 100: room for a gap
    EXPECT_EQ(block.CalcXCenter(3), 50 + 35);
    EXPECT_EQ(block.CalcXPos(4, 0), 90);
    EXPECT_EQ(block.CalcXIdx(50 + 35), 3);

    // Fixed-width bars of 4.6 pixels: a whole 4 and the gap.
    f.pane.SetEquiWidthType(1);
    f.pane.SetEquiXWidthSize(5.6);
    block.m_bWideBar = 1;
    const int left = block.CalcXPos(0, 0);
    for (int rel : {0, 1, 5})
        EXPECT_EQ(block.CalcXCenter(rel), left + 2 + 5 * rel) << rel;
    EXPECT_EQ(block.CalcXDataIdx(left + 9), 1);

    struct Case {
        const char* name;
        double value, max, min;
        int bottom;
        int expected;
    };
    const Case cases[] = {
        {"centred range, the middle value", 105, 110, 100, 0, 20 + 100},
        {"bottom-aligned", 105, 110, 100, 1, 20 + 110},
        {"the maximum, 5 % in", 110, 110, 100, 0, 20 + 10},
        {"no value", DBL_MAX, 110, 100, 0, -1},
        {"maximum below the minimum", 105, 100, 110, 0, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(block.CalcYPosInRange(c.value, c.max, c.min, c.bottom), c.expected) << c.name;
}

TEST(BlockCoordinates, ValuesComeBackFromTheirPixels)
{
    TenBars f;
    CDrawBlock& block = f.Block(0);
    // An indicator on its own scale is drawn against its own range.
    CObjectIndex* indicator = f.Add(0, OBJECT_KIND_INDICATOR, 2, QStringLiteral("지표"));
    indicator->SetObjMaxValue(100.0);
    indicator->SetObjMinValue(0.5);
    block.m_nFirstYScale = 2;
    for (int log : {0, 1}) {
        block.m_bLogScale = log;
        const double step = log ? 100.0 * 0.05 : (100.0 - 0.5) / 180;
        for (double v : {0.8, 3.0, 42.0, 99.0}) {
            const int y = block.CalcYPos(v, nullptr);
            EXPECT_NEAR(block.CalcYVal(y - block.m_rcBlock.top, 0), v, log ? v * 0.05 : step) << log << " " << v;
        }
    }
    for (double v : {-50.0, -0.5, 0.0, 1e-5, 0.25, 1.0, 7.0, 1e6})
        EXPECT_NEAR(CDrawBlock::CalcExpValue(CDrawBlock::CalcLogValue(v)), v, std::fabs(v) * 1e-9 + 1e-12) << v;

    // Reversed, the maximum is drawn at the bottom.
    block.m_bLogScale = 0;
    block.m_bInvertScale = 1;
    EXPECT_GT(block.CalcYPos(100.0, nullptr), block.CalcYPos(0.5, nullptr));
    // A range that cannot scale draws in the middle, an empty block nowhere.
    indicator->SetObjMaxValue(5.0);
    indicator->SetObjMinValue(5.0);
    EXPECT_EQ(block.CalcYPos(5.0, nullptr), (20 + 220) / 2);
    EXPECT_EQ(f.Block(0).CalcXVal(60) != DBL_MAX, true);
    PaneFixture empty(1);
    EXPECT_EQ(empty.Block(0).CalcYPos(1.0, nullptr), -1);
    EXPECT_EQ(empty.Block(0).CalcYVal(10, 0), DBL_MAX);
    EXPECT_EQ(empty.Block(0).CalcXVal(10), DBL_MAX);
    EXPECT_EQ(empty.Block(0).CalcXWidth(0), DBL_MAX); // no bars in view
    EXPECT_EQ(empty.Block(0).CalcXPos(0, 0), -1);
}

TEST(BlockCoordinates, ThePaneChoosesTheScaleAndItsShortcuts)
{
    TenBars f;
    f.pane.SetEquiWidthType(1);
    f.pane.SetEquiXWidthSize(8.6); // bars of 7.6 pixels
    const int left = f.pane.CalcXPos(0);
    EXPECT_EQ(f.pane.CalcXWidth(0), 8.6 - 1.0);
    EXPECT_EQ(f.pane.CalcXIdx(left + 17), 2); // 17 / (7 + 1)
    // The candle-volume kind never takes the fixed-width shortcut.
    f.pane.ChangePriceKindType(5);
    EXPECT_EQ(f.pane.CalcXIdx(left + 17), 1);

    // Point and figure with square boxes of 9 pixels: a column is 10 pixels.
    PaneFixture pnf;
    pnf.pane.CreateCalcBlock(0, 0);
    pnf.pane.SetAnalysisChart(1);
    pnf.pane.SetPNFAngleSquare(1);
    pnf.pane.ChangePriceKindType(11);
    CCalcBlock* special = pnf.pane.GetCalcBlock(0);
    special->m_nPNFBoxPixels = 9;
    special->m_rcBlock = CRect(30, 0, 300, 200);
    EXPECT_EQ(pnf.pane.CalcXIdx(30 + 25), 2);
    EXPECT_EQ(pnf.pane.CalcXWidth(0), 9.0);

    // Without a block there is no position, width or value.
    PaneFixture none;
    EXPECT_EQ(none.pane.CalcXPos(0), -1);
    EXPECT_EQ(none.pane.CalcXIdx(10), -1);
    EXPECT_EQ(none.pane.CalcXWidth(0), DBL_MAX);
    EXPECT_EQ(none.pane.CalcYVal(CPoint(10, 10), 0), DBL_MAX);
}

TEST(BlockCoordinates, VolumeCandlesShareTheWidthByVolume)
{
    PaneFixture f(1);
    f.Bars({1, 2, 3}, {10, 11, 12}, {10, 0, 30});
    f.pane.CalculateVolCandle();
    const CPacketMemory* candles = f.pane.GetPacket(5);
    ASSERT_NE(candles, nullptr);
    ASSERT_EQ(candles->GetPacketSize(), 3);
    const double expected[3][2] = {{0.25, 0.0}, {0.0, 0.25}, {0.75, 0.25}};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(candles->GetValue(PDT_CLOSE, k), expected[k][0]) << k;
        EXPECT_EQ(candles->GetValue(PDT_VOLUME, k), expected[k][1]) << k;
        EXPECT_EQ(candles->GetValue(PDT_EXTRA, k), 1.0) << k;
    }

    // The block lays its bars out by the shares and stores their spans in the pane.
    CDrawBlock& block = f.Block(0);
    block.m_rcBlock = CRect(0, 0, 100, 100);
    block.m_bVolumeCandle = 1;
    f.pane.SetBlockRegion(CRect(0, 0, 100, 120), CRect(0, 0, 100, 100));
    EXPECT_EQ(block.CalcXPos(2, 0), 25);
    EXPECT_EQ(block.CalcXWidth(2), 75.0);
    block.CalcVolumeCandle();
    EXPECT_EQ(f.pane.GetVolumeCandle(2), CRect(25, 0, 100, 120));
    EXPECT_EQ(f.pane.GetVolumeCandle(1), CRect(25, 0, 25, 120)); // narrower than 2 pixels
    EXPECT_EQ(block.CalcXIdx(60), 2);

    // No volume in view: no candles, and no position for them.
    PaneFixture flat(1);
    flat.Bars({1, 2}, {10, 11}, {0, 0});
    flat.pane.CalculateVolCandle();
    EXPECT_EQ(flat.pane.GetPacketSize(5), 0);
    flat.Block(0).m_bVolumeCandle = 1;
    flat.Block(0).m_rcBlock = CRect(0, 0, 100, 100);
    EXPECT_EQ(flat.Block(0).CalcXPos(0, 0), -1);
}

TEST(BlockCoordinates, ShiftSizeAndTheLeftAxisValue)
{
    PaneFixture f(2);
    f.Add(0, OBJECT_KIND_PRICE, 0, QStringLiteral("가격"));
    f.Add(0, OBJECT_KIND_VOLUME, 1, QStringLiteral("거래량"));
    CObjectIndex* lead = f.Add(1, OBJECT_KIND_INDICATOR, 2, QStringLiteral("일목균형"));
    lead->AddObjElement(QStringLiteral("선행스팬"), PST_CLOSE);
    lead->SetObjShiftXSize(0, 5);
    CObjectIndex* back = f.Add(0, OBJECT_KIND_INDICATOR, 2, QStringLiteral("후행"));
    back->AddObjElement(QStringLiteral("후행스팬"), PST_CLOSE);
    back->SetObjShiftXSize(0, -26);
    EXPECT_EQ(f.Block(0).CalcShiftXSize(), 0);
    EXPECT_EQ(f.Block(1).CalcShiftXSize(), 5);
    f.pane.CalcShiftXSize();
    EXPECT_EQ(f.pane.GetShiftXSize(), 5);

    // The price block's left axis: unset before the first draw, then its own range with
    // a centred margin.
    CDrawBlock& price = f.Block(0);
    price.m_rcBlock = CRect(0, 0, 100, 200);
    EXPECT_EQ(price.CalcLeftYVal(100), DBL_MAX);
    price.m_dLeftValMax = 110;
    price.m_dLeftValMin = 100;
    // 179 filled pixels of 200 (0.9 in single precision), 10 above them.
    EXPECT_DOUBLE_EQ(price.CalcLeftYVal(100), 110.0 - 10.0 / 179 * (100 - 10));
    // A block with one indicator answers its ordinary value.
    CDrawBlock& indicator = f.Block(1);
    indicator.m_rcBlock = CRect(0, 200, 100, 300);
    lead->SetObjMaxValue(80);
    lead->SetObjMinValue(20);
    for (int y : {5, 50, 95}) {
        EXPECT_NE(indicator.CalcYVal(y, 0), DBL_MAX) << y;
        EXPECT_EQ(indicator.CalcLeftYVal(y), indicator.CalcYVal(y, 0)) << y;
    }
    EXPECT_EQ(f.pane.CalcLeftYVal(CPoint(50, 250)), indicator.CalcYVal(50, 0));
}

TEST(BlockCoordinates, ACompareChartOnItsRateScaleReadsItsOwnValues)
{
    PaneFixture f(1);
    CDrawBlock& block = f.Block(0);
    CObjectIndex* price = f.Add(0, OBJECT_KIND_PRICE, 5, QStringLiteral("가격"));
    f.Add(0, OBJECT_KIND_COMPARE, 5, QStringLiteral("삼성"));
    block.m_rcBlock = CRect(0, 0, 100, 200);
    // The price object on the derived scale is drawn against its own range.
    price->SetObjMaxValue(30);
    price->SetObjMinValue(-10);
    block.m_dLeftValMax = 110;
    block.m_dLeftValMin = 100;
    const double leftAxis = 110.0 - 10.0 / 179 * (100 - 10);
    struct Case {
        const char* name;
        int priceKind;
        int compareScale;
        bool ownValue;
    };
    const Case cases[] = {
        {"a compare chart on the rate scale", 3, 0, true},
        {"another compare scale", 3, 1, false},
        {"not a compare chart", 0, 0, false},
    };
    for (const Case& c : cases) {
        block.ChangePriceKindType(c.priceKind);
        f.pane.SetCompareScale(c.compareScale);
        EXPECT_EQ(block.IsRateScaleObject(nullptr), c.ownValue ? 1 : 0) << c.name;
        EXPECT_NE(block.CalcYVal(100, 0), DBL_MAX) << c.name;
        if (c.ownValue)
            EXPECT_EQ(block.CalcLeftYVal(100), block.CalcYVal(100, 0)) << c.name;
        else
            EXPECT_DOUBLE_EQ(block.CalcLeftYVal(100), leftAxis) << c.name;
    }
}

} // namespace

namespace {

// A block's row of a value on a linear scale, written out as the block places one: the
// position on the range, the fill and its margin below the title, within a block extent
// beyond the block's edges.
int RowAsPlaced(const CDrawBlock& block, double value, double max, double min, int bottom)
{
    if (value == DBL_MAX || max - min < 1e-6)
        return -1;
    double p = max == min ? 0.0 : (max - value) / (max - min);
    if (block.m_bInvertScale) {
        p = 1.0 - p;
        bottom = 0;
    }
    const int h = block.m_rcBlock.bottom - block.m_rcBlock.top - block.m_nTitleHeight;
    double margin = (1.0 - block.m_dFillRatio) * h;
    if (bottom != 1)
        margin /= 2;
    const int top = block.m_rcBlock.top + block.m_nTitleHeight;
    const double offset = h * p * block.m_dFillRatio + margin;
    const double extent = std::max(block.m_rcBlock.bottom - block.m_rcBlock.top, 1);
    const double first = block.m_rcBlock.top - extent - top, last = block.m_rcBlock.bottom + extent - top;
    if (std::isnan(offset))
        return int(last) + top;
    return int(std::clamp(offset, first, last)) + top;
}

} // namespace

TEST(BlockCoordinates, ARangesRowsWorkedOutOnceAreTheBlocksOwnForRandomValues)
{
    TenBars f;
    CDrawBlock& block = f.Block(0);
    std::mt19937 random(7);
    const auto uniform = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(random); };
    const struct {
        const char* name;
        bool invert;
        int titleHeight;
        double fill;
    } cases[] = {
        {"upright", false, 0, 0.9},
        {"upright under a title", false, 14, 0.9},
        {"inverted", true, 14, 0.9},
        {"the whole height", false, 0, 1.0},
        {"inverted, a narrow fill", true, 3, 0.35},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        block.m_bInvertScale = c.invert ? 1 : 0;
        block.m_nTitleHeight = c.titleHeight;
        block.m_dFillRatio = c.fill;
        for (int round = 0; round < 200; ++round) {
            const double low = uniform(-1e5, 1e5);
            const double max = low + (round % 7 == 0 ? uniform(0.0, 2e-6) : uniform(1e-3, 1e5)), min = low;
            const int bottom = round % 3 == 0 ? 1 : 0;
            std::vector<double> values = {DBL_MAX, max, min, std::nan(""), 1e300, -1e300,
                                          std::numeric_limits<double>::infinity()};
            for (int k = 0; k < 40; ++k)
                values.push_back(uniform(min - (max - min), max + (max - min)));
            const LinearRows rows = block.MakeLinearRows(max, min, bottom);
            std::vector<int> bulk(values.size());
            rows.Rows(values.data(), bulk.data(), values.size());
            for (size_t k = 0; k < values.size(); ++k) {
                const int expected = RowAsPlaced(block, values[k], max, min, bottom);
                ASSERT_EQ(bulk[k], expected) << "value " << values[k] << " on " << min << " .. " << max;
                ASSERT_EQ(rows(values[k]), expected);
                ASSERT_EQ(block.CalcYPosInRange(values[k], max, min, bottom), expected);
            }
        }
    }
}
