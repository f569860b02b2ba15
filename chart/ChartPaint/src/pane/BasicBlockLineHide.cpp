#include "ChartPaint/BasicBlock.h"

#include "DrawBlock.h"

#include "ChartDataStore/ObjectIndex.h"

namespace {

// The price property that holds the line style; style 5 draws no line.
constexpr int PRICE_PROPERTY_LINE_STYLE = 11;

} // namespace

int CBasicBlock::SetLineHideProperty(long object, long block, long position, int hide)
{
    if (block < 0 || position < 0)
        return 1;
    // Blocks are numbered from 0: the count itself is past the last one.
    if (block >= m_DrawBlocks.size())
        return 0;
    CDrawBlock* price = GetPriceChtBlock(0);
    CObjectIndex* target = object ? m_DrawBlocks[block]->GetIndexObject(int(position))
                                  : price ? price->GetPriceObject() : nullptr;
    if (!target)
        return 0;
    target->SetPrice_ObjPropertyInfo(PRICE_PROPERTY_LINE_STYLE, hide == 1 ? LINE_STYLE_HIDDEN : 0);
    return 1;
}
