// The special-chart calculation over the pane's prices (three-line break, point and
// figure, counter-clockwise curve, Renko, Kagi swing): computed into the special series
// (store 7), which both the special chart and the overlay of a normal chart draw.
#include "ChartPaint/BasicBlock.h"

#include "pane/CalcBlock.h"

void CBasicBlock::AddComplexCalcObject(ENPriceKindType kind, int reload)
{
    if (reload == 1)
        LoadObjBasicInfo_Price(kind);
    CCalcBlock* special = GetCalcBlock(0);
    if (!special)
        return;
    CObjectIndex* price = special->GetPriceObject();
    special->ClearCalcPacket();
    if (!price)
        return;
    switch (int(kind)) {
    case 10:
        special->CalcThreeLineBreakData(price, DPT_WHOLE, 0);
        break;
    case 11:
        special->CalcPNFData(price, DPT_WHOLE, 0);
        break;
    case 12:
        special->CalcCounterClockwiseData(price, DPT_WHOLE, 0);
        break;
    case 13:
        special->CalcRenkoData(price, DPT_WHOLE, 0);
        break;
    case 14:
        special->CalcKagiSwingData(price, DPT_WHOLE, 0);
        break;
    default:
        // Other kinds (the scatter chart among them) have no series of their own.
        break;
    }
}
