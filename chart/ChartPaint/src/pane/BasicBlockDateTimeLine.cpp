// The price block's date-time line following the clicks: a release puts it on the bar that
// was clicked, unless a drawing tool is selected or the block that took the press goes on
// with its own release.
#include "ChartPaint/BasicBlock.h"

#include "pane/DrawBlock.h"

void CBasicBlock::MoveDateTimeLineTo(int dataIndex)
{
    if (dataIndex < 0)
        return;
    if (CDrawBlock* price = GetPriceChtBlock(0))
        price->SetDateTimeLineIndex(dataIndex);
}

bool CBasicBlock::ReleaseDateTimeLineAndTool(UINT flags, CPoint point)
{
    if (m_AnalysisChart)
        return ReleaseToCalcBlock(flags, point);
    const bool lineShown = m_ShowDateTimeLine == 1;
    if (lineShown && IsANALSelected() == 0) {
        const int relative = CalcXIdx(point.x);
        if (relative >= 0)
            MoveDateTimeLineTo(relative + m_StartIndex);
    }
    if (m_ToolBlockIndex < 0 && !lineShown)
        return true;
    CDrawBlock* pressed = m_ToolBlockIndex >= 0 ? GetDrawBlock(m_ToolBlockIndex) : nullptr;
    if (pressed && GetChtBlockIndex(point, 0) == m_ToolBlockIndex)
        return pressed->OnLButtonUp(flags, point) != 0;
    if (lineShown) {
        // Released away from the block that took the press: the line stays on the bar of the
        // press.
        MoveDateTimeLineTo(m_CurrentDataIndex);
        RedrawBlockChain();
    } else if (pressed) {
        pressed->InitANALToolDraw();
    }
    return true;
}
