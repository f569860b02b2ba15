// The special-chart block's own analysis tools: a new tool, and the values and points the
// block derives for the measuring and statistical tools from its special series (packet 7).
#include "CalcBlock.h"
#include "PaneLog.h"
#include "PaneToolLink.h"
#include "ToolRangeMaths.h"

#include "ChartKernel/Packet.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartPaint/ANALDraw.h"
#include "ChartPaint/AnalysisElement.h"
#include "FormulaCalc/Calculator.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The standard-error channel's factors: 99 % with the full-region switch, else 95 %.
constexpr double kZ99 = 2.58;
constexpr double kZ95 = 1.96;

} // namespace

// The tool goes to the end of the list, so the positions of the tools already there stay valid.
// With nFlag 0 the new tool also becomes the selected one; any other flag leaves m_nSelANAL as it
// was. The answer is 1 on every path.
int CCalcBlock::AddANALTool(ENANALToolType nType, int nFlag)
{
    auto* tool = new CANALDraw(m_pBasicBlock->GetToolLink(), m_pMemDC, nType, nFlag);
    tool->m_rcANALRegion = m_rcBlock;
    tool->SetBlockIndex(m_nSlot);
    tool->SetANALPointType(CBasicBlock::GetANALPointCount(nType));
    tool->GetANALElement()->AddToolElement(new CANALToolElement());
    m_arrTool.append(tool);
    if (nFlag == 0)
        m_nSelANAL = int(m_arrTool.size()) - 1;
    // The backup is dropped whenever a tool is added, whatever the flag. Clearing the pointer at
    // once keeps a later delete from freeing it twice.
    delete m_pANALBackup;
    m_pANALBackup = nullptr;
    return 1;
}

// The shared guard of the Calc methods below: a position outside the list or an empty slot is
// logged under the caller's name and gives null, on which the callers return 0 and change nothing.
// The base line tool is not in this list; the placing code passes -1 for it and skips these
// calculations.
CANALDraw* CCalcBlock::ToolForCalc(int nTool, const char* operation) const
{
    if (nTool < 0 || nTool >= m_arrTool.size() || !m_arrTool.at(nTool)) {
        qCWarning(lcChartPane) << operation << ": no tool" << nTool << "in a special block of" << m_arrTool.size();
        return nullptr;
    }
    return m_arrTool.at(nTool);
}

// Two answers must be kept apart. DBL_MAX means there is no such bar, and FitToolStatLine leaves
// it out; 0.0, given for a scale other than price or volume, counts as a real value, so a line
// fitted there is flat at zero.
double CCalcBlock::GetToolBarValue(int i) const
{
    const CPacketMemory* bars = m_pBasicBlock->GetPacket(7);
    if (!bars || i < 0 || i >= bars->GetPacketSize())
        return DBL_MAX;
    switch (GetFirstObjYScaleType()) {
    case 0:
        return bars->GetValue(PDT_CLOSE, i);
    case 1:
        return bars->GetValue(PDT_VOLUME, i);
    default:
        // The tools measure nothing on another scale.
        return 0.0;
    }
}

// The tool may have been drawn from right to left, so the two bars are put in order before the
// mean is taken. The result is kept as the third point's value.
int CCalcBlock::CalcToolRangeAverage(int nTool)
{
    CANALDraw* tool = ToolForCalc(nTool, "CalcToolRangeAverage");
    if (!tool)
        return 0;
    const int a = std::min(tool->GetDataXIndex(CANALDraw::START), tool->GetDataXIndex(CANALDraw::END));
    const int b = std::max(tool->GetDataXIndex(CANALDraw::START), tool->GetDataXIndex(CANALDraw::END));
    tool->SetDataYValue(CANALDraw::THIRD, ToolRangeMean(a, b, [this](int i) { return GetToolBarValue(i); }));
    return 1;
}

