// The doubling method (the first swing repeated from the third point, levels at multiples
// of its height beyond that point) and the silver rule (levels where the second leg's ray
// reaches multiples of the first swing's height beyond its end), with the opening that
// every three-point projection tool shares.
#include "ChartPaint/ANALDraw.h"
#include "LabelBoxes.h"
#include "PixelArithmetic.h"

#include "ChartKernel/AnalGeometry.h"
#include "ChartKernel/ChartTypes.h"
#include "ChartKernel/ValueFormat.h"
#include "platform/GdiPen.h"
#include "platform/GdiText.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int kLevelSlots = 4;

// The largest of the level ends, never below -1; ends without a pixel do not count.
int farthestLevelEnd(int start, const std::array<int, kLevelSlots>& ends)
{
    int farthest = -1;
    for (int x : ends)
        farthest = std::max(farthest, x);
    return std::max(start, farthest);
}

} // namespace

QPen CANALDraw::entryPen(int entry, bool adjusted) const
{
    const tagANALElementProperty& e = m_elements[entry];
    const COLORREF background = m_pParentBlock ? m_pParentBlock->GetBlockBGColor() : 0xFFFFFF;
    return MakePen(e.nStyle, e.nWidth, adjusted ? ChangeANALColor(e.crColor, background, 0) : e.crColor);
}

bool CANALDraw::drawProjectionOpening(QPainter* dc, bool rayFromB, ProjectionAnchors& anchors)
{
    // Ordered by x; of two points at the same x the second point comes first, then the
    // third, then the first.
    std::array<int, 3> order = {1, 2, 0};
    std::stable_sort(order.begin(), order.end(),
                     [&](int l, int r) { return m_ptDataPoint[l].x < m_ptDataPoint[r].x; });
    anchors.a = m_ptDataPoint[order[0]];
    anchors.b = m_ptDataPoint[order[1]];
    anchors.c = m_ptDataPoint[order[2]];
    anchors.va = m_dDataYValue[order[0]];
    anchors.vb = m_dDataYValue[order[1]];
    anchors.vc = m_dDataYValue[order[2]];
    anchors.dX = std::abs(anchors.b.x - anchors.a.x);
    anchors.dY = std::abs(anchors.b.y - anchors.a.y);
    if (anchors.dX <= 1 && anchors.dY <= 1)
        return false;
    anchors.decimals = m_pParentBlock ? m_pParentBlock->GetBlockFirstFloatPoint(m_nBlockIndex) : 0;

    dc->setPen(entryPen(0, true));
    const auto valueText = [&](CPoint p, double value) {
        const QString text = GetYPacketStringOfFormat(value, anchors.decimals, 1);
        const CSize size = GetTextExtent(dc, text);
        drawLabel(dc, LabelBoxLeftOf(p.x, p.y, size), text, DT_LEFT);
        return size.cx;
    };
    Line(dc, anchors.a, anchors.b);
    m_pANALElement->AddToolElement(anchors.a, anchors.b, 1, ANAL_SHAPE_POLYLINE, ANAL_EXTEND_NONE);
    if (m_nLeftRatio == 1) {
        valueText(anchors.b, anchors.vb);
        valueText(anchors.a, anchors.va);
    }
    if (rayFromB) {
        LineExtEnd(dc, anchors.b, anchors.c);
        m_pANALElement->AddToolElement(anchors.b, anchors.c, 1, ANAL_SHAPE_POLYLINE, ANAL_EXTEND_SECOND);
    } else {
        Line(dc, anchors.b, anchors.c);
        m_pANALElement->AddToolElement(anchors.b, anchors.c, 1, ANAL_SHAPE_POLYLINE, ANAL_EXTEND_NONE);
    }
    anchors.cTextWidth = m_nLeftRatio == 1 ? valueText(anchors.c, anchors.vc) : -1;
    return true;
}

