// Tool anchors over changing data: a tool point keeps its bar's date-time, by which it finds
// its bar again in new data; the keyboard moves of the selected tool, and the points and
// texts that depend on a tool's defining points after a move.
#include "DrawBlock.h"

#include "ToolDateAnchors.h"
#include "ToolDerivedPoints.h"

#include "ChartKernel/PacketMemory.h"
#include "ChartPaint/ANALDraw.h"
#include "ChartPaint/AnalysisElement.h"

#include <QDate>

#include <algorithm>
#include <cmath>

namespace {

// A tool holds a bar index and a date-time for each point, and free-form tools hold the same pair
// in each turn element. When data changes, ReSetANALLists works from date-time to index through
// MatchANALDate; a keyboard move goes the other way, shifting the index and then storing the
// date-time of the bar it reached. OnMoveANALTool follows a move and recomputes what depends on
// the defining points, ending with the snapped values. DBL_MAX marks a date-time or value that is
// not set.
constexpr int kPositionInfoPeriodLimit = 4; // periods below this are intraday
constexpr int kMaxForcedSpace = 100;        // the compare base line widens the space this far

bool IsIntraday(int period) { return period < kPositionInfoPeriodLimit; }

} // namespace

// The compare base line takes the position just after the list. With three tools, 0 to 2 are the
// tools, 3 is the base line while it is shown, and anything else gives null. The loops over
// GetANALCount(0) use the result directly, so that count has to agree with this range.
CANALDraw* CDrawBlock::ANALVisitTool(int position) const
{
    if (position >= 0 && position < m_arrTool.size())
        return m_arrTool.at(position);
    return position == m_arrTool.size() && IsCompareBaseToolShown() ? m_pCompareBaseLine : nullptr;
}

double CDrawBlock::ANALBarDateTime(int dataIndex) const
{
    return ToolBarDateTime(*m_pBasicBlock, m_pBasicBlock->GetPacket(0), dataIndex);
}

// Index and date-time are changed together: ReSetANALLists finds the bar by date-time, so a new
// index with the old date would jump back on the next reset. The pixel position is updated only
// when centre is set.
void CDrawBlock::ANALTakeBar(CANALDraw* tool, int n, int dataIndex, bool centre) const
{
    tool->SetDataXIndex(n, dataIndex);
    tool->SetDataXValue(n, ANALBarDateTime(dataIndex));
    if (centre)
        tool->SetDataPoint_X(n, CalcXCenter(dataIndex));
}

// Takes and returns a date as an eight-digit number. 20240131 becomes 20240207 for period 5 and
// 20240229 for period 6. An invalid date or another period returns the input unchanged.
double CDrawBlock::GetNextPeriodDate(double date, int period)
{
    // Fixed notation without decimals keeps all the digits; the default format would turn the date
    // into an exponent form that cannot be cut into year, month and day.
    const QString text = QString::number(date, 'f', 0);
    const QDate day(text.left(4).toInt(), text.mid(4, 2).toInt(), text.right(2).toInt());
    if (!day.isValid())
        return date;
    QDate next;
    switch (period) {
    case 5: next = day.addDays(7); break;
    case 6: next = day.addMonths(1); break; // the 31st becomes the month's last day
    case 7: next = day.addMonths(3); break;
    case 8: next = day.addYears(1); break;
    default: return date;
    }
    return next.toString(QStringLiteral("yyyyMMdd")).toDouble();
}

// Gives -1 when the block has no main packet. Point number 3 alone sets the last argument of
// MatchToolDate; free-form turns pass 0 and so never do.
int CDrawBlock::MatchANALDate(double value, int point, int nearest) const
{
    const CBasicBlock& pane = *m_pBasicBlock;
    const CPacketMemory* main = pane.GetPacket(0);
    if (!main)
        return -1;
    const ToolDateSeries series{pane, *main, pane.GetPacketTotSize(), pane.GetPacketPeriodType(), true};
    return MatchToolDate(series, value, nearest, point == 3);
}

