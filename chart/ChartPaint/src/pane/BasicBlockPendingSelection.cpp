// Selection and screen-refresh services the chart area calls whose own work has not landed
// yet: until it does, no stored tool counts as selected and nothing is put back.
#include "ChartPaint/BasicBlock.h"

int CBasicBlock::IsANALSelected() const { return 0; }
void CBasicBlock::ReDrawScreenDC() {}
void CBasicBlock::InitMouseRegionPos() {}
