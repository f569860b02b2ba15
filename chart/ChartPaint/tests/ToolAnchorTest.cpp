// Tools that follow changing data: each point finds its bar again from its date-time, points
// without a date take one, and the selected tool moves by bars and by a pixel's value. The
// calendars and the expected bars come from Python's datetime and bisect.
#include "ToolPassBlock.h"

#include "PythonNumberRows.h"

#include "ChartPaint/AnalysisElement.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The pane's bars at these date-times, of the period type.
void LoadBars(ToolBlock& f, const std::vector<double>& dates, int period)
{
    QList<tagPacketCoreData> bars;
    for (double date : dates) {
        tagPacketCoreData bar;
        bar.dDateTime = date;
        // The prices are flat because only the dates matter to these tests.
        bar.dOpen = bar.dHigh = bar.dLow = bar.dClose = 100;
        bars.append(bar);
    }
    f.Store(bars);
    // The period type decides how a stored date is matched to a bar: 1 is used here for minute
    // bars, 4 for daily and 6 for monthly ones.
    f.pane.SetPacketPeriodType(period);
}

// Adds a tool with up to two dated points; DBL_MAX stands for a point without a date. Both points
// start on bar 99, which lies outside the small data sets used here, so an index left at 99 shows
// that the point was not looked up. The tool stays in the block's list, and the pointer is for
// further setup and for reading results.
CANALDraw* DatedTool(ToolBlock& f, ENANALToolType kind, double date0, double date1 = DBL_MAX)
{
    CANALDraw* tool = f.AddTool(kind);
    tool->SetDataXValue(0, date0);
    tool->SetDataXValue(1, date1);
    tool->SetDataXIndex(0, 99);
    tool->SetDataXIndex(1, 99);
    return tool;
}

} // namespace

TEST(ToolAnchor, NextPeriodDateMatchesPythonCalendar)
{
    // Each row: date, period, the date one period later (a month's last day when the target
    // month is shorter).
    const auto rows = PythonNumberRows(R"(
import datetime, calendar
def months(d, n):
    y, m = divmod(d.month - 1 + n, 12)
    y += d.year
    return d.replace(year=y, month=m + 1, day=min(d.day, calendar.monthrange(y, m + 1)[1]))
for s in ('20230227', '20240226', '20261115', '20250131', '20241231', '20240229', '20261220'):
    d = datetime.datetime.strptime(s, '%Y%m%d').date()
    for period, n in ((5, None), (6, 1), (7, 3), (8, 12), (4, 0), (2, 0)):
        t = d + datetime.timedelta(days=7) if period == 5 else months(d, n)
        print(s, period, t.strftime('%Y%m%d'))
)");
    // Seven dates times six periods. The check also stops an empty script result from passing, as
    // the loop below would then compare nothing. Periods 4 and 2 are expected to return the date
    // unchanged, while 20250131 moved by a month becomes 20250228.
    ASSERT_EQ(rows.size(), 42u);
    for (const auto& row : rows)
        EXPECT_EQ(CDrawBlock::GetNextPeriodDate(row[0], int(row[1])), row[2]) << row[0] << " period " << row[1];
    // These two fixed dates hold without the script: a week across the end of February, and three
    // months across the end of a year.
    EXPECT_EQ(CDrawBlock::GetNextPeriodDate(20230227, 5), 20230306) << "the 28-day February";
    EXPECT_EQ(CDrawBlock::GetNextPeriodDate(20261115, 7), 20270215);
}

