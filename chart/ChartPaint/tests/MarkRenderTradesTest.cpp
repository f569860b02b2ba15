// The user's trades and the price adjustments marked on the price.
#include "MarkRenderTradesFixture.h"
#include "PaintSupport.h"

#include "ChartKernel/ColorUtil.h"
#include "ChartKernel/FontSizes.h"

#include <gtest/gtest.h>

namespace {

void Trade(TradeMarksBlock& f, int list, int bar, int side)
{
    CTradeItem item;
    item.nIndex = bar;
    item.nSide = side;
    f.pane.AddTradeItem(list, item);
}

TEST(MarkRenderTradesPositions, BuysUnderSellsOverOneMarkABarWithTheCount)
{
    TradeMarksBlock f;
    for (int i = 0; i < 3; ++i)
        Trade(f, 0, 2, 1);
    Trade(f, 0, 5, -1);
    Trade(f, 1, 2, 1);
    f.block().DrawTradePosition();

    const int s = GetSignalSizeOfItemWidth(f.block().CalcXWidth(0));
    const int t = int(s / 3.0);
    ASSERT_GT(s, 2);
    const QList<PaintRecord> shapes = f.Of(PaintRecord::Polygon);
    ASSERT_EQ(shapes.size(), 3) << f.Described();
    // The buy arrow of list 0 under the low (40 on row 70), its tip 2 pixels below.
    const int xb = f.X(2);
    const int yb = TradeMarksBlock::Row(40) + 2;
    EXPECT_EQ(shapes[0].points.mid(0, 3), QPolygon({{xb - s, yb + s}, {xb, yb}, {xb + s, yb + s}}));
    EXPECT_EQ(shapes[0].brush.color(), kTradeRed);
    // The sell arrow over the high (60 on row 50), pointing down.
    const int xs = f.X(5);
    const int ys = TradeMarksBlock::Row(60) - 2;
    EXPECT_EQ(shapes[1].points.mid(0, 3), QPolygon({{xs - s, ys - s}, {xs, ys}, {xs + s, ys - s}}));
    EXPECT_EQ(shapes[1].brush.color(), kTradeBlue);
    // The buy of list 1 as a red diamond under the same low.
    EXPECT_EQ(shapes[2].points.mid(0, 4), QPolygon({{xb, yb}, {xb - s, yb + s}, {xb, yb + 2 * s}, {xb + s, yb + s}}));
    EXPECT_EQ(shapes[2].brush.color(), kTradeRed);

    // One mark a bar and side; the four buys of bar 2 in both lists counted beside both marks.
    const QList<PaintRecord> texts = f.Of(PaintRecord::Text);
    ASSERT_EQ(texts.size(), 2) << f.Described();
    EXPECT_EQ(texts[0].text, QStringLiteral("x4"));
    EXPECT_EQ(texts[1].text, QStringLiteral("x4"));
    EXPECT_EQ(texts[0].rect.left(), xb + t + 2) << "right of the mark";

    // Every mark kept for the hover under keys 0, 1, 2: item index, pass and rectangle.
    const CDrawBlock& block = f.block();
    ASSERT_EQ(block.GetReplySignalCount(), 3);
    EXPECT_EQ(block.GetReplySignal(0).m_signalIndex, 0);
    EXPECT_EQ(block.GetReplySignal(0).m_signalList, 0);
    EXPECT_EQ(block.GetReplySignal(0).m_markRect, CRect(xb - t, yb, xb + t, yb + 5 * s / 2));
    EXPECT_EQ(block.GetReplySignal(1).m_signalIndex, 3);
    EXPECT_EQ(block.GetReplySignal(1).m_signalList, 1);
    EXPECT_EQ(block.GetReplySignal(1).m_markRect, CRect(xs - t, ys - 5 * s / 2, xs + t, ys));
    EXPECT_EQ(block.GetReplySignal(2).m_signalIndex, 0);
    EXPECT_EQ(block.GetReplySignal(2).m_signalList, 2);
    EXPECT_EQ(block.GetReplySignal(2).m_markRect, CRect(xb - t, yb, xb + t, yb + 2 * s));
    // The hit test finds a mark under the point, a pixel around it included.
    int position = -1, part = -1;
    EXPECT_EQ(f.block().CheckSelectObject(xs, ys - 1, &position, &part, 0), 1);
    EXPECT_EQ(part, 10000);
    EXPECT_EQ(position, 1);
}

TEST(MarkRenderTradesPositions, UpsideDownFlatRangeAndBarsOutOfView)
{
    {
        // Upside down the low lies near the top: the buy arrow hangs from it, pointing down.
        TradeMarksBlock f;
        f.block().m_bInvertScale = 1;
        Trade(f, 0, 2, 1);
        f.block().DrawTradePosition();
        const QList<PaintRecord> shapes = f.Of(PaintRecord::Polygon);
        ASSERT_EQ(shapes.size(), 1) << f.Described();
        const int y = f.block().CalcYPosInRange(40, 100, 0, 0) - 2;
        ASSERT_LT(y, 60) << "the low is in the upper half";
        const int s = GetSignalSizeOfItemWidth(f.block().CalcXWidth(0));
        EXPECT_EQ(shapes[0].points.mid(0, 3), QPolygon({{f.X(2) - s, y - s}, {f.X(2), y}, {f.X(2) + s, y - s}}));
        EXPECT_EQ(shapes[0].brush.color(), kTradeRed);
    }
    {
        // A flat range draws no trade marks at all.
        TradeMarksBlock f;
        f.block().m_dPriceYMax = f.block().m_dPriceYMin = 50;
        Trade(f, 0, 2, 1);
        Trade(f, 1, 3, -1);
        f.block().DrawTradePosition();
        EXPECT_TRUE(f.Records().isEmpty()) << f.Described();
        EXPECT_EQ(f.block().GetReplySignalCount(), 0);
    }
    {
        // Bars before the first visible one get no mark and no record; the list is rebuilt.
        TradeMarksBlock f;
        Trade(f, 0, 2, 1);
        Trade(f, 0, 7, -1);
        f.block().DrawTradePosition();
        ASSERT_EQ(f.block().GetReplySignalCount(), 2);
        f.pane.SetStartIndex(5);
        f.pane.SetPacketViewSize(5);
        f.block().DrawTradePosition();
        ASSERT_EQ(f.block().GetReplySignalCount(), 1);
        EXPECT_EQ(f.block().GetReplySignal(0).m_signalIndex, 1);
        EXPECT_EQ(f.Of(PaintRecord::Polygon).size(), 3);
    }
}

tagRATEModifyInfo Adjustment(int bar, double rate, const QString& name = QStringLiteral("권리락"))
{
    tagRATEModifyInfo info;
    info.nIndex = bar;
    info.dValue = rate;
    info.strText = name;
    return info;
}

TEST(MarkRenderTradesLocks, TheSizeOfTheAdjustmentAndNoRateAtAll)
{
    struct Case {
        double rate;
        const char* text;
    };
    // A missing rate (0 or empty) shows the name alone instead of an infinite percentage.
    const Case cases[] = {{1.25, "권리락(-20.00%)"}, {0.8, "권리락(25.00%)"}, {1.0, "권리락(0.00%)"},
                          {0.0, "권리락"},           {DBL_MAX, "권리락"}};
    for (const Case& c : cases) {
        EXPECT_EQ(CDrawBlock::LockInfoText(Adjustment(0, c.rate)), QString::fromUtf8(c.text)) << c.rate;
        TradeMarksBlock f;
        f.pane.AddAdjustPriceContent(Adjustment(4, c.rate));
        f.block().DrawLockInfo(f.price);
        EXPECT_EQ(f.device.Texts(), QStringList{QString::fromUtf8(c.text)}) << c.rate << ": " << f.Described();
    }
}

TEST(MarkRenderTradesLocks, AboveInTheUpperHalfBelowInTheLowerAndKeptInTheBlock)
{
    std::vector<BarBlock::Ohlc> bars(10, BarBlock::Ohlc{50, 60, 40, 50});
    bars[0] = {20, 25, 15, 20};
    bars[2] = {38, 40, 35, 38};
    bars[4] = {68, 70, 66, 68};
    bars[6] = {95, 99, 92, 95};
    TradeMarksBlock f(bars);
    f.pane.AddAdjustPriceContent(Adjustment(0, 0.8, QStringLiteral("배당")));
    for (int bar : {2, 4, 6, 9})
        f.pane.AddAdjustPriceContent(Adjustment(bar, 0.0, QStringLiteral("분할")));
    f.block().DrawLockInfo(f.price);

    const int s = GetSignalSizeOfItemWidth(f.block().CalcXWidth(0));
    const int t = int(s / 3.0);
    const int h = 12;
    const QList<PaintRecord> shapes = f.Of(PaintRecord::Polygon);
    ASSERT_EQ(shapes.size(), 5) << f.Described();
    struct Mark {
        int bar;
        int tipY;
        int side;
    };
    // Bar 2 (close 38) under its low and bar 4 (close 68) over its high; bar 0 has no room
    // under its low (15) and goes over its high, bar 6 none over its high (99) and goes under
    // its low; bar 9's close 50 is not below the middle: over its high.
    const Mark marks[] = {{0, TradeMarksBlock::Row(25) - 2, -1},
                          {2, TradeMarksBlock::Row(35) + 2, 1},
                          {4, TradeMarksBlock::Row(70) - 2, -1},
                          {6, TradeMarksBlock::Row(92) + 2, 1},
                          {9, TradeMarksBlock::Row(60) - 2, -1}};
    for (int i = 0; i < 5; ++i) {
        const Mark& m = marks[i];
        const int x = f.X(m.bar);
        EXPECT_EQ(shapes[i].points.mid(0, 3),
                  QPolygon({{x - s, m.tipY + m.side * s}, {x, m.tipY}, {x + s, m.tipY + m.side * s}}))
            << m.bar;
        EXPECT_EQ(shapes[i].brush.color(), ColorFromRef(f.pane.GetBlockTextColor())) << m.bar;
    }

    const QList<PaintRecord> texts = f.Of(PaintRecord::Text);
    ASSERT_EQ(texts.size(), 5);
    const int w = 6 * int(texts[0].text.size());
    // Over the stem, never starting at or left of the block's left edge.
    ASSERT_LE(f.X(0) - w / 2, 10);
    EXPECT_EQ(texts[0].rect.left(), f.X(0) - t);
    EXPECT_EQ(texts[0].rect.top(), TradeMarksBlock::Row(25) - 2 - 5 * s / 2 - h) << "above the stem";
    // Centred under the stem.
    const int narrow = 6 * int(texts[1].text.size());
    EXPECT_EQ(texts[1].rect.left(), f.X(2) - narrow / 2);
    EXPECT_EQ(texts[1].rect.top(), TradeMarksBlock::Row(35) + 2 + 5 * s / 2 + 1) << "below the stem";
    // At the right edge it ends a pixel left of the stem's right edge.
    ASSERT_GE(f.X(9) - narrow / 2 + narrow + 1, 110);
    EXPECT_EQ(texts[4].rect.left(), f.X(9) + t - narrow);
}

} // namespace