// The checks here also serve ReSetANALPoints and ReSetANALTurns, which use packet 0 without
// testing it. Tools whose point type lies above ANAL_NPOINT_FREE are left alone.
void CDrawBlock::ReSetANALLists(int nearest)
{
    const CBasicBlock& pane = *m_pBasicBlock;
    if (GetANALCount(0) == 0 || pane.GetPacketTotSize() == 0 || pane.GetPacketViewSize() == 0 || !pane.GetPacket(0))
        return;
    for (int k = 0; k < GetANALCount(0); ++k) {
        CANALDraw* tool = ANALVisitTool(k);
        if (tool->m_eANALPointType == ANAL_NPOINT_FREE)
            ReSetANALTurns(tool, nearest);
        else if (tool->m_eANALPointType < ANAL_NPOINT_FREE)
            ReSetANALPoints(tool, nearest);
    }
}

// Finds the bar of each point in the current data. Pinned points keep their index, and a pinned
// one-point tool returns before its snap values are set.
void CDrawBlock::ReSetANALPoints(CANALDraw* tool, int nearest)
{
    const CBasicBlock& pane = *m_pBasicBlock;
    const CPacketMemory* main = pane.GetPacket(0);
    const double first = main->GetValue(PDT_DATETIME, 0);
    const double last = main->GetLastValue(PDT_DATETIME);
    const int type = tool->m_eANALToolType;
    const int points = tool->m_eANALPointType;
    // The day is compared by dropping the last six digits, so 20240105093000 counts as 20240105.
    // If the last bar's day differs, the first point is moved to that day before matching.
    const bool fixedInfo = type == ANAL_TOOL_POSITION_INFO && tool->m_nPositionFix == 1
                           && IsIntraday(pane.GetPacketPeriodType());
    // These are working copies. The converted dates are never written back, so the next data is
    // again matched from the dates the tool was given.
    double t[4];
    int index[4] = {-1, -1, -1, -1};
    for (int n = 0; n < 4; ++n)
        t[n] = tool->GetDataXValue(n);
    // A fixed position box on intraday data shows the same time of day on the last day.
    if (fixedInfo && !IsANALPointPinned(*tool, 0) && t[0] != DBL_MAX && std::trunc(t[0] / 1e6) != std::trunc(last / 1e6))
        t[0] = ToolTimeOnDayOf(t[0], last);
    for (int n = 0; n < 4; ++n) {
        t[n] = ToolDateInDataForm(t[n], first);
        index[n] = MatchANALDate(t[n], n, nearest);
    }
    if (points == ANAL_NPOINT_ONE) {
        if (IsANALPointPinned(*tool, 0))
            return;
        // A fixed box whose time has no bar falls back to the edges of the view, the start index
        // here and the end index for point 2. Other one-point tools take the -1.
        tool->SetDataXIndex(0, index[0] == -1 && fixedInfo ? pane.GetStartIndex() : index[0]);
        if (type == ANAL_TOOL_POSITION_INFO || IsANALMemoText(*tool))
            tool->SetDataXIndex(2, index[2] == -1 && fixedInfo ? pane.GetEndIndex() : index[2]);
    } else if (points >= ANAL_NPOINT_TWO) {
        // Only a point dated before the first bar gets an index from the pre-span; an unset date
        // or one that fails to match later on stays at -1.
        for (int n = 0; n < 4; ++n)
            if (index[n] == -1 && t[n] != DBL_MAX && t[n] < first)
                index[n] = pane.GetPreSpanDateTimeIndex(t[n]);
        // The point type works as the highest point number in use: 2 or more includes the third
        // point and 3 the fourth. The two double tools own a third point even with a lower type.
        const bool third = points >= 2 || type == ANAL_TOOL_DOUBLE_TREND || type == ANAL_TOOL_DOUBLE_BAND;
        const bool fourth = points == 3;
        for (int n = 0; n < 4; ++n) {
            if ((n == 2 && !third) || (n == 3 && !fourth) || IsANALPointPinned(*tool, n))
                continue;
            tool->SetDataXIndex(n, index[n]);
        }
    }
    SetANALSnapValues(tool);
}

