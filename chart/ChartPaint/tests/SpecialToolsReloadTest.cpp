// The special-chart block's tools over changing data: every point finds its bar again by its
// date-time after a reload, the keyboard moves the selected tool by bars and value steps, and
// the points that follow from the data are derived again.
#include "SpecialToolsFixture.h"

#include "PythonNumberRows.h"

#include <QDate>

#include <gtest/gtest.h>

#include <cfloat>
#include <vector>

namespace {

using F = SpecialToolsPane;

// A yyyymmdd date some days after another, by the calendar.
double DaysAfter(double date, int days)
{
    // The cast to qint64 matters, as QString::number on a double would print 2.02401e+07. Going
    // through QDate carries over month ends: one day after 20240131 is 20240201, not 20240132.
    const QDate day = QDate::fromString(QString::number(qint64(date)), QStringLiteral("yyyyMMdd")).addDays(days);
    return day.toString(QStringLiteral("yyyyMMdd")).toDouble();
}

} // namespace

// Distances are differences of the yyyymmddhhmmss numbers, not of clock time. 13:00:00 lies 18000
// above the 11:20:00 brick and 15959 below the 14:59:59 one, so the later brick wins although the
// earlier is closer by the clock. At 09:25:15 both sides differ by 2215 and the later brick is
// taken; one second earlier it is 2214 against 2216 and the earlier one is.
TEST(SpecialTools, AReloadOverIrregularBricksMatchesPythonsCalendar)
{
    // Renko bricks close at irregular times over a weekend. Python gives the brick at or after
    // a stored time and the numerically nearer one (ties to the later) for the nearest flag; a
    // stored date counts from its first second, a time before the first brick finds none.
    const auto rows = PythonNumberRows(R"(
import datetime, bisect
def key(t): return int(t.strftime('%Y%m%d%H%M%S'))
D = datetime.datetime
bricks = [key(t) for t in (D(2026, 12, 18, 9, 3), D(2026, 12, 18, 9, 47, 30), D(2026, 12, 18, 11, 20),
                           D(2026, 12, 18, 14, 59, 59), D(2026, 12, 21, 9, 0), D(2026, 12, 21, 10, 30))]
print(*bricks)
stored = [key(D(2026, 12, 18, 9, 3)), key(D(2026, 12, 18, 9, 25, 15)), key(D(2026, 12, 18, 9, 25, 14)),
          key(D(2026, 12, 18, 13, 0)), 20261221, 20261219, key(D(2026, 12, 21, 10, 29, 59)),
          key(D(2026, 12, 18, 9, 2, 59)), 20261218]
for v in stored:
    w = v * 1000000 + 1 if v < 1e9 else v
    up = bisect.bisect_left(bricks, w)
    if up == 0 and bricks[0] != w:
        print(v, -1, -1)
        continue
    near = up if bricks[up] == w or bricks[up] - w <= w - bricks[up - 1] else up - 1
    print(v, up, near)
)");
    // One row of brick times and nine of stored times. Checking the size first keeps the indexing
    // below within bounds and shows that the script ran to its end.
    ASSERT_EQ(rows.size(), 10u);
    // The flag also selects the column to compare: 1 + 0 is the brick at or after the time, 1 + 1
    // the nearest one.
    for (int nearest = 0; nearest <= 1; ++nearest) {
        F f;
        f.Bars(rows[0], 1);
        // The price series of the pane runs on other times: only the special series counts.
        for (int i = 0; i < f.pane.GetPacket(0)->GetPacketSize(); ++i)
            f.pane.GetPacket(0)->SetValue(PDT_DATETIME, i, 20261201090000 + i * 100.0);
        // Index 99 lies beyond the six bricks, so a tool the reload passed over would be noticed.
        // Row 0 holds the bricks, which is why row i belongs to tool i - 1.
        for (size_t i = 1; i < rows.size(); ++i)
            F::Place(f.Add(ANAL_TOOL_HORZ_LINE), 0, 99, rows[i][0], 1.0);
        f.block->ReSetANALLists(nearest);
        for (size_t i = 1; i < rows.size(); ++i)
            EXPECT_EQ(f.block->m_arrTool.at(int(i) - 1)->GetDataXIndex(0), int(rows[i][1 + nearest]))
                << qint64(rows[i][0]) << " nearest " << nearest;
    }
}

