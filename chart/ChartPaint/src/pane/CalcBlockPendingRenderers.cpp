// The special charts whose renderers are still to come draw nothing yet; the block's pass
// reaches them by its price kind all the same.
#include "CalcBlock.h"

void CCalcBlock::DrawMarketMap(CObjectIndex*, int) {}
