// The HC/LC/LH labels at the block's top share the line with the title row: in a narrow block
// the labels that would reach into the title are left out; a wide block keeps all three.
#include "BlockPaintFixture.h"
#include "PaintRecorder.h"

#include <gtest/gtest.h>

namespace {

bool IsRatioLabel(const PaintRecord& text)
{
    return text.text.startsWith(QStringLiteral("HC:")) || text.text.startsWith(QStringLiteral("LC:"))
           || text.text.startsWith(QStringLiteral("LH:"));
}

struct RowCase {
    int width;
    double high; // the close is 109: a high of 130 puts the row at the top, 110 at the bottom
    int labels;  // how many of the three are drawn
};

} // namespace

TEST(RangeLabelRow, LabelsAtTheTopStayClearOfTheTitleLine)
{
    const RowCase cases[] = {
        {900, 130, 3}, // room for the title and all three
        {900, 110, 3}, // at the bottom: nothing shares the line
        {300, 110, 3},
        {150, 130, 0}, // the title fills the line
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.width);
        SCOPED_TRACE(c.high);
        BlockOnCanvas f;
        CDrawBlock& block = f.Block(0);
        f.Add(0, OBJECT_KIND_PRICE, 0, QStringLiteral("Price"))->AddObjElement(QStringLiteral("Price"), PST_OHLCV_EXTRA);
        f.pane.SetTitleDspType(1);
        block.m_rcBlock = CRect(10, 20, 10 + c.width, 220);
        block.m_dFillRatio = 1.0;
        block.m_dPriceYMax = c.high;
        block.m_dPriceYMin = 100;
        block.m_dHighValue = c.high;
        block.m_dLowValue = 100;
        RecordingPaintDevice device(QSize(c.width + 40, 260));
        QPainter painter(&device);
        block.m_pDC = &painter;
        block.DrawHighLowRatio(block.GetPriceObject());
        block.DrawBlockTitle(&painter, -1);
        painter.end();

        QList<QRect> labels, title;
        for (const PaintRecord& text : device.Of(PaintRecord::Text))
            (IsRatioLabel(text) ? labels : title).append(text.rect);
        ASSERT_FALSE(title.isEmpty());
        EXPECT_EQ(labels.size(), c.labels);
        for (const QRect& label : labels) {
            EXPECT_TRUE(QRect(10, 20, c.width, 200).contains(label));
            for (const QRect& piece : title)
                EXPECT_FALSE(label.intersects(piece)) << "label at " << label.left() << ", title piece at "
                                                      << piece.left() << ".." << piece.right();
        }
    }
}

// A narrow block keeps the labels that fit right of the title and leaves out the rest, the
// nearest ones to the title first.
TEST(RangeLabelRow, TheLabelsNearestTheTitleGoFirst)
{
    BlockOnCanvas f;
    CDrawBlock& block = f.Block(0);
    f.Add(0, OBJECT_KIND_PRICE, 0, QStringLiteral("Price"))->AddObjElement(QStringLiteral("Price"), PST_OHLCV_EXTRA);
    f.pane.SetTitleDspType(1);
    block.m_dHighValue = 130;
    block.m_dLowValue = 100;
    RecordingPaintDevice probe(QSize(2000, 260));
    QPainter measure(&probe);
    block.m_rcBlock = CRect(0, 20, 2000, 220);
    block.m_pDC = &measure;
    const int titleRight = block.TitleFirstLineRight(&measure);
    block.DrawHighLowRatio(block.GetPriceObject());
    measure.end();
    const QList<PaintRecord> wide = probe.Of(PaintRecord::Text);
    ASSERT_EQ(wide.size(), 3);
    // Widths of LH and LC with their gaps, as the row lays them out from the right edge.
    const int lh = 2000 - wide[0].rect.left();
    const int lhAndLc = 2000 - wide[1].rect.left();

    // A block just wide enough for the title, LH and LC.
    const int width = titleRight + lhAndLc + 1;
    RecordingPaintDevice device(QSize(width + 10, 260));
    QPainter painter(&device);
    block.m_rcBlock = CRect(0, 20, width, 220);
    block.m_pDC = &painter;
    block.DrawHighLowRatio(block.GetPriceObject());
    painter.end();
    const QStringList texts = device.Texts();
    ASSERT_EQ(texts.size(), 2) << texts.join(' ').toStdString();
    EXPECT_TRUE(texts[0].startsWith(QStringLiteral("LH:")));
    EXPECT_TRUE(texts[1].startsWith(QStringLiteral("LC:")));
    EXPECT_GT(lhAndLc, lh);
}
