// Special-chart block operations whose concerns are still being built, with neutral bodies
// until they land: each owner builds its operation in its own file and deletes the stub here.

#include "CalcBlock.h"

void CCalcBlock::AddCalcPacket(int, double, double, double, double, double, int) {}
void CCalcBlock::AddCalcPacketDT(double, double, double, double, double, double, int) {}
