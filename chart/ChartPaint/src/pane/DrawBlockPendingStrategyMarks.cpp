// Strategy trade marks and entry-exit lines: draw nothing until their own work lands.
#include "DrawBlock.h"

void CDrawBlock::DrawOptSignal(CObjectIndex*, CObjectElement*, int, int, int) {}
void CDrawBlock::DrawOptEnterExitLine(CObjectIndex*, CObjectElement*, CObjectElement*) {}