TEST(ToolAnchor, DatesFindTheirBarsAgain)
{
    // One-minute bars over a weekend, and stored times; Python gives the bar at or after a
    // time, and the numerically nearer one (ties to the later bar) for the nearest-bar flag.
    const auto rows = PythonNumberRows(R"(
import datetime, bisect
def key(t): return int(t.strftime('%Y%m%d%H%M%S'))
start = [datetime.datetime(2026, 12, 18, 15, 57), datetime.datetime(2026, 12, 21, 9, 0)]
bars = [key(s + datetime.timedelta(minutes=i)) for s in start for i in range(3)]
print(*bars)
stored = [key(datetime.datetime(2026, 12, 18, 15, 57, 20)), key(datetime.datetime(2026, 12, 18, 15, 57, 50)),
          key(datetime.datetime(2026, 12, 18, 15, 58)), key(datetime.datetime(2026, 12, 21, 9, 1, 40)),
          20261221, 20261219, key(datetime.datetime(2026, 12, 18, 15, 59, 59))]
for v in stored:
    w = v * 1000000 + 1 if v < 1e9 else v
    up = bisect.bisect_left(bars, w)
    near = up if bars[up] == w or bars[up] - w <= w - bars[up - 1] else up - 1
    print(v, up, near)
)");
    // One row with the six bar times, then one row for each of the seven stored times: the time,
    // the bar at or after it, and the nearer bar.
    ASSERT_EQ(rows.size(), 8u);
    // The flag also picks the expected column. Nearness is measured on the date-time as a number,
    // not in seconds: 15:57:20 is 20 from 155700 and 80 from 155800, so it goes back to bar 0,
    // while 15:57:50 is 50 from both and the tie goes to bar 1.
    for (int nearest = 0; nearest <= 1; ++nearest) {
        ToolBlock f;
        LoadBars(f, rows[0], 1);
        for (size_t i = 1; i < rows.size(); ++i)
            DatedTool(f, ANAL_TOOL_HORZ_LINE, rows[i][0]);
        // A stored date without a time counts as the very start of its day: 20261219, a Saturday,
        // gives Monday's first bar, 3, without the flag and Friday's last bar, 2, with it.
        f.B().ReSetANALLists(nearest);
        for (size_t i = 1; i < rows.size(); ++i)
            EXPECT_EQ(f.B().m_arrTool.at(int(i) - 1)->GetDataXIndex(0), int(rows[i][1 + nearest]))
                << rows[i][0] << " nearest " << nearest;
    }

    // Daily data: a stored date-time is matched by its date.
    ToolBlock daily;
    LoadBars(daily, {20261216, 20261217, 20261218}, 4);
    // Compared as a plain number, this 14-digit time would lie beyond every 8-digit bar date; cut
    // to its date it is 20261217, bar 1.
    CANALDraw* byDate = DatedTool(daily, ANAL_TOOL_VERT_LINE, 20261217093000);
    daily.B().ReSetANALLists(0);
    EXPECT_EQ(byDate->GetDataXIndex(0), 1);
}

