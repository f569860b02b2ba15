// The special-chart block's list of analysis tools as data: counts and types, copies of the
// list, lists added from the host, the end of typing a text tool, undo of a change and the
// price watch.
#include "CalcBlock.h"

#include "PaneToolLink.h"
#include "ToolListRules.h"

#include "ChartPaint/ANALDraw.h"

int CCalcBlock::GetANALCount(int nFlag) const
{
    const int listed = int(m_arrTool.size());
    const bool baseLine = m_nPriceKind == 17 && m_nCompareBaseType == 0 && m_nCompareBasePos == 2;
    return listed + (nFlag == 0 && baseLine && m_pBaseLineTool ? 1 : 0);
}

ENANALToolType CCalcBlock::GetANALToolType(int nIndex) const
{
    if (nIndex < 0)
        nIndex = m_nSelANAL;
    if (nIndex < 0)
        return ANAL_TOOL_NONE;
    if (nIndex >= m_arrTool.size())
        return ANAL_TOOL_VERT_LINE;
    return m_arrTool.at(nIndex)->m_eANALToolType;
}

int CCalcBlock::GetANALTypeCount(ENANALToolType nType) const
{
    return CountToolsOfType(m_arrTool, nType);
}

CANALDraw* CCalcBlock::GetSelectedAnalysis(int nIndex) const
{
    return nIndex >= 0 && nIndex < int(m_arrTool.size()) ? m_arrTool.at(nIndex) : nullptr;
}

QList<CANALDraw*>* CCalcBlock::GetANALNewObjectList() const
{
    return CopyToolList(m_arrTool, m_pBasicBlock ? m_pBasicBlock->GetToolLink() : nullptr, m_pMemDC);
}

int CCalcBlock::GetANALFirstXIndex() const
{
    return m_pBaseLineTool ? m_pBaseLineTool->GetDataXIndex(CANALDraw::START) : -1;
}

int CCalcBlock::SetANALObjectLists(QList<CANALDraw*>* pList, ENANALToolType nType, int bRelease)
{
    if (!pList)
        return 1;
    AppendToolCopies(m_arrTool, *pList, nType, m_pBasicBlock ? m_pBasicBlock->GetToolLink() : nullptr, m_pMemDC);
    if (bRelease == 1)
        DeleteToolList(pList);
    return 1;
}

void CCalcBlock::SetANALTextKillFocus(int nIndex, int nLeft, int nTop, int nRight, int nBottom, const QString& strText)
{
    CANALDraw* tool = GetSelectedAnalysis(nIndex);
    if (!tool || tool->m_eANALToolType != ANAL_TOOL_TEXT)
        return;
    // The editor opens only on the text box just made, the last tool: an empty text takes
    // that box away again, as a step the user can undo.
    if (strText.isEmpty()) {
        DeleteANALTool(int(m_arrTool.size()) - 1, 0);
        return;
    }
    tool->SetDataPoint(CANALDraw::START, CPoint(nLeft, nTop));
    tool->SetDataPoint(CANALDraw::END, CPoint(nRight - nLeft, nBottom - nTop));
    tool->m_rcText_Sym_Rect = CRect(nLeft, nTop, nRight, nBottom);
    tool->m_strTextString = strText;
}

void CCalcBlock::EventANALTool(CANALDraw* pSaved)
{
    RestoreToolState(GetSelectedAnalysis(m_nSelANAL), pSaved);
}

int CCalcBlock::IsANALObsExist() const
{
    return ToolsWatchPrice(m_arrTool) ? 1 : 0;
}
