// The radar of a special-chart block: one spoke per item of the pane's item list, the
// sectors between them filled or outlined, five web rings with their percentages, the item
// names at the spoke ends and one closed polygon per data group over them.
#include "CalcBlock.h"
#include "RendererObjects.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/ColorUtil.h"
#include "ChartKernel/PacketMemory.h"
#include "platform/GdiPen.h"
#include "platform/GdiText.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// Tied to the arithmetic in the drawing loop: rings step by a tenth of the width and height, so
// the fifth reaches the half-axes, and labels step by 20%. Changing the count alone breaks both.
constexpr int kRadarRings = 5;
constexpr int kRadarGroupColours = 10;
constexpr UINT kRadarTextFormat = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;

} // namespace

// Paints from back to front: optional circle, sectors with their web, item names, then the group
// polygons. Style comes from the object's first element; without it, or without groups, nothing is
// drawn. Zero spokes still allows the circle.
void CCalcBlock::DrawRadarChart(CObjectIndex* pObj, int)
{
    QPainter* dc = m_pDC;
    const CObjectElement* element = pObj ? pObj->GetObjElement(0) : nullptr;
    if (!dc || !m_pBasicBlock || !element)
        return;
    const CBasicBlock& pane = *m_pBasicBlock;
    const int groups = pane.GetGroupDataCount();
    const int spokes = pane.GetUserXDTCount();
    if (groups <= 0 || spokes < 0)
        return;

    RendererObjects objects(*this, m_pMemDC, dc);
    SetBkMode(dc, 1);
    const int t = GetTextHeight(dc, QStringLiteral("텍스트"));
    CRect rect = GetRoundChartRect(pane.GetBlockRegion(), t);
    // Squaring has to come before the sizes, centre and half-axes are taken, because everything
    // below is placed from them.
    if (pane.IsPieRadarFixCircle() == 1)
        rect = SquareAtTopLeft(rect);
    const int w = rect.Width();
    const int h = rect.Height();
    const int cx = (rect.left + rect.right) / 2;
    const int cy = (rect.top + rect.bottom) / 2;
    const int rx = w / 2;
    const int ry = h / 2;
    const CPoint centre(cx, cy);
    const auto at = [&](double degrees, int ax, int ay) { return GetAnglePoint(rect, degrees, ax, ay, 0, 0); };

    if (pane.IsShowCircleRadar() == 1) {
        objects.Select(objects.MakePen(element->GetLineStyle(), element->GetLineWeight(), element->GetLineColor()));
        objects.Select(objects.MakeBrush(element->GetLineColor()));
        Ellipse(dc, rect);
    }
    const bool filled = element->IsShowGradient() == 1;
    if (filled)
        objects.NullPen();
    else
        objects.HollowBrush();
    SetTextColor(dc, pane.GetBlockTextColor());

    // Five items give 72 degrees a sector; the guard avoids dividing by zero when the item list is
    // empty.
    const double step = spokes > 0 ? 360.0 / spokes : 0.0;
    const bool grid = IsYGridShow() == 1;
    const bool ringLabels = pane.IsShowLabelText() == 1 && pane.IsShowRatioRadar() == 1;
    CPen* ringPen = grid ? objects.MakePen(element->GetLineStyle(), element->GetLineWeight(), element->GetLineColor()) : nullptr;
    CPen* sectorPen = filled ? nullptr : objects.MakePen(PS_SOLID, 1, InvertColor(pane.GetBlockBGColor()));
    COLORREF fill = element->GetSameLineColor();
    // Starts on the spoke at 0 degrees, so sector k lies between spokes k - 1 and k and the last
    // one closes the web at 360.
    CPoint previous = at(0.0, rx, ry);
    for (int k = 1; k <= spokes; ++k) {
        const double angle = k * step;
        const CPoint point = at(angle, rx, ry);
        POINT sector[3] = {centre, previous, point};
        if (filled) {
            // The shade accumulates: each sector darkens the colour of the one before, and the
            // first is already a step darker than the element's colour.
            fill = DarkenColor(fill, 0.05);
            objects.NullPen();
            objects.Select(objects.MakeBrush(fill));
        } else {
            // Selected again for every sector because the web lines below leave ringPen in the
            // context.
            objects.Select(sectorPen);
            objects.HollowBrush();
        }
        Polygon(dc, sector, 3, 0);
        if (grid) {
            objects.Select(ringPen);
            for (int ring = 1; ring <= kRadarRings; ++ring) {
                const int ax = ring * (w / 10);
                const int ay = ring * (h / 10);
                Line(dc, at(angle - step, ax, ay), at(angle, ax, ay));
                if (!ringLabels)
                    continue;
                // Each label belongs to the inner edge of its band: with a height of 200, ring 3
                // writes 40% at 40 pixels above the centre, where ring 2 runs. Labels therefore go
                // from 0% to 80%, and the rim has none.
                const QString text = QString::asprintf("%d%%", 20 * (ring - 1));
                const int tw = GetTextWidth(dc, text);
                const int y = int(cy - (ring - 1) * h / 10.0);
                CRect box(cx - tw / 2, y - t / 2, cx - tw / 2 + tw, y - t / 2 + t);
                DrawTextW(dc, text, &box, kRadarTextFormat);
            }
        }
        previous = point;
    }

    // A separate pass after the sectors, so that no later fill covers a name.
    if (pane.IsShowLabelText() == 1) {
        for (int k = 0; k < spokes; ++k) {
            const CPoint point = at(k * step, rx, ry);
            const QString name = pane.GetUserXDTString(k);
            const int tw = GetTextWidth(dc, name);
            CRect box(point.x - tw / 2, point.y - t / 2, point.x - tw / 2 + tw, point.y - t / 2 + t);
            if (box.left < rect.left)
                box.OffsetRect(rect.left - box.left, 0);
            if (box.right > rect.right) {
                // With the right edge at 300, a box from 280 to 320 moves to 259..299 and then
                // widens to start at 258. This runs after the left check, so a name wider than the
                // chart keeps its right end inside.
                box.OffsetRect(rect.right - 1 - box.right, 0);
                box.left -= 1;
            }
            DrawTextW(dc, name, &box, kRadarTextFormat);
        }
    }

    CPacketMemory* prices = pane.GetPacket(0);
    if (!prices || spokes == 0)
        return;
    double max = CHART_UNSET_MAXIMUM;
    double min = DBL_MAX;
    const bool ratio = pane.IsShowRatioRadar() == 1;
    // Ratio mode fixes the scale at 0 to 100, which matches the web: a value of 60 lands at 0.6 of
    // the radius, on the third ring.
    if (ratio) {
        max = 100.0;
        min = 0.0;
    }
    // Filled sectors leave their brush selected; without this the group polygons would be painted
    // solid over the web.
    objects.HollowBrush();
    // Every group has its own points, however many groups the pane holds; past the tenth
    // the group colours start again.
    std::vector<POINT> polygon(spokes);
    // Groups count from 1 because the number doubles as the packet column; the colour index below
    // subtracts 1 again.
    for (int g = 1; g <= groups; ++g) {
        const auto column = ENPacketDataType(g);
        // Without the ratio mode the range grows with every group drawn.
        double groupMax = CHART_UNSET_MAXIMUM;
        double groupMin = DBL_MAX;
        if (!ratio && prices->GetMaxMinValue(0, std::min(spokes, prices->GetPacketSize()) - 1, column, groupMax,
                                             groupMin, 0, 0) != DBL_MAX) {
            // If group 1 spans 10 to 50 and group 2 reaches 100, a 50 sits on the rim in group 1
            // but at 40/90 of the radius in group 2.
            max = std::max(max, groupMax);
            min = std::min(min, groupMin);
        }
        const double span = max - min;
        for (int k = 0; k < spokes; ++k) {
            const double value = prices->GetValue(column, k);
            // A missing value, a flat range or a range never set puts the point at the centre,
            // which also keeps the division away from a zero span.
            const double u = value == DBL_MAX || span == 0.0 || max == CHART_UNSET_MAXIMUM ? 0.0 : (value - min) / span;
            const int ax = std::abs(int(w * u * 0.5));
            const int ay = std::abs(int(u * h * 0.5));
            polygon[k] = at(RadarDataAngle(k, spokes), ax, ay);
        }
        objects.Select(objects.MakePen(PS_SOLID, 2, pane.GetGroupLineColor((g - 1) % kRadarGroupColours)));
        Polygon(dc, polygon.data(), spokes, 0);
    }
}
