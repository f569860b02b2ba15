// The highest-value label near the block's top: moved down clear of the title lines and the
// range labels drawn there; the lowest-value label above range labels at the bottom; neither
// out of the block.
#include "MarkRenderTradesFixture.h"

#include <gtest/gtest.h>

namespace {

struct MarkCase {
    const char* name;
    int bars;       // 10 pixels each: the block's width / 10
    double high;    // on the scale 0..100 of rows 110..10
    double lowView; // the visible low: 20 puts the range labels at the top, 0 at the bottom
    int highTop;    // where the highest-value label's top lands (-1: moved down)
    bool ratioDrawn;
};

} // namespace

TEST(MaxMinMarks, TheHighestLabelKeepsClearOfTheTitleRow)
{
    const int h = 12;
    const MarkCase cases[] = {
        {"low in the block: untouched", 60, 60, 0, 50 - h, true},
        {"under the title line, the lowest label over the range labels", 60, 98, 0, -1, true},
        {"under the title and the range labels", 60, 98, 20, -1, true},
        {"a narrow block: the title leaves no room for range labels", 12, 98, 20, -1, false},
    };
    for (const MarkCase& c : cases) {
        SCOPED_TRACE(c.name);
        TradeMarksBlock f(std::vector<BarBlock::Ohlc>(c.bars, BarBlock::Ohlc{50, 60, 40, 50}));
        CDrawBlock& block = f.block();
        // The title row on one line: no caption buttons to wrap it at.
        f.pane.SetShowBlockExBtn(0);
        block.m_dYZoomRatio = 0.5;
        block.m_dHighValue = 100;
        block.m_dLowValue = c.lowView;
        block.m_rcRatioRow = CRect();
        // The texts in drawing order: the range labels, the two marks, the titles.
        block.DrawHighLowRatio(f.price);
        const qsizetype ratioLabels = f.device.Of(PaintRecord::Text).size();
        block.DrawMaxMinData(100, 0, c.high, 20, 2, c.bars - 3, f.price);
        block.DrawBlockTitle(&f.painter, -1);
        const CRect b = block.m_rcBlock;
        const QRect inside(b.left, b.top, b.Width(), b.Height());

        QList<PaintRecord> marks, others;
        const QList<PaintRecord> texts = f.Of(PaintRecord::Text);
        for (qsizetype i = 0; i < texts.size(); ++i)
            (i >= ratioLabels && i < ratioLabels + 2 ? marks : others).append(texts[i]);
        ASSERT_GE(texts.size(), ratioLabels + 3) << f.Described();
        EXPECT_EQ(marks[0].pen.color(), kTradeRed);
        EXPECT_EQ(marks[1].pen.color(), kTradeBlue);
        EXPECT_EQ(ratioLabels > 0, c.ratioDrawn);
        if (c.highTop >= 0)
            EXPECT_EQ(marks[0].rect.top(), c.highTop);
        else
            EXPECT_GT(marks[0].rect.top(), 110 - 98 - h) << "below its place over the value";
        for (const PaintRecord& mark : marks) {
            EXPECT_TRUE(inside.contains(mark.rect)) << mark.text.toStdString();
            for (const PaintRecord& other : others)
                EXPECT_FALSE(mark.rect.intersects(other.rect))
                    << mark.text.toStdString() << " over " << other.text.toStdString();
        }
    }
}

// The highest and lowest labels stand clear of the bars under their texts: a label whose
// place beside its bar would lie over its neighbours moves above or below them (or to the
// bar's other side), within the block and under the titles.
TEST(MaxMinMarks, TheLabelsStandClearOfTheBarsUnderTheirTexts)
{
    using Ohlc = BarBlock::Ohlc;
    const struct {
        const char* name;
        std::vector<Ohlc> bars;
        int high, low; // bar indices of the highest and the lowest value
    } cases[] = {
        // Neighbours as low as the low: under the low there is no room left in the block.
        {"the low among bars as low", {{20, 30, 12, 20}, {20, 30, 11, 20}, {20, 30, 10, 20}, {20, 30, 12, 20},
                                       {20, 30, 12, 20}, {20, 30, 13, 20}, {20, 30, 12, 20}, {20, 30, 12, 20},
                                       {20, 30, 12, 20}, {20, 30, 12, 20}},
         0, 2},
        // Neighbours as high as the high, right beside the title row.
        {"the high among bars as high", {{50, 80, 40, 50}, {50, 81, 40, 50}, {50, 82, 40, 50}, {50, 80, 40, 50},
                                         {50, 79, 40, 50}, {50, 81, 40, 50}, {50, 80, 40, 50}, {50, 80, 40, 50},
                                         {50, 80, 40, 50}, {50, 80, 40, 50}},
         2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TradeMarksBlock f(c.bars);
        CDrawBlock& block = f.block();
        f.pane.SetShowBlockExBtn(0);
        block.m_dYZoomRatio = 0.5;
        block.m_rcRatioRow = CRect();
        double high = 0, low = 100;
        for (const Ohlc& bar : c.bars) {
            high = std::max(high, bar.high);
            low = std::min(low, bar.low);
        }
        block.DrawMaxMinData(100, 0, high, low, c.high, c.low, f.price);
        const QList<PaintRecord> texts = f.Of(PaintRecord::Text);
        ASSERT_EQ(texts.size(), 2) << f.Described();
        const CRect b = block.m_rcBlock;
        for (const PaintRecord& text : texts) {
            EXPECT_TRUE(QRect(b.left, b.top, b.Width(), b.Height()).contains(text.rect)) << text.text.toStdString();
            // Each bar spans its high to its low at its centre (rows 110 - v).
            for (int i = 0; i < int(c.bars.size()); ++i) {
                const QRect bar(f.X(i) - 1, 110 - int(c.bars[size_t(i)].high), 3,
                                int(c.bars[size_t(i)].high - c.bars[size_t(i)].low) + 1);
                EXPECT_FALSE(text.rect.intersects(bar)) << text.text.toStdString() << " over bar " << i;
            }
        }
    }
}
