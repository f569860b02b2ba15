// The special-chart block's computations around its scales: how far its indicators reach
// past the last bar, the value a cycle chart's left axis reads, the point-and-figure box
// under a pixel and the boxes fitted to their columns, and a pie slice's label point.
#include "SpecialCoordsFixture.h"
#include "TextRecordingWindow.h"

#include "ChartKernel/ChartMessages.h"
#include "platform/Sound.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(SpecialCoordsShift, OnlyIndicatorsReachPastTheLastBar)
{
    SpecialCoordsBlock f;
    const auto shifted = [&](ENObjectKindType kind, std::initializer_list<int> shifts) {
        CObjectIndex* object = f.Add(kind, 0);
        for (int bars : shifts)
            object->AddObjElement(QStringLiteral("선"), PST_CLOSE)->SetShiftXSize(bars);
    };
    shifted(OBJECT_KIND_PRICE, {5});
    shifted(OBJECT_KIND_VOLUME, {9});
    EXPECT_EQ(f.block->CalcShiftXSize(), 0);
    shifted(OBJECT_KIND_INDICATOR, {2, 3});
    shifted(OBJECT_KIND_INDICATOR, {1});
    EXPECT_EQ(f.block->CalcShiftXSize(), 3);
}

// A cycle chart's left axis reads its own view range (200..100); a block of one object reads
// its scale (the price range 20..10, a cycle chart's indicator range 2..1). Nine rows below
// the 20-pixel title is the top of every range.
TEST(SpecialCoordsLeftAxis, WhichRangeTheLeftAxisReads)
{
    const struct {
        const char* what;
        ENPriceKindType kind;
        int objects, cyclePriced, compareBase;
        double expected;
    } cases[] = {
        {"one object: its scale", 11, 1, 0, 0, 20},
        {"no object: no value", 11, 0, 0, 0, DBL_MAX},
        {"several objects: the left axis", 11, 2, 0, 0, 200},
        {"a cycle chart of one object: the left axis", 17, 1, 0, 0, 200},
        {"a cycle chart with a cycle-priced object: its scale", 17, 2, 1, 0, 2},
        {"the same on another compare base: the left axis", 17, 2, 1, 1, 200},
    };
    for (const auto& c : cases) {
        SpecialCoordsBlock f;
        CCalcBlock& b = *f.block;
        b.m_nTopMargin = 20;
        b.m_nPriceKind = c.kind;
        b.m_nCompareBaseType = c.compareBase;
        b.m_dYMax = 20, b.m_dYMin = 10;
        b.m_dIndMax = 2, b.m_dIndMin = 1;
        b.m_dLeftViewMax = 200, b.m_dLeftViewMin = 100;
        for (int i = 0; i < c.objects; ++i)
            f.Add(OBJECT_KIND_PRICE, 0)->SetObjPriceType(i == 0 && c.cyclePriced ? 17 : 0);
        EXPECT_DOUBLE_EQ(b.CalcLeftYVal(20 + 9), c.expected) << c.what;
    }

    SpecialCoordsBlock f;
    CCalcBlock& b = *f.block;
    b.m_nPriceKind = 17;
    f.Add(OBJECT_KIND_PRICE, 0);
    EXPECT_EQ(b.CalcLeftYVal(50), DBL_MAX) << "no left range yet";
    b.m_dLeftViewMax = 200, b.m_dLeftViewMin = 100;
    // No title: 179 of 200 rows drawn from row 10.
    EXPECT_DOUBLE_EQ(b.CalcLeftYVal(10), 200.0) << "the top of the drawn rows";
    EXPECT_DOUBLE_EQ(b.CalcLeftYVal(10 + 179), 100.0) << "their bottom";
    // On a logarithmic scale the rows are equal ratios: the middle row reads the geometric
    // mean, not the arithmetic one; a range below 1 reads the same way.
    b.m_bLogScale = 1;
    EXPECT_NEAR(b.CalcLeftYVal(10 + 89), 200.0 * std::pow(0.5, 89.0 / 179), 1e-9) << "logarithmic";
    EXPECT_NEAR(b.CalcLeftYVal(10 + 179), 100.0, 1e-9) << "logarithmic bottom";
    b.m_dLeftViewMax = 2.0, b.m_dLeftViewMin = 0.5;
    EXPECT_NEAR(b.CalcLeftYVal(10 + 89), 2.0 * std::pow(0.25, 89.0 / 179), 1e-9) << "logarithmic below 1";
    EXPECT_NEAR(b.CalcLeftYVal(10), 2.0, 1e-9) << "logarithmic below 1: the top";
    b.m_bLogScale = 0;
    b.m_dLeftViewMax = 200, b.m_dLeftViewMin = 100;
    b.m_bInvertScale = 1;
    EXPECT_DOUBLE_EQ(b.CalcLeftYVal(200 - 10), 200.0) << "upside down";
    EXPECT_DOUBLE_EQ(b.CalcLeftYVal(200 - 10 - 179), 100.0) << "upside down";
    b.m_rcBlock = CRect(40, 10, 240, 10);
    EXPECT_EQ(b.CalcLeftYVal(0), 200.0) << "a block without height: the maximum";
}

