// Tool, order and hit-test services other parts of the block call whose own work has not
// landed yet: until it does, they find, snap and draw nothing.
#include "DrawBlock.h"

int CDrawBlock::CheckSelectObject(int, int, int* position, int* part, int)
{
    if (position)
        *position = -1;
    if (part)
        *part = -1;
    return 0;
}