// The pixel rows of START and END must already be set, as PlaceANALTwoPoints does before calling.
// nIndex is the END bar after the caller's column mapping, and both crossing searches are given
// that same bar. The crossing of START's value is placed on the upper row, that of dValue on the
// lower one.
int CCalcBlock::CalcToolDiffPoints(int nTool, int nIndex, double dValue)
{
    CANALDraw* tool = ToolForCalc(nTool, "CalcToolDiffPoints");
    if (!tool)
        return 0;
    const int yTop = std::min(tool->GetDataPoint_Y(CANALDraw::START), tool->GetDataPoint_Y(CANALDraw::END));
    const int yBottom = std::max(tool->GetDataPoint_Y(CANALDraw::START), tool->GetDataPoint_Y(CANALDraw::END));
    const auto barOf = [&](double value) {
        return ToolCrossingBar(nIndex, m_pBasicBlock->GetEndIndex(),
                               [&](int from, int forward) { return FindValueCrossIndex(from, value, forward); });
    };
    const int first = barOf(tool->GetDataYValue(CANALDraw::START));
    const int second = barOf(dValue);
    tool->SetDataPoint(CANALDraw::THIRD, CPoint(CalcXCenter(first), yTop));
    tool->SetDataPoint(CANALDraw::FOURTH, CPoint(CalcXCenter(second), yBottom));
    return 1;
}

// Reads the pixels of START and END, so they have to be placed first. The caller comes here only
// while the third or fourth value is DBL_MAX; once both are stored it just places them again. An
// end that stays DBL_MAX is therefore worked out anew on the next paint.
int CCalcBlock::CalcToolChangePoints(int nTool, int nIndex, double dValue)
{
    CANALDraw* tool = ToolForCalc(nTool, "CalcToolChangePoints");
    if (!tool)
        return 0;
    const int left = std::min(tool->GetDataPoint_X(CANALDraw::START), tool->GetDataPoint_X(CANALDraw::END));
    const int right = std::max(tool->GetDataPoint_X(CANALDraw::START), tool->GetDataPoint_X(CANALDraw::END));
    CalcValuePerPixel();
    // Two pixels expressed as a value: at 0.5 per pixel the step is 1.0. Without a known scale the
    // step is 0, so DBL_MAX never enters the sums below.
    const double step = m_dValuePerPixel == DBL_MAX ? 0.0 : 2.0 * m_dValuePerPixel;
    const int scale = GetFirstObjYScaleType();
    const double v0 = tool->GetDataYValue(CANALDraw::START);
    double a = ClampToBarBody(scale, tool->GetDataXIndex(CANALDraw::START), v0);
    double b = ClampToBarBody(scale, nIndex, dValue);
    // Only a point above its clamped value is lifted. If 105 is clamped to 100 and the step is
    // 1.0, a becomes 101; if 95 is clamped to 98, it stays 98.
    if (a != DBL_MAX && v0 != DBL_MAX && v0 > a)
        a += step;
    if (b != DBL_MAX && dValue != DBL_MAX && dValue > b)
        b += step;
    tool->SetDataYValue(CANALDraw::THIRD, a);
    tool->SetDataYValue(CANALDraw::FOURTH, b);
    // An end without a value takes the row of the clicked point, so CalcYPos is not asked to place
    // DBL_MAX.
    tool->SetDataPoint(CANALDraw::THIRD, CPoint(left, a == DBL_MAX ? tool->GetDataPoint_Y(CANALDraw::START) : CalcYPos(a)));
    tool->SetDataPoint(CANALDraw::FOURTH, CPoint(right, b == DBL_MAX ? tool->GetDataPoint_Y(CANALDraw::END) : CalcYPos(b)));
    return 1;
}

