// Scripted presses, releases and double clicks over a special-chart block: the tools each
// placement class leaves, the three-click tools' marks and the adjustment dialog's values,
// Ctrl copies, the two release messages and the tool bar's notice, the undo steps, the
// market map's drill-down and the pane handing its mouse to the block.
#include "SpecialPassFixture.h"
#include "TextRecordingWindow.h"

#include "ChartKernel/ChartMessages.h"
#include "ChartPaint/ANALDraw.h"
#include "ChartPaint/AnalysisElement.h"
#include "ChartPaint/OrderMessages.h"
#include "platform/WinStyles.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <gtest/gtest.h>

namespace {

constexpr UINT kPress = MK_LBUTTON;
// Ctrl is a flag of the same press, not a separate key event; on an existing tool it turns a grab
// into a copy.
constexpr UINT kCtrlPress = MK_LBUTTON | MK_CONTROL;

// A Renko block of ten bars (closes 101 ... 110) with its price object, painted once so
// that its scale is set, on a chart window and a control that record what they get.
struct MouseBlock : SpecialPassPane {
    // The order counts: the price object must exist before the paint, and the paint must come
    // before a test asks for bars or values, as those conversions use the scale it sets.
    explicit MouseBlock(ENPriceKindType kind = 13) : SpecialPassPane(kind)
    {
        Add(OBJECT_KIND_PRICE, 0, QStringLiteral("가격차트"));
        pane.SetParentWnd(chartWindow.hwnd);
        pane.SetParentCtrl(control.hwnd);
        // The block has its own window pointer besides the pane's. Both lead to the same recording
        // window, so a message is found there whichever of the two sent it.
        block->m_pParentWnd = chartWindow.hwnd;
        Paint();
        // The lambda holds this object's address, so a MouseBlock must stay where it was made and
        // not be copied or moved.
        block->m_fnDrawTrace = [this](const QString& step) { trace << step; };
        trace.clear();
    }
    // Puts the pane into the state in which the next press draws: a tool type, the new-drawing
    // flag, and whether the choice outlives one drawing. A press with no tool chosen selects
    // existing tools instead.
    void Choose(int type, int continuous = 0)
    {
        pane.SetANALToolType(type);
        pane.SetANALNewDraw(1);
        pane.SetANALContinue(continuous);
    }
    // The block counts bars from the left edge of the view; adding the start index gives the index
    // in the data, which is what the tools store.
    int BarAt(int x) const { return block->CalcXIdx(x) + pane.GetStartIndex(); }
    // CalcYVal wants a row counted from the block's top, whereas CalcYPos gives one in pane
    // coordinates. Leaving out the subtraction would shift the values by the block's top margin.
    double ValueAt(int y) const { return block->CalcYVal(y - block->m_rcBlock.top); }
    QList<CANALDraw*>& tools() { return block->m_arrTool; }
    // The notices are posted, so the event queue has to run before they can be counted. The count
    // covers the control's whole life, not just the time since the previous call.
    int Posted(WPARAM code, LPARAM lParam)
    {
        QCoreApplication::processEvents();
        int n = 0;
        // The comparison yields a bool, which adds 1 for a message that matches in kind, code and
        // parameter.
        for (const auto& m : control.messages)
            n += m.message == WM_CHART_CTRL_EVENT && m.wParam == code && m.lParam == lParam;
        return n;
    }

    TextRecordingWindow chartWindow;
    RecordingWindow control;
};

} // namespace

