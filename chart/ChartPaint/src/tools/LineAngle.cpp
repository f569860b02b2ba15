// The angle line: the line from the first to the second point, a base line of the same
// length to the right of the first point and one or four arcs between them, labelled
// with the angle anticlockwise from the base line.
#include "ChartPaint/ANALDraw.h"

#include "ChartKernel/ValueRules.h"
#include "platform/GdiText.h"

#include <cmath>

namespace {

constexpr double kAngleLineDegreesPerRadian = 57.2957795130823;
// The arcs' shape code: the hit test takes them as circles of the arc's radius.
constexpr int kAngleArcShape = 7;

// The angle of second seen from first, through the offsets (dx, dy) of a point on the line
// between them.
QString angleLineText(CPoint first, CPoint second, double dx, double dy)
{
    if (second.x == first.x)
        return second.y > first.y ? QStringLiteral("270.0˚") : QStringLiteral("90.0˚");
    if (second.y == first.y)
        return second.x > first.x ? QStringLiteral("0.0˚") : QStringLiteral("180.0˚");
    const double a = std::atan(std::abs(dy) / std::abs(dx)) * kAngleLineDegreesPerRadian;
    const bool above = second.y < first.y;
    const bool right = second.x > first.x;
    const double angle = above ? (right ? a : 180.0 - a) : (right ? 360.0 - a : a + 180.0);
    return QString::asprintf("%.1f˚", angle);
}

} // namespace

void CANALDraw::DrawLineAngle(QPainter* dc)
{
    const CPoint first = m_ptDataPoint[0];
    const CPoint second = m_ptDataPoint[1];
    // In 64 bits: anchors far outside the pane must not overflow the offsets.
    const long long dx = static_cast<long long>(second.x) - first.x;
    const long long dy = static_cast<long long>(second.y) - first.y;
    const int r = TruncateToInt32(std::sqrt(double(dx) * double(dx) + double(dy) * double(dy)));
    if (r <= 1)
        return;
    Line(dc, first, second);
    m_pANALElement->AddToolElement(first, second, 1, ANAL_SHAPE_POLYLINE, ANAL_EXTEND_NONE);
    const CPoint baseEnd(first.x + r, first.y);
    Line(dc, first, baseEnd);
    m_pANALElement->AddToolElement(first, baseEnd, 1, ANAL_SHAPE_POLYLINE, ANAL_EXTEND_NONE);

    const int arcs = m_nFullRegExtend == 1 ? 4 : 1;
    for (int i = 1; i <= arcs; ++i) {
        const int q = int(static_cast<long long>(r) * i / 4);
        // Integer division truncates toward zero: the end lies i quarters of the way to
        // the second point.
        const CPoint end(int(first.x + dx * i / 4), int(first.y + dy * i / 4));
        Arc(dc, CRect(first.x - q, first.y - q, first.x + q, first.y + q), CPoint(first.x + q, first.y), end);
        m_pANALElement->AddToolElement(first, end, 1, kAngleArcShape, ANAL_EXTEND_NONE);
        if (i != 1 || m_nLeftRatio != 1)
            continue;
        // A short line's first arc can end on the first point; its direction is the line's.
        const bool endOnCentre = end == first;
        const double offsetX = endOnCentre ? double(dx) : double(end.x - first.x);
        const double offsetY = endOnCentre ? double(dy) : double(end.y - first.y);
        const QString text = angleLineText(first, second, offsetX, offsetY);
        const CSize size = GetTextExtent(dc, text);
        drawLabel(dc, CRect(first.x + 1, first.y + 1, first.x + size.cx + 1, first.y + size.cy + 1), text, DT_LEFT);
    }
}
