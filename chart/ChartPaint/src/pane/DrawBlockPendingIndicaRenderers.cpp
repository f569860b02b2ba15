// Indicator oscillator bars, dots, mountains, steps, news bars, base lines, signal marks and
// moving-average decorations: draw nothing until their own work lands.
#include "DrawBlock.h"

void CDrawBlock::DrawIndicaOSCBar(CObjectIndex*, CObjectElement*, int) {}
void CDrawBlock::DrawIndicaDot(CObjectIndex*, CObjectElement*, int) {}
void CDrawBlock::DrawIndicaMountain(CObjectIndex*, CObjectElement*, int) {}
void CDrawBlock::DrawIndicaStep(CObjectIndex*, CObjectElement*, int) {}
void CDrawBlock::DrawIndicaNewsBar(CObjectIndex*, CObjectElement*, int) {}
void CDrawBlock::DrawSignalOscBar(CObjectIndex*, CObjectElement*, int) {}
void CDrawBlock::DrawIndicaBaseLine(CObjectIndex*, int) {}
void CDrawBlock::DrawSignalBuySell(CObjectIndex*) {}
void CDrawBlock::DrawMAPeriodSignal(CObjectIndex*) {}
void CDrawBlock::DrawMAPriceRatio(CObjectIndex*) {}
void CDrawBlock::DrawMARegionBox(CObjectIndex*) {}