// Presses once for a tool of each placement class and checks the tool before any move or release.
// The tool must already be complete, selected and held by the handle that the drag will move.
TEST(SpecialMouse, EachPlacementClassLeavesItsTool)
{
    const CPoint at(200, 150);
    // The block spans 40 to 440 across and 20 to 320 down. That gives the horizontal line its
    // ends, the parallel lines their middle column (40 + 440) / 2 = 240 and middle row (20 + 320)
    // / 2 = 170.
    const struct {
        const char* name;
        int type;
        CPoint p0, p1;
        int held;     // the handle the drag moves
        // The line through points answers 0 although its press makes a tool, so the answer can't
        // be used to tell whether one was created.
        int result;   // of the press
        int turns;    // turning points
    } rows[] = {
        {"trend line: both points at the press, the drag moves point 1", ANAL_TOOL_TREND_LINE, at, at, 1, 1, 0},
        {"horizontal line spans the block", ANAL_TOOL_HORZ_LINE, {40, 150}, {440, 150}, 0, 1, 0},
        {"vertical line spans the block", ANAL_TOOL_VERT_LINE, {200, 20}, {200, 320}, 0, 1, 0},
        {"parallel horizontal on the middle column", ANAL_TOOL_HORZ_BAND, {240, 150}, {240, 150}, 1, 1, 0},
        {"parallel vertical on the middle row", ANAL_TOOL_VERT_BAND, {200, 170}, {200, 170}, 1, 1, 0},
        {"free line: one turning point", ANAL_TOOL_FREE_LINE, at, at, 1, 1, 1},
        {"line through points: start and moving end", ANAL_TOOL_POINTS_INFO, at, at, 1, 0, 2},
    };
    for (const auto& row : rows) {
        MouseBlock f;
        f.Choose(row.type);
        EXPECT_EQ(f.block->OnLButtonDown(kPress, at), row.result) << row.name;
        ASSERT_EQ(f.tools().size(), 1) << row.name;
        const CANALDraw* tool = f.tools().at(0);
        EXPECT_EQ(tool->GetDataPoint(0), row.p0) << row.name;
        EXPECT_EQ(tool->GetDataPoint(1), row.p1) << row.name;
        EXPECT_EQ(tool->GetDataXIndex(0), f.BarAt(at.x)) << row.name;
        // The fixture's bars carry the dates 1, 2, 3 and so on, so bar i has date i + 1. An index
        // stored in place of a date is off by one and shows up here.
        EXPECT_EQ(tool->GetDataXValue(0), f.BarAt(at.x) + 1.0) << row.name << ": the bar's date";
        EXPECT_DOUBLE_EQ(tool->GetDataYValue(0), f.ValueAt(at.y)) << row.name << ": no snap";
        EXPECT_EQ(int(tool->GetANALElement()->GetTurnElementCount()), row.turns) << row.name;
        EXPECT_EQ(f.block->m_nSelANAL, 0) << row.name;
        EXPECT_EQ(f.block->m_nANALHitPoint, row.held) << row.name;
        EXPECT_TRUE(f.trace.contains(QStringLiteral("DrawANALTool(#0,10)"))) << row.name << ": the rubber band";
        EXPECT_EQ(f.pane.GetANALHistoryCount(1), 1) << row.name << ": the creation can be undone";
        EXPECT_EQ(f.Posted(9, 1), 1) << row.name;
    }
}

// The clicks before the last are kept by the block, not by a tool: the list stays empty until the
// third press, and the step counter goes 1, 2 and back to 0.
TEST(SpecialMouse, ThreeClicksMarkTheirPointsThenMakeTheTool)
{
    MouseBlock f;
    f.Choose(ANAL_TOOL_FIBO_TARGET);
    // The painted chart is wiped to plain white, so a pixel that isn't white afterwards can only
    // come from a mark.
    f.Clear(Qt::white);
    const CPoint clicks[] = {{60, 250}, {200, 60}, {380, 200}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(f.block->OnLButtonDown(kPress, clicks[i]), 1);
        EXPECT_EQ(f.tools().size(), i < 2 ? 0 : 1) << "click " << i + 1;
        EXPECT_EQ(f.block->m_nANALPointStep, i < 2 ? i + 1 : 0);
        // The X in the inverted background, drawn in copy mode: it stays on a second look.
        const QColor mark = f.Pixel(clicks[i].x + 3, clicks[i].y + 3);
        EXPECT_NE(mark, QColor(Qt::white)) << "click " << i + 1 << ": " << mark.name().toStdString();
    }
    const CANALDraw* tool = f.tools().at(0);
    for (int k = 0; k < 3; ++k) {
        const int bar = f.BarAt(clicks[k].x);
        EXPECT_EQ(tool->GetDataXIndex(k), bar);
        EXPECT_EQ(tool->GetDataXValue(k), bar + 1.0);
        EXPECT_DOUBLE_EQ(tool->GetDataYValue(k), f.ValueAt(clicks[k].y)) << "the clicked value, unsnapped";
    }
    // The first two points sit on the centre of their bar and the row of their value. The third
    // keeps the pixel of the click, so the two kinds need different checks.
    EXPECT_EQ(tool->GetDataPoint(0), CPoint(f.block->CalcXCenter(f.BarAt(60)), f.block->CalcYPos(f.ValueAt(250))));
    EXPECT_EQ(tool->GetDataPoint(2), clicks[2]) << "the third point where it was clicked";
    // No release has been sent in this test: for a three-click tool the last press ends the
    // choice, while a dragged tool waits for its release.
    EXPECT_EQ(f.pane.GetANALToolType(), ANAL_TOOL_NONE) << "one drawing: the choice ends at once";
    EXPECT_EQ(f.pane.GetANALHistoryCount(1), 1);
}

