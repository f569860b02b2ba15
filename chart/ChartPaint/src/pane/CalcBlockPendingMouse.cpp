// Stand-ins for the block's mouse handling until it lands: nothing is started or placed.
#include "CalcBlock.h"

int CCalcBlock::OnLButtonDown(UINT, CPoint) { return 0; }
int CCalcBlock::OnLButtonUp(UINT, CPoint) { return 0; }
int CCalcBlock::OnLButtonDblClk(UINT, CPoint) { return 0; }
void CCalcBlock::InitANALToolDraw() {}
double CCalcBlock::SnapANALPointValue(CANALDraw*, int, int, double dValue) { return dValue; }
void CCalcBlock::ResnapANALTool(CANALDraw*) {}
