// Special-chart block operations whose concerns are still being built, with neutral bodies
// until they land: each owner builds its operation in its own file and deletes the stub here.

#include "CalcBlock.h"

int CCalcBlock::CalcThreeLineBreakData(CObjectIndex*, ENDataParsingType, int) { return 0; }
int CCalcBlock::CalcKagiSwingData(CObjectIndex*, ENDataParsingType, int) { return 0; }
int CCalcBlock::CalcPNFData(CObjectIndex*, ENDataParsingType, int) { return 0; }
int CCalcBlock::CalcRenkoData(CObjectIndex*, ENDataParsingType, int) { return 0; }
int CCalcBlock::CalcCounterClockwiseData(CObjectIndex*, ENDataParsingType, int) { return 0; }
void CCalcBlock::ClearCalcPacket() {}