// Each row stores one date in a tool, reloads, and compares the bar index found. The rules change
// with the bar period: dates for daily bars, date-times for intraday ones, and the month or year
// alone for the longest periods.
TEST(SpecialTools, AReloadFindsEveryPointsBarByItsDate)
{
    // The gaps are deliberate. 20240104 is one away from both bar 1 and bar 2, while 20240106 is
    // one from bar 2 and two from bar 3, so the nearest flag changes the result for the second
    // date.
    const std::vector<double> daily{20240102, 20240103, 20240105, 20240108, 20240109};
    const struct {
        const char* what;
        std::vector<double> dates;
        // As the rows use it, 2 stands for intraday bars, 4 for daily, 5 for weekly, 6 for monthly
        // and 8 for yearly.
        int period;
        ENANALToolType type;
        // The date kept in the tool, with DBL_MAX meaning that there is none.
        double x;
        int nearest;
        // An index may lie beyond the data: 20240111 is two days after bar 4, which gives 6. Where
        // no place is found it is -1.
        int expected;
    } rows[] = {
        {"exact date", daily, 4, ANAL_TOOL_TREND_LINE, 20240105, 1, 2},
        {"a date-time against daily bars keeps its date", daily, 4, ANAL_TOOL_TREND_LINE, 20240105093000, 1, 2},
        {"between two bars at equal distance: the later", daily, 4, ANAL_TOOL_TREND_LINE, 20240104, 1, 2},
        {"nearer to the earlier bar", daily, 4, ANAL_TOOL_TREND_LINE, 20240106, 1, 2},
        {"not by nearness: the later bar", daily, 4, ANAL_TOOL_TREND_LINE, 20240106, 0, 3},
        {"after the last bar: its place right of the data", daily, 4, ANAL_TOOL_HORZ_LINE, 20240111, 1, 6},
        {"before the first bar, one click", daily, 4, ANAL_TOOL_HORZ_LINE, 20240101, 1, -1},
        {"no date", daily, 4, ANAL_TOOL_HORZ_LINE, DBL_MAX, 1, -1},
        {"a date against intraday bars: its first second", {20240104150000, 20240105090000, 20240105091000}, 2,
         ANAL_TOOL_TREND_LINE, 20240105, 1, 1},
        {"weekly bars by nearness too", {20240105, 20240112, 20240119}, 5, ANAL_TOOL_TREND_LINE, 20240110, 1, 1},
        {"monthly bars by month", {20240131, 20240229, 20240329}, 6, ANAL_TOOL_TREND_LINE, 20240215, 1, 1},
        {"the month of the earlier bar", {20240131, 20240229, 20240329}, 6, ANAL_TOOL_TREND_LINE, 20240131, 0, 0},
        {"yearly bars by year", {20211230, 20221229, 20231228}, 8, ANAL_TOOL_TREND_LINE, 20220601, 0, 1},
        {"a packet of one bar", {20240105}, 4, ANAL_TOOL_HORZ_LINE, 20240105, 1, -1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        F f;
        f.Bars(row.dates, row.period);
        CANALDraw* tool = f.Add(row.type);
        // Tools with two points get the same date in both, which shows that the reload doesn't
        // stop after the first.
        const int points = tool->m_eANALPointType == ANAL_NPOINT_TWO ? 2 : 1;
        for (int n = 0; n < points; ++n)
            F::Place(tool, n, 99, row.x, 50.0);
        f.block->ReSetANALLists(row.nearest);
        for (int n = 0; n < points; ++n)
            EXPECT_EQ(tool->GetDataXIndex(n), row.expected) << "point " << n;
    }
}

// These tools keep their positions in different places or under different rules: turn elements for
// the free line, points 0 and 2 for the fixed information, and the base line outside the tool
// list. One reload has to serve them all.
TEST(SpecialTools, AReloadReachesTheBaseLineFreeLinesAndFixedInformation)
{
    F f;
    f.Bars({20240105090000, 20240105090100, 20240105091000}, 2);
    CANALDraw* free = f.Add(ANAL_TOOL_FREE_LINE);
    // A free line's points live in its analysis element. The fourth argument is the bar index, set
    // to 7 although there are just three bars, so the reload must replace it.
    free->GetANALElement()->AddTurnElement(-1, -1, 0, 7, 1.0, 20240105091000, 0);
    free->GetANALElement()->AddTurnElement(-1, -1, 0, 7, 1.0, 20240104235900, 0);
    // A fixed information value of an earlier day shows its time of day on the last day.
    CANALDraw* moved = f.Add(ANAL_TOOL_POSITION_INFO);
    // With the position fixed, the time of day counts and the day does not: 09:01 on the 4th
    // becomes 09:01 on the 5th, which is bar 1, and point 2 at 09:00 becomes bar 0.
    moved->m_nPositionFix = 1;
    F::Place(moved, 0, 7, 20240104090100, 1.0);
    F::Place(moved, 2, 7, 20240105090000, 1.0);
    // Without dates it stands from the pane's first to its last bar.
    CANALDraw* undated = f.Add(ANAL_TOOL_POSITION_INFO);
    undated->m_nPositionFix = 1;
    // A fixed one with its pixel keeps its bar.
    CANALDraw* pinned = f.Add(ANAL_TOOL_POSITION_INFO);
    pinned->m_nPositionFix = 1;
    F::Place(pinned, 0, 7, 20240105090100, 1.0);
    // The pixel position is what sets this tool apart from the fixed one above. Its date would
    // lead to bar 1, yet index 7 has to survive.
    pinned->SetDataPoint(0, CPoint(60, 70));
    CANALDraw* base = f.BaseLine(5);
    base->SetDataXValue(0, 20240105090100);

    f.block->ReSetANALLists(1);
    EXPECT_EQ(free->GetANALElement()->GetTurnElement(0)->m_nPointNumber, 2);
    EXPECT_EQ(free->GetANALElement()->GetTurnElement(1)->m_nPointNumber, -1) << "before the first bar";
    EXPECT_EQ(moved->GetDataXIndex(0), 1);
    EXPECT_EQ(moved->GetDataXIndex(2), 0);
    EXPECT_EQ(undated->GetDataXIndex(0), 0);
    EXPECT_EQ(undated->GetDataXIndex(2), 2);
    EXPECT_EQ(pinned->GetDataXIndex(0), 7);
    EXPECT_EQ(base->GetDataXIndex(0), 1) << "the compare-base line counts as a tool";
}

// A move changes the indexes first and derives the dates from them, including dates for places
// before or after the data.
TEST(SpecialTools, TheSelectedToolMovesByBars)
{
    const struct {
        const char* what;
        ENANALToolType type;
        int from0, from1;
        // right is 1 for a move to the right and 0 for one to the left; bars is the distance.
        int right, bars;
        int to0, to1;
        double date0, date1;
    } rows[] = {
        {"left past bar 0: the index stays negative, the date is bar 0's", ANAL_TOOL_HORZ_LINE, 2, -1, 0, 3, -1, -1,
         20240102, DBL_MAX},
        {"an unset point stays unset", ANAL_TOOL_TREND_LINE, 2, -1, 1, 1, 3, -1, 20240105, DBL_MAX},
        {"past the end: the dates right of the data", ANAL_TOOL_TREND_LINE, 7, 8, 1, 3, 10, 11,
         DaysAfter(20240111, 1), DaysAfter(20240111, 2)},
    };
    // Bars 0 to 9 carry 20240102 to 20240111. In the last row 7 + 3 = 10 and 8 + 3 = 11 lie one
    // and two days past the last bar, so the dates are 20240112 and 20240113.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        F f;
        f.DailyBars();
        CANALDraw* tool = f.Add(row.type);
        // Just the indexes are set here, so the dates checked at the end were written by the move
        // itself.
        tool->SetDataXIndex(0, row.from0);
        tool->SetDataXIndex(1, row.from1);
        // The result is 1 even though nothing moves, so it can't be used to tell whether a tool
        // was selected.
        EXPECT_EQ(f.block->MoveANALXIndex(row.right, row.bars), 1) << "nothing selected";
        EXPECT_EQ(tool->GetDataXIndex(0), row.from0);
        f.block->m_nSelANAL = 0;
        EXPECT_EQ(f.block->MoveANALXIndex(row.right, row.bars), 1);
        EXPECT_EQ(tool->GetDataXIndex(0), row.to0);
        EXPECT_EQ(tool->GetDataXIndex(1), row.to1);
        EXPECT_EQ(tool->GetDataXValue(0), row.date0);
        EXPECT_EQ(tool->GetDataXValue(1), row.date1);
    }

    F f;
    f.DailyBars();
    CANALDraw* free = f.Add(ANAL_TOOL_FREE_LINE);
    free->GetANALElement()->AddTurnElement(-1, -1, 0, 1, 1.0, 20240103, 0);
    free->GetANALElement()->AddTurnElement(-1, -1, 0, 4, 1.0, 20240106, 0);
    CANALDraw* base = f.BaseLine(3);
    f.block->m_nSelANAL = 0;
    // The free line moves as a whole: its turns go from bars 1 and 4 to bars 0 and 3, and their
    // dates with them.
    f.block->MoveANALXIndex(0, 1);
    EXPECT_EQ(free->GetANALElement()->GetTurnElement(0)->m_nPointNumber, 0);
    EXPECT_EQ(free->GetANALElement()->GetTurnElement(1)->m_dXValue, 20240105);
    // A selection equal to the size of the list means the base line, here 1 because the list holds
    // one tool.
    f.block->m_nSelANAL = 1; // the compare-base line after the list
    f.block->MoveANALXIndex(1, 2);
    EXPECT_EQ(base->GetDataXIndex(0), 5);
    EXPECT_EQ(base->GetDataXValue(0), 20240107);
}

