// Signal objects and candle-pattern marks: draw nothing until their own work lands.
#include "DrawBlock.h"

void CDrawBlock::DrawFMSignal(CObjectIndex*, int, int) {}
void CDrawBlock::DrawPatternMarks(CObjectIndex*, CObjectElement*, int, int) {}
void CDrawBlock::DrawPatternLines(CObjectIndex*, CObjectElement*, int) {}
