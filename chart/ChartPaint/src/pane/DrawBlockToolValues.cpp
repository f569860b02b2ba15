// The points an analysis tool does not place itself but takes from the data between its two
// placed points: the difference tools' marks, the regression line with its channel width,
// and the automatic trend tools' turning points.
#include "DrawBlock.h"

#include "PaneLog.h"
#include "ReversalWalk.h"
#include "ToolRangeMaths.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartPaint/ANALDraw.h"
#include "ChartPaint/AnalysisElement.h"
#include "ChartPaint/BasicBlock.h"

#include <algorithm>
#include <cmath>

namespace {

// Points 0 and 1 are the placed ones that the calculations read; points 2 and 3 receive derived
// results.
constexpr int kPoint0 = CANALDraw::START;
constexpr int kPoint1 = CANALDraw::END;
constexpr int kPoint2 = CANALDraw::THIRD;
constexpr int kPoint3 = CANALDraw::FOURTH;

// The placed point further left and the one further right by pixel; point 1 for both when
// they share a column.
int LeftPoint(const CANALDraw& tool)
{
    return tool.GetDataPoint_X(kPoint0) < tool.GetDataPoint_X(kPoint1) ? kPoint0 : kPoint1;
}

int RightPoint(const CANALDraw& tool)
{
    return tool.GetDataPoint_X(kPoint0) > tool.GetDataPoint_X(kPoint1) ? kPoint0 : kPoint1;
}

// DBL_MAX stands for "no value" throughout these calculations. A null store, a negative column and
// an index outside the packet all give it, so callers need a single test.
double ColumnAt(const CPacketMemory* store, int column, int index)
{
    return store && column >= 0 && index >= 0 && index < store->GetPacketSize()
               ? store->GetValue(ENPacketDataType(column), index)
               : DBL_MAX;
}

} // namespace

// Gives null, with a warning in the log, for an index outside the list or an empty slot. The
// calculations turn that null into their zero result.
CANALDraw* CDrawBlock::ToolForValues(int tool) const
{
    if (tool < 0 || tool >= m_arrTool.size() || !m_arrTool.at(tool)) {
        qCWarning(lcChartPane) << "tool values: no tool" << tool << "in a block of" << m_arrTool.size();
        return nullptr;
    }
    return m_arrTool.at(tool);
}

// The quantity a tool measures follows the block's first y scale. A scale without a case here has
// no bar value, so each bar reads DBL_MAX and is skipped by the sums.
double CDrawBlock::ToolBarValue(int index) const
{
    const CPacketMemory* main = m_pBasicBlock->GetPacket(0);
    switch (m_nFirstYScale) {
    case YSCALE_PRICE:
        return ColumnAt(main, IsLineTypeStyle() ? GetHighPacketType(0, 0) : int(PDT_CLOSE), index);
    case YSCALE_VOLUME:
        return ColumnAt(main, PDT_VOLUME, index);
    case YSCALE_COMPARE: {
        // The mean close of the first object's lines; a hidden line is counted but adds nothing.
        const CObjectIndex* first = m_arrObject.value(0);
        const int count = first ? first->GetObjElementCount() : 0;
        double sum = 0.0;
        bool any = false;
        for (int e = 0; e < count; ++e) {
            const CObjectElement* element = first->GetObjElement(e);
            // Three lines with closes 10, 20 and a hidden 30 give 30 / 3 = 10. The any flag keeps
            // a true sum of 0 apart from a bar where no line had a value.
            const double close = ColumnAt(element->GetElementPacket(), PDT_CLOSE, index);
            if (element->GetLineStyle() == LINE_STYLE_HIDDEN || close == DBL_MAX)
                continue;
            sum += close;
            any = true;
        }
        return any ? sum / count : DBL_MAX;
    }
    default:
        return DBL_MAX;
    }
}

