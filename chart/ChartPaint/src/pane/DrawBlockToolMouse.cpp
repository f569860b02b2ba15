// Pressing, releasing and double-clicking over a block's drawing tools: the armed kind is
// created at the press, a tool under the pointer is selected (a Ctrl+click copies it in
// place), and the release finishes the kinds that finish there and records the move.
#include "DrawBlock.h"

#include "ChartHostWindow.h"
#include "ParentWndDC.h"
#include "ToolBlockPlacement.h"
#include "ToolGannRelease.h"
#include "ToolTextEditor.h"
#include "PaneToolLink.h"

#include "ChartKernel/AnalGeometry.h"
#include "ChartKernel/ChartMessages.h"
#include "ChartKernel/GdiObjects.h"
#include "ChartKernel/GlobalMemDC.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartPaint/ANALDraw.h"
#include "ChartPaint/OrderMessages.h"
#include "platform/GdiFont.h"
#include "platform/Sound.h"
#include "platform/WinStyles.h"
#include "platform/Window.h"

#include "ChartDialogs/ChartDialogFactory.h"
#include "ChartWidgets/ANALTextEdit.h"

#include <QWidget>

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

// The host event of a compare base line moved to another bar.
constexpr WPARAM kHostCompareBaseMoved = 47;
// The simple beep of a refused Ctrl+click copy.
constexpr UINT kRefusalBeep = 0xFFFFFFFF;
// The pane's cursor while a two-point tool is drawn.
constexpr int kCursorDrawing = 14;

// Shown by OnLButtonUp when, in continuous drawing, the two-point tool just drawn is released on
// the spot where its press began.
const QString kSamePointMessage = QStringLiteral("두점을 그리는 추세선에서 같은 위치를 허용하지 않습니다");

bool IsOneOf(int kind, std::initializer_list<int> kinds)
{
    for (int k : kinds)
        if (k == kind)
            return true;
    return false;
}

// The bar position GetYPosValue reads for a level or candle line snapped to a bar column.
int SnapPosition(int snap)
{
    switch (snap) {
    case ANAL_SNAP_OPEN:
        return 4;
    case ANAL_SNAP_CLOSE:
        return 0;
    case ANAL_SNAP_HIGH:
        return 2;
    case ANAL_SNAP_LOW:
        return 3;
    default:
        // -1 says that the snap names no price of the bar; LevelSnapValue then returns the value
        // it was given.
        return -1;
    }
}

} // namespace

// Gives the value under a pixel row in data units, the form in which tools store it. On the
// percent scale the scale value is turned back through the compare base: with a base of 200, a row
// at 10 % gives 200 * 0.10 + 200 = 220. This reverses ANALPassFrame::Shown, and the absolute value
// keeps the direction right for a negative base. An unset base or one of 0 leaves the value as
// read.
double CDrawBlock::MouseYValue(int y) const
{
    double value = CalcYVal(y - m_rcBlock.top, 0);
    const double base = m_dCompareBaseValue;
    if (value != DBL_MAX && GetPriceObjIndex() >= 0 && IsBaseRatioScale(nullptr) == 1 && base != DBL_MAX && base != 0.0)
        value = std::fabs(base) * (value / 100.0) + base;
    return value;
}

// Writes the point in each form the tool keeps: pixel, bar index, bar time and value. They have to
// change together, because the next full redraw works the pixels out again from index and value,
// and a pixel moved alone would jump back.
void CDrawBlock::ReanchorToolPoint(CANALDraw* tool, int k, CPoint pixel, bool snap)
{
    const int index = CalcXDataIdx(pixel.x);
    double value = MouseYValue(pixel.y);
    tool->SetDataPoint(k, pixel);
    tool->SetDataXIndex(k, index);
    tool->SetDataXValue(k, ANALBarDateTime(index));
    if (snap)
        value = SetANALSnapYValue(tool, k, index, value);
    tool->SetDataYValue(k, value);
}

