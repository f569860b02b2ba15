// The speed resistance tools: the move between the two anchors divided in price and in
// time, inside a dotted box with dotted guides at each fraction; the fan draws rays from
// the first anchor, the arc circles about it.
#include "ChartPaint/ANALDraw.h"
#include "LevelRules.h"

#include "ChartKernel/ValueFormat.h"
#include "platform/GdiPen.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// A level's point on the move: ratio 0 at P1, ratio 1 at P2, in both axes.
struct SpeedLevel {
    // Screen pixels, column and row. For P1 (100,300), P2 (200,100) and ratio 0.25 they are 125
    // and 250.
    int xr, yr;
};

// Both axes must give a pixel. If either has none the whole level is dropped, so callers never see
// half a point.
std::optional<SpeedLevel> SpeedLevelOf(CPoint p1, CPoint p2, double ratio)
{
    const std::optional<int> xr = ANALOffsetPixel(p1.x, (p2.x - p1.x) * ratio);
    const std::optional<int> yr = ANALOffsetPixel(p1.y, (p2.y - p1.y) * ratio);
    if (!xr || !yr)
        return std::nullopt;
    return SpeedLevel{*xr, *yr};
}

} // namespace

// Draws the box spanned by the two anchors and registers its sides. The corners are sorted first,
// so the anchors may lie in any direction from each other.
void CANALDraw::drawSpeedBox(QPainter* dc, const QPen& dotted)
{
    const CPoint p1 = m_ptDataPoint[0];
    const CPoint p2 = m_ptDataPoint[1];
    const int left = std::min(p1.x, p2.x), right = std::max(p1.x, p2.x);
    const int top = std::min(p1.y, p2.y), bottom = std::max(p1.y, p2.y);
    const ANALPenScope pen(dc, dotted);
    const QBrush previousBrush = dc->brush();
    // The pen scope is given just a pen, so the brush is emptied and put back by hand. A filled
    // box would cover the chart.
    dc->setBrush(Qt::NoBrush);
    Rectangle(dc, CRect(left, top, right, bottom));
    dc->setBrush(previousBrush);
    const CPoint corners[4] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    // The modulo closes the box: the fourth side runs from corner 3 back to corner 0.
    for (int i = 0; i < 4; ++i)
        m_pANALElement->AddToolElement(corners[i], corners[(i + 1) % 4], 1, ANAL_SHAPE_POLYLINE, ANAL_EXTEND_NONE);
}

// Draws one level's dotted guides with its ratio label on the left and its value on the right. The
// caller passes the level's pixel, or P1's when the ratio is no number; then only the ratio label
// appears.
void CANALDraw::drawSpeedGuides(QPainter* dc, const QPen& dotted, int xr, int yr, double ratio)
{
    const CPoint p1 = m_ptDataPoint[0];
    const CPoint p2 = m_ptDataPoint[1];
    const bool hasRatio = IsANALLevelRatio(ratio);
    if (hasRatio) {
        const ANALPenScope pen(dc, dotted);
        // The guides span the anchors' range even for a ratio above 1, where they stand outside
        // the box.
        Line(dc, CPoint(p1.x, yr), CPoint(p2.x, yr));
        m_pANALElement->AddToolElement(CPoint(p1.x, yr), CPoint(p2.x, yr), 1, ANAL_SHAPE_POLYLINE, ANAL_EXTEND_NONE);
        Line(dc, CPoint(xr, p1.y), CPoint(xr, p2.y));
        m_pANALElement->AddToolElement(CPoint(xr, p1.y), CPoint(xr, p2.y), 1, ANAL_SHAPE_POLYLINE, ANAL_EXTEND_NONE);
    }
    const int minX = std::min(p1.x, p2.x);
    const int maxX = std::max(p1.x, p2.x);
    if (m_nLeftRatio == 1) {
        const QString text = ANALRatioText(ratio);
        const CSize size = GetTextExtent(dc, text);
        // Centred on the guide: a text 12 pixels high at row 250 gets a rectangle from 244 to 256.
        drawLabel(dc, CRect(minX - size.cx - 1, yr - size.cy / 2, minX - 1, yr + size.cy / 2), text, 0);
    }
    // The value of the horizontal guide.
    const double value = m_dDataYValue[0] + ratio * (m_dDataYValue[1] - m_dDataYValue[0]);
    // The value is linear between the anchors' values: from 100 to 120, ratio 0.25 gives 105. One
    // that overflowed to infinity or is no number gets no label.
    if (m_nRightValue == 1 && hasRatio && std::isfinite(value)) {
        const int decimals = m_pParentBlock ? m_pParentBlock->GetBlockFirstFloatPoint(m_nBlockIndex) : 0;
        const QString text = GetYPacketStringOfFormat(value, decimals, 1);
        const CSize size = GetTextExtent(dc, text);
        drawLabel(dc, CRect(maxX + 1, yr - size.cy / 2, maxX + 1 + size.cx, yr + size.cy / 2), text, 0);
    }
}

