// The line renderer: one element of the price or the volume object joined bar to bar, with
// the price line's effect beneath it, a compare chart's base lines, the value-X placement of
// a value axis, and the price line's last segment kept for the real-time extension.
#include "DrawBlock.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/ColorUtil.h"
#include "ChartKernel/PacketMemory.h"
#include "platform/GdiPen.h"

#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// The X axis format whose points stand at their volume on a horizontal value scale.
constexpr int LINE_VALUE_X_FORMAT = 200;
// Effects need a pen at least this wide.
constexpr int LINE_EFFECT_MIN_WIDTH = 4;
// Where the block's compare settings keep the base position type; type 2 has no vertical
// line at the base bar.
constexpr int LINE_COMPARE_POSITION_TYPE = 1;
constexpr int LINE_POSITION_WITHOUT_BASE_BAR = 2;

// One pass of the line: its pen and how far every segment is moved.
struct LinePass {
    int width;
    COLORREF colour;
    int dx = 0, dy = 0;
};

} // namespace

void CDrawBlock::DrawLineChart(CObjectIndex* pObj, int bSelected, int nElement)
{
    const CObjectElement* element = pObj ? pObj->GetObjElement(nElement) : nullptr;
    const CPacketMemory* store = m_pBasicBlock ? m_pBasicBlock->GetPacket(0) : nullptr;
    if (!element || element->GetLineStyle() == PS_NULL || !store || !m_pDC)
        return;
    const CBasicBlock& pane = *m_pBasicBlock;
    const RendererRange range = GetRendererRange(pObj);
    if (!range.IsDrawable())
        return;
    const bool price = pObj->GetObjectKindType() == OBJECT_KIND_PRICE;
    const bool valueX = price && pane.GetXAxisDataFormat() == LINE_VALUE_X_FORMAT;
    if (valueX && !IsDrawableRange(m_dPriceVolMax, m_dPriceVolMin))
        return;
    // On a value X axis the line shows no selection.
    const int selected = valueX ? 0 : bSelected;
    const int column = !price ? int(PDT_VOLUME) : nElement == 1 ? GetLowPacketType(1) : GetHighPacketType(0, 0);
    const int start = pane.GetStartIndex();
    const int end = pane.GetEndIndex();
    const int extension = price ? pane.GetWeightDataSize() : 0;
    const double w = CalcXWidth(0);
    const int pitch = int(w) + 1;
    const bool fixedPitch = IsFixedBarStep() == 1;
    const bool percent = price && IsBaseRatioScale(nullptr) == 1;
    const int bottom = price ? 0 : 1;
    const int penWidth = element->GetLineWeight() + (selected == 1 ? 1 : 0);
    auto value = [&](int n) { return ToRendererValue(store->GetValue(ENPacketDataType(column), n), percent ? 1 : 0); };
    auto y = [&](double v) { return RendererYPos(v, range.max, range.min, bottom); };
    auto volumeX = [&](int n) {
        const double volume = store->GetValue(PDT_VOLUME, n);
        if (volume == DBL_MAX)
            return -1;
        return m_rcBlock.left + m_rcBlock.right - CalcValueRatio(volume, m_dPriceVolMax, m_dPriceVolMin);
    };

    // Walks the segments of the line: a gap (an empty value) draws nothing and holds the
    // positions, the pair after it starts at its own bars; right of the last bar the line
    // runs on level at the last value. byVolume places both ends at their bars' volumes.
    int lastY0 = 0, lastY1 = 0;
    bool worked = false;
    auto walk = [&](bool byVolume, auto&& segment) {
        int x0 = CalcXCenterPos(0, 0);
        int x1 = CalcXCenterPos(1, 0);
        bool gap = false;
        double lastB = DBL_MAX;
        for (int i = 1; start + i - 1 <= end + extension - 1; ++i) {
            const int n = start + i - 1;
            double a = lastB;
            double b = lastB;
            if (n <= end - 1) {
                a = value(n);
                b = lastB = value(n + 1);
            } else if (byVolume) {
                break; // X does not step on a value axis
            }
            int xa = x0;
            int xb = x1;
            if (byVolume) {
                xa = volumeX(n);
                xb = volumeX(n + 1);
            }
            if (a == DBL_MAX || b == DBL_MAX || (byVolume && (xa == -1 || xb == -1))) {
                if (n >= end)
                    break;
                gap = true;
                continue;
            }
            if (gap) {
                gap = false;
                x0 = CalcXCenterPos(i - 1, 0);
                x1 = CalcXCenterPos(i, 0);
                if (!byVolume) {
                    xa = x0;
                    xb = x1;
                }
            }
            const int y0 = y(a);
            const int y1 = y(b);
            segment(xa, y0, xb, y1);
            lastY0 = y0;
            lastY1 = y1;
            worked = true;
            x0 = x1;
            x1 = fixedPitch ? x1 + pitch : CalcXCenterPos(i + 1, 0);
        }
    };

    {
        RendererDC dc(*this);
        const int effectType = pane.GetLineEffectType();
        if (price && effectType != -1 && m_dBarWidth > 0.1 && penWidth >= LINE_EFFECT_MIN_WIDTH && !valueX) {
            const COLORREF effectColour = pane.GetLineEffectColor();
            const int h = penWidth / 2;
            std::vector<LinePass> passes;
            if (effectType == 0)
                passes = {{penWidth + 6, LINE_EFFECT_GREY}, {penWidth + 2, effectColour}};
            else if (effectType == 1)
                passes = {{penWidth, effectColour, h, h + std::max(h, 1)}};
            else
                passes = {{penWidth + 2, effectColour}};
            for (const LinePass& pass : passes) {
                dc.Select(dc.MakePen(PS_SOLID, pass.width, pass.colour));
                walk(false, [&](int x0, int y0, int x1, int y1) {
                    if (x0 != x1 || y0 != y1)
                        Line(m_pDC, x0 + pass.dx, y0 + pass.dy, x1 + pass.dx, y1 + pass.dy);
                });
            }
        }

        dc.Select(dc.MakePen(element->GetLineStyle(), penWidth, element->GetLineColor()));
        worked = false;
        walk(valueX, [&](int x0, int y0, int x1, int y1) {
            if (x0 == x1 && y0 == y1)
                return;
            // Dense bars: a step of one pixel within one pixel column is not worth a stroke.
            if (m_dBarWidth <= 0.1 && x0 == x1 && std::abs(y1 - y0) <= 1)
                return;
            Line(m_pDC, x0, y0, x1, y1);
        });
    }
    if (price && worked) {
        (nElement == 1 ? m_nMarkFirst2 : m_nMarkFirst1) = lastY0;
        (nElement == 1 ? m_nMarkCount2 : m_nMarkCount1) = lastY1;
        m_bTickLineSegment = false;
    }

    if (price && m_nPriceKind == 3 && m_CompareBase[COMPARE_ZERO_LINE] == 1) {
        const int yBase = CalcYPosInRange(0.0, range.max, range.min, 0);
        if (yBase > m_rcBlock.top && yBase < m_rcBlock.bottom) {
            DrawCompareZeroLine(range.max, range.min);
            const int baseIndex = m_nCompareBaseIndex;
            if (m_CompareBase[LINE_COMPARE_POSITION_TYPE] != LINE_POSITION_WITHOUT_BASE_BAR && baseIndex >= start
                && baseIndex <= end) {
                COLORREF colour = COLORREF(m_CompareBase[COMPARE_LINE_COLOUR]);
                if (colour == pane.GetBlockBGColor())
                    colour = InvertColor(colour);
                RendererDC dc(*this);
                dc.Select(dc.MakePen(PS_DOT, 1, colour));
                const int x = CalcXCenterPos(baseIndex - start, 0);
                Line(m_pDC, x, m_rcBlock.top, x, m_rcBlock.bottom);
            }
        }
    }
    if (selected == 1)
        DrawBasicSelectMark(column, range.max, range.min, w, price ? 1 : 0);
}
