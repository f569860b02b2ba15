// The pane's drawing tools: tools made from stored records into the block they name, the
// selected tool changed, copied and deleted, and the undo history of tool edits.
#include "PaneFixture.h"
#include "RecordingWindow.h"
#include "ToolEventSupport.h"
#include "pane/PaneToolLink.h"

#include "ChartKernel/ChartMessages.h"
#include "ChartPaint/ANALDraw.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Three blocks over five bars; only the middle block holds the price.
struct ToolsPane : PaneFixture {
    ToolsPane() : PaneFixture(3)
    {
        // The second and third numbers of each bar are its high and low, so the prices run from 5
        // to 55. The values Tool() gives its two points by default, 20 and 40, lie inside that
        // span.
        Candles({{11, 15, 5, 12}, {21, 25, 15, 22}, {31, 35, 25, 32}, {41, 45, 35, 42}, {51, 55, 45, 52}});
        Add(1, OBJECT_KIND_PRICE, 0, QStringLiteral("가격"))->AddObjElement(QStringLiteral("가격"), PST_OHLCV_EXTRA);
        for (int i = 0; i < 3; ++i)
            Block(i).m_rcBlock = CRect(0, 100 * i, 200, 100 * i + 100);
        // As the drawing pass finds it.
        Block(1).m_bHasPrice = 1;
        pane.SetOrderAccount(QStringLiteral("12345-01"));
        pane.SetOrderPassword(QStringLiteral("0000"));
    }

    // Puts a finished two-point tool straight into a block, without the mouse and without a
    // history entry, so tests that count history see just the edits they make themselves. The
    // returned pointer is the object in the block's list, not a copy: writing through it changes
    // the block's tool, and it must not be used after that tool is deleted.
    CANALDraw* Tool(int block, int kind, double y0 = 20.0)
    {
        auto* tool = new CANALDraw(pane.GetToolLink(), &memDC, ENANALToolType(kind), 1);
        tool->m_eANALPointType = GetANALPointClass(kind);
        tool->SetDataXIndex(0, 1);
        tool->SetDataYValue(0, y0);
        tool->SetDataXIndex(1, 3);
        tool->SetDataYValue(1, 40.0);
        // The pixel points are fixed numbers and are not worked out from the bars and values
        // above, so a test can check both pairs separately.
        tool->SetDataPoint(0, CPoint(30, 60));
        tool->SetDataPoint(1, CPoint(90, 40));
        Block(block).AddANALTool(tool);
        return tool;
    }

    // Keeps the list order, so a comparison with an expected list also fails when the right tools
    // stand in the wrong order.
    QList<int> Kinds(int block)
    {
        QList<int> kinds;
        for (const CANALDraw* tool : Block(block).m_arrTool)
            kinds.append(tool->m_eANALToolType);
        return kinds;
    }
};

} // namespace

