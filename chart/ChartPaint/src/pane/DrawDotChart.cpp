// The dot chart (one mark a bar in the element's shape) and the line-dot chart (a line
// through the values with a circle, and optionally the value, on each).
#include "DrawBlock.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/PacketMemory.h"
#include "platform/GdiPen.h"

namespace {

// Where the line-dot chart writes its values: below the dots; anything else above.
constexpr int LINE_DOT_LABEL_BELOW = 1;

} // namespace

void CDrawBlock::DrawDotChart(CObjectIndex* pObj, int bSelected)
{
    const PriceBarSource source = GetStyleSource(pObj, false);
    if (source.IsEmpty())
        return;
    const CObjectElement* element = source.element;
    const RendererRange& range = source.range;
    const int start = source.first;
    const int end = source.last;
    RendererDC dc(*this);
    const bool price = pObj->GetObjectKindType() == OBJECT_KIND_PRICE;
    const auto column = ENPacketDataType(price ? GetHighPacketType(0, 0) : int(PDT_VOLUME));
    const int anchor = price ? 0 : 1;
    const COLORREF colour = element->GetLineColor();
    dc.Select(dc.MakePen(element->GetLineStyle(), element->GetLineWeight(), colour));
    dc.Select(dc.MakeBrush(colour));

    const double w = CalcXWidth(0);
    int r = int(w / PointMarkDivisor(w));
    // A mark is never smaller than five pixels across.
    if (r <= 1)
        r = 2;
    const int shape = element->GetSubInfo1();
    int x = CalcXCenterPos(0, 0);
    for (int n = start; n <= end; ++n) {
        const double v = source.Value(column, n);
        if (v != DBL_MAX) {
            const int y = RendererYPos(v, range.max, range.min, anchor);
            DrawPointMarkShape(*this, m_pDC, shape, CRect(x - r, y - r, x + r, y + r), 1);
        }
        // The whole-pixel pitch whenever bars have a fixed width, in the volume-candle layout too.
        x = m_bWideBar == 1 ? x + int(w) + 1 : CalcXCenterPos(n - start + 1, 0);
    }
    if (bSelected == 1)
        DrawBasicSelectMark(column, range.max, range.min, w, price ? 1 : 0);
}

void CDrawBlock::DrawLineDotChart(CObjectIndex* pObj, int bSelected)
{
    const PriceBarSource source = GetStyleSource(pObj, true);
    if (source.IsEmpty())
        return;
    const CBasicBlock& pane = *m_pBasicBlock;
    const CObjectElement* element = source.element;
    const RendererRange& range = source.range;
    const int start = source.first;
    const int end = source.last;
    RendererDC dc(*this);
    const auto column = ENPacketDataType(GetHighPacketType(0, 0));
    const int weight = element->GetLineWeight() + (bSelected == 1 ? 1 : 0);
    CPen* linePen = dc.MakePen(element->GetLineStyle(), weight, element->GetLineColor());
    CPen* dotPen = dc.MakePen(PS_SOLID, weight, element->GetOffOutSideColor());
    if (element->IsOffInSideFill() == 1)
        dc.Select(dc.MakeBrush(element->GetOffInSideColor()));
    else
        dc.HollowBrush();
    const int r = PointMarkRadius(m_dBarWidth);
    const int th = GetTextHeight(m_pDC, QStringLiteral("악"));
    const int labels = pane.IsShowLabelText();
    const bool below = pObj->GetLabelTextDirect() == LINE_DOT_LABEL_BELOW;

    const int x0 = CalcXCenterPos(0, 0);
    const int pitch = int(m_dBarWidth) + 1;
    const auto xAt = [&](int i, int k) {
        if (IsFixedBarStep())
            return x0 + k * pitch;
        if (i < end - 1)
            return CalcXCenterPos(k, 0);
        return x0 + int(k * m_dBarWidth);
    };
    const auto value = [&](int i) { return source.Value(column, i); };
    const auto y = [&](double v) { return RendererYPos(v, range.max, range.min, 0); };
    const int last = end + pane.GetShiftXSize() + pane.GetWeightDataSize();

    dc.Select(linePen);
    for (int i = start; i <= last; ++i) {
        const double a = value(i);
        const double b = value(i + 1);
        const int k = i - start;
        if (a != DBL_MAX && b != DBL_MAX)
            Line(m_pDC, xAt(i, k), y(a), xAt(i, k + 1), y(b));
    }

    const auto dot = [&](double v, int x) {
        const int py = y(v);
        Ellipse(m_pDC, x - r, py - r, x + r, py + r);
        if (labels != 1)
            return;
        // A label goes above its dot unless it is set to go below.
        if (below)
            DrawPointLabel(v, x, py + r + 1, py + r + th + 1);
        else
            DrawPointLabel(v, x, py - r - th - 1, py - r - 1);
    };
    dc.Select(dotPen);
    bool broken = false;
    for (int i = start; i <= last; ++i) {
        const double a = value(i);
        const double b = value(i + 1);
        const int k = i - start;
        if (a == DBL_MAX) {
            broken = true;
            continue;
        }
        // The first value of each run gets its dot here; every later one as a step's end.
        if (i == start || broken)
            dot(a, xAt(i, k));
        broken = false;
        if (b != DBL_MAX)
            dot(b, xAt(i, k + 1));
    }
    if (bSelected == 1)
        DrawBasicSelectMark(column, range.max, range.min, m_dBarWidth, 1);
}