// This tool collects three clicks like the others but ends in a dialog. It must leave neither a
// tool nor an undo step behind.
TEST(SpecialMouse, TheAdjustmentToolOpensItsDialogWithTheBarsValues)
{
    for (int continuous : {0, 1}) {
        MouseBlock f;
        f.Choose(ANAL_TOOL_RETRACE_PERCENT, continuous);
        for (CPoint p : {CPoint(60, 250), CPoint(200, 60), CPoint(380, 200)})
            EXPECT_EQ(f.block->OnLButtonDown(kPress, p), 1);
        EXPECT_TRUE(f.tools().isEmpty()) << "no tool";
        EXPECT_EQ(f.block->m_nANALPointStep, 0);
        // The closes of the bars clicked (101 + bar), not the values under the clicks.
        const QString opened = QStringLiteral("OpenAnalysisAdjustDlg(%1,%2,%3)")
                                   .arg(101.0 + f.BarAt(60))
                                   .arg(101.0 + f.BarAt(200))
                                   .arg(101.0 + f.BarAt(380));
        EXPECT_TRUE(f.trace.contains(opened)) << f.trace.join(u' ').toStdString();
        EXPECT_EQ(f.pane.GetANALHistoryCount(1), 0);
        // Continuous drawing keeps the tool chosen for another three clicks; otherwise the choice
        // ends with the dialog.
        EXPECT_EQ(f.pane.GetANALToolType(), continuous ? ANAL_TOOL_RETRACE_PERCENT : ANAL_TOOL_NONE);
    }
}

TEST(SpecialMouse, TheReleaseEndsTheDrawingCommand)
{
    const struct {
        const char* name;
        int type;
        int continuous;
        // The press is at (200, 150) in each row. (201, 149) is one pixel off on both axes and
        // still counts as the same spot.
        CPoint release;
        int result;
        int notices;        // WM_CHART_CTRL_EVENT (10, 0)
        int chosenAfter;
        int tools;
        const char* message;
    } rows[] = {
        {"one drawing", ANAL_TOOL_TREND_LINE, 0, {300, 200}, 1, 1, ANAL_TOOL_NONE, 1, ""},
        {"continuous drawing stays chosen", ANAL_TOOL_TREND_LINE, 1, {300, 200}, 1, 0, ANAL_TOOL_TREND_LINE, 1, ""},
        {"a symbol stays chosen", ANAL_TOOL_SYMBOL, 0, {300, 200}, 1, 0, ANAL_TOOL_SYMBOL, 1, ""},
        {"a chain of points stays open", ANAL_TOOL_POINTS_INFO, 0, {300, 200}, 0, 1, ANAL_TOOL_NONE, 1, ""},
        {"a two-point line on one spot", ANAL_TOOL_TREND_LINE, 1, {201, 149}, 0, 0, ANAL_TOOL_TREND_LINE, 1,
         "두점을 그리는 추세선에서 같은 위치를 허용하지 않습니다"},
    };
    for (const auto& row : rows) {
        MouseBlock f;
        f.Choose(row.type, row.continuous);
        f.block->OnLButtonDown(kPress, CPoint(200, 150));
        EXPECT_EQ(f.block->OnLButtonUp(kPress, row.release), row.result) << row.name;
        EXPECT_EQ(f.Posted(10, 0), row.notices) << row.name;
        // The new-drawing flag and the notice go together: where the tool bar is told that drawing
        // has ended, the flag is cleared, and where it isn't told, the flag stays for the next
        // press.
        EXPECT_EQ(f.pane.IsANALNewDraw(), row.notices ? 0 : 1) << row.name;
        EXPECT_EQ(f.pane.GetANALToolType(), row.chosenAfter) << row.name;
        // The button state is cleared even for a refused release; otherwise later moves would go
        // on dragging.
        EXPECT_EQ(f.block->m_bLButtonDown, 0) << row.name;
        const QStringList shown = f.chartWindow.Texts(WM_CHART_USER_MESSAGE);
        EXPECT_EQ(shown.join(u'|'), QString::fromUtf8(row.message)) << row.name;
    }
}

