// The indicator dispatch, cloud and selection marks: draw nothing until their own work lands.
#include "DrawBlock.h"

void CDrawBlock::DrawFMIndica(CObjectIndex*, int) {}
void CDrawBlock::DrawIchimokuCloud(CObjectIndex*, int) {}
void CDrawBlock::DrawIndicaSelectMarks(CObjectIndex*, CObjectElement*, double, double, double, int) {}
