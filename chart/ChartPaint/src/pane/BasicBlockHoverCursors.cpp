// The hover's steps around the object tooltip, in the order a move runs them: the tooltip of
// the drawing tool under the mouse, the cursor over block borders, axis edges and the
// high/low label, the cross-hair that follows the mouse, and the caption buttons' cursors.
#include "ChartPaint/BasicBlock.h"

#include "ChartPaint/BlockChain.h"
#include "pane/CalcBlock.h"
#include "pane/DrawBlock.h"
#include "pane/PaneMouseCodes.h"

#include "platform/WinStyles.h"

namespace {

// The cursor types of caption buttons 0 to 3 (close, maximise, log scale, inverted scale);
// the price block's buttons 4 and 5 leave the cursor.
constexpr int CAPTION_CURSORS[] = {18, 17, 19, 20};
// The cross-hair stays this far below the top of stacked blocks and right of the window's
// left edge.
constexpr int TRACE_TOP_MARGIN = 10;
constexpr int TRACE_LEFT_MARGIN = 2;

} // namespace

void CBasicBlock::HoverToolToolTip(UINT flags, CPoint point)
{
    // Not while a drag or the line-points tool takes the moves.
    if (flags == MK_LBUTTON || flags == (MK_LBUTTON | MK_CONTROL))
        return;
    if (m_ANALToolType == PaneMouse::LINE_POINTS_TOOL && m_ANALNewDraw == 1)
        return;
    CDrawBlock* block = nullptr;
    // A special-chart pane asks its special block, which makes the tooltip itself.
    CCalcBlock* special = nullptr;
    int tool = -1;
    if (m_RBlockCursor != PaneMouse::CURSOR_TOOL_ARMED && m_AnalysisChart) {
        CCalcBlock* candidate = GetCalcBlock(0);
        if (candidate && candidate->m_rcBlock.PtInRect(point) && candidate->GetANALCount(0) > 0) {
            special = candidate;
            tool = special->CheckSelectANALTool(point.x, point.y, 0);
        }
    } else if (m_RBlockCursor != PaneMouse::CURSOR_TOOL_ARMED) {
        for (CDrawBlock* candidate : std::as_const(m_DrawBlocks)) {
            if (!candidate->m_rcBlock.PtInRect(point))
                continue;
            if (candidate->GetANALCount(0) > 0) {
                block = candidate;
                tool = block->GetANALToolTipIndex(point);
            }
            break;
        }
    }
    // Only a block with tools under the mouse is asked; elsewhere the tooltip of a tool
    // shown last goes, any other stays.
    if (GetToolTipEx() < 1 || (!block && !special && m_nLastToolTipTool < 0))
        return;
    if (tool < 0) {
        SetToolTipExText(QString());
        SetToolTipExRect(CRect());
        SetSelectablePrice(0);
        SetSelectableVolBand(0);
        m_nLastToolTipTool = -1;
        return;
    }
    if (tool == m_nLastToolTipTool)
        return;
    // The block's hover text of the tool becomes the pane's tooltip.
    if (special) {
        special->MakeANALToolTipEx(point, tool);
    } else {
        block->SetANALToolTip(point, tool);
    }
    m_nLastToolTipTool = tool;
}

