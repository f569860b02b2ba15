// Objects moved between the blocks of a pane, the compare lists separated and merged, the
// compare base of the price block and its base line, and the tool chosen after deletions.
#include "BlocksPaneFixture.h"

#include "RecordingWindow.h"

#include <QCoreApplication>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

TEST(ChangeObject, SelectedObjectMovesIntoABlockANewBlockOrSwapsBlocks)
{
    struct Case {
        const char* name;
        Layout before;
        int block, object;
        float target;
        int result;
        Layout after;
    };
    const Layout four{{"a"}, {"b"}, {"c"}, {"d"}};
    const Case cases[] = {
        {"the only object into block 2", {{"a"}, {"b"}, {"c"}}, 0, 0, 2.0f, 2, {{"b"}, {"c", "a"}}},
        {"one of two into block 1", {{"a", "x"}, {"b"}}, 0, 1, 1.0f, 0, {{"a"}, {"b", "x"}}},
        {"the only object next to its neighbour", {{"a"}, {"b"}, {"c"}}, 0, 0, 1.5f, 4, {{"b"}, {"a"}, {"c"}}},
        {"one of two after the last block", {{"a", "x"}, {"b"}}, 0, 1, 100.5f, 1, {{"a"}, {"b"}, {"x"}}},
        {"the only object after the last", four, 0, 0, 100.5f, 3, {{"b"}, {"c"}, {"d"}, {"a"}}},
        {"the only object of the last block up", four, 3, 0, 0.5f, 3, {{"a"}, {"d"}, {"b"}, {"c"}}},
        {"the price object stays", {{"P", "x"}, {"b"}}, 0, 0, 1.0f, -1, {{"P", "x"}, {"b"}}},
        {"nothing selected", {{"a", "x"}, {"b"}}, 0, -1, 1.0f, -1, {{"a", "x"}, {"b"}}},
        {"no such source block", {{"a"}, {"b"}}, 7, 0, 1.0f, -1, {{"a"}, {"b"}}},
        {"no such target block", {{"a"}, {"b"}}, 0, 0, 5.0f, -1, {{"a"}, {"b"}}},
        {"into its own block", {{"a"}, {"b"}}, 0, 0, 0.0f, -1, {{"a"}, {"b"}}},
    };
    for (const Case& c : cases) {
        BlocksPane p(c.before);
        p.Select(c.block, c.object);
        EXPECT_EQ(p.pane.ChangeObjectBlock(c.target, 0, 0), c.result) << c.name;
        EXPECT_EQ(p.Names(), c.after) << c.name;
        for (int b = 0; b < p.pane.GetBlockCount(); ++b)
            if (c.result >= 0 && c.result != 4)
                EXPECT_EQ(p.Block(b).GetSelectedObject(), nullptr) << c.name << ": selection cleared in " << b;
    }
    // Into a block of another value scale, with the automatic left axis: the scales are
    // to rebuild (2), the source kept.
    BlocksPane scales({{"a", "x"}, {"b"}});
    scales.Block(0).m_nYLayerExist = 3;
    scales.Block(1).m_arrObject.first()->SetObjYScaleType(ENObjectYScaleType(3));
    scales.Select(0, 1);
    EXPECT_EQ(scales.pane.ChangeObjectBlock(1.0f, 1, 0), 2);
    EXPECT_EQ(scales.Names(), Layout({{"a"}, {"b", "x"}}));

    // A block refuses an object it holds, a price object or none.
    BlocksPane p({{"a"}, {"P"}});
    EXPECT_EQ(p.Block(0).MergeChartObj(p.Block(0).m_arrObject.first(), 1), 0);
    EXPECT_EQ(p.Block(0).MergeChartObj(p.Block(1).m_arrObject.first(), 1), 0);
    EXPECT_EQ(p.Block(0).MergeChartObj(nullptr, 1), 0);
}

TEST(ChangeObject, CompareListsSeparateIntoBlocksAndMergeBack)
{
    RecordingWindow window;
    BlocksPane p({{"P", "c1", "c2", "c3"}, {"MACD"}});
    p.pane.SetParentWnd(window.hwnd);
    p.pane.SetBlockArrangeImp(7);
    p.pane.ReposCompareLists(1, 1);
    EXPECT_EQ(p.Names(), Layout({{"P"}, {"MACD"}, {"c3"}, {"c2"}, {"c1"}}));
    EXPECT_EQ(DataWindowNotices(window), 3);
    EXPECT_NE(p.pane.GetBlockArrangeImp(), 7) << "laid out again";

    window.messages.clear();
    p.pane.SetBlockArrangeImp(7);
    p.pane.ReposCompareLists(0, 0);
    EXPECT_EQ(p.Names(), Layout({{"P", "c1", "c2", "c3", "MACD"}})) << "every block back into the price block";
    EXPECT_EQ(DataWindowNotices(window), 3);
    EXPECT_EQ(p.pane.GetBlockArrangeImp(), 7) << "no lay-out asked";

    // Nothing to move: no notices either.
    window.messages.clear();
    p.pane.ReposCompareLists(0, 1);
    BlocksPane alone({{"P"}, {"a"}});
    alone.pane.SetParentWnd(window.hwnd);
    alone.pane.ReposCompareLists(1, 1);
    EXPECT_EQ(alone.Names(), Layout({{"P"}, {"a"}}));
    EXPECT_EQ(DataWindowNotices(window), 0);
}

