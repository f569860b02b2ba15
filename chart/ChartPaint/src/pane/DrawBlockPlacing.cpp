#include "DrawBlock.h"

#include "axes/YLayer.h"

// The band splits into the left axis, the value area (the block rectangle) and the right
// axis. m_nYLayerExist: -1 no axis, 0 both, 1 left, 2 right, 3 right and, when the pane
// places it automatically, left.
void CDrawBlock::SetBlockRect(const CRect& band)
{
    const CBasicBlock& pane = *m_pBasicBlock;
    const int mode = m_nYLayerExist;
    int left = band.left;
    int right = band.right;
    // With a frame margin an absent axis is given an empty rectangle at the band's edge.
    const bool margin = pane.GetFrameMargin() != 0;
    if (mode == 0 || mode == 1 || (mode == 3 && pane.IsYLayerLeft_Auto() == 1)) {
        left = band.left + pane.GetYLayerWidth(0);
        if (m_pLeftYLayer)
            m_pLeftYLayer->SetLayerRect(band.left, band.top, left, band.bottom);
    } else if (margin && m_pLeftYLayer) {
        m_pLeftYLayer->SetLayerRect(band.left, band.top, band.left, band.bottom);
    }
    if (mode == 0 || mode == 2 || mode == 3) {
        right = band.right - pane.GetYLayerWidth(1);
        if (m_pRightYLayer)
            m_pRightYLayer->SetLayerRect(right, band.top, band.right, band.bottom);
    } else if (margin && m_pRightYLayer) {
        m_pRightYLayer->SetLayerRect(band.right, band.top, band.right, band.bottom);
    }
    m_rcBlock = CRect(left, band.top, right, band.bottom);
}