// The points may have been placed right to left, so the bar indexes are sorted before the range is
// averaged.
int CDrawBlock::CalcANALDiffCross(int tool)
{
    CANALDraw* draw = ToolForValues(tool);
    if (!draw)
        return 0;
    const int a = std::min(draw->GetDataXIndex(kPoint0), draw->GetDataXIndex(kPoint1));
    const int b = std::max(draw->GetDataXIndex(kPoint0), draw->GetDataXIndex(kPoint1));
    // No bar with a value: no mean.
    draw->SetDataYValue(kPoint2, ToolRangeMean(a, b, [this](int i) { return ToolBarValue(i); }));
    return 1;
}

// Point 0 is read from the tool, while the second bar and its value come from the arguments. The
// value per pixel is recalculated first because the mark offset depends on the current axis range
// and block height.
int CDrawBlock::CalcANALDiffTime(int tool, int index, double value)
{
    CANALDraw* draw = ToolForValues(tool);
    if (!draw)
        return 0;
    const int xLeft = draw->GetDataPoint_X(LeftPoint(*draw));
    const int xRight = draw->GetDataPoint_X(RightPoint(*draw));
    CalcYValuePerPixel();
    // The marks sit five pixels beyond the bar, on the side of the placed point.
    const double u = m_dUnitPixelValue == DBL_MAX ? 0.0 : 5.0 * m_dUnitPixelValue;
    const auto beyond = [&](int bar, double placed) {
        const double snapped = GetSnapYValue(m_nFirstYScale, bar, placed);
        if (snapped == DBL_MAX)
            return DBL_MAX;
        return placed > snapped ? snapped + u : snapped - u;
    };
    const double a = beyond(draw->GetDataXIndex(kPoint0), draw->GetDataYValue(kPoint0));
    const double b = beyond(index, value);
    const CObjectIndex* first = m_arrObject.value(0);
    draw->SetDataYValue(kPoint2, a);
    draw->SetDataYValue(kPoint3, b);
    // A missing bar value is kept as DBL_MAX in the data, but is never turned into a pixel: the
    // mark then takes the height of its placed point.
    draw->SetDataPoint(kPoint2, CPoint(xLeft, a == DBL_MAX ? draw->GetDataPoint_Y(kPoint0) : CalcYPos(a, first)));
    draw->SetDataPoint(kPoint3, CPoint(xRight, b == DBL_MAX ? draw->GetDataPoint_Y(kPoint1) : CalcYPos(b, first)));
    return 1;
}

// Hands the search rule to the free function of the same name, hence the leading colons; without
// them the name would resolve to this member. The lambda looks for the bar meeting the value from
// a given start and direction.
int CDrawBlock::ToolCrossingBar(int index, double value) const
{
    return ::ToolCrossingBar(index, m_pBasicBlock->GetEndIndex(),
                             [&](int from, int forward) { return FindValueBarIndex(from, value, forward); });
}

// Derives bars from levels. Both searches start at the given index, one for point 0's stored value
// and one for the value argument, which is used in place of point 1's stored value. The pixel
// heights are sorted, so point 2 takes the upper and point 3 the lower one.
int CDrawBlock::CalcANALDiffValue(int tool, int index, double value)
{
    CANALDraw* draw = ToolForValues(tool);
    if (!draw)
        return 0;
    const int y0 = draw->GetDataPoint_Y(kPoint0);
    const int y1 = draw->GetDataPoint_Y(kPoint1);
    const int yTop = std::min(y0, y1);
    const int yBottom = std::max(y0, y1);
    const int x2 = ToolCrossingBar(index, draw->GetDataYValue(kPoint0));
    const int x3 = ToolCrossingBar(index, value);
    draw->SetDataXIndex(kPoint2, x2);
    draw->SetDataPoint(kPoint2, CPoint(CalcXCenter(x2), yTop));
    draw->SetDataXIndex(kPoint3, x3);
    draw->SetDataPoint(kPoint3, CPoint(CalcXCenter(x3), yBottom));
    return 1;
}