// A refused press must leave no tool and must keep the choice, so that the user can press again
// elsewhere.
TEST(SpecialMouse, PressesThatDoNothing)
{
    const struct {
        const char* name;
        ENPriceKindType kind;
        int chosen;
        CPoint at;
        const char* message;
    } rows[] = {
        {"outside the block", 13, ANAL_TOOL_TREND_LINE, {20, 150}, ""},
        {"a level line on the scatter chart", 15, ANAL_TOOL_LEVEL_LINE, {200, 150},
         "현재 차트에서 지원 하지 않는 추세선 입니다"},
        {"a candle line on the counter-clockwise curve", 12, ANAL_TOOL_CANDLE_LINE, {200, 150},
         "현재 차트에서 지원 하지 않는 추세선 입니다"},
        {"a market profile without its price line", 18, ANAL_TOOL_TREND_LINE, {200, 150}, ""},
    };
    for (const auto& row : rows) {
        MouseBlock f(row.kind);
        // The price line is switched off in every row, but it decides the result on the market
        // profile alone. The other rows are refused for their position or their kind of tool.
        f.pane.SetMKProfie_PriceLine(0);
        f.Choose(row.chosen);
        EXPECT_EQ(f.block->OnLButtonDown(kPress, row.at), 0) << row.name;
        EXPECT_TRUE(f.tools().isEmpty()) << row.name;
        EXPECT_EQ(f.chartWindow.Texts(WM_CHART_USER_MESSAGE).join(u'|'), QString::fromUtf8(row.message)) << row.name;
        EXPECT_EQ(f.pane.GetANALToolType(), row.chosen) << row.name << ": the choice stays";
    }
    MouseBlock empty;
    empty.Choose(ANAL_TOOL_TREND_LINE);
    // The bars are removed after the tool is chosen, so the press fails for lack of data and not
    // for lack of a tool.
    empty.Bars(0);
    EXPECT_EQ(empty.block->OnLButtonDown(kPress, CPoint(200, 150)), 0) << "no data";
    EXPECT_TRUE(empty.tools().isEmpty());
}

