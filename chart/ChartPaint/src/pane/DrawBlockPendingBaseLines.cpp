// The pane's base lines and their breakout alerts: draw nothing until their own work lands.
#include "DrawBlock.h"

void CDrawBlock::DrawBaseLines() {}