// Fits a least-squares line through the bar values, in two passes because the deviations need the
// means first. The kind selects only how the width is measured; slope and intercept are found the
// same way for each kind. Bars 10 to 12 with 100, 102, 104 give means 11 and 102, sxy 4 and sxx 2,
// so slope 2 and intercept 80; at bar 12 the line reads 104.
CDrawBlock::ToolLineFit CDrawBlock::FitToolLine(int kind, int fullRegExtend, int left, int right) const
{
    ToolLineFit fit;
    const int from = std::min(left, right);
    const int to = std::max(left, right);
    const int n = to - from + 1;
    const double meanX = (from + to) / 2.0;
    double sumY = 0.0;
    for (int i = from; i <= to; ++i)
        if (const double y = ToolBarValue(i); y != DBL_MAX) {
            sumY += y;
            ++fit.bars;
        }
    const double meanY = sumY / n;
    double sxy = 0.0, sxx = 0.0;
    for (int i = from; i <= to; ++i) {
        const double y = ToolBarValue(i);
        if (y == DBL_MAX)
            continue;
        sxy += (i - meanX) * (y - meanY);
        sxx += (i - meanX) * (i - meanX);
    }
    // With a single bar, or no values at all, sxx is 0 and the line is flat instead of dividing by
    // zero.
    fit.slope = sxx != 0.0 ? sxy / sxx : 0.0;
    fit.intercept = meanY - fit.slope * meanX;
    fit.percent = m_bHasPrice && IsPercentPriceScale();
    const auto line = [&](int x) { return fit.slope * x + fit.intercept; };
    const double base = m_dCompareBaseValue;

    switch (kind) {
    case ANAL_TOOL_REGRESSION_CHANNEL: {
        // The channel is as wide as the largest distance of a value from the line, above or below,
        // so no value in the range lies outside it.
        for (int i = from; i <= to; ++i)
            if (const double y = ToolBarValue(i); y != DBL_MAX)
                fit.width = std::max(fit.width, std::fabs(y - line(i)));
        // The line is fitted in plain values, so on a percent axis the width has to be rescaled: a
        // width of 5 on a base of 200 becomes 2.5. The base must be set and non-zero, as it is the
        // divisor.
        if (fit.percent && base != DBL_MAX && base != 0.0)
            fit.width = fit.width / std::fabs(base) * 100.0;
        break;
    }
    case ANAL_TOOL_STD_DEVIATION: {
        // Over the bars that have a value.
        double sum = 0.0, squares = 0.0;
        int count = 0;
        for (int i = from; i <= to; ++i)
            if (const double y = ToolBarValue(i); y != DBL_MAX) {
                sum += y;
                squares += y * y;
                ++count;
            }
        const double mean = count > 0 ? sum / count : 0.0;
        // Mean of the squares less the square of the mean: values 1 and 3 give 5 - 4 = 1, so a
        // width of 1. Rounding can push the difference slightly below zero for near-equal values,
        // and the clamp keeps the square root from returning NaN.
        fit.width = count > 0 ? std::sqrt(std::max(0.0, squares / count - mean * mean)) : 0.0;
        break;
    }
    case ANAL_TOOL_STD_ERROR: {
        // The standard error of the residuals about the line, at 99 % or 95 %.
        double residuals = 0.0;
        int count = 0;
        for (int i = from; i <= to; ++i)
            if (const double y = ToolBarValue(i); y != DBL_MAX) {
                residuals += (y - line(i)) * (y - line(i));
                ++count;
            }
        const double z = fullRegExtend == 1 ? 2.58 : 1.96;
        // Two degrees of freedom go to the slope and intercept, so at least three values are
        // needed. Squared residuals of 8 over 4 bars at 1.96 give 1.96 * sqrt(8 / 2) = 3.92.
        fit.width = count > 2 ? z * std::sqrt(residuals / (count - 2)) : 0.0;
        break;
    }
    default:
        break;
    }
    return fit;
}

// The fit stays in plain values and is converted only here, after the line has been evaluated.
double CDrawBlock::ToolLineValue(const ToolLineFit& fit, int index) const
{
    const double value = fit.slope * index + fit.intercept;
    return fit.percent ? ToPercentOfBase(value) : value;
}

