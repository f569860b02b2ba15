// The special-chart block's keyboard moves of the selected tool and the points of a tool that
// follow from its defining points.
#include "CalcBlockToolSource.h"
#include "ToolDateAnchors.h"
#include "ToolDerivedPoints.h"

#include "ChartPaint/ANALDraw.h"
#include "ChartPaint/AnalysisElement.h"

#include <algorithm>
#include <cmath>

namespace {


// The highest point number a tool's class defines: 0 one click, 1 two, 2 three points; -1
// for a free-form tool, whose points are its turning points.
int LastDefiningPointOf(const CANALDraw& tool)
{
    // A result of -1 keeps the callers' loops over `k <= -1` from running, so free-form tools are
    // moved only through their turn elements. The cap at 3 keeps the loops within points 0 to 3.
    const int points = tool.m_eANALPointType;
    return points >= ANAL_NPOINT_ONE && points < ANAL_NPOINT_FREE ? std::min(int(points), 3) : -1;
}

} // namespace

// Shifts the selected tool by whole bars, left when bRight is 0. The base line tool is not in
// m_arrTool: it is addressed by an index equal to the list's size, and only while GetANALCount(0)
// counts it. The result is 1 whether or not a tool was moved.
int CCalcBlock::MoveANALXIndex(int bRight, int nBars)
{
    CANALDraw* tool = GetSelectedAnalysis(m_nSelANAL);
    if (!tool && m_nSelANAL == m_arrTool.size() && GetANALCount(0) > m_arrTool.size())
        tool = m_pBaseLineTool;
    if (!tool || !m_pBasicBlock)
        return 1;
    const int step = bRight != 0 ? nBars : -nBars;
    const CBasicBlock& pane = *m_pBasicBlock;
    const CPacketMemory* series = SpecialToolSource(*this).Packet();
    for (int k = 0; k <= LastDefiningPointOf(*tool); ++k) {
        // An index of -1 marks a point that is not set. Shifting it would turn it into a real bar:
        // one bar to the right would make it bar 0.
        if (tool->GetDataXIndex(k) == -1)
            continue;
        const int index = tool->GetDataXIndex(k) + step;
        tool->SetDataXIndex(k, index);
        // The date-time has to follow the index, because ReSetANALLists finds the bar again from
        // the date-time after the data are replaced.
        tool->SetDataXValue(k, ToolBarDateTime(pane, series, index));
    }
    // With -1 every listed tool is worked out again, not just the moved one. Snapped points
    // thereby take the price of the bar they now stand on.
    UpdateANALDerivedPoints(-1);
    // The turns of a free-form tool are not numbered points, so the loop above skipped them. Each
    // gets the same step, and its date-time again follows its bar.
    if (tool->m_eANALPointType == ANAL_NPOINT_FREE) {
        CAnalysisElement& turns = *tool->GetANALElement();
        for (int i = 0; i < turns.GetTurnElementCount(); ++i) {
            CANALTurnElement& turn = *turns.GetTurnElement(i);
            turn.m_nPointNumber += step;
            turn.m_dXValue = ToolBarDateTime(pane, series, turn.m_nPointNumber);
        }
    }
    return 1;
}

// Shifts the selected tool by the value of one pixel. Unlike the move along the X axis it has no
// fallback to the base line tool, so with that one selected it returns 0 and changes nothing.
int CCalcBlock::MoveANALYValue(int bUp)
{
    CANALDraw* tool = GetSelectedAnalysis(m_nSelANAL);
    if (!tool)
        return 0;
    const double step = bUp != 0 ? Get1PixelValue() : -Get1PixelValue();
    for (int k = 0; k <= LastDefiningPointOf(*tool); ++k) {
        const double value = tool->GetDataYValue(k);
        // DBL_MAX stands for a point without a value, which stays without one.
        if (value != DBL_MAX)
            tool->SetDataYValue(k, value + step);
    }
    // A snapped point does not keep the shift: this pass gives it the value of its bar or of the
    // block's range again. Free points stay where the loop put them.
    UpdateANALDerivedPoints(-1);
    if (tool->m_eANALPointType == ANAL_NPOINT_FREE) {
        CAnalysisElement& turns = *tool->GetANALElement();
        for (int i = 0; i < turns.GetTurnElementCount(); ++i) {
            CANALTurnElement& turn = *turns.GetTurnElement(i);
            if (turn.m_dYValue != DBL_MAX)
                turn.m_dYValue += step;
        }
    }
    return 1;
}

