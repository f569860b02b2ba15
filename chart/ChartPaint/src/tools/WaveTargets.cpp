// The wave targets of a swing A-B and the move B-C after it: E extends the first swing from
// B, N repeats it from C, V mirrors the second move at B (kind 62), and NT repeats the
// distance from A to C from C (kind 63). Each is a level with its name and value.
#include "ChartPaint/ANALDraw.h"
#include "LabelBoxes.h"
#include "PixelArithmetic.h"

#include "ChartKernel/AnalGeometry.h"
#include "ChartKernel/ChartTypes.h"
#include "ChartKernel/ValueFormat.h"
#include "platform/GdiText.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// The NT target's kind; the E, N and V targets are kind 62.
constexpr int kTargetNTKind = 63;

// base + sign * |from - to|, no value when any of them has none.
double targetOf(double base, int sign, double from, double to)
{
    if (base == CHART_EMPTY_VALUE || from == CHART_EMPTY_VALUE || to == CHART_EMPTY_VALUE)
        return CHART_EMPTY_VALUE;
    const double target = base + sign * std::abs(from - to);
    return std::isfinite(target) ? target : CHART_EMPTY_VALUE;
}

} // namespace

void CANALDraw::drawTargetLevel(QPainter* dc, int entry, const QString& name, double target, int y, int left,
                                int right, const ProjectionAnchors& anchors)
{
    const QPen previousPen = dc->pen();
    dc->setPen(entryPen(entry, false));
    Line(dc, CPoint(left, y), CPoint(right, y));
    m_pANALElement->AddToolElement(CPoint(left, y), CPoint(right, y), 1, ANAL_SHAPE_POLYLINE, ANAL_EXTEND_NONE);
    dc->setPen(previousPen);

    // The value goes into the name when C's value text would not fit right of the level.
    int cTextWidth = anchors.cTextWidth;
    if (cTextWidth < 0) {
        const double cValue = m_eANALToolType == kTargetNTKind || !m_pParentBlock
                                  ? anchors.vc
                                  : m_pParentBlock->CalcYVal(anchors.c.y, m_nBlockIndex);
        cTextWidth = GetTextExtent(dc, GetYPacketStringOfFormat(cValue, anchors.decimals, 1)).cx;
    }
    const QString value = GetYPacketStringOfFormat(target, anchors.decimals, 1);
    const bool valueInName = right + cTextWidth >= m_rcANALRegion.right;
    const QString nameText = valueInName ? QStringLiteral("%1(%2)").arg(name, value) : name;
    drawLabel(dc, LabelBoxLeftOf(left, y, GetTextExtent(dc, nameText)), nameText, DT_LEFT);
    if (!valueInName)
        drawLabel(dc, LabelBoxRightOf(right, y, GetTextExtent(dc, value)), value, DT_LEFT);
}

void CANALDraw::DrawCoreTarget_ENV(QPainter* dc)
{
    const QPen previousPen = dc->pen();
    ProjectionAnchors p;
    if (!drawProjectionOpening(dc, false, p))
        return;
    const int dY2 = std::abs(p.b.y - p.c.y);
    const CPoint d(p.c.x + p.dX, p.b.y >= p.c.y ? p.c.y + p.dY : p.c.y - p.dY);
    // Below B and C when C lies above B, otherwise above.
    const bool below = p.b.y > p.c.y;
    const int sign = below ? -1 : 1;
    const int screen = below ? 1 : -1;
    const struct {
        const char* name;
        double value;
        int y;
    } targets[3] = {
        {"E", targetOf(p.vb, sign, p.vb, p.va), p.b.y + screen * p.dY},
        {"N", targetOf(p.vc, sign, p.vb, p.va), p.c.y + screen * p.dY},
        {"V", targetOf(p.vb, sign, p.vb, p.vc), p.b.y + screen * dY2},
    };

    // The far end of the levels: where the ray from C reaches the farthest of them, unless
    // the ray is flat or vertical.
    int right = p.c.x + 2 * p.dX;
    const double slope = GetLineSlope(p.c, d);
    if (slope != 0.0 && slope != CHART_EMPTY_VALUE) {
        int farY = targets[0].y;
        for (const auto& t : targets)
            farY = below ? std::max(farY, t.y) : std::min(farY, t.y);
        const int farX = TruncateToInt32((farY - (p.c.y - p.c.x * slope)) / slope);
        right = std::max(right, farX);
    }
    LineExtEnd(dc, p.c, d);
    m_pANALElement->AddToolElement(p.c, d, 1, ANAL_SHAPE_POLYLINE, ANAL_EXTEND_SECOND);
    dc->setPen(previousPen);

    for (int k = 1; k < m_nElementCount && k <= 3; ++k) {
        const auto& t = targets[k - 1];
        drawTargetLevel(dc, k, QString::fromLatin1(t.name), t.value, t.y, p.c.x, right, p);
    }
    dc->setPen(previousPen);
}

void CANALDraw::DrawCoreTarget_NT(QPainter* dc)
{
    const QPen previousPen = dc->pen();
    ProjectionAnchors p;
    if (!drawProjectionOpening(dc, false, p))
        return;
    // The distance from A to C repeated from C, upward when C lies below B.
    const int dY2 = std::abs(p.c.y - p.a.y);
    const bool upward = p.b.y < p.c.y;
    const CPoint d(p.c.x + p.dX, upward ? p.c.y - dY2 : p.c.y + dY2);
    LineExtEnd(dc, p.c, d);
    m_pANALElement->AddToolElement(p.c, d, 1, ANAL_SHAPE_POLYLINE, ANAL_EXTEND_SECOND);
    dc->setPen(previousPen);
    drawTargetLevel(dc, 1, QStringLiteral("NT"), targetOf(p.vc, upward ? 1 : -1, p.vc, p.va), d.y, p.c.x,
                    p.c.x + 2 * p.dX, p);
    dc->setPen(previousPen);
}
