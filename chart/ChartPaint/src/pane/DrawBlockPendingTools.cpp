// Tool, order and hit-test services other parts of the block call whose own work has not
// landed yet: until it does, they find, snap and draw nothing.
#include "DrawBlock.h"

#include "ChartPaint/ToolKinds.h"

#include <cfloat>

int CDrawBlock::CallOrderDlg(tagANALOrderInfo*) { return 0; }
int CDrawBlock::CallANALProperty() { return 0; }
int CDrawBlock::CallLogicProperty() { return 0; }
void CDrawBlock::DrawANALToolOne(QPainter*, int, int, int) {}
int CDrawBlock::CheckSelectANALIndex(CPoint, int) { return -1; }
double CDrawBlock::SetANALSnapYValue(CANALDraw*, int, int, double value) { return value; }
void CDrawBlock::SetANALSnapValues(CANALDraw*) {}
double CDrawBlock::GetAngleSnap(int, double, double*) { return DBL_MAX; }
double CDrawBlock::ReCalcPercentValue(double value) { return value; }
tagANALOrderInfo CDrawBlock::GetANALOrderInfo(int, int) { return tagANALOrderInfo(); }
void CDrawBlock::DrawANALTools(int) {}
ENANALNPointType CBasicBlock::GetANALPointCount(ENANALToolType type) { return GetANALPointClass(int(type)); }
