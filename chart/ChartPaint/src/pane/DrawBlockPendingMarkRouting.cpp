// Fill, strategy, pattern and region objects: draw nothing until their own work lands.
#include "DrawBlock.h"

void CDrawBlock::DrawFMRegion(CObjectIndex*, int) {}
void CDrawBlock::DrawFMFill(CObjectIndex*, int) {}
void CDrawBlock::DrawFMOptimize(CObjectIndex*, int, int) {}
void CDrawBlock::DrawFMPattern(CObjectIndex*, int, int) {}
