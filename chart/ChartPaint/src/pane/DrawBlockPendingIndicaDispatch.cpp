// The indicator element renderers still to be built: draw nothing until they land.
#include "DrawBlock.h"

void CDrawBlock::DrawIndicaLineDot(CObjectIndex*, CObjectElement*, int) {}
