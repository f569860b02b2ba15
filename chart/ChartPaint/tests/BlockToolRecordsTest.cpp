// The records of a block's tools (read for the dialogs and for saving, written back with
// the snap rule), the block's list operations and the pane's tool queries.
#include "ToolBlockFixture.h"

#include "RecordingWindow.h"

#include "ChartKernel/ChartMessages.h"
#include "ChartPaint/ToolRecordRead.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <gtest/gtest.h>

#include <memory>

// One cross line serves all rows, and every expected value differs from the one before it, so a
// write that changed nothing fails in its own row. Only the Y value is derived from the snap;
// index, X value and snap type must be stored exactly as the record gives them.
TEST(BlockToolRecords, WrittenPointsTakeTheirValueBySnap)
{
    ToolBlockFixture f;
    CDrawBlock& block = f.Block(0);
    // The user scale is what the two axis snaps read: their rows carry 7.0 in the record but must
    // end at 60 and -5.
    block.m_dUserYMax = 60;
    block.m_dUserYMin = -5;
    CANALDraw* cross = f.AddTool(0, ANAL_TOOL_CROSS_LINE);
    const struct {
        int snap;
        int index;
        double recordValue;
        double expected;
    } rows[] = {
        {ANAL_SNAP_CLOSE, 2, 0.0, 32},   // the bar's close, whatever the record says
        {ANAL_SNAP_NONE, 2, 0.0, 0.0},   // a free point keeps the record's value
        {ANAL_SNAP_OPEN, 0, 0.0, 11},
        {ANAL_SNAP_HIGH, 1, 0.0, 25},
        {ANAL_SNAP_LOW, 4, 0.0, 45},
        {ANAL_SNAP_AXIS_MAX, 3, 7.0, 60}, // the current scale's top and bottom
        {ANAL_SNAP_AXIS_MIN, 3, 7.0, -5},
        {9, 3, 7.5, 7.5},                 // an unknown snap is a free point
    };
    for (const auto& row : rows) {
        tagANALOnePointInfo record;
        record.points.nSnapType[0] = row.snap;
        record.points.nXIndex[0] = row.index;
        // X value and index differ by one on purpose, so a writer that mixed up the two fields
        // would be caught.
        record.points.dXValue[0] = row.index + 1.0;
        record.points.dYValue[0] = row.recordValue;
        ASSERT_EQ(block.SetANALOnePointInfo(&record, 0), 1);
        EXPECT_EQ(cross->GetDataYValue(0), row.expected) << "snap " << row.snap;
        EXPECT_EQ(cross->GetDataXIndex(0), row.index);
        EXPECT_EQ(cross->GetDataXValue(0), row.index + 1.0);
        EXPECT_EQ(cross->GetDataSnapType(0), row.snap);
    }
}

// A refused write returns 0 and must leave every tool as it was; that is why both texts are
// checked after the three refusals.
TEST(BlockToolRecords, WritesGoOnlyToAToolOfTheList)
{
    ToolBlockFixture f;
    CDrawBlock& block = f.Block(0);
    CANALDraw* first = f.AddTool(0, ANAL_TOOL_TEXT);
    CANALDraw* second = f.AddTool(0, ANAL_TOOL_TEXT);
    tagANALTextInfo record;
    record.strText = QStringLiteral("메모");

    EXPECT_EQ(block.SetANALTextInfo(&record, -1), 0) << "nothing selected";
    // Valid places are 0 and 1. GetANALToolType answers for the compare base line one past the
    // end, but a text record must not be written there.
    EXPECT_EQ(block.SetANALTextInfo(&record, 2), 0) << "the list holds two";
    EXPECT_EQ(block.SetANALTextInfo(nullptr, 0), 0);
    EXPECT_TRUE(first->m_strTextString.isEmpty());
    EXPECT_TRUE(second->m_strTextString.isEmpty());

    // The second tool is selected, not the first, so that -1 taken as index 0 would show up in the
    // wrong text.
    block.m_nSelTool = 1;
    EXPECT_EQ(block.SetANALTextInfo(&record, -1), 1) << "negative: the selected tool";
    EXPECT_EQ(second->m_strTextString, record.strText);
    EXPECT_TRUE(first->m_strTextString.isEmpty());
    EXPECT_EQ(block.SetANALTextInfo(&record, 0), 1);
    EXPECT_EQ(first->m_strTextString, record.strText);
}