// Chooses the value a level or candle line takes at a bar. A snap to the high reads position 2 of
// that bar, for example. Without a snap, a candle line reads position 1 while a level line keeps
// the value passed in.
double CDrawBlock::LevelSnapValue(const CANALDraw* tool, int index, double value) const
{
    const int snap = tool->GetDataSnapType(0);
    if (snap == ANAL_SNAP_NONE && tool->m_eANALToolType == ANAL_TOOL_CANDLE_LINE)
        return GetYPosValue(index, 1);
    const int position = SnapPosition(snap);
    return position >= 0 ? GetYPosValue(index, position) : value;
}

void CDrawBlock::RecordToolAdded(const CANALDraw* tool)
{
    // The history owns what it is given: it gets a copy.
    auto* record = new CANALDraw();
    record->CopyANALDraw(tool, 0);
    // Set after the copy, so that the record names this block whatever index the copied tool
    // carried.
    record->m_nBlockIndex = m_byBlockIndex;
    m_pBasicBlock->EventANALTool(0, record, -1);
}

// Takes one of three routes: a further point for a line-points tool still being drawn, a click or
// a new tool for the armed kind, or the selection of what lies under the pointer. The press state
// is reset before the early return, so a press outside the block leaves no drag data from the one
// before.
int CDrawBlock::OnLButtonDown(UINT flags, CPoint point)
{
    m_bDragStarted = 0;
    m_bLButtonDown = 1;
    // Kept only while a new tool is being drawn; the release compares with it to find a two-point
    // tool whose ends fall on one spot. (-1, -1) stands for no such press.
    m_ptOrderSignal = m_pBasicBlock && m_pBasicBlock->IsANALNewDraw() ? point : CPoint(-1, -1);
    m_ptDown = point;
    m_dDownValue = DBL_MAX;
    m_nDownIndex = -1;
    if (!m_pBasicBlock || m_arrObject.isEmpty() || !m_rcBlock.PtInRect(point) || m_pBasicBlock->GetPacketTotSize() < 1
        || m_pBasicBlock->GetPacketViewSize() < 1)
        return 0;

    const int armed = m_pBasicBlock->GetANALToolType();
    CANALDraw* newest = m_arrTool.isEmpty() ? nullptr : m_arrTool.last();
    // True when this press belongs to the line-points tool already at the end of the list: same
    // armed kind, continuous drawing on, and the tool still open for points. Without this test
    // each press would start another tool.
    const bool continuingLine = armed == ANAL_TOOL_POINTS_INFO && m_pBasicBlock->IsANALContinue() && newest
                                && newest->m_eANALToolType == ANAL_TOOL_POINTS_INFO && newest->m_bContinueInfoPoints == 1;
    m_bMovingTool = 0;
    m_bToolHitAtDown = 0;
    if (armed != ANAL_TOOL_POINTS_INFO)
        m_nSelToolPart = -1;
    ParentWndDC dc(m_pBasicBlock);

    int index = CalcXDataIdx(point.x);
    // A press in the future area has no bar to report on, so the position box falls back to the
    // end index: with an end index of 100, a press at 105 is taken as 100.
    if (armed == ANAL_TOOL_POSITION_INFO)
        index = std::min(index, m_pBasicBlock->GetEndIndex());
    const double xValue = ANALBarDateTime(index);
    const double yValue = MouseYValue(point.y);

    if (continuingLine) {
        // The earlier points live in the tool's element list; data points 0 and 1 both move on to
        // the newest click.
        newest->GetANALElement()->AddTurnElement(point.x, point.y, 0, index, yValue, xValue, 0);
        newest->SetDataPoint(0, point);
        newest->SetDataPoint(1, point);
        return 0;
    }

    if (armed >= 0) {
        // A three-point kind has no tool in the list until its third click, so it must branch off
        // before AddANALTool.
        if (CBasicBlock::GetANALPointCount(ENANALToolType(armed)) == ANAL_NPOINT_THREE) {
            TakeToolClick(armed, point, index, xValue, yValue, dc.get());
            return 1;
        }
        // The new tool is appended to m_arrTool, and PlaceNewTool relies on finding it there as
        // the last entry. A result of 0 means nothing was added, so there is nothing to place.
        if (AddANALTool(ENANALToolType(armed), 0, -1) == 0)
            return 1;
        return PlaceNewTool(point, index, xValue, yValue, dc.get());
    }

    const int hit = CheckSelectANALIndex(point, 1);
    if (hit < 0) {
        m_nSelTool = -1;
        // A click on empty space moves the compare base to the bar.
        if (m_pBasicBlock->IsShowDateTimeLine() && m_pCompareBaseLine && m_nPriceKind != 3 && m_CompareBase[0] != 0
            && m_CompareBase[1] != 2)
            m_pCompareBaseLine->SetDataXIndex(0, index);
        return 0;
    }
    PressOnTool(flags, point, hit);
    return 1;
}

