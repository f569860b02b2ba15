// Swing-point marks, trend lines and the zigzag: draw nothing until their own work lands.
#include "DrawBlock.h"

void CDrawBlock::DrawSwingPoint() {}