// Replaces the values of both placed points with the line's ends, leaving their bars alone, and
// puts the channel width into point 2's value. Returns 1.0 when a line was fitted, else 0.0.
double CDrawBlock::CalcANALStatistics(int tool)
{
    CANALDraw* draw = ToolForValues(tool);
    if (!draw)
        return 0.0;
    const int leftPoint = LeftPoint(*draw);
    const int rightPoint = RightPoint(*draw);
    const int left = draw->GetDataXIndex(leftPoint);
    const int right = draw->GetDataXIndex(rightPoint);
    // Cleared before the length test, so a range too short to fit does not keep the width of an
    // earlier calculation.
    draw->SetDataXIndex(kPoint2, 0);
    draw->SetDataYValue(kPoint2, 0.0);
    // The ends must be at least two bars apart, which makes three bars the shortest range fitted.
    if (std::abs(right - left) < 2)
        return 0.0;
    const ToolLineFit fit = FitToolLine(draw->m_eANALToolType, draw->m_nFullRegExtend, left, right);
    if (draw->m_eANALToolType == ANAL_TOOL_REGRESSION_CHANNEL || draw->m_eANALToolType == ANAL_TOOL_STD_DEVIATION
        || draw->m_eANALToolType == ANAL_TOOL_STD_ERROR)
        draw->SetDataYValue(kPoint2, fit.width);
    draw->SetDataXIndex(leftPoint, left);
    draw->SetDataYValue(leftPoint, ToolLineValue(fit, left));
    draw->SetDataXIndex(rightPoint, right);
    draw->SetDataYValue(rightPoint, ToolLineValue(fit, right));
    return 1.0;
}

int CDrawBlock::CalcANALAutoTrend(int tool)
{
    CANALDraw* draw = ToolForValues(tool);
    return draw ? CalcANALAutoTrendTurns(*draw) : 0;
}

// Rebuilds the tool's list of turning points; the method is const for the block but changes the
// tool. A range shorter than three bars apart returns before the list is cleared, so earlier turns
// stay.
int CDrawBlock::CalcANALAutoTrendTurns(CANALDraw& tool) const
{
    if (!tool.GetANALElement())
        return 0;
    const int x0 = tool.GetDataXIndex(kPoint0);
    const int x1 = tool.GetDataXIndex(kPoint1);
    if (std::abs(x1 - x0) < 3)
        return 0;
    // A threshold above 1 is a percentage, else a fraction.
    const double interval = tool.m_dValueInterval;
    // Both 5 and 0.05 give 0.05, while exactly 1 is not divided and means a full 100 %.
    const double p = interval > 1.0 ? interval / 100.0 : interval;
    CAnalysisElement& turns = *tool.GetANALElement();
    turns.RemoveAllTurnElements();
    const CPacketMemory* main = m_pBasicBlock->GetPacket(0);
    const CObjectIndex* first = m_arrObject.value(0);
    const int kind = tool.m_eANALToolType;
    // The walk reports its turns through this callback, so it needs to know nothing of pixels,
    // dates or the tool. Its parameters must stay in the order the walk passes them: bar, value,
    // type.
    const auto add = [&](int bar, double value, int type) {
        turns.AddTurnElement(CalcXCenter(bar), CalcYPos(value, first), type, bar, value,
                             ColumnAt(main, PDT_DATETIME, bar), kind);
    };
    double last = GetYPosValue(x0, 0);
    add(x0, last, 0);
    ReversalWalk walk(p);
    for (int i = x0; i <= x1; ++i) {
        const double v = GetYPosValue(i, 0);
        // Bars without a value neither move the walk nor replace last, so the end point is drawn
        // at the latest real value.
        if (v == DBL_MAX)
            continue;
        last = v;
        walk.Step(i, v, add);
    }
    // The last point lies at the end bar, at the last value, and carries the run's extreme:
    // its bar, value and date.
    turns.AddTurnElement(CalcXCenter(x1), CalcYPos(last, first), walk.State(), walk.ExtremeIndex(), walk.Extreme(),
                         ColumnAt(main, PDT_DATETIME, walk.ExtremeIndex()), kind);
    return 1;
}