// The tools pile up in one list here and are addressed by their place in it, so the order of the
// AddTool calls matters to every index below.
TEST(BlockToolRecords, RecordsReadBackWhatTheToolsHold)
{
    ToolBlockFixture f;
    CDrawBlock& block = f.Block(0);
    // Puts point k on the k-th bar given, with the value 10 * (k + 1): {0, 1, 3} gives bars 0, 1,
    // 3 with 10, 20, 30. Different bars per point make it visible which point a record has picked.
    auto place = [](CANALDraw* tool, std::initializer_list<int> indexes) {
        int k = 0;
        for (int index : indexes) {
            tool->SetDataXIndex(k, index);
            tool->SetDataYValue(k, 10.0 * (k + 1));
            ++k;
        }
        return tool;
    };

    // A trend line's alert value is a whole number in the record; the written record keeps
    // the whole number.
    CANALDraw* trend = place(f.AddTool(0, ANAL_TOOL_TREND_LINE), {0, 1, 2});
    trend->m_dValueInterval = 2.7;
    tagANALNPointInfo lines = block.GetANALNPointInfo(0);
    EXPECT_EQ(lines.nKind, ANAL_TOOL_TREND_LINE);
    // The fraction is cut, not rounded: 2.7 reads as 2. dValueInterval in the same record still
    // holds the full 2.7.
    EXPECT_EQ(lines.alert.nOrderValue, 2);
    EXPECT_EQ(lines.dValueInterval, 2.7);
    EXPECT_EQ(lines.points.nXIndex[1], 1);
    // The tool did get bar 2 for a third point, but the record hides it because the kind uses only
    // two.
    EXPECT_EQ(lines.points.nXIndex[2], ANAL_NO_X_INDEX) << "a trend line has two points";
    // Reading a record and writing it back unchanged is not neutral: the writer takes the
    // whole-number alert value, so 2.7 becomes 2.0 in the tool.
    ASSERT_EQ(block.SetANALNPointInfo(&lines, 0), 1);
    EXPECT_EQ(trend->m_dValueInterval, 2.0);

    // Three points: the three-click tools and the two-point kinds with a third anchor.
    for (int kind : {ANAL_TOOL_ANDREW_PITCHFORK, ANAL_TOOL_DOUBLE_TREND, ANAL_TOOL_STD_ERROR}) {
        place(f.AddTool(0, kind), {0, 1, 3});
        // The tool just added is the last of the list, whatever was added before it.
        EXPECT_EQ(block.GetANALNPointInfo(int(block.m_arrTool.size()) - 1).points.nXIndex[2], 3) << kind;
    }

    // Which point a record's second entry carries.
    const int text = int(block.m_arrTool.size());
    // The index was taken before this tool was added, so it is the text box's own place. The
    // position and region boxes follow at +1 and +2, which holds only while nothing else is added
    // in between.
    place(f.AddTool(0, ANAL_TOOL_TEXT), {0, 1, 4});
    EXPECT_EQ(block.GetANALTextInfo(text).points.nXIndex[1], 4) << "a text box's point 2";
    place(f.AddTool(0, ANAL_TOOL_POSITION_INFO), {0, 1, 4});
    EXPECT_EQ(block.GetANALValueInfo(text + 1).points.nXIndex[1], 4) << "a position box's point 2";
    place(f.AddTool(0, ANAL_TOOL_REGION_INFO), {0, 1, 4});
    // All three boxes were placed on bars 0, 1, 4, so 4 means the entry came from point 2 and 1
    // that it came from point 1. SetANALValueInfo has to use the same mapping when writing.
    EXPECT_EQ(block.GetANALValueInfo(text + 2).points.nXIndex[1], 1) << "a region box's point 1";

    // Arrows: the direction from the kind, the text colour as a one-point line's colour.
    CANALDraw* arrow = f.AddTool(0, ANAL_TOOL_ARROW_LEFT);
    arrow->m_crTextColor = 0x00FF00;
    const int arrowAt = int(block.m_arrTool.size()) - 1;
    // The same arrow is read through two kinds of record; the readers do not insist on the record
    // type that belongs to the tool.
    EXPECT_EQ(block.GetANALArrowInfo(arrowAt).nDirection, 2);
    EXPECT_EQ(block.GetANALOnePointInfo(arrowAt).crColor, COLORREF(0x00FF00));

    // Symbols by their text; a text that is none of the marks reads -1, and -1 written back
    // keeps the text.
    CANALDraw* symbol = f.AddTool(0, ANAL_TOOL_SYMBOL);
    const int symbolAt = int(block.m_arrTool.size()) - 1;
    symbol->m_strTextString = QStringLiteral("★");
    // This reader hands out an owned pointer where the others return the record by value.
    EXPECT_EQ(block.GetANALSymbolInfo(symbolAt)->nSymbolIndex, 33);
    // The whole text has to equal a mark. Two stars are not the star of index 33, though they
    // begin with it.
    symbol->m_strTextString = QStringLiteral("★★");
    std::unique_ptr<tagANALSymbolInfo> unknown = block.GetANALSymbolInfo(symbolAt);
    EXPECT_EQ(unknown->nSymbolIndex, -1);
    // The write still reports success with index -1; only the text is left alone. Without this,
    // saving a dialog would wipe a text that is not in the list of marks.
    ASSERT_EQ(block.SetANALSymbolInfo(unknown.get(), symbolAt), 1);
    EXPECT_EQ(symbol->m_strTextString, QStringLiteral("★★"));
    unknown->nSymbolIndex = 21;
    block.SetANALSymbolInfo(unknown.get(), symbolAt);
    EXPECT_EQ(symbol->m_strTextString, QStringLiteral("●"));

    // Turning points: none gives a null array; each turn point one entry, with the tool's
    // first snap on the connected lines.
    CANALDraw* points = f.AddTool(0, ANAL_TOOL_POINTS_INFO);
    const int pointsAt = int(block.m_arrTool.size()) - 1;
    tagANALPointsInfo none = block.GetANALTurnsInfo(pointsAt);
    EXPECT_EQ(none.nPointCount, 0);
    EXPECT_EQ(none.pPoints, nullptr);
    points->SetDataSnapType(0, ANAL_SNAP_CLOSE);
    // The fourth argument is the bar index, the fifth the Y value and the sixth the X value: 3,
    // 42.0 and 4.0 of the second call come back below as nXIndex, dYValue and dXValue of entry 1.
    points->GetANALElement()->AddTurnElement(5, 6, 0, 1, 22.0, 2.0, 0);
    points->GetANALElement()->AddTurnElement(7, 8, 0, 3, 42.0, 4.0, 0);
    tagANALPointsInfo turns = block.GetANALTurnsInfo(pointsAt);
    ASSERT_EQ(turns.nPointCount, 2);
    EXPECT_EQ(turns.pPoints[1].nXIndex[0], 3);
    EXPECT_EQ(turns.pPoints[1].dYValue[0], 42.0);
    EXPECT_EQ(turns.pPoints[1].dXValue[0], 4.0);
    EXPECT_EQ(turns.pPoints[0].nSnapType[0], ANAL_SNAP_CLOSE);
    // The same tool read as a free line: equal points, but the tool's close snap must not be
    // passed on to them.
    tagANALFreePointInfo free = block.GetANALMPointInfo(pointsAt);
    ASSERT_EQ(free.nPointCount, 2);
    EXPECT_EQ(free.pPoints[0].nSnapType[0], ANAL_SNAP_NONE) << "a free line's turn points have no snap";
    // The point arrays belong to the caller once the record is returned and have to be released
    // with delete[].
    delete[] turns.pPoints;
    delete[] free.pPoints;

    // The readers have no error result. A caller can tell a missing tool only by the default
    // values in the record.
    EXPECT_EQ(block.GetANALTextInfo(99).nBlock, tagANALTextInfo().nBlock) << "outside the list: the defaults";
}

