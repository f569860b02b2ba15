// The retracement tools: level lines at fractions of the move between two anchors, with
// ratio labels left of the move and value labels right of it (horizontal), or ratio labels
// at the pane's bottom (vertical). A label that would reach into the previous one is left
// out; its line stays.
#include "ChartPaint/ANALDraw.h"
#include "LevelRules.h"

#include "ChartKernel/ValueFormat.h"
#include "platform/GdiPen.h"

#include <QPainter>

#include <algorithm>
#include <cstdlib>

QPen CANALDraw::levelPen(int entry) const
{
    const tagANALElementProperty& e = m_elements[entry];
    const COLORREF background = m_pParentBlock ? m_pParentBlock->GetBlockBGColor() : 0xFFFFFF;
    return MakePen(e.nStyle, e.nWidth, ChangeANALColor(e.crColor, background, 0));
}

void CANALDraw::drawRetraceTrend(QPainter* dc)
{
    if (m_nDrawMode == ANAL_DRAW_COPY && m_bANALSelected != 1)
        return;
    const ANALPenScope pen(dc, levelPen(0));
    Line(dc, m_ptDataPoint[0], m_ptDataPoint[1]);
    m_pANALElement->AddToolElement(m_ptDataPoint[0], m_ptDataPoint[1], 1, ANAL_SHAPE_POLYLINE, ANAL_EXTEND_NONE);
}

void CANALDraw::DrawFiboHRetrace(QPainter* dc)
{
    drawHorzRetrace(dc, false);
}

void CANALDraw::DrawGannRetrace(QPainter* dc)
{
    drawHorzRetrace(dc, true);
}

void CANALDraw::drawHorzRetrace(QPainter* dc, bool gann)
{
    const CPoint p1 = m_ptDataPoint[0];
    const CPoint p2 = m_ptDataPoint[1];
    const int dx = p2.x - p1.x;
    const int dy = p2.y - p1.y;
    // The Gann retracement keeps its levels on a tool one pixel wide.
    if ((!gann && std::abs(dx) <= 1) || std::abs(dy) <= 1)
        return;
    drawRetraceTrend(dc);

    ANALToolPane* pane = m_pParentBlock;
    const int decimals = pane ? pane->GetBlockFirstFloatPoint(m_nBlockIndex) : 0;
    const bool log = !gann && pane && pane->IsBlockScaleLog(m_nBlockIndex) == 1;
    const double v1 = m_dDataYValue[0];
    const double v2 = m_dDataYValue[1];
    const double range = std::fabs(v2 - v1);
    const int minX = std::min(p1.x, p2.x);
    const int maxX = std::max(p1.x, p2.x);
    // The levels run down the screen as the ratio grows when P1 is the lower anchor.
    const bool downward = p1.y > p2.y;
    ANALLabelRun ratioRun(downward, true);
    ANALLabelRun valueRun(downward, true);

    ForEachShownANALLevel(*this, 0, [&](int i, double r) {
        const bool hasRatio = IsANALLevelRatio(r);
        const double value = gann ? v2 + r * (v1 - v2) : (v1 > v2 ? v2 + r * range : v2 - r * range);
        // A ratio that is no number has no level: its "N/A%" label stands where ratio 0
        // would be.
        std::optional<int> level;
        if (hasRatio) {
            if (!log)
                level = ANALOffsetPixel(p2.y, -(dy * r));
            else if (std::isfinite(value)) // a value the scale cannot place comes back far out
                level = ANALOffsetPixel(pane->CalcYPos(m_nBlockIndex, value), 0.0);
            if (!level)
                return;
        }
        const int y = level ? *level : p2.y;

        if (level) {
            const ANALPenScope pen(dc, levelPen(i));
            const CPoint a(p1.x, y), b(p2.x, y);
            if (m_nLeftExtend == 0 && m_nRightExtend == 0) {
                Line(dc, a, b);
                m_pANALElement->AddToolElement(a, b, 1, ANAL_SHAPE_POLYLINE, ANAL_EXTEND_NONE);
            } else if (m_nLeftExtend == 1 && m_nRightExtend == 1) {
                LineExtBoth(dc, a, b);
                m_pANALElement->AddToolElement(a, b, 1, ANAL_SHAPE_POLYLINE, ANAL_EXTEND_BOTH);
            } else if (m_nLeftExtend == 1) {
                LineExtStart(dc, CPoint(minX, y), CPoint(maxX, y));
                m_pANALElement->AddToolElement(CPoint(minX, y), CPoint(maxX, y), 1, ANAL_SHAPE_POLYLINE,
                                               ANAL_EXTEND_FIRST);
            } else if (m_nRightExtend == 1) {
                LineExtStart(dc, CPoint(maxX, y), CPoint(minX, y));
                m_pANALElement->AddToolElement(CPoint(maxX, y), CPoint(minX, y), 1, ANAL_SHAPE_POLYLINE,
                                               ANAL_EXTEND_FIRST);
            }
        }

        if (m_nLeftRatio == 1) {
            const QString text = ANALRatioText(r);
            const CSize size = GetTextExtent(dc, text);
            const CRect rect = m_nLeftExtend == 1
                                   ? CRect(minX - size.cx - 1, y - size.cy - 1, minX - 1, y - 1)
                                   : CRect(minX - size.cx - 1, y - size.cy / 2, minX - 1, y + size.cy / 2);
            // A level whose ratio label is left out loses its value label as well.
            if (!ratioRun.Admit(rect.top, rect.bottom))
                return;
            drawLabel(dc, rect, text, 0);
        }
        if (m_nRightValue == 1 && level && std::isfinite(value)) {
            const QString text = GetYPacketStringOfFormat(value, decimals, 1);
            const CSize size = GetTextExtent(dc, text);
            const CRect rect = m_nRightExtend == 1
                                   ? CRect(maxX + 1, y - size.cy - 1, maxX + 1 + size.cx, y - 1)
                                   : CRect(maxX + 1, y - size.cy / 2, maxX + 1 + size.cx, y + size.cy / 2);
            if (valueRun.Admit(rect.top, rect.bottom))
                drawLabel(dc, rect, text, 0);
        }
    });
}

