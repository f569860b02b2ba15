// Small services of the special-chart block: the value of one pixel, base lines in the
// range, the market-map items before a layout and the block's flags.
#include "BlockRangeFixture.h"
#include "SpecialCoordsFixture.h"

#include "axes/YLayer.h"
#include "pane/PaneAxisLink.h"

#include "ChartDataStore/ObjectRecords.h"
#include "PixelCanvas.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <vector>

namespace {

// The value of one pixel is the range divided by the filled part of the height: 118 - 100 = 18
// over about 180 pixels gives about 0.1. The first object's scale picks the price or the volume
// range. An unset end, a flat range and a zero height all give 0.
TEST(SpecialAxesServices, OneStepIsTheRangeOverTheFilledHeight)
{
    struct Case {
        const char* name;
        int yScale; // the first object's scale, -1 no object
        double priceMax, priceMin, volMax, volMin;
        int height;
        double step;
    };
    // 200 pixels at the fill ratio 0.9 (single precision) are 180.00000476837158 pixels.
    const double pixels = 200 * double(0.9f);
    const Case cases[] = {
        {"price scale", 0, 118.0, 100.0, 9000.0, 0.0, 200, 18.0 / pixels},
        {"volume scale", 1, 118.0, 100.0, 9000.0, 0.0, 200, 9000.0 / pixels},
        {"an empty block reads the volume scale", -1, 118.0, 100.0, 900.0, 0.0, 200, 900.0 / pixels},
        {"flat", 0, 100.0, 100.0, 9000.0, 0.0, 200, 0.0},
        {"unset maximum", 0, kUnsetMaximum, 100.0, 9000.0, 0.0, 200, 0.0},
        {"unset minimum", 0, 118.0, DBL_MAX, 9000.0, 0.0, 200, 0.0},
        {"no height", 0, 118.0, 100.0, 9000.0, 0.0, 0, 0.0},
    };
    for (const Case& c : cases) {
        SpecialCoordsBlock f;
        // A scale of -1 leaves the block without objects. That case uses a volume maximum of 900,
        // so its step differs from those of the two cases before it.
        if (c.yScale >= 0)
            f.Add(c.yScale == 0 ? OBJECT_KIND_PRICE : OBJECT_KIND_VOLUME, c.yScale);
        // The rectangle starts at y = 10, so its bottom is 210 for a height of 200. A step taken
        // from the bottom edge instead of the height would not match.
        f.block->m_rcBlock = CRect(40, 10, 240, 10 + c.height);
        f.block->m_dYMax = c.priceMax;
        f.block->m_dYMin = c.priceMin;
        f.block->m_dVolMax = c.volMax;
        f.block->m_dVolMin = c.volMin;
        // EXPECT_DOUBLE_EQ allows only four units in the last place, so the single-precision fill
        // ratio matters: a ratio of exactly 0.9 would give 0.1 where about 0.0999999974 is
        // expected.
        EXPECT_DOUBLE_EQ(f.block->Get1PixelValue(), c.step) << c.name;
        // The pane asks its special block on an analysis chart.
        EXPECT_DOUBLE_EQ(f.pane.Get1StepYValue(0), c.step) << c.name;
    }
}

// In these cases a base line widens the range handed in and never narrows it, and the result is 1
// when an end moved. A percent line is turned into a value first: 10 percent of 20 .. 80 is 20 +
// 0.1 x 60 = 26, which lowers the minimum from 40, and 90 percent is 74, which raises the maximum
// from 60.
TEST(SpecialAxesServices, BaseLinesWidenByValueAndByPercentOfTheObjectsRange)
{
    struct Case {
        const char* name;
        int calc;
        double value;
        int fullSize, switchOn;
        int changed;
        double max, min;
    };
    // The object's closes run 20 .. 80 over its whole data; the range on entry is 40 .. 60.
    const Case cases[] = {
        {"a value line above", 0, 75.0, 0, 1, 1, 75.0, 40.0},
        {"a value line below", 3, 10.0, 0, 1, 1, 60.0, 10.0},
        {"a value line inside", 0, 50.0, 0, 1, 0, 60.0, 40.0},
        {"kind 1 is not used", 1, 99.0, 0, 1, 0, 60.0, 40.0},
        {"10 percent of 20 .. 80", 2, 10.0, 0, 1, 1, 60.0, 26.0},
        {"90 percent of 20 .. 80", 2, 90.0, 0, 1, 1, 74.0, 40.0},
        {"0 percent is not used", 2, 0.0, 0, 1, 0, 60.0, 40.0},
        {"100 percent is not used", 2, 100.0, 0, 1, 0, 60.0, 40.0},
        {"percent lines wait for the full-size status", 2, 10.0, 1, 1, 0, 60.0, 40.0},
        {"the pane's switch off", 0, 75.0, 0, 0, 0, 60.0, 40.0},
    };
    for (const Case& c : cases) {
        SpecialCoordsBlock f;
        // The pane's full size equals the number of closes added below.
        f.pane.SetPacketFullSize(20);
        CObjectIndex* object = f.Add(OBJECT_KIND_INDICATOR, 2);
        std::vector<double> closes;
        // Evenly spaced closes: i = 0 gives 20 and i = 19 gives 20 + 60 = 80, so both ends of the
        // object's range are exact.
        for (int i = 0; i < 20; ++i)
            closes.push_back(20.0 + 60.0 * i / 19.0);
        RangeFixture::AddSeries(object, closes);
        tagBaseParam line;
        line.nCalc = c.calc;
        line.dValue = c.value;
        object->SetLogicBaseParam(0, line);
        object->SetLogicBaseCount(1);
        f.pane.SetFullSizeStatus(c.fullSize);
        f.pane.SetIndicaBaseScale(c.switchOn);
        // Both variables go in as the current range and come out as the widened one, so each case
        // has to start again from 40 .. 60.
        double max = 60.0, min = 40.0;
        EXPECT_EQ(f.block->GetBaseLineMaxMin(object, max, min), c.changed) << c.name;
        EXPECT_NEAR(max, c.max, 1e-12) << c.name;
        EXPECT_NEAR(min, c.min, 1e-12) << c.name;
    }
}

// DBL_MAX marks a missing value here, so a series made only of it has no range to take a
// percentage of, and the range passed in stays as it was.
TEST(SpecialAxesServices, BaseLinesLeaveAnUnsetRangeAndAnObjectWithoutValues)
{
    SpecialCoordsBlock f;
    f.pane.SetPacketFullSize(5);
    CObjectIndex* object = f.Add(OBJECT_KIND_INDICATOR, 2);
    RangeFixture::AddSeries(object, std::vector<double>(5, DBL_MAX));
    tagBaseParam percent;
    percent.nCalc = 2;
    percent.dValue = 50.0;
    object->SetLogicBaseParam(0, percent);
    object->SetLogicBaseCount(1);
    double max = 60.0, min = 40.0;
    EXPECT_EQ(f.block->GetBaseLineMaxMin(object, max, min), 0) << "no values to measure against";
    EXPECT_EQ(max, 60.0);
    EXPECT_EQ(min, 40.0);

    tagBaseParam value;
    value.dValue = 99.0;
    object->SetLogicBaseParam(0, value);
    // A range that is still unset must not be started by a base line: the value 99 is ignored and
    // the unset maximum comes back bit for bit.
    double unsetMax = kUnsetMaximum, unsetMin = DBL_MAX;
    EXPECT_EQ(f.block->GetBaseLineMaxMin(object, unsetMax, unsetMin), 0);
    EXPECT_EQ(Bits(unsetMax), Bits(kUnsetMaximum));
    // One set end is not enough. The line at 99 lies above the maximum of 1 and would raise it if
    // the minimum were set as well.
    double setMax = 1.0, setMin = DBL_MAX;
    EXPECT_EQ(f.block->GetBaseLineMaxMin(object, setMax, setMin), 0) << "an unset minimum";
    EXPECT_EQ(f.block->GetBaseLineMaxMin(nullptr, max, min), 0);
}

// The reset copies the current pair, dPairs[0] and [1], into the previous pair, [2] and [3],
// leaves the current pair and the text in place and clears the six numbers in dFurther.
TEST(SpecialAxesServices, MarketMapItemsKeepTheirValuesAsPreviousAndLoseTheirCell)
{
    SpecialCoordsBlock f;
    f.pane.AddMarketMapInfo(QStringLiteral("A"), QStringLiteral("첫째"), 300.0, 1.5);
    f.pane.AddMarketMapInfo(QStringLiteral("A@B"), QStringLiteral("둘째"), 120.0, -2.25);
    for (int i = 0; i < 2; ++i) {
        // The item is a local copy, so the changes count only after SetMarketMapInfo. Changing the
        // pair first, 300 to 600 and 1.5 to 2.5, proves that the reset keeps the latest values and
        // not the ones the item was added with.
        tagMarketMapInfo item = f.pane.GetMarketMapInfo(i);
        item.dPairs[0] *= 2.0;
        item.dPairs[1] += 1.0;
        item.dFurther = {10.0, 20.0, 30.0, 40.0, 50.0, 60.0};
        f.pane.SetMarketMapInfo(i, item);
    }
    f.block->ResetMarketMapItems();
    const double expected[2][2] = {{600.0, 2.5}, {240.0, -1.25}};
    for (int i = 0; i < 2; ++i) {
        const tagMarketMapInfo item = f.pane.GetMarketMapInfo(i);
        EXPECT_EQ(item.dPairs[0], expected[i][0]);
        EXPECT_EQ(item.dPairs[1], expected[i][1]);
        EXPECT_EQ(item.dPairs[2], expected[i][0]) << "the previous size";
        EXPECT_EQ(item.dPairs[3], expected[i][1]) << "the previous change";
        for (double side : item.dFurther)
            EXPECT_EQ(side, 0.0);
    }
    EXPECT_EQ(f.pane.GetMarketMapInfo(0).strText2, QStringLiteral("첫째"));
}

// Whether an axis frame was drawn is read from one pixel inside each axis rectangle: it has the
// axis back colour or it has not. In mode 2 a frame margin brings in the left frame too, and in
// mode 3 the automatic flag decides about the left one.
TEST(SpecialAxesServices, AxisFramesOfTheShownSidesAndBothWithAFrameMargin)
{
    struct Case {
        const char* name;
        int mode, margin, leftAuto;
        bool left, right;
    };
    const Case cases[] = {
        {"both axes", 0, 0, 0, true, true},
        {"left only", 1, 0, 0, true, false},
        {"right only", 2, 0, 0, false, true},
        {"right only with a frame margin", 2, 3, 0, true, true},
        {"automatic left on", 3, 0, 1, true, true},
        {"automatic left off", 3, 0, 0, false, true},
    };
    constexpr COLORREF kAxisBack = 0x336699;
    for (const Case& c : cases) {
        SpecialCoordsBlock f;
        PixelCanvas canvas{300, 240};
        f.block->CreateYLayer(c.mode);
        f.pane.SetFrameMargin(c.margin);
        f.pane.SetYLayerLeft_Auto(c.leftAuto);
        // Each axis gets its pane link, painter and back colour by hand, and this has to happen
        // before DrawYLayerFrames paints with them.
        for (CYLayer* axis : {f.block->m_pLeftYLayer, f.block->m_pRightYLayer}) {
            axis->m_pPane = f.pane.GetAxisLink();
            axis->m_pDC = &canvas.painter;
            axis->m_clrBack = kAxisBack;
        }
        f.block->m_pLeftYLayer->m_rcLayer = CRect(0, 10, 40, 210);
        f.block->m_pRightYLayer->m_rcLayer = CRect(240, 10, 290, 210);
        f.block->DrawYLayerFrames();
        // Comparing the match with the expected flag checks both directions: a shown side must be
        // painted and a hidden side must not be.
        EXPECT_EQ(canvas.At(20, 100) == kAxisBack, c.left) << c.name;
        EXPECT_EQ(canvas.At(265, 100) == kAxisBack, c.right) << c.name;
    }
}

TEST(SpecialAxesServices, ThePanesLastValueMarkersReachTheSpecialBlock)
{
    SpecialCoordsBlock f;
    f.block->CreateYLayer(0);
    f.pane.SetYLastDataInfo(0, 0, 1);
    // The -1 start values are none of the expected results, so an output that the call does not
    // write fails the test.
    int value = -1, percent = -1, change = -1;
    f.pane.GetYLastDataInfo(value, percent, change);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(percent, 0);
    EXPECT_EQ(change, 1);
    EXPECT_EQ(f.block->m_pRightYLayer->m_bLastChangeMark, 1);
}

TEST(SpecialAxesServices, FlagsAndTheirDefaults)
{
    SpecialCoordsBlock f;
    // With no price object the flag reads 1; once there is one, the object's own setting decides,
    // as the 0 below shows.
    EXPECT_EQ(f.block->IsAutoVolBand(), 1) << "no price object";
    CObjectIndex* price = f.Add(OBJECT_KIND_PRICE, 0);
    price->SetAutoVolBand(0);
    EXPECT_EQ(f.block->IsAutoVolBand(), 0);
    EXPECT_EQ(f.block->IsPolylineKind(), 0);
    f.block->m_nPriceKind = 16;
    EXPECT_EQ(f.block->IsPolylineKind(), 1);
    EXPECT_EQ(CCalcBlock::IsGreaterValue(2.0, 1.0), 1);
    // The comparison is strict, so equal values do not count as greater.
    EXPECT_EQ(CCalcBlock::IsGreaterValue(1.0, 1.0), 0);
    // Without axes: the defaults of a new axis where the settings have one.
    f.block->DeleteYLayer();
    EXPECT_EQ(f.block->GetYLastDataInfo_1(), 1);
    EXPECT_EQ(f.block->GetYLastDataInfo_2(), 1);
    EXPECT_EQ(f.block->GetYLastDataInfo_3(), 0);
    EXPECT_EQ(f.block->IsYLayerHorzGrid(), 1);
    EXPECT_EQ(f.block->IsYLayerAutoUnit(), 0);
    EXPECT_EQ(f.block->IsYLayerAutoDivision(), 1);
    EXPECT_EQ(f.block->IsYLayerMinorTick(), 1);
    // The pane's three markers read through the block's axes.
    f.block->CreateYLayer(0);
    f.block->SetYLastDataInfo_3(1);
    // All three start at 0, so the 1 expected in change can only have been written by the call.
    int value = 0, percent = 0, change = 0;
    f.block->GetYLastDataInfo(value, percent, change);
    EXPECT_EQ(change, 1);
}

} // namespace
