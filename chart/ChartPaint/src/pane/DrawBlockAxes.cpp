#include "DrawBlock.h"

#include "BlockAxisLink.h"
#include "PaneAxisLink.h"

#include "axes/YLayer.h"

#include "ChartDataStore/ObjectIndex.h"

void CDrawBlock::CreateYLayer(int axisType)
{
    m_nYLayerExist = axisType;
    DeleteYLayer();
    CYLayer* axes[2] = {new CYLayer(), new CYLayer()};
    for (int side = 0; side < 2; ++side) {
        axes[side]->m_nSide = side;
        axes[side]->m_pPane = m_pBasicBlock ? m_pBasicBlock->GetAxisLink() : nullptr;
        axes[side]->SetMemDC(m_pMemDC);
        axes[side]->m_nBlockIndex = m_byBlockIndex;
    }
    m_pLeftYLayer = axes[0];
    m_pRightYLayer = axes[1];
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