TEST(ChangeObject, CurrencyListsAroundAGivenBlock)
{
    struct Case {
        const char* name;
        int separate, block;
        Layout after;
    };
    const Layout before{{"P", "x"}, {"u1", "u2", "u3"}, {"y"}, {"z"}};
    const Case cases[] = {
        {"separate a block", 1, 1, {{"P", "x"}, {"u1"}, {"y"}, {"z"}, {"u3"}, {"u2"}}},
        {"merge the others into a block", 0, 1, {{"P", "x"}, {"u1", "u2", "u3", "z", "y"}}},
        // Blocks and their objects last first, each appended.
        {"merge around the price block", 0, 0, {{"P", "x", "z", "y", "u3", "u2", "u1"}}},
        {"separate no block", 1, 9, before},
    };
    for (const Case& c : cases) {
        BlocksPane p(before);
        p.pane.ReposCurrencyLists(c.separate, c.block, 0);
        EXPECT_EQ(p.Names(), c.after) << c.name;
    }
    BlocksPane special(before);
    special.pane.SetAnalysisChart(1);
    special.pane.ReposCurrencyLists(0, 1, 0);
    EXPECT_EQ(special.Names(), before) << "a pane of special charts moves nothing";
}

// A price block over 200 bars, 50 in view from bar 100.
struct BaseLinePane : PaneFixture {
    BaseLinePane() : PaneFixture(2)
    {
        Add(0, OBJECT_KIND_PRICE, 0, QStringLiteral("P"));
        QList<tagPacketCoreData> bars(200);
        for (int i = 0; i < bars.size(); ++i)
            bars[i].dDateTime = 20260101 + i;
        Store(bars);
        pane.SetStartIndex(100);
        pane.SetPacketViewSize(50);
        pane.SetBlockFontSize(9);
    }
    static tagCOMPAREBaseInfo Record(int scale, int position, int drawType, int symbol)
    {
        tagCOMPAREBaseInfo r;
        r.nScaleType = scale;
        r.nSecond = position;
        // Zero line, date-line extension, candle base, draw type, symbol, colour, style, weight.
        r.nSettings = {1, 0, 1, drawType, symbol, 0x0000FF, 2, 3};
        return r;
    }
};