// One key press shifts all set values of the selected tool by the value of one pixel, up for 1 and
// down for 0.
TEST(SpecialTools, TheSelectedToolMovesByOneValueStep)
{
    F f;
    f.DailyBars();
    f.block->m_dYMax = 120;
    f.block->m_dYMin = 30;
    // The value range 120 - 30 = 90 is spread over the drawn height, so a draw ratio of 1 would
    // give a step of 0.45.
    const double step = 90 / (200 * f.block->m_dDrawRatio); // the value of one pixel
    ASSERT_EQ(f.block->Get1PixelValue(), step);
    CANALDraw* trend = f.Add(ANAL_TOOL_TREND_LINE);
    F::Place(trend, 0, 1, 20240103, 50.0);
    // DBL_MAX marks a value that isn't set; the move has to leave it that way.
    trend->SetDataYValue(1, DBL_MAX);
    CANALDraw* free = f.Add(ANAL_TOOL_FREE_LINE);
    free->GetANALElement()->AddTurnElement(-1, -1, 0, 1, 40.0, 20240103, 0);

    EXPECT_EQ(f.block->MoveANALYValue(1), 0) << "nothing selected";
    f.block->m_nSelANAL = 0;
    EXPECT_EQ(f.block->MoveANALYValue(1), 1);
    EXPECT_EQ(trend->GetDataYValue(0), 50.0 + step);
    EXPECT_EQ(trend->GetDataYValue(1), DBL_MAX) << "an empty value stays empty";
    f.block->MoveANALYValue(0);
    f.block->MoveANALYValue(0);
    // One step up and two down leave one step below 50. Repeated additions may round differently,
    // hence the tolerant comparison here and the exact one after a single step.
    EXPECT_DOUBLE_EQ(trend->GetDataYValue(0), 50.0 - step);
    f.block->m_nSelANAL = 1;
    f.block->MoveANALYValue(1);
    EXPECT_EQ(free->GetANALElement()->GetTurnElement(0)->m_dYValue, 40.0 + step);

    f.BaseLine(2);
    // Two tools are in the list, so index 2 is the base line. It can be moved by bars but not by
    // value.
    f.block->m_nSelANAL = 2;
    EXPECT_EQ(f.block->MoveANALYValue(1), 0) << "the compare-base line has no value to move";
}

