// Stand-ins for the block's hit tests and tool lists until they land: nothing is hit.
#include "CalcBlock.h"

void CCalcBlock::CheckSelectObjPos(int, int, int* pObj, int* pElm, int)
{
    if (pObj)
        *pObj = -1;
    if (pElm)
        *pElm = -1;
}
int CCalcBlock::CheckBlockButtons(int, int, int) { return -1; }
int CCalcBlock::CheckBlockButtonOver(int, int) { return -1; }
int CCalcBlock::CheckBlockButtonPos(int, int) { return 0; }
int CCalcBlock::CopyANALTool(CANALDraw*, int) { return 0; }
int CCalcBlock::CopyANALSELTool() { return 0; }
int CCalcBlock::DeleteANALTool(int, int) { return 0; }
void CCalcBlock::DeleteSelANALTool(int) {}
int CCalcBlock::DeleteKeyEvent() { return -1; }
