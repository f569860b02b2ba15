// The small tool and label services of a block, and placing a block and its value axes in
// the band the pane gives it.
#include "PaneFixture.h"

#include "axes/YLayer.h"

#include "ChartKernel/GdiObjects.h"
#include "ChartWidgets/MouseWnd.h"
#include "platform/GdiFont.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace {

CANALDraw* Tool(CDrawBlock& block, ENANALToolType kind)
{
    auto* tool = new CANALDraw();
    tool->m_eANALToolType = kind;
    block.AddANALTool(tool);
    return tool;
}

TEST(BlockServices, SkipDrawingHideSelectionAndOrderPrice)
{
    PaneFixture f(1);
    CDrawBlock& block = f.Block(0);
    EXPECT_EQ(block.GetEnableSkipDrawing(), 1);
    CANALDraw* value = Tool(block, ANAL_TOOL_POSITION_INFO);
    value->m_nLeftExtend = 0;
    EXPECT_EQ(block.GetEnableSkipDrawing(), 1);
    value->m_nLeftExtend = 1;
    EXPECT_EQ(block.GetEnableSkipDrawing(), 0);
    // A compare chart's tick asks the block only while it holds compared items.
    EXPECT_EQ(block.IsEnableSkipDrawing(), 1);
    f.Add(0, OBJECT_KIND_COMPARE, 4, QStringLiteral("삼성"));
    EXPECT_EQ(block.IsEnableSkipDrawing(), 0);

    CANALDraw* order = Tool(block, ANAL_TOOL_ORDER_LINE);
    EXPECT_EQ(block.IsOrderSignalHideSelected(), 0);
    order->m_bOrderHideSelected = 1;
    EXPECT_EQ(block.IsOrderSignalHideSelected(), 1);

    // No selected tool: the price goes nowhere; the last tool takes it at points 0 and 2.
    block.m_nSelTool = -1;
    block.SetHogaOrderPrice(0, 101.5);
    EXPECT_EQ(value->GetDataYValue(0), CHART_EMPTY_VALUE);
    EXPECT_EQ(order->GetDataYValue(0), CHART_EMPTY_VALUE);
    block.SetHogaOrderPrice(1, 101.5);
    EXPECT_EQ(order->GetDataYValue(0), 101.5);
    EXPECT_EQ(order->GetDataYValue(1), CHART_EMPTY_VALUE);
    EXPECT_EQ(order->GetDataYValue(2), 101.5);
    // A selected tool of another kind keeps its values: only order lines take the price.
    block.m_nSelTool = 0;
    block.SetHogaOrderPrice(0, 99.0);
    EXPECT_EQ(value->GetDataYValue(0), CHART_EMPTY_VALUE);
    block.m_nSelTool = int(block.m_arrTool.indexOf(order));
    block.SetHogaOrderPrice(0, 99.0);
    EXPECT_EQ(order->GetDataYValue(0), 99.0);
    block.m_nSelTool = 5; // past the list
    block.SetHogaOrderPrice(0, 98.0);
    EXPECT_EQ(order->GetDataYValue(0), 99.0);
}

TEST(BlockServices, SelectingOneTool)
{
    PaneFixture f(1);
    CDrawBlock& block = f.Block(0);
    CANALDraw* tools[3] = {Tool(block, ANAL_TOOL_POSITION_INFO), Tool(block, ANAL_TOOL_ORDER_LINE),
                           Tool(block, ANAL_TOOL_POSITION_INFO)};
    for (CANALDraw* tool : tools)
        tool->m_eANALSelectType = ANAL_SELECT_BODY;
    block.m_nSelToolPart = 4;
    // Without bars nothing is selected, but the hit part is forgotten.
    block.SetSelANALTool(1);
    EXPECT_EQ(block.m_nSelToolPart, -1);
    EXPECT_EQ(tools[0]->m_eANALSelectType, ANAL_SELECT_BODY);

    f.Bars({20240101, 20240102, 20240103});
    block.SetSelANALTool(1);
    EXPECT_EQ(tools[0]->m_eANALSelectType, ANAL_SELECT_NONE);
    EXPECT_EQ(tools[1]->m_eANALSelectType, ANAL_SELECT_START);
    EXPECT_EQ(tools[2]->m_eANALSelectType, ANAL_SELECT_NONE);
}

// A label window placed at a box of some size, with a measured text.
void PlaceLabel(CMouseWnd& label, CFont& font)
{
    QImage image(100, 100, QImage::Format_RGB32);
    QPainter dc(&image);
    label.SetLabelFont(&font);
    label.SetLabelPos(LABELWND_RIGHT);
    label.SetLabelText(QStringLiteral("123"), 0, &dc);
    label.MoveLabelWnd(5, 20, 30, 12);
}