// The number of points decides what a write does: an equal number keeps the existing turn points,
// a different one replaces them by the record's entries.
TEST(BlockToolRecords, ConnectedLinesKeepTheirPlacesUnlessTheirNumberChanges)
{
    ToolBlockFixture f;
    CDrawBlock& block = f.Block(0);
    CANALDraw* points = f.AddTool(0, ANAL_TOOL_POINTS_INFO);
    // The turn points sit on bars 1 and 3 while the record names bars 0 and 4, so the bar found
    // after a write tells which side won.
    points->GetANALElement()->AddTurnElement(5, 6, 0, 1, 0.0, 2.0, 0);
    points->GetANALElement()->AddTurnElement(7, 8, 0, 3, 0.0, 4.0, 0);

    // The entries live on the stack: the write may read them but must not free them or keep the
    // pointer.
    tagANALDataPoints entries[2];
    entries[0].nSnapType[0] = ANAL_SNAP_HIGH;
    entries[0].nXIndex[0] = 0;
    entries[1].nXIndex[0] = 4;
    tagANALPointsInfo record;
    record.nPointCount = 2;
    record.pPoints = entries;
    ASSERT_EQ(block.SetANALPointsInfo(&record, 0), 1);
    // This reference is used across both writes, so a rebuild has to refill the tool's element in
    // place; a new element would leave it dangling.
    const CAnalysisElement& turns = *points->GetANALElement();
    ASSERT_EQ(turns.GetTurnElementCount(), 2);
    // Two entries against two turn points: the second stays on bar 3 and does not move to the
    // record's bar 4, and its value stays 0.0.
    EXPECT_EQ(turns.GetTurnElement(1)->m_nPointNumber, 3) << "as many points: the places stay";
    EXPECT_EQ(turns.GetTurnElement(1)->m_nX, 7);
    EXPECT_EQ(turns.GetTurnElement(1)->m_dYValue, 0.0);
    EXPECT_EQ(points->m_bContinueInfoPoints, 0);

    // One entry against two turn points forces the rebuild. Only the first entry is read: bar 0
    // with the high snap gives that bar's high, 15.0, although the entry itself holds no such
    // value.
    record.nPointCount = 1;
    block.SetANALPointsInfo(&record, 0);
    ASSERT_EQ(turns.GetTurnElementCount(), 1) << "another number: rebuilt from the record";
    EXPECT_EQ(turns.GetTurnElement(0)->m_nPointNumber, 0);
    EXPECT_EQ(turns.GetTurnElement(0)->m_dYValue, 15.0);
}

