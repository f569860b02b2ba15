// The stacked mountain (the series of a graph pane as bands stacked from the block's bottom,
// bar centre to bar centre) and the horizontal mountain (the volumes of the records as an
// area growing right from the block's left edge, at the rows of their closes).
#include "DrawBlock.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/ColorUtil.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartKernel/ValueFormat.h"
#include "platform/GdiPen.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// The price store keeps a graph pane's series in columns 1 to 8.
constexpr int STACK_MOUNTAIN_FIRST_COLUMN = 1;
constexpr int STACK_MOUNTAIN_MAX_SERIES = 8;
// The X-axis format of a value scale, the horizontal mountain's own range.
constexpr int HORZ_MOUNTAIN_VALUE_FORMAT = 200;

} // namespace

void CDrawBlock::DrawStackMountainChart(CObjectIndex* pObj, int)
{
    const PriceBarSource source = GetStyleSource(pObj, true);
    if (source.IsEmpty())
        return;
    const CBasicBlock& pane = *m_pBasicBlock;
    // Values are stacked as stored, never as percentages.
    const RendererRange& range = source.range;
    const CPacketMemory& store = *source.series;
    const int start = source.first;
    const int end = source.last;
    RendererDC dc(*this);
    // The store has room for eight series whatever count the pane's settings name.
    const int series = std::clamp(pane.GetGroupDataCount(), 0, STACK_MOUNTAIN_MAX_SERIES);
    std::vector<CPen*> pens;
    std::vector<CBrush*> brushes;
    for (int k = 0; k < series; ++k) {
        pens.push_back(dc.MakePen(PS_SOLID, 1, pane.GetGroupLineColor(k)));
        brushes.push_back(pane.IsGroupBodyFill(k) == 1 ? dc.MakeBrush(pane.GetGroupBodyColor(k)) : nullptr);
    }
    const COLORREF textColour = pane.GetBlockTextColor();
    SetTextColor(m_pDC, textColour);
    SetBkColor(m_pDC, pane.GetBlockBGColor());
    const int h = GetTextHeight(m_pDC, QStringLiteral("악"));
    double w = CalcXWidth(0);
    const int decimals = pane.GetPacketFloatingPoint();
    const int subLabels = pane.IsShowSubLabelText();
    const int totalLabels = pane.IsShowLabelText();
    const auto y = [&](double s) { return RendererYPos(s, range.max, range.min, 0); };
    // A label text wide enough for the bar, and written between left and right.
    const auto label = [&](double v, int left, int right, int top, int bottom) {
        const QString text = GetYPacketStringOfFormat(v, decimals, 1);
        CRect box(left, top, right, bottom);
        DrawTextW(m_pDC, text, &box, 0);
    };
    const auto widthOf = [&](double v) { return GetTextWidth(m_pDC, GetYPacketStringOfFormat(v, decimals, 1)); };

    int x0 = CalcXCenterPos(0, 0);
    int x1 = CalcXCenterPos(1, 0);
    int yA = -1;
    int yB = -1;
    for (int i = start; i <= end + pane.GetWeightDataSize() - 1; ++i) {
        double sA = 0.0;
        double sB = 0.0;
        int bA = m_rcBlock.bottom;
        int bB = m_rcBlock.bottom;
        for (int k = 0; k < series; ++k) {
            dc.Select(pens[size_t(k)]);
            if (brushes[size_t(k)]) {
                dc.Select(brushes[size_t(k)]);
                // Labels inside a band of the text's colour are written inverted.
                const bool clash = pane.GetGroupBodyColor(k) == textColour && i > start;
                SetTextColor(m_pDC, clash ? InvertColor(textColour) : textColour);
            } else {
                dc.HollowBrush();
            }
            const int column = STACK_MOUNTAIN_FIRST_COLUMN + k;
            // Past the last bar every series holds its last value.
            const double a = store.GetValue(ENPacketDataType(column), i <= end - 1 ? i : end);
            const double b = i <= end - 1 ? store.GetValue(ENPacketDataType(column), i + 1) : a;
            if (a == DBL_MAX || b == DBL_MAX)
                continue;
            sA += a;
            sB += b;
            yA = y(sA);
            yB = y(sB);
            if (std::abs(yA - yB) <= 1) {
                --yA;
                ++yB;
            }
            // A band of no height still shows one pixel.
            POINT points[4] = {{x0, yA == bA ? yA - 1 : yA}, {x1, yB == bB ? yB - 1 : yB}, {x1, bB}, {x0, bA}};
            Polygon(m_pDC, points, 4, 0);
            if (subLabels == 1) {
                const int tw = widthOf(a);
                if (w > tw + 1 && h < std::abs(yA - bA) - 2) {
                    // The first bar's labels end at its centre; the others are centred on it.
                    const int left = i == start ? x0 - tw - 1 : x0 - tw / 2 + 1;
                    const int right = i == start ? x0 : left + tw + 1;
                    label(a, left, right, bA - h - 1, bA - 1);
                }
                if (i == end - 1) {
                    SetTextColor(m_pDC, textColour);
                    const int twB = widthOf(b);
                    if (w > twB + 1 && h < std::abs(yB - bB) - 2)
                        label(b, x1 + 1, x1 + twB + 2, bB - h - 1, bB - 1);
                }
            }
            bA = yA;
            bB = yB;
        }
        if (totalLabels == 1) {
            const int tw = widthOf(sA);
            if (w > tw + 1)
                label(sA, x0 - tw / 2 + 1, x0 - tw / 2 + 1 + tw + 1, yA - h - 1, yA - 1);
            if (i == end - 1) {
                const int twB = widthOf(sB);
                if (w > twB + 1)
                    label(sB, x1 - twB / 2 + 1, x1 - twB / 2 + 1 + twB + 1, yB - h - 1, yB - 1);
            }
        }
        const int rel = i - start + 1;
        x0 = x1;
        x1 = NextBarCenter(x1, rel);
        if (m_bVolumeCandle == 1)
            w = CalcXWidth(rel + 1);
    }
}