// A block 100 pixels high reading 100..0 a pixel a unit (draw ratio 1), boxes of 10: the box
// holds its lower bound, not its upper one, and the result is the row of its middle.
struct BoxGrid : SpecialCoordsBlock {
    BoxGrid()
    {
        block->m_rcBlock = CRect(40, 10, 240, 110);
        block->m_dDrawRatio = 1.0;
        block->m_nPriceKind = 11;
        block->m_dYMax = 100, block->m_dYMin = 0;
        price = Add(OBJECT_KIND_PRICE, 0, QStringLiteral("가격차트"));
        price->SetCalcObjD_Info(10);
        pane.SetParentWnd(window.hwnd);
    }
    int Told() const { return window.Count(WM_CHART_USER_MESSAGE); }
    CObjectIndex* price = nullptr;
    TextRecordingWindow window;
    CSoundRecorder sounds;
};

TEST(SpecialCoordsBoxes, TheBoxUnderAPixel)
{
    const struct {
        const char* what;
        int y;
        double box;
        int expected;
        double top;
    } cases[] = {
        {"70 lies in the box 70..80", 30, 10, 10 + 25, 80},
        {"80 lies in the box above, 80..90", 20, 10, 10 + 15, 90},
        {"the lower half walks up from the bottom", 75, 10, 10 + 75, 30},
        {"the maximum lies in a box over the scale", 0, 10, 10 - 5, 110},
        {"boxes of 3 from the top: 100..103, 97..100, ...; 70 in 70..73", 30, 3, 10 + 28, 73},
    };
    for (const auto& c : cases) {
        BoxGrid f;
        f.price->SetCalcObjD_Info(c.box);
        EXPECT_EQ(f.block->CalcPNFBoxYPos(c.y), c.expected) << c.what;
        EXPECT_DOUBLE_EQ(f.block->m_dPNFBoxValue, c.top) << c.what;
        EXPECT_EQ(f.Told(), 0) << c.what;
    }

    // A box of 0 never moves along the grid: after 2000 steps the walk gives up, beeps and
    // tells the user once; the pixel stays the value's own.
    BoxGrid f;
    f.price->SetCalcObjD_Info(0);
    EXPECT_EQ(f.block->CalcPNFBoxYPos(30), 10 + 30);
    EXPECT_EQ(f.block->m_dPNFBoxValue, DBL_MAX);
    ASSERT_EQ(f.Told(), 1);
    EXPECT_EQ(f.window.texts.last(), QStringLiteral("[오류]P_N_F Chart 무한 루프"));
    EXPECT_EQ(f.sounds.BeepCount(), 1);
    // Without a price object there is no box to look for.
    BoxGrid none;
    none.block->DeleteChartObj(0, 1);
    EXPECT_EQ(none.block->CalcPNFBoxYPos(30), -1) << "no object, no value";
    EXPECT_EQ(none.Told(), 0);
}