// Works in two stages for each tool: the type's own points and values first, then the values of
// snapped points. A negative nIndex means all listed tools, another value just that one. Nothing
// happens without packets, chart objects or tools, or while the block's rectangle is empty, since
// pixel positions could not be derived.
void CCalcBlock::UpdateANALDerivedPoints(int nIndex)
{
    if (!m_pBasicBlock || m_pBasicBlock->GetPacketTotSize() < 1 || m_rcBlock.IsRectEmpty() || m_arrObject.isEmpty()
        || m_arrTool.isEmpty())
        return;
    const SpecialToolSource series(*this);
    for (int k = 0; k < m_arrTool.size(); ++k) {
        if (nIndex >= 0 && k != nIndex)
            continue;
        CANALDraw* tool = m_arrTool.at(k);
        const int x0 = tool->GetDataXIndex(0), x1 = tool->GetDataXIndex(1);
        const double y1 = tool->GetDataYValue(1);
        const int type = tool->m_eANALToolType;
        switch (type) {
        case ANAL_TOOL_PRICE_DIFF:
        case ANAL_TOOL_PRICE_CHANGE: {
            // The point opposite the held handle is placed again from its data.
            const int other = m_nANALHitPoint == 0 ? 1 : m_nANALHitPoint == 1 ? 0 : -1;
            if (other >= 0)
                tool->SetDataPoint(other, CPoint(CalcXCenter(tool->GetDataXIndex(other)),
                                                 CalcYPos(tool->GetDataYValue(other))));
            if (type == ANAL_TOOL_PRICE_DIFF)
                CalcToolDiffPoints(k, x1, y1);
            else
                CalcToolChangePoints(k, x1, y1);
            break;
        }
        case ANAL_TOOL_PRICE_RANGE:
            CalcToolRangeAverage(k);
            break;
        case ANAL_TOOL_AUTO_TREND:
        case ANAL_TOOL_TURN_LINE:
        case ANAL_TOOL_TURN_FAN:
            CalcANALTurnPoints(k);
            break;
        case ANAL_TOOL_REGRESSION_LINE:
        case ANAL_TOOL_REGRESSION_CHANNEL:
        case ANAL_TOOL_STD_DEVIATION:
        case ANAL_TOOL_STD_ERROR: {
            // Has to run before the lines below, which turn the tool's values into pixel rows.
            CalcToolStatLine(k);
            const double v0 = tool->GetDataYValue(0);
            tool->SetDataPoint_Y(0, CalcYPos(v0));
            tool->SetDataPoint_Y(1, CalcYPos(tool->GetDataYValue(1)));
            // For the channel types the X index of point 2 holds a height in pixels, not a bar:
            // the distance between the row of v0 and the row of v0 plus the value of point 2. Rows
            // 200 and 170 give 30.
            if (type != ANAL_TOOL_REGRESSION_LINE)
                tool->SetDataXIndex(2, std::abs(CalcYPos(v0) - CalcYPos(v0 + tool->GetDataYValue(2))));
            break;
        }
        case ANAL_TOOL_QUARTER_LINES:
        case ANAL_TOOL_THIRD_LINES: {
            // Both start values mean "nothing found". If either survives the search, the values
            // are stored that way but the pixel rows keep their former positions.
            double high = CHART_UNSET_MAXIMUM, low = DBL_MAX;
            GetRegionMaxMinValue(x0, x1, high, low, 0);
            tool->SetDataYValue(0, high);
            tool->SetDataYValue(1, low);
            if (high != CHART_UNSET_MAXIMUM && low != DBL_MAX) {
                tool->SetDataPoint_Y(0, CalcYPos(high));
                tool->SetDataPoint_Y(1, CalcYPos(low));
            }
            break;
        }
        case ANAL_TOOL_TARGET_RETURN:
        case ANAL_TOOL_STOP_LOSS:
            // The lines are measured from the block's value at the bar of the first point. The
            // lambda lends the helper this block's scale.
            PlaceANALTargetLines(*tool, GetYPosValue(x0, 0), [this](double value) { return CalcYPos(value); });
            break;
        default:
            break;
        }

        // Snapped points take their values again.
        const int points = tool->m_eANALPointType;
        const bool anchored = type == ANAL_TOOL_POSITION_INFO || IsANALMemoText(*tool);
        // Number of points whose snap is looked at: three for three-point tools and the two-point
        // types listed here, two for other two-point tools and for anchored ones, otherwise one.
        int count = 1;
        if (points == ANAL_NPOINT_THREE
            || (points == ANAL_NPOINT_TWO
                && (type == 13 || type == 16 || (type >= ANAL_TOOL_REGRESSION_CHANNEL && type <= ANAL_TOOL_STD_ERROR))))
            count = 3;
        else if (points == ANAL_NPOINT_TWO || anchored)
            count = 2;
        // An anchored tool keeps its second point in slot 2, so with a count of 2 the loop visits
        // points 0 and 2 instead of 0 and 1.
        const int order[3] = {0, anchored ? 2 : 1, 2};
        for (int i = 0; i < count; ++i) {
            const int n = order[i];
            const int snap = tool->GetDataSnapType(n);
            // The range test protects free points: for them SnapValue returns CHART_EMPTY_VALUE,
            // which would wipe out the value the user placed.
            if (snap >= ANAL_SNAP_OPEN && snap <= ANAL_SNAP_AXIS_MIN)
                tool->SetDataYValue(n, series.SnapValue(snap, tool->GetDataXIndex(n)));
        }
    }
}
