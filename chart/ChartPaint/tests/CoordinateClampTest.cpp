// Pixel positions of values far outside a block's range: an unset value (-1e30) or a value
// far beyond a fixed scale is brought near the block's edge on its own side before it becomes
// a pixel, so that its line leaves the block on the right side instead of jumping to the
// other edge.
#include "ChartSeamsSupport.h"

#include "pane/DrawBlock.h"

#include "ChartDataStore/ObjectIndex.h"

#include <QDir>

#include <gtest/gtest.h>

#include <climits>

namespace {

using namespace chart_seams;

constexpr COLORREF kLine = 0x00A000;
const QString kSeries = QStringLiteral("멀리");

TEST(CoordinateClamp, FarValuesUnderAFixedScaleLeaveTheBlockOnTheirOwnSide)
{
    DailyChart chart;
    CBasicBlock& pane = chart.Pane();
    pane.AddUserChartObj(kSeries, OBJECT_KIND_INDICATOR, YSCALE_ANY, 100, 0, kLine, 0, 2, 0);
    const int b = pane.GetBlockCount() - 1;
    // Values 10..30 with an unset value and values far below and above the fixed range 0..40.
    for (int i = 0; i < 30; ++i) {
        tagPacketCoreData bar;
        bar.dDateTime = DailyChart::Day(i);
        bar.dClose = 10.0 + (i % 7) * 3.0;
        if (i == 8)
            bar.dClose = -1e30;
        if (i == 15)
            bar.dClose = -1e15;
        if (i == 22)
            bar.dClose = 1e15;
        pane.AddUserDataBasic(kSeries, 0, bar, 0, 0, 0);
    }
    pane.SetYLayer_PropertyInfo(b, 7, 3);
    pane.SetYLayer_PropertyInfo(b, 22, 40.0);
    pane.SetYLayer_PropertyInfo(b, 23, 0.0);
    const QImage picture = chart.Draw();
    picture.save(QDir::tempPath() + QStringLiteral("/coordinate-clamp.png"));

    CDrawBlock& block = *pane.GetDrawBlock(b);
    const QRect inside = block.m_rcBlock.ToQRect();
    EXPECT_GT(Pixels(picture, inside, kLine), 100) << "the line is drawn";
    // Nothing of it above the block: the far-low values went down, the far-high one up to
    // just above the block's top, not across the blocks above.
    const QRect above(0, 0, picture.width(), inside.top() - inside.height() / 2);
    EXPECT_EQ(Pixels(picture, above, kLine), 0);
    // The positions themselves stay within one block height beyond the edges.
    const int height = block.m_rcBlock.bottom - block.m_rcBlock.top;
    for (double value : {-1e30, -1e15, 1e15, 1e300}) {
        const int y = block.CalcYPosInRange(value, 40.0, 0.0, 0);
        EXPECT_GE(y, block.m_rcBlock.top - height) << value;
        EXPECT_LE(y, block.m_rcBlock.bottom + height) << value;
        EXPECT_EQ(value < 0, y > block.m_rcBlock.bottom) << "on the side of " << value;
    }
    const int width = block.m_rcBlock.right - block.m_rcBlock.left;
    for (double value : {-1e30, 1e30}) {
        const int x = block.CalcValueXPos(value, 40.0, 0.0);
        EXPECT_GE(x, block.m_rcBlock.left - width) << value;
        EXPECT_LE(x, block.m_rcBlock.right + width) << value;
    }
}

} // namespace