void CANALDraw::drawProjectionLevel(QPainter* dc, int entry, int y, int left, int right, bool downward,
                                    const ProjectionAnchors& anchors, LevelTextMemory& memory)
{
    const QPen previousPen = dc->pen();
    dc->setPen(entryPen(entry, false));
    Line(dc, CPoint(left, y), CPoint(right, y));
    m_pANALElement->AddToolElement(CPoint(left, y), CPoint(right, y), 1, ANAL_SHAPE_POLYLINE, ANAL_EXTEND_NONE);
    dc->setPen(previousPen);

    // A text is drawn only clear of the last one of its column; a level without its ratio
    // text has no value text either.
    const auto clear = [&](bool drawn, int edge, const CRect& rect) {
        return !drawn || (downward ? edge <= rect.top : edge >= rect.bottom);
    };
    const QString ratioText = RatioLabelText(m_elements[entry].dRatio);
    const CRect ratioRect = LabelBoxLeftOf(left, y, GetTextExtent(dc, ratioText));
    if (!clear(memory.ratioDrawn, memory.ratioEdge, ratioRect))
        return;
    memory.ratioDrawn = true;
    memory.ratioEdge = downward ? ratioRect.bottom : ratioRect.top;
    drawLabel(dc, ratioRect, ratioText, DT_LEFT);

    const double value = m_pParentBlock ? m_pParentBlock->CalcYVal(y, m_nBlockIndex) : CHART_EMPTY_VALUE;
    const QString valueText = GetYPacketStringOfFormat(value, anchors.decimals, 1);
    const CSize size = GetTextExtent(dc, valueText);
    const CRect valueRect = LabelBoxRightOf(right, y, size);
    if (!clear(memory.valueDrawn, memory.valueEdge, valueRect))
        return;
    memory.valueDrawn = true;
    memory.valueEdge = downward ? valueRect.bottom : valueRect.top;
    drawLabel(dc, valueRect, valueText, DT_LEFT);
}

void CANALDraw::DrawCoreDoubleRule(QPainter* dc)
{
    const QPen previousPen = dc->pen();
    ProjectionAnchors p;
    if (!drawProjectionOpening(dc, false, p))
        return;
    // The first swing repeated from C; the levels run down the screen when C lies above B.
    const CPoint d(p.c.x + p.dX, p.b.y >= p.c.y ? p.c.y + p.dY : p.c.y - p.dY);
    const bool downward = p.b.y > p.c.y;
    std::array<int, kLevelSlots> levelY{}, levelX{};
    for (int k = 1; k <= kLevelSlots; ++k) {
        const double ratio = m_elements[k].dRatio;
        levelY[k - 1] = AddPixels(p.c.y, (downward ? 1.0 : -1.0) * ratio * p.dY);
        levelX[k - 1] = AddPixels(p.c.x, p.dX * ratio);
    }
    LineExtEnd(dc, p.c, d);
    m_pANALElement->AddToolElement(p.c, d, 1, ANAL_SHAPE_POLYLINE, ANAL_EXTEND_SECOND);
    dc->setPen(previousPen);

    const int left = p.c.x;
    const int right = farthestLevelEnd(p.c.x + 2 * p.dX, levelX);
    LevelTextMemory memory;
    for (int k = 1; k < m_nElementCount && k <= kLevelSlots; ++k) {
        if (levelY[k - 1] != kNoPixel)
            drawProjectionLevel(dc, k, levelY[k - 1], left, right, downward, p, memory);
    }
    dc->setPen(previousPen);
}

void CANALDraw::DrawCoreSilverRule(QPainter* dc)
{
    const QPen previousPen = dc->pen();
    ProjectionAnchors p;
    if (!drawProjectionOpening(dc, true, p))
        return;
    dc->setPen(previousPen);
    // A flat or vertical second leg reaches no level.
    const double slope = GetLineSlope(p.b, p.c);
    if (slope == 0.0 || p.b.x == p.c.x)
        return;
    // The levels run up the screen from B when C lies above B.
    const bool upward = p.b.y > p.c.y;
    const double intercept = p.b.y - p.b.x * slope;
    std::array<int, kLevelSlots> levelY{}, levelX{};
    for (int k = 1; k <= kLevelSlots; ++k) {
        const double ratio = m_elements[k].dRatio;
        levelY[k - 1] = AddPixels(p.b.y, (upward ? -1.0 : 1.0) * p.dY * ratio);
        levelX[k - 1] = levelY[k - 1] == kNoPixel ? kNoPixel : TruncateToInt32((levelY[k - 1] - intercept) / slope);
    }
    const int left = p.c.x;
    const int right = farthestLevelEnd(p.c.x + 2 * p.dX, levelX);
    LevelTextMemory memory;
    for (int k = 1; k < m_nElementCount && k <= kLevelSlots; ++k) {
        if (levelY[k - 1] != kNoPixel)
            drawProjectionLevel(dc, k, levelY[k - 1], left, right, !upward, p, memory);
    }
    dc->setPen(previousPen);
}
