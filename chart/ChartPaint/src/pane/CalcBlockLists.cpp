// What the special-chart block owns, copied and deleted: its analysis tools (the pane is told
// of each added or deleted one for its undo history), its chart objects and the Delete key on
// a selected element.
#include "CalcBlock.h"

#include "PaneToolLink.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartPaint/ANALDraw.h"

namespace {

constexpr int kCalcToolAdded = 0;
constexpr int kCalcToolDeleted = 1;

// A tool kept without any anchor (no bar, no value at its first point) cannot be placed:
// a copy of it would stand nowhere.
bool HasToolAnchor(const CANALDraw& tool)
{
    return tool.GetDataXIndex(CANALDraw::START) >= 0 || tool.GetDataXValue(CANALDraw::START) != CHART_EMPTY_VALUE
           || tool.GetDataYValue(CANALDraw::START) != CHART_EMPTY_VALUE;
}

// The pane's history keeps a record of its own of an added tool; the block keeps the tool.
void ReportCalcToolAdded(CBasicBlock* pane, const CANALDraw& tool, int blockIndex)
{
    if (!pane)
        return;
    auto* record = new CANALDraw();
    record->CopyANALDraw(&tool, 0);
    record->m_nBlockIndex = blockIndex;
    pane->EventANALTool(kCalcToolAdded, record, -1);
}

} // namespace

int CCalcBlock::CopyANALTool(CANALDraw* pSource, int bQuiet)
{
    if (!pSource || !m_pBasicBlock || !HasToolAnchor(*pSource))
        return 0;
    auto* copy = new CANALDraw(m_pBasicBlock->GetToolLink(), m_pMemDC, pSource->m_eANALToolType, 0);
    copy->CopyANALDraw(pSource, 0);
    copy->m_nBlockIndex = m_nSlot;
    m_arrTool.append(copy);
    m_nSelANAL = int(m_arrTool.size()) - 1;
    // A tool the pane restores from its own history is not reported again.
    if (bQuiet == 0)
        ReportCalcToolAdded(m_pBasicBlock, *copy, m_nSlot);
    return 1;
}

int CCalcBlock::CopyANALSELTool()
{
    const CANALDraw* selected = GetSelectedAnalysis(m_nSelANAL);
    if (!selected || !m_pBasicBlock)
        return 0;
    auto* copy = new CANALDraw(m_pBasicBlock->GetToolLink(), m_pMemDC, selected->m_eANALToolType, 0);
    // The copy sits a step below the original.
    copy->CopyANALDraw(selected, 1);
    copy->m_nBlockIndex = m_nSlot;
    m_arrTool.append(copy);
    m_nSelANAL = int(m_arrTool.size()) - 1;
    ReportCalcToolAdded(m_pBasicBlock, *copy, m_nSlot);
    return 1;
}

int CCalcBlock::DeleteANALTool(int nIndex, int bQuiet)
{
    if (nIndex < 0 || nIndex >= m_arrTool.size())
        return 0;
    CANALDraw* tool = m_arrTool.takeAt(nIndex);
    // The pane's history owns the deleted tool from here on.
    if (bQuiet == 0 && m_pBasicBlock)
        m_pBasicBlock->EventANALTool(kCalcToolDeleted, tool, -1);
    else
        delete tool;
    if (bQuiet == 1 && m_nSelANAL >= m_arrTool.size())
        m_nSelANAL = int(m_arrTool.size()) - 1;
    return 1;
}

void CCalcBlock::DeleteLastANALTool(int bQuiet)
{
    DeleteANALTool(int(m_arrTool.size()) - 1, bQuiet);
}

void CCalcBlock::DeleteSelANALTool(int bQuiet)
{
    DeleteANALTool(m_nSelANAL, bQuiet);
}

void CCalcBlock::DeleteAllChartObj(int bDestroy)
{
    if (bDestroy == 1)
        qDeleteAll(m_arrObject);
    m_arrObject.clear();
    m_arrObject.squeeze();
    m_nSelObject = -1;
}

void CCalcBlock::DeleteKindObj(ENObjectKindType nKind)
{
    for (int i = int(m_arrObject.size()) - 1; i >= 0; --i)
        if (m_arrObject.at(i)->GetObjectKindType() == nKind)
            DeleteChartObj(i, 1);
}

void CCalcBlock::DeleteBlockAll()
{
    DeleteYLayer();
    DeleteAllANAL(0);
    DeleteAllChartObj(1);
}

int CCalcBlock::DeleteKeyEvent()
{
    // A whole-object selection (1000) is no element: the pane removes whole objects itself.
    return HideSelectedElement();
}
