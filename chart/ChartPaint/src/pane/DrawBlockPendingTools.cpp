// Tool, order and hit-test services other parts of the block call whose own work has not
// landed yet: until it does, they find, snap and draw nothing.
#include "DrawBlock.h"

tagANALOrderInfo CDrawBlock::GetANALOrderInfo(int, int) { return tagANALOrderInfo(); }
void CDrawBlock::DrawANALTools(int) {}
