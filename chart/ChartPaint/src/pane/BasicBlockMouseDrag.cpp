// A mouse move over the pane: the hover feedback, and with the left button alone the drag of
// the gesture the press began (panning, a block border, a zoom region).
#include "ChartPaint/BasicBlock.h"

#include "ChartPaint/BlockChain.h"
#include "pane/CalcBlock.h"
#include "pane/DrawBlock.h"
#include "pane/PaneMouseCodes.h"

#include "platform/WinStyles.h"

#include <algorithm>
#include <cfloat>
#include <cstdlib>

namespace {

// A block in automatic scale starts to pan after this many rows, a panned one after these.
constexpr int PAN_START_ROWS = 10;
constexpr int PAN_STEP_ROWS = 2;

bool HasValue(double value)
{
    return value != DBL_MAX && value != -DBL_MAX;
}

} // namespace

void CBasicBlock::OnMouseMove(UINT flags, CPoint point)
{
    HoverMouseValues(point);
    SetLastMousePos(point);
    if (m_PriceKind == 24 || m_PriceKind == 25)
        return;
    RefreshNowBasicBlock(point);
    if (m_ANALToolType != -1)
        SetRBlockCursor(PaneMouse::CURSOR_TOOL_ARMED);
    if (flags == MK_LBUTTON && DragCatchBlock(point))
        return;
    if (OfferDragToBlock(flags, point))
        return;
    HoverToolToolTip(flags, point);
    // The left button alone drags what the press grabbed; any other move shows the cursor of
    // what lies under the mouse.
    const bool drag = flags == MK_LBUTTON;
    if (drag ? (DragBlockBorder(point) || DragAxisEdge(point)) : HoverBorderCursor(point))
        return;
    HoverLeaveHighLowLabel();
    HoverTraceLine(point);
    if (drag) {
        if (IsMouseOverTrace() == 0 && GetMouseTraceType() != -1 && m_SelObjBlockIndex < 0) {
            // The cross-hair that follows clicks follows the drag inside the chart.
            const bool inside =
                m_NowBasicBlock.PtInRect(point) && (m_BlockArrangeImp != 0 || point.y > m_BlockRegion.top + 2);
            if (inside)
                DrawMouseTraceLine(point, 0);
            else
                CopyMemDC();
        }
        DragMouseRegion(point);
        DragSelectedObject(point);
        ResetToolTipBar(-1);
    } else {
        HoverObjectToolTip(point);
    }
    HoverCaptionCursor(point);
}

bool CBasicBlock::DragAxisEdge(CPoint point)
{
    const bool armed = m_RBlockCursor == PaneMouse::CURSOR_TOOL_ARMED;
    if (m_BoundaryIndex == PaneMouse::BORDER_Y_LAYER && !armed) {
        LoadRBlockCursor(PaneMouse::CURSOR_SPLIT_H);
        DrawYLayerResizeBar(point);
    } else if (m_BoundaryIndex == PaneMouse::BORDER_X_LAYER && !armed) {
        LoadRBlockCursor(DrawXLayerResizeBar(point) ? PaneMouse::CURSOR_SPLIT_V : PaneMouse::CURSOR_FORBIDDEN);
    } else if (m_BoundaryIndex == PaneMouse::BORDER_HIGH_LOW && GetBoundaryIndex(point) == PaneMouse::BORDER_HIGH_LOW) {
        LoadRBlockCursor(PaneMouse::CURSOR_HIDDEN);
        m_HighLowLabelHover = 1;
        DrawMouseTraceLine(point, 0);
        return true;
    }
    return false;
}

bool CBasicBlock::OfferDragToBlock(UINT flags, CPoint point)
{
    if (m_PacketViewSize <= 0)
        return false;
    const bool drawingPoints = m_ANALToolType == PaneMouse::LINE_POINTS_TOOL && m_ANALNewDraw == 1;
    if (flags != MK_LBUTTON && flags != (MK_LBUTTON | MK_CONTROL) && !drawingPoints)
        return false;
    // The block the press went to drags, also once the mouse has left it.
    const CPoint pressed = m_PressPoint == CPoint(-1, -1) ? point : m_PressPoint;
    int moved = 0;
    if (m_AnalysisChart) {
        if (CCalcBlock* special = GetCalcBlock(std::max(GetGrpBlockOfPos(pressed, 0), 0)))
            moved = special->OnMouseMove(flags, point);
    } else if (CDrawBlock* block = GetChtBlockOfPos(pressed, 1)) {
        moved = block->OnMouseMove(flags, point);
    }
    // The line-points tool takes its points from the moves: nothing else follows them.
    return moved == 1 && drawingPoints;
}