// Both boxes get the same record, which asks for bar 1 with the close snap; only the kind of the
// tool makes the difference.
TEST(BlockToolRecords, PositionBoxHeldOnTheLastBar)
{
    ToolBlockFixture f;
    CDrawBlock& block = f.Block(0);
    CANALDraw* position = f.AddTool(0, ANAL_TOOL_POSITION_INFO);
    CANALDraw* region = f.AddTool(0, ANAL_TOOL_REGION_INFO);
    tagANALValueInfo record;
    record.bItem[3] = 1;
    record.points.nXIndex[1] = 1;
    record.points.nSnapType[1] = ANAL_SNAP_CLOSE;
    ASSERT_EQ(block.SetANALValueInfo(&record, 0), 1);
    // The record's second entry lands in the third point here, as it does when the box is read.
    // The bar must be moved to the last one before the snap is applied, or the value would be 22,
    // the close of bar 1, and not 52.
    EXPECT_EQ(position->GetDataXIndex(CANALDraw::THIRD), 4);
    EXPECT_EQ(position->GetDataYValue(CANALDraw::THIRD), 52.0) << "the close of the last bar";
    ASSERT_EQ(block.SetANALValueInfo(&record, 1), 1);
    EXPECT_EQ(region->GetDataXIndex(CANALDraw::END), 1) << "a region box keeps its bar";
    EXPECT_EQ(region->GetDataYValue(CANALDraw::END), 22.0);
}

// The list is trend line, trend line, order line for most of this test; the counts and indexes
// below follow from that order.
TEST(BlockToolRecords, ListCountsTypesAndTheCompareBaseLine)
{
    ToolBlockFixture f;
    CDrawBlock& block = f.Block(0);
    f.AddTool(0, ANAL_TOOL_TREND_LINE);
    f.AddTool(0, ANAL_TOOL_TREND_LINE);
    f.AddTool(0, ANAL_TOOL_ORDER_LINE);
    EXPECT_EQ(block.GetANALCount(1), 2) << "order lines left out";
    EXPECT_EQ(block.GetANALCount(0), 3);
    EXPECT_EQ(block.GetANALTypeCount(ANAL_TOOL_TREND_LINE), 2);
    // The last argument sets the direction of the search. With 0 it runs from the end and meets
    // the second trend line at index 1; with 1 it runs from the start and meets the first at 0.
    EXPECT_EQ(block.FindANALIndexExceptType(ANAL_TOOL_ORDER_LINE, 0), 1);
    EXPECT_EQ(block.FindANALIndexExceptType(ANAL_TOOL_ORDER_LINE, 1), 0);
    EXPECT_EQ(block.FindANALIndexExceptType(ANAL_TOOL_TREND_LINE, 1), 2);
    EXPECT_EQ(block.GetANALToolType(-1), ANAL_TOOL_NONE) << "nothing selected";
    EXPECT_EQ(block.GetANALToolType(3), ANAL_TOOL_VERT_LINE) << "one past the end: the base line";
    block.m_nSelTool = 2;
    EXPECT_EQ(block.GetANALToolType(-1), ANAL_TOOL_ORDER_LINE);
    // The order line alone does not count as an object with an alert.
    EXPECT_FALSE(block.IsANALObsExist());
    block.m_arrTool.at(1)->m_dValueInterval = 0.5;
    EXPECT_TRUE(block.IsANALObsExist()) << "a trend line with an alert value";
    // The trend line's alert is taken away again so that the trade signal is the only tool that
    // can change the answer.
    block.m_arrTool.at(1)->m_dValueInterval = 0.0;
    CANALDraw* signal = f.AddTool(0, ANAL_TOOL_SIGNAL);
    // For a trade signal this field is the alert flag; in an order line the same field holds the
    // quantity. Its meaning depends on the tool type.
    signal->m_nFullRegExtend = 0;
    EXPECT_FALSE(block.IsANALObsExist());
    signal->m_nFullRegExtend = 1;
    EXPECT_TRUE(block.IsANALObsExist()) << "a trade signal with its alert";
    // Removes the signal, which brings the list back to three tools for the counts below.
    block.DeleteLastANALTool(1);

    // A comparison chart on the percent scale with a chosen base counts its base line.
    block.m_nPriceKind = 3;
    block.m_CompareBase[0] = 0;
    block.m_CompareBase[1] = 2;
    block.m_pCompareBaseLine->SetDataXIndex(0, 3);
    // Three tools plus the base line. The base line is not in m_arrTool, so the count can exceed
    // the size of the list.
    EXPECT_EQ(block.GetANALCount(0), 4);
    EXPECT_EQ(block.GetANALCount(2), 3);
    EXPECT_EQ(block.GetANALFirstXIndex(), 3);
    // Index 3 is one past the three tools. Such a selection counts only while a part is selected
    // too; with part -1 it does not.
    block.m_nSelTool = 3;
    block.m_nSelToolPart = 0;
    EXPECT_TRUE(block.IsNewANALSelected());
    block.m_nSelToolPart = -1;
    EXPECT_FALSE(block.IsNewANALSelected());
}

