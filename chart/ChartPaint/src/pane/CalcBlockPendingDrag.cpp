// Stand-ins for the block's dragging and the adjustment-ratio dialog until they land.
#include "CalcBlock.h"

int CCalcBlock::OnMouseMove(UINT, CPoint) { return 0; }
void CCalcBlock::OpenAnalysisAdjustDlg(double, double, double) {}
