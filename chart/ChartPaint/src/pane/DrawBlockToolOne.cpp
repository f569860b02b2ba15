// One analysis tool of the block drawn on its own: its region and clipping, its selected
// state and block index, and the full drawing or, for the box tools being dragged, their
// outline.
#include "DrawBlock.h"

#include "ChartKernel/GlobalMemDC.h"
#include "ChartPaint/ANALDraw.h"

#include <QPainter>
#include <QRegion>

namespace {

// The tools that, with their full-region flag, run through every block of the pane.
bool RunsThroughThePane(int kind)
{
    switch (kind) {
    case ANAL_TOOL_VERT_LINE:
    case ANAL_TOOL_CROSS_LINE:
    case ANAL_TOOL_EXT_CROSS_LINE:
    case ANAL_TOOL_VERT_BAND:
    case ANAL_TOOL_FIBO_VRETRACE:
    case ANAL_TOOL_FIBO_TIME_ZONE:
    case ANAL_TOOL_TIME_CYCLE:
    case ANAL_TOOL_GANN_GRID:
    case ANAL_TOOL_TARGET_RETURN:
    case ANAL_TOOL_STOP_LOSS:
    case ANAL_TOOL_TURN_LINE:
    case ANAL_TOOL_TURN_FAN:
    case ANAL_TOOL_ILMOK_TIME_ZONE:
        return true;
    default:
        return false;
    }
}

// The text, symbol, value, signal and order tools: dragged, only their outline moves.
bool DragsAsOutline(int kind)
{
    return kind == ANAL_TOOL_TEXT || kind == ANAL_TOOL_SYMBOL || kind == ANAL_TOOL_POSITION_INFO
           || kind == ANAL_TOOL_SIGNAL || kind == ANAL_TOOL_ORDER_LINE;
}

// The painter's clipping for the time of one drawing, put back as it was found.
class ToolClip {
public:
    ToolClip(QPainter* painter, const CRect& rect) : m_painter(painter)
    {
        if (!m_painter)
            return;
        m_hadClip = m_painter->hasClipping();
        if (m_hadClip)
            m_clip = m_painter->clipRegion();
        m_painter->setClipRect(QRect(rect.left, rect.top, rect.Width(), rect.Height()));
    }
    ~ToolClip()
    {
        if (!m_painter)
            return;
        if (m_hadClip)
            m_painter->setClipRegion(m_clip);
        else
            m_painter->setClipping(false);
    }
    ToolClip(const ToolClip&) = delete;
    ToolClip& operator=(const ToolClip&) = delete;

private:
    QPainter* m_painter;
    bool m_hadClip = false;
    QRegion m_clip;
};

} // namespace

void CDrawBlock::DrawANALToolOne(QPainter* dc, int tool, int rop, int compareBase)
{
    CANALDraw* draw = nullptr;
    if (compareBase)
        draw = m_pCompareBaseLine;
    else if (tool >= 0 && tool < m_arrTool.size())
        draw = m_arrTool.at(tool);
    if (!draw)
        return;
    const int kind = draw->m_eANALToolType;

    CRect region = m_rcBlock;
    if (draw->m_nFullRegExtend == 1 && RunsThroughThePane(kind) && m_pBasicBlock) {
        const CRect pane = m_pBasicBlock->GetBasicBlockRegion();
        region.top = pane.top;
        region.bottom = pane.bottom;
    }
    draw->m_rcANALRegion = region;
    const ToolClip clip(dc ? dc : (m_pMemDC ? m_pMemDC->GetDibCDC() : nullptr), region);

    if (rop == ANAL_DRAW_NOT_XOR && DragsAsOutline(kind)) {
        draw->DrawANALMovingRect(rop, dc);
        return;
    }
    // A line-points tool shows no selection while it is dragged.
    // ... nor while the pane draws tools continuously: that switch comes with the pane's tool state.
    const bool selected = !compareBase && tool == m_nSelTool;
    draw->m_bANALSelected = selected && !(kind == ANAL_TOOL_POINTS_INFO && rop == ANAL_DRAW_NOT_XOR) ? 1 : 0;
    draw->m_nBlockIndex = m_byBlockIndex;
    draw->DrawANALTool(rop, dc);
    if (draw->m_bANALSelected && kind != ANAL_TOOL_FREE_LINE)
        draw->DrawANALSelected(rop, dc);
}
