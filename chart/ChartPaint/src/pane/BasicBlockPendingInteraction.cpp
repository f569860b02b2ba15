// Selection and mouse services the chart area calls whose own work has not landed yet:
// until it does, no stored tool counts as selected, nothing is put back on the screen and
// the mouse does nothing.
#include "ChartPaint/BasicBlock.h"

#include "ChartPaint/BlockChain.h"

void CBasicBlock::OnLButtonDown(UINT, CPoint) {}
void CBasicBlock::OnMouseMove(UINT, CPoint) {}
void CBasicBlock::OnLButtonUp(UINT, CPoint) {}
int CBasicBlock::OnLButtonDblClk(UINT, CPoint) { return 1; }
void CBasicBlock::OnRButtonDblClk(UINT, CPoint) {}

