// The Fibonacci target: three anchors joined from left to right, a dotted projection of
// twice the first leg's height from the third, and target levels at multiples of the first
// leg measured from the third anchor.
#include "ChartPaint/ANALDraw.h"
#include "LevelRules.h"

#include "ChartKernel/ValueFormat.h"
#include "platform/GdiPen.h"

#include <QPainter>

#include <array>
#include <cmath>
#include <cstdlib>

namespace {

// The anchors 0, 1, 2 in the order the tool joins them, left to right; ties keep the
// order of the clicks as far as the first two anchors decide it.
std::array<int, 3> TargetOrder(int x1, int x2, int x3)
{
    if (x1 < x2) {
        if (x3 <= x1)
            return {2, 0, 1};
        if (x2 <= x3)
            return {0, 1, 2};
        return {0, 2, 1};
    }
    if (x1 < x3)
        return {1, 0, 2};
    if (x3 < x2)
        return {2, 1, 0};
    return {1, 2, 0};
}

} // namespace

void CANALDraw::DrawFiboTarget(QPainter* dc)
{
    const std::array<int, 3> order = TargetOrder(m_ptDataPoint[0].x, m_ptDataPoint[1].x, m_ptDataPoint[2].x);
    const CPoint s1 = m_ptDataPoint[order[0]], s2 = m_ptDataPoint[order[1]], s3 = m_ptDataPoint[order[2]];
    const double w1 = m_dDataYValue[order[0]], w2 = m_dDataYValue[order[1]], w3 = m_dDataYValue[order[2]];
    ANALToolPane* pane = m_pParentBlock;
    const int decimals = pane ? pane->GetBlockFirstFloatPoint(m_nBlockIndex) : 0;
    const auto pointLabel = [&](CPoint at, double value) {
        if (m_nLeftRatio != 1)
            return;
        const QString text = GetYPacketStringOfFormat(value, decimals, 1);
        const CSize size = GetTextExtent(dc, text);
        drawLabel(dc, CRect(at.x - size.cx - 1, at.y - size.cy / 2, at.x - 1, at.y + size.cy / 2), text, 0);
    };
    {
        const ANALPenScope pen(dc, levelPen(0));
        Line(dc, s1, s2);
        m_pANALElement->AddToolElement(s1, s2, 1, ANAL_SHAPE_POLYLINE, ANAL_EXTEND_NONE);
        pointLabel(s2, w2);
        pointLabel(s1, w1);
        Line(dc, s2, s3);
        m_pANALElement->AddToolElement(s2, s3, 1, ANAL_SHAPE_POLYLINE, ANAL_EXTEND_NONE);
        pointLabel(s3, w3);
    }

    const int w = std::abs(s3.x - s1.x);
    const int h = std::abs(s2.y - s1.y);
    if (h <= 1 && w <= 1)
        return;
    // The levels run from S3 towards the side S2 lies on.
    const bool upward = s2.y < s3.y;
    {
        // The projection keeps the stored colour, whatever the draw mode.
        const ANALPenScope pen(dc, MakePen(PS_DOT, 1, m_elements[0].crColor));
        const std::optional<int> top = ANALOffsetPixel(s3.y, upward ? -2.0 * h : 2.0 * h);
        if (top) {
            Line(dc, CPoint(s3.x, *top), s3);
            m_pANALElement->AddToolElement(CPoint(s3.x, *top), s3, 1, ANAL_SHAPE_POLYLINE, ANAL_EXTEND_NONE);
        }
    }

    const bool log = pane && pane->IsBlockScaleLog(m_nBlockIndex) == 1;
    ANALLabelRun run(s2.y > s3.y, false);
    const std::optional<int> right = ANALOffsetPixel(s3.x, w);
    // Entry 0 is the pen of the polyline, never a level.
    ForEachShownANALLevel(*this, 1, [&](int i, double r) {
        const double value = w3 + r * (w2 - w1);
        // A ratio that is no number has no level: its label stands at S3's height.
        std::optional<int> level;
        if (IsANALLevelRatio(r)) {
            if (!log)
                level = ANALOffsetPixel(s3.y, upward ? -(h * r) : h * r);
            else if (std::isfinite(value)) // a value the scale cannot place comes back far out
                level = ANALOffsetPixel(pane->CalcYPos(m_nBlockIndex, value), 0.0);
            if (!level || !right)
                return;
        }
        const int y = level ? *level : s3.y;
        if (level) {
            const ANALPenScope pen(dc, levelPen(i));
            const CPoint a(s3.x, y), b(*right, y);
            if (m_nRightExtend == 0) {
                Line(dc, a, b);
                m_pANALElement->AddToolElement(a, b, 1, ANAL_SHAPE_POLYLINE, ANAL_EXTEND_NONE);
            } else if (m_nRightExtend == 1) {
                LineExtEnd(dc, a, b);
                m_pANALElement->AddToolElement(a, b, 1, ANAL_SHAPE_POLYLINE, ANAL_EXTEND_SECOND);
            }
        }
        if (m_nRightValue != 1)
            return;
        const QString valueText = GetYPacketStringOfFormat(level ? value : CHART_EMPTY_VALUE, decimals, 1);
        const QString text = QStringLiteral("%1(%2)").arg(valueText, ANALRatioText(r));
        const CSize size = GetTextExtent(dc, text);
        const CRect rect(s3.x + 3, y - size.cy - 1, s3.x + 3 + size.cx, y - 1);
        if (run.Admit(rect.top, rect.bottom))
            drawLabel(dc, rect, text, 0);
    });
}
