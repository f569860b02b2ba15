// The shape tools: rectangle, ellipse, circle and triangle, outlined in line entry 0 and
// empty, filled solid (drawn not-XOR, so that a second drawing removes it) or hatched in
// entry 1's colour.
#include "ChartPaint/ANALDraw.h"
#include "KeptPenAndBrush.h"

#include "ChartKernel/ValueRules.h"
#include "platform/GdiPen.h"
#include "platform/GdiRaster.h"

#include <cmath>

// Sets up mode, pen and brush for one figure, runs the callback and restores the mode. The
// callback runs before this returns, which is why the callers' lambdas may capture their locals by
// reference. Each caller rejects degenerate points first, so nothing is set up for a figure that
// is not drawn.
void CANALDraw::drawShape(QPainter* dc, const std::function<void()>& figure)
{
    const KeptPenAndBrush kept(dc);
    const bool filled = m_nFillRegion == 1;
    const bool solid = filled && m_nFillStyle == -1;
    const int flag = solid ? 1 : 0;
    // The mode is set before the figure, so in a solid shape the outline is drawn not-XOR along
    // with the fill.
    const int previousRop = solid ? SetROP2(dc, R2_NOTXORPEN) : GetROP2(dc);
    const COLORREF background = m_pParentBlock ? m_pParentBlock->GetBlockBGColor() : 0xFFFFFF;
    const tagANALElementProperty& outline = m_elements[0];
    dc->setPen(MakePen(outline.nStyle, outline.nWidth, ChangeANALColor(outline.crColor, background, flag)));
    const COLORREF fill = m_elements[1].crColor;
    if (!filled)
        dc->setBrush(Qt::NoBrush);
    else if (solid)
        dc->setBrush(MakeBrush(ChangeANALColor(fill, background, flag)));
    else
        dc->setBrush(MakeHatchBrush(m_nFillStyle, ChangeANALColor(fill, background, 0)));
    figure();
    SetROP2(dc, previousRop);
}

// Only identical corners are refused; they may be given in any order.
void CANALDraw::DrawShapeRect(QPainter* dc)
{
    const CPoint p0 = m_ptDataPoint[0];
    const CPoint p1 = m_ptDataPoint[1];
    if (p0 == p1)
        return;
    drawShape(dc, [&] {
        // Corners on one row or column still draw a flat figure.
        Rectangle(dc, p0.x, p0.y, p1.x, p1.y);
        // The registered element kind tells a filled rectangle from an empty one.
        const int shape = m_nFillRegion == 1 ? ANAL_SHAPE_RECT : ANAL_SHAPE_RECT2;
        m_pANALElement->AddToolElement(p0, p1, 1, shape, ANAL_EXTEND_NONE);
    });
}

void CANALDraw::DrawShapeEllipse(QPainter* dc)
{
    const CPoint p0 = m_ptDataPoint[0];
    const CPoint p1 = m_ptDataPoint[1];
    if (p0 == p1)
        return;
    drawShape(dc, [&] {
        Ellipse(dc, p0.x, p0.y, p1.x, p1.y);
        m_pANALElement->AddToolElement(p0, p1, 1, ANAL_SHAPE_ELLIPSE, ANAL_EXTEND_NONE);
    });
}

// Takes the first point as the centre and the distance to the second as the radius. Centre
// (100,100) and rim (103,104) give radius 5 and a box from (95,95) to (105,105).
void CANALDraw::DrawShapeCircle(QPainter* dc)
{
    const CPoint centre = m_ptDataPoint[0];
    const CPoint rim = m_ptDataPoint[1];
    // Widened to double before subtracting, so neither the difference nor its square can overflow
    // an int.
    const double dx = double(rim.x) - centre.x;
    const double dy = double(rim.y) - centre.y;
    const double radius = std::sqrt(dx * dx + dy * dy);
    if (radius <= 1.0)
        return;
    // The fraction is cut off, so a distance of 7.9 draws a circle of radius 7, and the box stays
    // symmetric about the centre.
    const int r = TruncateToInt32(radius);
    const CPoint topLeft(centre.x - r, centre.y - r);
    const CPoint bottomRight(centre.x + r, centre.y + r);
    drawShape(dc, [&] {
        Ellipse(dc, topLeft, bottomRight);
        // A filled circle is grabbed anywhere inside, an empty one on its rim.
        if (m_nFillRegion == 1)
            m_pANALElement->AddToolElement(topLeft, bottomRight, 1, ANAL_SHAPE_ELLIPSE, ANAL_EXTEND_NONE);
        else
            m_pANALElement->AddToolElement(centre, rim, 1, ANAL_SHAPE_CIRCLE, ANAL_EXTEND_NONE);
    });
}

// Two equal corners would leave just a line, so any coinciding pair draws nothing. Three distinct
// points on one line still pass.
void CANALDraw::DrawShapeTriangle(QPainter* dc)
{
    const CPoint p0 = m_ptDataPoint[0];
    const CPoint p1 = m_ptDataPoint[1];
    const CPoint p2 = m_ptDataPoint[2];
    if (p0 == p1 || p1 == p2 || p2 == p0)
        return;
    drawShape(dc, [&] {
        POINT corners[3] = {p0, p1, p2};
        Polygon(dc, corners, 3, 1);
        // The sides are registered one by one, and the last one closes the ring back to the first
        // corner.
        m_pANALElement->AddToolElement(p0, p1, 1, ANAL_SHAPE_POLYLINE, ANAL_EXTEND_NONE);
        m_pANALElement->AddToolElement(p1, p2, 1, ANAL_SHAPE_POLYLINE, ANAL_EXTEND_NONE);
        m_pANALElement->AddToolElement(p2, p0, 1, ANAL_SHAPE_POLYLINE, ANAL_EXTEND_NONE);
    });
}
