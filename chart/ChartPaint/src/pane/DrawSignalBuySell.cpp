// Buy and sell arrows where an indicator's first line crosses its signal line: up under the
// line where it crosses above, down over the signal line where it crosses below.
#include "DrawBlock.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/FontSizes.h"
#include "ChartKernel/PacketMemory.h"
#include "platform/GdiPen.h"

void CDrawBlock::DrawSignalBuySell(CObjectIndex* pObj)
{
    const CObjectElement* main = pObj ? pObj->GetObjElement(0) : nullptr;
    const CObjectElement* signal = pObj ? pObj->GetObjSigElement() : nullptr;
    const CPacketMemory* mainStore = main ? main->GetElementPacket() : nullptr;
    const CPacketMemory* signalStore = signal ? signal->GetElementPacket() : nullptr;
    const int start = m_pBasicBlock->GetStartIndex();
    if (!mainStore || !signalStore || main->GetLineStyle() == LINE_STYLE_HIDDEN || !m_pDC || start < 0)
        return;
    const RendererRange range = GetRendererRange(pObj);
    if (range.max == range.min || !range.IsDrawable())
        return;
    const double base = ElmPercentBase(pObj);
    const int size = GetSignalSizeOfItemWidth(CalcXWidth(start));
    const int x0 = CalcXCenterPos(0, 0);
    const int iw = int(CalcXWidth(0));
    const int last = m_pBasicBlock->GetEndIndex() + mainStore->GetShiftXSize();

    RendererDC dc(*this);
    CPen* pens[2] = {dc.MakePen(PS_SOLID, 1, main->GetUpOutSideColor()),
                     dc.MakePen(PS_SOLID, 1, main->GetDnOutSideColor())};
    CBrush* brushes[2] = {dc.MakeBrush(main->GetUpInSideColor()), dc.MakeBrush(main->GetDnInSideColor())};
    int selected = -1;
    bool havePrevious = false;
    double previousMain = DBL_MAX, previousSignal = DBL_MAX;
    for (int i = start; i <= last; ++i) {
        const double m = (*mainStore)[i];
        const double g = (*signalStore)[i];
        if (m == DBL_MAX || g == DBL_MAX)
            continue;
        // Only a strict crossing between two bars counts: a bar where both are equal breaks it.
        const bool rising = havePrevious && m > g && previousSignal > previousMain;
        const bool falling = havePrevious && m < g && previousSignal < previousMain;
        havePrevious = true;
        previousMain = m;
        previousSignal = g;
        if (!rising && !falling)
            continue;
        const int kind = rising ? 0 : 1;
        if (kind != selected) {
            dc.Select(pens[kind]);
            dc.Select(brushes[kind]);
            selected = kind;
        }
        const int k = i - start;
        const int x = m_bWideBar == 1 ? x0 + (iw + 1) * k : CalcXCenterPos(k, 0);
        // Upside down, a rising arrow points down at the signal line and a falling one up.
        const bool under = rising != (m_bInvertScale == 1);
        const double at = ElmShownValue(under ? m : g, range.percent, base);
        DrawSignalArrow(x, CalcYPosInRange(at, range.max, range.min, 0), size, under ? 1 : 0);
    }
}