void CDrawBlock::PressOnTool(UINT flags, CPoint point, int hit)
{
    m_nSelTool = hit;
    const int stored = int(m_arrTool.size());
    // The flags must match exactly: with Shift held as well, the press is a plain selection. The
    // compare base line lies past the stored tools and so is not copied.
    if (hit < stored && flags == (MK_LBUTTON | MK_CONTROL)) {
        const CANALDraw* source = m_arrTool.at(hit);
        if (source->m_eANALToolType == ANAL_TOOL_ORDER_LINE) {
            // A copy would carry the live order's key, account and password into a second
            // line that no order stands behind: refused.
            MessageBeep(kRefusalBeep);
            m_nSelTool = -1;
            m_nSelToolPart = -1;
            return;
        }
        if (AddANALTool(source->m_eANALToolType, 0, -1) == 1) {
            CANALDraw* copy = m_arrTool.last();
            // The copy was appended, so hit still names the source. The selection then moves to
            // the copy, and a following drag leaves the source where it is.
            copy->CopyANALDraw(m_arrTool.at(hit), 0);
            m_nSelTool = int(m_arrTool.size()) - 1;
            // The release measures movement from m_ptDown. A copy made at (100, 50) therefore
            // counts from (105, 55).
            m_ptDown = CPoint(point.x + 5, point.y + 5);
            RecordToolAdded(copy);
        }
    }
    // The compare base line is not in m_arrTool; an index past the end stands for it. With three
    // stored tools, 0 to 2 are tools and 3 is the base line, which can be null.
    CANALDraw* tool = m_nSelTool < m_arrTool.size() ? m_arrTool.at(m_nSelTool) : m_pCompareBaseLine;
    if (!tool)
        return;
    if (tool->m_eANALToolType == ANAL_TOOL_ORDER_LINE) {
        // Price and extend as they were at the press. ReleaseOrderLine puts them back when the
        // order dialog ends with a negative result.
        m_dDownValue = tool->GetDataYValue(0);
        m_nDownIndex = tool->m_nFullRegExtend;
        if (tool->m_nOrderChegyulKind == 0 && m_nSelToolPart == ANAL_SELECT_BODY)
            m_bDragStarted = 1;
        else if (tool->m_bOrderHideSelected == 1)
            CallANALProperty();
    }
    m_bMovingTool = 0;
    m_bToolHitAtDown = 1;
    tool->m_ptMousePoint = point;
}

