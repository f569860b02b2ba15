// Stand-in for the block's drawing pass until it lands: the select marks draw nothing.
#include "CalcBlock.h"

void CCalcBlock::DrawSelectMark(double, double, int, int, double, int) {}