// There is no pinned test and no pre-span fallback for turns; the result of the match is stored as
// it is. A tool without an element is skipped by the loop condition.
void CDrawBlock::ReSetANALTurns(CANALDraw* tool, int nearest)
{
    const CPacketMemory* main = m_pBasicBlock->GetPacket(0);
    const double first = main->GetValue(PDT_DATETIME, 0);
    CAnalysisElement* turns = tool->GetANALElement();
    for (int i = 0; turns && i < turns->GetTurnElementCount(); ++i) {
        CANALTurnElement* turn = turns->GetTurnElement(i);
        turn->m_nPointNumber = MatchANALDate(ToolDateInDataForm(turn->m_dXValue, first), 0, nearest);
    }
}

// Gives the date of one bar to the points and turns that have none. Dates already set are kept, so
// calling it again changes nothing for them.
void CDrawBlock::InitSetANALLists(int dataIndex)
{
    const CBasicBlock& pane = *m_pBasicBlock;
    const CPacketMemory* main = pane.GetPacket(0);
    if (GetANALCount(0) == 0 || pane.GetPacketTotSize() == 0 || pane.GetPacketViewSize() == 0 || !main)
        return;
    const double date = main->GetValue(PDT_DATETIME, dataIndex);
    for (int k = 0; k < GetANALCount(0); ++k) {
        CANALDraw* tool = ANALVisitTool(k);
        if (tool->m_eANALPointType < ANAL_NPOINT_FREE) {
            for (int n = 0; n < 4; ++n)
                if (tool->GetDataXValue(n) == DBL_MAX)
                    tool->SetDataXValue(n, date);
        } else if (tool->m_eANALPointType == ANAL_NPOINT_FREE) {
            CAnalysisElement* turns = tool->GetANALElement();
            for (int i = 0; turns && i < turns->GetTurnElementCount(); ++i)
                if (turns->GetTurnElement(i)->m_dXValue == DBL_MAX)
                    turns->GetTurnElement(i)->m_dXValue = date;
        }
    }
}