bool CBasicBlock::DragCatchBlock(CPoint point)
{
    if (m_CatchBlockMoving != 1 || m_CatchBlockIndex < 0)
        return false;
    CDrawBlock* block = GetDrawBlock(m_CatchBlockIndex);
    if (!block)
        return false;
    const int index = CalcXIdx(point.x) + m_StartIndex;
    const double value = GetYPosValue(m_CatchBlockIndex, point.y);
    bool moved = false;
    const bool showsAll = m_pBlockChain && m_pBlockChain->IsShowAllStatus() != 0;
    if (index >= 0 && index < m_PacketTotSize && index != m_CatchStartIndex && !showsAll) {
        int d = m_CatchStartIndex - index;
        if (m_StartIndex >= 0 && m_EndIndex >= 0) {
            if (m_StartIndex + d < 0)
                d = -m_StartIndex;
            if (m_EndIndex + d >= m_PacketTotSize)
                d = m_PacketTotSize - m_EndIndex - 1;
        }
        if (d != 0) {
            // The grabbed bar stays under the mouse: the start of the grab does not move.
            m_StartIndex += d;
            m_EndIndex += d;
            UpdateHScrollRange();
            moved = true;
        }
    }
    if (HasValue(value) && HasValue(block->m_dUnitPixelValue)) {
        const int dy = m_CatchStartY - point.y;
        const int rows = block->m_nYScaleMode == PaneMouse::Y_SCALE_AUTO ? PAN_START_ROWS
                         : block->m_nYScaleMode == PaneMouse::Y_SCALE_PANNED ? PAN_STEP_ROWS
                                                                  : -1;
        if (rows > 0 && std::abs(dy) >= rows) {
            const double shift = dy * block->m_dUnitPixelValue;
            const double max = block->GetYMaxValue();
            const double min = block->GetYMinValue();
            block->m_nYScaleMode = PaneMouse::Y_SCALE_PANNED;
            block->SetYMaxValue(max - shift);
            block->SetYMinValue(min - shift);
            m_CatchStartY = point.y;
            moved = true;
        }
    }
    LoadRBlockCursor(PaneMouse::CURSOR_CATCH);
    if (moved)
        RedrawBlockChain();
    return true;
}

bool CBasicBlock::DragBlockBorder(CPoint point)
{
    const int border = m_BoundaryIndex;
    if (m_AnalysisChart || border < 0 || border >= PaneMouse::BORDER_Y_LAYER || m_RBlockCursor == PaneMouse::CURSOR_TOOL_ARMED)
        return false;
    if (m_BlockOverlap)
        return DragOverlapBorder(point);
    if (border >= m_DrawBlocks.size())
        return false;
    if (border == 0)
        return true;
    CDrawBlock* upper = m_DrawBlocks.at(border - 1);
    CDrawBlock* lower = m_DrawBlocks.at(border);
    const int y = point.y;
    if (y <= upper->m_rcBlock.top + PaneMouse::BORDER_MIN_HEIGHT
        || y >= lower->m_rcBlock.bottom - PaneMouse::BORDER_MIN_HEIGHT
        || y == lower->m_rcBlock.top)
        return true;
    const double ratio = m_BasicBlockRegion.bottom > 0 ? double(y) / double(m_BasicBlockRegion.bottom) : DBL_MAX;
    upper->m_rcBlock.bottom = y;
    upper->SetBlockRatio(DBL_MAX, ratio);
    lower->m_rcBlock.top = y;
    lower->SetBlockRatio(ratio, DBL_MAX);
    LoadRBlockCursor(PaneMouse::CURSOR_SPLIT_V);
    m_MouseStartTracing = 0;
    m_EventRedrawn = 1;
    RedrawBlockChain();
    return true;
}

void CBasicBlock::DragMouseRegion(CPoint point)
{
    if (m_MouseRegionExpand != 1 || m_MouseRegionMoveStart != 0 || point == m_PressPoint)
        return;
    if (m_PriceKind == 18 && m_MKProfie_PriceLine != 1)
        return;
    if (std::abs(point.x - m_PressPoint.x) < 2)
        return;
    if (m_SI_NeedDragRegion != 1)
        LoadRBlockCursor(point.x > m_PressPoint.x ? PaneMouse::CURSOR_REGION_RIGHT : PaneMouse::CURSOR_REGION_LEFT);
    // Side by side or in tiles the band stays in the block the drag began in.
    CRect bounds = m_BasicBlockRegion;
    if (m_BlockArrangeImp == 1 || (m_BlockArrangeImp == 2 && m_DrawBlocks.size() > 3)) {
        if (const CDrawBlock* block = GetChtBlockOfPos(m_PressPoint, 0))
            bounds = block->m_rcBlock;
    }
    DrawMouseRegionBlock(CPoint(std::clamp(point.x, int(bounds.left), int(bounds.right)), point.y));
}