bool CBasicBlock::HoverBorderCursor(CPoint point)
{
    int side = 0;
    const int boundary = PressBoundaryIndex(point, &side);
    if ((boundary >= 0 && boundary < PaneMouse::BORDER_Y_LAYER) || boundary == PaneMouse::BORDER_Y_LAYER
        || boundary == PaneMouse::BORDER_X_LAYER) {
        SetBoundaryCursor(boundary, side);
        return false;
    }
    if (boundary == PaneMouse::BORDER_HIGH_LOW) {
        // The cross-hair shows on the label instead of the cursor; it starts afresh when the
        // mouse arrives there.
        if (m_HighLowLabelHover == 0 && m_MouseStartTracing == 1) {
            m_MouseTraceDrawStart = 0;
            CopyMemDC();
        }
        if (m_RBlockCursor != PaneMouse::CURSOR_HIDDEN)
            m_MouseTraceDrawStart = 1;
        LoadRBlockCursor(PaneMouse::CURSOR_HIDDEN);
        m_HighLowLabelHover = 1;
        DrawMouseTraceLine(point, 0);
        return true;
    }
    const int cursor = m_RBlockCursor;
    if (cursor == PaneMouse::CURSOR_TOOL_ARMED || cursor == PaneMouse::CURSOR_FORBIDDEN
        || cursor == PaneMouse::CURSOR_HOST_FIRST || cursor == PaneMouse::CURSOR_HOST_SECOND)
        return false;
    LoadRBlockCursor(PaneMouse::CURSOR_ARROW);
    // Side by side or in tiles the cross-hair belongs to one block: moving into another
    // takes it off.
    const bool tiles = m_BlockArrangeImp == 1 || (m_BlockArrangeImp == 2 && m_DrawBlocks.size() > 3);
    if (!tiles || m_HighLowLabelHover != 0 || m_MouseStartTracing != 1)
        return false;
    if (m_NowBasicBlock == m_TraceTileRect && m_BasicBlockRegion.PtInRect(point))
        return false;
    m_TraceTileRect = m_NowBasicBlock;
    m_MouseTraceDrawStart = 0;
    CopyMemDC();
    return true;
}

void CBasicBlock::HoverLeaveHighLowLabel()
{
    if (m_HighLowLabelHover != 1)
        return;
    TakeTraceOff();
    m_HighLowLabelHover = 0;
    LoadRBlockCursor(PaneMouse::CURSOR_ARROW);
}

void CBasicBlock::HoverTraceLine(CPoint point)
{
    if (IsMouseOverTrace() != 1 || m_MouseTraceType == -1 || point == m_OldMouseTracePos)
        return;
    const bool inside = m_BasicBlockRegion.PtInRect(point)
                        && (m_BlockArrangeImp != 0
                            || (point.y > m_BlockRegion.top + TRACE_TOP_MARGIN && point.x > TRACE_LEFT_MARGIN));
    if (inside) {
        DrawMouseTraceLine(point, 0);
        m_MouseStartTracing = 1;
        return;
    }
    const int cursor = m_RBlockCursor;
    const bool hostCursor = cursor == PaneMouse::CURSOR_TOOL_ARMED || cursor == PaneMouse::CURSOR_HOST_FIRST
                            || cursor == PaneMouse::CURSOR_HOST_SECOND;
    if (m_OldMouseTracePos == CPoint(-1, -1)
        || !(m_MouseStartTracing == 1 || point.y <= m_BasicBlockRegion.top || !hostCursor))
        return;
    TakeTraceOff();
    m_MouseStartTracing = 0;
}

void CBasicBlock::TakeTraceOff()
{
    CopyMemDC();
    m_MouseTraceDrawStart = 1;
    m_OldMouseTracePos = CPoint(-1, -1);
}

void CBasicBlock::HoverCaptionCursor(CPoint point)
{
    if (m_AnalysisChart) {
        HoverCalcCaptionCursor(point);
        return;
    }
    if (!HasCaptionButtons() || PaneMouse::FixedFrame(m_ChartFrameType))
        return;
    for (const CDrawBlock* block : std::as_const(m_DrawBlocks)) {
        if (block->m_rcBlock.IsRectEmpty())
            continue;
        const int button = block->CheckBlockButtonHover(point.x, point.y);
        if (button < 0)
            continue;
        if (button < int(std::size(CAPTION_CURSORS)))
            SetRBlockCursor(CAPTION_CURSORS[button]);
        return;
    }
}

void CBasicBlock::HoverCalcCaptionCursor(CPoint point)
{
    if (PaneMouse::FixedFrame(m_ChartFrameType))
        return;
    for (CCalcBlock* block : m_CalcBlocks) {
        if (!block || block->m_rcBlock.IsRectEmpty())
            continue;
        // The "B" and "S" buttons (4, 5) keep the pane's cursor.
        const int button = block->CheckBlockButtonOver(point.x, point.y);
        if (button < 0)
            continue;
        if (button < int(std::size(CAPTION_CURSORS)))
            SetRBlockCursor(CAPTION_CURSORS[button]);
        return;
    }
}
