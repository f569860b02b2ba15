// The bars the user edited or inserted in the data grid: every run of consecutive marked
// bars under one cross-hatched rectangle over the full height of the pane.
#include "DrawBlock.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/ColorUtil.h"
#include "ChartKernel/PacketMemory.h"
#include "platform/GdiPen.h"

void CDrawBlock::DrawDataGridEvents(CObjectIndex* pObj)
{
    const CObjectElement* element = pObj ? pObj->GetObjElement(0) : nullptr;
    const CBasicBlock& pane = *m_pBasicBlock;
    const CPacketMemory* store = pane.GetPacket(0);
    const int start = pane.GetStartIndex();
    const int end = pane.GetEndIndex();
    if (!element || !store || !m_pDC || pane.GetPacketTotSize() == 0 || start < 0 || start > end)
        return;
    const int marked = pane.GetDataGridEventCount();
    if (marked <= 0)
        return;

    // Black hatching stays black; any other colour is drawn lighter.
    const COLORREF line = element->GetLineColor();
    const COLORREF colour = line == 0 ? DarkenColor(line, 0.7) : LightenColor(line, 0.6);
    RendererDC dc(*this);
    dc.Select(dc.MakePen(element->GetLineStyle(), 1, colour));
    dc.Select(dc.MakeHatchBrush(HS_DIAGCROSS, colour));

    const double w = CalcXWidth(0);
    const auto leftEdge = [&](int k) {
        if (m_bVolumeCandle == 1 || m_bWideBar == 0)
            return CalcXPos(k, 0);
        return m_rcBlock.left + (ClampPixel(w) + 1) * k;
    };
    const auto isMarked = [&](int i) { return pane.GetDataGridEvent(store->GetValue(PDT_DATETIME, i)) != -1; };
    const CRect region = pane.GetBasicBlockRegion();
    int seen = 0;
    for (int i = end; i >= start && seen < marked; --i) {
        if (!isMarked(i))
            continue;
        int first = i;
        ++seen;
        while (first - 1 >= start && isMarked(first - 1)) {
            --first;
            ++seen;
        }
        Rectangle(m_pDC, CRect(leftEdge(first - start), region.top, leftEdge(i - start + 1), region.bottom));
        i = first;
    }
}
