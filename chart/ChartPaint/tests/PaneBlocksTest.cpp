// Creating, copying, clearing and deleting the blocks of a pane.
#include "PaneFixture.h"

#include "axes/YLayer.h"

#include <gtest/gtest.h>

namespace {

TEST(PaneBlocks, ALaterBlockCopiesTheFirstBlocksSettings)
{
    PaneFixture f(1);
    CDrawBlock& first = f.Block(0);
    // These values differ from what a new block starts with, so finding them in a later block
    // shows they came from the first one.
    first.m_pLeftYLayer->m_nFontSize = 11;
    first.m_pRightYLayer->m_clrGrid = 0x112233;
    first.m_pRightYLayer->m_bLastValueMark = 0; // not a copied setting
    first.m_CompareBase[3] = 7;
    // The kind is changed through the pane and not on the block, and the block with index 2,
    // created afterwards, must still show kind 2.
    f.pane.ChangePriceKindType(2);

    // The first argument is the new block's index and the second ends up in its m_nYLayerExist,
    // which is checked below.
    CDrawBlock* second = f.pane.CreateDrawBlock(1, 2);
    CDrawBlock* third = f.pane.CreateDrawBlock(2, 2);
    ASSERT_TRUE(second && third);
    EXPECT_EQ(third->m_pLeftYLayer->m_nFontSize, 11);
    EXPECT_EQ(third->m_pRightYLayer->m_clrGrid, 0x112233u);
    // The first block holds 0 here, so the 1 shows that the new layer kept its own starting value.
    EXPECT_EQ(third->m_pRightYLayer->m_bLastValueMark, 1);
    EXPECT_EQ(third->m_CompareBase[3], 7);
    EXPECT_EQ(third->m_nPriceKind, 2);
    EXPECT_EQ(third->m_nYLayerExist, 2);
    EXPECT_EQ(f.pane.GetBlockCount(), 3);

    // Only the first block marks the compare base; the others have no such line.
    EXPECT_NE(first.m_pCompareBaseLine, nullptr);
    EXPECT_TRUE(first.m_pCompareBaseLine->m_bANALCompareBase);
    EXPECT_EQ(second->m_pCompareBaseLine, nullptr);

    // The first block itself copies nothing; a later block needs a first one.
    PaneFixture empty;
    EXPECT_EQ(empty.pane.CreateDrawBlock(2, 0), nullptr);
    EXPECT_EQ(empty.pane.GetBlockCount(), 0);
}

TEST(PaneBlocks, AHundredAndFirstBlockIsRefused)
{
    PaneFixture f(1);
    // Block 0 comes from the fixture, so the loop adds indexes 1 to 99 and brings the pane to
    // exactly 100 blocks.
    for (int i = 1; i < MAX_DRAW_BLOCK_COUNT; ++i)
        ASSERT_NE(f.pane.CreateDrawBlock(i, 0), nullptr) << i;
    EXPECT_EQ(f.pane.GetBlockCount(), 100);
    EXPECT_EQ(f.pane.CreateDrawBlock(100, 0), nullptr);
    EXPECT_EQ(f.pane.GetBlockCount(), 100);
    // Indexes run from 0 to 99, and the refused creation must leave nothing behind at index 100.
    EXPECT_NE(f.pane.GetDrawBlock(99), nullptr);
    EXPECT_EQ(f.pane.GetDrawBlock(100), nullptr);
}

// A pane with a price block, an indicator block and a volume block, and both special
// slots filled.
struct ThreeBlocks : PaneFixture {
    ThreeBlocks() : PaneFixture(3)
    {
        Add(0, OBJECT_KIND_PRICE, 0, QStringLiteral("가격"));
        Add(0, OBJECT_KIND_INDICATOR, 0, QStringLiteral("이동평균"));
        Add(1, OBJECT_KIND_INDICATOR, 2, QStringLiteral("MACD"));
        Add(2, OBJECT_KIND_VOLUME, 1, QStringLiteral("거래량"));
        // Adds the time axis, two blocks more and a special block with its price object.
        pane.InitBasicBlock(0);
        // The two extra blocks sit at indexes 3 and 4. The higher one goes first: deleting 3 would
        // shorten the list to four blocks, and index 4 would then lie outside it and delete
        // nothing.
        pane.DeleteBasicBlock(4, 0);
        pane.DeleteBasicBlock(3, 0);
        // This fills the second special slot, since InitBasicBlock filled just the first.
        pane.CreateCalcBlock(1, 0);
        // The indicator gives the first special block something besides its price object, so a
        // deletion that spares price objects can be told from one that does nothing.
        pane.GetCalcBlock(0)->AddChartObject(new CObjectIndex(OBJECT_KIND_INDICATOR, 2, QStringLiteral("x")));
    }
};

TEST(PaneBlocks, DeletingAllBlocksByType)
{
    // The type is the argument of DeleteBasicBlockAll, and the other fields describe what must be
    // left of the three blocks, the two special slots and the time axis.
    struct Case {
        const char* name;
        int type;
        int drawBlocks;
        bool firstSpecial, secondSpecial, timeAxis;
        int specialCount;
    };
    const Case cases[] = {
        {"0: the chart-object blocks", 0, 0, true, true, true, 2},
        {"100: everything", 100, 0, false, false, false, 0},
        {"1: the price block, with its price objects only", 1, 1, true, true, true, 2},
        {"2: the special-chart blocks", 2, 3, false, false, true, 0},
        {"3: the first special block keeps its price objects", 3, 3, true, false, true, 1},
        {"-1: the time axis only", -1, 3, true, true, false, 2},
        {"another type: nothing", 7, 3, true, true, true, 2},
    };
    for (const Case& c : cases) {
        // Deletion can't be undone, so each case starts from a newly built pane.
        ThreeBlocks f;
        ASSERT_EQ(f.pane.GetBlockCount(), 3);
        f.pane.DeleteBasicBlockAll(c.type, 0);
        // The count is read before SetAnalysisChart(1), because in special-chart mode
        // GetBlockCount counts the special blocks instead.
        EXPECT_EQ(f.pane.GetBlockCount(), c.drawBlocks) << c.name;
        EXPECT_EQ(f.pane.GetSpecialBlockCount(), c.specialCount) << c.name;
        f.pane.SetAnalysisChart(1);
        EXPECT_EQ(f.pane.GetCalcBlock(0) != nullptr, c.firstSpecial) << c.name;
        EXPECT_EQ(f.pane.GetCalcBlock(1) != nullptr, c.secondSpecial) << c.name;
        f.pane.SetAnalysisChart(0);
        EXPECT_EQ(bool(f.pane.IsXLayerExist()), c.timeAxis) << c.name;
        EXPECT_EQ(f.pane.GetForecastClose(), DBL_MAX) << c.name;
    }

    // Block 0 starts with a price object and a moving average. Type 1 removes blocks 1 and 2 and
    // the average, leaving one object, which must then be found as the price object at index 0.
    ThreeBlocks f;
    f.pane.DeleteBasicBlockAll(1, 0);
    ASSERT_EQ(f.pane.GetBlockCount(), 1);
    EXPECT_EQ(f.Block(0).m_arrObject.size(), 1);
    EXPECT_EQ(f.Block(0).GetPriceObjIndex(), 0);
    f.pane.DeleteBasicBlockAll(3, 0);
    f.pane.SetAnalysisChart(1);
    // Two objects were in this block, its own price object and the added indicator, and one is
    // left.
    EXPECT_EQ(f.pane.GetCalcBlock(0)->GetKindObjCount(-1, YSCALE_ANY), 1);

    // With no blocks there is no price block to keep, and type 1 must cope with that.
    PaneFixture none;
    none.pane.DeleteBasicBlockAll(1, 0);
    EXPECT_EQ(none.pane.GetBlockCount(), 0);
}

TEST(PaneBlocks, DeletingABlockPrunesItsToolHistory)
{
    PaneFixture f(3);
    // Two of the four tools are used on block 1, so deleting that block must lower the history
    // from 4 to 2.
    for (int block : {0, 1, 1, 2}) {
        auto* tool = new CANALDraw();
        f.pane.EventANALTool(0, tool, block);
    }
    ASSERT_EQ(f.pane.GetANALHistoryCount(0), 4);
    // A real value is set first, so that DBL_MAX afterwards, meaning no forecast, can come only
    // from the deletion.
    f.pane.SetForecastClose(1234.0);
    f.pane.DeleteBasicBlock(1, 0);
    EXPECT_EQ(f.pane.GetANALHistoryCount(0), 2);
    EXPECT_EQ(f.pane.GetBlockCount(), 2);
    EXPECT_EQ(f.pane.GetForecastClose(), DBL_MAX);

    // A block outside the list changes nothing but the forecast close.
    f.pane.SetForecastClose(1.0);
    f.pane.DeleteBasicBlock(5, 0);
    f.pane.DeleteBasicBlock(-1, 0);
    EXPECT_EQ(f.pane.GetBlockCount(), 2);
    EXPECT_EQ(f.pane.GetForecastClose(), DBL_MAX);
}

TEST(PaneBlocks, DeletingTheSpecialBlockLowersTheSpecialCount)
{
    // The pane has two ordinary blocks and gets one special block, so a count of 2 or 1 tells
    // which list is being read.
    PaneFixture f(2);
    f.pane.CreateCalcBlock(0, 0);
    // From here on GetBlockCount and DeleteBasicBlock work on the special blocks. The mode must be
    // set before the deletion, or ordinary block 0 would go instead.
    f.pane.SetAnalysisChart(1);
    f.pane.EventANALTool(1, new CANALDraw(), 0);
    ASSERT_EQ(f.pane.GetBlockCount(), 1);
    f.pane.DeleteBasicBlock(0, 0);
    EXPECT_EQ(f.pane.GetCalcBlock(0), nullptr);
    EXPECT_EQ(f.pane.GetBlockCount(), 0);
    EXPECT_EQ(f.pane.GetANALHistoryCount(1), 0);
    f.pane.SetAnalysisChart(0);
    EXPECT_EQ(f.pane.GetBlockCount(), 2); // the chart-object blocks keep their count
    f.pane.SetAnalysisChart(1);
    f.pane.DeleteBasicBlock(2, 0); // a slot above 1: nothing
    EXPECT_EQ(f.pane.GetBlockCount(), 0);
}

TEST(PaneBlocks, ClearingDataKeepsOrDropsUserLinesAndTools)
{
    // The mode decides about the user line alone: 0 keeps it and 1 drops it. Bars, calculated
    // values and tools go in both modes.
    for (int mode : {0, 1}) {
        PaneFixture f(1);
        f.Add(0, OBJECT_KIND_PRICE, 0, QStringLiteral("가격"));
        CObjectIndex* indicator = f.Add(0, OBJECT_KIND_INDICATOR, 2, QStringLiteral("MACD"));
        indicator->AddObjElement(QStringLiteral("MACD"), PST_CLOSE);
        indicator->AddObjLogicData(0, 1.5);
        f.Bars({20240102, 20240103, 20240104});
        f.Block(0).AddANALTool(new CANALDraw());
        f.pane.AddUserSubLine(3, QStringLiteral("지지선"), 100.0, 0, 0, 1, 1);
        f.pane.SetDelUserLineMode(mode);
        f.pane.ClearAllBlockData(1, 0);
        EXPECT_EQ(f.pane.GetUserLineInfoCount(), mode == 1 ? 0 : 1) << mode;
        EXPECT_EQ(f.pane.GetPacketTotSize(), 0) << mode;
        EXPECT_EQ(f.pane.GetStartIndex(), -1) << mode;
        EXPECT_EQ(f.pane.GetPacketSize(0), 0) << mode;
        // The pointer can still be used after the clearing because the object stays in its block
        // and loses only its values.
        EXPECT_EQ(indicator->GetObjPacketCount(0, PDT_CLOSE), 0) << mode;
        EXPECT_TRUE(f.Block(0).m_arrTool.isEmpty()) << mode;
        EXPECT_EQ(f.Block(0).m_arrObject.size(), 2) << mode; // descriptors stay
    }

    // Block flag 0 clears all main data with the tools.
    PaneFixture f(1);
    f.Block(0).AddANALTool(new CANALDraw());
    // The flag stays set for both clearings below: ClearBlockData drops the tool in spite of it,
    // while ClearAllMainData respects it.
    f.pane.SetANALPeriodChange(1);
    f.pane.ClearBlockData(0, 0, 0, 0);
    EXPECT_TRUE(f.Block(0).m_arrTool.isEmpty());
    f.Block(0).AddANALTool(new CANALDraw());
    f.pane.ClearAllMainData(0); // a period change keeps the tools
    EXPECT_EQ(f.Block(0).m_arrTool.size(), 1);
}

} // namespace