// Returns 1 after a move and 0 when there is no tool or the move is refused. A nonzero direction
// goes to later bars. The selected tool is used if there is one, and position counts only when
// m_nSelTool is negative; a selection past the end of the list means the compare base line.
int CDrawBlock::MoveANALXIndex(int direction, int bars, int position)
{
    CBasicBlock& pane = *m_pBasicBlock;
    CANALDraw* tool = nullptr;
    if (m_nSelTool >= 0 && m_nSelTool < m_arrTool.size())
        tool = m_arrTool.at(m_nSelTool);
    else if (m_nSelTool < 0)
        tool = position < 0 ? nullptr : ANALVisitTool(position); // the base line moves with the rest
    else
        tool = m_pCompareBaseLine;
    if (!tool)
        return 0;
    const bool baseLine = tool == m_pCompareBaseLine;
    const int step = direction != 0 ? bars : -bars;
    const int points = tool->m_eANALPointType;
    if (points >= 0 && points != ANAL_NPOINT_FREE) {
        int index = tool->GetDataXIndex(0) + step;
        // The move is refused before anything changes. From bar 3, going back 3 would give 0 and
        // is refused, while going back 2 gives bar 1.
        if (direction == 0 && index <= 0)
            return 0;
        const int total = pane.GetPacketTotSize();
        // With 200 bars, a forced space of 10 and a view space of 5, the limit is 214. Index 215
        // raises the forced space to 11 and is kept; once the space has reached 100 the index is
        // held at the limit. A call adds one unit at most, whatever the step.
        if (baseLine && pane.GetEndIndex() == total - 1) {
            const int force = pane.GetForceSpaceSize();
            const int limit = total + force + pane.GetSpaceViewSize() - 1;
            if (index > limit) {
                if (force < kMaxForcedSpace)
                    pane.SetForceSpaceSize(force + 1);
                else
                    index = limit;
            }
        }
        ANALTakeBar(tool, 0, index, tool->m_eANALToolType == ANAL_TOOL_POSITION_INFO && tool->m_nPositionFix == 1);
        if (baseLine) {
            // The line may stand in the empty space after the last bar, but the comparison needs a
            // bar in view, so its index stops at the end index. The pane receives it before the
            // compare list is reloaded.
            m_nCompareBaseIndex = std::min(index, pane.GetEndIndex());
            pane.SetCompareBaseIndex(m_nCompareBaseIndex);
            pane.ReloadCompareANALList(YSCALE_PRICE, 0);
        }
        // The other points move by the same number of bars, which keeps the tool's width. A point
        // at -1 has no bar and stays that way.
        for (int n = 1; n < 4; ++n)
            if (points > n - 1 && tool->GetDataXIndex(n) != -1)
                ANALTakeBar(tool, n, tool->GetDataXIndex(n) + step, false);
        // With no tool selected this passes a negative position, which recomputes the whole list.
        OnMoveANALTool(m_nSelTool);
    } else if (points == ANAL_NPOINT_FREE) {
        CAnalysisElement* turns = tool->GetANALElement();
        for (int i = 0; turns && i < turns->GetTurnElementCount(); ++i) {
            CANALTurnElement* turn = turns->GetTurnElement(i);
            // The index has to change first, because the date-time on the next line is read from
            // the bar it now names.
            turn->m_nPointNumber += step;
            turn->m_dXValue = ANALBarDateTime(turn->m_nPointNumber);
        }
    }
    return 1;
}

// Works only on a selected tool in the list, so the compare base line has no vertical move. Point
// 0 is included for any point type from 0 up, later points only as far as the type reaches, and
// unset values are passed over.
int CDrawBlock::MoveANALYValue(int direction)
{
    if (m_nSelTool < 0 || m_nSelTool >= m_arrTool.size())
        return 0;
    CANALDraw* tool = m_arrTool.at(m_nSelTool);
    const double step = direction != 0 ? Get1StepYValue() : -Get1StepYValue();
    const int points = tool->m_eANALPointType;
    if (points >= 0 && points != ANAL_NPOINT_FREE) {
        for (int n = 0; n < 4; ++n) {
            const double value = tool->GetDataYValue(n);
            if ((n == 0 || points > n - 1) && value != DBL_MAX)
                tool->SetDataYValue(n, value + step);
        }
        // A fixed position box also holds a pixel position, which would otherwise stay at the old
        // value.
        if (tool->m_eANALToolType == ANAL_TOOL_POSITION_INFO && tool->m_nPositionFix == 1)
            tool->SetDataPoint_Y(0, CalcYPos(tool->GetDataYValue(0), nullptr));
        OnMoveANALTool(m_nSelTool);
    } else if (points == ANAL_NPOINT_FREE) {
        CAnalysisElement* turns = tool->GetANALElement();
        for (int i = 0; turns && i < turns->GetTurnElementCount(); ++i)
            if (turns->GetTurnElement(i)->m_dYValue != DBL_MAX)
                turns->GetTurnElement(i)->m_dYValue += step;
    }
    return 1;
}