// Gathers the clicks of a three-point kind. The first two store their values and leave a mark,
// which DrawANALTools repeats on each redraw from the same arrays; the third creates the tool or,
// for the retrace kind, opens the adjustment dialog.
void CDrawBlock::TakeToolClick(int kind, CPoint point, int index, double xValue, double yValue, QPainter* dc)
{
    // Keeps the slot within the three-entry arrays whatever the counter holds.
    const int n = std::clamp(m_nEnteredPoints, 0, 2);
    if (kind == ANAL_TOOL_RETRACE_PERCENT) {
        static constexpr int kPositions[] = {4, 2, 3, 0};
        const int snap = m_pBasicBlock->GetANALAjustYSnap();
        // The pane's choices count from 1 and the table from 0: choice 2 reads kPositions[1],
        // which is 2, the position SnapPosition uses for the high. Any other choice keeps the
        // pointer's value.
        if (snap >= 1 && snap <= 4)
            yValue = GetYPosValue(index, kPositions[snap - 1]);
    }
    m_arrEnteredIndex[n] = index;
    m_arrEnteredX[n] = xValue;
    m_arrEnteredY[n] = yValue;
    DrawXMarkSymbol(dc, point, ANAL_DRAW_COPY, m_pBasicBlock->GetBlockBGColor_Invert(), 5);
    m_nEnteredPoints = n + 1;
    if (m_nEnteredPoints < 3)
        return;
    // Reset before the dialog or the new tool, so the redraw shows no leftover marks and a refused
    // tool starts again from the first click.
    m_nEnteredPoints = 0;

    const bool continuous = m_pBasicBlock->IsANALContinue();
    if (kind == ANAL_TOOL_RETRACE_PERCENT) {
        // No tool stays: the three values go to the adjustment dialog, which leaves the
        // pane's snap choice as it found it.
        const int snap = m_pBasicBlock->GetANALAjustYSnap();
        OpenAnalysisAdjustDlg(m_arrEnteredY[0], m_arrEnteredY[1], m_arrEnteredY[2]);
        m_pBasicBlock->SetANALAjustYSnap(snap);
        if (auto* parent = qobject_cast<QWidget*>(WindowOwner(m_pParentWnd)))
            parent->setFocus();
        m_pBasicBlock->InitOldMouseTracePos();
        m_pBasicBlock->RedrawBlockChain();
        if (!continuous)
            m_pBasicBlock->SetANALToolType(ANAL_TOOL_NONE);
        return;
    }
    if (AddANALTool(ENANALToolType(kind), 0, -1) == 0)
        return;
    if (!continuous)
        m_pBasicBlock->SetANALToolType(ANAL_TOOL_NONE);
    const int at = int(m_arrTool.size()) - 1;
    CANALDraw* tool = m_arrTool.at(at);
    for (int k = 0; k < 3; ++k) {
        tool->SetDataXIndex(k, m_arrEnteredIndex[k]);
        tool->SetDataXValue(k, m_arrEnteredX[k]);
        tool->SetDataYValue(k, m_arrEnteredY[k]);
        // The pixel comes from the stored index, so the point sits at the centre of its bar and
        // not where the pointer happened to be.
        tool->SetDataPoint(k, CPoint(CalcXCenter(m_arrEnteredIndex[k]), CalcYPos(m_arrEnteredY[k], nullptr)));
    }
    DrawANALToolOne(dc, at, ANAL_DRAW_NOT_XOR, 0);
    if (kind != ANAL_TOOL_ORDER_LINE)
        RecordToolAdded(tool);
}

