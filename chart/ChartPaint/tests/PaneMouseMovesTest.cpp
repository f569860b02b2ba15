// Chart objects moved between blocks by the host (into a block, a new block, a swap) and
// by the dialogs' preview, with the data windows told and the pane laid out again.
#include "BlocksPaneFixture.h"

#include "RecordingWindow.h"
#include "ToolPassBlock.h"

#include <gtest/gtest.h>

namespace {

// A pane of named blocks whose chart window records the notices; the arrangement in use
// is set to a value no lay-out leaves, so that a lay-out shows.
struct MovesPane : BlocksPane {
    explicit MovesPane(const Layout& layout) : BlocksPane(layout)
    {
        pane.SetParentWnd(window.hwnd);
        pane.SetBlockArrangeImp(kNotLaidOut);
    }
    bool LaidOut() const { return pane.GetBlockArrangeImp() != kNotLaidOut; }
    static constexpr int kNotLaidOut = 7;
    RecordingWindow window;
};

TEST(PaneMouseMoves, HostMovesAnObjectIntoABlockANewBlockOrSwapsBlocks)
{
    struct Case {
        const char* name;
        Layout before;
        ENObjectKindType kind;
        int source, object;
        float target;
        int result;
        Layout after;
        bool laidOut;
    };
    const Layout four{{"P"}, {"x"}, {"a"}, {"b"}};
    const Case cases[] = {
        {"one of two into a block", {{"P"}, {"a", "x"}, {"b"}}, -1, 1, 1, 2.0f, 1, {{"P"}, {"a"}, {"b", "x"}}, false},
        {"-1 is the price block", {{"P"}, {"a", "x"}}, -1, 1, 1, -1.0f, 1, {{"P", "x"}, {"a"}}, false},
        {"the only object into a block", {{"P"}, {"a"}, {"b"}}, -1, 1, 0, 2.0f, 1, {{"P"}, {"b", "a"}}, true},
        {"one of two into a new block", {{"P"}, {"a", "x"}}, -1, 1, 1, 0.5f, 1, {{"P"}, {"x"}, {"a"}}, true},
        {"3.5 swaps with the neighbour", four, -1, 2, 0, 3.5f, 1, {{"P"}, {"x"}, {"b"}, {"a"}}, true},
        {"100.5 sends the block to the end", {{"P"}, {"a"}, {"b"}, {"d"}}, -1, 1, 0, 100.5f, 1,
         {{"P"}, {"b"}, {"d"}, {"a"}}, true},
        {"the target is the source", {{"P"}, {"a", "x"}}, -1, 1, 1, 1.0f, 0, {{"P"}, {"a", "x"}}, false},
        {"the price object", {{"P", "a"}, {"b"}}, -1, 0, 0, 1.0f, 0, {{"P", "a"}, {"b"}}, false},
        {"a strategy by the given kind", {{"P"}, {"a", "x"}}, OBJECT_KIND_STRATEGY, 1, 1, 0.0f, 0, {{"P"}, {"a", "x"}}, false},
        {"no such object", {{"P"}, {"a"}}, -1, 1, 5, 0.0f, 0, {{"P"}, {"a"}}, false},
        {"no such block", {{"P"}, {"a"}}, -1, 4, 0, 0.0f, 0, {{"P"}, {"a"}}, false},
        // The price block names itself: its object would be taken in a second time.
        {"-1 from the price block", {{"P", "x"}, {"a"}}, -1, 0, 1, -1.0f, 0, {{"P", "x"}, {"a"}}, false},
    };
    for (const Case& c : cases) {
        MovesPane p(c.before);
        EXPECT_EQ(p.pane.MoveChartCompareIndex(c.kind, c.source, c.object, c.target, 1), c.result) << c.name;
        EXPECT_EQ(p.Names(), c.after) << c.name;
        EXPECT_EQ(DataWindowNotices(p.window), c.result == 1 ? 3 : 0) << c.name;
        EXPECT_EQ(p.LaidOut(), c.laidOut) << c.name;
        EXPECT_EQ(p.pane.GetBlockCount(), int(c.after.size())) << c.name;
    }
}

TEST(PaneMouseMoves, HostMoveBelowItsOwnBlockInsertsANewBlock)
{
    // 2.5 moves half a block back to 2.0, the source itself: a new block below it takes
    // the object and the emptied source goes.
    MovesPane p({{"P"}, {"x"}, {"a"}, {"b"}});
    const CDrawBlock* old = &p.Block(2);
    CObjectIndex* moved = p.Block(2).m_arrObject.first();
    EXPECT_EQ(p.pane.MoveChartCompareIndex(-1, 2, 0, 2.5f, 0), 1);
    EXPECT_EQ(p.Names(), Layout({{"P"}, {"x"}, {"a"}, {"b"}}));
    EXPECT_NE(&p.Block(2), old) << "a new block";
    EXPECT_EQ(p.Block(2).m_arrObject.first(), moved) << "the same object, not a copy";
    EXPECT_FALSE(p.LaidOut()) << "re-layout 0";
}

TEST(PaneMouseMoves, FailedInsertStillTellsTheDataWindows)
{
    // A full pane takes no new block: the object stays, the windows are told all the same.
    Layout full{{"a", "x"}};
    for (int b = 1; b < MAX_DRAW_BLOCK_COUNT; ++b)
        full.append({QStringLiteral("b%1").arg(b)});
    MovesPane p(full);
    EXPECT_EQ(p.pane.MoveChartCompareIndex(-1, 0, 1, 0.5f, 1), 1);
    EXPECT_EQ(p.pane.GetBlockCount(), MAX_DRAW_BLOCK_COUNT);
    EXPECT_EQ(p.Block(0).m_arrObject.size(), 2);
    EXPECT_EQ(DataWindowNotices(p.window), 3);
    EXPECT_FALSE(p.LaidOut());
}

TEST(PaneMouseMoves, PreviewMovesAnObjectOrSwapsBlocks)
{
    struct Case {
        const char* name;
        Layout before;
        int source, object, target, targetObject;
        int result;
        Layout after;
        bool laidOut;
    };
    const Case cases[] = {
        {"both positions negative swap", {{"P"}, {"a"}, {"b"}, {"d"}}, 1, -1, 3, -1, 1, {{"P"}, {"d"}, {"b"}, {"a"}}, true},
        {"one of two into a block", {{"P"}, {"a", "x"}, {"b"}}, 1, 1, 2, 0, 1, {{"P"}, {"a"}, {"b", "x"}}, false},
        {"the only object into a block", {{"P"}, {"a"}, {"b"}}, 1, 0, 2, 0, 1, {{"P"}, {"b", "a"}}, true},
        {"the only object to the end", {{"P"}, {"a"}, {"b"}}, 1, 0, 9, 0, 1, {{"P"}, {"b"}, {"a"}}, true},
        {"one of two into a new block", {{"P"}, {"a", "x"}, {"b"}}, 1, 1, -1, 0, 1, {{"P"}, {"a"}, {"b"}, {"x"}}, true},
        {"the same block", {{"P"}, {"a"}}, 1, 0, 1, 0, 0, {{"P"}, {"a"}}, false},
        {"no such object", {{"P"}, {"a"}, {"b"}}, 1, 4, 2, 0, 0, {{"P"}, {"a"}, {"b"}}, false},
    };
    for (const Case& c : cases) {
        MovesPane p(c.before);
        EXPECT_EQ(p.pane.MoveFMChartObj(c.source, c.object, c.target, c.targetObject), c.result) << c.name;
        EXPECT_EQ(p.Names(), c.after) << c.name;
        EXPECT_EQ(p.LaidOut(), c.laidOut) << c.name;
        EXPECT_EQ(p.pane.GetBlockCount(), int(c.after.size())) << c.name;
    }

    // The new block draws on the axes of the block the object came from.
    MovesPane axes({{"P"}, {"a", "x"}});
    axes.Block(1).m_nYLayerExist = 2;
    ASSERT_EQ(axes.pane.MoveFMChartObj(1, 1, -1, 0), 1);
    EXPECT_EQ(axes.Block(2).m_nYLayerExist, 2);
}

// Ten bars, a trend line from bar 2 to bar 4 and the date-time line at bar 5.
struct DateTimeLinePane : ToolBlock {
    DateTimeLinePane()
    {
        Bars({20261201, 20261202, 20261203, 20261204, 20261207, 20261208, 20261209, 20261210, 20261211, 20261214});
        trend = AddTool(ANAL_TOOL_TREND_LINE);
        trend->SetDataXIndex(0, 2);
        trend->SetDataXIndex(1, 4);
        line = B().m_pCompareBaseLine;
        line->SetDataXIndex(0, 5);
    }
    CANALDraw* trend = nullptr;
    CANALDraw* line = nullptr;
};

TEST(PaneMouseMoves, KeysMoveTheSelectedToolElseTheDateTimeLine)
{
    DateTimeLinePane f;
    ASSERT_NE(f.line, nullptr);
    EXPECT_EQ(f.pane.MoveANALXIndex(1, 2), 0) << "no tool selected, no date-time line shown";
    EXPECT_EQ(f.line->GetDataXIndex(0), 5);

    f.pane.SetShowDateTimeLine(1);
    EXPECT_EQ(f.pane.MoveANALXIndex(1, 2), 1);
    EXPECT_EQ(f.line->GetDataXIndex(0), 7);
    EXPECT_EQ(f.pane.GetCurrentDataIndex(), 7) << "the view's bar follows the line";
    EXPECT_EQ(f.trend->GetDataXIndex(0), 2) << "a tool nobody selected stays";
    EXPECT_EQ(f.B().m_nSelTool, -1);

    // A selected tool moves first; the line stays.
    f.B().m_nSelTool = 0;
    f.B().m_nSelToolPart = 4;
    EXPECT_EQ(f.pane.MoveANALXIndex(0, 1), 1);
    EXPECT_EQ(f.trend->GetDataXIndex(0), 1);
    EXPECT_EQ(f.line->GetDataXIndex(0), 7);
}

TEST(PaneMouseMoves, AllToolsAndTheDateTimeLineMoveOnceWhenOldBarsDrop)
{
    DateTimeLinePane f;
    f.pane.SetShowDateTimeLine(1);
    f.B().m_nSelTool = 0;
    f.B().m_nSelToolPart = 4;
    EXPECT_EQ(f.pane.MoveAllANALXIndex(0, 1), 1);
    EXPECT_EQ(f.trend->GetDataXIndex(0), 1);
    EXPECT_EQ(f.trend->GetDataXIndex(1), 3);
    EXPECT_EQ(f.line->GetDataXIndex(0), 4);
    EXPECT_EQ(f.pane.GetCurrentDataIndex(), 4);
    EXPECT_EQ(f.B().m_nSelTool, 0) << "the selection stays";

    f.pane.SetShowDateTimeLine(0);
    f.pane.SetCurrentDataIndex(-1);
    EXPECT_EQ(f.pane.MoveAllANALXIndex(1, 2), 1);
    EXPECT_EQ(f.line->GetDataXIndex(0), 4) << "a line not shown stays";
    EXPECT_EQ(f.pane.GetCurrentDataIndex(), -1);
}

} // namespace
