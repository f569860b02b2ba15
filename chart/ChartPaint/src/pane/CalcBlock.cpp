/*
 * Creates and deletes what a special-chart block owns: its two axes, its analysis tools and its
 * chart objects.
 */
#include "CalcBlock.h"

#include "BlockAxisSides.h"
#include "PaneAxisLink.h"

#include "axes/YLayer.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartPaint/ANALDraw.h"
#include "ChartWidgets/ANALTextEdit.h"

void CCalcBlock::CreateYLayer(int axisType)
{
    m_nYLayerMode = axisType;
    // Must come before CreateAxes, which overwrites both pointers and would leak the old axes.
    DeleteYLayer();
    // The axes read the block through the pane (which answers with this block's link).
    BlockAxisSides::CreateAxes(m_pBasicBlock ? m_pBasicBlock->GetAxisLink() : nullptr, m_pMemDC, m_nSlot, m_pLeftYLayer,
                               m_pRightYLayer);
}

void CCalcBlock::DeleteYLayer()
{
    delete m_pLeftYLayer;
    m_pLeftYLayer = nullptr;
    delete m_pRightYLayer;
    m_pRightYLayer = nullptr;
}

void CCalcBlock::DeleteAllANAL(int keepOrders)
{
    // Runs from the end because takeAt shifts the later entries down, which would make a forward
    // loop skip one.
    for (int i = int(m_arrTool.size()) - 1; i >= 0; --i) {
        if (keepOrders && m_arrTool.at(i)->m_eANALToolType == ANAL_TOOL_ORDER_LINE)
            continue;
        delete m_arrTool.takeAt(i);
    }
    // The in-place text editor belongs to a tool being written.
    delete m_pANALTextEdit;
    m_pANALTextEdit = nullptr;
}

void CCalcBlock::DeleteObjectsExceptKind(ENObjectKindType kind)
{
    for (int i = int(m_arrObject.size()) - 1; i >= 0; --i)
        if (m_arrObject.at(i)->GetObjectKindType() != kind)
            delete m_arrObject.takeAt(i);
}

int CCalcBlock::AddChartObject(CObjectIndex* object)
{
    m_arrObject.append(object);
    return int(m_arrObject.size()) - 1;
}

void CCalcBlock::DeleteChartObj(int index, int destroy)
{
    if (index < 0 || index >= m_arrObject.size())
        return;
    // The selection follows its object: with 3 selected, removing 1 makes it 2, and removing 3
    // makes it -1.
    CObjectIndex* object = m_arrObject.takeAt(index);
    if (m_nSelObject == index)
        m_nSelObject = -1;
    else if (m_nSelObject > index)
        --m_nSelObject;
    // With destroy 0 the object leaves the list alive, so the caller must already hold its pointer
    // and takes over deleting it.
    if (destroy)
        delete object;
}
