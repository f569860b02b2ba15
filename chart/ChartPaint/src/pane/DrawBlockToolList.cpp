// The list operations of a block's tools the pane forwards: counts, types, copies of the
// list, the hidden flag and the end of in-place text editing.
#include "DrawBlock.h"

#include "PaneToolLink.h"
#include "ToolListRules.h"

#include "ChartPaint/ANALDraw.h"

bool CDrawBlock::IsCompareBaseToolShown() const
{
    return m_pCompareBaseLine && m_nPriceKind == 3 && m_CompareBase[0] == 0 && m_CompareBase[1] == 2;
}

int CDrawBlock::GetANALCount(int mode) const
{
    const int size = int(m_arrTool.size());
    if (mode == 1)
        return size - GetANALTypeCount(ANAL_TOOL_ORDER_LINE);
    if (mode == 0 && IsCompareBaseToolShown())
        return size + 1;
    return size;
}

CANALDraw* CDrawBlock::GetANALDraw(int position) const
{
    return m_arrTool.value(position, nullptr);
}

int CDrawBlock::GetANALToolType(int position) const
{
    if (position < 0)
        position = m_nSelTool;
    if (position < 0)
        return ANAL_TOOL_NONE;
    if (position >= m_arrTool.size())
        return ANAL_TOOL_VERT_LINE;
    return m_arrTool.at(position)->m_eANALToolType;
}

int CDrawBlock::GetANALTypeCount(ENANALToolType type) const
{
    return CountToolsOfType(m_arrTool, type);
}

int CDrawBlock::GetANALFirstXIndex() const
{
    return m_pCompareBaseLine ? m_pCompareBaseLine->GetDataXIndex(CANALDraw::START) : -1;
}

int CDrawBlock::FindANALIndexExceptType(ENANALToolType type, int fromFirst) const
{
    const int size = int(m_arrTool.size());
    for (int n = 0; n < size; ++n) {
        const int i = fromFirst == 1 ? n : size - 1 - n;
        if (m_arrTool.at(i)->m_eANALToolType != type)
            return i;
    }
    return -1;
}

bool CDrawBlock::IsNewANALSelected() const
{
    return m_nSelTool != -1 && m_nSelToolPart >= 0 && m_nSelTool >= m_arrTool.size();
}

bool CDrawBlock::IsANALObsExist() const
{
    return ToolsWatchPrice(m_arrTool);
}

QList<CANALDraw*>* CDrawBlock::GetANALNewObjectList() const
{
    return CopyToolList(m_arrTool, m_pBasicBlock ? m_pBasicBlock->GetToolLink() : nullptr, m_pMemDC);
}

int CDrawBlock::SetANALObjectLists(QList<CANALDraw*>* list, ENANALToolType type, int freeList)
{
    if (!list)
        return 1;
    AppendToolCopies(m_arrTool, *list, type, m_pBasicBlock ? m_pBasicBlock->GetToolLink() : nullptr, m_pMemDC);
    if (freeList == 1)
        DeleteANALObjectList(list);
    return 1;
}

void CDrawBlock::EventANALTool(const CANALDraw* tool)
{
    RestoreToolState(m_nSelTool >= 0 ? m_arrTool.value(m_nSelTool, nullptr) : nullptr, tool);
}

void CDrawBlock::SetANALHide(int hidden, int position)
{
    if (CANALDraw* tool = GetANALDraw(position))
        tool->m_bANALHide = hidden;
}

void CDrawBlock::SetANALTextKillFocus(int position, const CRect& rect, const QString& text)
{
    CANALDraw* tool = GetANALDraw(position);
    if (!tool || tool->m_eANALToolType != ANAL_TOOL_TEXT)
        return;
    // The editor opens only on the text box just created, the last tool: an empty text
    // takes that box away again.
    if (text.isEmpty()) {
        DeleteLastANALTool(1);
        return;
    }
    tool->SetDataPoint(CANALDraw::START, CPoint(rect.left, rect.top));
    tool->SetDataPoint(CANALDraw::END, CPoint(rect.right - rect.left, rect.bottom - rect.top));
    tool->SetText_Sym_Rect(rect);
    tool->m_strTextString = text;
}

CReplySignal CDrawBlock::GetTradeMarkInfo(int id) const
{
    // A look-up only: an entry added for an unknown id would count as a drawn mark.
    return m_mapReplySignal.value(id);
}
