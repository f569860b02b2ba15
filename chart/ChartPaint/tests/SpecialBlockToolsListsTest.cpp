// The special-chart block's lists: tools copied and deleted with their events in the pane's
// undo history, the Delete key on a selected element, the value axes and the object list.
#include "SpecialPassFixture.h"

#include "ToolEventSupport.h"

#include "axes/YLayer.h"
#include "pane/PaneToolLink.h"

#include "ChartPaint/ANALDraw.h"

#include <gtest/gtest.h>

#include <functional>

TEST(SpecialBlockToolsLists, CopiesAndDeletionsReportToTheUndoHistory)
{
    // Declared before the pane so that it is destroyed after it, and the window handle stays valid
    // as long as the pane may post to it.
    RecordingWindow control;
    SpecialPassPane f;
    f.pane.SetParentCtrl(control.hwnd);
    CCalcBlock& b = *f.block;
    // A tool on the stack that the block must never take over. Copying has to create a tool of the
    // block's own, since the block deletes the tools in its list.
    CANALDraw source(f.pane.GetToolLink(), &f.memDC, ENANALToolType(1), 1);
    source.SetDataXIndex(0, 2);
    source.SetDataYValue(0, 104.0);
    source.SetDataXIndex(1, 6);
    source.SetDataYValue(1, 107.0);
    // A stored tool that never got a point.
    CANALDraw empty(f.pane.GetToolLink(), &f.memDC, ENANALToolType(1), 1);

    // The counts are totals after the step and not changes made by it, because the steps run one
    // after another on the same block.
    struct Step {
        const char* what;
        std::function<int()> run; // its answer, -2 for none
        int answer;
        int tools;
        int selected;
        int events;
    };
    // Flag 0 reports to the history and flag 1 stays quiet, so the event total rises only at the
    // first copy, the copy of the selected tool and the deletion of the first tool. A copy becomes
    // the selected tool. A refused call, with no source, no points or an index past the list,
    // changes neither the list nor the total.
    const Step steps[] = {
        {"no source", [&] { return b.CopyANALTool(nullptr, 0); }, 0, 0, -1, 0},
        {"a source without points", [&] { return b.CopyANALTool(&empty, 0); }, 0, 0, -1, 0},
        {"a copy", [&] { return b.CopyANALTool(&source, 0); }, 1, 1, 0, 1},
        {"a quiet copy (the history's own)", [&] { return b.CopyANALTool(&source, 1); }, 1, 2, 1, 1},
        {"the selected one copied", [&] { return b.CopyANALSELTool(); }, 1, 3, 2, 2},
        {"an index past the list", [&] { return b.DeleteANALTool(3, 0); }, 0, 3, 2, 2},
        {"the selected last one, quietly", [&] { b.DeleteSelANALTool(1); return -2; }, -2, 2, 1, 2},
        {"the first one", [&] { return b.DeleteANALTool(0, 0); }, 1, 1, 1, 3},
        {"the last one, quietly", [&] { b.DeleteLastANALTool(1); return -2; }, -2, 0, -1, 3},
        {"nothing selected to copy", [&] { return b.CopyANALSELTool(); }, 0, 0, -1, 3},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        // The step runs inside this check, so it has to stay ahead of the ones that look at its
        // effects.
        EXPECT_EQ(s.run(), s.answer);
        EXPECT_EQ(b.m_arrTool.size(), s.tools);
        EXPECT_EQ(b.m_nSelANAL, s.selected);
        EXPECT_EQ(ToolEventsPosted(control), s.events);
    }

    // A copy is the block's own tool at the source's points.
    b.CopyANALTool(&source, 1);
    // The steps above end with an empty list, so the one tool found here is the new copy.
    ASSERT_EQ(b.m_arrTool.size(), 1);
    const CANALDraw* copy = b.m_arrTool.first();
    EXPECT_NE(copy, &source);
    EXPECT_EQ(copy->m_eANALToolType, 1);
    EXPECT_EQ(copy->GetDataXIndex(1), 6);
    EXPECT_EQ(copy->GetDataYValue(1), 107.0);
    EXPECT_EQ(copy->m_nBlockIndex, 0);
}

