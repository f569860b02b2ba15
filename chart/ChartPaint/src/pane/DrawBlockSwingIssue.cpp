#include "DrawBlock.h"

// The embedded swing-point and issue objects are set up with their settings records.
void CDrawBlock::InitIssueSwingObject()
{
}
