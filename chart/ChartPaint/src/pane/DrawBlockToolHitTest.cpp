// Finding the tool under the mouse, tying tool points to their bars and snapping angles.
#include "DrawBlock.h"

#include "PaneToolLink.h"

#include "ChartPaint/ANALDraw.h"

#include "ChartKernel/PacketMemory.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

// Kinds whose points never follow a bar: their values are the user's or computed.
bool IsUnsnappedKind(int kind)
{
    // These numbers are compared with m_eANALToolType, so renumbering the tool kinds would change
    // which ones snap. The array size must match the list: a larger size would be filled with
    // zeros and add kind 0.
    static constexpr std::array<int, 18> kKinds = {6, 15, 18, 19, 23, 24, 27, 42, 43, 44, 45, 50, 52, 54, 57, 58, 59, 64};
    return std::find(kKinds.begin(), kKinds.end(), kind) != kKinds.end();
}

// The cursors of the parts of a tool: a segment of a many-point tool drags the whole tool
// while selecting and shows the move cursor on hover; a defining point resizes.
constexpr int CURSOR_ARROW = 1;
constexpr int CURSOR_RESIZE = 15;
constexpr int CURSOR_MOVE = 16;

// The steps of the angle snap, in units of 3.75 degrees (pi / 48): 7.5 to 82.5 degrees.
constexpr std::array<int, 19> kAngleSteps = {2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 22};
// The table leaves out steps 3 and 21, so 7.5 degrees is followed by 15 and 75 by 82.5; between
// those, the steps are 3.75 degrees apart.
constexpr double kAngleStep = std::numbers::pi / 48.0;

} // namespace

// Returns the index of the hit tool, the count of stored tools for the compare base line, or -1. A
// select of 1 is a press, which also records the part and an undo copy; otherwise just the cursor
// and the hover flags of order lines change.
int CDrawBlock::CheckSelectANALIndex(CPoint point, int select)
{
    // Cleared before the early returns, so a press that hits nothing does not leave the part of an
    // earlier press behind for OnMouseMove.
    if (select == 1)
        m_nSelToolPart = -1;
    const int count = GetANALCount(0);
    if (count < 1 || !m_pBasicBlock || m_pBasicBlock->GetPacketTotSize() < 1
        || m_pBasicBlock->GetPacketViewSize() < 1)
        return -1;
    const int stored = int(m_arrTool.size());
    auto toolAt = [&](int i) { return i < stored ? m_arrTool.at(i) : m_pCompareBaseLine; };

    // Order lines first, newest first: their label and hide boxes lie over other tools.
    int hit = -1;
    int part = -1;
    int changed = -1;
    int remembered = -1;
    // The count can include the compare base line, which m_arrTool does not hold, so the loop
    // starts at the smaller of the two counts.
    for (int i = std::min(count, stored) - 1; i >= 0; --i) {
        CANALDraw* tool = m_arrTool.at(i);
        if (tool->m_eANALToolType != ANAL_TOOL_ORDER_LINE)
            continue;
        // Once an order line has become selectable, the older ones after it lose their flags
        // untested, so that two overlapping lines are not lit together.
        if (remembered >= 0) {
            tool->m_bANALSelectable = 0;
            tool->m_bOrderHideSelected = 0;
            continue;
        }
        // The region check can change this flag as a side effect, so the value from before is kept
        // to notice a switch on or off.
        const int before = tool->m_bANALSelectable;
        const int found = tool->CheckSelectANALOrderRegion(point, select);
        if (tool->m_bANALSelectable != before && changed < 0) {
            changed = i;
            if (tool->m_bANALSelectable == 1)
                remembered = i;
        }
        if (found != ANAL_SELECT_NONE) {
            hit = i;
            part = found;
            break;
        }
    }
    // The first loop may have stopped early or passed newer lines already, so the flags are
    // cleared again over the whole list. If the change was a switch off, remembered is still -1
    // and every order line is cleared.
    if (changed >= 0) {
        for (int i = 0; i < stored; ++i) {
            CANALDraw* tool = m_arrTool.at(i);
            if (i != remembered && tool->m_eANALToolType == ANAL_TOOL_ORDER_LINE) {
                tool->m_bANALSelectable = 0;
                tool->m_bOrderHideSelected = 0;
            }
        }
    }

    // Without a hit on an order line's region, all tools are tried from the last index down, so
    // the compare base line comes first and newer tools win over older ones.
    if (hit < 0) {
        for (int i = count - 1; i >= 0; --i) {
            CANALDraw* tool = toolAt(i);
            if (!tool)
                continue;
            const int found = tool->CheckSelectANALPos(point, select);
            if (found != ANAL_SELECT_NONE) {
                hit = i;
                part = found;
                break;
            }
        }
    }

    if (hit >= 0) {
        if (part == ANAL_SELECT_SEGMENT)
            m_pBasicBlock->m_RBlockCursor = select == 1 ? CURSOR_ARROW : CURSOR_MOVE;
        else
            m_pBasicBlock->m_RBlockCursor = part > 3 ? CURSOR_MOVE : CURSOR_RESIZE;
    }
    if (select == 1 && hit >= 0) {
        // DragToolPart and DragToolConstraints choose their case by this part.
        m_nSelToolPart = part;
        // The tool as it was before the edit that this press may start, for undo.
        const CANALDraw* tool = toolAt(hit);
        // The copy object is created at the first hit and reused; CopyANALDraw refills it on each
        // later press, so it holds one tool at a time.
        if (!m_pMovingTool)
            m_pMovingTool = new CANALDraw(m_pBasicBlock->GetToolLink(), m_pMemDC, tool->m_eANALToolType, 1);
        m_pMovingTool->CopyANALDraw(tool, 0);
    }
    // The hover over an order line's boxes repaints with the chart's redraw, which comes
    // with the pane's mouse handling.
    return hit;
}

