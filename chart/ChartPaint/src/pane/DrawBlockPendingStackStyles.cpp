// Horizontal, stacked and waterfall bars, volume-at-price bands, data-grid highlight: draw nothing until their own work lands.
#include "DrawBlock.h"

void CDrawBlock::DrawHorzStickBarChart(CObjectIndex*, int) {}
void CDrawBlock::DrawHorzTwoSideBarChart(CObjectIndex*, int) {}
void CDrawBlock::DrawStackBarChart(CObjectIndex*, int) {}
void CDrawBlock::DrawHorzStackBarChart(CObjectIndex*, int) {}
void CDrawBlock::DrawWaterfallChart(CObjectIndex*, int) {}
void CDrawBlock::DrawVolBand(CObjectIndex*, int) {}
void CDrawBlock::DrawDataGridEvents(CObjectIndex*) {}