// Draws the box, the main line extended past P2, and two rays per level from P1: one to P2's
// column at the level's height, one to P2's row at the level's column. For P1 (100,300), P2
// (200,100) and ratio 0.25 they pass through (200,250) and (125,100).
void CANALDraw::DrawSpeedFan(QPainter* dc)
{
    const CPoint p1 = m_ptDataPoint[0];
    const CPoint p2 = m_ptDataPoint[1];
    // Both axes need more than one pixel, since the levels divide the move in each of them.
    if (std::abs(p2.x - p1.x) <= 1 || std::abs(p2.y - p1.y) <= 1)
        return;
    const QPen dotted = speedDottedPen();
    drawSpeedBox(dc, dotted);
    {
        // The braces end this pen's scope before the levels select their own.
        const ANALPenScope pen(dc, levelPen(0));
        LineExtEnd(dc, p1, p2);
        m_pANALElement->AddToolElement(p1, p2, 1, ANAL_SHAPE_POLYLINE, ANAL_EXTEND_SECOND);
    }
    ForEachShownANALLevel(*this, 0, [&](int i, double r) {
        // A ratio that is no number has no rays: its "N/A%" label stands at P1's height.
        SpeedLevel level{p1.x, p1.y};
        if (IsANALLevelRatio(r)) {
            const std::optional<SpeedLevel> at = SpeedLevelOf(p1, p2, r);
            // Leaves the lambda only: this level is skipped with its guides and labels, and the
            // next one still follows.
            if (!at)
                return;
            level = *at;
            const ANALPenScope pen(dc, levelPen(i));
            LineExtEnd(dc, p1, CPoint(p2.x, level.yr));
            m_pANALElement->AddToolElement(p1, CPoint(p2.x, level.yr), 1, ANAL_SHAPE_POLYLINE, ANAL_EXTEND_SECOND);
            LineExtEnd(dc, p1, CPoint(level.xr, p2.y));
            m_pANALElement->AddToolElement(p1, CPoint(level.xr, p2.y), 1, ANAL_SHAPE_POLYLINE, ANAL_EXTEND_SECOND);
        }
        drawSpeedGuides(dc, dotted, level.xr, level.yr, r);
    });
}

// Like the fan, but each level is a circle about P1 with the ratio times the anchor distance as
// radius. Only that distance must exceed one pixel, so a level or vertical move is accepted here.
void CANALDraw::DrawSpeedArc(QPainter* dc)
{
    const CPoint p1 = m_ptDataPoint[0];
    const CPoint p2 = m_ptDataPoint[1];
    const double d = ANALPixelDistance(p1, p2);
    if (d <= 1.0)
        return;
    const QPen dotted = speedDottedPen();
    drawSpeedBox(dc, dotted);
    drawRetraceTrend(dc);
    ForEachShownANALLevel(*this, 0, [&](int i, double r) {
        SpeedLevel level{p1.x, p1.y};
        if (IsANALLevelRatio(r)) {
            const std::optional<SpeedLevel> at = SpeedLevelOf(p1, p2, r);
            // The level's point lies on its circle, apart from rounding: from (0,0) to (30,40) the
            // distance is 50, so ratio 0.5 gives radius 25 and the point (15,20).
            const std::optional<CRect> box = ANALCircleBox(p1, r * d);
            // Point and circle are both needed; without either, the level also loses its guides
            // and labels.
            if (!at || !box)
                return;
            level = *at;
            const ANALPenScope pen(dc, levelPen(i));
            // The last argument is true when P2 is lower on the screen than P1, as y grows
            // downward.
            drawLevelCircle(dc, *box, p1, CPoint(level.xr, level.yr), p1.y < p2.y);
        }
        drawSpeedGuides(dc, dotted, level.xr, level.yr, r);
    });
}

// Takes just the colour from entry 0; style and width are fixed, so a thick main line still has
// thin guides. Without a parent block the colour is adjusted against white.
QPen CANALDraw::speedDottedPen() const
{
    const COLORREF background = m_pParentBlock ? m_pParentBlock->GetBlockBGColor() : 0xFFFFFF;
    return MakePen(PS_DOT, 1, ChangeANALColor(m_elements[0].crColor, background, 0));
}
