// The Fibonacci arc (circles of Fibonacci radii about the right-hand anchor, on the other
// anchor's side unless whole circles are asked for) and the Fibonacci fan (rays from the
// first anchor through Fibonacci heights on the second anchor's vertical).
#include "ChartPaint/ANALDraw.h"
#include "LevelRules.h"

#include <QPainter>

#include <cmath>
#include <cstdlib>

void CANALDraw::drawLevelCircle(QPainter* dc, const CRect& box, CPoint centre, CPoint radiusPoint, bool lower)
{
    const int midY = (box.top + box.bottom) / 2;
    if (m_nFullRegExtend == 1) {
        Arc(dc, box, CPoint(box.left, midY), CPoint(box.left, midY));
        m_pANALElement->AddToolElement(centre, radiusPoint, 1, ANAL_SHAPE_CIRCLE, ANAL_EXTEND_NONE);
        return;
    }
    m_pANALElement->AddToolElement(centre, radiusPoint, 1, ANAL_SHAPE_HALF_CIRCLE, ANAL_EXTEND_NONE);
    // Arcs run counter-clockwise on the screen: left to right through the bottom, right to
    // left through the top.
    if (lower)
        Arc(dc, box, CPoint(box.left, midY), CPoint(box.right, midY));
    else
        Arc(dc, box, CPoint(box.right, midY), CPoint(box.left, midY));
}

void CANALDraw::DrawFiboArc(QPainter* dc)
{
    const CPoint p1 = m_ptDataPoint[0];
    const CPoint p2 = m_ptDataPoint[1];
    const int dx = p2.x - p1.x;
    const int dy = p2.y - p1.y;
    const double d = ANALPixelDistance(p1, p2);
    if (d <= 1.0)
        return;
    const CPoint centre = p2.x >= p1.x ? p2 : p1;
    const CPoint other = p2.x >= p1.x ? p1 : p2;
    {
        const ANALPenScope pen(dc, levelPen(0));
        Line(dc, p1, p2);
    }

    ForEachShownANALLevel(*this, 0, [&](int i, double r) {
        // A ratio that is no number has no circle: its "N/A%" label stands at the centre.
        CRect box(centre.x, centre.y, centre.x, centre.y);
        if (IsANALLevelRatio(r)) {
            const std::optional<CRect> circle = ANALCircleBox(centre, r * d);
            const std::optional<int> qx = ANALOffsetPixel(centre.x, r * dx);
            const std::optional<int> qy = ANALOffsetPixel(centre.y, -(r * dy));
            if (!circle || !qx || !qy)
                return;
            box = *circle;
            const ANALPenScope pen(dc, levelPen(i));
            drawLevelCircle(dc, box, centre, CPoint(*qx, *qy), centre.y < other.y);
        }
        if (m_nLeftRatio != 1)
            return;
        const QString text = ANALRatioText(r);
        const CSize size = GetTextExtent(dc, text);
        const int midX = (box.left + box.right) / 2;
        const int y0 = other.y < centre.y ? box.top : box.bottom;
        drawLabel(dc, CRect(midX - size.cx / 2 + 1, y0, midX + size.cx / 2 + 1, y0 + size.cy), text, 0);
    });
}

void CANALDraw::DrawFiboFan(QPainter* dc)
{
    const CPoint p1 = m_ptDataPoint[0];
    const CPoint p2 = m_ptDataPoint[1];
    const int dy = p2.y - p1.y;
    if (std::abs(dy) <= 1)
        return;
    ForEachShownANALLevel(*this, 0, [&](int i, double r) {
        // Ratio 0 lies at P1's height, ratio 1 at P2's; a ratio that is no number has no
        // ray and is labelled "N/A%" at ratio 0's place.
        int yr = p1.y;
        if (IsANALLevelRatio(r)) {
            const std::optional<int> y = ANALOffsetPixel(p2.y, (r - 1.0) * dy);
            if (!y)
                return;
            yr = *y;
            const ANALPenScope pen(dc, levelPen(i));
            LineExtEnd(dc, p1, CPoint(p2.x, yr));
            m_pANALElement->AddToolElement(p1, CPoint(p2.x, yr), 1, ANAL_SHAPE_POLYLINE, ANAL_EXTEND_SECOND);
        }
        if (m_nLeftRatio != 1)
            return;
        const QString text = ANALRatioText(r);
        const CSize size = GetTextExtent(dc, text);
        drawLabel(dc, CRect(p2.x - size.cx / 2 - 1, yr, p2.x + size.cx / 2 - 1, yr + size.cy), text, 0);
    });
}
