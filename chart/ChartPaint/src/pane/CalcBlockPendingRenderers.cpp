// The special charts whose renderers are still to come draw nothing yet; the block's pass
// reaches them by its price kind all the same.
#include "CalcBlock.h"

void CCalcBlock::DrawPNFChart(CObjectIndex*, int) {}
void CCalcBlock::DrawKagiSwingChart(CObjectIndex*, int) {}
void CCalcBlock::DrawPolylineChart(CObjectIndex*, int) {}
void CCalcBlock::DrawCycleChart(CObjectIndex*, int) {}
void CCalcBlock::DrawCounterClockwiseChart(CObjectIndex*, int) {}
void CCalcBlock::DrawScatterChart(CObjectIndex*, int) {}
void CCalcBlock::DrawMarketMap(CObjectIndex*, int) {}
void CCalcBlock::DrawMarketProfile(CObjectIndex*, int) {}
void CCalcBlock::DrawMarketProfileDays(CObjectIndex*, int) {}
void CCalcBlock::DrawBaseLine() {}
