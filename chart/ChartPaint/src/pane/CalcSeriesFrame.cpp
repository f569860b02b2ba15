// The common start of the price-series renderers.
#include "CalcSeriesFrame.h"

#include "CalcBlock.h"

#include "ChartDataStore/ObjectIndex.h"

// The fields are set before the test, so element or series may be null after false. The block's
// m_pBasicBlock must exist before the call.
bool CalcSeriesFrame::Open(const CCalcBlock& block, const CObjectIndex* object)
{
    element = object ? object->GetObjElement(0) : nullptr;
    series = block.m_pBasicBlock->GetPacket(7);
    first = walk.First();
    end = walk.Last();
    whole = walk.WholeWidth();
    return element && series && walk.IsUsable() && IsCalcRangeSet(block.m_dYMax, block.m_dYMin);
}
