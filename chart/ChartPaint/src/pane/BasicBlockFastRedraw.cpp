#include "ChartPaint/BasicBlock.h"

#include "DrawBlock.h"

void CBasicBlock::DrawFastBasicBlock()
{
    // The chart window's own DC comes with the chart area; until then the picture it shows.
    QPainter* window = GetParentWndDC();
    CDrawBlock* price = GetPriceChtBlock(0);
    if (!window || !price)
        return;
    price->DrawGraphBlockFast(window);
}
