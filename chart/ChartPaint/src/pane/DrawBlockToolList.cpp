// The list operations of a block's tools the pane forwards: counts, types, copies of the
// list, the hidden flag and the end of in-place text editing.
#include "DrawBlock.h"

#include "PaneToolLink.h"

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
    int count = 0;
    for (const CANALDraw* tool : m_arrTool)
        count += tool->m_eANALToolType == type;
    return count;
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
    for (const CANALDraw* tool : m_arrTool) {
        if (tool->m_eANALToolType == ANAL_TOOL_TREND_LINE && tool->m_dValueInterval > 0.0)
            return true;
        if (tool->m_eANALToolType == ANAL_TOOL_SIGNAL && tool->m_nFullRegExtend > 0)
            return true;
    }
    return false;
}

QList<CANALDraw*>* CDrawBlock::GetANALNewObjectList() const
{
    if (m_arrTool.isEmpty())
        return nullptr;
    auto* copies = new QList<CANALDraw*>;
    ANALToolPane* link = m_pBasicBlock ? m_pBasicBlock->GetToolLink() : nullptr;
    for (const CANALDraw* tool : m_arrTool) {
        auto* copy = new CANALDraw(link, m_pMemDC, ANAL_TOOL_NONE, 1);
        copy->CopyANALDraw(tool, 0);
        copies->append(copy);
    }
    return copies;
}

int CDrawBlock::SetANALObjectLists(QList<CANALDraw*>* list, ENANALToolType type, int freeList)
{
    if (!list)
        return 1;
    // Only order lines carry an order key: a tool without one is never a duplicate, or a
    // block holding any ordinary tool would refuse every ordinary tool of the list.
    QStringList heldKeys;
    for (const CANALDraw* tool : std::as_const(m_arrTool)) {
        if (!tool->m_strOrderKey.isEmpty())
            heldKeys.append(tool->m_strOrderKey);
    }
    ANALToolPane* link = m_pBasicBlock ? m_pBasicBlock->GetToolLink() : nullptr;
    for (const CANALDraw* tool : std::as_const(*list)) {
        if (type != ANAL_TOOL_NONE && tool->m_eANALToolType != type)
            continue;
        if (!tool->m_strOrderKey.isEmpty() && heldKeys.contains(tool->m_strOrderKey))
            continue;
        auto* copy = new CANALDraw(link, m_pMemDC, type, 1);
        copy->CopyANALDraw(tool, 0);
        m_arrTool.append(copy);
    }
    if (freeList == 1)
        DeleteANALObjectList(list);
    return 1;
}

void CDrawBlock::EventANALTool(const CANALDraw* tool)
{
    CANALDraw* selected = m_nSelTool >= 0 ? m_arrTool.value(m_nSelTool, nullptr) : nullptr;
    if (tool && selected && selected->m_eANALToolType == tool->m_eANALToolType)
        selected->CopyANALDraw(tool, 0);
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
    tool->m_rcText_Sym_Rect = rect;
    tool->m_strTextString = text;
}

CReplySignal CDrawBlock::GetTradeMarkInfo(int id) const
{
    // A look-up only: an entry added for an unknown id would count as a drawn mark.
    return m_mapReplySignal.value(id);
}