// Starts the tool just appended with its points at the press, then lets each kind adjust them, so
// the common values must be written before the switch. The part chosen at the end is the one held
// until the release.
int CDrawBlock::PlaceNewTool(CPoint point, int index, double xValue, double yValue, QPainter* dc)
{
    const int at = int(m_arrTool.size()) - 1;
    CANALDraw* tool = m_arrTool.at(at);
    const int kind = tool->m_eANALToolType;
    const int pointType = CBasicBlock::GetANALPointCount(ENANALToolType(kind));
    const bool onePointBox = IsOneOf(kind, {ANAL_TOOL_POSITION_INFO, ANAL_TOOL_TEXT});
    // In a text or position box, point 1 is the width and height of the box, as PlaceANALTextTool
    // reads it. Writing the pointer there would turn a click at (300, 120) into a box of 300 by
    // 120.
    const bool noSecondPixel = IsOneOf(kind, {ANAL_TOOL_POSITION_INFO, ANAL_TOOL_TEXT, ANAL_TOOL_SYMBOL, ANAL_TOOL_SIGNAL});

    for (int k : {0, 1, 2}) {
        if (k == 1 && onePointBox)
            continue;
        tool->SetDataXIndex(k, index);
        tool->SetDataXValue(k, xValue);
    }
    // An order line keeps the price its order was placed at.
    if (kind != ANAL_TOOL_ORDER_LINE) {
        tool->SetDataYValue(0, SetANALSnapYValue(tool, 0, index, yValue));
        if (!noSecondPixel)
            tool->SetDataYValue(1, SetANALSnapYValue(tool, 1, index, yValue));
        tool->SetDataYValue(2, SetANALSnapYValue(tool, 2, index, yValue));
    }
    // A drawn candle starts at its bar's own X, as PlaceANALTwoPoints places it on later redraws;
    // the other kinds start under the pointer.
    const CPoint pixel(kind == ANAL_TOOL_CANDLE_DRAW ? CalcXDataPos(index) : point.x, point.y);
    tool->SetDataPoint(0, pixel);
    tool->SetDataPoint(2, pixel);
    if (!noSecondPixel)
        tool->SetDataPoint(1, pixel);

    int result = 1;
    PlaceToolAcrossBlock(*tool, kind, m_rcBlock, point);
    switch (kind) {
    case ANAL_TOOL_FREE_LINE:
        tool->GetANALElement()->AddTurnElement(point.x, point.y, 0, index, yValue, xValue, ANAL_TURN_MODE_FREE_LINE);
        break;
    case ANAL_TOOL_POINTS_INFO:
        // The list begins with two equal points, the ends of a first segment that has no length
        // yet. Each later press in continuous drawing adds one more through OnLButtonDown.
        tool->GetANALElement()->AddTurnElement(point.x, point.y, 0, index, yValue, xValue, 0);
        tool->GetANALElement()->AddTurnElement(point.x, point.y, 0, index, yValue, xValue, 0);
        tool->SetDataPoint(0, point);
        tool->SetDataPoint(1, point);
        result = 0;
        break;
    case ANAL_TOOL_PRICE_RANGE:
        CalcANALDiffCross(at);
        break;
    case ANAL_TOOL_PRICE_DIFF:
        CalcANALDiffValue(at, index, yValue);
        break;
    case ANAL_TOOL_PRICE_CHANGE:
        CalcANALDiffTime(at, index, yValue);
        break;
    case ANAL_TOOL_AUTO_TREND:
    case ANAL_TOOL_TURN_LINE:
    case ANAL_TOOL_TURN_FAN:
        CalcANALAutoTrend(at);
        break;
    case ANAL_TOOL_GANN_LINE:
        // DBL_MAX marks the value as unset and takes back the one given to point 2 above.
        tool->SetDataYValue(2, DBL_MAX);
        break;
    case ANAL_TOOL_POSITION_INFO: {
        // Replaces the snapped value from above: the box is anchored at the height that was
        // pressed.
        tool->SetDataYValue(0, yValue);
        CPoint anchor = point;
        ChangeANALValuePoint(&anchor, index, 0, -1);
        break;
    }
    case ANAL_TOOL_TEXT:
        OpenToolTextEdit(tool, point, dc);
        break;
    case ANAL_TOOL_SYMBOL:
        ApplySymbolSettings(*tool, m_pBasicBlock->GetCurrentSymbolInfo());
        break;
    case ANAL_TOOL_CANDLE_LINE:
    case ANAL_TOOL_LEVEL_LINE: {
        const double value = LevelSnapValue(tool, index, yValue);
        const int row = CalcYPos(value, nullptr);
        // The line runs from the pressed bar to the block's right edge. Both ends get the same
        // value and row, which keeps it level.
        tool->SetDataPoint_X(1, m_rcBlock.right);
        for (int k : {0, 1}) {
            tool->SetDataYValue(k, value);
            tool->SetDataPoint_Y(k, row);
        }
        break;
    }
    default:
        break;
    }

    if (pointType == ANAL_NPOINT_TWO)
        m_pBasicBlock->SetRBlockCursor(kCursorDrawing);
    DrawANALToolOne(dc, at, ANAL_DRAW_COPY, 0);
    if (pointType == ANAL_NPOINT_ONE && kind != ANAL_TOOL_TEXT)
        m_nSelToolPart = ANAL_SELECT_START;
    else if (pointType == ANAL_NPOINT_TWO || pointType == ANAL_NPOINT_FREE)
        m_nSelToolPart = ANAL_SELECT_END;
    // Order lines stay out of the add history, here as in TakeToolClick.
    if (kind != ANAL_TOOL_ORDER_LINE)
        RecordToolAdded(tool);
    return result;
}