TEST(ToolAnchor, MonthsFutureAndPastAreas)
{
    ToolBlock f;
    // March has no bar, and each bar carries the last day of its month, so a match has to go by
    // year and month rather than by the full date.
    LoadBars(f, {20260131, 20260228, 20260430, 20260531}, 6);
    f.pane.SetShiftXSize(5);
    CANALDraw* mid = DatedTool(f, ANAL_TOOL_HORZ_LINE, 20260215);
    CANALDraw* lastDay = DatedTool(f, ANAL_TOOL_HORZ_LINE, 20260501);
    CANALDraw* noBar = DatedTool(f, ANAL_TOOL_HORZ_LINE, 20260310);
    CANALDraw* undated = DatedTool(f, ANAL_TOOL_HORZ_LINE, DBL_MAX);
    CANALDraw* future = DatedTool(f, ANAL_TOOL_HORZ_LINE, 20260815);
    CANALDraw* early = DatedTool(f, ANAL_TOOL_HORZ_LINE, 20251115);
    // The same early date as the tool above, but on a tool with two points: here the first point
    // gets an index in the area before the data, where the one-point tool gets -1.
    CANALDraw* earlyTrend = DatedTool(f, ANAL_TOOL_TREND_LINE, 20251115, 20260515);
    CANALDraw* pinned = DatedTool(f, ANAL_TOOL_TEXT, 20260215);
    // A pinned tool is held by its place on the pane, so its date must not move it to bar 1, where
    // the same date puts the first tool.
    pinned->m_nPositionFix = 1;
    pinned->SetDataPoint(0, CPoint(60, 60));
    // A free line keeps its points as turn elements and not as anchors, so they need their own
    // lookup. Both start on bar 7, past the four bars, so an index that was not refreshed would
    // show.
    CANALDraw* turns = f.AddTool(ANAL_TOOL_FREE_LINE);
    turns->GetANALElement()->AddTurnElement(-1, -1, 0, 7, 100, 20260420, 0);
    turns->GetANALElement()->AddTurnElement(-1, -1, 0, 7, 100, 20251115, 0);

    f.B().ReSetANALLists(1);
    EXPECT_EQ(mid->GetDataXIndex(0), 1) << "a bar dated the month's last day";
    EXPECT_EQ(lastDay->GetDataXIndex(0), 3) << "a date early in the month of a bar";
    EXPECT_EQ(noBar->GetDataXIndex(0), -1) << "a month without a bar";
    EXPECT_EQ(undated->GetDataXIndex(0), -1);
    // Compared with the pane's own calculation, so the tool and the pane agree on where August
    // lies after the last bar.
    EXPECT_EQ(future->GetDataXIndex(0), f.pane.GetPostSpanDateTimeIndex(20260815));
    EXPECT_GT(future->GetDataXIndex(0), 3);
    EXPECT_EQ(early->GetDataXIndex(0), -1) << "one point before the first bar";
    EXPECT_EQ(earlyTrend->GetDataXIndex(0), f.pane.GetPreSpanDateTimeIndex(20251115)) << "the past area";
    EXPECT_EQ(earlyTrend->GetDataXIndex(1), 3);
    EXPECT_EQ(pinned->GetDataXIndex(0), 99) << "a pinned point keeps its bar";
    EXPECT_EQ(turns->GetANALElement()->GetTurnElement(0)->m_nPointNumber, 2);
    // Turn points do not use the past area, although this date is the one the trend line's first
    // point is placed by.
    EXPECT_EQ(turns->GetANALElement()->GetTurnElement(1)->m_nPointNumber, -1);

    // Points without a date take the bar's.
    f.B().InitSetANALLists(2);
    // Bar 2 is dated 20260430. Points 0 and 3 are both checked, as the date goes to the undated
    // points beyond the first one too.
    EXPECT_EQ(undated->GetDataXValue(0), 20260430);
    EXPECT_EQ(undated->GetDataXValue(3), 20260430);
    EXPECT_EQ(mid->GetDataXValue(0), 20260215) << "a dated point keeps its date";
}