// The same steps run with and without Ctrl. The plain press takes hold of the existing line; the
// Ctrl press adds a second one and takes hold of that, leaving the first in place.
TEST(SpecialMouse, APressOnAToolGrabsItAndCtrlCopiesIt)
{
    for (UINT flags : {kPress, kCtrlPress}) {
        MouseBlock f;
        f.Choose(ANAL_TOOL_HORZ_LINE);
        f.block->OnLButtonDown(kPress, CPoint(200, 150));
        f.block->OnLButtonUp(kPress, CPoint(300, 200));
        // The choice must have ended, or the next press would draw another line instead of picking
        // this one up.
        ASSERT_EQ(f.pane.GetANALToolType(), ANAL_TOOL_NONE);
        const int history = f.pane.GetANALHistoryCount(1);

        // The line spans the block at row 150, so a press at x = 260 hits it although the line was
        // drawn from a press at 200.
        EXPECT_EQ(f.block->OnLButtonDown(flags, CPoint(260, 150)), 1);
        const bool copy = flags == kCtrlPress;
        ASSERT_EQ(f.tools().size(), copy ? 2 : 1);
        EXPECT_EQ(f.block->m_nSelANAL, copy ? 1 : 0);
        EXPECT_EQ(f.block->IsANALGrabbed(), 1);
        // The copy's drag starts 5 pixels right of and below the press, at (265, 155), whereas a
        // plain grab starts at the press itself.
        EXPECT_EQ(f.block->GetANALLastPoint(), copy ? CPoint(265, 155) : CPoint(260, 150));
        EXPECT_EQ(f.pane.GetANALHistoryCount(1), history + (copy ? 1 : 0)) << "the copy can be undone";
        const CANALDraw* grabbed = f.tools().at(f.block->m_nSelANAL);
        EXPECT_EQ(grabbed->m_eANALToolType, ANAL_TOOL_HORZ_LINE);
        // The copy has the same value as the original, even though its drag position is offset.
        EXPECT_EQ(grabbed->GetDataYValue(0), f.tools().at(0)->GetDataYValue(0));

        // Released two pixels off on both axes: the move is an undo step; on the spot none.
        EXPECT_EQ(f.block->OnLButtonUp(kPress, CPoint(copy ? 268 : 263, copy ? 158 : 153)), 1);
        // A Ctrl drag thus leaves two undo steps, one for the copy and one for its move; a plain
        // drag leaves one.
        EXPECT_EQ(f.pane.GetANALHistoryCount(1), history + (copy ? 1 : 0) + 1);
    }

    MouseBlock f;
    f.Choose(ANAL_TOOL_HORZ_LINE);
    f.block->OnLButtonDown(kPress, CPoint(200, 150));
    f.block->OnLButtonUp(kPress, CPoint(300, 200));
    EXPECT_EQ(f.block->OnLButtonDown(kPress, CPoint(100, 150)), 1);
    const int history = f.pane.GetANALHistoryCount(1);
    // One pixel on both axes is too little to count as a move, so the release is accepted but adds
    // no undo step.
    EXPECT_EQ(f.block->OnLButtonUp(kPress, CPoint(101, 151)), 1);
    EXPECT_EQ(f.pane.GetANALHistoryCount(1), history) << "no move";
    EXPECT_EQ(f.block->OnLButtonDown(kPress, CPoint(100, 60)), 0) << "nothing under the press";
    // A press on empty ground also drops the selection that the earlier press had made.
    EXPECT_EQ(f.block->m_nSelANAL, -1);
}

TEST(SpecialMouse, GannToolsSettleOnTheRelease)
{
    const struct {
        const char* name;
        int type;
        CPoint drag; // the second point before the release, from (200, 150)
        // The fans keep the direction of the drag and end 150 pixels away on both axes: (200, 150)
        // becomes (350, 300) or (50, 0). The line, dragged 60 by 60, ends one pixel short across
        // because of whole-pixel rounding.
        CPoint end;
    } rows[] = {
        {"fan to the lower right", ANAL_TOOL_GANN_FAN, {240, 190}, {350, 300}},
        {"fan to the upper left", ANAL_TOOL_GANN_FAN, {160, 110}, {50, 0}},
        {"line at 45 degrees keeps its length, in whole pixels", ANAL_TOOL_GANN_LINE, {260, 210}, {259, 210}},
    };
    for (const auto& row : rows) {
        MouseBlock f;
        f.Choose(row.type);
        f.block->OnLButtonDown(kPress, CPoint(200, 150));
        CANALDraw* tool = f.tools().at(0);
        // Sets the second point by hand in place of a drag, so that the test covers what the
        // release alone does to it.
        tool->SetDataPoint(1, row.drag);
        EXPECT_EQ(f.block->OnLButtonUp(kPress, row.drag), 1) << row.name;
        EXPECT_EQ(tool->GetDataPoint(1), row.end) << row.name;
        // The release moves the pixel, so the bar and the value must be worked out again from the
        // new end. This holds for the fan ending on row 0 too, which is above the block's top at
        // 20.
        EXPECT_EQ(tool->GetDataXIndex(1), f.BarAt(row.end.x)) << row.name;
        EXPECT_DOUBLE_EQ(tool->GetDataYValue(1), f.ValueAt(row.end.y)) << row.name;
        // The third point isn't a place on the chart for this tool; its value holds the angle in
        // degrees.
        if (row.type == ANAL_TOOL_GANN_LINE)
            EXPECT_EQ(tool->GetDataYValue(2), 45.0) << row.name << ": its angle";
    }
}

