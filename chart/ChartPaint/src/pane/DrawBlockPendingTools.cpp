// Tool, order and hit-test services other parts of the block call whose own work has not
// landed yet: until it does, they find, snap and draw nothing.
#include "DrawBlock.h"

int CDrawBlock::CallOrderDlg(tagANALOrderInfo*) { return 0; }
int CDrawBlock::CallANALProperty() { return 0; }
int CDrawBlock::CallLogicProperty() { return 0; }
void CDrawBlock::DrawANALToolOne(QPainter*, int, int, int) {}
tagANALOrderInfo CDrawBlock::GetANALOrderInfo(int, int) { return tagANALOrderInfo(); }
void CDrawBlock::DrawANALTools(int) {}
