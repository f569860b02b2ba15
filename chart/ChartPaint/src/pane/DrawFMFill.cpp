// A fill object: the band between its first and second series, split into two triangles at
// a crossing between two bars so the band changes sides where the series do.
#include "DrawBlock.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/AnalGeometry.h"
#include "ChartKernel/PacketMemory.h"
#include "platform/GdiPen.h"
#include "platform/GdiShapes.h"

namespace {

// The brush sub-setting that fills solid; any other value is a hatch style.
constexpr int FILL_SOLID = -1;

} // namespace

void CDrawBlock::DrawFMFill(CObjectIndex* obj, int bSelected)
{
    // A fill needs both of its series.
    if (!obj || !m_pDC || !m_pBasicBlock || obj->GetObjElementCount() < 2)
        return;
    CObjectElement* upper = obj->GetObjElement(0);
    CObjectElement* lower = obj->GetObjElement(1);
    if (IsHiddenElement(upper) || IsHiddenElement(lower))
        return;
    const CPacketMemory* seriesA = upper->GetElementPacket();
    const CPacketMemory* seriesB = lower->GetElementPacket();
    const RendererRange range = GetRendererRange(obj);
    if (!seriesA || !seriesB || !range.IsDrawable())
        return;
    // Objects on the volume scale of a zero-based block are drawn without a lower margin.
    const int zeroBase = IsZeroBaseBlock() == 1 && obj->GetObjYScaleType() == YSCALE_VOLUME ? 1 : 0;

    RendererDC dc(*this, false);
    dc.Select(dc.MakePen(upper->GetLineStyle(), upper->GetLineWeight(), upper->GetLineColor()));
    dc.Select(upper->GetSubInfo2() == FILL_SOLID ? dc.MakeBrush(upper->GetLineColor())
                                                 : dc.MakeHatchBrush(upper->GetSubInfo2(), upper->GetLineColor()));

    const CBasicBlock& pane = *m_pBasicBlock;
    const int first = pane.GetStartIndex();
    const int end = pane.GetEndIndex() + pane.GetShiftXSize();
    const int narrowSplit = int(IndicaBarWidth()) > 2;
    const auto value = [&](const CPacketMemory* series, int i) {
        const double v = series->GetValue(PDT_CLOSE, i);
        return v == DBL_MAX || !range.percent ? v : ToPercentOfBase(v, m_dCompareBaseValue);
    };
    const auto yOf = [&](double v) { return CalcYPosInRange(v, range.max, range.min, zeroBase); };
    // Bars a pixel column apart (a dense chart) are quads written as their two columns.
    ColumnQuads columns(m_pDC);
    for (int i = first; i < end; ++i) {
        const double a0 = value(seriesA, i);
        const double b0 = value(seriesB, i);
        const double a1 = value(seriesA, i + 1);
        const double b1 = value(seriesB, i + 1);
        if (a0 == DBL_MAX || b0 == DBL_MAX || a1 == DBL_MAX || b1 == DBL_MAX)
            continue;
        const int x0 = IndicaXCenter(i - first);
        const int x1 = IndicaXCenter(i + 1 - first);
        if (x0 == x1)
            continue;
        const POINT pa0{x0, yOf(a0)}, pb0{x0, yOf(b0)}, pa1{x1, yOf(a1)}, pb1{x1, yOf(b1)};
        // A fall of the first series under the second is split only on bars wider than 2.
        const bool crossing = (b0 > a0 && a1 > b1) || (narrowSplit && a0 > b0 && b1 > a1);
        if (crossing) {
            POINT p{0, 0};
            GetIntersectPoint(pa0, pa1, pb0, pb1, &p);
            if (p.x <= 0 || p.y <= 0)
                continue;
            POINT before[3] = {pa0, p, pb0};
            Polygon(m_pDC, before, 3, 1);
            POINT after[3] = {p, pa1, pb1};
            Polygon(m_pDC, after, 3, 1);
        } else {
            POINT band[4] = {pa0, pa1, pb1, pb0};
            if (!columns.Draw(band))
                Polygon(m_pDC, band, 4, 1);
        }
    }
    dc.Copy();
    if (bSelected == 1) {
        const double w = IndicaBarWidth();
        DrawIndicaSelectMarks(obj, upper, range.max, range.min, w, 0);
        DrawIndicaSelectMarks(obj, lower, range.max, range.min, w, 0);
    }
}