// Order lines are told apart by their order key, and only they are checked for duplicates: the
// second trend line is taken although the block already has one.
TEST(BlockToolRecords, CopiedListsLeaveOutOnlyOrderLinesTheBlockHolds)
{
    ToolBlockFixture f(2);
    CDrawBlock& block = f.Block(0);
    f.AddTool(0, ANAL_TOOL_TREND_LINE);
    f.AddTool(0, ANAL_TOOL_ORDER_LINE)->m_strOrderKey = QStringLiteral("0000012345");
    // The list: ordinary tools without order keys, the held order line and a new order
    // line twice.
    f.AddTool(1, ANAL_TOOL_TREND_LINE);
    f.AddTool(1, ANAL_TOOL_TEXT);
    f.AddTool(1, ANAL_TOOL_ORDER_LINE)->m_strOrderKey = QStringLiteral("0000012345");
    f.AddTool(1, ANAL_TOOL_ORDER_LINE)->m_strOrderKey = QStringLiteral("0000067890");
    f.AddTool(1, ANAL_TOOL_ORDER_LINE)->m_strOrderKey = QStringLiteral("0000067890");

    QList<CANALDraw*>* list = f.Block(1).GetANALNewObjectList();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->size(), 5);
    EXPECT_NE(list->at(0), f.Block(1).m_arrTool.at(0)) << "copies, not the tools";
    // ANAL_TOOL_NONE takes every type, and the final 0 leaves the list with the caller, which
    // needs it again below.
    EXPECT_EQ(block.SetANALObjectLists(list, ANAL_TOOL_NONE, 0), 1);
    QList<int> kinds;
    for (const CANALDraw* tool : std::as_const(block.m_arrTool))
        kinds.append(tool->m_eANALToolType);
    // The block's own trend line (4) and order line (69) come first, then four of the five copies.
    // Both new order lines with the same key get in: the check is against the lines held before
    // the call, not against those added during it.
    ASSERT_EQ(kinds, (QList<int>{4, 69, 4, 38, 69, 69}));
    EXPECT_EQ(block.m_arrTool.at(4)->m_strOrderKey, QStringLiteral("0000067890"));

    // By type, and the list freed.
    PaneFixture other(1);
    // The final 1 makes the block free the list, so it must not be touched after this call. Of its
    // five tools only the text box matches the type.
    EXPECT_EQ(other.Block(0).SetANALObjectLists(list, ANAL_TOOL_TEXT, 1), 1);
    ASSERT_EQ(other.Block(0).m_arrTool.size(), 1);
    EXPECT_EQ(other.Block(0).m_arrTool.at(0)->m_eANALToolType, ANAL_TOOL_TEXT);
    PaneFixture empty(1);
    // A caller has to test for null before using the list; an empty list is not returned.
    EXPECT_EQ(empty.Block(0).GetANALNewObjectList(), nullptr) << "no tools, no list";
}