void CDrawBlock::OpenToolTextEdit(CANALDraw* tool, CPoint point, QPainter* dc)
{
    // The block holds one editor at a time, so the previous one goes before its pointer is
    // overwritten.
    delete m_pTextEdit;
    m_pTextEdit = OpenANALTextEditor(m_pParentWnd, tool, int(m_arrTool.size()) - 1, point,
                                     m_pMemDC ? m_pMemDC->GetDibCDC() : nullptr, dc);

    // Point 2 of a text tool is tied to the price data, not to the box: it sits on the close of
    // the bar under the press. OnLButtonUp ties it again after a move.
    const int index = CalcXDataIdx(point.x);
    const double close = GetYPosValue(index, 0);
    tool->SetDataXIndex(2, index);
    tool->SetDataXValue(2, ANALBarDateTime(index));
    tool->SetDataYValue(2, close);
    tool->SetDataPoint(2, CPoint(CalcXCenter(index), CalcYPos(close, nullptr)));
}

// Finishes what the press began. The press flags are cleared first, so that every early return
// leaves the block out of its dragging state. The compare base line, the end of drawing mode and
// the checks on the held part come before the work of each kind, and a move is recorded last.
int CDrawBlock::OnLButtonUp(UINT, CPoint point)
{
    m_bLButtonDown = 0;
    m_bMovingTool = 0;
    m_bToolHitAtDown = 0;
    if (!m_pBasicBlock)
        return 1;

    if (IsNewANALSelected()) {
        if (m_pBasicBlock->GetChartFrameType() == 2) {
            const int index = GetCompareBaseToolIndex();
            const CPacketMemory* main = m_pBasicBlock->GetPacket(0);
            const double close =
                main && index >= 0 && index < main->GetPacketSize() ? main->GetValue(PDT_CLOSE, index) : DBL_MAX;
            // The host gets the event number in the low word and the bar index in the high word:
            // bar 3 gives 3 * 65536 + 47 = 196655. The close travels as a whole number, with 0
            // when there is none.
            const LPARAM lParam = close == DBL_MAX ? 0 : LPARAM(int(close));
            if (const HWND host = ChartHostWindow(m_pBasicBlock->GetParentCtrl()))
                SendMessage(host, WM_CHART_HOST_EVENT, (WPARAM(index & 0xFFFF) << 16) | kHostCompareBaseMoved, lParam);
        }
        return 1;
    }
    // Can run twice in one release of a text tool. The new-draw flag is cleared with the first
    // message, so the second run posts none. The message is posted, not sent, so the control
    // handles it after this release.
    const auto endDrawing = [this] {
        if (m_pBasicBlock->IsANALNewDraw()) {
            PostMessage(m_pBasicBlock->GetParentCtrl(), WM_CHART_CTRL_EVENT, CHART_CTRL_TOOL_DRAWN, 0);
            m_pBasicBlock->SetANALNewDraw(0);
        }
        m_pBasicBlock->SetANALToolType(ANAL_TOOL_NONE);
    };
    // A text box is placed with no part held (its editor takes the typing), so the release
    // would leave the text tool armed and the next press, even the double click that opens
    // the box's settings, would place another box: the drawing mode ends here too.
    if (m_pBasicBlock->GetANALToolType() == ANAL_TOOL_TEXT && m_pTextEdit && !m_pBasicBlock->IsANALContinue())
        endDrawing();
    if (point.y < m_rcBlock.top || point.y > m_rcBlock.bottom || m_nSelToolPart == ANAL_SELECT_NONE || m_nSelTool < 0
        || m_nSelTool >= m_arrTool.size())
        return 1;

    CANALDraw* tool = m_arrTool.at(m_nSelTool);
    const int kind = tool->m_eANALToolType;
    // A symbol is not disarmed here, unlike the other kinds outside continuous drawing.
    if (!m_pBasicBlock->IsANALContinue() && kind != ANAL_TOOL_SYMBOL)
        endDrawing();
    if (kind == ANAL_TOOL_POINTS_INFO)
        return 1;

    if (tool->m_eANALPointType == ANAL_NPOINT_TWO && m_pBasicBlock->IsANALContinue()
        && m_nSelToolPart == ANAL_SELECT_END && m_nSelTool == m_arrTool.size() - 1 && IsWithinOnePixel(point, m_ptOrderSignal)) {
        m_pBasicBlock->MessageDisplay(kSamePointMessage, 0);
        m_pBasicBlock->EventANALTool(4, nullptr, -1);
        return 1;
    }
    if (kind == ANAL_TOOL_ORDER_LINE && tool->m_nOrderChegyulKind == 0 && m_nSelToolPart == ANAL_SELECT_BOX
        && IsWithinOnePixel(point, m_ptDown))
        return 0;

    const int part = m_nSelToolPart;
    const bool anchorOrBody = part == ANAL_SELECT_THIRD || part == ANAL_SELECT_BODY;
    if (kind == ANAL_TOOL_GANN_LINE || kind == ANAL_TOOL_GANN_FAN) {
        // With no end point found for the Gann tool, the release stops before a move is recorded.
        if (ReleaseGannTool(tool) == 0)
            return 0;
    } else if (kind == ANAL_TOOL_POSITION_INFO && anchorOrBody) {
        CPoint anchor = point;
        ChangeANALValuePoint(&anchor, -1, 0, -1);
    } else if (kind == ANAL_TOOL_TEXT && anchorOrBody) {
        const int index = CalcXDataIdx(tool->GetDataPoint_X(2));
        const double close = GetYPosValue(index, 0);
        tool->SetDataXIndex(2, index);
        tool->SetDataXValue(2, ANALBarDateTime(index));
        tool->SetDataYValue(2, close);
        tool->SetDataPoint(2, CPoint(CalcXDataPos(index), CalcYPos(close, nullptr)));
    } else if (kind == ANAL_TOOL_ORDER_LINE) {
        // Dragging the label or its side moves the label alone; any other part moves the line, and
        // with it the order's price.
        if (part != ANAL_SELECT_BOX && part != ANAL_SELECT_SIDE_23)
            return ReleaseOrderLine(tool, point);
        // The label dropped on the line's own row takes the order price again.
        const CRect label = tool->m_rcText_Sym_Rect;
        const int row = tool->GetDataPoint_Y(0);
        // With a label from row 90 to 110 and the line at row 100, value 2 becomes equal to value
        // 0. PlaceANALOnePoint then keeps the label on the line's row as the price moves.
        if (row >= label.top && row <= label.bottom)
            tool->SetDataYValue(2, tool->GetDataYValue(0));
        return 1;
    }

    if (m_pMovingTool && m_ptDown.x > 0 && m_ptDown.y > 0 && std::abs(point.x - m_ptDown.x) > 1
        && std::abs(point.y - m_ptDown.y) > 1) {
        // The history takes the copy made at the press.
        m_pBasicBlock->EventANALTool(3, m_pMovingTool, m_byBlockIndex);
        // Cleared without a delete, since the history now owns the copy; keeping the pointer would
        // hand the same object over again at a later release.
        m_pMovingTool = nullptr;
    }
    return 1;
}