void CANALDraw::DrawFiboVRetrace(QPainter* dc)
{
    const CPoint p1 = m_ptDataPoint[0];
    const CPoint p2 = m_ptDataPoint[1];
    const int dx = p2.x - p1.x;
    if (std::abs(dx) <= 1)
        return;
    drawRetraceTrend(dc);

    // Ratio 0 stands at P1 and ratio 1 at P2; the labels follow the lines.
    ANALLabelRun run(p1.x <= p2.x, false);
    ForEachShownANALLevel(*this, 0, [&](int i, double r) {
        const bool hasRatio = IsANALLevelRatio(r);
        std::optional<int> level;
        if (hasRatio) {
            level = ANALOffsetPixel(p1.x, dx * r);
            if (!level)
                return;
        }
        const int x = level ? *level : p1.x;
        if (level && p1.y != p2.y) {
            const ANALPenScope pen(dc, levelPen(i));
            LineExtBoth(dc, CPoint(x, p1.y), CPoint(x, p2.y));
            m_pANALElement->AddToolElement(CPoint(x, p1.y), CPoint(x, p2.y), 1, ANAL_SHAPE_POLYLINE, ANAL_EXTEND_BOTH);
        }
        if (m_nLeftRatio != 1)
            return;
        const QString text = ANALRatioText(r);
        const CSize size = GetTextExtent(dc, text);
        const int bottom = m_rcANALRegion.bottom;
        const CRect rect(x - size.cx / 2 - 1, bottom - size.cy - 1, x - 1 + size.cx / 2, bottom - 1);
        if (run.Admit(rect.left, rect.right))
            drawLabel(dc, rect, text, 0);
    });
}