TEST(SpecialMouse, DoubleClicksDrillIntoTheMarketMap)
{
    const struct {
        const char* key;
        // Clicks on one item are kept in a single block, so each entry depends on the one before.
        // A key of three parts goes down through depths 1, 2 and 3. With two parts the second
        // click returns to depth 0, and the third goes down again.
        QStringList paths; // after each double click
        QList<int> depths;
    } rows[] = {
        {"G@S@I", {"G", "G@S", "G@S"}, {1, 2, 3}},
        {"G@I", {"G", "", "G"}, {1, 0, 1}},
        {"G", {"", ""}, {0, 0}},
        {"A@B@C@D", {"A@B@C@D", ""}, {1, 0}},
    };
    for (const auto& row : rows) {
        MouseBlock f(42);
        tagMarketMapInfo item;
        item.strKey = QString::fromUtf8(row.key);
        f.pane.AddMarketMapInfo(item);
        // The test puts the selection on the one item it added, as no mouse move has picked an
        // item.
        f.block->m_nMarketMapSel = 0;
        for (qsizetype i = 0; i < row.paths.size(); ++i) {
            // The answer is 0 even when the level changes, so the path and the depth are what to
            // check.
            EXPECT_EQ(f.block->OnLButtonDblClk(kPress, CPoint(200, 150)), 0);
            EXPECT_EQ(f.block->m_strMarketMap, row.paths.at(i)) << row.key << " click " << i + 1;
            EXPECT_EQ(f.block->m_nMarketMapCount, row.depths.at(i)) << row.key << " click " << i + 1;
        }
    }
}

TEST(SpecialMouse, TheDoubleClickAsksForTheSelectedToolsDialog)
{
    MouseBlock f;
    f.Choose(ANAL_TOOL_HORZ_LINE);
    f.block->OnLButtonDown(kPress, CPoint(200, 150));
    f.block->OnLButtonUp(kPress, CPoint(300, 200));
    // The press is needed because the double click acts on the selected tool, and a release
    // doesn't leave the test to assume that one is.
    EXPECT_EQ(f.block->OnLButtonDown(kPress, CPoint(100, 150)), 1);
    EXPECT_EQ(f.block->OnLButtonDblClk(kPress, CPoint(100, 150)), 1) << "the tool's dialog";
    // Dropping the selection and the held handle is enough to make the same double click on the
    // same line ask for nothing.
    f.block->InitANALToolDraw();
    EXPECT_EQ(f.block->m_nSelANAL, -1);
    EXPECT_EQ(f.block->m_nANALHitPoint, -1);
    EXPECT_EQ(f.block->OnLButtonDblClk(kPress, CPoint(100, 150)), 0) << "nothing selected";
    EXPECT_EQ(f.block->OnLButtonDblClk(kPress, CPoint(20, 150)), 0) << "outside";
}

