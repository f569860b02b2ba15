// The pane's base lines across a block and the high-low ratio labels.
#include "BlockPaintFixture.h"

#include "PaintRecorder.h"

#include "platform/GdiPen.h"

#include <gtest/gtest.h>

namespace {

constexpr COLORREF kLineRed = 0x0000FF;

// A price block whose range 100..110 fills it wholly: 100 maps to the bottom edge, 110 to
// the top one.
struct RangedPriceBlock : BlockOnCanvas {
    RangedPriceBlock()
    {
        Add(0, OBJECT_KIND_PRICE, 0, QStringLiteral("Price"))->AddObjElement(QStringLiteral("Price"), PST_OHLCV_EXTRA);
        Block(0).m_dFillRatio = 1.0;
        Block(0).m_dPriceYMax = 110;
        Block(0).m_dPriceYMin = 100;
    }
};

TEST(DrawPassBaseLines, HorizontalLineInsideTheBlockOnly)
{
    const struct {
        const char* name;
        double value;
        int row;
    } cases[] = {
        {"inside", 105, 120},
        {"on the top edge", 110, -1},
        {"on the bottom edge", 100, -1},
        {"above the range", 120, -1},
        {"no value", DBL_MAX, -1},
    };
    for (const auto& c : cases) {
        RangedPriceBlock f;
        f.Block(0).DrawHorzBaseLine(c.value, kLineRed, PS_SOLID, 1);
        const int drawn = f.canvas.Count(kLineRed);
        if (c.row < 0) {
            EXPECT_EQ(drawn, 0) << c.name;
        } else {
            EXPECT_EQ(f.canvas.Row(c.row, kLineRed).count(QLatin1Char('#')), 100) << c.name;
            EXPECT_EQ(drawn, 100) << c.name;
        }
    }

    RangedPriceBlock flat;
    flat.Block(0).m_dPriceYMin = 110;
    flat.Block(0).DrawHorzBaseLine(110, kLineRed, PS_SOLID, 1);
    EXPECT_EQ(flat.canvas.Count(kLineRed), 0) << "no line on a flat range";
}

TEST(DrawPassBaseLines, OnAPercentScaleTheValueIsPlacedAtItsPercentage)
{
    // A compare chart on its percent scale (block compare scale type 0, base 100): the
    // price scale is off the line's value, the percent scale 0..10 % holds it.
    RangedPriceBlock f;
    CDrawBlock& block = f.Block(0);
    block.m_nPriceKind = 3;
    block.m_CompareBase[0] = 0;
    block.m_dCompareBaseValue = 100;
    block.m_dPriceYMax = 10;
    block.m_dPriceYMin = 0;
    block.m_dLeftYMax = 10;
    block.m_dLeftYMin = 0;
    // 105 is 5 % above the base: the middle of 0..10 %.
    block.DrawHorzBaseLine(105, kLineRed, PS_SOLID, 1);
    EXPECT_EQ(f.canvas.Row(120, kLineRed).count(QLatin1Char('#')), 100);
}

TEST(DrawPassBaseLines, VerticalLineOnTheValueRangeInsideTheBlockOnly)
{
    const struct {
        const char* name;
        double value;
        int column;
    } cases[] = {
        {"the middle", 5, 100},
        {"the minimum, on the left edge", 0, -1},
        {"the maximum, on the right edge", 10, -1},
    };
    for (const auto& c : cases) {
        RangedPriceBlock f;
        f.Block(0).m_dPriceVolMax = 10;
        f.Block(0).m_dPriceVolMin = 0;
        f.Block(0).DrawVertBaseLine(c.value, kLineRed, PS_SOLID, 1, 0);
        EXPECT_EQ(f.canvas.At(c.column < 0 ? 50 : c.column, 120) == kLineRed, c.column >= 0) << c.name;
        EXPECT_EQ(f.canvas.Count(kLineRed), c.column < 0 ? 0 : 200) << c.name;
    }
}

TEST(DrawPassHighLowRatio, LabelTexts)
{
    const struct {
        const char* name;
        double high, low, close;
        QStringList texts;
    } cases[] = {
        {"a close between", 110, 100, 105, {"HC:-4.55%", "LC:5.00%", "LH:10.00%"}},
        {"a low of 0", 110, 0, 105, {"HC:-4.55%", "LC:N/A%", "LH:N/A%"}},
        {"a high of 0", 0, 100, 105, {"HC:N/A%", "LC:5.00%", "LH:N/A%"}},
        {"an empty close", 110, 100, DBL_MAX, {"HC:N/A%", "LC:N/A%", "LH:10.00%"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CDrawBlock::HighLowRatioTexts(c.high, c.low, c.close), c.texts) << c.name;
}

// The labels drawn from the right edge leftwards, LH, LC, HC, each right of the one before
// it; at the bottom, or at the top when the close is below the middle of the range.
TEST(DrawPassHighLowRatio, OrderAndPlaceOfTheLabels)
{
    const struct {
        const char* name;
        double high, low;
        bool top;
    } cases[] = {
        {"close 109 above the middle", 110, 100, false},
        {"close 109 below the middle", 130, 100, true},
    };
    for (const auto& c : cases) {
        RangedPriceBlock f;
        // No title row: the labels have the block's top line to themselves, in a block wide
        // enough for all three.
        f.pane.SetTitleDspType(-1);
        f.Block(0).m_rcBlock.right = 350;
        RecordingPaintDevice device(QSize(400, 260));
        QPainter painter(&device);
        CDrawBlock& block = f.Block(0);
        block.m_pDC = &painter;
        block.m_dHighValue = c.high;
        block.m_dLowValue = c.low;
        block.DrawHighLowRatio(block.GetPriceObject());
        painter.end();
        const QList<PaintRecord> texts = device.Of(PaintRecord::Text);
        ASSERT_EQ(texts.size(), 3) << c.name;
        EXPECT_TRUE(texts[0].text.startsWith(QStringLiteral("LH:"))) << c.name;
        EXPECT_TRUE(texts[1].text.startsWith(QStringLiteral("LC:"))) << c.name;
        EXPECT_TRUE(texts[2].text.startsWith(QStringLiteral("HC:"))) << c.name;
        EXPECT_EQ(texts[0].pen.color(), QColor(0, 0, 0)) << c.name;
        EXPECT_EQ(texts[1].pen.color(), QColor(255, 0, 0)) << c.name;
        EXPECT_EQ(texts[2].pen.color(), QColor(0, 0, 255)) << c.name;
        EXPECT_LT(texts[1].rect.right(), texts[0].rect.left()) << c.name;
        EXPECT_LT(texts[2].rect.right(), texts[1].rect.left()) << c.name;
        EXPECT_LE(texts[0].rect.right(), 350) << c.name;
        if (c.top)
            EXPECT_LT(texts[0].rect.top(), 20 + 30) << c.name;
        else
            EXPECT_GT(texts[0].rect.top(), 220 - 30) << c.name;
    }

    RangedPriceBlock unset;
    RecordingPaintDevice device;
    QPainter painter(&device);
    unset.Block(0).m_pDC = &painter;
    unset.Block(0).DrawHighLowRatio(unset.Block(0).GetPriceObject());
    painter.end();
    EXPECT_TRUE(device.Texts().isEmpty()) << "no labels before the high and low are measured";

    RangedPriceBlock noElement;
    noElement.Block(0).m_dHighValue = 110;
    noElement.Block(0).m_dLowValue = 100;
    CObjectIndex bare(OBJECT_KIND_PRICE, 0, QStringLiteral("Price"));
    noElement.Block(0).DrawHighLowRatio(&bare);
    EXPECT_EQ(noElement.canvas.Count(kInkBlack), 0) << "no labels for a price object without elements";
}

} // namespace
