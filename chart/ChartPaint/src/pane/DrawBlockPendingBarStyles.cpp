// Stick, two-side, group and up/down bars: draw nothing until their own work lands.
#include "DrawBlock.h"

void CDrawBlock::DrawStickBarChart(CObjectIndex*, int) {}
void CDrawBlock::DrawTwoSideBarChart(CObjectIndex*, int) {}
void CDrawBlock::DrawGroupBarChart(CObjectIndex*, int) {}
void CDrawBlock::DrawUpDownBarChart(CObjectIndex*, int) {}
void CDrawBlock::DrawHorzOSCBarChart(CObjectIndex*, int) {}
