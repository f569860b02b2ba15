// Trade positions, price adjustments and highest and lowest values: draw nothing until their own work lands.
#include "DrawBlock.h"

void CDrawBlock::DrawMaxMinData(double, double, double, double, int, int, CObjectIndex*) {}
void CDrawBlock::DrawMaxMinLine(double, double, double, double, int, int, CObjectIndex*) {}
