/*
 * Repaints the price block alone, on a painter borrowed from the parent window and released
 * afterwards.
 */
#include "ChartPaint/BasicBlock.h"

#include "DrawBlock.h"

void CBasicBlock::DrawFastBasicBlock()
{
    CDrawBlock* price = GetPriceChtBlock(0);
    if (!price)
        return;
    QPainter* window = GetParentWndDC();
    if (!window)
        return;
    price->DrawGraphBlockFast(window);
    ReleaseParentWndDC(window);
}
