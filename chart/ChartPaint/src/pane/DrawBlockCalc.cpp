#include "DrawBlock.h"

#include "ChartDataStore/ObjectIndex.h"

// The formula objects are calculated by the calculation of the objects' own kinds; the
// block's part here is what every calculation starts from: the last value it remembers
// for real-time updates.
void CDrawBlock::Calculate()
{
    m_dLastValue = DBL_MAX;
}

void CDrawBlock::CalculateReal(ENDataParsingType type, int first, int second)
{
    if (type == DPT_WHOLE)
        m_dLastValue = DBL_MAX;
}
