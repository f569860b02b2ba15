#include "DrawBlock.h"

// The bar columns of the price object are worked out with the price styles; until then a
// block answers that its bars have no upper or lower column.
int CDrawBlock::GetHighPacketType(int, int) const
{
    return -1;
}

int CDrawBlock::GetLowPacketType(int) const
{
    return -1;
}
