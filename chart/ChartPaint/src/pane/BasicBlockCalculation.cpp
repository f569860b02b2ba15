#include "ChartPaint/BasicBlock.h"

// Formula objects are calculated with the formula calculator; until that is wired, nothing
// is calculated.
int CBasicBlock::CalcFMObjectPrepare(CObjectIndex*, int)
{
    return 0;
}