// The message needs four things together: a selected tool, drawing not continued, a tool other
// than a symbol, and the new-draw flag. Each of the first four rows breaks one of them. Only the
// last row posts.
TEST(BlockToolRecords, ADrawingInTheOneDrawingModeTellsTheChartControl)
{
    // Declared before the fixture and so destroyed after it: the pane keeps this window's handle
    // until its own end.
    RecordingWindow chartWindow;
    ToolBlockFixture f;
    f.pane.SetParentWnd(chartWindow.hwnd);
    CDrawBlock& block = f.Block(0);
    f.AddTool(0, ANAL_TOOL_TREND_LINE);
    f.AddTool(0, ANAL_TOOL_SYMBOL);
    const struct {
        const char* name;
        int selected, continued, newDraw;
        int armedAfter;
    } rows[] = {
        {"nothing selected", -1, 0, 1, ANAL_TOOL_TREND_LINE},
        {"drawing on", 0, 1, 1, ANAL_TOOL_TREND_LINE},
        {"a symbol", 1, 0, 1, ANAL_TOOL_TREND_LINE},
        {"not armed for a new drawing", 0, 0, 0, ANAL_TOOL_NONE},
        {"armed: posted", 0, 0, 1, ANAL_TOOL_NONE},
    };
    // Every row sets the whole state again, because the call clears the selection, the entered
    // points and, in some rows, the armed tool type.
    for (const auto& row : rows) {
        f.pane.SetANALToolType(ANAL_TOOL_TREND_LINE);
        f.pane.SetANALContinue(row.continued);
        f.pane.SetANALNewDraw(row.newDraw);
        block.m_nSelTool = row.selected;
        block.m_nSelToolPart = 1;
        block.m_nEnteredPoints = 2;
        block.m_arrEnteredIndex = {1, 2, 3};
        block.InitANALToolDraw();
        // A missing new-draw flag stops only the message: the armed type is cleared in that row as
        // well. In the first three rows it stays.
        EXPECT_EQ(f.pane.GetANALToolType(), row.armedAfter) << row.name;
        // The selection and the entered points are reset in every row, whether or not anything was
        // posted.
        EXPECT_EQ(block.m_nSelTool, -1) << row.name;
        EXPECT_EQ(block.m_nSelToolPart, -1);
        EXPECT_EQ(block.m_nEnteredPoints, 0);
        EXPECT_EQ(block.m_arrEnteredIndex[2], -1);
    }
    EXPECT_EQ(f.pane.IsANALNewDraw(), 0) << "cleared once told";
    // Only the last row posts; the rows before would have been delivered first.
    const QDeadlineTimer deadline(30000);
    // The event is posted, not sent, so it arrives only while events are processed. The deadline
    // turns a missing message into a failed check instead of an endless wait.
    while (chartWindow.Count(WM_CHART_CTRL_EVENT) < 1 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    // One more round lets a surplus message arrive before the exact count is checked.
    QCoreApplication::processEvents();
    ASSERT_EQ(chartWindow.Count(WM_CHART_CTRL_EVENT), 1);
    EXPECT_EQ(chartWindow.Last(WM_CHART_CTRL_EVENT)->wParam, CHART_CTRL_TOOL_DRAWN);
    EXPECT_EQ(chartWindow.Last(WM_CHART_CTRL_EVENT)->lParam, LPARAM(0));
}

// The order line is read through every general kind of record, including those meant for other
// tools, since each could copy a wrong string field.
TEST(BlockToolRecords, TheOrderPasswordIsInNoRecordOfTheTool)
{
    ToolBlockFixture f;
    CANALDraw* order = f.AddTool(0, ANAL_TOOL_ORDER_LINE);
    const QString password = QStringLiteral("pw-7391");
    order->m_strOrderPassword = password;
    order->m_strOrderAccount = QStringLiteral("123-45-678");
    order->m_strUserComment = QStringLiteral("매수 주문");
    order->m_strTextString = QStringLiteral("10100");

    const tagANALNPointInfo lines = f.pane.GetANALNPointInfo(0, 0);
    const tagANALOnePointInfo one = f.pane.GetANALOnePointInfo(0, 0);
    const tagANALSignalInfo signal = f.pane.GetANALSignalInfo(0, 0);
    const tagANALTextInfo text = f.pane.GetANALTextInfo(0, 0);
    const tagANALValueInfo value = f.pane.GetANALValueInfo(0, 0);
    const tagANALNExPointInfo measure = f.pane.GetANALNExPointInfo(0, 0);
    const tagANALPointsInfo turns = f.pane.GetANALTurnsInfo(0, 0);
    const QStringList texts = {lines.alert.strComment, lines.alert.font.strFontName, one.alert.strComment,
                               signal.strLabel, text.strText, value.strComment, value.strItemName,
                               measure.font.strFontName, turns.font.strFontName};
    // These two checks give the loop below its weight: default records would also contain no
    // password, so it must be certain that the records were filled from this tool.
    EXPECT_EQ(text.strText, QStringLiteral("10100")) << "the records are the tool's";
    EXPECT_EQ(signal.strLabel, QStringLiteral("매수 주문"));
    for (const QString& t : texts)
        EXPECT_FALSE(t.contains(password)) << t.toStdString();
}

TEST(BlockToolRecordsPane, ToolQueriesByBlockAndType)
{
    const struct {
        int kind;
        ENANALNPointType expected;
    } classes[] = {{69, ANAL_NPOINT_ONE}, {25, ANAL_NPOINT_THREE}, {55, ANAL_NPOINT_FREE},
                   {4, ANAL_NPOINT_TWO},  {100, ANAL_NPOINT_NONE}, {-1, ANAL_NPOINT_NONE}};
    // Kinds outside the known range, here 100 and -1, give ANAL_NPOINT_NONE.
    for (const auto& row : classes)
        EXPECT_EQ(CBasicBlock::GetANALPointCount(ENANALToolType(row.kind)), row.expected) << row.kind;

    // The order lines are spread 1, 0, 2 over the three blocks, with one trend line and one text
    // box besides.
    ToolBlockFixture f(3);
    f.AddTool(0, ANAL_TOOL_ORDER_LINE);
    f.AddTool(0, ANAL_TOOL_TREND_LINE);
    f.AddTool(1, ANAL_TOOL_TEXT)->m_strTextString = QStringLiteral("메모");
    f.AddTool(2, ANAL_TOOL_ORDER_LINE);
    f.AddTool(2, ANAL_TOOL_ORDER_LINE);

    // Block -1 adds up all blocks here: 1 + 0 + 2. In GetANALToolCount the same -1 with 0 as
    // second argument means the price block.
    EXPECT_EQ(f.pane.GetANALTypeCount(-1, ANAL_TOOL_ORDER_LINE), 3) << "every block";
    EXPECT_EQ(f.pane.GetANALTypeCount(1, ANAL_TOOL_ORDER_LINE), 0);
    // A block that does not exist gives -1, which stays distinct from 0 for a block without such
    // tools. GetANALToolCount makes no such difference and returns 0.
    EXPECT_EQ(f.pane.GetANALTypeCount(5, ANAL_TOOL_ORDER_LINE), -1);
    EXPECT_EQ(f.pane.GetANALToolCount(), 2) << "order lines left out";
    EXPECT_EQ(f.pane.GetANALToolCount(-1, 0), 2) << "the price block";
    // Block 2 holds nothing but order lines, and the second argument 1 leaves those out.
    EXPECT_EQ(f.pane.GetANALToolCount(2, 1), 0);
    EXPECT_EQ(f.pane.GetANALToolCount(7, 0), 0);
    EXPECT_EQ(f.pane.GetANALToolType(2, 1), ANAL_TOOL_ORDER_LINE);
    EXPECT_EQ(f.pane.GetANALToolType(7, 0), ANAL_TOOL_NONE);
    EXPECT_EQ(f.pane.GetANALTextInfo(1, 0).strText, QStringLiteral("메모"));
    EXPECT_EQ(f.pane.GetANALNPointInfo(7, 0).nKind, -1) << "no such block: the defaults";
    EXPECT_EQ(f.pane.GetANALSymbolInfo(7, 0), nullptr);
    QList<CANALDraw*>* copies = f.pane.GetANALNewObjectList();
    ASSERT_NE(copies, nullptr);
    EXPECT_EQ(copies->size(), 2) << "the price block's tools";
    // The caller owns the copies; this call releases them.
    f.Block(0).DeleteANALObjectList(copies);

    EXPECT_EQ(f.pane.GetANALEventType(), -1);
    f.pane.EventANALTool(2, new CANALDraw(), 0);
    EXPECT_EQ(f.pane.GetANALEventType(), 2);
}

// Two blocks are given a selection at once to show which one the pane answers with: the first in
// block order.
TEST(BlockToolRecordsPane, SelectionAcrossTheBlocks)
{
    ToolBlockFixture f(3);
    f.AddTool(0, ANAL_TOOL_TREND_LINE);
    f.AddTool(1, ANAL_TOOL_TREND_LINE);
    f.AddTool(2, ANAL_TOOL_POINTS_INFO);
    EXPECT_EQ(f.pane.GetSelectedANALChtBlock(), nullptr);
    EXPECT_EQ(f.pane.GetANALSelectedType(), ANAL_TOOL_NONE);

    // A tool being drawn is selected one past the end of its list.
    f.Block(1).m_nSelTool = 1;
    f.Block(1).m_nSelToolPart = 0;
    f.Block(2).m_nSelTool = 0;
    f.Block(2).m_nSelToolPart = 0;
    EXPECT_EQ(f.pane.GetSelectedANALChtBlock(), &f.Block(1));
    // A block is found, yet its selected index 1 lies past its single tool. Callers must therefore
    // expect no type and a null tool even when GetSelectedANALChtBlock returns a block.
    EXPECT_EQ(f.pane.GetANALSelectedType(), ANAL_TOOL_NONE);
    EXPECT_EQ(f.pane.GetSelectedAnalysis(), nullptr);
    f.Block(1).m_nSelTool = 0;
    EXPECT_EQ(f.pane.GetANALSelectedType(), ANAL_TOOL_TREND_LINE);
    EXPECT_EQ(f.pane.GetSelectedAnalysis(), f.Block(1).m_arrTool.at(0));

    f.Block(0).m_nSelObject = 0;
    // Clears tool and object selections in all blocks, except where the selected tool is of the
    // connected-lines type. That leaves block 2 as the one found next.
    f.pane.FreeAllSelected();
    EXPECT_EQ(f.Block(1).m_nSelTool, -1);
    EXPECT_EQ(f.Block(2).m_nSelTool, 0) << "connected lines stay selected";
    EXPECT_EQ(f.Block(0).m_nSelObject, -1);
    EXPECT_EQ(f.pane.GetSelectedANALChtBlock(), &f.Block(2));
}

TEST(BlockToolRecordsPane, APaneOfSpecialChartsAnswersFromItsSpecialBlock)
{
    PaneFixture f;
    CCalcBlock* special = f.pane.CreateCalcBlock(0, 0);
    // With this switch on, the pane's queries go to the special block and ignore the block index,
    // which is why 5 works below.
    f.pane.SetAnalysisChart(1);
    auto* text = new CANALDraw(nullptr, nullptr, ANAL_TOOL_TEXT, 1);
    text->m_strTextString = QStringLiteral("P&F");
    special->m_arrTool.append(text);
    special->m_arrTool.append(new CANALDraw(nullptr, nullptr, ANAL_TOOL_ORDER_LINE, 1));

    EXPECT_EQ(f.pane.GetANALTextInfo(5, 0).strText, QStringLiteral("P&F")) << "whatever the block index";
    EXPECT_EQ(f.pane.GetANALToolType(5, 1), ANAL_TOOL_ORDER_LINE);
    EXPECT_EQ(f.pane.GetANALTypeCount(0, ANAL_TOOL_ORDER_LINE), 1);
    // The order line is counted here, whereas the same call on an ordinary pane leaves order lines
    // out.
    EXPECT_EQ(f.pane.GetANALToolCount(), 2);
    EXPECT_EQ(f.pane.GetANALOrderInfo(0, 1).nKind, tagANALOrderInfo().nKind) << "no order lines of special charts";
}

TEST(BlockToolRecords, TextEditingHidingAndCopyingIntoTheSelection)
{
    ToolBlockFixture f;
    CDrawBlock& block = f.Block(0);
    CANALDraw* trend = f.AddTool(0, ANAL_TOOL_TREND_LINE);
    CANALDraw* text = f.AddTool(0, ANAL_TOOL_TEXT);

    block.SetANALTextKillFocus(0, CRect(1, 2, 3, 4), QStringLiteral("x"));
    EXPECT_TRUE(trend->m_strTextString.isEmpty()) << "only a text box is edited in place";
    block.SetANALTextKillFocus(1, CRect(10, 20, 70, 45), QStringLiteral("지지선"));
    EXPECT_EQ(text->m_strTextString, QStringLiteral("지지선"));
    EXPECT_EQ(text->GetDataPoint(0), CPoint(10, 20));
    // The second point holds width and height, not a corner: 70 - 10 = 60 and 45 - 20 = 25.
    EXPECT_EQ(text->GetDataPoint(1), CPoint(60, 25)) << "the editor's size";
    EXPECT_EQ(text->m_rcText_Sym_Rect, CRect(10, 20, 70, 45));
    // An empty text removes the box from the list, so the pointer to it must not be used from here
    // on, and the next tool added takes index 1.
    block.SetANALTextKillFocus(1, CRect(10, 20, 70, 45), QString());
    EXPECT_EQ(block.m_arrTool.size(), 1) << "an emptied new box goes";

    block.SetANALHide(1, 0);
    EXPECT_EQ(trend->m_bANALHide, 1);
    // The list has one tool; an index outside it has to be ignored.
    block.SetANALHide(1, 5);

    // The edited tool is a local object, so the block must copy its values into the selected tool
    // and not keep the pointer.
    CANALDraw edited(nullptr, nullptr, ANAL_TOOL_TREND_LINE, 1);
    edited.m_dValueInterval = 3.0;
    block.EventANALTool(&edited);
    EXPECT_EQ(trend->m_dValueInterval, 0.0) << "nothing selected";
    block.m_nSelTool = 0;
    CANALDraw other(nullptr, nullptr, ANAL_TOOL_TEXT, 1);
    // A copy from another type would turn the trend line into a text box; the call must leave it
    // as it is.
    block.EventANALTool(&other);
    EXPECT_EQ(trend->m_eANALToolType, ANAL_TOOL_TREND_LINE) << "another type";
    block.EventANALTool(&edited);
    EXPECT_EQ(trend->m_dValueInterval, 3.0);

    // A free line keeps one point per bar.
    CANALDraw* pencil = f.AddTool(0, ANAL_TOOL_FREE_LINE);
    tagANALDataPoints entries[3];
    entries[0].nXIndex[0] = 1;
    entries[1].nXIndex[0] = 2;
    entries[1].dYValue[0] = 20;
    entries[2].nXIndex[0] = 2;
    entries[2].dYValue[0] = 21;
    tagANALFreePointInfo record;
    record.nPointCount = 3;
    record.pPoints = entries;
    // Three entries on bars 1, 2, 2 become two points. The later entry for a bar wins, so bar 2
    // ends with 21 and not 20.
    ASSERT_EQ(block.SetANALMPointInfo(&record, 1), 1);
    ASSERT_EQ(pencil->GetANALElement()->GetTurnElementCount(), 2);
    EXPECT_EQ(pencil->GetANALElement()->GetTurnElement(1)->m_dYValue, 21.0);
}

TEST(BlockToolRecords, RegionBoxWithAnUnsetPointReadsTheBarsItHas)
{
    // A point not set yet holds the largest index: the period's walks stop at the last bar
    // (they ran to it before, a hang of minutes).
    ToolBlockFixture f;
    CDrawBlock& block = f.Block(0);
    CANALDraw* region = f.AddTool(0, ANAL_TOOL_REGION_INFO);
    // The fixture's bars end at index 4. A loop that trusted this index would run some two billion
    // steps.
    region->SetDataXIndex(CANALDraw::END, 2147483647);
    block.ChangeANALValuePeriod(1, 0, 1);
    EXPECT_EQ(region->GetDataXIndex(CANALDraw::START), 1);
    // A filled text shows that the walk came to its end and still gave a result for the bars that
    // exist.
    EXPECT_FALSE(region->m_strTextString.isEmpty());
}
