// Renderers and services the drawing pass calls whose own work has not landed yet: until it
// does, they draw (and measure) nothing.
#include "DrawBlock.h"

void CDrawBlock::DrawUpperLowerLimit() {}
