// The pitchfork (the median from the handle through the midpoint of the two pivots, a
// parallel tine through each pivot) and the time cycle (a vertical at every interval of
// the anchors' distance, a circle on the pane's bottom edge in every other interval).
#include "ChartPaint/ANALDraw.h"

#include <QPainter>

#include <cstdint>
#include <cstdlib>

void CANALDraw::DrawAndrewPitch(QPainter* dc)
{
    const CPoint p1 = m_ptDataPoint[0];
    const CPoint p2 = m_ptDataPoint[1];
    const CPoint handle = m_ptDataPoint[2];
    // Integer halves, truncated toward zero.
    const CPoint middle((p1.x + p2.x) / 2, (p1.y + p2.y) / 2);
    const CPoint direction(middle.x - handle.x, middle.y - handle.y);
    const CPoint upperEnd(p2.x + direction.x, p2.y + direction.y);
    const CPoint lowerEnd(p1.x + direction.x, p1.y + direction.y);
    LineExtEnd(dc, p2, upperEnd);
    m_pANALElement->AddToolElement(p2, upperEnd, 2, ANAL_SHAPE_POLYLINE, ANAL_EXTEND_SECOND);
    LineExtEnd(dc, p1, lowerEnd);
    m_pANALElement->AddToolElement(p1, lowerEnd, 2, ANAL_SHAPE_POLYLINE, ANAL_EXTEND_SECOND);
    LineExtEnd(dc, handle, middle);
    m_pANALElement->AddToolElement(handle, middle, 2, ANAL_SHAPE_POLYLINE, ANAL_EXTEND_SECOND);
    Line(dc, p2, p1);
    m_pANALElement->AddToolElement(p2, p1, 2, ANAL_SHAPE_POLYLINE, ANAL_EXTEND_NONE);
}

void CANALDraw::DrawTimeCycle(QPainter* dc)
{
    const CPoint p1 = m_ptDataPoint[0];
    const CPoint p2 = m_ptDataPoint[1];
    const int64_t s = std::abs(int64_t(p2.x) - p1.x);
    if (s <= 1)
        return;
    Line(dc, p1, p2);

    const auto cycleLine = [&](int x, int y) {
        const CPoint top(x, y);
        const CPoint below(x, y + 10);
        LineExtBoth(dc, top, below);
        m_pANALElement->AddToolElement(top, below, 1, ANAL_SHAPE_POLYLINE, ANAL_EXTEND_BOTH);
    };
    const CRect& r = m_rcANALRegion;
    const int64_t forwardBound = 2 * (int64_t(r.right) - r.left);
    const int64_t backwardBound = 2 * (int64_t(r.left) - r.right);
    for (int64_t x = p2.x + s; x <= forwardBound; x += s) {
        if (x != p1.x && x != p2.x)
            cycleLine(int(x), p2.y);
    }
    for (int64_t x = p1.x - s; x > backwardBound; x -= s) {
        if (x != p1.x && x != p2.x)
            cycleLine(int(x), p2.y);
    }
    cycleLine(p1.x, p1.y);
    cycleLine(p2.x, p2.y);

    // Circles on the odd intervals counted from the first anchor, each within its run.
    const QBrush previousBrush = dc->brush();
    dc->setBrush(Qt::NoBrush);
    const auto circle = [&](int64_t left) {
        Ellipse(dc, int(left + 1), int(r.bottom - s), int(left + s), r.bottom);
    };
    for (int64_t j = 1; p1.x + (j + 1) * s <= forwardBound; j += 2)
        circle(p1.x + j * s);
    for (int64_t j = -1; p1.x + j * s > backwardBound; j -= 2)
        circle(p1.x + j * s);
    dc->setBrush(previousBrush);
}
