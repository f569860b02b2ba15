// The cross line (date, change and value labels) and the extended cross, whose second
// point is joined to the first and labelled with the distance in bars and in value.
#include "ChartPaint/ANALDraw.h"

#include "ChartKernel/ValueFormat.h"
#include "platform/GdiPen.h"
#include "platform/GdiText.h"

#include <QPainter>

#include <cmath>
#include <cstdlib>

namespace {

// The second point through which a cross's lines are extended both ways.
constexpr int kCrossDirection = 10;
// Half the size of the small cross at the extended cross's second point.
constexpr int kSmallCrossHalf = 20;

} // namespace

// The change of first against second, in percent of second: 110 against 100 gives "+10.00%", 90
// against 100 gives "-10.00%". Equality is tested before the zero divisor, so two zeros read
// "0.00%" and only a non-zero first over zero reads "N/A%". The sign is part of the format, which
// is why the difference is taken absolute.
QString CANALDraw::changeText(double first, double second)
{
    if (first == second)
        return QStringLiteral("0.00%");
    if (second == 0.0)
        return QStringLiteral("N/A%");
    const double percent = std::abs(first - second) / second * 100.0;
    return QString::asprintf(first > second ? "+%.2f%%" : "-%.2f%%", percent);
}

// White stands in when the tool has no block, so the colour calculations can run without one.
COLORREF CANALDraw::paneBackground() const
{
    return m_pParentBlock ? m_pParentBlock->GetBlockBGColor() : 0xFFFFFF;
}

// Both colours handed on derive from the pane's background. They are the same except on black,
// where the first becomes white.
void CANALDraw::drawXorLabel(QPainter* dc, CRect rect, QString text, UINT format)
{
    const COLORREF background = paneBackground();
    DrawTranspText(dc, rect, text, format, background == 0 ? 0xFFFFFF : background, background, 0);
}

// Only an unselected cross in copy mode gets the ordinary label; a selected one, or one in another
// draw mode, gets the background-derived colours.
void CANALDraw::drawCrossLabel(QPainter* dc, CRect rect, const QString& text, UINT format)
{
    if (m_nDrawMode == ANAL_DRAW_COPY && !m_bANALSelected)
        drawLabel(dc, rect, text, format);
    else
        drawXorLabel(dc, rect, text, format);
}

// Draws with the pen already selected and reports whether the horizontal line was drawn, so that
// callers can drop the value labels that belong to it. The vertical line is drawn in either case.
bool CANALDraw::drawCrossLines(QPainter* dc)
{
    const CPoint point = m_ptDataPoint[0];
    // With the whole-height option the cross shows over every block; its horizontal line
    // belongs to its own block only.
    const int block = m_pParentBlock ? m_pParentBlock->GetChtBlockIndex(point, 0) : -1;
    // A tool of block 0 whose point lies in block 2 loses its horizontal line if the option is on.
    // A negative index, from a point in no block or a missing parent, keeps it.
    const bool horizontal = !(m_nFullRegExtend == 1 && block >= 0 && block != m_nBlockIndex);
    if (horizontal) {
        const CPoint right(point.x + kCrossDirection, point.y);
        LineExtBoth(dc, point, right);
        m_pANALElement->AddToolElement(point, right, 1, ANAL_SHAPE_POLYLINE, ANAL_EXTEND_BOTH);
    }
    const CPoint below(point.x, point.y + kCrossDirection);
    LineExtBoth(dc, point, below);
    m_pANALElement->AddToolElement(point, below, 1, ANAL_SHAPE_POLYLINE, ANAL_EXTEND_BOTH);
    return horizontal;
}

