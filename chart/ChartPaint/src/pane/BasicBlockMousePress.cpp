// The left press over the pane: it fixes which gesture the moves and the release carry on
// (a block border, a value or time axis edge, a block's own tools, an object, grab-and-pan,
// a region drag) and remembers the bar and value under the point.
#include "ChartPaint/BasicBlock.h"

#include "ChartPaint/BlockChain.h"
#include "pane/CalcBlock.h"
#include "pane/DrawBlock.h"
#include "pane/PaneMouseCodes.h"

#include <cfloat>

namespace {

constexpr int EDGE_TOLERANCE = 3;

} // namespace

void CBasicBlock::RefreshNowBasicBlock(CPoint point)
{
    const CRect region = GetBasicBlockRegion(point);
    m_NowBasicBlock = region.IsRectEmpty() ? m_BasicBlockRegion : region;
}

int CBasicBlock::PressBoundaryIndex(CPoint point, int* side) const
{
    const int border = GetBoundaryIndex(point, side);
    // The border test counts the border under block k as k; the gestures name it by the
    // block below it, whose top it is.
    return border >= 0 && border < PaneMouse::BORDER_Y_LAYER ? border + 1 : border;
}

void CBasicBlock::SetBoundaryCursor(int boundary, int side)
{
    // An armed tool keeps its cursor over edges.
    const bool armed = m_RBlockCursor == PaneMouse::CURSOR_TOOL_ARMED;
    if (boundary >= 0 && boundary < PaneMouse::BORDER_Y_LAYER) {
        if (armed)
            return;
        if (m_BlockOverlap) {
            if (side == -1)
                LoadRBlockCursor(PaneMouse::CURSOR_OVERLAP_TOP);
            else if (side == 1)
                LoadRBlockCursor(PaneMouse::CURSOR_OVERLAP_BOTTOM);
        } else if (boundary >= 1) {
            LoadRBlockCursor(PaneMouse::CURSOR_SPLIT_V);
        }
    } else if (boundary == PaneMouse::BORDER_Y_LAYER) {
        if (!armed)
            LoadRBlockCursor(PaneMouse::CURSOR_SPLIT_H);
    } else if (boundary == PaneMouse::BORDER_X_LAYER) {
        if (!armed)
            LoadRBlockCursor(PaneMouse::CURSOR_SPLIT_V);
    } else if (boundary == PaneMouse::BORDER_HIGH_LOW) {
        LoadRBlockCursor(PaneMouse::CURSOR_HIDDEN);
    }
}

void CBasicBlock::StorePressData(CPoint point)
{
    if (m_PacketTotSize <= 0 || m_PacketViewSize <= 0)
        return;
    if (!m_AnalysisChart) {
        if (m_DrawBlocks.isEmpty())
            return;
        const int block = m_BlockArrangeImp == 1 ? 0 : GetChtBlockIndex(point, 0);
        m_CurrentDataIndex = CalcXIdx(point.x) + m_StartIndex;
        m_PressValue = GetYPosValue(block, point.y);
    } else if (m_NowBasicBlock.PtInRect(point)) {
        // CalcXIdx counts a point-and-figure pane of square boxes by its columns.
        m_CurrentDataIndex = CalcXIdx(point.x) + m_StartIndex;
        m_PressValue = GetYPosValue(0, point.y);
    }
}

bool CBasicBlock::OfferPressToBlock(UINT flags, CPoint point)
{
    if (m_ANALNewDraw != 1 && m_ANALToolType != -1)
        return false;
    if (m_AnalysisChart)
        return OfferPressToCalcBlock(flags, point);
    for (int i = 0; i < m_DrawBlocks.size(); ++i) {
        CDrawBlock* block = m_DrawBlocks.at(i);
        if (!block->m_rcBlock.PtInRect(point)) {
            // A block passed over loses its tool selection.
            block->m_nSelTool = -1;
            block->m_nSelToolPart = -1;
            continue;
        }
        m_ToolBlockIndex = -i;
        FreeAllANALSelected();
        const int taken = block->OnLButtonDown(flags, point);
        FreeAllObjSelected();
        if (taken == 1) {
            m_ReleaseRedraw = 0;
            m_ToolBlockIndex = i;
            RedrawBlockChain();
            return true;
        }
        m_ToolBlockIndex = -1;
        return false;
    }
    return false;
}