TEST(ToolsInPane, StoredRecordsMakeTheirKindInTheBlockTheyName)
{
    struct Case {
        const char* name;
        std::function<void(CBasicBlock&)> add;
        int block; // -1: nothing made anywhere
        int kind;
    };
    // The block is a parameter because the same record serves an accepted case (block 2) and two
    // refused ones (3, one past the last block, and -1).
    const auto text = [](int block) {
        tagANALTextInfo record;
        record.nBlock = block;
        record.strText = QStringLiteral("지지선");
        return record;
    };
    // The rows give nKind as the raw number a record carries and expect the named constant, which
    // pins the pairing: 4 with the trend line, 17 with the price range, 69 with the order line.
    // Records without an nKind here are told apart by the Add method they go through, and the
    // arrow by its direction, where 2 means left.
    const Case cases[] = {
        {"arrow left", [](CBasicBlock& p) { tagANALArrowInfo r; r.nBlock = 2; r.nDirection = 2; p.AddANALToolArrowInfo(r, 1); }, 2, ANAL_TOOL_ARROW_LEFT},
        {"free line", [](CBasicBlock& p) { tagANALFreePointInfo r; r.nBlock = 0; p.AddANALToolMPointInfo(r, 1); }, 0, ANAL_TOOL_FREE_LINE},
        {"price range", [](CBasicBlock& p) { tagANALNExPointInfo r; r.nBlock = 2; r.nKind = 17; p.AddANALToolNExPointInfo(r, 1); }, 2, ANAL_TOOL_PRICE_RANGE},
        {"trend line", [](CBasicBlock& p) { tagANALNPointInfo r; r.nBlock = 0; r.nKind = 4; p.AddANALToolNPointInfo(r, 1); }, 0, ANAL_TOOL_TREND_LINE},
        {"horizontal line", [](CBasicBlock& p) { tagANALOnePointInfo r; r.nBlock = 2; r.nKind = 5; p.AddANALToolOnePointInfo(r, 1); }, 2, ANAL_TOOL_HORZ_LINE},
        {"order line, no block: the price block", [](CBasicBlock& p) { tagANALOrderInfo r; r.nKind = 69; r.nBlock = -1; r.dPrice = 30.0; p.AddANALToolOrderInfo(r, 1); }, 1, ANAL_TOOL_ORDER_LINE},
        {"signal, no block: the price block", [](CBasicBlock& p) { tagANALSignalInfo r; r.nBlock = -1; p.AddANALToolSignalInfo(r, 1); }, 1, ANAL_TOOL_SIGNAL},
        {"symbol", [](CBasicBlock& p) { tagANALSymbolInfo r; r.nBlock = 0; r.nSymbolIndex = 7; p.AddANALToolSymbolInfo(r, 1); }, 0, ANAL_TOOL_SYMBOL},
        {"text", [&](CBasicBlock& p) { p.AddANALToolTextInfo(text(2), 1); }, 2, ANAL_TOOL_TEXT},
        {"connected lines", [](CBasicBlock& p) { tagANALPointsInfo r; r.nBlock = 0; p.AddANALToolTurnInfo(r, 1); }, 0, ANAL_TOOL_POINTS_INFO},
        {"region info", [](CBasicBlock& p) { tagANALValueInfo r; r.nBlock = 2; r.nKind = 54; p.AddANALToolValueInfo(r, 1); }, 2, ANAL_TOOL_REGION_INFO},
        // Refused: a block past the list, a negative block without the price fallback, an
        // arrow direction outside the four.
        {"text past the blocks", [&](CBasicBlock& p) { p.AddANALToolTextInfo(text(3), 1); }, -1, 0},
        {"text without a block", [&](CBasicBlock& p) { p.AddANALToolTextInfo(text(-1), 1); }, -1, 0},
        {"arrow direction 4", [](CBasicBlock& p) { tagANALArrowInfo r; r.nDirection = 4; p.AddANALToolArrowInfo(r, 1); }, -1, 0},
    };
    for (const Case& c : cases) {
        // A new pane for each case, so that a tool made by one row cannot be counted in the next.
        ToolsPane f;
        c.add(f.pane);
        for (int b = 0; b < 3; ++b) {
            // All three blocks are compared, so a tool that lands in the wrong block fails twice:
            // once where it is missing and once where it is too many. With c.block at -1 no b
            // matches, and every block must stay empty.
            const QList<int> expected = b == c.block ? QList<int>{c.kind} : QList<int>{};
            EXPECT_EQ(f.Kinds(b), expected) << c.name << ", block " << b;
        }
        EXPECT_EQ(f.pane.GetANALHistoryCount(0), 0) << c.name << ": a stored tool is no edit";
    }

    // The record reaches the new tool; the value tools leave their block unselected.
    ToolsPane f;
    // Takes index 0 of block 2, so the text made next gets index 1. Reading tool 1 back then shows
    // that the record went to the new tool and not to the first one.
    f.Tool(2, ANAL_TOOL_TREND_LINE);
    f.pane.AddANALToolTextInfo(text(2), 1);
    EXPECT_EQ(f.pane.GetANALTextInfo(2, 1).strText, QStringLiteral("지지선"));
    // A selection is set beforehand so that the -1 expected at the end is a real change. The
    // record's nKind keeps its default, which makes a position box, while the region row above
    // sets 54.
    f.Block(0).m_nSelTool = 0;
    f.Tool(0, ANAL_TOOL_TREND_LINE);
    tagANALValueInfo position;
    position.nBlock = 0;
    f.pane.AddANALToolValueInfo(position, 1);
    EXPECT_EQ(f.Kinds(0), (QList<int>{ANAL_TOOL_TREND_LINE, ANAL_TOOL_POSITION_INFO}));
    EXPECT_EQ(f.Block(0).m_nSelTool, -1);
}

