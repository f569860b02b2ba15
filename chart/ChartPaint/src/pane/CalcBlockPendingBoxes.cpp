// Stand-ins for the box, volume and range-label renderers until they land: nothing drawn.
#include "CalcBlock.h"

void CCalcBlock::DrawRenkoChart(CObjectIndex*, int) {}
void CCalcBlock::DrawThreeLineBreakChart(CObjectIndex*, int) {}
void CCalcBlock::DrawVolumeBarChart(CObjectIndex*, int) {}
void CCalcBlock::DrawVolumeLineChart(CObjectIndex*, int) {}
void CCalcBlock::DrawHighLowRatio(CObjectIndex*) {}
void CCalcBlock::DrawMaxMinValue(double, double, double, double, int, int, CObjectIndex*) {}