// Turns a value into percent from the compare base: base 200 and value 210 give 5. The absolute
// base keeps a rise positive for negative bases too, so -50 to -40 gives 20. Off the ratio scale,
// or with an empty or zero base, the value comes back unchanged.
double CDrawBlock::ReCalcPercentValue(double value)
{
    const double base = m_dCompareBaseValue;
    if (IsBaseRatioScale(nullptr) != 1 || base == CHART_EMPTY_VALUE || base == 0.0 || value == CHART_EMPTY_VALUE)
        return value;
    return (value - base) / std::abs(base) * 100.0;
}

// The index is not checked here; both callers first bring it into the range of loaded bars.
double CDrawBlock::SnapBarValue(int snapType, int index) const
{
    if (GetPriceObjIndex() < 0)
        return GetYPosValue(index, 0);
    const CPacketMemory* prices = m_pBasicBlock->GetPacket(0);
    if (!prices)
        return CHART_EMPTY_VALUE;
    // The snap type is used directly as the packet column, so the two enums have to keep matching
    // numbers.
    int column = snapType;
    // A two-price chart closes on the side it shows: the buy side in the high column,
    // the sell side in the low one.
    if (m_bFX1Tick && snapType == ANAL_SNAP_CLOSE) {
        if (m_pBasicBlock->Get1TickBSImpType() == 1)
            column = PDT_HIGH;
        else if (m_pBasicBlock->Get1TickBSImpType() == 2)
            column = PDT_LOW;
    }
    return prices->GetValue(ENPacketDataType(column), index);
}

double CDrawBlock::SnapRangeValue(const CANALDraw& tool, int snapType) const
{
    const int kind = tool.m_eANALToolType;
    const bool threePoints = tool.m_eANALPointType == ANAL_NPOINT_THREE || kind == ANAL_TOOL_DOUBLE_TREND
                             || kind == ANAL_TOOL_DOUBLE_BAND;
    // A tool with one point spans no range of bars, so it snaps to the limits of the Y axis
    // instead.
    if (tool.m_eANALPointType != ANAL_NPOINT_TWO && !threePoints)
        return snapType == ANAL_SNAP_AXIS_MAX ? m_dUserYMax : m_dUserYMin;
    const int last = m_pBasicBlock->GetPacketTotSize() - 1;
    int a = INT_MAX;
    int b = INT_MIN;
    for (int k = 0; k < (threePoints ? 3 : 2); ++k) {
        // Points beyond the data are pulled to its ends before the range is taken: with last bar
        // 30, points at -2 and 40 search bars 0 to 30. The points may come in any order.
        const int index = std::clamp(tool.GetDataXIndex(k), 0, std::max(last, 0));
        a = std::min(a, index);
        b = std::max(b, index);
    }
    double max = CHART_NO_MAXIMUM;
    double min = CHART_EMPTY_VALUE;
    GetRegionMaxMinValue(a, b, max, min);
    return snapType == ANAL_SNAP_AXIS_MAX ? max : min;
}

