// The frame every renderer of a block shares, and the selection squares.
#include "BlockPaintFixture.h"

#include "ChartKernel/ColorUtil.h"
#include "ChartKernel/DibDC.h"
#include "platform/GdiPen.h"
#include "platform/GdiRaster.h"

#include <gtest/gtest.h>

namespace {


// These tests drive one block on a small canvas through the steps a renderer takes: choose a value
// range, turn values into percent and pixels, step from bar to bar, pick colours, then draw with
// temporary pens and brushes. The range comes first, because its percent flag decides how values
// are converted before they become Y positions. The later tests draw selection squares in
// exclusive-or mode and read the pixels back, so they depend on the same position and bar-step
// helpers the frame tests check. Block fields are set directly, which makes each result follow
// from the few numbers in the test.
TEST(DrawPassFrame, RangesThatCanBeDrawn)
{
    const struct {
        const char* name;
        double max, min;
        bool drawable;
    } cases[] = {
        {"a range", 110, 100, true},
        {"a flat range", 5, 5, true},
        {"empty maximum", DBL_MAX, 100, false},
        {"empty minimum", 110, DBL_MAX, false},
        {"the unset maximum", CHART_UNSET_MAXIMUM, 100, false},
        // Only the single-precision -1e30 marks an unset maximum.
        {"the double -1e30 is a value", -1e30, -2e30, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CDrawBlock::IsDrawableRange(c.max, c.min), c.drawable) << c.name;

    // A new block still holds unset price ends, so its range is refused until both ends are
    // stored.
    BlockOnCanvas f;
    f.Add(0, OBJECT_KIND_PRICE, 0, QStringLiteral("Price"));
    EXPECT_FALSE(f.Block(0).GetRendererRange(nullptr).IsDrawable()) << "nothing measured yet";
    f.Block(0).m_dPriceYMax = 110;
    f.Block(0).m_dPriceYMin = 100;
    const CDrawBlock::RendererRange range = f.Block(0).GetRendererRange(nullptr);
    EXPECT_TRUE(range.IsDrawable());
    EXPECT_EQ(range.max, 110);
    EXPECT_EQ(range.percent, 0);
}

TEST(DrawPassFrame, PercentExactlyOnThePercentScale)
{
    // A compare chart whose block measures in percent of its base: the percent scale.
    BlockOnCanvas f;
    CDrawBlock& block = f.Block(0);
    f.Add(0, OBJECT_KIND_PRICE, 0, QStringLiteral("Price"));
    block.m_nPriceKind = 3;
    block.m_CompareBase[0] = 0;
    block.m_dCompareBaseValue = 100;
    block.m_dPriceYMax = 110;
    block.m_dPriceYMin = 100;
    block.m_dLeftYMax = 10;
    block.m_dLeftYMin = -5;
    f.pane.SetCompareScale(0);
    // The percent flag and the ends must switch together: with base 100 the answer is the left
    // scale's 10 and -5, not the stored prices 110 and 100.
    CDrawBlock::RendererRange range = block.GetRendererRange(nullptr);
    EXPECT_EQ(range.percent, 1);
    EXPECT_EQ(range.max, 10);
    EXPECT_EQ(range.min, -5);
    // The user's range holds for every object in prices, even on a percent chart.
    block.m_nYScaleMode = 2;
    block.m_nFirstYScale = YSCALE_PRICE;
    range = block.GetRendererRange(nullptr);
    EXPECT_EQ(range.percent, 0);
    EXPECT_EQ(range.max, 110);
    // Without a usable base there is no percent scale.
    block.m_nYScaleMode = 0;
    // A base of 0 cannot be divided by, so the block falls back to its price ends and clears the
    // flag.
    block.m_dCompareBaseValue = 0;
    range = block.GetRendererRange(nullptr);
    EXPECT_EQ(range.percent, 0);
    EXPECT_EQ(range.max, 110);
}

// The change is divided by the size of the base, not its signed value: from -50 to -25 is 25 / 50,
// so +50 percent. A signed division would turn that rise into -50.
TEST(DrawPassFrame, PercentOnlyWithAUsableBase)
{
    const struct {
        const char* name;
        double value, base, expected;
    } cases[] = {
        {"above the base", 110, 100, 10},
        {"below a negative base", -25, -50, 50},
        {"base 0: unconverted", 110, 0, 110},
        {"no base: unconverted", 110, DBL_MAX, 110},
        {"an empty value stays empty", DBL_MAX, 100, DBL_MAX},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(CDrawBlock::ToPercentOfBase(c.value, c.base), c.expected) << c.name;

    BlockOnCanvas f;
    f.Block(0).m_dCompareBaseValue = 100;
    // The second argument is the percent flag of the range: 110 against base 100 becomes 10 with
    // it, and stays 110 without it.
    EXPECT_DOUBLE_EQ(f.Block(0).ToRendererValue(110, 1), 10);
    EXPECT_DOUBLE_EQ(f.Block(0).ToRendererValue(110, 0), 110);
}

TEST(DrawPassFrame, FlatRangesSitOnTheMiddleAndEmptyValuesNowhere)
{
    BlockOnCanvas f;
    CDrawBlock& block = f.Block(0);
    // A flat range has no height to divide by, so even 0 and 1e9, far outside 5..5, land on the
    // middle, 120.
    for (double v : {0.0, 5.0, 1e9})
        EXPECT_EQ(block.RendererYPos(v, 5, 5, 0), (20 + 220) / 2) << v;
    // The empty check must win over the flat-range rule, or a missing value would be drawn on the
    // middle line.
    EXPECT_EQ(block.RendererYPos(DBL_MAX, 5, 5, 0), -1);
    EXPECT_EQ(block.RendererYPos(DBL_MAX, 110, 100, 0), -1);
    EXPECT_EQ(block.RendererYPos(105, 110, 100, 1), block.CalcYPosInRange(105, 110, 100, 1));
}

// With fixed bars the next centre is the previous one plus the whole part of the width plus one
// pixel: 60 + 5 + 1 = 66. A width of 5.9 gives the same 66, since the fraction is dropped before
// adding.
TEST(DrawPassFrame, FixedWidthBarsStepAWholePixelPlusOne)
{
    BlockOnCanvas f;
    CDrawBlock& block = f.Block(0);
    block.m_bWideBar = 1;
    block.m_dBarWidth = 5.0;
    EXPECT_EQ(block.NextBarCenter(60, 0), 66);
    block.m_dBarWidth = 5.9;
    EXPECT_EQ(block.NextBarCenter(60, 3), 66);
    // Free layout: every centre is computed again.
    block.m_bWideBar = 0;
    // The passed centre 0 is ignored here; the result is the position of bar 3 + 1.
    EXPECT_EQ(block.NextBarCenter(0, 3), block.CalcXCenterPos(4, 0));
    block.m_bWideBar = 1;
    // Volume candles switch the fixed step off even while the wide-bar flag is set.
    block.m_bVolumeCandle = 1;
    EXPECT_EQ(block.IsFixedBarStep(), 0);
}

TEST(DrawPassFrame, BackgroundClashAndExclusiveOrFills)
{
    const struct {
        const char* name;
        int backgroundType;
        COLORREF color, drawn;
        int xorFill;
    } cases[] = {
        {"plain background: the clashing colour inverted", 0, 0xFFFFFF, 0x000000, 1},
        {"plain background: another colour as it is", 0, 0x123456, 0x123456, 1},
        {"gradient background: as it is", 1, 0xFFFFFF, 0xFFFFFF, 0},
        {"image background: as it is", 2, 0xFFFFFF, 0xFFFFFF, 0},
    };
    for (const auto& c : cases) {
        // A new canvas for each case keeps one background type from leaking into the next.
        BlockOnCanvas f;
        f.pane.SetBlockBGColor(0xFFFFFF);
        f.pane.SetBackGroundType(c.backgroundType);
        EXPECT_EQ(f.Block(0).AvoidBackground(c.color), c.drawn) << c.name;
        EXPECT_EQ(f.Block(0).IsXORFillBackground(), c.xorFill) << c.name;
    }
    BlockOnCanvas f;
    f.pane.SetBlockBGColor(0x202020);
    // The fill colour depends on the pane's background as well as the wanted colour, so it has to
    // be computed after the background is set.
    EXPECT_EQ(f.Block(0).XORFillColor(0x0000FF), ChangeXORColor(0x0000FF, 0x202020));
}

// A renderer's pens and brushes live for one call: the DC gets its own back, in copy mode,
// and nothing made is left alive.
TEST(DrawPassFrame, ARendererCallLeavesTheDCAsItFoundIt)
{
    BlockOnCanvas f;
    CDrawBlock& block = f.Block(0);
    // The same promise is checked on the canvas painter and on the memory DC's own painter.
    for (QPainter* dc : {&f.canvas.painter, f.memDC.GetDibCDC()}) {
        block.m_pDC = dc;
        CDibDC* dib = f.memDC.GetDib();
        CGdiObject* pen = dib->GetCurrentObject(OBJ_PEN);
        CGdiObject* brush = dib->GetCurrentObject(OBJ_BRUSH);
        const QPen dcPen = dc->pen();
        const int pensAlive = CGdiObject::GetLiveCount(OBJ_PEN);
        const int brushesAlive = CGdiObject::GetLiveCount(OBJ_BRUSH);
        {
            // The inner braces end the scope's life before the checks below, because restoring
            // happens when it is destroyed.
            CDrawBlock::RendererDC scope(block);
            scope.Select(scope.MakePen(PS_SOLID, 3, 0x0000FF));
            scope.Select(scope.MakeBrush(0x00FF00));
            // A COLORREF keeps red in its low byte, so 0x0000FF is pure red in Qt's order.
            EXPECT_EQ(dc->pen().color(), QColor(255, 0, 0));
            scope.XOR();
            EXPECT_EQ(GetROP2(dc), R2_XORPEN);
            scope.NullPen();
            EXPECT_EQ(dc->pen().style(), Qt::NoPen);
        }
        EXPECT_EQ(GetROP2(dc), R2_COPYPEN);
        // Pointers are compared, so an equal but different pen would not pass.
        EXPECT_EQ(dib->GetCurrentObject(OBJ_PEN), pen);
        EXPECT_EQ(dib->GetCurrentObject(OBJ_BRUSH), brush);
        EXPECT_EQ(dc->pen(), dcPen);
        EXPECT_EQ(CGdiObject::GetLiveCount(OBJ_PEN), pensAlive);
        EXPECT_EQ(CGdiObject::GetLiveCount(OBJ_BRUSH), brushesAlive);
    }
}

// The step changes at 5, 10, 20, 50 and 100 visible bars, and both sides of these limits are
// tested; the larger samples fit a tenth of the count, 250 giving 25. The half sizes fit half the
// bar width plus one, held between 3 and 7: width 8 gives 5, width 40 stops at 7.
TEST(DrawPassSelectMarks, StepAndSizeOfTheSquares)
{
    const std::pair<int, int> steps[] = {{1, 2},  {4, 2},  {5, 4},  {9, 4},   {10, 5},  {19, 5},  {20, 6},
                                         {37, 6}, {49, 6}, {50, 8}, {99, 8}, {100, 10}, {250, 25}};
    for (auto [visible, step] : steps)
        EXPECT_EQ(CDrawBlock::SelectMarkStep(visible), step) << visible;
    const std::pair<double, int> halves[] = {{1.0, 3}, {5.9, 3}, {6.0, 4}, {8.0, 5}, {12.0, 7}, {40.0, 7}};
    for (auto [width, half] : halves)
        EXPECT_EQ(CDrawBlock::SelectMarkHalfSize(width), half) << width;
}

TEST(DrawPassSelectMarks, DrawnTwiceTheSquaresAreGone)
{
    BlockOnCanvas f;
    CDrawBlock& block = f.Block(0);
    block.m_dBarWidth = 8.0;
    // The copy is taken before drawing, as the reference for the final comparison.
    const QImage before = f.canvas.image.copy();
    block.DrawBasicSelectMark(PDT_CLOSE, 110, 100, 8.0, 1);
    // Ten bars in view: every fifth bar, a white square turns the white canvas black.
    const int x0 = block.CalcXCenterPos(0, 0);
    const int x5 = block.CalcXCenterPos(5, 0);
    EXPECT_EQ(f.canvas.At(x0, block.CalcYPosInRange(100, 110, 100, 0)), kInkBlack);
    EXPECT_EQ(f.canvas.At(x5, block.CalcYPosInRange(105, 110, 100, 0)), kInkBlack);
    // Bar 2 lies between the sampled bars 0 and 5, so its point must stay white.
    EXPECT_EQ(f.canvas.At(block.CalcXCenterPos(2, 0), block.CalcYPosInRange(102, 110, 100, 0)), kWhite);
    EXPECT_EQ(f.canvas.Count(kInkBlack), 2 * (2 * 5) * (2 * 5)) << "two squares of half size 5";

    // The second pass must land on the same image, because exclusive-or restores a pixel only when
    // the same square covers it twice.
    f.canvas.painter.begin(&f.canvas.image);
    block.DrawBasicSelectMark(PDT_CLOSE, 110, 100, 8.0, 1);
    EXPECT_EQ(GetROP2(block.m_pDC), R2_COPYPEN);
    EXPECT_EQ(f.canvas.Done(), before);
}

TEST(DrawPassSelectMarks, EmptyValuesAdvanceAndFixedBarsStepByTheirPitch)
{
    BlockOnCanvas f;
    CDrawBlock& block = f.Block(0);
    f.pane.GetPacket(0)->SetValue(PDT_VOLUME, 0, DBL_MAX);
    block.m_bWideBar = 1;
    block.m_dBarWidth = 5.0;
    block.DrawBasicSelectMark(PDT_CLOSE, 200, 0, 5.0, 0);
    const int x0 = block.CalcXCenterPos(0, 0);
    const int y = block.CalcYPosInRange(100, 200, 0, 1);
    // The first sampled bar has no volume; the next square still stands five bars on.
    EXPECT_EQ(f.canvas.At(x0, y), kWhite);
    EXPECT_EQ(f.canvas.At(x0 + 5 * 6, y), kInkBlack);
    // One square of half size 3 covers 6 by 6 pixels; a second one would double the count.
    EXPECT_EQ(f.canvas.Count(kInkBlack), 6 * 6);
}

TEST(DrawPassSelectMarks, AFlatRangeMarksTheMiddleAndNoViewMarksNothing)
{
    BlockOnCanvas f;
    CDrawBlock& block = f.Block(0);
    block.DrawBasicSelectMark(PDT_CLOSE, 104, 104, 4.0, 1);
    EXPECT_EQ(f.canvas.At(block.CalcXCenterPos(0, 0), block.BlockMiddleY()), kInkBlack);

    BlockOnCanvas none;
    // A start index after the end index describes a view without bars.
    none.pane.SetStartIndex(5);
    none.pane.SetEndIndex(4);
    none.Block(0).DrawBasicSelectMark(PDT_CLOSE, 110, 100, 4.0, 1);
    EXPECT_EQ(none.canvas.Count(kInkBlack), 0);
}

} // namespace
