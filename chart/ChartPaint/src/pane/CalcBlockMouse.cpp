// The press and the double click over a special-chart block: a chosen drawing tool is
// placed (one click, two points, three clicks or a chain of points), a tool under the
// pointer is grabbed (a Ctrl press copies it), and a double click opens the dialog of the
// selected tool or object, or drills into the market map.
#include "CalcBlock.h"
#include "CheckedPacketValue.h"

#include "ParentWndDC.h"
#include "ToolBlockPlacement.h"
#include "PaneToolLink.h"
#include "ToolTextEditor.h"

#include "ChartKernel/GlobalMemDC.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartKernel/TextUtil.h"
#include "ChartPaint/ANALDraw.h"
#include "ChartPaint/AnalysisElement.h"
#include "ChartDialogs/ToolRecords.h"
#include "platform/GdiRaster.h"
#include "platform/Sound.h"
#include "platform/WinStyles.h"

#include "ChartWidgets/ANALTextEdit.h"

#include <algorithm>
#include <cfloat>
#include <initializer_list>

namespace {

// Cursor number handed to the pane once a two-point tool has been placed, while its end is still
// to be set.
constexpr int kCursorDrawing = 14;
// Pixels added to both axes of the stored press point when a Ctrl press copies a tool: a press at
// (100, 80) is kept as (105, 85).
constexpr int kCtrlOffset = 5;
constexpr int kMarkHalfSize = 5;
// The simple beep of a refused Ctrl copy.
constexpr UINT kCopyRefusalBeep = 0xFFFFFFFF;
// Mode given with every turn element of a points-info tool, both for its first two and for those
// that later presses add.
constexpr int kTurnModePoints = 55;

const QString kUnsupportedToolMessage = QStringLiteral("현재 차트에서 지원 하지 않는 추세선 입니다");

bool IsOneOf(int value, std::initializer_list<int> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

// Price kinds on which a press refuses the level line, candle line and candle draw tools.
bool HasNoBars(int kind)
{
    return IsOneOf(kind, {12, 15, 36});
}

} // namespace

// Forgets a half-finished three-click tool and the selection. -1 and DBL_MAX mark unset points,
// and step 0 makes the next click fill the first slot. Tools already in the block stay.
void CCalcBlock::InitANALToolDraw()
{
    m_nANALPointStep = 0;
    m_nANALPtX = {-1, -1, -1};
    m_dANALPtY = {DBL_MAX, DBL_MAX, DBL_MAX};
    m_nSelANAL = -1;
    m_nANALHitPoint = -1;
}


// Turns a pixel into the bar index, time and value that the placing methods store. Snapping
// happens only with a tool chosen.
CCalcBlock::ANALPressAt CCalcBlock::GetANALPressAt(CPoint point, bool toolChosen)
{
    ANALPressAt at;
    at.point = point;
    const int start = m_pBasicBlock->GetStartIndex();
    // CalcXIdx counts from the first visible bar, so the start index makes it a data index: column
    // 7 with start 100 is bar 107.
    at.index = CalcXIdx(point.x) + start;
    // DBL_MAX stands for a width not yet set, so it is ruled out before the width is used.
    if (toolChosen && m_nPriceKind == 11 && m_dColumnWidth != DBL_MAX && m_dColumnWidth >= 2.0) {
        // Square boxes: the point lands on the box grid and on its column's centre.
        at.point.y = CalcPNFBoxYPos(point.y - m_rcBlock.top);
        // The column pitch is the whole part of the width plus one pixel. With width 8.6 the pitch
        // is 9, so a press 40 pixels right of the first column gives 40 / 9 = 4, and with start
        // 100 index 104.
        at.index = (point.x - CalcXPos(0, 0)) / (int(m_dColumnWidth) + 1) + start;
        at.point.x = CalcXCenter(at.index);
    }
    at.dateTime = GetBarDateTime(at.index);
    // Read from the point after snapping, so that value and pixel describe the same box.
    at.value = CalcYVal(at.point.y - m_rcBlock.top);
    return at;
}

// Adds a tool at the end of the list and selects it. Callers rely on that place to find the new
// tool; on 0 the selection is not moved here.
int CCalcBlock::AppendANALTool(ENANALToolType nType)
{
    if (AddANALTool(nType, 0) != 1)
        return 0;
    m_nSelANAL = int(m_arrTool.size()) - 1;
    return 1;
}

// Hands the pane a snapshot for its history. Later changes to the tool do not reach it, so callers
// finish setting the points first. The slot is written after the copying, so the record names this
// block whatever the source held.
void CCalcBlock::RecordANALCreated(const CANALDraw* pTool)
{
    // The history owns what it is given: a copy.
    auto* record = new CANALDraw();
    record->CopyANALDraw(pTool, 0);
    record->m_nBlockIndex = m_nSlot;
    m_pBasicBlock->EventANALTool(0, record, -1);
}

// Draws in NOTXOR mode, where drawing the same figure a second time restores the pixels beneath.
// The moving outline can thus be taken away without a repaint.
void CCalcBlock::DrawANALRubberBand(QPainter* pDC, int nTool)
{
    TraceDraw("DrawANALTool", QStringLiteral("#%1,%2").arg(nTool).arg(R2_NOTXORPEN));
    DrawANALTool(pDC, nTool, R2_NOTXORPEN, 0);
}

// Records the press, then sends it one of four ways: another point for the newest points-info
// tool, a grab, one of three clicks, or a new tool. The button state and drag points are stored
// before the checks, so even a refused press leaves them set.
int CCalcBlock::OnLButtonDown(UINT nFlags, CPoint point)
{
    CBasicBlock& pane = *m_pBasicBlock;
    const int newDraw = pane.IsANALNewDraw();
    m_bLButtonDown = 1;
    const CPoint press = newDraw ? point : CPoint(-1, -1);
    m_nANALDrag = {press.x, press.y, point.x, point.y};
    if ((m_nPriceKind == 18 && pane.IsMKProfie_PriceLine() == 0) || m_arrObject.isEmpty() || !m_rcBlock.PtInRect(point)
        || pane.GetPacketTotSize() < 1 || pane.GetPacketViewSize() < 1)
        return 0;
    const int chosen = pane.GetANALToolType();
    if (HasNoBars(m_nPriceKind) && IsOneOf(chosen, {ANAL_TOOL_LEVEL_LINE, ANAL_TOOL_CANDLE_LINE, ANAL_TOOL_CANDLE_DRAW})) {
        pane.MessageDisplay(kUnsupportedToolMessage, 0);
        return 0;
    }

    m_nANALSelState = {0, 0};
    // A points-info tool being drawn keeps its grabbed point from press to press; any other press
    // starts with none.
    if (!(newDraw && chosen == ANAL_TOOL_POINTS_INFO))
        m_nANALHitPoint = -1;
    ParentWndDC dc(&pane);
    const ANALPressAt at = GetANALPressAt(point, chosen >= 0);

    CANALDraw* newest = m_arrTool.isEmpty() ? nullptr : m_arrTool.last();
    // Has to come before the general placement, which would append a second tool instead of
    // lengthening the newest one.
    if (chosen == ANAL_TOOL_POINTS_INFO && newDraw == 1 && pane.IsANALContinue() == 1 && newest
        && newest->m_eANALToolType == ANAL_TOOL_POINTS_INFO && newest->IsContinueInfoPoints() == 1) {
        newest->GetANALElement()->AddTurnElement(at.point.x, at.point.y, -1, at.index, at.value, at.dateTime,
                                                 kTurnModePoints);
        return 0;
    }
    if (chosen < 0)
        return PressANALSelect(nFlags, point);
    // These tools enter the list only at the third press; the others are created at once.
    if (CBasicBlock::GetANALPointCount(ENANALToolType(chosen)) == ANAL_NPOINT_THREE)
        return PressANALThreeClick(chosen, at, dc.get());
    return PressANALPlace(chosen, at, dc.get());
}

// Grabs the tool under the pointer. Hits below the list's size are list tools, higher ones mean
// the base line: with 3 tools, hits 0 to 2 are in the list and 3 is the base line.
int CCalcBlock::PressANALSelect(UINT nFlags, CPoint point)
{
    const int hit = CheckSelectANALTool(point.x, point.y, 1);
    if (hit < 0) {
        m_nSelANAL = -1;
        return 0;
    }
    m_nSelANAL = hit;
    // The flags must match exactly, so Ctrl together with Shift is a plain grab.
    if (hit < m_arrTool.size() && nFlags == (MK_LBUTTON | MK_CONTROL)) {
        const CANALDraw* source = m_arrTool.at(hit);
        if (source->m_eANALToolType == ANAL_TOOL_ORDER_LINE) {
            // A copy would carry the live order's key, account and password into a second
            // line that no order stands behind: refused, as on the ordinary block.
            MessageBeep(kCopyRefusalBeep);
            m_nSelANAL = -1;
            m_nANALHitPoint = -1;
            return 1;
        }
        // Success moves the selection to the copy, so the drag moves the copy and the source stays
        // put. If adding fails, the source itself is grabbed.
        if (AppendANALTool(source->m_eANALToolType) == 1) {
            CANALDraw* copy = m_arrTool.last();
            copy->CopyANALDraw(m_arrTool.at(hit), 0);
            copy->m_nBlockIndex = m_nSlot;
            m_nANALDrag[2] = point.x + kCtrlOffset;
            m_nANALDrag[3] = point.y + kCtrlOffset;
            RecordANALCreated(copy);
            // Adding the copy let go of the grabbed tool's backup: the state before the move
            // is now the copy's.
            if (!m_pANALBackup)
                m_pANALBackup = new CANALDraw(m_pBasicBlock->GetToolLink(), m_pMemDC, copy->m_eANALToolType, 1);
            m_pANALBackup->CopyANALDraw(copy, 0);
        }
    }
    CANALDraw* tool = m_nSelANAL < m_arrTool.size() ? m_arrTool.at(m_nSelANAL) : m_pBaseLineTool;
    m_nANALSelState = {0, 1};
    // The base line exists only in the pane's first block, so the pointer can be null here.
    if (tool)
        tool->SetMousePoint(GetANALPressPoint());
    return 1;
}

int CCalcBlock::PressANALThreeClick(int nType, const ANALPressAt& at, QPainter* pDC)
{
    CBasicBlock& pane = *m_pBasicBlock;
    // Keeps a stray step inside the three-entry arrays.
    const int slot = std::clamp(m_nANALPointStep, 0, 2);
    m_nANALPtX[slot] = at.index;
    m_dANALPtY[slot] = at.value;
    m_nANALPointStep = slot + 1;
    TraceDraw("DrawXMarkSymbol", QStringLiteral("%1,%2,%3").arg(at.point.x).arg(at.point.y).arg(R2_COPYPEN));
    // Copy-pen drawing overwrites what is beneath, so unlike the rubber band the mark cannot be
    // removed by drawing it again.
    DrawXMarkSymbol(pDC, at.point, R2_COPYPEN, pane.GetBlockBGColor_Invert(), kMarkHalfSize);
    if (m_nANALPointStep < 3)
        return 1;
    // Reset before the tool is made, so the next click starts a new triple even when adding fails.
    m_nANALPointStep = 0;
    const bool continuous = pane.IsANALContinue() == 1;

    if (nType == ANAL_TOOL_RETRACE_PERCENT) {
        // No tool: the dialog shows the three bars' values, not the clicked ones.
        const double v1 = GetYPosValue(m_nANALPtX[0], 0);
        const double v2 = GetYPosValue(m_nANALPtX[1], 0);
        const double v3 = GetYPosValue(m_nANALPtX[2], 0);
        TraceDraw("OpenAnalysisAdjustDlg", QStringLiteral("%1,%2,%3").arg(v1).arg(v2).arg(v3));
        OpenAnalysisAdjustDlg(v1, v2, v3);
        pane.InitOldMouseTracePos();
        pane.RedrawBlockChain();
        if (!continuous)
            pane.SetANALToolType(ANAL_TOOL_NONE);
        return 1;
    }
    if (AppendANALTool(ENANALToolType(nType)) == 0)
        return 1;
    if (!continuous)
        pane.SetANALToolType(ANAL_TOOL_NONE);
    const int at3 = int(m_arrTool.size()) - 1;
    CANALDraw* tool = m_arrTool.at(at3);
    for (int k = 0; k < 3; ++k) {
        tool->SetDataXIndex(k, m_nANALPtX[k]);
        tool->SetDataYValue(k, m_dANALPtY[k]);
        // The third point takes its time and pixel from this press. The first two were kept only
        // as index and value, so theirs are worked out again here.
        tool->SetDataXValue(k, k == 2 ? at.dateTime : GetBarDateTime(m_nANALPtX[k]));
        tool->SetDataPoint(k, k == 2 ? at.point : CPoint(CalcXCenter(m_nANALPtX[k]), CalcYPos(m_dANALPtY[k])));
    }
    DrawANALRubberBand(pDC, at3);
    RecordANALCreated(tool);
    return 1;
}

// Creates the tool at one press with its points on the pressed spot, then lets the type correct
// them. The order matters: common points, placement across the block, type-specific changes,
// drawing, and the history copy last.
int CCalcBlock::PressANALPlace(int nType, const ANALPressAt& at, QPainter* pDC)
{
    CBasicBlock& pane = *m_pBasicBlock;
    if (AppendANALTool(ENANALToolType(nType)) == 0)
        return 1;
    const int index = int(m_arrTool.size()) - 1;
    CANALDraw* tool = m_arrTool.at(index);
    const int pointClass = CBasicBlock::GetANALPointCount(ENANALToolType(nType));
    const int i = at.index;
    const double v = at.value;
    const double d = at.dateTime;
    const CPoint p = at.point;
    const bool ownSecondIndex = IsOneOf(nType, {ANAL_TOOL_POSITION_INFO, ANAL_TOOL_TEXT});
    // Wider than the index list above: symbol and signal tools do get index and time for point 1,
    // but not value or pixel.
    const bool ownSecondPoint = IsOneOf(nType, {ANAL_TOOL_POSITION_INFO, ANAL_TOOL_TEXT, ANAL_TOOL_SYMBOL, ANAL_TOOL_SIGNAL});

    for (int k : {0, 1, 2}) {
        if (k == 1 && ownSecondIndex)
            continue;
        tool->SetDataXIndex(k, i);
        tool->SetDataXValue(k, d);
    }
    // Every point by point 0's snap type.
    for (int k : {0, 1, 2}) {
        if (k == 1 && ownSecondPoint)
            continue;
        tool->SetDataYValue(k, SnapANALPointValue(tool, 0, i, v));
    }
    const CPoint pixel(nType == ANAL_TOOL_CANDLE_DRAW ? CalcXDataPos(i) : p.x, p.y);
    for (int k : {0, 1, 2}) {
        if (k == 1 && ownSecondPoint)
            continue;
        tool->SetDataPoint(k, pixel);
    }

    int result = 1;
    PlaceToolAcrossBlock(*tool, nType, m_rcBlock, p);
    switch (nType) {
    case ANAL_TOOL_FREE_LINE:
        tool->GetANALElement()->AddTurnElement(p.x, p.y, -1, i, v, d, ANAL_TURN_MODE_FREE_LINE);
        break;
    case ANAL_TOOL_POINTS_INFO:
        // The fixed start and the end that follows the mouse.
        tool->GetANALElement()->AddTurnElement(p.x, p.y, -1, i, v, d, kTurnModePoints);
        tool->GetANALElement()->AddTurnElement(p.x, p.y, -1, i, v, d, kTurnModePoints);
        result = 0;
        break;
    case ANAL_TOOL_PRICE_RANGE:
    case ANAL_TOOL_PRICE_DIFF:
    case ANAL_TOOL_PRICE_CHANGE:
    case ANAL_TOOL_AUTO_TREND:
    case ANAL_TOOL_TURN_LINE:
    case ANAL_TOOL_TURN_FAN:
        // The difference cross, the value and time differences and the automatic trend
        // tools take their derived points from the bars.
        UpdateANALDerivedPoints(index);
        break;
    case ANAL_TOOL_GANN_LINE:
        // DBL_MAX marks the third value as unset, replacing the one the common loop wrote.
        tool->SetDataYValue(2, DBL_MAX);
        break;
    case ANAL_TOOL_POSITION_INFO:
        tool->SetDataXIndex(2, i);
        tool->SetDataXValue(2, d);
        // Puts the raw pressed value back in place of the snapped one.
        tool->SetDataYValue(0, v);
        // Its text from the bar comes with the block's tool texts.
        ChangeANALDataText(p, i, 0, index);
        break;
    case ANAL_TOOL_TEXT: {
        // The block holds one text editor; the earlier one is deleted before its pointer is
        // overwritten, or it would leak.
        delete m_pANALTextEdit;
        m_pANALTextEdit = OpenANALTextEditor(m_pParentWnd, tool, index, p, m_pMemDC ? m_pMemDC->GetDibCDC() : nullptr,
                                             pDC);
        const CPacketMemory* bars = m_pBasicBlock->GetPacket(7);
        // The third point of a text tool sits on the bar's close, not on the pressed spot.
        const double close = CheckedValueAt(bars, PDT_CLOSE, i);
        tool->SetDataXIndex(2, i);
        tool->SetDataXValue(2, d);
        tool->SetDataYValue(2, close);
        tool->SetDataPoint(2, CPoint(CalcXDataPos(i), CalcYPos(close)));
        break;
    }
    case ANAL_TOOL_SYMBOL:
        ApplySymbolSettings(*tool, pane.GetCurrentSymbolInfo());
        break;
    default:
        break;
    }

    if (pointClass == ANAL_NPOINT_TWO)
        pane.SetRBlockCursor(kCursorDrawing);
    DrawANALRubberBand(pDC, index);
    // Decides which point counts as grabbed after the press: the start for one-point tools, the
    // end for two-point and free ones. A text tool leaves it at none.
    if (pointClass == ANAL_NPOINT_ONE && nType != ANAL_TOOL_TEXT)
        m_nANALHitPoint = ANAL_SELECT_START;
    else if (pointClass == ANAL_NPOINT_TWO || pointClass == ANAL_NPOINT_FREE)
        m_nANALHitPoint = ANAL_SELECT_END;
    RecordANALCreated(tool);
    return result;
}

// The market map is handled before the block and data checks. Elsewhere a selected tool with a
// grabbed point wins over a selected object.
int CCalcBlock::OnLButtonDblClk(UINT, CPoint point)
{
    if (m_nPriceKind == 42)
        return DblClkMarketMap();
    if (!m_rcBlock.PtInRect(point) || m_pBasicBlock->GetPacketTotSize() < 1)
        return 0;
    if (GetANALCount(0) >= 1 && m_nANALHitPoint != ANAL_SELECT_NONE && m_nSelANAL != -1) {
        CallANALProperty();
        return 1;
    }
    if (!m_arrObject.isEmpty() && m_nSelObject >= 0)
        return CallLogicProperty();
    return 0;
}

// Chooses the group to open from the selected item's key and the count of double clicks so far; an
// empty path shows the whole map.
int CCalcBlock::DblClkMarketMap()
{
    // The key of an item is its codes from the top group down, joined by "@".
    const QString separator = QStringLiteral("@");
    const QString key = m_pBasicBlock->GetMarketMapSelectInfo().strKey;
    const int separators = GetCharCount(key, separator);
    const int depth = ++m_nMarketMapCount;
    QString path;
    if (separators == 2) {
        // For key "A@B@C" the first double click opens "A", the second and later ones "A@B".
        path = depth == 1 ? key.left(key.indexOf(separator)) : key.left(key.lastIndexOf(separator));
    } else if (separators == 1) {
        if (depth == 1) {
            path = key.left(key.indexOf(separator));
        } else if (depth == 2) {
            // For key "A@B" the first double click opened "A"; this second one leaves the path
            // empty, which returns to the whole map and restarts the count.
            m_nMarketMapCount = 0;
        } else {
            path = key;
        }
    } else if (separators == 0 || depth == 2) {
        m_nMarketMapCount = 0;
    } else {
        path = key;
    }
    // The layout reads this path, and painting reads the tiles the layout stores, so the three
    // steps must keep this order.
    m_strMarketMap = path;
    CalcMarketMapLayout();
    m_pBasicBlock->RedrawBlockChain();
    return 0;
}
