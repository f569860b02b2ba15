// Stand-ins for the block's title line until it lands: no title, no buttons.
#include "CalcBlock.h"

void CCalcBlock::DrawBlockTitle(QPainter*, int) {}
void CCalcBlock::DrawWindowButtons() {}
void CCalcBlock::DrawScaleButtons() {}
CRect CCalcBlock::DrawObjTitle(QPainter*, int, CRect rc, int, int* pGap)
{
    if (pGap)
        *pGap = 5;
    return rc;
}
QString CCalcBlock::GetPriceKindTitle(CObjectIndex*, int) { return {}; }
