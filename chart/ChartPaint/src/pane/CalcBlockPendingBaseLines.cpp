// Stand-ins for the indicator base lines, cloud and marks until they land: nothing drawn.
#include "CalcBlock.h"

void CCalcBlock::DrawIndicaBaseLine(CObjectIndex*, int) {}
void CCalcBlock::DrawIchimokuCloud(CObjectIndex*, int) {}
void CCalcBlock::DrawIndicaCrossSignal(CObjectIndex*) {}
void CCalcBlock::DrawMAPeriodSignal(CObjectIndex*) {}
void CCalcBlock::DrawMARegionBox(CObjectIndex*) {}
