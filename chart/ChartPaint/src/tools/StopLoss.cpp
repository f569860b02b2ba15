// The target-return and stop-loss tools: a cross through the clicked point and the levels
// at fixed percentages around the close of its bar (the base), with the bar's date, the
// change to the point and the levels' percentages and values.
#include "ChartPaint/ANALDraw.h"
#include "KeptPenAndBrush.h"

#include "platform/GdiText.h"

#include <QPainter>

#include <cmath>

namespace {

constexpr int kDirectionStep = 10;

// The change from the base to the point's value, over the base.
QString changeFromBase(double base, double value)
{
    if (base == value)
        return QStringLiteral("0.00%");
    if (base == 0.0)
        return QStringLiteral("N/A%");
    const double percent = std::abs((base - value) / base) * 100.0;
    return QString::asprintf(base > value ? "-%.2f%%" : "+%.2f%%", percent);
}

} // namespace

void CANALDraw::DrawStatTarget(QPainter* dc)
{
    drawStopLevels(dc, true);
}

void CANALDraw::DrawStatStopLoss(QPainter* dc)
{
    drawStopLevels(dc, false);
}

void CANALDraw::drawStopLevels(QPainter* dc, bool target)
{
    const double base = m_dDataYValue[1];
    if (base == CHART_EMPTY_VALUE)
        return;
    const KeptPenAndBrush kept(dc);
    const CPoint p0 = m_ptDataPoint[0];
    const double value = m_dDataYValue[0];
    const int left = m_rcANALRegion.left;
    const int right = m_rcANALRegion.right;
    const auto inBlock = [&](CPoint point) {
        return !m_pParentBlock || m_pParentBlock->GetChtBlockIndex(point, 0) == m_nBlockIndex;
    };
    const auto horizontal = [&](CPoint point) {
        const CPoint next(point.x + kDirectionStep, point.y);
        LineExtBoth(dc, point, next);
        m_pANALElement->AddToolElement(point, next, 0, ANAL_SHAPE_POLYLINE, ANAL_EXTEND_BOTH);
    };
    // The target-return tool hides the point's line and labels with its first entry.
    const bool pointShown = !target || m_elements[0].nShow == 1;
    const bool pointInBlock = inBlock(p0);

    dc->setPen(entryPen(0));
    if (pointInBlock && pointShown)
        horizontal(p0);
    const CPoint below(p0.x, p0.y + kDirectionStep);
    LineExtBoth(dc, p0, below);
    m_pANALElement->AddToolElement(p0, below, 0, ANAL_SHAPE_POLYLINE, ANAL_EXTEND_BOTH);
    dc->setPen(kept.pen());

    if (m_nLeftRatio == 1 && pointShown) {
        if (m_pParentBlock) {
            const QString date = m_pParentBlock->GetXDateString(m_nDataXIndex[0]);
            const CSize size = GetTextExtent(dc, date);
            const int bottom = m_rcANALRegion.bottom;
            drawLabel(dc, CRect(p0.x + 1, bottom - size.cy - 1, p0.x + 1 + size.cx, bottom - 1), date, DT_RIGHT);
        }
        if (pointInBlock) {
            const QString change = changeFromBase(base, value);
            const CSize size = GetTextExtent(dc, change);
            const CRect rect(left + 1, p0.y - size.cy - 1, p0.x + 1 + size.cx, p0.y + 1);
            // The target's change label is always laid over the picture by XOR.
            const int drawMode = m_nDrawMode;
            if (target)
                m_nDrawMode = ANAL_DRAW_NOT_XOR;
            drawLabel(dc, rect, change, DT_LEFT);
            m_nDrawMode = drawMode;

            const QString text = valueText(value);
            const CSize valueSize = GetTextExtent(dc, text);
            drawLabel(dc, CRect(right - valueSize.cx - 1, p0.y - valueSize.cy - 1, right - 1, p0.y + 1), text,
                      DT_RIGHT);
        }
    }

    const struct {
        int entry;
        int row;
        const char* format;
    } levels[] = {{1, 2, "-%.2f%%"}, {2, 1, "%.2f%%"}, {3, 3, "+%.2f%%"}};
    for (const auto& level : levels) {
        const tagANALElementProperty& line = m_elements[level.entry];
        if (line.nShow == 0)
            continue;
        const CPoint at(p0.x, m_ptDataPoint[level.row].y);
        if (!inBlock(at))
            continue;
        dc->setPen(entryPen(level.entry));
        horizontal(at);
        dc->setPen(kept.pen());
        if (m_nRightValue != 1)
            continue;
        const double ratio = line.dRatio;
        const QString percent =
            ratio == CHART_EMPTY_VALUE ? QStringLiteral("N/A%") : QString::asprintf(level.format, std::abs(ratio) * 100.0);
        const CSize size = GetTextExtent(dc, percent);
        drawLabel(dc, CRect(left + 1, at.y - size.cy - 1, p0.x + 1 + size.cx, at.y + 1), percent, DT_LEFT);
        // A level without a ratio has no value.
        if (ratio == CHART_EMPTY_VALUE)
            continue;
        const QString text = valueText(base * ratio + base);
        const CSize valueSize = GetTextExtent(dc, text);
        drawLabel(dc, CRect(right - valueSize.cx - 1, at.y - valueSize.cy - 1, right - 1, at.y + 1), text, DT_RIGHT);
    }
}