TEST(BlockServices, MouseLabelsAndMultiPeriodCandles)
{
    LOGFONT description{};
    description.lfHeight = -12;
    SetLogFontFaceName(description, QStringLiteral("DejaVu Sans"));
    CFont font;
    font.CreateFontIndirect(&description);
    struct Case {
        int mode;
        bool rightLabelsReset;
    };
    const Case cases[] = {{-1, false}, {0, true}, {1, false}, {2, true}, {3, true}};
    for (const Case& c : cases) {
        PaneFixture f;
        CDrawBlock& block = *f.pane.CreateDrawBlock(0, c.mode);
        CMouseWnd label;
        PlaceLabel(label, font);
        PlaceLabel(block.m_MouseWnd, font);
        ASSERT_FALSE(label.GetLabelRect().IsRectEmpty());
        block.m_pRightYLayer->m_pLabelWnds[0] = &label;
        block.InitMouseLabel();
        EXPECT_TRUE(block.m_MouseWnd.GetLabelRect().IsRectEmpty()) << c.mode;
        EXPECT_EQ(label.GetLabelRect().IsRectEmpty(), c.rightLabelsReset) << c.mode;
        block.m_pRightYLayer->m_pLabelWnds[0] = nullptr;
    }

    PaneFixture f(1);
    f.Block(0).m_arrMultiCandle.append(tagMultiPeriodCandle{0, 4, {}});
    f.Block(0).ClearMultiPeriodCandles();
    EXPECT_TRUE(f.Block(0).m_arrMultiCandle.isEmpty());
}

TEST(BlockServices, PlacingTheBlockAndItsAxes)
{
    const CRect band(0, 10, 600, 310);
    const CRect left(0, 10, 50, 310);
    const CRect right(540, 10, 600, 310);
    const CRect before(1, 2, 3, 4);
    struct Case {
        const char* name;
        int mode, leftAuto, margin;
        CRect block, left, right;
    };
    const Case cases[] = {
        {"no axis keeps the axes' rectangles", -1, 0, 0, band, before, before},
        {"no axis with a frame margin: empty edges", -1, 0, 1, band, CRect(0, 10, 0, 310), CRect(600, 10, 600, 310)},
        {"both", 0, 0, 0, CRect(50, 10, 540, 310), left, right},
        {"left only", 1, 0, 1, CRect(50, 10, 600, 310), left, CRect(600, 10, 600, 310)},
        {"right only", 2, 0, 0, CRect(0, 10, 540, 310), before, right},
        {"right, the left not automatic", 3, 0, 0, CRect(0, 10, 540, 310), before, right},
        {"right and an automatic left", 3, 1, 0, CRect(50, 10, 540, 310), left, right},
    };
    for (const Case& c : cases) {
        PaneFixture f;
        f.pane.SetYLayerLeftWidth(50);
        f.pane.SetYLayerRightWidth(60);
        f.pane.SetYLayerLeft_Auto(c.leftAuto);
        f.pane.SetFrameMargin(c.margin);
        CDrawBlock& block = *f.pane.CreateDrawBlock(0, c.mode);
        ASSERT_NE(block.m_pLeftYLayer, nullptr) << c.name;
        ASSERT_NE(block.m_pRightYLayer, nullptr) << c.name;
        block.m_pLeftYLayer->m_rcLayer = before;
        block.m_pRightYLayer->m_rcLayer = before;
        block.SetBlockRect(band);
        EXPECT_EQ(block.m_rcBlock, c.block) << c.name;
        EXPECT_EQ(block.m_pLeftYLayer->m_rcLayer, c.left) << c.name;
        EXPECT_EQ(block.m_pRightYLayer->m_rcLayer, c.right) << c.name;
    }
}

} // namespace

namespace {

// A tool drawn without a painter of its caller draws on the picture as it stands: the memory
// DC makes its painter again when the picture changes size, and the one of the tool's making
// was freed with the old picture.
TEST(BlockServices, AToolDrawsOnThePictureAsItStandsAfterAResize)
{
    CGlobalMemDC memDC(nullptr, CRect(0, 0, 40, 30), 32);
    CANALDraw tool(nullptr, &memDC, ANAL_TOOL_TREND_LINE, 1);
    ASSERT_EQ(tool.GetDibCDC(), memDC.GetDibCDC());
    ASSERT_EQ(memDC.ResizeMemDC(400, 300), 1);
    EXPECT_EQ(tool.GetDibCDC(), memDC.GetDibCDC());
    CANALDraw copy(nullptr, nullptr, ANAL_TOOL_TREND_LINE, 1);
    copy.CopyANALDraw(&tool, 0);
    ASSERT_EQ(memDC.ResizeMemDC(200, 100), 1);
    EXPECT_EQ(copy.GetDibCDC(), memDC.GetDibCDC());
}

} // namespace