TEST(ToolAnchor, MovesByBarsAndByAPixelsValue)
{
    ToolBlock f;
    // Ten trading days with the weekends left out, so an expected date has to come from the bar at
    // the new index and not from adding days.
    f.Bars({20261201, 20261202, 20261203, 20261204, 20261207, 20261208, 20261209, 20261210, 20261211, 20261214});
    CANALDraw* trend = f.AddTool(ANAL_TOOL_TREND_LINE);
    trend->SetDataXIndex(0, 1);
    trend->SetDataXIndex(1, 4);
    trend->SetDataYValue(0, 100);
    trend->SetDataYValue(1, DBL_MAX);
    f.B().m_nSelTool = 0;
    // The first argument is the direction, 0 for left and 1 for right, and the second the number
    // of bars. Moving from bar 1 to bar 0 is refused: the result is 0 and the index does not
    // change.
    EXPECT_EQ(f.B().MoveANALXIndex(0, 1, -1), 0) << "bar 0 is as far left as a tool goes";
    EXPECT_EQ(trend->GetDataXIndex(0), 1);
    EXPECT_EQ(f.B().MoveANALXIndex(1, 2, -1), 1);
    // Both points shift by the same two bars, 1 to 3 and 4 to 6, and each takes the date of its
    // new bar.
    EXPECT_EQ(trend->GetDataXIndex(0), 3);
    EXPECT_EQ(trend->GetDataXValue(0), 20261204);
    EXPECT_EQ(trend->GetDataXIndex(1), 6);
    EXPECT_EQ(trend->GetDataXValue(1), 20261209);
    EXPECT_EQ(f.B().MoveANALXIndex(0, 1, -1), 1);
    EXPECT_EQ(trend->GetDataXIndex(0), 2);

    // One pixel's value up (about 179 values over 180 pixels); an empty value stays empty.
    EXPECT_EQ(f.B().MoveANALYValue(1), 1);
    // The step is the value range divided by the height in pixels, about 0.994, so a key press
    // moves the tool by one pixel whatever the scale.
    EXPECT_NEAR(f.B().Get1StepYValue(), 179.0 / 180.0, 1e-6);
    EXPECT_DOUBLE_EQ(trend->GetDataYValue(0), 100 + f.B().Get1StepYValue());
    // DBL_MAX marks an empty value; adding a step to it would turn the mark into a price.
    EXPECT_EQ(trend->GetDataYValue(1), DBL_MAX);
    EXPECT_EQ(f.B().MoveANALYValue(0), 1);
    EXPECT_DOUBLE_EQ(trend->GetDataYValue(0), 100);

    // Through the pane: the block with the selected tool.
    f.B().m_nSelToolPart = 4;
    EXPECT_EQ(f.pane.MoveANALXIndex(1, 1), 1);
    EXPECT_EQ(trend->GetDataXIndex(0), 3);
    // Without a selected tool the pane has nothing to move and reports 0.
    f.B().m_nSelTool = -1;
    EXPECT_EQ(f.pane.MoveANALYValue(1), 0) << "no selected tool";

    // Moving all tools moves each once, the selected one too.
    CANALDraw* second = f.AddTool(ANAL_TOOL_VERT_LINE);
    second->SetDataXIndex(0, 5);
    // Selected again after the -1 above, so that the move of all tools meets a selected one.
    f.B().m_nSelTool = 0;
    EXPECT_EQ(f.pane.MoveAllANALXIndex(0, 2), 1);
    // From 3 to 1 is a single move of two bars, as for the second tool from 5 to 3.
    EXPECT_EQ(trend->GetDataXIndex(0), 1);
    EXPECT_EQ(second->GetDataXIndex(0), 3);
    EXPECT_EQ(second->GetDataXValue(0), 20261204);
    EXPECT_EQ(f.B().m_nSelTool, 0) << "the selection stays";
    // takeLast only removes the pointer from the list, so the tool has to be deleted here. This
    // leaves the trend line alone in the list, which the index used next relies on.
    delete f.B().m_arrTool.takeLast();

    // The compare base line past the end widens the forced space up to 100 bars.
    f.B().m_nSelTool = 1;
    // Only the trend line, at index 0, is left in the list; index 1, one past its end, selects the
    // compare base line.
    EXPECT_EQ(f.B().MoveANALYValue(1), 0) << "the base line has no value to move";
    CANALDraw* base = f.B().m_pCompareBaseLine;
    ASSERT_NE(base, nullptr);
    f.pane.SetForceSpaceSize(99);
    // The last index while the forced space is 99: ten bars, the forced space and the pane's own
    // space, less one because indexes start at 0.
    const int limit = 10 + 99 + f.pane.GetSpaceViewSize() - 1;
    base->SetDataXIndex(0, limit);
    EXPECT_EQ(f.B().MoveANALXIndex(1, 1, -1), 1);
    EXPECT_EQ(f.pane.GetForceSpaceSize(), 100);
    EXPECT_EQ(base->GetDataXIndex(0), limit + 1);
    // The line may stand in the empty space, but the bar used as the base is held at 9, the last
    // of the ten.
    EXPECT_EQ(f.B().m_nCompareBaseIndex, 9) << "the base itself stays on the data";
    EXPECT_EQ(f.pane.GetCompareBaseIndex(), 9);
    // The move still reports 1, although both the space and the line stay where they are.
    EXPECT_EQ(f.B().MoveANALXIndex(1, 3, -1), 1);
    EXPECT_EQ(f.pane.GetForceSpaceSize(), 100);
    EXPECT_EQ(base->GetDataXIndex(0), limit + 1) << "held at the widest space";
}

