// Renderers and services the drawing pass calls whose own work has not landed yet: until it
// does, they draw (and measure) nothing.
#include "DrawBlock.h"

void CDrawBlock::DrawFMRegion(CObjectIndex*, int) {}
void CDrawBlock::DrawFMFill(CObjectIndex*, int) {}
void CDrawBlock::DrawFMOptimize(CObjectIndex*, int, int) {}
void CDrawBlock::DrawFMSignal(CObjectIndex*, int, int) {}
void CDrawBlock::DrawFMPattern(CObjectIndex*, int, int) {}
void CDrawBlock::DrawUserLines() {}
void CDrawBlock::DrawUpperLowerLimit() {}
void CDrawBlock::DrawMaxMinData(double, double, double, double, int, int, CObjectIndex*) {}
void CDrawBlock::DrawMaxMinLine(double, double, double, double, int, int, CObjectIndex*) {}
void CDrawBlock::DrawLockInfo(CObjectIndex*) {}
void CDrawBlock::DrawBaseLines() {}
void CDrawBlock::DrawSwingPoint() {}
void CDrawBlock::DrawIssueInfo() {}
void CDrawBlock::DrawTradePosition() {}
void CDrawBlock::DrawExCalcChart(CObjectIndex*) {}
