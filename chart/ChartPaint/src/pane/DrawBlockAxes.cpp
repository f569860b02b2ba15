/*
 * Builds, completes and frees the two axes a block owns through raw pointers: CreateYLayer
 * discards both and starts anew, while AddMissingYLayers keeps the objects that exist, with their
 * settings.
 */
#include "DrawBlock.h"

#include "BlockAxisLink.h"
#include "BlockAxisSides.h"
#include "PaneAxisLink.h"

#include "axes/YLayer.h"

#include "ChartDataStore/ObjectIndex.h"

void CDrawBlock::CreateYLayer(int axisType)
{
    m_nYLayerExist = axisType;
    DeleteYLayer();
    BlockAxisSides::CreateAxes(m_pBasicBlock ? m_pBasicBlock->GetAxisLink() : nullptr, m_pMemDC, m_byBlockIndex, m_pLeftYLayer, m_pRightYLayer);
}

void CDrawBlock::AddMissingYLayers(int axisType)
{
    // Type 0 asks for both axes, 1 for the left alone, 2 and 3 for the right alone. An existing
    // axis the type does not ask for stays in place.
    const bool wantLeft = axisType == 0 || axisType == 1;
    const bool wantRight = axisType == 0 || axisType == 2 || axisType == 3;
    for (int side = 0; side < 2; ++side) {
        CYLayer*& axis = side == 0 ? m_pLeftYLayer : m_pRightYLayer;
        if (axis || !(side == 0 ? wantLeft : wantRight))
            continue;
        axis = new CYLayer();
        axis->m_nSide = side;
        axis->m_pPane = m_pBasicBlock ? m_pBasicBlock->GetAxisLink() : nullptr;
        axis->SetMemDC(m_pMemDC);
        axis->m_nBlockIndex = m_byBlockIndex;
        // The new axis shares the label windows of the opposite one; without an opposite axis they
        // stay as constructed.
        if (const CYLayer* other = side == 0 ? m_pRightYLayer : m_pLeftYLayer) {
            axis->m_pLabelWnds[0] = other->m_pLabelWnds[0];
            axis->m_pLabelWnds[1] = other->m_pLabelWnds[1];
        }
    }
    m_nYLayerExist = axisType;
}

void CDrawBlock::DeleteYLayer()
{
    delete m_pLeftYLayer;
    m_pLeftYLayer = nullptr;
    delete m_pRightYLayer;
    m_pRightYLayer = nullptr;
}

void CDrawBlock::DeleteBlockData()
{
    DeleteYLayer();
    DeleteAllANAL(0);
    DeleteAllObserveObj();
}
