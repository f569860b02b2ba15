// What the axes and the drawing tools read of a pane and its blocks.
#include "PaneFixture.h"

#include "pane/BlockAxisLink.h"
#include "pane/PaneAxisLink.h"
#include "pane/PaneToolLink.h"

#include "axes/XLayer.h"
#include "axes/YLayer.h"

#include <gtest/gtest.h>

namespace {

TEST(PaneLinks, TheAxesAndToolsReadThePaneAndItsBlocks)
{
    PaneFixture f(2);
    f.Bars({20240102, 20240103, 20240104}, {10, 11, 12});
    f.Add(0, OBJECT_KIND_PRICE, 0, QStringLiteral("가격"));
    CDrawBlock& price = f.Block(0);
    price.m_rcBlock = CRect(10, 20, 310, 220);
    price.m_dPriceYMax = 12;
    price.m_dPriceYMin = 10;
    f.pane.SetBlockFontName(QStringLiteral("돋움"));
    f.pane.SetPathChtUser(QStringLiteral("/user"));

    AxisPane& axes = *f.pane.GetAxisLink();
    EXPECT_EQ(axes.GetBlockCount(), 2);
    EXPECT_EQ(axes.GetYLayerWidth(2), 58);
    EXPECT_EQ(axes.GetPacketValue(0, PDT_CLOSE, 2), 12.0);
    EXPECT_EQ(axes.GetPacketValue(3, PDT_CLOSE, 0), DBL_MAX); // no such store
    EXPECT_EQ(axes.CalcXPos(1), f.pane.CalcXPos(1));
    ASSERT_EQ(axes.GetDrawBlock(0), price.GetAxisLink());
    EXPECT_EQ(axes.GetDrawBlock(5), nullptr);

    AxisBlock& block = *axes.GetDrawBlock(0);
    EXPECT_EQ(block.GetBlockRect(), price.m_rcBlock);
    EXPECT_EQ(block.HasPriceObject(), 1);
    EXPECT_EQ(axes.GetDrawBlock(1)->HasPriceObject(), 0);
    double max = 0;
    double min = 0;
    block.GetYRange(0, max, min);
    EXPECT_EQ(max, 12.0);
    EXPECT_EQ(block.CalcYPosInRange(11, 12, 10, 0), price.CalcYPosInRange(11, 12, 10, 0));

    // The value axes of every block and the pane's time axis are bound to the pane.
    EXPECT_EQ(price.m_pRightYLayer->m_pPane, &axes);
    f.pane.InitBasicBlock(0);
    EXPECT_TRUE(f.pane.IsXLayerExist());

    ANALToolPane& tools = *f.pane.GetToolLink();
    EXPECT_EQ(tools.GetBlockFontName(), QStringLiteral("돋움"));
    EXPECT_EQ(tools.GetPathChtUser(), QStringLiteral("/user"));
    EXPECT_EQ(tools.GetPacketTotSize(), 3);
    EXPECT_EQ(tools.GetLastClose(), 12.0);
    EXPECT_EQ(tools.IsExistPriceRegion(CPoint(50, 50)), 1);
    EXPECT_EQ(tools.IsExistPriceRegion(CPoint(5, 50)), 0);
    EXPECT_EQ(tools.IsScrollLastPos(), 1);
    EXPECT_NEAR(tools.CalcYVal(120, 0), 11.0, 0.02);
}

} // namespace
