// The horizontal line at a price (change and value labels, the price alert) and the
// vertical line at a bar (its date).
#include "ChartPaint/ANALDraw.h"

#include "ChartKernel/ValueFormat.h"
#include "platform/GdiText.h"

// Draws a level line with its labels and price alert, and an upright line with its date. A level
// line outside the pane's height returns at once, so it has neither labels nor an alert check.
// Otherwise the line and labels come first, and the order text and the alert follow only while
// orderAlertArmed agrees. The upright line is extended both ways through its two points and needs
// a block only for the date.
void CANALDraw::DrawLineHorz(QPainter* dc)
{
    const CPoint first = m_ptDataPoint[0];
    const CPoint second = m_ptDataPoint[1];
    if (first.y < m_rcANALRegion.top || first.y > m_rcANALRegion.bottom)
        return;
    Line(dc, first, second);
    const int decimals = m_pParentBlock ? m_pParentBlock->GetBlockFirstFloatPoint(m_nBlockIndex) : 0;
    const double firstValue = m_dDataYValue[0];
    const double secondValue = m_dDataYValue[1];
    if (m_nLeftRatio == 1) {
        // Without a second value to compare with, the left label shows the line's own value
        // instead of a change.
        const QString text = secondValue == CHART_EMPTY_VALUE ? GetYPacketStringOfFormat(firstValue, decimals, 1)
                                                              : changeText(firstValue, secondValue);
        const CSize size = GetTextExtent(dc, text);
        drawLabel(dc, CRect(m_rcANALRegion.left + 1, first.y - size.cy - 1, first.x + size.cx + 1, first.y + 1), text,
                  DT_LEFT);
    }
    if (m_nRightValue == 1 && firstValue != CHART_EMPTY_VALUE) {
        const QString text = GetYPacketStringOfFormat(firstValue, decimals, 1);
        const CSize size = GetTextExtent(dc, text);
        drawLabel(dc,
                  CRect(m_rcANALRegion.right - size.cx - 1, first.y - size.cy - 1, m_rcANALRegion.right - 1,
                        first.y + 1),
                  text, DT_RIGHT);
    }

    bool onLastBar = false;
    if (!orderAlertArmed(onLastBar))
        return;
    // The order text goes towards the pane's middle, so that it stays inside near either edge. In
    // a pane from 0 to 300, a line at y 100 has it start at 103, below the line; a line at y 200
    // has it end at 200, above.
    const bool upperHalf = first.y < (m_rcANALRegion.top + m_rcANALRegion.bottom) / 2;
    drawOrderText(dc, [&](CSize size) {
        CRect rect;
        // Centred between the line's two points: for x 100 and 300 and a text 40 wide, the left
        // edge is 200 - 20 + 1 = 181.
        rect.left = (first.x + second.x) / 2 - size.cx / 2 + 1;
        rect.right = rect.left + size.cx + 1;
        rect.top = upperHalf ? first.y + 3 : first.y - size.cy - 1;
        rect.bottom = upperHalf ? rect.top + size.cy : first.y;
        return rect;
    });
    // The line's value is its own price, which its order request carries.
    if (firstValue != CHART_EMPTY_VALUE)
        FireANALPriceAlert(m_pParentBlock->GetLastRealClose(), m_pParentBlock->GetLastClose(), firstValue,
                           *m_pParentBlock);
}

void CANALDraw::DrawLineVert(QPainter* dc)
{
    const CPoint first = m_ptDataPoint[0];
    LineExtBoth(dc, first, m_ptDataPoint[1]);
    if (m_nLeftRatio != 1 || !m_pParentBlock)
        return;
    const QString text = m_pParentBlock->GetXDateString(m_nDataXIndex[0]);
    const CSize size = GetTextExtent(dc, text);
    CRect rect(first.x + 1, m_rcANALRegion.bottom - size.cy - 1, first.x + size.cx + 1, m_rcANALRegion.bottom - 1);
    // A date that would pass the right edge moves to the line's left: with the edge at 400, a line
    // at 370 and a width of 30 reach 401, so the label spans 339 to 369.
    if (first.x + size.cx + 1 > m_rcANALRegion.right) {
        rect.left = first.x - size.cx - 1;
        rect.right = first.x - 1;
    }
    drawLabel(dc, rect, text, DT_RIGHT);
}
