// Stand-ins for the cycle and indicator title texts until they land.
#include "CalcBlock.h"

int CCalcBlock::GetTitleObjWidth(QPainter*, int, int) { return 5; }
int CCalcBlock::DrawObjTitleTexts(QPainter*, int, const CRect&, int, int x, COLORREF) { return x; }
