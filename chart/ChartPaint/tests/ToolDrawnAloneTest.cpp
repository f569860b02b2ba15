// One analysis tool drawn by its block on the pane's memory DC: not-XOR twice leaves the
// picture as it was, the full-region tools run through every block, a dragged box tool
// shows its outline only, and the compare-base line draws without any tool.
#include "PaneFixture.h"

#include "pane/PaneToolLink.h"

#include "ChartKernel/GlobalMemDC.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// Two blocks one above the other on a white 600 x 400 memory DC, a price chart in the first.
struct ToolOnePane {
    ToolOnePane()
    {
        f.Bars({1, 2, 3, 4, 5, 6}, {10, 12, 11, 14, 13, 15});
        f.Add(0, OBJECT_KIND_PRICE, YSCALE_PRICE, QStringLiteral("가격차트"))->AddObjEmptyElement();
        f.pane.SetBlockRegion(CRect(0, 0, 600, 400), CRect(0, 0, 600, 400));
        f.Block(0).m_rcBlock = CRect(0, 0, 600, 200);
        f.Block(1).m_rcBlock = CRect(0, 200, 600, 400);
        Image().fill(Qt::white);
    }
    CANALDraw* Place(int block, ENANALToolType kind, CPoint first, CPoint second)
    {
        auto* tool = new CANALDraw(f.pane.GetToolLink(), &f.memDC, kind, 1);
        tool->m_eANALPointType = GetANALPointClass(kind);
        tool->SetDataPoint(CANALDraw::START, first);
        tool->SetDataPoint(CANALDraw::END, second);
        tool->SetDataXIndex(CANALDraw::START, 1);
        tool->SetDataXIndex(CANALDraw::END, 4);
        tool->SetDataYValue(CANALDraw::START, 12.0);
        tool->SetDataYValue(CANALDraw::END, 14.0);
        f.Block(block).AddANALTool(tool);
        return tool;
    }
    QImage& Image() { return *const_cast<QImage*>(f.memDC.GetMemDCHBitmap()); }
    // Whether any pixel of the rows differs from white.
    bool Painted(int top, int bottom)
    {
        const QImage& image = Image();
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < image.width(); ++x)
                if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                    return true;
        return false;
    }
    PaneFixture f{2};
};

TEST(ToolDrawnAlone, NotXorTwiceRestoresThePicture)
{
    const struct {
        const char* what;
        ENANALToolType kind;
        bool selected;
    } rows[] = {
        {"trend line", ANAL_TOOL_TREND_LINE, false},
        {"selected trend line with its handles", ANAL_TOOL_TREND_LINE, true},
        {"selected rectangle", ANAL_TOOL_SHAPE_RECT, true},
        // Its selection is left as it was: the outline is all that is drawn.
        {"text box outline", ANAL_TOOL_TEXT, false},
    };
    for (const auto& row : rows) {
        ToolOnePane blocks;
        // Something under the tool, so that the picture is not plain.
        QPainter* dc = blocks.f.memDC.GetDibCDC();
        dc->fillRect(QRect(100, 40, 200, 100), QColor(0x33, 0x99, 0xCC));
        CANALDraw* tool = blocks.Place(0, row.kind, CPoint(80, 30), CPoint(400, 160));
        tool->m_rcText_Sym_Rect = CRect(80, 30, 200, 60);
        tool->m_strTextString = QStringLiteral("메모");
        if (row.selected || row.kind == ANAL_TOOL_TEXT)
            blocks.f.Block(0).m_nSelTool = 0;
        const QImage before = blocks.Image().copy();
        blocks.f.Block(0).DrawANALToolOne(nullptr, 0, ANAL_DRAW_NOT_XOR, 0);
        EXPECT_NE(blocks.Image(), before) << row.what << ": drawn once, it shows";
        blocks.f.Block(0).DrawANALToolOne(nullptr, 0, ANAL_DRAW_NOT_XOR, 0);
        EXPECT_EQ(blocks.Image(), before) << row.what << ": drawn twice, it is gone";
        EXPECT_FALSE(dc->hasClipping()) << row.what << ": the clipping is removed";
        EXPECT_EQ(tool->m_nBlockIndex, 0) << row.what;
        EXPECT_EQ(tool->m_bANALSelected, row.selected ? 1 : 0) << row.what;
    }
}

