// The linear regression line and the regression, standard-deviation and standard-error
// channels. The block fits the line to its series over the range between the anchors;
// the tool only draws the fit it is given.
#include "ChartPaint/ANALDraw.h"
#include "KeptPenAndBrush.h"

#include <QPainter>

#include <cmath>
#include <cstdlib>

namespace {

constexpr int kRangeMarkStep = 10;

} // namespace

// Overwrites the anchors' y and values with the pane's fit, leaving their x and bar indexes alone,
// so a later call asks for the same range. Slot 2 carries the channel half-width: as a value in
// m_dDataYValue and in pixels in m_nDataXIndex.
void CANALDraw::ApplyANALRegressionFit()
{
    const bool firstIsLeft = m_ptDataPoint[0].x <= m_ptDataPoint[1].x;
    const int left = firstIsLeft ? 0 : 1;
    const int right = 1 - left;
    // Cleared first so that an early return leaves no half-width from a former fit.
    m_nDataXIndex[2] = 0;
    m_dDataYValue[2] = 0.0;
    // Fewer than three bars have no line of their own: the user's line stays.
    if (std::abs(double(m_nDataXIndex[right]) - m_nDataXIndex[left]) < 2 || !m_pParentBlock)
        return;
    ANALToolPane::ANALRegressionFit fit;
    if (!m_pParentBlock->GetANALRegressionFit(m_nBlockIndex, m_eANALToolType, m_nFullRegExtend, m_nDataXIndex[left],
                                              m_nDataXIndex[right], fit))
        return;
    m_dDataYValue[left] = fit.leftValue;
    m_dDataYValue[right] = fit.rightValue;
    m_ptDataPoint[left].y = fit.leftY;
    m_ptDataPoint[right].y = fit.rightY;
    // This type takes the fitted line but keeps the half-width at zero.
    if (m_eANALToolType == 42)
        return;
    m_dDataYValue[2] = fit.halfWidth;
    m_nDataXIndex[2] = std::abs(fit.halfWidthPixels);
}

void CANALDraw::DrawStatLinear(QPainter* dc)
{
    drawRegression(dc, false);
}

void CANALDraw::DrawStatChannel(QPainter* dc)
{
    drawRegression(dc, true);
}

void CANALDraw::drawRegression(QPainter* dc, bool channel)
{
    // Must run before the points are copied, or the line would be drawn where it stood before the
    // fit.
    ApplyANALRegressionFit();
    const CPoint p0 = m_ptDataPoint[0];
    const CPoint p1 = m_ptDataPoint[1];
    if (p0 == p1)
        return;
    const KeptPenAndBrush kept(dc);
    const bool firstIsLeft = p0.x < p1.x;
    const CPoint left = firstIsLeft ? p0 : p1;
    const CPoint right = firstIsLeft ? p1 : p0;
    const double leftValue = firstIsLeft ? m_dDataYValue[0] : m_dDataYValue[1];
    const double rightValue = firstIsLeft ? m_dDataYValue[1] : m_dDataYValue[0];
    // The regression line never has parallels, whatever half-width it holds.
    const int width = channel ? m_nDataXIndex[2] : 0;

    dc->setPen(entryPen(0));
    // The extension flags belong to the left and right side of the screen, so differing flags need
    // the ends in left-to-right order. With equal flags the order does not change which ends
    // extend.
    if (channel || m_nLeftExtend != m_nRightExtend)
        drawExtendedLine(dc, left, right, m_nLeftExtend, m_nRightExtend);
    else
        drawExtendedLine(dc, p0, p1, m_nLeftExtend, m_nRightExtend);
    // Parallels are shifted vertically, not at right angles to the line: ends at y 100 and 120
    // with width 15 give 115 and 135 below, 85 and 105 above.
    if (width > 0) {
        drawExtendedLine(dc, CPoint(left.x, left.y + width), CPoint(right.x, right.y + width), m_nLeftExtend,
                         m_nRightExtend);
        drawExtendedLine(dc, CPoint(left.x, left.y - width), CPoint(right.x, right.y - width), m_nLeftExtend,
                         m_nRightExtend);
    }
    if (showsConstruction()) {
        dc->setPen(constructionPen());
        // Extending a short vertical piece both ways marks each end of the range.
        for (const CPoint anchor : {p0, p1})
            drawExtendedLine(dc, anchor, CPoint(anchor.x, anchor.y + kRangeMarkStep), 1, 1);
    }
    dc->setPen(kept.pen());
    if (!channel) {
        if (m_nLeftRatio == 1)
            drawLabelBeside(dc, left, valueText(leftValue), true);
        if (m_nRightValue == 1)
            drawLabelBeside(dc, right, valueText(rightValue), false);
        return;
    }

    const double halfWidth = m_dDataYValue[2];
    const double base = m_dDataYValue[0];
    // The half-width as a percentage of the first anchor's value, when there is one.
    const bool percentage = halfWidth != CHART_EMPTY_VALUE && base != 0.0 && base != CHART_EMPTY_VALUE;
    // The base is the first anchor's value even when that anchor is on the right: a half-width of
    // 5 on 200 gives 2.50%.
    const double percent = percentage ? std::abs(halfWidth) / std::abs(base) * 100.0 : 0.0;
    // With a zero or missing half-width only the upper label remains on each side.
    const bool bounded = halfWidth != CHART_EMPTY_VALUE && halfWidth != 0.0;
    const auto above = [&](CPoint p) { return CPoint(p.x, p.y - width); };
    const auto below = [&](CPoint p) { return CPoint(p.x, p.y + width); };
    if (m_nLeftRatio == 1) {
        drawLabelBeside(dc, above(left), percentage ? QString::asprintf("+%.2f%%", percent) : QStringLiteral("N/A%"),
                        true);
        if (bounded) {
            drawLabelBeside(dc, left, valueText(leftValue), true);
            // A half-width may be nonzero as a value yet zero in pixels, and then there is no
            // lower parallel to label.
            if (width != 0)
                drawLabelBeside(dc, below(left),
                                percentage ? QString::asprintf("-%.2f%%", percent) : QStringLiteral("N/A%"), true);
        }
    }
    // The right side states the half-width as a value where the left gives a percentage.
    if (m_nRightValue == 1) {
        const QString half = valueText(halfWidth);
        drawLabelBeside(dc, above(right),
                        halfWidth == CHART_EMPTY_VALUE ? QStringLiteral("N/A") : QStringLiteral("+") + half, false);
        if (bounded) {
            drawLabelBeside(dc, right, valueText(rightValue), false);
            if (width != 0)
                drawLabelBeside(dc, below(right), QStringLiteral("-") + half, false);
        }
    }
}
