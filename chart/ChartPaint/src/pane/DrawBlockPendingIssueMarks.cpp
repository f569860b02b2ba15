// Issue marks and user lines: draw nothing until their own work lands.
#include "DrawBlock.h"

void CDrawBlock::DrawIssueInfo() {}
void CDrawBlock::DrawUserLines() {}