void CANALDraw::DrawLineCross(QPainter* dc)
{
    // Comes before the test for a block: without one the lines still appear and only the labels,
    // which need its dates and number format, are left out.
    const bool horizontal = drawCrossLines(dc);
    if (!m_pParentBlock)
        return;
    const CPoint point = m_ptDataPoint[0];
    if (m_nLeftRatio == 1) {
        const QString text = m_pParentBlock->GetXDateString(m_nDataXIndex[1]);
        const CSize size = GetTextExtent(dc, text);
        CRect rect(point.x + 1, m_rcANALRegion.bottom - size.cy - 1, point.x + size.cx + 1, m_rcANALRegion.bottom - 1);
        // The date sits right of the line and flips to the left when it would reach the pane's
        // edge. With the edge at 400, a line at 370 and a text 40 wide, 411 is too far, so the
        // label spans 329 to 369.
        if (point.x + size.cx + 1 >= m_rcANALRegion.right) {
            rect.left = point.x - size.cx - 1;
            rect.right = point.x - 1;
        }
        drawCrossLabel(dc, rect, text, DT_RIGHT);
    }
    const double first = m_dDataYValue[0];
    const double second = m_dDataYValue[1];
    // Both labels stand on the horizontal line, so they go when it does. An empty value stops them
    // before it can enter the percentage.
    if (m_nRightValue != 1 || !horizontal || first == CHART_EMPTY_VALUE || second == CHART_EMPTY_VALUE)
        return;
    const QString change = changeText(first, second);
    const CSize changeSize = GetTextExtent(dc, change);
    // The rectangle reaches from the pane's left edge past the line and is wider than the text;
    // left alignment keeps the text at the edge.
    const CRect changeRect(m_rcANALRegion.left + 1, point.y - changeSize.cy - 1, point.x + 1 + changeSize.cx,
                           point.y + 1);
    drawCrossLabel(dc, changeRect, change, DT_LEFT);
    const QString value = GetYPacketStringOfFormat(first, m_pParentBlock->GetBlockFirstFloatPoint(m_nBlockIndex), 1);
    const CSize valueSize = GetTextExtent(dc, value);
    drawCrossLabel(dc,
                   CRect(m_rcANALRegion.right - valueSize.cx - 1, point.y - valueSize.cy - 1, m_rcANALRegion.right - 1,
                         point.y + 1),
                   value, DT_RIGHT);
}

void CANALDraw::DrawLineCross_EX(QPainter* dc)
{
    const COLORREF background = paneBackground();
    const tagANALElementProperty& crossPen = m_elements[0];
    const tagANALElementProperty& secondPen = m_elements[1];
    const QPen previousPen = dc->pen();
    // Must precede drawCrossLines, which selects no pen of its own. The pen held on entry is put
    // back at the end, and there is no early return in between.
    dc->setPen(MakePen(crossPen.nStyle, crossPen.nWidth, ChangeANALColor(crossPen.crColor, background, 0)));
    const bool horizontal = drawCrossLines(dc);

    const CPoint first = m_ptDataPoint[0];
    const CPoint second = m_ptDataPoint[1];
    const int decimals = m_pParentBlock ? m_pParentBlock->GetBlockFirstFloatPoint(m_nBlockIndex) : 0;
    const double firstValue = m_dDataYValue[0];
    const double secondValue = m_dDataYValue[1];
    if (m_nRightValue == 1 && horizontal && firstValue != CHART_EMPTY_VALUE) {
        const QString text = GetYPacketStringOfFormat(firstValue, decimals, 1);
        const CSize size = GetTextExtent(dc, text);
        drawCrossLabel(dc, CRect(first.x + 1, first.y - size.cy - 1, first.x + 1 + size.cx, first.y - 1), text,
                       DT_RIGHT);
    }
    // With both points on the same pixel there is no distance to show, so the connector, the small
    // cross and its label are all skipped.
    if (!(second == first)) {
        // The connector keeps the stored colour: a dotted line shows on any pane.
        dc->setPen(MakePen(PS_DOT, 1, secondPen.crColor));
        Line(dc, second, first);
        dc->setPen(MakePen(secondPen.nStyle, secondPen.nWidth, ChangeANALColor(secondPen.crColor, background, 0)));
        Line(dc, second.x - kSmallCrossHalf, second.y, second.x + kSmallCrossHalf, second.y);
        Line(dc, second.x, second.y - kSmallCrossHalf, second.x, second.y + kSmallCrossHalf);
        if (m_nLeftRatio == 1 && secondValue != CHART_EMPTY_VALUE) {
            // With no first value the distance stays blank, while the bar count and the second
            // value are still shown.
            const QString distance = firstValue == CHART_EMPTY_VALUE
                                         ? QString()
                                         : GetYPacketStringOfFormat(std::abs(secondValue - firstValue), decimals, 1);
            // Bars 12 and 7 give 5, whichever point comes first; the indices are widened before
            // subtracting so that the difference cannot overflow. The two texts go in through one
            // arg call, so neither is searched for place markers.
            const QString text = QStringLiteral(" #%1 / %2 / %3")
                                     .arg(std::llabs(static_cast<long long>(m_nDataXIndex[0]) - m_nDataXIndex[1]))
                                     .arg(distance, GetYPacketStringOfFormat(secondValue, decimals, 1));
            const CSize size = GetTextExtent(dc, text);
            drawCrossLabel(dc, CRect(second.x + 1, second.y - size.cy - 1, second.x + 1 + size.cx, second.y - 1), text,
                           DT_RIGHT);
        }
    }
    dc->setPen(previousPen);
}