// A block 200 pixels high from x = 40 to 240 with the price range 20..10 and boxes of 1:
// 17 pixels a box (200 x 0.9 / 10, truncated).
TEST(SpecialCoordsBoxes, BoxesFitTheirColumns)
{
    const struct {
        const char* what;
        int square;
        double columnWidth, max, min;
        int lastBar;
        double fittedMax, fittedMin;
        int boxPixels;
    } cases[] = {
        {"boxes lower than the column: unchanged", 0, 30, 20, 10, 9, 20, 10, 17},
        {"a box a unit wider each side until under 8 pixels", 0, 8, 20, 10, 9, 27, 3, 7},
        {"a one-pixel column never fits: 101 widenings", 0, 1.5, 20, 10, 9, 121, -91, 1},
        {"square boxes: ten columns of 17 and a gap fit", 1, 8, 20, 10, 9, 20, 10, 17},
        {"square boxes of 179 shrink to 18", 1, 8, 20, 19, 9, 20, 19, 18},
        {"square boxes of a hundred columns shrink to 1", 1, 8, 20, 10, 99, 20, 10, 1},
    };
    for (const auto& c : cases) {
        SpecialCoordsBlock f;
        CCalcBlock& b = *f.block;
        b.m_nPriceKind = 11;
        b.m_dColumnWidth = c.columnWidth;
        b.m_dYMax = c.max, b.m_dYMin = c.min;
        f.pane.SetPNFAngleSquare(c.square);
        f.pane.SetEndIndex(c.lastBar);
        f.Add(OBJECT_KIND_PRICE, 0)->SetCalcObjD_Info(1);
        b.FitPNFBoxes();
        EXPECT_EQ(b.m_dYMax, c.fittedMax) << c.what;
        EXPECT_EQ(b.m_dYMin, c.fittedMin) << c.what;
        EXPECT_EQ(b.m_nPNFBoxPixels, c.boxPixels) << c.what;
    }
    // No price object or no range yet: nothing to fit.
    SpecialCoordsBlock f;
    f.block->m_dYMax = 20;
    f.block->FitPNFBoxes();
    EXPECT_EQ(f.block->m_nPNFBoxPixels, -1);
    f.Add(OBJECT_KIND_PRICE, 0)->SetCalcObjD_Info(1);
    f.block->FitPNFBoxes();
    EXPECT_EQ(f.block->m_nPNFBoxPixels, -1);
    EXPECT_EQ(f.block->m_dYMax, 20.0);
}

TEST(SpecialCoordsPie, LabelPointsRunClockwiseFromTwelve)
{
    const struct {
        const char* what;
        CRect r;
        int angle, inner;
        int x, y;
    } cases[] = {
        {"twelve o'clock", CRect(0, 0, 200, 200), 0, 0, 100, 0},
        {"three o'clock", CRect(0, 0, 200, 200), 90, 0, 200, 100},
        {"450 is three o'clock", CRect(0, 0, 200, 200), 450, 0, 200, 100},
        {"-90 is nine o'clock", CRect(0, 0, 200, 200), -90, 0, 0, 100},
        {"six o'clock", CRect(0, 0, 200, 200), 180, 0, 100, 200},
        {"inner labels at half the radius", CRect(0, 0, 200, 200), 90, 1, 150, 100},
        {"the radius is half the height", CRect(0, 0, 201, 101), 90, 0, 151, 50},
        {"half past one, truncated", CRect(10, 20, 110, 120), 45, 0, 95, 34},
        {"-405 is 315, inner", CRect(10, 20, 110, 120), -405, 1, 42, 52},
    };
    for (const auto& c : cases) {
        POINT p{-1, -1};
        CCalcBlock::GetPieTextPoint(c.r.left, c.r.top, c.r.right, c.r.bottom, c.angle, &p, c.inner);
        EXPECT_EQ(p.x, c.x) << c.what;
        EXPECT_EQ(p.y, c.y) << c.what;
    }
}

} // namespace