TEST(ToolsInPane, ChangesGoToTheSelectedToolOfTheFirstBlockWithOne)
{
    ToolsPane f;
    f.Tool(0, ANAL_TOOL_TEXT)->m_strTextString = QStringLiteral("가");
    f.Tool(2, ANAL_TOOL_TEXT)->m_strTextString = QStringLiteral("나");
    f.Tool(2, ANAL_TOOL_TEXT)->m_strTextString = QStringLiteral("다");
    // Starts from the tool's own record and alters the text alone. The record comes from tool 1 of
    // block 2, but ChangeANALTextInfo picks its target by selection, which is why the first call
    // below changes nothing.
    tagANALTextInfo record = f.pane.GetANALTextInfo(2, 1);
    record.strText = QStringLiteral("바뀜");

    f.pane.ChangeANALTextInfo(&record);
    EXPECT_EQ(f.pane.GetANALTextInfo(2, 1).strText, QStringLiteral("다")) << "no tool selected: nothing";

    // Blocks 0 and 1 have no selection, so the search reaches block 2 and changes its tool 1. The
    // neighbours in block 0 and at index 0 must keep their texts.
    f.Block(2).m_nSelTool = 1;
    f.pane.ChangeANALTextInfo(&record);
    EXPECT_EQ(f.pane.GetANALTextInfo(0, 0).strText, QStringLiteral("가"));
    EXPECT_EQ(f.pane.GetANALTextInfo(2, 0).strText, QStringLiteral("나"));
    EXPECT_EQ(f.pane.GetANALTextInfo(2, 1).strText, QStringLiteral("바뀜"));
    // Cleared so that the symbol selected next in block 0 is the one selection in the pane.
    f.Block(2).m_nSelTool = -1;

    // Symbol settings not applied are kept for the next symbol; no symbol changes.
    CANALDraw* symbol = f.Tool(0, ANAL_TOOL_SYMBOL);
    // The text tool added first holds index 0 of this block, so the symbol is tool 1.
    f.Block(0).m_nSelTool = 1;
    // The getter returns an owning pointer that is gone at the end of this statement, so the
    // number itself is copied out for the later comparison.
    const int before = f.pane.GetANALSymbolInfo(0, 1)->nSymbolIndex;
    tagANALSymbolInfo next;
    next.nSymbolIndex = 12;
    next.crTextColor = 0x0000FF;
    // With 0 as the second argument the settings are stored in the pane and the selected symbol
    // keeps its index; the same call with 1 below reaches the symbol as well.
    f.pane.ChangeANALSymbolInfo(&next, 0);
    EXPECT_EQ(f.pane.GetCurrentSymbolInfo().nSymbolIndex, 12);
    EXPECT_EQ(f.pane.GetCurrentSymbolInfo().crTextColor, 0x0000FFu);
    EXPECT_EQ(f.pane.GetANALSymbolInfo(0, 1)->nSymbolIndex, before);
    f.pane.ChangeANALSymbolInfo(&next, 1);
    EXPECT_EQ(f.pane.GetANALSymbolInfo(0, 1)->nSymbolIndex, 12) << "applied to the selected symbol";
    // The same pointer still stands in the list: the change was written into the existing tool and
    // did not replace it.
    EXPECT_EQ(f.Block(0).m_arrTool.at(1), symbol);
}

