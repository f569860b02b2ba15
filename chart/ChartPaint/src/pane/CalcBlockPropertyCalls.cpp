// The special-chart block's settings dialogs: a drawing tool's dialog belongs to the chart
// window, which the block asks by message; the block's objects have none of their own.
#include "CalcBlock.h"

#include "PaneLog.h"

#include "ChartPaint/ANALDraw.h"
#include "ChartPaint/OrderMessages.h"
#include "platform/Window.h"

int CCalcBlock::CallANALProperty()
{
    if (m_nSelANAL < 0 || m_nSelANAL >= m_arrTool.size()) {
        if (m_nSelANAL >= 0)
            qCWarning(lcChartPane) << "CallANALProperty: the selected tool" << m_nSelANAL << "is not in the list of"
                                   << m_arrTool.size();
        return 0;
    }
    if (!m_pParentWnd || !IsWindow(m_pParentWnd))
        return 0;
    const CANALDraw* tool = m_arrTool.at(m_nSelANAL);
    const WPARAM wParam = (WPARAM(unsigned(tool->m_eANALPointType) & 0xFFFF) << 16)
                          | (unsigned(tool->m_eANALToolType) & 0xFFFF);
    const LPARAM lParam = LPARAM((unsigned(m_nSlot) & 0xFF) | ((unsigned(m_nSelANAL) & 0xFFFF) << 16));
    const int answer = int(SendMessage(m_pParentWnd, WM_CHART_ANAL_PROPERTY, wParam, lParam));
    if (answer == 1 && m_pANALBackup && m_pBasicBlock) {
        // The pane's undo list takes the copy made before the edit and owns it from now on,
        // as a tool of this block.
        CANALDraw* before = m_pANALBackup;
        m_pANALBackup = nullptr;
        m_pBasicBlock->EventANALTool(2, before, m_nSlot);
    }
    return answer;
}

int CCalcBlock::CallLogicProperty()
{
    if (m_nSelObject >= m_arrObject.size())
        qCWarning(lcChartPane) << "CallLogicProperty: the selected object" << m_nSelObject << "is not in the list of"
                               << m_arrObject.size();
    return 0;
}

void CCalcBlock::ChangeANALSelectLast()
{
    m_nSelANAL = int(m_arrTool.size()) - 1;
    if (m_nSelANAL < 0)
        return;
    m_nANALSelState = {0, 1};
    m_arrTool.at(m_nSelANAL)->SetMousePoint(CPoint(-1, -1));
}