// Moves the end of a Gann tool to the place GannReleaseEnd works out with the block's angle snap.
// The point is stored without price snapping, which could pull it off that angle.
int CDrawBlock::ReleaseGannTool(CANALDraw* tool)
{
    CPoint end;
    const auto snap = [this](int quarter, double sine, double* degrees) { return GetAngleSnap(quarter, sine, degrees); };
    if (!GannReleaseEnd(*tool, snap, end))
        return 0;
    ReanchorToolPoint(tool, 1, end, false);
    return 1;
}

int CDrawBlock::ReleaseOrderLine(CANALDraw* tool, CPoint point)
{
    tagANALOrderInfo record = GetANALOrderInfo(m_nSelTool, -1);
    if (tool->m_nOrderChegyulKind == 1) {
        // A position: its payoff dialog, through the line's property dialog.
        if (m_bDragStarted == 1)
            CallANALProperty();
        m_bDragStarted = 0;
        return 1;
    }
    // Only the height carries a price, so a purely sideways move changes nothing and opens no
    // dialog.
    if (point.y == m_ptDown.y)
        return 1;
    record.dPrice = MouseYValue(point.y);
    // Noted before the dialog: a label that shared the line's price goes back with it, while one
    // placed apart keeps its own value.
    const bool samePrices = tool->GetDataYValue(0) == tool->GetDataYValue(2);
    const int checked = DoOrderModifyInfo(&record, m_nSelTool);
    // The dialog ran modally: the line may have gone meanwhile.
    const bool stays = m_nSelTool >= 0 && m_nSelTool < m_arrTool.size() && m_arrTool.at(m_nSelTool) == tool;
    if (checked < 0) {
        if (stays && m_dDownValue != DBL_MAX) {
            // A line pressed at 50000, dragged to 50500 and then declined returns to 50000.
            tool->SetDataYValue(0, m_dDownValue);
            if (samePrices)
                tool->SetDataYValue(2, m_dDownValue);
            tool->m_nFullRegExtend = m_nDownIndex;
        }
        m_dDownValue = DBL_MAX;
        m_nDownIndex = -1;
        m_pBasicBlock->RedrawBlockChain();
        return 0;
    }
    // A modification only for an order the dialog changed.
    if (checked == 1 && stays && tool->m_nFullMoving == 1 && record.bEvent == 1)
        DoOrderSendEvent(ORDER_REQUEST_MODIFY, record);
    return 1;
}

