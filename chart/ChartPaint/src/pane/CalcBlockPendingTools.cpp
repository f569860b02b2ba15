// Stand-ins for the block's own analysis tools and their drawing until they land.
#include "CalcBlock.h"

int CCalcBlock::AddANALTool(ENANALToolType, int) { return 1; }
void CCalcBlock::DrawANALTools() {}
void CCalcBlock::DrawANALTool(QPainter*, int, int, int) {}
