// The price change line: a span between the bars of two points with a leg at each end,
// labelled with the bar count, the dates, the close change, the high-low range and the
// summed volume of the stretch.
#include "ChartPaint/ANALDraw.h"
#include "MeasureSupport.h"

#include "ChartKernel/ValueFormat.h"
#include "platform/GdiText.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

// Draws the span at the second point's height and a leg from each end to the y held in points 2
// and 3, which must be filled in beforehand. The first span needs only the points; the repeat and
// the labels need the pane, so without one the method stops after the first span.
void CANALDraw::DrawDiffTime(QPainter* dc)
{
    const CPoint first = m_ptDataPoint[0];
    const CPoint second = m_ptDataPoint[1];
    if (first == second)
        return;
    const bool reversed = second.x < first.x;
    const int left = std::min(first.x, second.x);
    const int right = std::max(first.x, second.x);
    const int n = std::abs(m_nDataXIndex[0] - m_nDataXIndex[1]);
    // Each point's leg stays with it, whichever side it is on.
    const int leftEnd = reversed ? m_ptDataPoint[3].y : m_ptDataPoint[2].y;
    const int rightEnd = reversed ? m_ptDataPoint[2].y : m_ptDataPoint[3].y;
    const int y = second.y;
    const auto legArrow = [&](int x, int end) {
        // The second argument is the arrowhead's base, one pixel back towards the span: with y 200
        // and end 150 the base is 151, so the head points up, away from the span.
        drawMeasureArrow(dc, CPoint(x, end), CPoint(x, end < y ? end + 1 : end - 1));
    };
    drawMeasureSegment(dc, CPoint(left, y), CPoint(right, y));
    legArrow(left, leftEnd);
    legArrow(right, rightEnd);
    drawMeasureSegment(dc, CPoint(left, y), CPoint(left, leftEnd));
    drawMeasureSegment(dc, CPoint(right, y), CPoint(right, rightEnd));
    ANALToolPane* pane = m_pParentBlock;
    if (!pane)
        return;
    if (m_nRightValue == 1) {
        // The same number of bars once more, always to the right of the first span.
        const int xa = pane->CalcXCenter_EquiItem(m_nDataXIndex[0] + n);
        // For indexes 10 and 15, n is 5 and the repeat runs from bar 15 to bar 20. Anchors drawn
        // right to left give the same two ends in swapped order, hence the min and max.
        const int xb = pane->CalcXCenter_EquiItem(m_nDataXIndex[1] + n);
        const int end = std::max(xa, xb);
        drawMeasureSegment(dc, CPoint(std::min(xa, xb), y), CPoint(end, y));
        legArrow(end, leftEnd);
        drawMeasureSegment(dc, CPoint(end, y), CPoint(end, leftEnd));
    }

    // The measures, by the bars under the two points.
    const int idx1 = pane->CalcXIdx(first.x) + pane->GetStartIndex();
    const int idx2 = pane->CalcXIdx(second.x) + pane->GetStartIndex();
    // Both end bars count, so bars 10 and 15 make 6.
    const int count = std::abs(idx2 - idx1) + 1;
    const int endIndex = pane->GetEndIndex();
    // The smaller index supplies the start value, so the direction follows the bars and not the
    // order in which the points were drawn. An anchor beyond the end index reads the value at that
    // index.
    const int i = std::min(std::min(m_nDataXIndex[0], m_nDataXIndex[1]), endIndex);
    const int j = std::min(std::max(m_nDataXIndex[0], m_nDataXIndex[1]), endIndex);
    const double start = pane->GetYPosValue(m_nBlockIndex, i);
    const double end = pane->GetYPosValue(m_nBlockIndex, j);
    const bool up = end > start;

    QStringList lines;
    // Each of these four options adds exactly one line when it is 1, so the other branch ends with
    // a list that is not empty, as lines.first() requires.
    if (m_nLeftRatio != 1 && m_nLeftExtend != 1 && m_nRightExtend != 1 && m_nFullRegExtend != 1) {
        lines << (up ? QStringLiteral("%1봉/▲") : QStringLiteral("%1봉▼")).arg(count);
    } else {
        const int pointDigits = pane->GetBlockFloatPoint(first);
        const int digits = pointDigits < 0 ? pane->GetBlockFirstFloatPoint(m_nBlockIndex) : pointDigits;
        if (m_nLeftRatio == 1)
            lines << QStringLiteral("%1~%2 ").arg(pane->GetXDateString(std::min(idx1, idx2)),
                                                  pane->GetXDateString(std::max(idx1, idx2)));
        if (m_nLeftExtend == 1) {
            if (start == CHART_EMPTY_VALUE || end == CHART_EMPTY_VALUE)
                lines << QStringLiteral("종가:N/A(N/A%)");
            else if (start == end)
                lines << QStringLiteral("종가:0(0.0%)");
            else
                lines << QStringLiteral("종가:%1(%2)")
                             .arg(GetYPacketStringOfFormat(GetDiffValueOfFloat(end, start, digits, 0), digits, 1),
                                  GetANALPercentText(up ? "+%.2f%%" : "-%.2f%%", end, start, start));
        }
        if (m_nRightExtend == 1) {
            // The high at the second point's bar over the low at the first point's.
            const double high = pane->GetPacketValue(ANAL_PACKET_HIGH, idx2);
            const double low = pane->GetPacketValue(ANAL_PACKET_LOW, idx1);
            const double range = std::abs(high - low);
            if (high == CHART_EMPTY_VALUE || low == CHART_EMPTY_VALUE || range == CHART_EMPTY_VALUE)
                lines << QStringLiteral("최고최저:N/A(N/A%)");
            else if (range == 0.0)
                lines << QStringLiteral("최고최저:0(0.0%)");
            else
                lines << QStringLiteral("최고최저:%1(%2)")
                             .arg(GetYPacketStringOfFormat(GetDiffValueOfFloat(high, low, digits, 0), digits, 1),
                                  GetANALPercentText("+%.2f%%", range, 0.0, low));
        }
        if (m_nFullRegExtend == 1) {
            double volume = 0.0;
            // Covers both end bars in either drawing order. Bars with no volume are left out,
            // since adding the empty marker would corrupt the sum.
            for (int bar = std::min(idx1, idx2); bar <= std::max(idx1, idx2); ++bar) {
                const double value = pane->GetPacketValue(ANAL_PACKET_VOLUME, bar);
                if (value != CHART_EMPTY_VALUE)
                    volume += value;
            }
            lines << QStringLiteral("합산거래량:") + GetYPacketStringOfFormat(volume, 0, 1);
        }
        // Only the first line drawn carries the bar count and direction.
        lines.first().prepend((up ? QStringLiteral("%1봉/▲ ") : QStringLiteral("%1봉/▼ ")).arg(count));
    }

    // The font has to be selected before the text extents are measured, or the label boxes would
    // not fit the text.
    SetChtDCFont(dc, m_textFont.strFontName, m_textFont.nFontSize, m_textFont.nFontWeight, m_textFont.nFontItalic);
    const COLORREF textColor = pane->GetBlockTextColor();
    const int middle = left + (right - left) / 2;
    // Screen y grows downward, so a first point in the lower half of the region gets its lines
    // stacked below it, otherwise above it.
    const bool downward = first.y > (m_rcANALRegion.top + m_rcANALRegion.bottom) / 2;
    int anchor = first.y;
    // The first line sits nearest the point. From y 100 with text 12 high, upward rows take 88 to
    // 100 and then 76 to 88; downward ones take 103 to 115 and then 118 to 130, because the
    // 3-pixel gap is added for each line.
    for (const QString& line : lines) {
        const CSize size = GetTextExtent(dc, line);
        CRect rect(middle - size.cx / 2 + 1, anchor - size.cy, middle + size.cx / 2 + 1, anchor);
        if (downward)
            rect = CRect(rect.left, anchor + 3, rect.right, anchor + size.cy + 3);
        drawMeasureLabel(dc, rect, line, DT_LEFT, textColor);
        anchor = downward ? rect.bottom : rect.top;
    }
    SetChtDCOldFont(dc);
}
