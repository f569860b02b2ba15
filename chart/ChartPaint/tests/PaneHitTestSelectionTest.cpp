// What a double-click selected in a pane, and where a dragged chart object would land.
#include "PaneFixture.h"
#include "SpecialToolsFixture.h"

#include "axes/YLayer.h"

#include <gtest/gtest.h>

#include <cfloat>

namespace {

// What CheckSelObjBlockIndex returns where a drop has no target. Other results are whole numbers
// for an existing block or halves for a new place beside one, and floats hold both exactly, so the
// tests can compare with plain equality.
constexpr float kNowhere = FLT_MAX;

// Two blocks: each gets a price-less indicator selected on demand.
struct SelectionPane : PaneFixture {
    // The indicator is object 0 of its block, so SetSelectedObject(0) picks it and -1 clears the
    // selection.
    SelectionPane() : PaneFixture(2)
    {
        for (int i = 0; i < 2; ++i)
            Add(i, OBJECT_KIND_INDICATOR, YSCALE_LOGIC, QStringLiteral("MACD"));
    }
};

// The cases run from the strongest selection to the weakest. Each turns on weaker ones too where
// it can, so a changed order of checks in CheckChartSELKind shows up as a wrong kind.
TEST(PaneHitTest, DoubleClickKindsInTheirOrder)
{
    SelectionPane f;
    f.pane.SetYLayerRightWidth(40);
    for (int i = 0; i < 2; ++i) {
        f.Block(i).m_nYLayerExist = 2;
        f.Block(i).SetBlockRect(CRect(0, 100 * i, 200, 100 * i + 100));
    }
    // The axis takes the right 40 pixels of the block: 200 - 40 = 160. The first case's point
    // {180, 150} relies on this to lie on block 1's axis.
    ASSERT_EQ(f.Block(1).m_pRightYLayer->m_rcLayer, CRect(160, 100, 200, 200));
    auto* tool = new CANALDraw();
    f.Block(0).m_arrTool.append(tool);

    const struct {
        const char* name;
        int toolBlock;        // the block whose tool is selected, -1 none
        int objectBlock;      // the block whose object is selected, -1 none
        int issue, swing;     // block 1's mark selections
        CPoint point;
        int kind, yIndex;
    } cases[] = {
        {"the second block's axis before the first block's tool", 0, -1, 0, 0, {180, 150}, 14, 1},
        {"a selected tool", 0, 1, 0, 0, {50, 50}, 13, -1},
        {"a selected object: its kind", -1, 1, 1, 1, {50, 50}, OBJECT_KIND_INDICATOR, -1},
        {"the issue marks before the swing points", -1, -1, 1, 1, {50, 50}, 7, -1},
        {"the swing points", -1, -1, 0, 1, {50, 50}, 16, -1},
        {"nothing: the stored kind is kept", -1, -1, 0, 0, {50, 50}, 99, -1},
    };
    for (const auto& c : cases) {
        // 99 is no kind that the checks report, so reading it back proves that the call found
        // nothing and left the stored kind alone.
        f.pane.SetChartSELKind(99, -1, -1);
        f.Block(0).m_nSelTool = c.toolBlock == 0 ? 0 : -1;
        f.Block(0).m_nSelToolPart = c.toolBlock == 0 ? 4 : -1;
        // All cases share one pane, so every selection is written again for each case, including
        // the -1 that removes the last one.
        for (int i = 0; i < 2; ++i)
            f.Block(i).SetSelectedObject(c.objectBlock == i ? 0 : -1);
        f.Block(1).m_bIssueSelected = c.issue;
        f.Block(1).m_bSwingSelected = c.swing;
        // Only the axis case depends on the point. {50, 50} lies in block 0, yet an object or mark
        // selected in block 1 is still reported.
        EXPECT_EQ(f.pane.CheckChartSELKind(c.point), c.kind) << c.name;
        EXPECT_EQ(f.pane.GetChartSELKind(), c.kind) << c.name;
        EXPECT_EQ(f.pane.GetChartSELedYIndex(), c.yIndex) << c.name;
    }

    // A tool selected but not being edited is no selection.
    f.Block(1).m_bIssueSelected = f.Block(1).m_bSwingSelected = 0;
    f.Block(0).m_nSelTool = 0;
    // The tool index alone is not enough: with part -1 the tool is passed over, while the cases
    // above use part 4 and get kind 13.
    f.Block(0).m_nSelToolPart = -1;
    f.pane.SetChartSELKind(99, -1, -1);
    EXPECT_EQ(f.pane.CheckChartSELKind({50, 50}), 99);
}

// Here the drawing is chosen through m_nSelANAL instead of m_nSelTool. Object 0 stays selected in
// both cases, so the drawing index alone decides the result.
TEST(PaneHitTest, ASpecialChartsSelectedDrawingComesBeforeItsSelectedObject)
{
    SpecialToolsPane f;
    f.block->m_arrTool.append(new CANALDraw());
    f.block->SetSelectedObject(0);
    const struct {
        const char* name;
        int selectedTool;
        int kind;
    } cases[] = {
        {"a selected drawing", 0, 13},
        {"no drawing selected: the selected object's kind", -1, OBJECT_KIND_PRICE},
    };
    for (const auto& c : cases) {
        f.pane.SetChartSELKind(99, -1, -1);
        f.block->m_nSelANAL = c.selectedTool;
        EXPECT_EQ(f.pane.CheckChartSELKind({100, 100}), c.kind) << c.name;
    }
}

TEST(PaneHitTest, TheTimeAxisWinsOverTheBlocks)
{
    PaneFixture f;
    f.pane.InitBasicBlock(0);
    f.Bars({20240102, 20240103, 20240104});
    f.pane.ResizeBasicBlock(CRect(0, 0, 400, 300), 1);
    // The time axis takes the strip below the plotting area.
    const CRect plotting = f.pane.GetBasicBlockRegion();
    // Makes sure that y = 295 is below the plotting area, so the point used next is really on the
    // time axis.
    ASSERT_LT(plotting.bottom, 290);
    const CPoint onAxis(100, 295);
    // The volume block is stretched over the axis strip and its object selected, so both could
    // claim the point. Without the overlap the test would not show which one wins.
    f.Block(1).m_rcBlock.bottom = 300;
    f.Block(1).SetSelectedObject(0);
    ASSERT_TRUE(f.Block(1).m_rcBlock.PtInRect(onAxis));
    EXPECT_EQ(f.pane.CheckChartSELKind(onAxis), 15);
    // Five pixels above the strip's edge the axis no longer applies, and the selected volume
    // object gives the kind.
    EXPECT_EQ(f.pane.CheckChartSELKind({100, plotting.bottom - 5}), OBJECT_KIND_VOLUME);
}

// Two blocks stacked in bands 10..110 and 110..210 of a pane 220 wide and 240 high; the
// blocks show a right axis 40 wide, so their chart rectangles reach x = 200.
struct StackedDrag : SelectionPane {
    // The pane is larger than its blocks: 10 rows are left above, 30 below and 20 columns on the
    // right. The cases for drops outside the blocks aim at these margins.
    StackedDrag()
    {
        pane.SetBlockRegion(CRect(0, 0, 220, 240), CRect(0, 10, 200, 210));
        pane.SetYLayerRightWidth(40);
        for (int i = 0; i < 2; ++i) {
            Block(i).m_nYLayerExist = 2;
            Block(i).SetBlockRect(CRect(0, 10 + 100 * i, 200, 110 + 100 * i));
        }
    }
};

struct DragCase {
    const char* name;
    int source;   // the block of the selected object
    // The count matters because moving a block's only object into a new block next to its own
    // would change nothing, so such a drop has no target.
    int objects;  // the objects in that block
    CPoint point;
    // i means into block i, i - 0.5 a new block before it and i + 0.5 one after it; 100.5 is a new
    // block after the last one.
    float expected;
};

// Every case gets a fresh pane. Pane must derive from PaneFixture and already hold one object in
// each block, which is why the loop that adds objects starts at 1.
template <typename Pane>
void RunDrags(const DragCase* cases, int count)
{
    for (int k = 0; k < count; ++k) {
        const DragCase& c = cases[k];
        Pane f;
        for (int n = 1; n < c.objects; ++n)
            f.Add(c.source, OBJECT_KIND_INDICATOR, YSCALE_LOGIC, QStringLiteral("RSI"));
        f.Block(c.source).SetSelectedObject(0);
        // The pane keeps the source block apart from the block's own selected object, so both have
        // to be set before asking for a target.
        f.pane.SetSelObjBlockIndex(c.source);
        EXPECT_EQ(f.pane.CheckSelObjBlockIndex(c.point), c.expected) << c.name;
    }
}

// The edge strips depend on the direction of the drag. Row 108 is the bottom strip of block 0:
// dragged up from block 1 it joins block 0 (0.0), but dragged from block 0 itself, with two
// objects, it makes a new block below (0.5).
TEST(PaneHitTest, DropTargetsOfStackedBlocks)
{
    const DragCase cases[] = {
        {"at the pane's top, wherever across", 1, 1, {500, 0}, -0.5f},
        {"above the pane", 1, 2, {100, -7}, -0.5f},
        {"below the blocks, inside the pane", 1, 2, {100, 215}, 100.5f},
        {"own top strip, the only object", 1, 1, {100, 111}, kNowhere},
        {"own top strip, one of two", 1, 2, {100, 111}, 0.5f},
        {"inside its own block", 1, 1, {100, 150}, 1.0f},
        {"into the block above", 1, 1, {100, 60}, 0.0f},
        {"upwards: the bottom strip above joins that block", 1, 2, {100, 108}, 0.0f},
        {"upwards: the top strip of the first block", 1, 2, {100, 12}, -0.5f},
        {"own bottom strip, one of two", 1, 2, {100, 208}, 1.5f},
        {"own bottom strip of the first block", 0, 2, {100, 108}, 0.5f},
        {"downwards: the top strip below joins that block", 0, 2, {100, 111}, 1.0f},
        {"beside the chart, the only object", 1, 1, {205, 150}, kNowhere},
        {"beside the chart, one of two: the band across the pane", 1, 2, {205, 150}, 1.0f},
    };
    RunDrags<StackedDrag>(cases, int(std::size(cases)));
}

// Two blocks side by side in columns 10..110 and 110..210 of a pane 240 wide, 220 high.
struct ColumnsDrag : SelectionPane {
    // The stacked layout turned on its side: margins of 10 columns on the left, 30 on the right
    // and 20 rows below.
    ColumnsDrag()
    {
        pane.SetBlockArrangeImp(1);
        pane.SetBlockRegion(CRect(0, 0, 240, 220), CRect(10, 0, 210, 200));
        for (int i = 0; i < 2; ++i) {
            Block(i).m_nYLayerExist = -1;
            Block(i).SetBlockRect(CRect(10 + 100 * i, 0, 110 + 100 * i, 200));
        }
    }
};

// x now plays the part that y has in stacked blocks. {150, 210} is below both columns but within
// 110..210 across, so it still counts as block 1.
TEST(PaneHitTest, DropTargetsOfBlocksSideBySide)
{
    const DragCase cases[] = {
        {"left of the pane, whatever the height", 1, 1, {-3, 500}, -0.5f},
        {"at the pane's left edge", 1, 2, {0, 50}, -0.5f},
        {"right of the blocks, inside the pane", 1, 2, {215, 50}, 100.5f},
        {"own left strip, the only object", 1, 1, {111, 50}, kNowhere},
        {"own left strip, one of two", 1, 2, {111, 50}, 0.5f},
        {"inside its own block", 1, 2, {150, 50}, 1.0f},
        {"into the block on the left", 1, 1, {60, 50}, 0.0f},
        {"below the blocks: the column across the pane", 1, 2, {150, 210}, 1.0f},
        {"leftwards: the left strip of the first block", 1, 2, {11, 50}, -0.5f},
        {"own right strip of the first block", 0, 2, {108, 50}, 0.5f},
    };
    RunDrags<ColumnsDrag>(cases, int(std::size(cases)));
}

// Four blocks in two rows of two cells: 0 and 1 over 10..110, 2 and 3 over 110..210.
struct GridDrag : PaneFixture {
    GridDrag() : PaneFixture(4)
    {
        pane.SetBlockArrangeImp(2);
        pane.SetBlockRegion(CRect(0, 0, 200, 240), CRect(0, 10, 200, 210));
        for (int i = 0; i < 4; ++i) {
            Add(i, OBJECT_KIND_INDICATOR, YSCALE_LOGIC, QStringLiteral("MACD"));
            Block(i).m_nYLayerExist = -1;
            // i % 2 is the column and i / 2 the row: block 3 gets column 1 and row 1, which is the
            // rectangle 100, 110, 200, 210.
            Block(i).SetBlockRect(CRect(100 * (i % 2), 10 + 100 * (i / 2), 100 + 100 * (i % 2), 110 + 100 * (i / 2)));
        }
    }
};

// Unlike stacked blocks, another cell's edge strip makes a new place instead of joining: {50, 108}
// is in cell 0's bottom strip and gives 0.5. Nor does a cell reach across the pane, so {250, 60}
// has no target even with two objects.
TEST(PaneHitTest, DropTargetsOfTiledBlocks)
{
    const DragCase cases[] = {
        {"above the first cell", 3, 1, {50, 5}, -0.5f},
        {"above the second cell", 3, 1, {150, 5}, 1.5f},
        {"below the last cell", 0, 1, {150, 215}, 3.5f},
        {"below, on the cells' border", 0, 1, {100, 215}, kNowhere},
        {"own top strip, the only object", 3, 1, {150, 111}, kNowhere},
        {"own top strip, one of two", 3, 2, {150, 111}, 2.5f},
        {"into another cell", 3, 1, {150, 60}, 1.0f},
        {"the bottom strip of another cell", 3, 1, {50, 108}, 0.5f},
        {"outside every cell", 3, 2, {250, 60}, kNowhere},
    };
    RunDrags<GridDrag>(cases, int(std::size(cases)));
}

TEST(PaneHitTest, NoSourceBlockNoTarget)
{
    // No source block is set yet. {100, -5} would otherwise give -0.5, so the missing source is
    // checked before the position counts.
    StackedDrag f;
    EXPECT_EQ(f.pane.CheckSelObjBlockIndex({100, 150}), kNowhere);
    EXPECT_EQ(f.pane.CheckSelObjBlockIndex({100, -5}), kNowhere);
    // The pane has blocks 0 and 1, so 2 is the first index out of range.
    f.pane.SetSelObjBlockIndex(2);
    EXPECT_EQ(f.pane.CheckSelObjBlockIndex({100, -5}), kNowhere) << "a block past the list";
}

} // namespace
