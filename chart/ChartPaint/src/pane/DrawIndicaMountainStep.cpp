// Indicator areas and steps: each value joined to the next, as the area down to the floor
// of the scale (filled exclusive-or, or outlined) or as a level followed by a riser.
#include "DrawBlock.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/PacketMemory.h"
#include "platform/GdiRaster.h"
#include "platform/GdiPen.h"

#include <cstdlib>

void CDrawBlock::DrawIndicaMountain(CObjectIndex* pObj, CObjectElement* pElm, int bSelected)
{
    const CPacketMemory* store = pElm ? pElm->GetElementPacket() : nullptr;
    const int start = m_pBasicBlock->GetStartIndex();
    if (!pObj || !store || !m_pDC || start < 0)
        return;
    const RendererRange range = GetRendererRange(pObj);
    if (!range.IsDrawable())
        return;
    const bool flat = range.max == range.min;
    const int bottom =
        pObj->GetObjYScaleType() == YSCALE_COMPARE && IsTradingAmountObject(pObj) && pObj->GetObjDataKindType() == 0
            ? 1
            : 0;
    const double base = ElmPercentBase(pObj);

    // The filled area is painted exclusive-or whatever the background, so that the grid and
    // what lies beneath show through it, and painting it again takes it away.
    const bool fill = pElm->GetSubInfo1() == 1 && !flat;
    const COLORREF colour = fill ? XORFillColor(pElm->GetLineColor()) : pElm->GetLineColor();
    RendererDC dc(*this, false);
    CPen* pen = dc.MakePen(PS_SOLID, 1, colour);
    CBrush* brush = dc.MakeBrush(colour);
    int savedMode = R2_COPYPEN;
    if (fill) {
        savedMode = SetPenMode(m_pDC, R2_XORPEN);
        dc.Select(brush);
        dc.NullPen();
    } else {
        dc.Select(pen);
        dc.HollowBrush();
    }

    const int floor = CalcYPosInRange(range.min, range.max, range.min, bottom);
    IndicaPairWalk walk;
    walk.first = start;
    walk.last = ElmLastIndex(*store);
    walk.firstX = CalcXCenterPos(0, 0);
    walk.width = CalcXWidth(0);
    walk.pair = [&](int, int x1, int x2, double left, double right) {
        if (flat) {
            Line(m_pDC, x1, BlockMiddleY(), x2, BlockMiddleY());
            return;
        }
        int y1 = ElmYPos(left, range, base, bottom), y2 = ElmYPos(right, range, base, bottom);
        // A flat piece keeps a visible top.
        if (std::abs(y2 - y1) <= 1) {
            y1 -= 1;
            y2 += 1;
        }
        POINT points[4] = {{x1, y1}, {x2, y2}, {x2, floor}, {x1, floor}};
        Polygon(m_pDC, points, 4, 1);
    };
    WalkIndicaPairs(walk, GetElmValueSource(pObj, pElm, 1));
    SetPenMode(m_pDC, savedMode);
    if (bSelected == 1)
        DrawIndicaSelectMarks(pObj, pElm, range.max, range.min, CalcXWidth(0), 0);
}

void CDrawBlock::DrawIndicaStep(CObjectIndex* pObj, CObjectElement* pElm, int bSelected)
{
    const CPacketMemory* store = pElm ? pElm->GetElementPacket() : nullptr;
    const int start = m_pBasicBlock->GetStartIndex();
    if (!pObj || !store || !m_pDC || start < 0)
        return;
    const RendererRange range = GetRendererRange(pObj);
    if (!range.IsDrawable())
        return;
    const int bottom = IsBottomAlign() == 1 && pObj->GetObjYScaleType() == YSCALE_VOLUME ? 1 : 0;
    const double base = ElmPercentBase(pObj);
    const auto yOf = [&](double v) { return ElmYPos(v, range, base, bottom); };

    RendererDC dc(*this);
    dc.Select(dc.MakePen(pElm->GetLineStyle(), pElm->GetLineWeight(), AvoidBackground(pElm->GetLineColor())));
    // Risers stand at the bars' left edges in the fixed layout, at their centres otherwise.
    const bool freeLayout = m_bVolumeCandle == 1 || m_bWideBar == 0;
    const bool narrow = m_dBarWidth < 1.0 && m_bVolumeCandle == 0;
    const int lastTread = m_pBasicBlock->GetEndIndex() + store->GetShiftXSize() - 1;
    int previousY = -1;
    IndicaPairWalk walk;
    walk.first = start;
    walk.last = ElmLastIndex(*store);
    walk.firstX = CalcXPos(0, 0);
    walk.width = m_dBarWidth;
    walk.gap = [&] { previousY = -1; };
    walk.pair = [&](int i, int x1, int x2, double left, double right) {
        const int y2 = yOf(right);
        if (narrow) {
            // A plain polyline; points that fall into the pixel already drawn are dropped. The
            // first line of a run on a scale of its own height keeps its one-pixel steps.
            const bool runStart = previousY < 0;
            if (runStart) {
                previousY = yOf(left);
                LineToMove(m_pDC, x1, previousY);
            }
            const bool samePixel = x1 == x2 && previousY == y2;
            const bool sameColumn = m_dBarWidth <= 0.1 && x1 == x2 && std::abs(y2 - previousY) <= 1 &&
                                    !(runStart && range.max != range.min);
            if (!samePixel && !sameColumn)
                LineToLine(m_pDC, x2, y2);
            previousY = y2;
            return;
        }
        const int y1 = yOf(left);
        LineToMove(m_pDC, x1, y1);
        LineToLine(m_pDC, x2, y1);
        LineToLine(m_pDC, x2, y2);
        // The last value shows as a level of its own.
        if (i == lastTread) {
            const int x3 = freeLayout ? CalcXCenterPos(i - start + 2, 0) : x2 + int(m_dBarWidth) + 1;
            Line(m_pDC, x2, y2, x3, y2);
        }
    };
    WalkIndicaPairs(walk, GetElmValueSource(pObj, pElm, 0));
    if (bSelected == 1)
        DrawIndicaSelectMarks(pObj, pElm, range.max, range.min, m_dBarWidth, 0);
}
