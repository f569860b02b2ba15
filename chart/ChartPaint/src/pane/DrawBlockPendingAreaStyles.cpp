// Area, dot and step styles: draw nothing until their own work lands.
#include "DrawBlock.h"

void CDrawBlock::DrawFlowChart(CObjectIndex*, int) {}
void CDrawBlock::DrawMountainChart(CObjectIndex*, int) {}
void CDrawBlock::DrawStepChart(CObjectIndex*, int) {}
void CDrawBlock::DrawDotChart(CObjectIndex*, int) {}
void CDrawBlock::DrawUpDownLineChart(CObjectIndex*, int) {}
void CDrawBlock::DrawLineDotChart(CObjectIndex*, int) {}
void CDrawBlock::DrawStackMountainChart(CObjectIndex*, int) {}
void CDrawBlock::DrawHorzMountainChart(CObjectIndex*, int) {}
