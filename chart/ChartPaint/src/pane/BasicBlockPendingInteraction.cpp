// The Delete-key service the chart area calls whose own work has not landed yet: until it
// does, the Delete key does nothing.
#include "ChartPaint/BasicBlock.h"

#include "ChartPaint/BlockChain.h"

int CBasicBlock::DeleteKeyEvent() { return -1; }