TEST(ToolAnchor, MovedToolsDeriveTheirDependentPoints)
{
    ToolBlock f;
    // Open, high, low and close of each bar. The line tools below all stand on bar 1 (20, 26, 18,
    // 24), the target tool on bar 2.
    f.Candles({{10, 14, 8, 12}, {20, 26, 18, 24}, {30, 37, 29, 35}});
    // A level line takes the price its snap names and keeps its own 50 without a snap. A candle
    // line without a snap takes the middle of the candle, 22, and with a close snap the close, 24.
    const struct {
        ENANALToolType kind;
        ENANALSnapType snap;
        double value;
    } rows[] = {
        {ANAL_TOOL_LEVEL_LINE, ANAL_SNAP_HIGH, 26},
        {ANAL_TOOL_LEVEL_LINE, ANAL_SNAP_LOW, 18},
        {ANAL_TOOL_LEVEL_LINE, ANAL_SNAP_NONE, 50},
        {ANAL_TOOL_CANDLE_LINE, ANAL_SNAP_NONE, 22},
        {ANAL_TOOL_CANDLE_LINE, ANAL_SNAP_CLOSE, 24},
    };
    for (const auto& row : rows) {
        CANALDraw* line = f.AddTool(row.kind);
        line->SetDataSnapType(0, row.snap);
        // Just the first point's bar, value and snap are set; its date, its snapped value and the
        // whole second point have to come from the move.
        line->SetDataXIndex(0, 1);
        line->SetDataYValue(0, 50);
    }
    CANALDraw* target = f.AddTool(ANAL_TOOL_TARGET_RETURN);
    target->SetDataXIndex(0, 2);
    // The levels are fractions of the close on the tool's bar: 35 with 0.1 gives 38.5, and with
    // -0.1 gives 31.5.
    target->SetANALElmProperty(1, 1, 0.1, 0, 0, 1);
    target->SetANALElmProperty(3, 1, -0.1, 0, 0, 1);
    // With -1 the call updates every tool in the block, which the checks on all six rely on.
    EXPECT_EQ(f.B().OnMoveANALTool(-1), 1);
    for (size_t i = 0; i < std::size(rows); ++i) {
        const CANALDraw* line = f.B().m_arrTool.at(int(i));
        EXPECT_EQ(line->GetDataYValue(0), rows[i].value) << i;
        // The second point gets the first one's value, which keeps the line level.
        EXPECT_EQ(line->GetDataYValue(1), rows[i].value) << i;
        EXPECT_EQ(line->GetDataXValue(0), 2.0) << "the bar's date";
        EXPECT_EQ(line->GetDataPoint(1), CPoint(150, f.B().CalcYPos(rows[i].value, nullptr)));
    }
    EXPECT_EQ(target->GetDataYValue(1), 35);
    EXPECT_EQ(target->GetDataPoint_Y(2), f.B().CalcYPos(35 * 1.1, nullptr));
    EXPECT_EQ(target->GetDataPoint_Y(3), f.B().CalcYPos(35 * 0.9, nullptr));

    ToolBlock empty;
    empty.B().m_arrTool.clear();
    EXPECT_EQ(empty.B().OnMoveANALTool(-1), 0) << "no tools";
}