// A least-squares line over the bars a to b, which must come in ascending order. The result is
// reset first, so a refused fit leaves the default line and not an earlier one. Both ends are read
// off the line, even where the bar itself has no value.
bool CCalcBlock::FitToolStatLine(int nKind, int nFullRegExtend, int a, int b, ToolStatLine& line) const
{
    line = ToolStatLine();
    // The range must span three bars or more: 4 to 5 is refused, 4 to 6 goes on.
    if (b - a <= 1)
        return false;
    std::vector<int> at;
    std::vector<double> values;
    for (int i = a; i <= b; ++i)
        if (const double v = GetToolBarValue(i); v != DBL_MAX) {
            // The bar number is kept beside each value, so a bar without a value leaves a gap and
            // does not shift the later ones.
            at.push_back(i);
            values.push_back(v);
        }
    const int n = int(values.size());
    double mx = 0.0, my = 0.0;
    for (int k = 0; k < n; ++k) {
        mx += at[size_t(k)];
        my += values[size_t(k)];
    }
    if (n > 0) {
        mx /= n;
        my /= n;
    }
    double sxy = 0.0, sxx = 0.0;
    // Bars 10, 11, 12 with values 1, 2, 6 have means 11 and 3, so sxy is 5 and sxx is 2. That
    // gives slope 2.5 and intercept -24.5, and the line runs from 0.5 to 5.5.
    for (int k = 0; k < n; ++k) {
        sxy += (values[size_t(k)] - my) * (at[size_t(k)] - mx);
        sxx += (at[size_t(k)] - mx) * (at[size_t(k)] - mx);
    }
    // Fewer than two bars with a value give no line (and no division by zero).
    if (sxx == 0.0)
        return false;
    const double slope = sxy / sxx;
    const double intercept = my - slope * mx;
    const auto lineAt = [&](double i) { return i * slope + intercept; };
    line.start = lineAt(a);
    line.end = lineAt(b);

    switch (nKind) {
    case ANAL_TOOL_REGRESSION_CHANNEL:
        // The width is the largest distance of a value from the line, above or below. In the
        // example above the distances are 0.5, 1 and 0.5, so it is 1.
        for (int k = 0; k < n; ++k)
            line.width = std::max(line.width, std::fabs(values[size_t(k)] - lineAt(at[size_t(k)])));
        break;
    case ANAL_TOOL_STD_DEVIATION: {
        // The formula calculator's population deviation of the n values.
        CPacket packet;
        packet.Copy(values.data(), n);
        CCalculator calc;
        calc.m_nDataCount = n;
        line.width = calc.Base_StdDev(&packet, 0, 0, b);
        break;
    }
    case ANAL_TOOL_STD_ERROR: {
        double squares = 0.0;
        for (double v : values)
            squares += v * v;
        const double z = nFullRegExtend == 1 ? kZ99 : kZ95;
        line.width = mx > 0.0 ? z * std::sqrt(squares / mx) / std::sqrt(mx) : 0.0;
        break;
    }
    default:
        break;
    }
    return true;
}

// The values of START and END are overwritten with the line's ends, so the points move from where
// they were clicked onto the line. The fit uses only their bars, so repeating it on each paint
// does not drift. PlaceANALTwoPoints tests for exactly 1.0 before turning the width into pixels.
double CCalcBlock::CalcToolStatLine(int nTool)
{
    CANALDraw* tool = ToolForCalc(nTool, "CalcToolStatLine");
    if (!tool)
        return 0.0;
    const int x0 = tool->GetDataXIndex(CANALDraw::START);
    const int x1 = tool->GetDataXIndex(CANALDraw::END);
    const int a = std::min(x0, x1);
    const int b = std::max(x0, x1);
    const bool firstIsRight = x0 > x1;
    // Cleared before the fit, so a refused one leaves width 0 instead of that of an earlier range.
    tool->SetDataXIndex(CANALDraw::THIRD, 0);
    tool->SetDataYValue(CANALDraw::THIRD, 0.0);
    ToolStatLine line;
    if (!FitToolStatLine(tool->m_eANALToolType, tool->m_nFullRegExtend, a, b, line))
        return 0.0;
    tool->SetDataYValue(CANALDraw::THIRD, line.width);
    // Each point keeps its end of the range.
    const int leftPoint = firstIsRight ? CANALDraw::END : CANALDraw::START;
    const int rightPoint = firstIsRight ? CANALDraw::START : CANALDraw::END;
    // With START on bar 20 and END on bar 5, a is 5 and b is 20: END takes bar 5 and line.start,
    // START takes bar 20 and line.end.
    tool->SetDataXIndex(leftPoint, a);
    tool->SetDataYValue(leftPoint, line.start);
    tool->SetDataXIndex(rightPoint, b);
    tool->SetDataYValue(rightPoint, line.end);
    return 1.0;
}
