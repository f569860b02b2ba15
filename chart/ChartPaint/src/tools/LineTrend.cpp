// The trend line: the segment through its two anchors or its extensions, the angle at
// its left end and the value or change at its right end.
#include "ChartPaint/ANALDraw.h"

#include "ChartKernel/AnalGeometry.h"
#include "ChartKernel/ValueFormat.h"
#include "platform/GdiText.h"

#include <cmath>

namespace {

// Draws a trend line with its labels and, when an order is armed, the order text and price alert.
// DrawLineTrend sorts the two anchors by x first, and the labels, the one-sided extensions and
// drawTrendOrder all work on that left and right pair. The height of the value label is passed on
// so that the order text can be stacked beyond it. Angles come from pixels, percentages from the
// stored values.
constexpr double kDegreesPerRadian = 57.2957795130823;

// The box of a label of the given size centred on x, from top.
CRect labelRect(int x, int top, CSize size)
{
    // Half widths truncate, and the extra pixel on both sides makes up for it: a text 41 pixels
    // wide gets a box of 42.
    return CRect(x - size.cx / 2 - 1, top, x + size.cx / 2 + 1, top + size.cy);
}

} // namespace

// Expects the points ordered by x, since the horizontal distance is taken without its sign. From
// (100, 200) to (200, 100) it gives 45.0, to (200, 300) it gives 315.0.
QString GetANALAngleText(CPoint left, CPoint right)
{
    if (right.y == left.y)
        return QStringLiteral("0.0˚");
    // A vertical line has no finite slope, so it is answered before the division.
    if (right.x == left.x)
        return right.y > left.y ? QStringLiteral("270.0˚") : QStringLiteral("90.0˚");
    const double angle =
        std::atan(std::abs(double(right.y - left.y)) / std::abs(double(right.x - left.x))) * kDegreesPerRadian;
    return QString::asprintf("%.1f˚", right.y < left.y ? angle : 360.0 - angle);
}

void CANALDraw::DrawLineTrend(QPainter* dc)
{
    const CPoint first = m_ptDataPoint[0];
    const CPoint second = m_ptDataPoint[1];
    if (first == second)
        return;
    // On equal x the first anchor counts as the left one.
    const bool firstIsLeft = first.x <= second.x;
    const CPoint left = firstIsLeft ? first : second;
    const CPoint right = firstIsLeft ? second : first;
    const double leftValue = firstIsLeft ? m_dDataYValue[0] : m_dDataYValue[1];
    const double rightValue = firstIsLeft ? m_dDataYValue[1] : m_dDataYValue[0];

    if (m_nLeftExtend == 1 && m_nRightExtend == 1) {
        LineExtBoth(dc, first, second);
        m_pANALElement->AddToolElement(first, second, 1, ANAL_SHAPE_POLYLINE, ANAL_EXTEND_BOTH);
    } else if (m_nLeftExtend == 1) {
        LineExtStart(dc, left, right);
        m_pANALElement->AddToolElement(left, right, 1, ANAL_SHAPE_POLYLINE, ANAL_EXTEND_FIRST);
    } else if (m_nRightExtend == 1) {
        LineExtEnd(dc, left, right);
        m_pANALElement->AddToolElement(left, right, 1, ANAL_SHAPE_POLYLINE, ANAL_EXTEND_SECOND);
    } else {
        Line(dc, first, second);
    }

    // Screen y grows downward, so a smaller y is higher; a level line counts as not rising.
    const bool rising = right.y < left.y;
    if (m_nLeftRatio == 1) {
        const QString text = GetANALAngleText(left, right);
        const CSize size = GetTextExtent(dc, text);
        // The angle sits below the left end of a rising line and above that of others, clear of
        // the line.
        const int top = rising ? left.y + 2 : left.y - size.cy - 1;
        drawLabel(dc, labelRect(left.x, top, size), text, DT_LEFT);
    }

    int valueLabelHeight = 0;
    if (m_nRightValue == 1 || m_nFullRegExtend == 1) {
        const int decimals = m_pParentBlock ? m_pParentBlock->GetBlockFirstFloatPoint(m_nBlockIndex) : 0;
        const QString value = GetYPacketStringOfFormat(rightValue, decimals, 1);
        // A change over no base has no percentage.
        const bool noBase = leftValue == 0.0 || leftValue == CHART_EMPTY_VALUE || rightValue == CHART_EMPTY_VALUE;
        // The change is relative to the left value, whichever anchor was placed first: from 100 to
        // 110 gives "10.00%", from 110 to 100 "-9.09%".
        const QString change =
            noBase ? QStringLiteral("N/A%") : QString::asprintf("%.2f%%", (rightValue - leftValue) / leftValue * 100.0);
        QString text;
        if (m_nRightValue == 1 && m_nFullRegExtend == 1)
            text = QStringLiteral("%1(%2)").arg(value, change);
        else if (m_nRightValue == 1)
            text = value;
        else
            text = change;
        const CSize size = GetTextExtent(dc, text);
        const int top = rising ? right.y - size.cy - 1 : right.y + 2;
        drawLabel(dc, labelRect(right.x, top, size), text, DT_RIGHT);
        valueLabelHeight = size.cy;
    }
    drawTrendOrder(dc, left, right, valueLabelHeight);
}

void CANALDraw::drawTrendOrder(QPainter* dc, CPoint left, CPoint right, int valueLabelHeight)
{
    bool onLastBar = false;
    if (!orderAlertArmed(onLastBar))
        return;
    // The text starts where the value label ends. With right.y 100, a value label of 12 and an
    // order text of 14, a rising line puts the top at 73 and the text ends at 87, where the label
    // begins; on a falling line it starts at 114.
    drawOrderText(dc, [&](CSize size) {
        CRect rect;
        rect.left = right.x - size.cx / 2 + 1;
        rect.right = rect.left + size.cx + 1;
        if (right.y < left.y) {
            rect.bottom = right.y;
            rect.top = right.y - size.cy - valueLabelHeight - 1;
        } else {
            rect.top = valueLabelHeight > 0 ? right.y + valueLabelHeight + 2 : right.y + 3;
            rect.bottom = rect.top + size.cy;
        }
        return rect;
    });

    // The line's value at the newest bar; an anchor on the last bar gives its own value.
    ANALToolPane* pane = m_pParentBlock;
    const int last = pane->GetPacketTotSize() - 1;
    double value = CHART_EMPTY_VALUE;
    if (onLastBar) {
        value = m_nDataXIndex[0] == last ? m_dDataYValue[0] : m_dDataYValue[1];
    } else if (left.x != right.x) {
        const double slope = GetLineSlope(left, right);
        const double intercept = left.y - left.x * slope;
        const double x = pane->CalcXCenter_EquiItem(pane->GetEndIndex());
        value = pane->CalcYVal(slope * x + intercept, m_nBlockIndex);
    }
    if (value != CHART_EMPTY_VALUE)
        FireANALPriceAlert(pane->GetLastRealClose(), pane->GetLastClose(), value, *pane);
}
