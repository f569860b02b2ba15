#include "DrawBlock.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/PacketMemory.h"
#include "platform/GdiPen.h"
#include "platform/GdiRaster.h"

#include <QPainter>

#include <cmath>

double CDrawBlock::GetFirstFloatingValue() const
{
    int decimals = m_nForcedDecimals;
    if (decimals < 0) {
        const CObjectIndex* first = m_arrObject.value(0);
        if (!first)
            return 1.0;
        decimals = first->GetObjFloatingPoint() >= 0 ? first->GetObjFloatingPoint()
                                                     : m_pBasicBlock->GetPacketFloatingPoint();
    }
    // Decimals 0-7 give their step; a notation code (from 'A') steps in whole units here.
    return decimals >= 0 && decimals <= 7 ? std::pow(10.0, -decimals) : 1.0;
}

void CDrawBlock::GetYLastDataInfo(int& value, int& percent, int& change) const
{
    // The axis options' defaults: the last value and its percent change shown, no amount.
    value = 1;
    percent = 1;
    change = 0;
}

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
    const double before = last > 0 ? main->GetValue(PDT_CLOSE, last - 1) : DBL_MAX;
    COLORREF colour = line->GetLineColor();
    if (close != DBL_MAX && before != DBL_MAX && close > before)
        colour = line->GetUpOutSideColor();
    else if (close != DBL_MAX && before != DBL_MAX && close < before)
        colour = line->GetDnOutSideColor();
    const int previousRop = SetROP2(dc, R2_COPYPEN);
    const QPen previousPen = dc->pen();
    dc->setPen(MakePen(line->GetLineStyle(), line->GetLineWeight(), colour));
    Line(dc, x, y, x, row);
    dc->setPen(previousPen);
    SetROP2(dc, previousRop);
}
