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
    // Kinds 10 to 14 have a series; the others (the scatter chart among them) none.
    if (kind >= 10 && kind <= 14)
        special->CalcSpecialSeries(price, kind);
}