void CBasicBlock::OnLButtonDown(UINT flags, CPoint point)
{
    if (PaneMouse::IgnoresMouse(m_PriceKind))
        return;
    m_LButtonDownStatus = 1;
    m_BoundaryIndex = -1;
    m_BoundarySide = 0;
    m_YLayerResizing = 0;
    m_YLayerLeftDragX = m_YLayerRightDragX = -1;
    m_XLayerResizing = 0;
    m_XLayerResizeStartY = -1;
    SetSelectablePrice(0);
    SetSelectableVolBand(0);
    m_PressPoint = point;
    m_MouseRegionDrawStart = 1;
    m_MouseRegionMoveStart = 1;
    m_LBtnBlockIndex = -1;
    m_EventRedrawn = 0;
    m_CurrentDataIndex = -1;
    m_PressValue = DBL_MAX;
    m_SelObjBlockIndex = -1;
    m_ToolBlockIndex = -1;
    m_CatchBlockIndex = m_CatchStartIndex = m_CatchStartY = -1;

    StorePressData(point);
    FreeAllObjSelected();
    FreeAllANALSelected();
    // A caption button shows as pressed; the release carries it out.
    if (PressCaptionButton(point))
        return;

    m_BoundaryIndex = PressBoundaryIndex(point, &m_BoundarySide);
    SetBoundaryCursor(m_BoundaryIndex, m_BoundarySide);
    if (m_BoundaryIndex == PaneMouse::BORDER_Y_LAYER) {
        const int axes = m_DrawBlocks.isEmpty() ? GetYLayerExist() : m_DrawBlocks.first()->m_nYLayerExist;
        const bool left = axes == 0 || axes == 1 || axes == 3;
        const bool right = axes == 0 || axes == 2 || axes == 3;
        if (left && std::abs(point.x - m_NowBasicBlock.left) <= EDGE_TOLERANCE) {
            m_YLayerResizing = 1;
            m_YLayerLeftDragX = point.x;
            return;
        }
        if (right && std::abs(point.x - m_NowBasicBlock.right) <= EDGE_TOLERANCE) {
            m_YLayerResizing = 1;
            m_YLayerRightDragX = point.x;
            return;
        }
    } else if (m_BoundaryIndex == PaneMouse::BORDER_X_LAYER) {
        if (std::abs(point.y - (m_BlockRegion.bottom - m_XLayerSize)) <= EDGE_TOLERANCE) {
            m_XLayerResizing = 1;
            m_XLayerResizeStartY = point.y;
            return;
        }
    }
    // The window holds the mouse from the press on: a Qt widget grabs it implicitly until
    // the release.
    if (m_BoundaryIndex == PaneMouse::BORDER_HIGH_LOW)
        return;
    if (m_BoundaryIndex == -1) {
        if (OfferPressToBlock(flags, point))
            return;
        // The object under the point is selected; a changed selection (or the object cursor)
        // redraws at once, without the cross-hair in the picture.
        if ((m_PacketViewSize > 0 || m_PriceKind == 42) && m_NowBasicBlock.PtInRect(point)
            && (IsObjSelectChanging(point) == 1 || GetRBlockCursor() == 10)) {
            m_EventRedrawn = 1;
            const int tracing = IsMouseStartTracing();
            SetMouseStartTracing(0);
            RedrawBlockChain();
            SetMouseStartTracing(tracing == 0 ? 0 : 1);
            m_MouseTraceDrawStart = 1;
            return;
        }
        if (PressBlockYLayer(point))
            return;
    }
    if (m_CatchBlockMoving == 1 && m_NowBasicBlock.PtInRect(point)) {
        for (int i = 0; i < m_DrawBlocks.size(); ++i) {
            CDrawBlock* block = m_DrawBlocks.at(i);
            if (!block->m_rcBlock.PtInRect(point))
                continue;
            m_CatchBlockIndex = i;
            block->CalcYValuePerPixel();
            m_CatchStartIndex = m_CurrentDataIndex;
            m_CatchStartY = point.y;
            return;
        }
    }
    if (IsMouseOverTrace() == 0 && GetMouseTraceType() != -1) {
        // The cross-hair that follows clicks.
        m_ReleaseRedraw = 1;
        m_MouseTraceDrawStart = 1;
        DrawMouseTraceLine(point, 0);
        return;
    }
    if (m_MouseRegionExpand == 1 && m_PacketViewSize > 0 && m_NowBasicBlock.PtInRect(point) && m_BoundaryIndex < 0) {
        m_MouseRegionMoveStart = 0;
        m_MouseRegionAnchorX = point.x;
        if (m_SI_NeedDragRegion == 1) {
            m_SI_StartIndex = m_SI_EndIndex = -1;
            RedrawBlockChain();
        }
        if (GetMouseTraceType() == -1)
            DrawMouseTraceRegion();
    }
}
