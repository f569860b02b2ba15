// The price range tool (an L of two arrows from a corner to both points, labelled with the
// average, the change and the bar count) and the price difference tool (a span between two
// price levels with its difference, rise and fall).
#include "ChartPaint/ANALDraw.h"
#include "MeasureSupport.h"

#include "ChartKernel/ValueFormat.h"
#include "ChartKernel/ValueRules.h"
#include "platform/GdiText.h"

#include <algorithm>
#include <cmath>

namespace {

// A point one pixel from p along one axis: where an arrowhead's base lies.
CPoint arrowBaseSide(CPoint p, int dx, int dy)
{
    return CPoint(p.x + dx, p.y + dy);
}

} // namespace

// Runs horizontally from the first point to a corner level with it at the second point's x, then
// vertically to the second. These lines need only the two points; the repeat needs the pane, and
// the labels need both the pane and m_nLeftRatio at 1.
void CANALDraw::DrawDiffCross(QPainter* dc)
{
    const CPoint first = m_ptDataPoint[0];
    const CPoint second = m_ptDataPoint[1];
    if (first == second)
        return;
    const CPoint corner(second.x, first.y);
    drawMeasureSegment(dc, first, corner);
    // The base lies on the arm itself, so the head points away from the corner: with the second
    // point to the right, the base is one pixel right of the first and the head points left.
    drawMeasureArrow(dc, first, arrowBaseSide(first, second.x >= first.x ? 1 : -1, 0));
    drawMeasureSegment(dc, corner, second);
    drawMeasureArrow(dc, second, arrowBaseSide(second, 0, second.y < first.y ? 1 : -1));

    if (m_nRightValue == 1 && m_pParentBlock) {
        const int n = std::abs(m_nDataXIndex[0] - m_nDataXIndex[1]);
        // The sign carries the repeat on in the drawing direction. Indexes 10 and 15 give d = 5
        // and a repeat from bar 15 to 20; 15 and 10 give d = -5 and one from bar 10 to 5.
        const int d = first.x <= second.x ? n : -n;
        const CPoint a(m_pParentBlock->CalcXCenter_EquiItem(m_nDataXIndex[0] + d), first.y);
        const CPoint b(m_pParentBlock->CalcXCenter_EquiItem(m_nDataXIndex[1] + d), first.y);
        drawMeasureSegment(dc, a, b);
        drawMeasureArrow(dc, b, arrowBaseSide(b, b.x < a.x ? 1 : -1, 0));
    }

    if (m_nLeftRatio != 1 || !m_pParentBlock)
        return;
    SetChtDCFont(dc, m_textFont.strFontName, m_textFont.nFontSize, m_textFont.nFontWeight, m_textFont.nFontItalic);
    const COLORREF textColor = m_pParentBlock->GetBlockTextColor();
    const double a = m_dDataYValue[0];
    const double b = m_dDataYValue[1];
    const int pointDigits = m_pParentBlock->GetBlockFloatPoint(first);
    const int digits = pointDigits < 0 ? m_pParentBlock->GetBlockFirstFloatPoint(m_nBlockIndex) : pointDigits;
    const QString range = GetYPacketStringOfFormat(a, digits, 1) + QStringLiteral("~") + GetYPacketStringOfFormat(b, digits, 1);
    const bool known = a != CHART_EMPTY_VALUE && b != CHART_EMPTY_VALUE;
    // A missing value keeps the plain colour, because comparing the empty marker would yield a
    // meaningless rise or fall.
    const COLORREF changeColor = !known || a == b ? textColor : (b > a ? ANAL_RISE_COLOR : ANAL_FALL_COLOR);
    const QString changeText =
        a == b ? QStringLiteral("0.00%") : GetANALPercentText(b > a ? "+%.2f%%" : "-%.2f%%", b, a, std::abs(a));
    // The average is not worked out here; m_dDataYValue[2] must already hold it. The last row
    // counts both end bars, so indexes 10 and 15 give 6.
    const struct {
        QString text;
        COLORREF color;
    } lines[3] = {
        {QStringLiteral("평균값:") + GetYPacketStringOfFormat(m_dDataYValue[2], 2, 1), textColor},
        {range + QStringLiteral("(") + changeText + QStringLiteral(")"), changeColor},
        {QString::number(std::abs(m_nDataXIndex[1] - m_nDataXIndex[0]) + 1), textColor},
    };
    const int height = GetTextHeight(dc, QStringLiteral("아"));
    // The rows go inside the angle of the L: below the horizontal arm when the second point is
    // lower, above it otherwise. For first.y 200 and rows 12 high, the top is 200 - 36 - 5 = 159
    // and the last row ends at 197.
    int top = first.y < second.y ? first.y + 5 : first.y - 3 * height - 5;
    for (const auto& line : lines) {
        const CSize size = GetTextExtent(dc, line.text);
        CRect rect(second.x - 3 - size.cx, top, second.x - 3, top + size.cy);
        if (second.x < first.x)
            rect = CRect(second.x + 6, top, second.x + 6 + size.cx, top + size.cy);
        drawMeasureLabel(dc, rect, line.text, DT_LEFT, line.color);
        top = rect.bottom + 1;
    }
    SetChtDCOldFont(dc);
}