// A double click on a caption button is the button's: the selected tool's dialog is not
// asked for; the same double click on the tool still asks.
TEST(SpecialMouse, ADoubleClickOnACaptionButtonOpensNoDialog)
{
    MouseBlock f;
    f.Choose(ANAL_TOOL_HORZ_LINE);
    f.block->OnLButtonDown(kPress, CPoint(200, 150));
    f.block->OnLButtonUp(kPress, CPoint(300, 200));
    f.pane.OnLButtonDown(kPress, CPoint(100, 150));
    ASSERT_NE(f.block->m_nSelANAL, -1) << "the press selected the tool";
    // One block shows the log and inverted-scale buttons (rectangles 2 and 3).
    for (int rect : {2, 3}) {
        const CRect button = f.block->m_rcCaptionBtn[size_t(rect)];
        ASSERT_FALSE(button.IsRectEmpty()) << rect;
        // The tool stays selected while the centre of the button is clicked, so a dialog request
        // here would mean that the pane let the click through to the block.
        f.pane.OnLButtonDblClk(kPress, CPoint((button.left + button.right) / 2, (button.top + button.bottom) / 2));
        EXPECT_EQ(f.chartWindow.Count(WM_CHART_ANAL_PROPERTY), 0) << "button rectangle " << rect;
    }
    f.pane.OnLButtonDblClk(kPress, CPoint(100, 150));
    // The count has run since the start of the test, so exactly 1 also confirms that neither
    // button sent a request.
    EXPECT_EQ(f.chartWindow.Count(WM_CHART_ANAL_PROPERTY), 1) << "the tool's dialog";
}

// The pane's tool resets, as the chart window's right press and the chart area ask them,
// reach the special-chart block.
TEST(SpecialMouse, ThePanesToolResetsReachTheBlock)
{
    MouseBlock f;
    f.Choose(ANAL_TOOL_FIBO_TARGET);
    f.block->OnLButtonDown(kPress, CPoint(60, 250));
    f.block->OnLButtonDown(kPress, CPoint(200, 60));
    // Two of three clicks are stored, which is the half-finished state the reset has to clear.
    // Without the reset the next press would complete a tool from old points.
    ASSERT_EQ(f.block->m_nANALPointStep, 2);
    f.pane.InitANALToolDraw();
    EXPECT_EQ(f.block->m_nANALPointStep, 0) << "the half-placed tool is abandoned";
    EXPECT_EQ(f.block->m_nANALPtX[0], -1);
    EXPECT_TRUE(f.tools().isEmpty());

    f.Choose(ANAL_TOOL_TREND_LINE);
    f.pane.OnLButtonDown(kPress, CPoint(200, 150));
    // Trend lines are held by their end point after the press; this is the handle the second reset
    // must let go.
    ASSERT_EQ(f.block->m_nANALHitPoint, ANAL_SELECT_END);
    f.pane.InitANALAllSelStatus();
    EXPECT_EQ(f.block->m_nANALHitPoint, -1) << "no handle held";
}

// Checks the route and not the drawing rules: the pane gets the press and the release, and the
// effects are read from the block and the control.
TEST(SpecialMouse, ThePaneHandsItsMouseToTheBlock)
{
    MouseBlock f;
    f.Choose(ANAL_TOOL_TREND_LINE);
    f.pane.OnLButtonDown(kPress, CPoint(200, 150));
    ASSERT_EQ(f.tools().size(), 1) << "the press reached the block";
    EXPECT_EQ(f.block->m_nANALHitPoint, ANAL_SELECT_END);
    f.pane.OnLButtonUp(kPress, CPoint(300, 200));
    EXPECT_EQ(f.Posted(10, 0), 1) << "the release reached the block";
    EXPECT_EQ(f.pane.GetANALToolType(), ANAL_TOOL_NONE);
}

namespace {

// Bar 5 of the special series with four different prices and bar 2 the highest high of
// bars 2..5.
void SpreadBars(MouseBlock& f)
{
    CPacketMemory* bars = f.pane.GetPacket(7);
    bars->SetValue(PDT_OPEN, 5, 104.5);
    bars->SetValue(PDT_HIGH, 5, 107.0);
    bars->SetValue(PDT_LOW, 5, 103.0);
    bars->SetValue(PDT_CLOSE, 5, 106.0);
    bars->SetValue(PDT_HIGH, 2, 120.0);
}

} // namespace

