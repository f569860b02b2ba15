/*
 * Keeps the block's list of drawing tools: it adds, deletes, copies and resets them. The list
 * holds raw pointers, and the block deletes what is left in it unless a tool is handed to the pane
 * through EventANALTool. Selection is an index into the same list, so changes to the list can make
 * it stale. InitANALToolDraw clears the selection together with the half-entered points and the
 * drag state.
 */
#include "DrawBlock.h"

#include "PaneToolLink.h"
#include "ToolListRules.h"

#include "ChartPaint/ANALDraw.h"

#include "ChartKernel/ChartMessages.h"
#include "platform/Window.h"

#include "platform/Window.h"

#include <QWidget>

// Stamps the tool with this block's index and returns its position, or -1 for null. From here on
// the block deletes the tool when its list is cleared.
int CDrawBlock::AddANALTool(CANALDraw* tool)
{
    if (!tool)
        return -1;
    tool->m_nBlockIndex = m_byBlockIndex;
    m_arrTool.append(tool);
    return int(m_arrTool.size()) - 1;
}

int CDrawBlock::DeleteANALTool(int index, int quiet)
{
    if (index < 0 || index >= m_arrTool.size())
        return 0;
    CANALDraw* tool = m_arrTool.takeAt(index);
    // The order request line may alias a tool in the list, so the alias is dropped before the tool
    // is deleted or handed on.
    if (tool == m_pOrderRequestLine)
        m_pOrderRequestLine = nullptr;
    // With quiet 0 the tool goes to the pane's event and is not deleted here; order lines, and
    // blocks without a pane, take the delete path.
    if (quiet == 0 && tool->m_eANALToolType != ANAL_TOOL_ORDER_LINE && m_pBasicBlock)
        m_pBasicBlock->EventANALTool(1, tool, -1);
    else
        delete tool;
    // With the last of four tools selected, removing one leaves three and moves the selection from
    // 3 to 2. An emptied list gives -1.
    if (quiet == 1 && m_nSelTool >= m_arrTool.size())
        m_nSelTool = int(m_arrTool.size()) - 1;
    return 1;
}

int CDrawBlock::DeleteLastANALTool(int quiet)
{
    return DeleteANALTool(int(m_arrTool.size()) - 1, quiet);
}

void CDrawBlock::DeleteAllANAL(int keepOrders)
{
    if (!m_arrTool.isEmpty()) {
        bool hasOrder = false;
        for (const CANALDraw* tool : std::as_const(m_arrTool))
            hasOrder = hasOrder || tool->m_eANALToolType == ANAL_TOOL_ORDER_LINE;
        if (keepOrders == 1 && (m_bHasPrice || GetPriceObjIndex() >= 0) && hasOrder) {
            // Walks backwards because takeAt shifts the later entries down; a forward walk would
            // skip the neighbour of each removed tool.
            for (int i = int(m_arrTool.size()) - 1; i >= 0; --i)
                if (m_arrTool.at(i)->m_eANALToolType != ANAL_TOOL_ORDER_LINE)
                    delete m_arrTool.takeAt(i);
        } else {
            qDeleteAll(m_arrTool);
            m_arrTool.clear();
            m_pOrderRequestLine = nullptr;
        }
    }
    delete m_pTextEdit;
    m_pTextEdit = nullptr;
    delete m_pMovingTool;
    m_pMovingTool = nullptr;
    InitANALToolDraw();
}

int CDrawBlock::DeleteANALObjectList(QList<CANALDraw*>* list)
{
    return DeleteToolList(list);
}

// Makes two copies: one joins the list and becomes the selection, the other goes out with the
// event, so the event's record is a separate object from the live tool. Order lines are not
// copied.
int CDrawBlock::CopyANALSELTool()
{
    if (m_nSelTool < 0 || m_nSelTool >= m_arrTool.size())
        return 0;
    const CANALDraw* selected = m_arrTool.at(m_nSelTool);
    if (selected->m_eANALToolType == ANAL_TOOL_ORDER_LINE || !m_pBasicBlock)
        return 0;
    auto* copy = new CANALDraw(m_pBasicBlock->GetToolLink(), m_pMemDC, selected->m_eANALToolType, 0);
    copy->CopyANALDraw(selected, 1);
    m_nSelTool = AddANALTool(copy);
    auto* record = new CANALDraw();
    record->CopyANALDraw(copy, 0);
    record->m_nBlockIndex = m_byBlockIndex;
    m_pBasicBlock->EventANALTool(0, record, -1);
    return 1;
}

int CDrawBlock::CloneANALTool(CANALDraw* tool, int append)
{
    if (!tool || tool->m_eANALToolType == ANAL_TOOL_ORDER_LINE || !m_pBasicBlock)
        return 0;
    auto* copy = new CANALDraw(m_pBasicBlock->GetToolLink(), m_pMemDC, tool->m_eANALToolType, 0);
    copy->CopyANALDraw(tool, 0);
    if (append == 1)
        AddANALTool(copy);
    else {
        // This copy never enters the list, so the block index that AddANALTool would set is set
        // here before the event carries it off.
        copy->m_nBlockIndex = m_byBlockIndex;
        m_pBasicBlock->EventANALTool(0, copy, -1);
    }
    return 1;
}

void CDrawBlock::InitANALToolDraw()
{
    // A tool drawn in the one-drawing mode ends the mode and tells the chart control.
    if (m_pBasicBlock && m_nSelTool >= 0 && !m_pBasicBlock->IsANALContinue()
        && GetANALToolType(m_nSelTool) != ANAL_TOOL_SYMBOL) {
        if (m_pBasicBlock->IsANALNewDraw()) {
            PostMessage(m_pBasicBlock->GetParentWnd(), WM_CHART_CTRL_EVENT, CHART_CTRL_TOOL_DRAWN, 0);
            m_pBasicBlock->SetANALNewDraw(0);
        }
        m_pBasicBlock->SetANALToolType(ANAL_TOOL_NONE);
    }
    // The reset below runs whatever the mode was; -1 marks an unset index and DBL_MAX an unset
    // coordinate.
    m_nSelTool = -1;
    m_nSelToolPart = -1;
    m_nEnteredPoints = 0;
    m_arrEnteredIndex.fill(-1);
    m_arrEnteredX.fill(DBL_MAX);
    m_arrEnteredY.fill(DBL_MAX);
    m_bMovingTool = 0;
    m_bToolHitAtDown = 0;
    m_bDragStarted = 0;
}
