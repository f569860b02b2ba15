// Double clicks over the pane: the left one gives a panned block its automatic scale back,
// the right one the value and time axes their default sizes.
#include "ChartPaint/BasicBlock.h"

#include "ChartPaint/BlockChain.h"
#include "pane/DrawBlock.h"
#include "pane/PaneMouseCodes.h"

namespace {

constexpr int DEFAULT_Y_LAYER_WIDTH = 58;
constexpr int DEFAULT_X_LAYER_HEIGHT = 20;

} // namespace

int CBasicBlock::OnLButtonDblClk(UINT flags, CPoint point)
{
    if (m_AnalysisChart && OfferDblClkToCalcBlock(flags, point))
        return 0;
    CDrawBlock* block = m_AnalysisChart ? nullptr : GetChtBlockOfPos(point, 0);
    // The block opens the dialog of its selected tool or object.
    if (block && block->OnLButtonDblClk(flags, point) == 1)
        return 0;
    if (!block && !m_AnalysisChart) {
        // Outside every chart area: a double click on a caption button is used up.
        const CDrawBlock* outer = GetChtBlockOfPos(point, 1);
        return outer && outer->CheckBlockButtonArea(point.x, point.y) ? 0 : 1;
    }
    if (block && m_CatchBlockMoving == 1 && block->m_nYScaleMode == PaneMouse::Y_SCALE_PANNED) {
        block->SetYScaleMode(PaneMouse::Y_SCALE_AUTO);
        RedrawBlockChain();
        return 0;
    }
    CopyMemDC();
    return 1;
}

void CBasicBlock::OnRButtonDblClk(UINT, CPoint point)
{
    const CRect region = GetBasicBlockRegion(point);
    const int axes = m_DrawBlocks.isEmpty() ? GetYLayerExist() : m_DrawBlocks.first()->m_nYLayerExist;
    bool changed = false;
    const auto relayOut = [&](ENYLayerPosType side) {
        if (m_BlockArrangeImp != 0)
            ResizeBasicBlock(CRect(), 1);
        else
            ResizeYLayerWidth(side, -1);
        changed = true;
    };
    const bool leftAxis = axes == 0 || axes == 1 || (axes == 3 && m_YLayerLeft_Auto == 1);
    if (m_YLayerLeftWidth != DEFAULT_Y_LAYER_WIDTH && leftAxis && point.x >= m_BlockRegion.left
        && point.x <= region.left) {
        m_YLayerLeftWidth = DEFAULT_Y_LAYER_WIDTH;
        relayOut(0);
    }
    const bool rightAxis = axes == 0 || axes == 2 || axes == 3;
    if (m_YLayerRightWidth != DEFAULT_Y_LAYER_WIDTH && rightAxis && point.x >= region.right
        && point.x <= m_BlockRegion.right) {
        m_YLayerRightWidth = DEFAULT_Y_LAYER_WIDTH;
        relayOut(1);
    }
    const bool onTimeAxis = point.y >= m_BasicBlockRegion.bottom && point.y <= m_BlockRegion.bottom;
    if (m_ShowXLayer == 1 && m_XLayerSize != DEFAULT_X_LAYER_HEIGHT && onTimeAxis) {
        m_XLayerSize = DEFAULT_X_LAYER_HEIGHT;
        ResizeBasicBlock(CRect(), 100);
        RedrawBlockChain();
        return;
    }
    if (!changed && m_ForceSpaceSize > 0 && (point.x <= region.left || point.x >= region.right)) {
        m_ForceSpaceSize = 0;
        changed = true;
    }
    if (changed)
        RedrawBlockChain();
}