// The first match wins: a selected tool comes before a series, then the swing marks, then the
// issue marks. It acts on what earlier presses selected and does no hit test of its own beyond the
// block's area.
int CDrawBlock::OnLButtonDblClk(UINT, CPoint point)
{
    if (!m_pBasicBlock || !m_rcBlock.PtInRect(point) || m_pBasicBlock->GetPacketTotSize() < 1)
        return 0;
    if (m_nSelTool >= 0 && m_nSelToolPart != ANAL_SELECT_NONE) {
        CallANALProperty();
        return 1;
    }
    if (m_pBasicBlock->GetChartFrameType() == 2 && m_nSelObject >= 0) {
        CallLogicProperty();
        return 1;
    }
    if (m_bShowSwing == 1 && m_bSwingSelected == 1) {
        CallSwingProperty();
        return 1;
    }
    if (m_bShowIssue == 1 && m_bIssueSelected == 1) {
        CallIssueProperty();
        return 1;
    }
    return 0;
}

void CDrawBlock::OpenAnalysisAdjustDlg(double value1, double value2, double value3)
{
    // The dialog comes from a factory that can be absent, in which case nothing opens and
    // TakeToolClick simply carries on.
    IChartDialogFactory* factory = GetChartDialogFactory();
    if (!factory || !m_pBasicBlock)
        return;
    ChartAdjustDialogRequest request;
    request.values[0] = value1;
    request.values[1] = value2;
    request.values[2] = value3;
    // Prices in the pane's decimals, volumes whole, any other series in its own.
    request.floatPoint = GetPriceObjIndex() >= 0    ? m_pBasicBlock->GetPacketFloatingPoint()
                         : GetVolumeObjIndex() >= 0 ? 0
                                                    : GetFirstFloatPoint();
    request.userFolder = m_pBasicBlock->GetPathChtUser();
    request.trNumber = m_pBasicBlock->GetChtTRNumber();
    factory->RunAdjustRatioDialog(request);
}