TEST(ToolsInPane, CopyIsTenStepsHigherSelectedAndUndoneAlone)
{
    ToolsPane f;
    // The price range in view: the block's value of one pixel is the copy's step.
    f.Block(1).m_dPriceYMax = 60.0;
    f.Block(1).m_dPriceYMin = 0.0;
    // The step is read from the pane instead of being written as a number, so the expected values
    // below follow the block's height and price range. It must be above zero, or a copy that had
    // not moved would pass too.
    const double step = f.pane.Get1StepYValue(1);
    ASSERT_GT(step, 0.0);
    EXPECT_EQ(step, f.Block(1).Get1StepYValue());
    CANALDraw* original = f.Tool(1, ANAL_TOOL_TREND_LINE);
    EXPECT_EQ(f.pane.CopyANALSELTool(), 0) << "nothing selected";

    f.Block(1).m_nSelTool = 0;
    ASSERT_EQ(f.pane.CopyANALSELTool(), 1);
    ASSERT_EQ(f.Block(1).m_arrTool.size(), 2);
    const CANALDraw* copy = f.Block(1).m_arrTool.at(1);
    EXPECT_EQ(f.Block(1).m_nSelTool, 1);
    // Both points rise by the same ten steps, 20 and 40 each plus 10 * step, so the line keeps its
    // slope.
    EXPECT_DOUBLE_EQ(copy->GetDataYValue(0), 20.0 + 10 * step);
    EXPECT_DOUBLE_EQ(copy->GetDataYValue(1), 40.0 + 10 * step);
    EXPECT_EQ(copy->GetDataPoint(0), CPoint(30, 70));
    EXPECT_EQ(copy->GetDataPoint(1), CPoint(90, 50));
    EXPECT_EQ(f.pane.GetANALEventType(), 0);

    // Event 4 is the undo. It works from the history, so it is given neither a tool nor an index.
    f.pane.EventANALTool(4, nullptr, -1);
    ASSERT_EQ(f.Block(1).m_arrTool.size(), 1);
    // Comparing the pointer shows that undo took the copy away and left the original object, with
    // its value of 20, in place.
    EXPECT_EQ(f.Block(1).m_arrTool.at(0), original);
    EXPECT_DOUBLE_EQ(original->GetDataYValue(0), 20.0);

    // An order line is never copied.
    f.Tool(1, ANAL_TOOL_ORDER_LINE);
    // The order line is selected here, so the 0 below comes from its kind and not from a missing
    // selection as in the first call.
    f.Block(1).m_nSelTool = 1;
    EXPECT_EQ(f.pane.CopyANALSELTool(), 0);
    EXPECT_EQ(f.Block(1).m_arrTool.size(), 2);
}