TEST(ToolDrawnAlone, ALinePointsToolShowsItsSelectionOnceItsPointsAreDone)
{
    const struct {
        const char* what;
        ENANALToolType kind;
        int continuous;
        int rop;
        bool selected;
    } rows[] = {
        {"points being added one by one", ANAL_TOOL_POINTS_INFO, 1, ANAL_DRAW_COPY, false},
        {"points done", ANAL_TOOL_POINTS_INFO, 0, ANAL_DRAW_COPY, true},
        {"points dragged", ANAL_TOOL_POINTS_INFO, 0, ANAL_DRAW_NOT_XOR, false},
        {"a trend line while drawing goes on", ANAL_TOOL_TREND_LINE, 1, ANAL_DRAW_COPY, true},
    };
    for (const auto& row : rows) {
        ToolOnePane blocks;
        CANALDraw* tool = blocks.Place(0, row.kind, CPoint(80, 30), CPoint(400, 160));
        blocks.f.Block(0).m_nSelTool = 0;
        blocks.f.pane.SetANALContinue(row.continuous);
        blocks.f.Block(0).DrawANALToolOne(nullptr, 0, row.rop, 0);
        EXPECT_EQ(tool->m_bANALSelected, row.selected ? 1 : 0) << row.what;
    }
}

TEST(ToolDrawnAlone, FullRegionToolsRunThroughThePane)
{
    for (int fullRegion : {0, 1}) {
        ToolOnePane blocks;
        CANALDraw* line = blocks.Place(0, ANAL_TOOL_VERT_LINE, CPoint(300, 100), CPoint(300, 150));
        line->m_nFullRegExtend = fullRegion;
        blocks.f.Block(0).DrawANALToolOne(nullptr, 0, ANAL_DRAW_COPY, 0);
        EXPECT_TRUE(blocks.Painted(0, 200)) << fullRegion;
        EXPECT_EQ(blocks.Painted(200, 400), fullRegion == 1) << fullRegion;
        EXPECT_EQ(line->m_rcANALRegion, fullRegion == 1 ? CRect(0, 0, 600, 400) : CRect(0, 0, 600, 200));
    }
    // A trend line keeps to its block whatever the flag.
    ToolOnePane blocks;
    CANALDraw* trend = blocks.Place(0, ANAL_TOOL_TREND_LINE, CPoint(100, 50), CPoint(500, 150));
    trend->m_nFullRegExtend = 1;
    trend->m_nLeftExtend = trend->m_nRightExtend = 1;
    blocks.f.Block(0).DrawANALToolOne(nullptr, 0, ANAL_DRAW_COPY, 0);
    EXPECT_EQ(trend->m_rcANALRegion, CRect(0, 0, 600, 200));
    EXPECT_FALSE(blocks.Painted(200, 400));
}

TEST(ToolDrawnAlone, DraggedTextShowsItsOutlineOnly)
{
    ToolOnePane blocks;
    CANALDraw* text = blocks.Place(0, ANAL_TOOL_TEXT, CPoint(100, 50), CPoint(120, 40));
    text->m_rcText_Sym_Rect = CRect(100, 50, 220, 90);
    text->m_strTextString = QStringLiteral("메모 하나");
    blocks.f.Block(0).DrawANALToolOne(nullptr, 0, ANAL_DRAW_NOT_XOR, 0);
    const QImage dragged = blocks.Image().copy();
    // The outline alone, drawn by the tool on a fresh picture.
    ToolOnePane outline;
    CANALDraw* same = outline.Place(0, ANAL_TOOL_TEXT, CPoint(100, 50), CPoint(120, 40));
    same->m_rcText_Sym_Rect = text->m_rcText_Sym_Rect;
    same->m_strTextString = text->m_strTextString;
    same->DrawANALMovingRect(ANAL_DRAW_NOT_XOR, nullptr);
    EXPECT_EQ(dragged, outline.Image());
    EXPECT_TRUE(outline.Painted(0, 200));
}

TEST(ToolDrawnAlone, CompareBaseLineWithoutTools)
{
    ToolOnePane blocks;
    CDrawBlock& block = blocks.f.Block(0);
    ASSERT_TRUE(block.m_arrTool.isEmpty());
    ASSERT_NE(block.m_pCompareBaseLine, nullptr);
    // A vertical line through the whole pane.
    block.m_pCompareBaseLine->SetDataPoint(CANALDraw::START, CPoint(300, 120));
    block.m_pCompareBaseLine->SetDataPoint(CANALDraw::END, CPoint(300, 150));
    block.DrawANALToolOne(nullptr, 5, ANAL_DRAW_COPY, 1);
    EXPECT_TRUE(blocks.Painted(0, 200));
    EXPECT_TRUE(blocks.Painted(200, 400));
    // A tool index the block does not hold draws nothing.
    blocks.Image().fill(Qt::white);
    block.DrawANALToolOne(nullptr, 0, ANAL_DRAW_COPY, 0);
    EXPECT_FALSE(blocks.Painted(0, 400));
}

} // namespace
