// The up/down line: one line through the values in the up colours above a base line and the
// down colours below it, switched exactly at the base line by clipping; either side can be a
// filled area between the line and the base line instead.
#include "DrawBlock.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/PacketMemory.h"
#include "platform/GdiPen.h"

#include <QPainter>
#include <QRegion>

namespace {

constexpr int UP_DOWN_NO_BASE_LINE = -1;
// The frame type whose panes centre an unset base between the range's ends.
constexpr int UP_DOWN_FRAME_CENTRED = 3;
constexpr COLORREF UP_DOWN_BASE_GREY = RGB(127, 127, 127);

} // namespace

void CDrawBlock::DrawUpDownLineChart(CObjectIndex* pObj, int bSelected)
{
    const PriceBarSource source = GetStyleSource(pObj, true);
    if (source.IsEmpty())
        return;
    const CBasicBlock& pane = *m_pBasicBlock;
    const CObjectElement* element = source.element;
    const RendererRange& range = source.range;
    const int start = source.first;
    const int end = source.last;
    const auto column = ENPacketDataType(GetHighPacketType(0, 0));
    const double w = CalcXWidth(0);

    // The base: the pane's base line, else the range's lower end for positive data, its upper
    // end for negative data, zero for data on both sides (the middle in centred frames).
    const int baseType = pane.GetRiseFallBaseType();
    double base = 0.0;
    if (baseType == UP_DOWN_NO_BASE_LINE) {
        if (pane.GetChartFrameType() == UP_DOWN_FRAME_CENTRED)
            base = (range.max + range.min) * 0.5;
        else if (range.max > 0 && range.min > 0)
            base = range.min;
        else if (range.max < 0 && range.min < 0)
            base = range.max;
    } else {
        const double line = pane.GetBaseLineValue(ENBaseLineType(baseType), 0);
        // An unavailable base line stands at zero.
        base = line == DBL_MAX ? 0.0 : ToRendererValue(line, range.percent);
    }
    const auto y = [&](double v) { return RendererYPos(v, range.max, range.min, 0); };
    const int yBase = y(base);
    const int x0 = CalcXCenterPos(0, 0);
    const auto xAt = [&](int k) { return m_bWideBar == 1 ? x0 + k * (int(w) + 1) : CalcXCenterPos(k, 0); };
    const auto value = [&](int i) { return source.Value(column, i); };

    RendererDC dc(*this);
    const bool hadClip = m_pDC->hasClipping();
    const QRegion callerClip = m_pDC->clipRegion();
    const bool reversed = m_bInvertScale == 1;
    for (int pass = 0; pass < 2; ++pass) {
        const bool upper = pass == 0;
        const CRect side = upper ? CRect(m_rcBlock.left, m_rcBlock.top, m_rcBlock.right, yBase)
                                 : CRect(m_rcBlock.left, yBase, m_rcBlock.right, m_rcBlock.bottom);
        const QRegion clip(side.ToQRect());
        SelectClipRgn(m_pDC, &clip);
        const bool area = (upper ? element->IsUpInSideFill() : element->IsDnInSideFill()) == 1;
        if (area) {
            dc.Select(dc.MakeBrush(upper ? element->GetUpInSideColor() : element->GetDnInSideColor()));
            dc.NullPen();
        } else {
            dc.Copy();
            dc.Select(dc.MakePen(element->GetLineStyle(), element->GetLineWeight(),
                                 upper ? element->GetUpOutSideColor() : element->GetDnOutSideColor()));
        }
        // The screen's upper side holds the values above the base, or below it on an
        // upside-down axis.
        const bool aboveBase = upper != reversed;
        bool broken = true;
        int x1 = 0;
        int y1 = 0;
        for (int i = start; i <= end - 1; ++i) {
            const double a = value(i);
            const double b = value(i + 1);
            // A step with an empty end is passed over without breaking the line.
            if (a == DBL_MAX || b == DBL_MAX)
                continue;
            const bool drawn = aboveBase ? a >= base || b >= base : a <= base || b <= base;
            if (!drawn) {
                broken = true;
                continue;
            }
            const int k = i - start;
            if (broken) {
                x1 = xAt(k);
                y1 = y(a);
                if (!area)
                    LineToMove(m_pDC, x1, y1);
                broken = false;
            }
            const int x2 = xAt(k + 1);
            const int y2 = y(b);
            if (area) {
                // One pixel beyond the line and one into the base line's row.
                const int lift = upper ? -1 : 1;
                POINT points[4] = {{x1, y1 + lift}, {x2, y2 + lift}, {x2, yBase - lift}, {x1, yBase - lift}};
                Polygon(m_pDC, points, 4, 1);
            } else if (x2 != x1 || y2 != y1) {
                LineToLine(m_pDC, x2, y2);
            }
            x1 = x2;
            y1 = y2;
        }
    }
    SelectClipRgn(m_pDC, hadClip ? &callerClip : nullptr);
    dc.Copy();

    if (baseType != UP_DOWN_NO_BASE_LINE) {
        dc.Select(dc.MakePen(PS_SOLID, 1, UP_DOWN_BASE_GREY));
        Line(m_pDC, m_rcBlock.left, yBase, m_rcBlock.right, yBase);
    }
    if (bSelected == 1)
        DrawBasicSelectMark(column, range.max, range.min, w, 1);
}
