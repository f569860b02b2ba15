// Line styles and the compare renderers: draw nothing until their own work lands.
#include "DrawBlock.h"

void CDrawBlock::DrawFMCompare(CObjectIndex*, int) {}
void CDrawBlock::DrawCloseLineChart(CObjectIndex*, int) {}
void CDrawBlock::DrawLineChart(CObjectIndex*, int, int) {}
void CDrawBlock::DrawTickLineChart(CObjectIndex*, int, int) {}