void CDrawBlock::DrawHorzMountainChart(CObjectIndex* pObj, int)
{
    const CBasicBlock& pane = *m_pBasicBlock;
    const int records = pane.GetPacketTotSize();
    CPacketMemory* store = pane.GetPacket(0);
    if (records <= 0 || !store || !m_pDC)
        return;
    RendererDC dc(*this);
    const CObjectElement* element = pObj ? pObj->GetObjElement(0) : nullptr;
    if (!element)
        return;
    // The rows follow the closes of the whole store.
    double priceMax = CHART_UNSET_MAXIMUM;
    double priceMin = DBL_MAX;
    if (store->GetMaxMinValue(0, -1, PDT_CLOSE, priceMax, priceMin, 0, 0) == CHART_EMPTY_VALUE)
        return;
    if (pane.GetXAxisDataFormat() == HORZ_MOUNTAIN_VALUE_FORMAT
        && (m_dPriceVolMax == CHART_UNSET_MAXIMUM || m_dPriceVolMax == DBL_MAX || m_dPriceVolMin == DBL_MAX))
        return;

    CPen* areaPen = dc.MakePen(element->GetLineStyle(), element->GetLineWeight(), element->GetOffOutSideColor());
    CBrush* areaBrush = element->IsOffInSideFill() == 1 ? dc.MakeBrush(element->GetOffInSideColor()) : nullptr;
    const auto selectArea = [&] {
        dc.Select(areaPen);
        if (areaBrush)
            dc.Select(areaBrush);
        else
            dc.HollowBrush();
    };
    selectArea();
    CPen* dotPen = dc.MakePen(PS_SOLID, 1, element->GetUpOutSideColor());
    CBrush* dotBrush = element->IsUpInSideFill() == 1 ? dc.MakeBrush(element->GetUpInSideColor()) : nullptr;
    const int r = PointMarkRadius(m_dBarWidth);
    SetTextColor(m_pDC, pane.GetBlockTextColor());
    SetBkColor(m_pDC, pane.GetBlockBGColor());
    const int th = GetTextHeight(m_pDC, QStringLiteral("텍스트"));
    const int dots = pane.IsLineDotDraw();
    const int labels = pane.IsShowLabelText();

    const auto rowOf = [&](double close) { return CalcYPosInRange(close - 0.5, priceMax, priceMin, 0); };
    // The value scale keeps its maximum at the left: mirrored, volumes grow to the right.
    const auto columnOf = [&](double volume) {
        return m_rcBlock.left + m_rcBlock.right - CalcValueRatio(volume, m_dPriceVolMax, m_dPriceVolMin);
    };
    bool first = true;
    for (int i = 0; i <= records - 2; ++i) {
        const double a = store->GetValue(PDT_VOLUME, i);
        const double b = store->GetValue(PDT_VOLUME, i + 1);
        const double p = store->GetValue(PDT_CLOSE, i);
        const double q = store->GetValue(PDT_CLOSE, i + 1);
        if (a == DBL_MAX || b == DBL_MAX || p == DBL_MAX || q == DBL_MAX)
            continue;
        const int yA = rowOf(p);
        const int yB = rowOf(q);
        const int xA = columnOf(a);
        const int xB = columnOf(b);
        if (dots == 1)
            selectArea();
        POINT points[4] = {{m_rcBlock.left, yA}, {xA, yA}, {xB, yB}, {m_rcBlock.left, yB}};
        Polygon(m_pDC, points, 4, 0);
        if (labels == 1) {
            if (first)
                DrawPointLabel(a, xA, yA - th - 1, yA);
            DrawPointLabel(b, xB, yB - th - 1, yB);
        }
        if (dots == 1) {
            dc.Select(dotPen);
            if (dotBrush)
                dc.Select(dotBrush);
            if (first)
                Ellipse(m_pDC, xA - r, yA - r, xA + r, yA + r);
            Ellipse(m_pDC, xB - r, yB - r, xB + r, yB + r);
        }
        first = false;
    }
}