// The key hides one line by giving it the hidden style and removes nothing. It answers 0 when it
// hid a line and -1 when there was nothing to hide.
TEST(SpecialBlockToolsLists, DeleteKeyHidesOnlyASelectedElement)
{
    SpecialPassPane f;
    CObjectIndex* indicator = f.Indicator(0, {1.0, 2.0});
    indicator->AddObjElement(QStringLiteral("b"), PST_CLOSE);
    struct Case {
        const char* what;
        int object;  // selected position, -1 none
        int element; // its selected element
        int answer;
        int hidden; // the element hidden afterwards, -1 none
    };
    // The order matters, because one indicator serves all the cases. The last one finds the second
    // line already hidden by the case before, so the answer is -1 while the line stays hidden.
    const Case cases[] = {
        {"no selection", -1, -1, -1, -1},
        {"the whole object", 0, 1000, -1, -1},
        {"an element past the list", 0, 7, -1, -1},
        {"the second line", 0, 1, 0, 1},
        {"the second line again", 0, 1, -1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        f.block->SetSelectedObject(c.object);
        indicator->SetElmSelectedIndex(c.element);
        EXPECT_EQ(f.block->DeleteKeyEvent(), c.answer);
        // Both lines are looked at each time, so hiding the wrong one would be noticed as well.
        for (int e = 0; e < 2; ++e)
            EXPECT_EQ(indicator->GetObjElement(e)->GetLineStyle() == LINE_STYLE_HIDDEN, e == c.hidden) << e;
    }
}

TEST(SpecialBlockToolsLists, AxesAndObjectsOfTheBlock)
{
    SpecialPassPane f;
    CCalcBlock* second = f.pane.CreateCalcBlock(1, 0);
    ASSERT_TRUE(second);
    // The axes are made twice on the same block, so the second round also covers replacing axes
    // that already exist. The mode changes, but a left and a right axis are there either way.
    for (int axes : {2, 0}) {
        second->CreateYLayer(axes);
        EXPECT_EQ(second->m_nYLayerMode, axes);
        ASSERT_TRUE(second->m_pLeftYLayer && second->m_pRightYLayer) << "both axes always exist";
        EXPECT_NE(second->m_pLeftYLayer, second->m_pRightYLayer);
        EXPECT_EQ(second->m_pLeftYLayer->m_nSide, 0);
        EXPECT_EQ(second->m_pRightYLayer->m_nSide, 1);
        EXPECT_EQ(second->m_pLeftYLayer->m_nBlockIndex, 1);
        EXPECT_EQ(second->m_pRightYLayer->m_nBlockIndex, 1);
    }

    CCalcBlock& b = *f.block;
    f.Add(OBJECT_KIND_PRICE, 0, QStringLiteral("가격차트"));
    f.Add(OBJECT_KIND_CYCLE, 0, QStringLiteral("2022"));
    f.Indicator(0);
    f.Add(OBJECT_KIND_CYCLE, 0, QStringLiteral("2023"));
    // Reads the live list at each call, so the same helper serves before and after a deletion.
    const auto kinds = [&] {
        QList<int> list;
        for (const CObjectIndex* object : b.m_arrObject)
            list << object->GetObjectKindType();
        return list;
    };
    // The two calls are opposites. The first removes every object of the given kind, here both
    // cycle items, and the second removes every object of another kind, which takes the indicator
    // and leaves the price.
    b.DeleteKindObj(OBJECT_KIND_CYCLE);
    EXPECT_EQ(kinds(), (QList<int>{0, 2}));
    b.DeleteOtherKindObj(OBJECT_KIND_PRICE);
    EXPECT_EQ(kinds(), (QList<int>{0}));

    // Together with the price object that is left, the tool and the axes give DeleteBlockAll
    // something to clear in each list. Otherwise the checks below could pass on lists that were
    // empty from the start.
    CANALDraw source(f.pane.GetToolLink(), &f.memDC, ENANALToolType(1), 1);
    source.SetDataXIndex(0, 2);
    b.CopyANALTool(&source, 1);
    b.CreateYLayer(0);
    b.DeleteBlockAll();
    EXPECT_TRUE(b.m_arrObject.isEmpty());
    EXPECT_TRUE(b.m_arrTool.isEmpty());
    EXPECT_FALSE(b.m_pLeftYLayer || b.m_pRightYLayer);
    EXPECT_EQ(b.m_nSelObject, -1);
}
