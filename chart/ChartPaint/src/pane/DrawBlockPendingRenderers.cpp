// Renderers and services the drawing pass calls whose own work has not landed yet: until it
// does, they draw (and measure) nothing.
#include "DrawBlock.h"

void CDrawBlock::DrawFMIndica(CObjectIndex*, int) {}
void CDrawBlock::DrawFMCompare(CObjectIndex*, int) {}
void CDrawBlock::DrawFMRegion(CObjectIndex*, int) {}
void CDrawBlock::DrawFMFill(CObjectIndex*, int) {}
void CDrawBlock::DrawFMOptimize(CObjectIndex*, int, int) {}
void CDrawBlock::DrawFMSignal(CObjectIndex*, int, int) {}
void CDrawBlock::DrawFMPattern(CObjectIndex*, int, int) {}
void CDrawBlock::DrawIchimokuCloud(CObjectIndex*, int) {}
void CDrawBlock::DrawVolBand(CObjectIndex*, int) {}
void CDrawBlock::DrawDataGridEvents(CObjectIndex*) {}
void CDrawBlock::DrawUserLines() {}
void CDrawBlock::DrawUpperLowerLimit() {}
void CDrawBlock::DrawMaxMinData(double, double, double, double, int, int, CObjectIndex*) {}
void CDrawBlock::DrawMaxMinLine(double, double, double, double, int, int, CObjectIndex*) {}
void CDrawBlock::DrawLockInfo(CObjectIndex*) {}
void CDrawBlock::DrawBlockTitle(QPainter*, int) {}
void CDrawBlock::DrawBaseLines() {}
void CDrawBlock::DrawSwingPoint() {}
void CDrawBlock::DrawIssueInfo() {}
void CDrawBlock::DrawTradePosition() {}
void CDrawBlock::DrawExCalcChart(CObjectIndex*) {}
void CDrawBlock::DrawCloseLineChart(CObjectIndex*, int) {}
void CDrawBlock::DrawLineChart(CObjectIndex*, int, int) {}
void CDrawBlock::DrawTickLineChart(CObjectIndex*, int, int) {}
void CDrawBlock::DrawFlowChart(CObjectIndex*, int) {}
void CDrawBlock::DrawMountainChart(CObjectIndex*, int) {}
void CDrawBlock::DrawStepChart(CObjectIndex*, int) {}
void CDrawBlock::DrawDotChart(CObjectIndex*, int) {}
void CDrawBlock::DrawUpDownLineChart(CObjectIndex*, int) {}
void CDrawBlock::DrawUpDownBarChart(CObjectIndex*, int) {}
void CDrawBlock::DrawStickBarChart(CObjectIndex*, int) {}
void CDrawBlock::DrawTwoSideBarChart(CObjectIndex*, int) {}
void CDrawBlock::DrawGroupBarChart(CObjectIndex*, int) {}
void CDrawBlock::DrawStackBarChart(CObjectIndex*, int) {}
void CDrawBlock::DrawLineDotChart(CObjectIndex*, int) {}
void CDrawBlock::DrawStackMountainChart(CObjectIndex*, int) {}
void CDrawBlock::DrawHorzMountainChart(CObjectIndex*, int) {}
void CDrawBlock::DrawHorzStickBarChart(CObjectIndex*, int) {}
void CDrawBlock::DrawHorzOSCBarChart(CObjectIndex*, int) {}
void CDrawBlock::DrawHorzTwoSideBarChart(CObjectIndex*, int) {}
void CDrawBlock::DrawHorzStackBarChart(CObjectIndex*, int) {}
void CDrawBlock::DrawWaterfallChart(CObjectIndex*, int) {}