TEST(ToolsInPane, UndoAfterAddDeleteChangeAndMoveRestoresTheTools)
{
    // Declared before the pane and therefore destroyed after it, so the window handle given to the
    // pane stays valid for the pane's whole life.
    RecordingWindow control;
    ToolsPane f;
    f.pane.SetParentCtrl(control.hwnd);
    CANALDraw* first = f.Tool(0, ANAL_TOOL_TREND_LINE, 20.0);
    f.Tool(0, ANAL_TOOL_HORZ_LINE, 30.0);
    // Lists the first point's value of each tool in block 0. The tools are made with different
    // values (20, 30, 50), so the list tells which tools are there and in what order.
    const auto values = [&] {
        QList<double> out;
        for (const CANALDraw* tool : f.Block(0).m_arrTool)
            out.append(tool->GetDataYValue(0));
        return out;
    };
    const QList<double> start = values();

    // Added: the block's tool as it was added goes into the history; undo takes it away.
    CANALDraw* added = f.Tool(0, ANAL_TOOL_TEXT, 50.0);
    // Tool() leaves no history, so this call is what records the addition and posts the one event
    // expected next. Without it the undo below would have nothing to take away.
    f.Block(0).CloneANALTool(added, 0);
    EXPECT_EQ(ToolEventsPosted(control), 1);
    f.pane.EventANALTool(4, nullptr, -1);
    EXPECT_EQ(values(), start);

    // Deleted: the selected tool comes back (at the end of the list).
    f.Block(0).m_nSelTool = 0;
    // The first argument chooses between one tool (0) and all tools (1). For one tool, the second
    // chooses the selected one (0) or the last one that is not an order line (1).
    ASSERT_EQ(f.pane.DeleteANALList(0, 0), 1);
    EXPECT_EQ(values(), QList<double>{30.0});
    f.pane.EventANALTool(4, nullptr, -1);
    // From {20, 30} the deletion of index 0 leaves {30}, and undo appends the saved tool, giving
    // {30, 20}. The steps below count on this new order.
    EXPECT_EQ(values(), (QList<double>{30.0, 20.0}));
    EXPECT_EQ(f.Kinds(0), (QList<int>{ANAL_TOOL_HORZ_LINE, ANAL_TOOL_TREND_LINE}));

    // About to change (no tool given: the selected one is saved), then changed.
    f.Block(0).m_nSelTool = 1;
    f.Block(0).m_nSelToolPart = 0;
    // Event 2 saves the selected tool as it is now, so it has to come before the value is altered.
    // Here 20 is saved, the tool goes to 99, and undo brings 20 back at the same index.
    f.pane.EventANALTool(2, nullptr, 0);
    f.Block(0).m_arrTool.at(1)->SetDataYValue(0, 99.0);
    f.pane.EventANALTool(4, nullptr, -1);
    EXPECT_EQ(values(), (QList<double>{30.0, 20.0}));

    // Moved: the tool that moved takes its place back; the block's newest tool stays.
    f.Block(0).m_nSelTool = 0;
    // Event 3 is sent after the move, when the tool no longer holds its old place, so the caller
    // must take a copy beforehand and pass it in. Tool 0 goes from 30 to 35 and back to 30, and
    // the order of the list does not change.
    auto* before = new CANALDraw();
    before->CopyANALDraw(f.Block(0).m_arrTool.at(0), 0);
    f.Block(0).m_arrTool.at(0)->SetDataYValue(0, 35.0);
    f.pane.EventANALTool(3, before, 0);
    f.pane.EventANALTool(4, nullptr, -1);
    EXPECT_EQ(values(), (QList<double>{30.0, 20.0}));
    EXPECT_EQ(f.Kinds(0), (QList<int>{ANAL_TOOL_HORZ_LINE, ANAL_TOOL_TREND_LINE}));

    EXPECT_EQ(f.pane.GetANALHistoryCount(0), 0);
    // Four recorded edits (add, delete, change, move) make four events, so the four undos in
    // between posted none of their own.
    EXPECT_EQ(ToolEventsPosted(control), 4);
    f.pane.EventANALTool(4, nullptr, -1);
    EXPECT_EQ(values(), (QList<double>{30.0, 20.0})) << "an empty history undoes nothing";
    (void)first;
}

TEST(ToolsInPane, AFrameRecordsNoHistoryAndPostsNothing)
{
    RecordingWindow control;
    ToolsPane f;
    f.pane.SetParentCtrl(control.hwnd);
    f.pane.SetChartFrameType(1);
    f.Tool(0, ANAL_TOOL_TREND_LINE);
    f.Tool(0, ANAL_TOOL_TREND_LINE);
    f.Block(0).m_nSelTool = 1;
    // Copying and deleting still work on a frame: the block goes from two tools to three and back
    // to two.
    ASSERT_EQ(f.pane.CopyANALSELTool(), 1);
    ASSERT_EQ(f.pane.DeleteANALList(0, 1), 1);
    EXPECT_EQ(f.pane.GetANALHistoryCount(0), 0);
    EXPECT_EQ(ToolEventsPosted(control), 0);
    f.pane.EventANALTool(4, nullptr, -1);
    // Had the deletion been recorded, undo would have brought the third tool back, so a size of 2
    // shows that the history was not used.
    EXPECT_EQ(f.Block(0).m_arrTool.size(), 2) << "nothing is undone either";
}