// Draws a vertical span at the second point's x, with horizontal legs reaching to the x held in
// points 2 and 3, which must be set beforehand. Nothing is drawn when both points lie right of the
// region.
void CANALDraw::DrawDiffValue(QPainter* dc)
{
    const CPoint first = m_ptDataPoint[0];
    const CPoint second = m_ptDataPoint[1];
    if (first == second || (first.x > m_rcANALRegion.right && second.x > m_rcANALRegion.right))
        return;
    const int x = second.x;
    const int top = std::min(first.y, second.y);
    const int bottom = std::max(first.y, second.y);
    const int n = bottom - top;
    // Point 2 holds the leg end of the first point and point 3 that of the second, so the ends
    // swap when the first point is the lower one.
    const int topEnd = first.y <= second.y ? m_ptDataPoint[2].x : m_ptDataPoint[3].x;
    const int bottomEnd = first.y <= second.y ? m_ptDataPoint[3].x : m_ptDataPoint[2].x;

    // The arrowhead at a leg's end, pointing away from the span; a leg of no length gets
    // a vertical one at the height the block gave.
    const auto legArrow = [&](int end, int y, CPoint placed, int reference) {
        if (end != x)
            drawMeasureArrow(dc, CPoint(end, y), arrowBaseSide(CPoint(end, y), end < x ? 1 : -1, 0));
        else
            drawMeasureArrow(dc, CPoint(x, placed.y), arrowBaseSide(CPoint(x, placed.y), 0, placed.x < reference ? 1 : -1));
    };
    drawMeasureSegment(dc, CPoint(x, top), CPoint(x, bottom));
    legArrow(topEnd, top, m_ptDataPoint[2], first.x);
    legArrow(bottomEnd, bottom, m_ptDataPoint[3], x);
    drawMeasureSegment(dc, CPoint(x, top), CPoint(topEnd, top));
    drawMeasureSegment(dc, CPoint(x, bottom), CPoint(bottomEnd, bottom));

    const double a = m_dDataYValue[0];
    const double b = m_dDataYValue[1];
    if (m_nRightValue == 1) {
        // The move once more beyond the second point: down when it fell, up when it rose.
        const bool down = b <= a;
        // With top 100 and bottom 140, n is 40: down runs from 140 to 180, up from 100 to 60.
        // Equal values take the down branch.
        const int from = down ? top + n : bottom - n;
        const int to = down ? bottom + n : top - n;
        drawMeasureSegment(dc, CPoint(x, from), CPoint(x, to));
        const int end = m_ptDataPoint[3].x;
        legArrow(end, to, m_ptDataPoint[3], x);
        drawMeasureSegment(dc, CPoint(x, to), CPoint(end, to));
    }

    if (m_nLeftRatio != 1 || !m_pParentBlock || (a == 0.0 && b == 0.0) || a == CHART_EMPTY_VALUE
        || b == CHART_EMPTY_VALUE)
        return;
    SetChtDCFont(dc, m_textFont.strFontName, m_textFont.nFontSize, m_textFont.nFontWeight, m_textFont.nFontItalic);
    const COLORREF textColor = m_pParentBlock->GetBlockTextColor();
    const int digits = m_pParentBlock->GetBlockFirstFloatPoint(m_nBlockIndex);
    // Rise and fall are both given whichever way the tool was drawn, each against its own starting
    // value: 100 and 125 make a rise of 25% and a fall of 20%.
    const QString texts[3] = {
        a == b ? QStringLiteral("0") : GetYPacketStringOfFormat(GetDiffValueOfFloat(b, a, digits, 0), digits, 1),
        GetANALPercentText("+%.2f%%", std::max(a, b), std::min(a, b), std::min(a, b)),
        GetANALPercentText("-%.2f%%", std::min(a, b), std::max(a, b), std::max(a, b)),
    };
    const COLORREF colors[3] = {textColor, ANAL_RISE_COLOR, ANAL_FALL_COLOR};
    int width = 0;
    for (const QString& text : texts)
        width = std::max(width, int(GetTextExtent(dc, text).cx));
    const double h = GetTextExtent(dc, texts[0]).cy;
    const int m = std::min(first.y, second.y) + std::abs(second.y - first.y) / 2;
    // Three rows centred on m. With m 200 and h 13 they span 181 to 194, 193 to 206 and 206 to
    // 219. The middle top is truncated after the subtraction, which keeps that row 13 high at the
    // price of a one-pixel overlap with the row above.
    const int tops[3] = {m - TruncateToInt32(1.5 * h), TruncateToInt32(m - 0.5 * h), m + TruncateToInt32(0.5 * h)};
    const int bottoms[3] = {m - TruncateToInt32(0.5 * h), m + TruncateToInt32(0.5 * h), m + TruncateToInt32(1.5 * h)};
    // Left of the first point, or right of it where the pane's left edge would cut it.
    const bool leftOfPoint = first.x - width - 3 > m_rcANALRegion.left;
    for (int i = 0; i < 3; ++i) {
        const CRect rect = leftOfPoint ? CRect(first.x - width - 3, tops[i], first.x - 3, bottoms[i])
                                       : CRect(first.x + 1, tops[i], first.x + 1 + width, bottoms[i]);
        drawMeasureLabel(dc, rect, texts[i], leftOfPoint ? DT_RIGHT : DT_LEFT, colors[i]);
    }
    SetChtDCOldFont(dc);
}