TEST(ChangeObject, CompareBaseSitsOnItsBarWithItsSymbol)
{
    struct Case {
        int scale, position, drawType, symbol;
        int index, toolType;
        const char* text;
    };
    const Case cases[] = {
        {0, 2, 1, 23, 125, ANAL_TOOL_SYMBOL, "▲"},  // the middle of the view
        {0, 1, 2, 59, 100, ANAL_TOOL_SYMBOL, "℃"},  // the first bar in view
        {0, 0, 0, 0, 0, ANAL_TOOL_VERT_LINE, "←"},
        {1, 2, 0, 5, 0, ANAL_TOOL_VERT_LINE, "↑"},    // another scale: the base stays at 0
        {0, 2, 1, 60, 125, ANAL_TOOL_SYMBOL, ""},    // past the table: no symbol
        {0, 2, 1, -1, 125, ANAL_TOOL_SYMBOL, ""},
        {0, 2, 7, 1, 125, ANAL_TOOL_VERT_LINE, "→"}, // another draw type keeps the tool
    };
    for (const Case& c : cases) {
        BaseLinePane p;
        CDrawBlock& block = p.Block(0);
        const tagCOMPAREBaseInfo record = BaseLinePane::Record(c.scale, c.position, c.drawType, c.symbol);
        block.ChangeCompareBaseInfo(&record, 0);
        ASSERT_TRUE(block.m_pCompareBaseLine);
        const CANALDraw& line = *block.m_pCompareBaseLine;
        EXPECT_EQ(block.m_nCompareBaseIndex, c.index) << c.symbol;
        EXPECT_EQ(p.pane.GetCompareBaseIndex(), c.index);
        EXPECT_EQ(p.pane.GetCompareScale(), c.scale);
        EXPECT_EQ(p.pane.GetComparePosition(), c.position);
        if (c.scale == 0)
            EXPECT_EQ(line.GetDataXIndex(0), c.index);
        EXPECT_EQ(line.m_eANALToolType, c.toolType) << c.drawType;
        EXPECT_EQ(line.m_strTextString, QString::fromUtf8(c.text)) << c.symbol;
        EXPECT_EQ(line.m_crTextColor, 0x0000FFu);
        EXPECT_EQ(line.m_textFont.nFontSize, 11);
        EXPECT_EQ(line.m_textFont.nFontWeight, 700);
        EXPECT_EQ(line.GetANALElmProperty(0).nStyle, 2);
        EXPECT_EQ(block.GetCompareBaseInfo().nSettings, record.nSettings);
        EXPECT_EQ(line.m_nFullRegExtend, 0) << "the record's mark extension";
    }
    // A block without a base line gets one; a negative scale type changes nothing.
    BaseLinePane p;
    CDrawBlock& second = p.Block(1);
    ASSERT_FALSE(second.m_pCompareBaseLine);
    tagCOMPAREBaseInfo record = BaseLinePane::Record(0, 2, 1, 23);
    record.nSettings[1] = 1;
    second.ChangeCompareBaseInfo(&record, 0);
    ASSERT_TRUE(second.m_pCompareBaseLine);
    EXPECT_EQ(second.m_pCompareBaseLine->m_bANALCompareBase, 1);
    EXPECT_EQ(second.m_pCompareBaseLine->m_nFullRegExtend, 1);
    const tagCOMPAREBaseInfo none = BaseLinePane::Record(-1, 1, 0, 0);
    second.ChangeCompareBaseInfo(&none, 0);
    EXPECT_EQ(second.m_nCompareBaseIndex, 125);
    EXPECT_EQ(second.m_pCompareBaseLine->m_strTextString, QStringLiteral("▲"));
}

TEST(ChangeObject, ThePaneGivesTheCompareBaseToEveryBlock)
{
    BaseLinePane p;
    p.Add(1, OBJECT_KIND_INDICATOR, 3, QStringLiteral("MACD"));
    const tagCOMPAREBaseInfo record = BaseLinePane::Record(0, 2, 1, 23);
    p.pane.ChangeCompareBaseInfo(&record);
    EXPECT_EQ(p.Block(0).m_nCompareBaseIndex, 125) << "the price block places its base";
    EXPECT_EQ(p.Block(0).m_pCompareBaseLine->m_strTextString, QStringLiteral("▲"));
    EXPECT_EQ(p.Block(1).GetCompareBaseInfo().nSettings, record.nSettings) << "the others keep the settings";
    EXPECT_FALSE(p.Block(1).m_pCompareBaseLine);

    // Switching to the compare chart gives the stored base (none saved: the defaults).
    BaseLinePane q;
    q.pane.ChangePriceKindType(3);
    EXPECT_EQ(q.pane.GetCompareScale(), 0);
    EXPECT_EQ(q.Block(0).m_nCompareBaseIndex, 0);
    EXPECT_EQ(q.Block(0).m_pCompareBaseLine->m_eANALToolType, ANAL_TOOL_VERT_LINE);
}

TEST(ChangeObject, LastToolSelectedAfterDeletionsSkipsOrderLines)
{
    struct Case {
        QList<int> types;
        int selected;
    };
    const Case cases[] = {
        {{1, ANAL_TOOL_ORDER_LINE, ANAL_TOOL_ORDER_LINE}, 0},
        {{1, 6, ANAL_TOOL_ORDER_LINE}, 1},
        {{ANAL_TOOL_ORDER_LINE}, -1},
        {{}, -1},
    };
    for (const Case& c : cases) {
        PaneFixture p(1);
        CDrawBlock& block = p.Block(0);
        for (int type : c.types) {
            auto* tool = new CANALDraw();
            tool->m_eANALToolType = ENANALToolType(type);
            tool->m_ptMousePoint = CPoint(5, 5);
            block.AddANALTool(tool);
        }
        block.m_nSelTool = 2;
        block.m_bMovingTool = 1;
        block.ChangeANALSelectLast();
        EXPECT_EQ(block.m_nSelTool, c.selected) << c.types.size();
        if (c.selected >= 0) {
            EXPECT_EQ(block.m_bMovingTool, 0);
            EXPECT_EQ(block.m_bToolHitAtDown, 1);
            EXPECT_EQ(block.m_arrTool.at(c.selected)->m_ptMousePoint, CPoint(-1, -1));
        }
    }
}

} // namespace
