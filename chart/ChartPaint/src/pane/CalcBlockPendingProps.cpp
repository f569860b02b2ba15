// Stand-ins for the block's property calls and tool texts until they land.
#include "CalcBlock.h"

#include <cfloat>

int CCalcBlock::CallANALProperty() { return 0; }
int CCalcBlock::CallLogicProperty() { return 0; }
void CCalcBlock::ChangeANALDataText(CPoint, int, int, int) {}
void CCalcBlock::ChangeANALStatText(int, int, int) {}
double CCalcBlock::ChangeANALSnapPoint(CPoint*, int, int) { return DBL_MAX; }
int CCalcBlock::CalcANALTurnPoints(int) { return 0; }
void CCalcBlock::CheckMarketMapPos(int, int) {}