TEST(ToolsInPane, DeletingOneOrAllTools)
{
    // Order lines are never the last tool deleted one by one.
    ToolsPane orders;
    orders.Tool(1, ANAL_TOOL_ORDER_LINE);
    EXPECT_EQ(orders.pane.DeleteANALList(0, 1), 0);
    EXPECT_EQ(orders.pane.DeleteANALList_PriceBlock(0, 1), 0);
    EXPECT_EQ(orders.Block(1).m_arrTool.size(), 1);

    // The last tool that is not an order line of the first block holding one goes; the
    // selection moves to the block's last remaining tool that is not an order line.
    ToolsPane f;
    f.Tool(1, ANAL_TOOL_TREND_LINE);
    f.Tool(1, ANAL_TOOL_HORZ_LINE);
    f.Tool(1, ANAL_TOOL_ORDER_LINE);
    f.Tool(2, ANAL_TOOL_TEXT);
    // Block 0 is empty, so block 1 is the first candidate. Its last tool is an order line and is
    // passed over, the horizontal line goes, and the selection lands on index 0, the trend line.
    // The text in block 2 is not touched.
    ASSERT_EQ(f.pane.DeleteANALList(0, 1), 1);
    EXPECT_EQ(f.Kinds(1), (QList<int>{ANAL_TOOL_TREND_LINE, ANAL_TOOL_ORDER_LINE}));
    EXPECT_EQ(f.Block(1).m_nSelTool, 0);
    EXPECT_EQ(f.Kinds(2), QList<int>{ANAL_TOOL_TEXT});
    EXPECT_EQ(f.pane.GetANALEventType(), 1);

    // A block left without tools has no selection.
    f.Block(1).m_nSelTool = -1;
    f.Block(2).m_nSelTool = 0;
    f.Block(2).m_nSelToolPart = 2;
    ASSERT_EQ(f.pane.DeleteANALList(0, 0), 1);
    EXPECT_TRUE(f.Block(2).m_arrTool.isEmpty());
    EXPECT_EQ(f.Block(2).m_nSelTool, -1);
    EXPECT_EQ(f.Block(2).m_nSelToolPart, -1);
    EXPECT_EQ(f.pane.DeleteANALList(0, 0), 0) << "no tool selected";

    // The price block alone keeps the history when all its tools go.
    ASSERT_EQ(f.pane.GetANALHistoryCount(0), 2);
    // Deleting all returns 0 even though the trend line goes, so the return value does not tell
    // whether tools were removed. The list has to be looked at instead.
    EXPECT_EQ(f.pane.DeleteANALList_PriceBlock(1, 1), 0);
    EXPECT_EQ(f.Kinds(1), QList<int>{ANAL_TOOL_ORDER_LINE}) << "the price block keeps its order lines";
    EXPECT_EQ(f.pane.GetANALHistoryCount(0), 2);

    // Every block's tools and the history.
    f.Tool(0, ANAL_TOOL_TREND_LINE);
    // Unlike the price-block call above, this one takes the order line too, and it empties the
    // history, so these deletions cannot be undone.
    EXPECT_EQ(f.pane.DeleteANALList(1, 0), 0);
    for (int b = 0; b < 3; ++b)
        EXPECT_TRUE(f.Block(b).m_arrTool.isEmpty()) << b;
    EXPECT_EQ(f.pane.GetANALHistoryCount(0), 0);
}

TEST(ToolsInPane, HandedOutListsAreFreedByThePane)
{
    ToolsPane f;
    f.Tool(1, ANAL_TOOL_TREND_LINE);
    f.Tool(1, ANAL_TOOL_TEXT);
    QList<CANALDraw*>* copies = f.pane.GetANALNewObjectList();
    ASSERT_NE(copies, nullptr);
    // An empty entry is added because the freeing loop must get past a null pointer in the list.
    copies->append(nullptr);
    // Frees the list as well as the tools in it, so copies must not be touched after this line.
    EXPECT_EQ(f.pane.DeleteANALObjectLists(copies), 1);
    EXPECT_EQ(f.pane.DeleteANALObjectLists(nullptr), 0);

    f.pane.SetAnalysisChart(1);
    // The list is empty, and since the pane refuses it, it still belongs to the test, which
    // deletes it below.
    auto* kept = new QList<CANALDraw*>;
    EXPECT_EQ(f.pane.DeleteANALObjectLists(kept), 0) << "an analysis-chart pane frees nothing";
    delete kept;
}