TEST(SpecialMouseSnap, PointsSnapToTheirBarOrRange)
{
    // The raw value equals none of bar 5's prices, so a point that wasn't snapped can be
    // recognised by it.
    const double raw = 104.25;
    const struct {
        const char* name;
        ENPriceKindType kind;
        int type;
        int snap;
        double expected; // DBL_MAX: the block's range maximum of the last draw
    } rows[] = {
        {"open", 13, ANAL_TOOL_TREND_LINE, ANAL_SNAP_OPEN, 104.5},
        {"high", 13, ANAL_TOOL_TREND_LINE, ANAL_SNAP_HIGH, 107.0},
        {"low", 13, ANAL_TOOL_TREND_LINE, ANAL_SNAP_LOW, 103.0},
        {"close", 13, ANAL_TOOL_TREND_LINE, ANAL_SNAP_CLOSE, 106.0},
        {"range maximum of a two-point tool: bars 2..5", 13, ANAL_TOOL_TREND_LINE, ANAL_SNAP_AXIS_MAX, 120.0},
        {"range minimum of a two-point tool", 13, ANAL_TOOL_TREND_LINE, ANAL_SNAP_AXIS_MIN, 102.0},
        {"range maximum of a one-click tool: the block's", 13, ANAL_TOOL_HORZ_LINE, ANAL_SNAP_AXIS_MAX, DBL_MAX},
        {"no snap", 13, ANAL_TOOL_TREND_LINE, ANAL_SNAP_NONE, raw},
        {"a vertical line is never snapped", 13, ANAL_TOOL_VERT_LINE, ANAL_SNAP_CLOSE, raw},
        {"a regression line is never snapped", 13, ANAL_TOOL_REGRESSION_LINE, ANAL_SNAP_CLOSE, raw},
        {"the scatter chart has no bars", 15, ANAL_TOOL_TREND_LINE, ANAL_SNAP_CLOSE, raw},
    };
    for (const auto& row : rows) {
        MouseBlock f(row.kind);
        SpreadBars(f);
        // The tool stands alone and isn't added to the block's list, as the snap gets the tool,
        // the point number, the bar and the raw value as arguments.
        CANALDraw tool(nullptr, &f.memDC, ENANALToolType(row.type), 1);
        tool.SetDataSnapType(1, ENANALSnapType(row.snap));
        // Point 0 on bar 2 is the other end of the range: together with bar 5, passed below, it
        // gives a two-point tool bars 2 to 5.
        tool.SetDataXIndex(0, 2);
        tool.SetDataPoint(1, CPoint(200, 150));
        const double expected = row.expected == DBL_MAX ? f.block->m_dBlockMax : row.expected;
        const double value = f.block->SnapANALPointValue(&tool, 1, 5, raw);
        EXPECT_DOUBLE_EQ(value, expected) << row.name;
        // A snapped point is also moved to the row of its new value; without a snap the row must
        // stay at the 150 set above.
        EXPECT_EQ(tool.GetDataPoint_Y(1), value == raw ? 150 : f.block->CalcYPos(expected)) << row.name;
    }
}

TEST(SpecialMouseSnap, ResnappingFollowsTheDataNotThePixels)
{
    MouseBlock f;
    f.Choose(ANAL_TOOL_TREND_LINE);
    f.block->OnLButtonDown(kPress, CPoint(200, 150));
    CANALDraw* tool = f.tools().at(0);
    tool->SetDataSnapType(0, ANAL_SNAP_CLOSE);
    tool->SetDataSnapType(1, ANAL_SNAP_HIGH);
    tool->SetDataXIndex(0, 5);
    tool->SetDataXIndex(1, 7);
    const CPoint p0 = tool->GetDataPoint(0);
    // The prices change after the tool was placed, so values of 106 and 111.5 can only come from
    // reading the bars again.
    SpreadBars(f);
    f.pane.GetPacket(7)->SetValue(PDT_HIGH, 7, 111.5);
    f.block->ResnapANALTool(tool);
    EXPECT_DOUBLE_EQ(tool->GetDataYValue(0), 106.0);
    EXPECT_DOUBLE_EQ(tool->GetDataYValue(1), 111.5);
    EXPECT_EQ(tool->GetDataPoint(0), p0) << "the pixels are the next draw's";

    // Past the last bar the last one is read; a cycle chart reads percent of its base.
    tool->SetDataXIndex(0, 40);
    f.block->ResnapANALTool(tool);
    EXPECT_DOUBLE_EQ(tool->GetDataYValue(0), 110.0);
}