// A negative position means all tools. A position past the end matches none and still returns 1; 0
// is returned only when data, block area, objects or tools are lacking.
int CDrawBlock::OnMoveANALTool(int position)
{
    const CBasicBlock& pane = *m_pBasicBlock;
    if (pane.GetPacketTotSize() < 1 || pane.GetPacketViewSize() < 1 || m_rcBlock.IsRectEmpty() || m_arrObject.isEmpty()
        || m_arrTool.isEmpty())
        return 0;
    auto pixelY = [this](double value) { return CalcYPos(value, nullptr); };
    for (int k = 0; k < m_arrTool.size(); ++k) {
        if (position >= 0 && k != position)
            continue;
        CANALDraw* tool = m_arrTool.at(k);
        // Read before the switch, so these stay the values from before the cases below change any
        // point.
        const int x0 = tool->GetDataXIndex(0), x1 = tool->GetDataXIndex(1);
        const double y0 = tool->GetDataYValue(0), y1 = tool->GetDataYValue(1);
        switch (tool->m_eANALToolType) {
        case ANAL_TOOL_PRICE_DIFF:
            // The two ends share one bar: moving part 0 brings point 1 to its bar, and moving part
            // 1 brings point 0.
            if (m_nSelToolPart == 0)
                ANALTakeBar(tool, 1, x0, true);
            else if (m_nSelToolPart == 1)
                ANALTakeBar(tool, 0, x1, true);
            CalcANALDiffValue(k, x1, y1);
            break;
        case ANAL_TOOL_PRICE_CHANGE:
            if (m_nSelToolPart == 0)
                tool->SetDataPoint_Y(1, pixelY(y1));
            else if (m_nSelToolPart == 1)
                tool->SetDataPoint_Y(0, pixelY(y0));
            CalcANALDiffTime(k, x1, y1);
            break;
        case ANAL_TOOL_PRICE_RANGE:
            CalcANALDiffCross(k);
            break;
        case ANAL_TOOL_AUTO_TREND:
        case ANAL_TOOL_TURN_LINE:
        case ANAL_TOOL_TURN_FAN:
            CalcANALAutoTrend(k);
            break;
        case ANAL_TOOL_REGRESSION_LINE:
        case ANAL_TOOL_REGRESSION_CHANNEL:
        case ANAL_TOOL_STD_DEVIATION:
        case ANAL_TOOL_STD_ERROR: {
            CalcANALStatistics(k);
            // Read again after CalcANALStatistics, because y0 was taken before it ran.
            const double v0 = tool->GetDataYValue(0);
            // For these channels index 2 is not a bar but the channel's half-height in pixels. If
            // the value 100 lies at pixel 300 and 105 at 280, an offset of 5 is stored as 20.
            if (tool->m_eANALToolType != ANAL_TOOL_REGRESSION_LINE)
                tool->SetDataXIndex(2, std::abs(pixelY(v0) - pixelY(v0 + tool->GetDataYValue(2))));
            tool->SetDataPoint_Y(0, pixelY(v0));
            tool->SetDataPoint_Y(1, pixelY(tool->GetDataYValue(1)));
            break;
        }
        case ANAL_TOOL_QUARTER_LINES:
        case ANAL_TOOL_THIRD_LINES: {
            double high = CHART_NO_MAXIMUM, low = DBL_MAX;
            GetRegionMaxMinValue(x0, x1, high, low);
            // If either start value is still there, the region gave no range. The markers are then
            // stored as the values and the pixel positions are left untouched.
            if (high == CHART_NO_MAXIMUM || low == DBL_MAX) {
                tool->SetDataYValue(0, high);
                tool->SetDataYValue(1, low);
                break;
            }
            if (tool->GetDataSnapType(0) == ANAL_SNAP_CLOSE) {
                tool->SetDataYValue(0, high);
                tool->SetDataPoint_Y(0, pixelY(high));
            }
            if (tool->GetDataSnapType(1) == ANAL_SNAP_CLOSE) {
                tool->SetDataYValue(1, low);
                tool->SetDataPoint_Y(1, pixelY(low));
            }
            break;
        }
        case ANAL_TOOL_TARGET_RETURN:
        case ANAL_TOOL_STOP_LOSS:
            PlaceANALTargetLines(*tool, GetYPosValue(x0, 0), pixelY);
            break;
        case ANAL_TOOL_REGION_INFO:
            ChangeANALValuePeriod(x0, k, 0);
            break;
        case ANAL_TOOL_CANDLE_LINE:
        case ANAL_TOOL_LEVEL_LINE: {
            // Point 1 has no bar of its own: the line runs flat from point 0's bar to the block's
            // right edge, so both points get the same value.
            tool->SetDataPoint_X(1, m_rcBlock.right);
            ANALTakeBar(tool, 0, x0, true);
            const double value = LevelLineValue(tool, x0, y0);
            tool->SetDataYValue(0, value);
            tool->SetDataYValue(1, value);
            tool->SetDataPoint_Y(0, pixelY(value));
            tool->SetDataPoint_Y(1, pixelY(value));
            break;
        }
        default:
            break;
        }
        // Runs for each tool handled, also for types that have no case above.
        RefreshANALSnaps(tool);
    }
    return 1;
}

