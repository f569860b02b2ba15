/*
 * Tells whether an object is measured on the rate scale, and draws a vertical line coloured by the
 * latest move of the close.
 */
#include "DrawBlock.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/PacketMemory.h"
#include "platform/GdiPen.h"
#include "platform/GdiRaster.h"

#include <QPainter>

// A null object stands for the block's price object; with neither, the answer is 0. Under price
// kind 3 the object's own kind does not matter, only the scale types.
int CDrawBlock::IsRateScaleObject(const CObjectIndex* object) const
{
    if (!object)
        object = GetPriceObject();
    if (!object)
        return 0;
    const bool compare = m_nPriceKind == 3 || object->GetObjectKindType() == OBJECT_KIND_COMPARE;
    const int scale = object->GetObjYScaleType();
    return compare && (scale == 0 || scale == 5) && m_pBasicBlock->GetCompareScaleType() == 0 ? 1 : 0;
}

void CDrawBlock::DrawSkipRealLine(QPainter* dc, int x, int y, int row, int element)
{
    const CObjectIndex* price = GetPriceObject();
    const CObjectElement* line = price ? price->GetObjElement(element) : nullptr;
    const CPacketMemory* main = m_pBasicBlock->GetPacket(0);
    if (!dc || !line || !main)
        return;
    const int last = main->GetPacketSize() - 1;
    const double close = main->GetValue(PDT_CLOSE, last);
    // A single bar has nothing before it; DBL_MAX then fails both comparisons below and the line
    // keeps its own colour, as it does for equal closes.
    const double before = last > 0 ? main->GetValue(PDT_CLOSE, last - 1) : DBL_MAX;
    COLORREF colour = line->GetLineColor();
    if (close != DBL_MAX && before != DBL_MAX && close > before)
        colour = line->GetUpOutSideColor();
    else if (close != DBL_MAX && before != DBL_MAX && close < before)
        colour = line->GetDnOutSideColor();
    const int previousRop = SetROP2(dc, R2_COPYPEN);
    const QPen previousPen = dc->pen();
    dc->setPen(MakePen(line->GetLineStyle(), line->GetLineWeight(), colour));
    // row is the y coordinate where the line ends.
    Line(dc, x, y, x, row);
    dc->setPen(previousPen);
    SetROP2(dc, previousRop);
}