// The tools start with values of 0, which no bar holds, so a value still at 0 was not derived. In
// the daily bars the open is 10, the high 20, the low 5 and the close 15, each plus the bar index.
TEST(SpecialTools, DerivedPointsFollowTheData)
{
    F f;
    f.DailyBars();
    CANALDraw* trend = f.Add(ANAL_TOOL_TREND_LINE);
    F::Place(trend, 0, 2, 20240104, 0.0, ANAL_SNAP_CLOSE);
    F::Place(trend, 1, 5, 20240109, 0.0, ANAL_SNAP_HIGH);
    F::Place(trend, 2, 6, 20240110, 0.0, ANAL_SNAP_CLOSE); // a trend line has two points
    CANALDraw* parallel = f.Add(ENANALToolType(13));
    F::Place(parallel, 2, 6, 20240110, 0.0, ANAL_SNAP_LOW);
    CANALDraw* info = f.Add(ANAL_TOOL_POSITION_INFO);
    F::Place(info, 1, 3, 20240105, 0.0, ANAL_SNAP_CLOSE);
    F::Place(info, 2, 3, 20240105, 0.0, ANAL_SNAP_CLOSE); // its second point is point 2
    // These two points have no snap of their own. Their bars just mark a span, and the values
    // become its extremes: the high of bar 3, 20 + 3 = 23, and the low of bar 1, 5 + 1 = 6.
    CANALDraw* fibonacci = f.Add(ANAL_TOOL_QUARTER_LINES);
    F::Place(fibonacci, 0, 1, 20240103, 0.0);
    F::Place(fibonacci, 1, 3, 20240105, 0.0);
    CANALDraw* target = f.Add(ANAL_TOOL_TARGET_RETURN);
    F::Place(target, 0, 4, 20240106, 0.0);
    // A point snapped to the axis maximum takes this block value instead of one from a bar.
    f.block->m_dBlockMax = 88;
    CANALDraw* top = f.Add(ANAL_TOOL_HORZ_LINE);
    F::Place(top, 0, 4, 20240106, 0.0, ANAL_SNAP_AXIS_MAX);

    F without;
    without.DailyBars();
    // takeFirst removes the pointer from the list without freeing the object, so it is deleted
    // here.
    delete without.block->m_arrObject.takeFirst();
    CANALDraw* alone = without.Add(ANAL_TOOL_TREND_LINE);
    F::Place(alone, 0, 2, 20240104, 0.0, ANAL_SNAP_CLOSE);
    without.block->UpdateANALDerivedPoints(-1);
    EXPECT_EQ(alone->GetDataYValue(0), 0.0) << "a block without objects derives nothing";

    // An index limits the work to that tool, while -1 further down stands for all of them.
    f.block->UpdateANALDerivedPoints(0);
    EXPECT_EQ(trend->GetDataYValue(0), 17);
    EXPECT_EQ(parallel->GetDataYValue(2), 0.0) << "only the tool asked for";

    f.block->UpdateANALDerivedPoints(-1);
    EXPECT_EQ(trend->GetDataYValue(1), 25);
    EXPECT_EQ(trend->GetDataYValue(2), 0.0);
    EXPECT_EQ(parallel->GetDataYValue(2), 11) << "the parallel trend's third point";
    EXPECT_EQ(info->GetDataYValue(2), 18);
    EXPECT_EQ(info->GetDataYValue(1), 0.0);
    EXPECT_EQ(fibonacci->GetDataYValue(0), 23) << "the highest of bars 1-3";
    EXPECT_EQ(fibonacci->GetDataYValue(1), 6) << "the lowest";
    // The pixel position is renewed along with the value, so the drawing doesn't lag behind the
    // data.
    EXPECT_EQ(fibonacci->GetDataPoint_Y(0), f.block->CalcYPos(23));
    EXPECT_EQ(target->GetDataYValue(1), 19) << "the close of its bar";
    EXPECT_EQ(top->GetDataYValue(0), 88);

    // Store 7 is the special series. Changing a bar there does not touch the tool; the value
    // follows at the next derivation.
    f.pane.GetPacket(7)->SetValue(PDT_CLOSE, 2, 77);
    f.block->UpdateANALDerivedPoints(-1);
    EXPECT_EQ(trend->GetDataYValue(0), 77) << "a changed bar is read again";
}
