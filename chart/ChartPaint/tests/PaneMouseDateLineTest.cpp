// The price block's date-time line following the pane's clicks: scripted presses and
// releases with the window flags put it on the pressed bar, with the bar's date-time.
#include "PaneMouseFixture.h"

#include "ToolBlockFixture.h"

namespace {

// The pane of the mouse tests with 20 bars, the price in its first block and the line shown.
class PaneMouseDateLine : public PaneMouse {
protected:
    PaneMouseDateLine()
    {
        Bars(20);
        f.Block(0).AddBasicChartObj(OBJECT_KIND_PRICE);
        f.pane.SetShowDateTimeLine(1);
    }
    const CANALDraw& Line() { return *f.Block(0).m_pCompareBaseLine; }
};

TEST_F(PaneMouseDateLine, AReleaseTakesTheLineToThePressedBar)
{
    struct Case {
        const char* name;
        int shown;
        int pressX, releaseX;
        UINT flags;
        bool moves; // to the bar under the press
    };
    const Case cases[] = {
        {"a click", 1, 200, 200, MK_LBUTTON, true},
        {"a click with Ctrl", 1, 120, 120, MK_LBUTTON | MK_CONTROL, true},
        {"a drag: the pressed bar, not the released one", 1, 100, 300, MK_LBUTTON, true},
        {"a click left of the bars", 1, 20, 20, MK_LBUTTON, false},
        {"the line not shown", 0, 200, 200, MK_LBUTTON, false},
    };
    for (const Case& c : cases) {
        f.Block(0).SetDateTimeLineIndex(5);
        f.pane.SetShowDateTimeLine(c.shown);
        const int pressed = c.moves ? BarAt(c.pressX) : 5;
        if (c.pressX != c.releaseX)
            ASSERT_NE(BarAt(c.pressX), BarAt(c.releaseX)) << c.name;
        f.pane.OnLButtonDown(c.flags, CPoint(c.pressX, 80));
        f.pane.OnMouseMove(c.flags, CPoint(c.releaseX, 80));
        f.pane.OnLButtonUp(c.flags & ~MK_LBUTTON, CPoint(c.releaseX, 80));
        EXPECT_EQ(Line().GetDataXIndex(0), pressed) << c.name;
        EXPECT_DOUBLE_EQ(Line().GetDataXValue(0), 20261201090000.0 + pressed) << c.name;
    }
}

TEST_F(PaneMouseDateLine, ShowingAllDataTakesItToTheLastBar)
{
    View(5, 14);
    f.pane.SetMouseRegionExpand(1);
    f.pane.SetShowDateTimeLine(0);
    f.Block(0).SetDateTimeLineIndex(7);
    Drag(CPoint(300, 80), CPoint(200, 80));
    ASSERT_EQ(f.pane.GetPacketViewSize(), 20);
    EXPECT_EQ(Line().GetDataXIndex(0), 19);
    EXPECT_DOUBLE_EQ(Line().GetDataXValue(0), 20261201090019.0);
}

TEST(PaneMouseDateLineTools, APressOnAToolLeavesTheLineToTheTool)
{
    ToolBlockFixture f;
    f.pane.SetBlockRegion(CRect(0, 0, 100, 220), CRect(0, 0, 100, 200));
    f.pane.SetShowDateTimeLine(1);
    CANALDraw* tool = f.AddTool(0, ANAL_TOOL_TREND_LINE);
    tool->SetDataPoint(0, CPoint(10, 50));
    tool->SetDataPoint(1, CPoint(90, 50));
    tool->m_rcANALRegion = CRect(0, 0, 100, 200);
    f.Block(0).SetDateTimeLineIndex(1);
    // The press selects the line: the release is the block's, and the date-time line stays.
    f.pane.OnLButtonDown(MK_LBUTTON, CPoint(70, 50));
    ASSERT_EQ(f.pane.GetToolBlockIndex(), 0);
    f.pane.OnLButtonUp(0, CPoint(70, 50));
    EXPECT_EQ(f.Block(0).m_pCompareBaseLine->GetDataXIndex(0), 1);
    // Off the tool the click takes it.
    const int bar = f.pane.CalcXIdx(30) + f.pane.GetStartIndex();
    f.pane.OnLButtonDown(MK_LBUTTON, CPoint(30, 150));
    f.pane.OnLButtonUp(0, CPoint(30, 150));
    EXPECT_EQ(f.Block(0).m_pCompareBaseLine->GetDataXIndex(0), bar);
}

} // namespace
