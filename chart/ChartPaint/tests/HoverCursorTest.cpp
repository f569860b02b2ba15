// The cursor a move without a drag shows over what lies under the mouse (block borders, axis
// edges, the high/low label, objects and caption buttons), scripted with the window flags,
// and the cross-hair that follows the mouse on a shown chart.
#include "PaneMouseFixture.h"
#include "ShownChartArea.h"

#include "ChartDialogs/ToolKinds.h"

#include <QImage>

namespace {

// The pane of the mouse tests with the price (its lines hidden) in its first block, its
// high/low label and caption buttons on both blocks.
class HoverCursor : public PaneMouse {
protected:
    HoverCursor()
    {
        Bars(20);
        CDrawBlock& price = f.Block(0);
        price.AddBasicChartObj(OBJECT_KIND_PRICE);
        price.m_bHasPrice = 1;
        // No object lies under the mouse here: the price lines hidden, no volume below.
        for (CObjectIndex* object : price.m_arrObject)
            for (int e = 0; e < object->GetObjElementCount(); ++e)
                object->GetObjElement(e)->SetLineStyle(5);
        qDeleteAll(f.Block(1).m_arrObject);
        f.Block(1).m_arrObject.clear();
        price.m_rcButton4 = CRect(300, 2, 310, 12);
        price.m_rcButton5 = CRect(312, 2, 322, 12);
        CDrawBlock& lower = f.Block(1);
        lower.m_rcButton1 = CRect(270, 152, 280, 162);
        lower.m_rcButton0 = CRect(282, 152, 292, 162);
        lower.m_rcButton2 = CRect(294, 152, 304, 162);
        lower.m_rcButton3 = CRect(306, 152, 316, 162);
        price.m_rcHighLow = CRect(100, 40, 140, 55);
        price.m_bShowHighLow = 1;
    }
};

TEST_F(HoverCursor, WhatLiesUnderTheMouseSetsTheCursor)
{
    struct Case {
        const char* name;
        int before; // the cursor type the move starts from
        int frame;
        UINT flags;
        CPoint point;
        int cursor;
        Qt::CursorShape shape; // Qt::BitmapCursor: one of the chart's own
    };
    const Case cases[] = {
        {"a block border", 0, 0, 0, {200, 152}, 2, Qt::SplitVCursor},
        {"a block border with the right button held", 0, 0, MK_RBUTTON, {200, 148}, 2, Qt::SplitVCursor},
        {"the left value axis edge", 0, 0, 0, {57, 80}, 5, Qt::SplitHCursor},
        {"the time axis edge", 0, 0, 0, {200, 301}, 2, Qt::SplitVCursor},
        {"an armed tool keeps its cursor over a border", 14, 0, 0, {200, 152}, 14, Qt::BitmapCursor},
        {"nothing: the arrow", 5, 0, 0, {200, 80}, 0, Qt::ArrowCursor},
        {"nothing keeps a host cursor", 15, 0, 0, {200, 80}, 15, Qt::BitmapCursor},
        {"the close button", 0, 0, 0, {285, 155}, 18, Qt::BitmapCursor},
        {"the maximise button", 0, 0, 0, {275, 155}, 17, Qt::BitmapCursor},
        {"the log-scale button", 0, 0, 0, {300, 155}, 19, Qt::BitmapCursor},
        {"the inverted-scale button", 0, 0, 0, {310, 155}, 20, Qt::BitmapCursor},
        {"the price block's buy button leaves the cursor", 15, 0, 0, {305, 5}, 15, Qt::BitmapCursor},
        {"no caption cursors in a fixed frame", 0, 2, 0, {285, 155}, 0, Qt::ArrowCursor},
        {"the high/low label hides the cursor", 0, 0, 0, {120, 45}, -1, Qt::BlankCursor},
    };
    for (const Case& c : cases) {
        chartWindow.setCursor(Qt::PointingHandCursor);
        f.pane.SetRBlockCursor(c.before);
        f.pane.SetChartFrameType(c.frame);
        f.pane.OnMouseMove(c.flags, c.point);
        EXPECT_EQ(f.pane.GetRBlockCursor(), c.cursor) << c.name;
        EXPECT_EQ(chartWindow.cursor().shape(), c.shape) << c.name;
        f.pane.OnMouseMove(0, CPoint(200, 80)); // off the label again
    }
}

TEST_F(HoverCursor, TheHighLowLabelHoverLastsUntilTheMouseLeavesIt)
{
    f.pane.OnMouseMove(0, CPoint(120, 45));
    EXPECT_EQ(f.pane.IsHighLowLabelHover(), 1);
    f.pane.OnMouseMove(0, CPoint(125, 50));
    EXPECT_EQ(f.pane.IsHighLowLabelHover(), 1);
    EXPECT_EQ(f.pane.GetRBlockCursor(), -1);
    f.pane.OnMouseMove(0, CPoint(200, 80));
    EXPECT_EQ(f.pane.IsHighLowLabelHover(), 0);
    EXPECT_EQ(f.pane.GetRBlockCursor(), 0);
    EXPECT_EQ(f.pane.GetOldMouseTracePos(), CPoint(-1, -1));
    // A drag over the label keeps the hover too.
    f.pane.OnLButtonDown(MK_LBUTTON, CPoint(120, 45));
    f.pane.OnMouseMove(MK_LBUTTON, CPoint(122, 46));
    EXPECT_EQ(f.pane.IsHighLowLabelHover(), 1);
    f.pane.OnLButtonUp(0, CPoint(122, 46));
    EXPECT_EQ(f.pane.GetRBlockCursor(), -1) << "released on the label";
}

TEST(HoverCursorChartArea, AnObjectUnderTheMouseShowsTheObjectCursor)
{
    ShownChartArea shown;
    CBasicBlock& pane = shown.host.Pane();
    CDrawBlock& priceBlock = *pane.GetDrawBlock(0);
    const int x = pane.GetNowBasicBlock().left + 200;
    int row = priceBlock.m_rcBlock.top + 12;
    for (; row < priceBlock.m_rcBlock.bottom; ++row) {
        int position = -1, part = -1;
        if (priceBlock.CheckSelectObject(x, row, &position, &part, 0) == 1)
            break;
    }
    ASSERT_LT(row, priceBlock.m_rcBlock.bottom);
    shown.host.Chain().OnMouseMove(0, CPoint(x, row));
    EXPECT_EQ(pane.GetRBlockCursor(), 13);
    EXPECT_EQ(shown.host.Window().cursor().shape(), Qt::BitmapCursor);
    // An armed tool keeps its own.
    pane.SetANALToolType(ANAL_TOOL_TREND_LINE);
    shown.host.Chain().OnMouseMove(0, CPoint(x, row));
    EXPECT_EQ(pane.GetRBlockCursor(), 14);
}

// The pictures the chart window shows.
QImage Surface(ShownChartArea& shown)
{
    return shown.host.Chain().GetWindowSurface().Image().copy();
}

TEST(HoverCrossHair, FollowsTheMouseAndGoesWhenItLeavesTheChart)
{
    ShownChartArea shown;
    CBasicBlock& pane = shown.host.Pane();
    CBlockChain& chain = shown.host.Chain();
    const CRect plotting = pane.GetBasicBlockRegion();
    const CPoint a(plotting.left + 100, plotting.top + 60);
    const CPoint b(plotting.left + 180, plotting.top + 120);
    const QImage chart = Surface(shown);
    chain.OnMouseMove(0, a);
    const QImage atA = Surface(shown);
    EXPECT_NE(atA, chart);
    EXPECT_EQ(pane.IsMouseStartTracing(), 1);
    EXPECT_EQ(pane.GetOldMouseTracePos(), a);
    chain.OnMouseMove(0, b);
    EXPECT_NE(Surface(shown), atA);
    chain.OnMouseMove(0, a);
    EXPECT_EQ(Surface(shown), atA) << "back at the first point: the same picture";
    // Into the value axis: the chart as it was drawn.
    chain.OnMouseMove(0, CPoint(plotting.right + 20, plotting.top + 60));
    EXPECT_EQ(Surface(shown), chart);
    EXPECT_EQ(pane.IsMouseStartTracing(), 0);
    EXPECT_EQ(pane.GetOldMouseTracePos(), CPoint(-1, -1));
    // A cross-hair that follows clicks does not follow the hover.
    pane.SetMouseOverTrace(0);
    chain.OnMouseMove(0, a);
    EXPECT_EQ(Surface(shown), chart);
}

} // namespace