// Besides returning the snapped value, this moves the point's pixel row to it, so callers must not
// set the row from the mouse afterwards. A point without a snap returns the value passed in and
// keeps its row.
double CDrawBlock::SetANALSnapYValue(CANALDraw* tool, int point, int index, double value)
{
    if (!tool || !m_pBasicBlock || point < 0 || point > 3 || IsUnsnappedKind(tool->m_eANALToolType))
        return value;
    // An index past the data uses the last bar. With no data this gives -1, and the next test
    // returns the value as it came.
    index = std::min(index, m_pBasicBlock->GetPacketTotSize() - 1);
    const int snap = tool->GetDataSnapType(point);
    if (index < 0 || snap == ANAL_SNAP_NONE)
        return value;
    if (snap >= ANAL_SNAP_OPEN && snap <= ANAL_SNAP_CLOSE)
        value = SnapBarValue(snap, index);
    else if (snap == ANAL_SNAP_AXIS_MAX || snap == ANAL_SNAP_AXIS_MIN)
        value = SnapRangeValue(*tool, snap);
    else
        return value;
    // Bar values are prices, while the axis may show percent, so the conversion must come before
    // the row is calculated. An empty result is returned but does not move the row.
    value = ReCalcPercentValue(value);
    if (value != CHART_EMPTY_VALUE)
        tool->SetDataPoint_Y(point, CalcYPos(value, nullptr));
    return value;
}

// Refreshes the values of all snapped points from their stored bars. Unlike SetANALSnapYValue it
// changes neither pixel rows nor converts to percent.
void CDrawBlock::SetANALSnapValues(CANALDraw* tool)
{
    if (!tool || !m_pBasicBlock || IsUnsnappedKind(tool->m_eANALToolType))
        return;
    const int kind = tool->m_eANALToolType;
    const int pointType = tool->m_eANALPointType;
    QList<int> points;
    if (kind == ANAL_TOOL_POSITION_INFO || kind == ANAL_TOOL_ORDER_LINE
        || (kind == ANAL_TOOL_TEXT && tool->m_nTextMemo == 1)) {
        // These kinds snap their start and third points; the end point is left out, whatever the
        // point type says.
        points = {CANALDraw::START, CANALDraw::THIRD};
    } else {
        points = {CANALDraw::START};
        if (pointType == ANAL_NPOINT_TWO || pointType == ANAL_NPOINT_THREE)
            points.append(CANALDraw::END);
        if (pointType == ANAL_NPOINT_THREE || kind == ANAL_TOOL_DOUBLE_TREND || kind == ANAL_TOOL_DOUBLE_BAND)
            points.append(CANALDraw::THIRD);
    }
    const int last = m_pBasicBlock->GetPacketTotSize() - 1;
    if (last < 0)
        return;
    for (int k : std::as_const(points)) {
        const int snap = tool->GetDataSnapType(k);
        if (snap == ANAL_SNAP_NONE)
            continue;
        int index = tool->GetDataXIndex(k);
        // The index is limited for the lookup and not stored back, so a point placed beyond the
        // data keeps its own bar.
        if (index > last)
            index = last;
        else if (index < 0)
            index = 0;
        else if (kind == ANAL_TOOL_HORZ_LINE)
            index = m_pBasicBlock->GetEndIndex();
        if (snap >= ANAL_SNAP_OPEN && snap <= ANAL_SNAP_CLOSE)
            tool->SetDataYValue(k, SnapBarValue(snap, index));
        else if (snap == ANAL_SNAP_AXIS_MAX || snap == ANAL_SNAP_AXIS_MIN)
            tool->SetDataYValue(k, SnapRangeValue(*tool, snap));
    }
}

// Returns the nearest step in radians and, if asked, in degrees. On CHART_EMPTY_VALUE the degrees
// are not written.
double CDrawBlock::GetAngleSnap(int quarter, double sine, double* degrees)
{
    if (quarter == 0 || quarter == 3)
        sine = -sine;
    const double lowest = kAngleSteps.front() * kAngleStep;
    // Negative sines and those from 82.5 degrees up have no step. A sine below the first step
    // passes and keeps the lowest angle, so 0.05 becomes 7.5 degrees.
    if (sine < 0.0 || sine >= std::sin(kAngleSteps.back() * kAngleStep))
        return CHART_EMPTY_VALUE;
    double angle = lowest;
    for (size_t i = 0; i + 1 < kAngleSteps.size(); ++i) {
        const double a = kAngleSteps[i] * kAngleStep;
        const double b = kAngleSteps[i + 1] * kAngleStep;
        if (std::sin(a) <= sine && sine < std::sin(b)) {
            // The border is the sine of the middle angle, which makes the choice nearest in angle
            // and not in sine. Between 26.25 and 30 degrees it is about 0.4714, so 0.47 gives
            // 26.25 and 0.48 gives 30.
            angle = sine < std::sin((a + b) / 2.0) ? a : b;
            break;
        }
    }
    if (degrees)
        *degrees = angle * 180.0 / std::numbers::pi;
    return angle;
}
