// Stand-ins for the block's data texts and tooltips until they land: no text, no tooltip.
#include "CalcBlock.h"

QString CCalcBlock::GetObjectDataText(int, CObjectIndex*, int, int* pWidth, int, int, int)
{
    if (pWidth)
        *pWidth = 0;
    return {};
}
int CCalcBlock::MakeObjectToolTipEx(CPoint, int, CObjectIndex*, int) { return 1; }
int CCalcBlock::MakeANALToolTipEx(CPoint, int) { return 0; }
