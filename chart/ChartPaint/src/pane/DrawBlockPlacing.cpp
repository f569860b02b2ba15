#include "DrawBlock.h"

#include "BlockAxisSides.h"
#include "axes/YLayer.h"

// The band splits into the left axis, the value area (the block rectangle) and the right
// axis. m_nYLayerExist: -1 no axis, 0 both, 1 left, 2 right, 3 right and, when the pane
// places it automatically, left.
void CDrawBlock::SetBlockRect(const CRect& band)
{
    m_rcBlock = BlockAxisSides::PlaceAxes(*m_pBasicBlock, m_nYLayerExist, m_pLeftYLayer, m_pRightYLayer, band);
}
