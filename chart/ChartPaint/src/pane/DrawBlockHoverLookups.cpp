// What the pane's hover asks a block: the trade mark and the drawing tool under the mouse;
// and the date-time line that follows the pane's clicks.
#include "DrawBlock.h"

#include "ChartPaint/ANALDraw.h"
#include "ChartPaint/BasicBlock.h"

int CDrawBlock::GetTradeMarkInfo(CPoint point, int& item, int& kind) const
{
    item = kind = -1;
    // Marks are a few pixels wide: a pixel around them counts, as for the other marks.
    const int key = FindReplySignal(point.x, point.y, 0);
    if (key < 0)
        return 0;
    const CReplySignal mark = GetReplySignal(key);
    item = mark.m_signalIndex;
    kind = mark.m_signalList;
    return 1;
}

int CDrawBlock::GetANALToolTipIndex(CPoint point)
{
    return CheckSelectANALIndex(point, 0);
}

int CDrawBlock::SetANALToolTip(CPoint point, int position)
{
    if (GetANALTipInfo(point.x, point.y, position) != 1)
        return 0;
    m_pBasicBlock->SetToolTipExText(m_strANALTipText);
    m_pBasicBlock->SetToolTipExRect(m_rcANALTipRect);
    return 1;
}

void CDrawBlock::SetDateTimeLineIndex(int dataIndex)
{
    if (!m_pCompareBaseLine || dataIndex < 0)
        return;
    // The date-time goes with the bar so that the line keeps its bar when new data come.
    ANALTakeBar(m_pCompareBaseLine, 0, dataIndex, false);
}