// The second argument of GetYPosValue is its own numbering, 0 for close, 2 for high and 3 for low,
// and not the snap type. Without a snap, a candle line reads selector 1 while a level line keeps
// its stored value, as does any snap type not listed.
double CDrawBlock::LevelLineValue(const CANALDraw* tool, int dataIndex, double stored) const
{
    switch (tool->GetDataSnapType(0)) {
    case ANAL_SNAP_NONE:
        return tool->m_eANALToolType == ANAL_TOOL_CANDLE_LINE ? GetYPosValue(dataIndex, 1) : stored;
    case ANAL_SNAP_CLOSE: return GetYPosValue(dataIndex, 0);
    case ANAL_SNAP_HIGH: return GetYPosValue(dataIndex, 2);
    case ANAL_SNAP_LOW: return GetYPosValue(dataIndex, 3);
    default: return stored;
    }
}

// Brings snapped points to the value of their bar or to the edge of the axis. Level and candle
// lines get a count of 0, which leaves the value from LevelLineValue in place.
void CDrawBlock::RefreshANALSnaps(CANALDraw* tool)
{
    const int type = tool->m_eANALToolType;
    const int points = tool->m_eANALPointType;
    const bool withAnchor = type == ANAL_TOOL_POSITION_INFO || IsANALMemoText(*tool);
    int count = 1;
    if (type == ANAL_TOOL_LEVEL_LINE || type == ANAL_TOOL_CANDLE_LINE)
        count = 0;
    else if (points == ANAL_NPOINT_THREE
             || (points == ANAL_NPOINT_TWO
                 && (type == ANAL_TOOL_DOUBLE_TREND || type == ANAL_TOOL_DOUBLE_BAND
                     || (type >= ANAL_TOOL_REGRESSION_CHANNEL && type <= ANAL_TOOL_STD_ERROR))))
        count = 3;
    else if (points == ANAL_NPOINT_TWO || withAnchor)
        count = 2;
    // A position box or memo text has its second place in point 2, so with a count of 2 it visits
    // points 0 and 2, where an ordinary two-point tool visits 0 and 1.
    const int order[3] = {0, withAnchor ? 2 : 1, 2};
    const CPacketMemory* main = m_pBasicBlock->GetPacket(0);
    for (int i = 0; i < count; ++i) {
        const int n = order[i];
        const int snap = tool->GetDataSnapType(n);
        // The snap type is cast directly to a packet type, so the values from ANAL_SNAP_OPEN to
        // ANAL_SNAP_CLOSE must stay equal to the matching packet types.
        if (snap >= ANAL_SNAP_OPEN && snap <= ANAL_SNAP_CLOSE && main)
            tool->SetDataYValue(n, main->GetValue(ENPacketDataType(snap), tool->GetDataXIndex(n)));
        else if (snap == ANAL_SNAP_AXIS_MAX)
            tool->SetDataYValue(n, m_dUserYMax);
        else if (snap == ANAL_SNAP_AXIS_MIN)
            tool->SetDataYValue(n, m_dUserYMin);
    }
}
