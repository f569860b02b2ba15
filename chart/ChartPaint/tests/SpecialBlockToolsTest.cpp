// The special-chart block's own drawing tools: a new tool and the selection, the values the
// block derives for the measuring tools and the regression and channel lines (against
// Python's statistics module), the placing of every tool's points on each paint, its
// clipping, and the pane's paint drawing the tools over the block's data.
#include "SpecialPassFixture.h"

#include "PythonAnswers.h"
#include "WarningSpy.h"
#include "pane/PaneToolLink.h"

#include "ChartPaint/ANALDraw.h"
#include "ChartPaint/AnalysisElement.h"

#include <QRandomGenerator>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr COLORREF kToolColour = 0x00C000; // a green no renderer of the block uses

// The special pane of the fixture with the block's value range fixed at 90..130 (the price
// scale) and packet 7 holding these closes (open 1 below, volume 10 x the close).
struct ToolsPane : SpecialPassPane {
    explicit ToolsPane(ENPriceKindType kind = 13, int bars = 10) : SpecialPassPane(kind, 0, bars)
    {
        block->m_nYScaleMode = 3;
        block->m_dYMax = 130.0;
        block->m_dYMin = 90.0;
        block->m_dLeftYMax = 20000.0;
        block->m_dLeftYMin = 0.0;
        block->m_pDC = memDC.GetDibCDC();
    }
    void Closes(const std::vector<double>& closes)
    {
        CPacketMemory* special = pane.GetPacket(7);
        special->ClearPacket();
        for (size_t i = 0; i < closes.size(); ++i) {
            tagPacketCoreData bar;
            bar.dDateTime = double(i + 1);
            bar.dClose = bar.dHigh = closes[i];
            bar.dOpen = bar.dLow = closes[i] - 1.0;
            bar.dVolume = closes[i] * 10.0;
            special->AddBasic(bar);
        }
    }
    // A tool of the kind through the block, its points at bars and values, drawn in green.
    CANALDraw* Tool(ENANALToolType kind, int x0, double y0, int x1 = -1, double y1 = DBL_MAX)
    {
        block->AddANALTool(kind, 1);
        CANALDraw* tool = block->m_arrTool.last();
        tool->SetDataXIndex(0, x0);
        tool->SetDataYValue(0, y0);
        tool->SetDataXIndex(1, x1);
        tool->SetDataYValue(1, y1);
        tool->SetANALElmProperty(0, 1, DBL_MAX, kToolColour, 0, 1);
        return tool;
    }
    int Last() const { return int(block->m_arrTool.size()) - 1; }
    QStringList ToolSteps() const { return trace.filter(QStringLiteral("DrawANALTool")); }
    QStringList DrawTools()
    {
        trace.clear();
        block->DrawANALTools();
        return ToolSteps();
    }
    bool Green(int x, int y) const
    {
        const QColor c = Pixel(x, y);
        return c.green() > 150 && c.red() < 80 && c.blue() < 80;
    }
};

} // namespace

// A new tool takes the block's rectangle and index and its kind's point type; flag 0 selects
// it, flag 1 (a tool rebuilt from a record) leaves the selection where it was. The saved copy
// of the tool before a change is given up.
TEST(SpecialBlockTools, NewToolsAndTheSelection)
{
    ToolsPane f;
    f.block->m_nSlot = 2;
    f.block->m_pANALBackup = new CANALDraw();
    EXPECT_EQ(f.block->AddANALTool(ANAL_TOOL_TREND_LINE, 0), 1);
    EXPECT_EQ(f.block->m_nSelANAL, 0);
    EXPECT_EQ(f.block->m_pANALBackup, nullptr);
    EXPECT_EQ(f.block->AddANALTool(ANAL_TOOL_HORZ_LINE, 1), 1);
    EXPECT_EQ(f.block->m_nSelANAL, 0) << "flag 1 keeps the selection";
    EXPECT_EQ(f.block->AddANALTool(ANAL_TOOL_ANDREW_PITCHFORK, 0), 1);
    EXPECT_EQ(f.block->m_nSelANAL, 2);

    const struct {
        int at;
        ENANALToolType kind;
        ENANALNPointType points;
    } expected[] = {{0, ANAL_TOOL_TREND_LINE, ANAL_NPOINT_TWO},
                    {1, ANAL_TOOL_HORZ_LINE, ANAL_NPOINT_ONE},
                    {2, ANAL_TOOL_ANDREW_PITCHFORK, ANAL_NPOINT_THREE}};
    ASSERT_EQ(f.block->m_arrTool.size(), 3);
    for (const auto& e : expected) {
        const CANALDraw& tool = *f.block->m_arrTool.at(e.at);
        EXPECT_EQ(tool.m_eANALToolType, e.kind) << e.at;
        EXPECT_EQ(tool.m_eANALPointType, e.points) << e.at;
        EXPECT_EQ(tool.m_nBlockIndex, 2) << e.at;
        EXPECT_EQ(tool.m_rcANALRegion, f.block->m_rcBlock) << e.at;
        ASSERT_NE(tool.GetANALElement(), nullptr);
        EXPECT_EQ(tool.GetANALElement()->GetToolElementCount(), 1) << e.at;
    }
}

// The range average over the closes (the volumes with the volume object first; 0 on another
// scale), the price-difference marks on the bars next to where the values are crossed, and
// the change marks held in the bodies of their bars, two value pixels above a value placed
// above its body. Bars i span open 100 + i to close 101 + i.
TEST(SpecialBlockTools, RangeAverageDifferenceAndChangeMarks)
{
    struct AverageCase {
        const char* what;
        ENObjectKindType first;
        int yScale;
        int x0, x1;
        double mean;
    };
    const AverageCase averages[] = {
        {"one bar is its close", OBJECT_KIND_PRICE, 0, 4, 4, 105.0},
        {"closes 103..107, points either way", OBJECT_KIND_PRICE, 0, 6, 2, 105.0},
        {"volumes with the volume object first", OBJECT_KIND_VOLUME, 1, 0, 3, 250.0},
        {"an indicator first measures 0", OBJECT_KIND_INDICATOR, 3, 1, 5, 0.0},
        {"past the series only the bars with a value", OBJECT_KIND_PRICE, 0, 8, 14, 109.5},
    };
    for (const AverageCase& c : averages) {
        ToolsPane f;
        f.Add(c.first, c.yScale);
        f.Tool(ANAL_TOOL_PRICE_RANGE, c.x0, 100.0, c.x1, 100.0);
        EXPECT_EQ(f.block->CalcToolRangeAverage(0), 1) << c.what;
        EXPECT_DOUBLE_EQ(f.block->m_arrTool.at(0)->GetDataYValue(2), c.mean) << c.what;
    }

    struct DiffCase {
        const char* what;
        int from;
        double value0, value;
        int bar0, bar;
    };
    const DiffCase diffs[] = {
        {"crossed ahead: the bar before", 0, 104.5, 107.5, 3, 6},
        {"crossed behind: the bar after", 5, 100.5, 102.5, 1, 3},
        {"on the start bar itself", 5, 105.5, 105.5, 5, 5},
        {"never crossed: the last bar in view", 2, 300.0, 50.0, 9, 9},
    };
    for (const DiffCase& c : diffs) {
        ToolsPane f;
        f.Add(OBJECT_KIND_PRICE, 0);
        CANALDraw* tool = f.Tool(ANAL_TOOL_PRICE_DIFF, 2, c.value0, c.from, c.value);
        tool->SetDataPoint(0, CPoint(100, 210));
        tool->SetDataPoint(1, CPoint(150, 90));
        EXPECT_EQ(f.block->CalcToolDiffPoints(0, c.from, c.value), 1) << c.what;
        EXPECT_EQ(tool->GetDataPoint(2), CPoint(f.block->CalcXCenter(c.bar0), 90)) << c.what;
        EXPECT_EQ(tool->GetDataPoint(3), CPoint(f.block->CalcXCenter(c.bar), 210)) << c.what;
    }

    // 40 values over 300 rows: 2 pixels are 0.2666...
    struct ChangeCase {
        const char* what;
        double value0, value;
        double mark0, mark;
    };
    const double step = 2.0 * 40.0 / 300.0;
    const ChangeCase changes[] = {
        {"above the bodies: two pixels above the close", 110.0, 120.0, 103.0 + step, 107.0 + step},
        {"below the bodies: on the open", 95.0, 92.0, 102.0, 106.0},
        {"inside the bodies: where placed", 102.5, 106.25, 102.5, 106.25},
    };
    for (const ChangeCase& c : changes) {
        ToolsPane f;
        f.Add(OBJECT_KIND_PRICE, 0);
        CANALDraw* tool = f.Tool(ANAL_TOOL_PRICE_CHANGE, 2, c.value0, 6, c.value);
        tool->SetDataPoint(0, CPoint(300, 50));
        tool->SetDataPoint(1, CPoint(120, 60));
        EXPECT_EQ(f.block->CalcToolChangePoints(0, 6, c.value), 1) << c.what;
        EXPECT_DOUBLE_EQ(tool->GetDataYValue(2), c.mark0) << c.what;
        EXPECT_DOUBLE_EQ(tool->GetDataYValue(3), c.mark) << c.what;
        EXPECT_EQ(tool->GetDataPoint(2), CPoint(120, f.block->CalcYPos(c.mark0))) << c.what;
        EXPECT_EQ(tool->GetDataPoint(3), CPoint(300, f.block->CalcYPos(c.mark))) << c.what;
    }

    // A tool index outside the list computes nothing.
    ToolsPane f;
    f.Add(OBJECT_KIND_PRICE, 0);
    EXPECT_EQ(f.block->CalcToolRangeAverage(0), 0);
    EXPECT_EQ(f.block->CalcToolDiffPoints(-1, 0, 100.0), 0);
    EXPECT_EQ(f.block->CalcToolChangePoints(3, 0, 100.0), 0);
    EXPECT_EQ(f.block->CalcToolStatLine(1), 0.0);
}

// The least-squares line and the channel widths of random ranges of random closes, with
// either point on the left, against Python's statistics module: the regression line from
// linear_regression, the channel's largest distance from it, the standard deviation of the
// values (pstdev, the formula calculator's), and the error channel's z x sqrt(sum v^2 / mx) /
// sqrt(mx) at 1.96 or, with the full-region switch, 2.58.
TEST(SpecialBlockTools, StatLinesAgreeWithPythonStatistics)
{
    QRandomGenerator random(20261220);
    std::vector<double> closes;
    for (int i = 0; i < 60; ++i)
        closes.push_back(95.0 + random.bounded(3000) / 100.0);
    ToolsPane f(13, 60);
    f.Closes(closes);
    f.Add(OBJECT_KIND_PRICE, 0);

    struct Trial {
        int kind, full, x0, x1;
        double start = 0, end = 0, width = 0;
        int result = 0;
    };
    std::vector<Trial> trials;
    QStringList lines;
    for (int t = 0; t < 24; ++t) {
        const int kind = ANAL_TOOL_REGRESSION_LINE + t % 4;
        const int full = (t / 4) % 2;
        const int a = int(random.bounded(50));
        const int b = a + 2 + int(random.bounded(60 - a - 2));
        Trial trial{kind, full, t % 3 == 0 ? b : a, t % 3 == 0 ? a : b};
        CANALDraw* tool = f.Tool(ENANALToolType(kind), trial.x0, 100.0, trial.x1, 100.0);
        tool->m_nFullRegExtend = full;
        trial.result = int(f.block->CalcToolStatLine(f.Last()));
        // Each point keeps its end of the range.
        EXPECT_EQ(tool->GetDataXIndex(0), trial.x0) << t;
        EXPECT_EQ(tool->GetDataXIndex(1), trial.x1) << t;
        const bool firstLeft = trial.x0 < trial.x1;
        trial.start = tool->GetDataYValue(firstLeft ? 0 : 1);
        trial.end = tool->GetDataYValue(firstLeft ? 1 : 0);
        trial.width = tool->GetDataYValue(2);
        EXPECT_EQ(tool->GetDataXIndex(2), 0) << t;
        trials.push_back(trial);
        lines << QStringLiteral("(%1, %2, %3, %4)").arg(kind).arg(full).arg(trial.x0).arg(trial.x1);
    }
    const QString script = QStringLiteral(R"(
import math, statistics
y = [%1]
for kind, full, x0, x1 in [%2]:
    lo, hi = min(x0, x1), max(x0, x1)
    xs = list(range(lo, hi + 1))
    ys = y[lo:hi + 1]
    slope, intercept = statistics.linear_regression(xs, ys)
    mx = statistics.fmean(xs)
    if kind == 43:
        width = max(abs(v - (slope * x + intercept)) for x, v in zip(xs, ys))
    elif kind == 44:
        width = statistics.pstdev(ys)
    elif kind == 45:
        width = (2.58 if full == 1 else 1.96) * math.sqrt(sum(v * v for v in ys) / mx) / math.sqrt(mx)
    else:
        width = 0.0
    print(repr(slope * lo + intercept), repr(slope * hi + intercept), repr(width))
)")
                               .arg(PythonItems(closes), lines.join(QLatin1Char(',')));
    QByteArray error;
    const QList<QList<double>> answers = PythonAnswerRows(script, error);
    ASSERT_EQ(answers.size(), qsizetype(trials.size())) << error.toStdString();
    for (size_t i = 0; i < trials.size(); ++i) {
        const QList<double>& expected = answers.at(qsizetype(i));
        ASSERT_EQ(expected.size(), 3) << i;
        const Trial& t = trials[i];
        EXPECT_EQ(t.result, 1) << i;
        EXPECT_NEAR(t.start, expected.value(0), 1e-9) << i;
        EXPECT_NEAR(t.end, expected.value(1), 1e-9) << i;
        EXPECT_NEAR(t.width, expected.value(2), 1e-9) << i << " kind " << t.kind;
    }
}

// Ranges that give no line: the points on neighbouring bars or on one bar, and a range whose
// bars past the series leave a single bar with a value (no spread of indexes to divide by).
// Nothing is drawn from them: 0, the points as they were, the channel width 0.
TEST(SpecialBlockTools, StatLinesWithoutALineLeaveThePoints)
{
    const struct {
        const char* what;
        int x0, x1;
    } cases[] = {
        {"neighbouring bars", 4, 5},
        {"one bar", 3, 3},
        {"only the last bar has a value", 9, 14},
        {"no bar has a value", 12, 16},
    };
    for (const auto& c : cases) {
        for (int kind = ANAL_TOOL_REGRESSION_LINE; kind <= ANAL_TOOL_STD_ERROR; ++kind) {
            ToolsPane f;
            f.Add(OBJECT_KIND_PRICE, 0);
            CANALDraw* tool = f.Tool(ENANALToolType(kind), c.x0, 104.0, c.x1, 108.0);
            tool->SetDataXIndex(2, 7);
            tool->SetDataYValue(2, 3.5);
            EXPECT_EQ(f.block->CalcToolStatLine(0), 0.0) << c.what << " kind " << kind;
            EXPECT_EQ(tool->GetDataXIndex(0), c.x0) << c.what;
            EXPECT_EQ(tool->GetDataXIndex(1), c.x1) << c.what;
            EXPECT_EQ(tool->GetDataYValue(0), 104.0) << c.what << " kind " << kind;
            EXPECT_EQ(tool->GetDataYValue(1), 108.0) << c.what << " kind " << kind;
            EXPECT_EQ(tool->GetDataXIndex(2), 0) << c.what;
            EXPECT_EQ(tool->GetDataYValue(2), 0.0) << c.what;
        }
    }
}

// Every paint places each tool's points from its bars and values by its point type with the
// block's mapping: lines across the block or its height, the bands on the block's middle, the
// hand-drawn candle from its bar's left edge one bar wide, the text boxes following their
// point at their drawn size, the level line to the block's right edge, three points, and a
// free line's turning points. The last close of packet 7 (110) is the horizontal tools'.
TEST(SpecialBlockTools, PointsPlacedByPointType)
{
    ToolsPane f;
    f.Add(OBJECT_KIND_PRICE, 0);
    CCalcBlock& b = *f.block;
    const auto x = [&](int bar) { return b.CalcXCenter(bar); };
    const auto y = [&](double v) { return b.CalcYPos(v); };
    const int midX = (b.m_rcBlock.left + b.m_rcBlock.right) / 2;
    const int midY = (b.m_rcBlock.top + b.m_rcBlock.bottom) / 2;

    CANALDraw* horz = f.Tool(ANAL_TOOL_HORZ_LINE, 3, 105.0);
    CANALDraw* vert = f.Tool(ANAL_TOOL_VERT_LINE, 4, 100.0);
    CANALDraw* trend = f.Tool(ANAL_TOOL_TREND_LINE, 2, 102.0, 7, 108.0);
    CANALDraw* hband = f.Tool(ANAL_TOOL_HORZ_BAND, 2, 102.0, 7, 108.0);
    CANALDraw* vband = f.Tool(ANAL_TOOL_VERT_BAND, 2, 102.0, 7, 108.0);
    CANALDraw* candle = f.Tool(ANAL_TOOL_CANDLE_DRAW, 3, 104.0, 3, 106.0);
    CANALDraw* twin = f.Tool(ANAL_TOOL_DOUBLE_TREND, 1, 101.0, 4, 104.0);
    twin->SetDataXIndex(2, 6);
    twin->SetDataYValue(2, 103.0);
    CANALDraw* fork = f.Tool(ANAL_TOOL_ANDREW_PITCHFORK, 1, 101.0, 3, 107.0);
    fork->SetDataXIndex(2, 5);
    fork->SetDataYValue(2, 102.0);
    CANALDraw* level = f.Tool(ANAL_TOOL_LEVEL_LINE, 5, 106.0);
    CANALDraw* text = f.Tool(ANAL_TOOL_TEXT, 6, 110.0);
    text->m_strTextString = QStringLiteral("메모");
    text->SetDataPoint(1, CPoint(30, 12));
    text->m_rcText_Sym_Rect = CRect(0, 0, 30, 12);
    CANALDraw* info = f.Tool(ANAL_TOOL_POSITION_INFO, 8, 100.0);
    info->m_strTextString = QStringLiteral("정보");
    info->SetDataPoint(1, CPoint(40, 20));
    info->SetDataXIndex(2, 2);
    info->SetDataYValue(2, 120.0);
    CANALDraw* free = f.Tool(ANAL_TOOL_FREE_LINE, 1, 101.0);
    for (int bar : {1, 4, 8})
        free->GetANALElement()->AddTurnElement(-1, -1, 0, bar, 100.0 + bar, 0.0, 0);

    f.DrawTools();

    const struct {
        const char* what;
        const CANALDraw* tool;
        int point;
        CPoint at;
    } points[] = {
        {"horizontal line from the block's left", horz, 0, {40, y(105.0)}},
        {"horizontal line to its right", horz, 1, {440, y(105.0)}},
        {"vertical line from the block's top", vert, 0, {x(4), 20}},
        {"vertical line to its bottom", vert, 1, {x(4), 320}},
        {"trend line", trend, 0, {x(2), y(102.0)}},
        {"trend line's second point", trend, 1, {x(7), y(108.0)}},
        {"horizontal band on the middle", hband, 0, {midX, y(102.0)}},
        {"horizontal band's second line", hband, 1, {midX, y(108.0)}},
        {"vertical band on the middle", vband, 0, {x(2), midY}},
        {"vertical band's second line", vband, 1, {x(7), midY}},
        {"candle from its bar's left edge", candle, 0, {b.CalcXDataPos(3), y(104.0)}},
        {"candle one bar wide", candle, 1, {b.CalcXDataPos(3) + int(b.CalcXWidth(0)), y(106.0)}},
        {"double trend's third point", twin, 2, {x(6), y(103.0)}},
        {"pitchfork's third point", fork, 2, {x(5), y(102.0)}},
        {"level line's point", level, 0, {x(5), y(106.0)}},
        {"level line to the block's right", level, 1, {440, y(106.0)}},
        {"text box's point", text, 0, {x(6), y(110.0)}},
        {"position box's point", info, 0, {x(8), y(100.0)}},
        {"position box's pointer", info, 2, {x(2), y(120.0)}},
    };
    for (const auto& p : points)
        EXPECT_EQ(p.tool->GetDataPoint(p.point), p.at) << p.what;
    EXPECT_EQ(horz->GetDataYValue(1), 110.0);
    EXPECT_EQ(hband->GetDataYValue(2), 110.0);
    EXPECT_EQ(text->m_rcText_Sym_Rect, CRect(x(6), y(110.0), x(6) + 30, y(110.0) + 12));
    EXPECT_EQ(info->m_rcText_Sym_Rect, CRect(x(8) - 20, y(100.0) - 10, x(8) + 20, y(100.0) + 10));
    const CAnalysisElement& turns = *free->GetANALElement();
    ASSERT_EQ(turns.GetTurnElementCount(), 3);
    for (int k = 0; k < 3; ++k) {
        const CANALTurnElement& turn = *turns.GetTurnElement(k);
        EXPECT_EQ(CPoint(turn.m_nX, turn.m_nY), CPoint(x(turn.m_nPointNumber), y(100.0 + turn.m_nPointNumber))) << k;
    }

    // On the volume scale the horizontal tools take the last volume (1000), on another none.
    for (const auto& scale : {std::pair{1, 1000.0}, std::pair{3, DBL_MAX}}) {
        ToolsPane g;
        g.Add(scale.first == 1 ? OBJECT_KIND_VOLUME : OBJECT_KIND_INDICATOR, scale.first);
        CANALDraw* line = g.Tool(ANAL_TOOL_HORZ_LINE, 3, 500.0);
        g.DrawTools();
        EXPECT_EQ(line->GetDataYValue(1), scale.second) << scale.first;
    }
}

// The regression and channel lines are fitted on every paint and drawn from the block's own
// fit: the channel's parallels lie its width in pixels above and below the line.
TEST(SpecialBlockTools, ChannelDrawnFromTheBlocksFit)
{
    ToolsPane f;
    f.Closes({100, 108, 101, 109, 102, 110, 103, 111, 104, 112});
    f.Add(OBJECT_KIND_PRICE, 0);
    CANALDraw* channel = f.Tool(ANAL_TOOL_REGRESSION_CHANNEL, 1, 90.0, 8, 90.0);
    f.Clear();
    f.DrawTools();

    CCalcBlock::ToolStatLine line;
    ASSERT_TRUE(f.block->FitToolStatLine(ANAL_TOOL_REGRESSION_CHANNEL, 0, 1, 8, line));
    EXPECT_DOUBLE_EQ(channel->GetDataYValue(0), line.start);
    EXPECT_DOUBLE_EQ(channel->GetDataYValue(1), line.end);
    EXPECT_DOUBLE_EQ(channel->GetDataYValue(2), line.width);
    const int y0 = f.block->CalcYPos(line.start);
    const int pixels = std::abs(f.block->CalcYPos(line.start + line.width) - y0);
    ASSERT_GT(pixels, 5);
    EXPECT_EQ(channel->GetDataPoint(0), CPoint(f.block->CalcXCenter(1), y0));
    EXPECT_EQ(channel->GetDataXIndex(2), pixels);
    // The line and both parallels cross the column of point 0.
    const int x = f.block->CalcXCenter(1);
    for (int row : {y0, y0 - pixels, y0 + pixels}) {
        bool drawn = false;
        for (int dy = -1; dy <= 1; ++dy)
            drawn = drawn || f.Green(x, row + dy);
        EXPECT_TRUE(drawn) << "row " << row << " (line at " << y0 << ", width " << pixels << ")";
    }
}

// A tool whose points lie outside the block is still placed, and drawn only inside the block;
// a vertical tool with the full-region switch runs over the pane's whole height instead.
TEST(SpecialBlockTools, ClippedToTheBlockOrThePanesHeight)
{
    for (int full : {0, 1}) {
        ToolsPane f;
        f.Add(OBJECT_KIND_PRICE, 0);
        f.pane.SetBlockRegion(CRect(0, 0, 480, 360), CRect(0, 0, 480, 350));
        CANALDraw* above = f.Tool(ANAL_TOOL_HORZ_LINE, 2, 135.0);
        CANALDraw* vert = f.Tool(ANAL_TOOL_VERT_LINE, 5, 100.0);
        vert->m_nFullRegExtend = full;
        f.Clear();
        f.DrawTools();
        const int row = above->GetDataPoint_Y(0);
        ASSERT_LT(row, f.block->m_rcBlock.top) << "placed above the block";
        EXPECT_FALSE(f.Green(200, row)) << "the line above the block is clipped";
        EXPECT_EQ(vert->m_rcANALRegion, full ? CRect(40, 0, 440, 350) : f.block->m_rcBlock);
        const int x = vert->GetDataPoint_X(0);
        EXPECT_TRUE(f.Green(x, 200)) << full;
        EXPECT_EQ(f.Green(x, 10), full == 1) << full;
        EXPECT_EQ(f.Green(x, 340), full == 1) << full;
        EXPECT_FALSE(f.Green(x, 355)) << "never below the pane";
        EXPECT_FALSE(f.memDC.GetDibCDC()->hasClipping()) << "the clip is taken away";
    }
}

// Which tools the pass draws, in which order: the tool being moved is left to the mouse
// handling, a cycle chart whose compare base is a line at position 2 draws that line after
// every tool, and nothing is drawn on a market profile without its price line or without bars.
TEST(SpecialBlockTools, DraggedToolSkippedAndTheBaseLineLast)
{
    struct Case {
        const char* what;
        ENPriceKindType kind;
        int basePos;
        int moving;
        int priceLine;
        int bars;
        QStringList steps;
    };
    const Case cases[] = {
        {"every tool in order", 13, 2, 0, 1, 10,
         {"DrawANALTool(0,13,0)", "DrawANALTool(1,13,0)", "DrawANALTool(2,13,0)"}},
        {"the moved tool skipped", 13, 2, 1, 1, 10, {"DrawANALTool(0,13,0)", "DrawANALTool(2,13,0)"}},
        {"a cycle chart's base line last", 17, 2, 1, 1, 10,
         {"DrawANALTool(0,13,0)", "DrawANALTool(2,13,0)", "DrawANALTool(3,13,1)"}},
        {"no base line at another position", 17, 1, 0, 1, 10,
         {"DrawANALTool(0,13,0)", "DrawANALTool(1,13,0)", "DrawANALTool(2,13,0)"}},
        {"a market profile with its price line", 18, 2, 0, 1, 10,
         {"DrawANALTool(0,13,0)", "DrawANALTool(1,13,0)", "DrawANALTool(2,13,0)"}},
        {"a market profile without its price line", 18, 2, 0, 0, 10, {}},
        {"no bars", 13, 2, 0, 1, 0, {}},
    };
    for (const Case& c : cases) {
        ToolsPane f(c.kind, c.bars);
        f.Add(OBJECT_KIND_PRICE, 0);
        f.pane.SetMKProfie_PriceLine(c.priceLine);
        for (int i = 0; i < 3; ++i)
            f.Tool(ANAL_TOOL_TREND_LINE, 1 + i, 101.0 + i, 5 + i, 106.0);
        auto* base = new CANALDraw(f.pane.GetToolLink(), &f.memDC, ANAL_TOOL_VERT_LINE, 1);
        base->m_eANALPointType = ANAL_NPOINT_ONE;
        base->SetDataXIndex(0, 4);
        delete f.block->m_pBaseLineTool; // the block's own line, replaced by the test's
        f.block->m_pBaseLineTool = base;
        f.block->m_nCompareBaseType = 0;
        f.block->m_nCompareBasePos = c.basePos;
        f.block->m_nSelANAL = 1;
        f.block->m_nANALSelState[0] = c.moving;
        EXPECT_EQ(f.DrawTools(), c.steps) << c.what;
    }
}

// The clicks of a tool being placed are marked with X marks in the pane's inverted background
// colour: the first on its bar's centre, the second on its bar's left edge, the third on its
// centre.
TEST(SpecialBlockTools, ClicksOfAToolBeingPlacedMarked)
{
    ToolsPane f;
    f.Add(OBJECT_KIND_PRICE, 0);
    f.pane.SetBlockBGColor(0xFFFFFF);
    f.Clear(Qt::white);
    f.block->m_nANALPointStep = 3;
    f.block->m_nANALPtX = {2, 5, 8};
    f.block->m_dANALPtY = {100.0, 110.0, 120.0};
    f.DrawTools();
    const CPoint marks[] = {{f.block->CalcXCenter(2), f.block->CalcYPos(100.0)},
                            {f.block->CalcXDataPos(5), f.block->CalcYPos(110.0)},
                            {f.block->CalcXCenter(8), f.block->CalcYPos(120.0)}};
    for (const CPoint& m : marks) {
        EXPECT_EQ(f.Pixel(m.x, m.y), QColor(Qt::black)) << m.x << "," << m.y;
        EXPECT_EQ(f.Pixel(m.x + 3, m.y + 3), QColor(Qt::black)) << "the mark's arm";
        EXPECT_EQ(f.Pixel(m.x + 3, m.y), QColor(Qt::white)) << "an X, not a cross";
    }
}

// Point-and-figure columns of 5 pixels: a trend line keeps to the columns of its bars when
// the view scrolls two columns on (6 pixels a column: 5 and the gap).
TEST(SpecialBlockTools, PointAndFigureToolsStayOnTheirColumns)
{
    ToolsPane f(11);
    f.Add(OBJECT_KIND_PRICE, 0);
    f.block->m_dColumnWidth = 5.0;
    CANALDraw* trend = f.Tool(ANAL_TOOL_TREND_LINE, 3, 104.0, 6, 107.0);
    f.DrawTools();
    EXPECT_EQ(trend->GetDataPoint_X(0), 40 + 3 * 6 + 2);
    EXPECT_EQ(trend->GetDataPoint_X(1), 40 + 6 * 6 + 2);
    f.pane.SetStartIndex(2);
    f.DrawTools();
    EXPECT_EQ(trend->GetDataPoint_X(0), 40 + 1 * 6 + 2);
    EXPECT_EQ(trend->GetDataPoint_X(1), 40 + 4 * 6 + 2);
    EXPECT_EQ(trend->GetDataXIndex(0), 3) << "the tool keeps its bars";
}

// The pane's paint of a special-chart pane draws each block's tools over its data.
TEST(SpecialBlockTools, PanePaintDrawsTheToolsOverTheData)
{
    ToolsPane f;
    f.PriceVolumeIndicator();
    f.pane.SetBlockRegion(CRect(0, 0, 480, 360), CRect(0, 0, 480, 340));
    CANALDraw* line = f.Tool(ANAL_TOOL_HORZ_LINE, 2, 105.5);
    f.trace.clear();
    f.pane.DrawBasicBlock(ENDataParsingType(0));
    const int renko = int(f.trace.indexOf(QRegularExpression(QStringLiteral("DrawRenkoChart.*"))));
    const int tool = int(f.trace.indexOf(QStringLiteral("DrawANALTool(0,13,0)")));
    ASSERT_GE(renko, 0) << f.trace.join(u' ').toStdString();
    EXPECT_GT(tool, renko) << f.trace.join(u' ').toStdString();
    const int row = line->GetDataPoint_Y(0);
    EXPECT_EQ(row, f.block->CalcYPos(105.5));
    EXPECT_TRUE(f.Green(100, row));
    EXPECT_TRUE(f.Green(400, row));
}

// The measuring tools take their derived values on every paint: the range average, the
// difference marks, the change marks (computed while unset, else placed from their values
// at the left and right points), and on a cycle chart a second point before the series
// without a value stands at 0.
TEST(SpecialBlockTools, MeasuringToolsRecomputedOnEveryPaint)
{
    ToolsPane f;
    f.Add(OBJECT_KIND_PRICE, 0);
    CANALDraw* range = f.Tool(ANAL_TOOL_PRICE_RANGE, 2, 100.0, 6, 100.0);
    CANALDraw* diff = f.Tool(ANAL_TOOL_PRICE_DIFF, 0, 104.5, 0, 107.5);
    CANALDraw* fresh = f.Tool(ANAL_TOOL_PRICE_CHANGE, 2, 110.0, 6, 95.0);
    CANALDraw* kept = f.Tool(ANAL_TOOL_PRICE_CHANGE, 7, 110.0, 3, 95.0);
    kept->SetDataYValue(2, 121.0);
    kept->SetDataYValue(3, 93.0);
    f.DrawTools();
    const auto x = [&](int bar) { return f.block->CalcXCenter(bar); };
    const auto y = [&](double v) { return f.block->CalcYPos(v); };
    EXPECT_DOUBLE_EQ(range->GetDataYValue(2), 105.0);
    EXPECT_EQ(diff->GetDataPoint(2), CPoint(x(3), y(107.5)));
    EXPECT_EQ(diff->GetDataPoint(3), CPoint(x(6), y(104.5)));
    EXPECT_DOUBLE_EQ(fresh->GetDataYValue(2), 103.0 + 2.0 * 40.0 / 300.0);
    EXPECT_DOUBLE_EQ(fresh->GetDataYValue(3), 106.0);
    EXPECT_EQ(kept->GetDataPoint(2), CPoint(x(3), y(121.0)));
    EXPECT_EQ(kept->GetDataPoint(3), CPoint(x(7), y(93.0)));

    ToolsPane cycle(17);
    cycle.Add(OBJECT_KIND_PRICE, 0);
    cycle.block->m_dYMin = -10.0;
    CANALDraw* early = cycle.Tool(ANAL_TOOL_TREND_LINE, 3, 104.0, -2, DBL_MAX);
    cycle.DrawTools();
    EXPECT_EQ(early->GetDataPoint(1), CPoint(cycle.block->CalcXCenter(-2), cycle.block->CalcYPos(0.0)));
}

// The selected tool draws selected, the base line when its slot after the listed tools is
// the selection; the connected-lines box only when the pane does not continue it and it is
// not being moved.
TEST(SpecialBlockTools, TheSelectedToolDrawsSelected)
{
    struct Case {
        const char* what;
        ENANALToolType kind;
        int selected, mode, paneContinues, expected;
    };
    const Case cases[] = {
        {"the selected trend line", ANAL_TOOL_TREND_LINE, 0, ANAL_DRAW_COPY, 1, 1},
        {"another one selected", ANAL_TOOL_TREND_LINE, 1, ANAL_DRAW_COPY, 1, 0},
        {"no selection", ANAL_TOOL_TREND_LINE, -1, ANAL_DRAW_COPY, 1, 0},
        {"a moved trend line", ANAL_TOOL_TREND_LINE, 0, ANAL_DRAW_NOT_XOR, 1, 1},
        {"connected lines the pane continues", ANAL_TOOL_POINTS_INFO, 0, ANAL_DRAW_COPY, 1, 0},
        {"connected lines on their own", ANAL_TOOL_POINTS_INFO, 0, ANAL_DRAW_COPY, 0, 1},
        {"connected lines being moved", ANAL_TOOL_POINTS_INFO, 0, ANAL_DRAW_NOT_XOR, 0, 0},
    };
    for (const Case& c : cases) {
        ToolsPane f;
        f.Add(OBJECT_KIND_PRICE, 0);
        f.pane.SetANALContinue(c.paneContinues);
        CANALDraw* tool = f.Tool(c.kind, 2, 102.0, 6, 106.0);
        f.Tool(ANAL_TOOL_TREND_LINE, 1, 101.0, 5, 105.0);
        f.block->m_nSelANAL = c.selected;
        f.block->DrawANALTool(nullptr, 0, c.mode, 0);
        EXPECT_EQ(tool->m_bANALSelected, c.expected) << c.what;
        EXPECT_EQ(tool->m_nBlockIndex, f.block->m_nSlot) << c.what;
    }
    ToolsPane f(17);
    f.Add(OBJECT_KIND_PRICE, 0);
    auto* base = new CANALDraw(f.pane.GetToolLink(), &f.memDC, ANAL_TOOL_VERT_LINE, 1);
    base->m_bANALSelected = 1;
    delete f.block->m_pBaseLineTool; // the block's own line, replaced by the test's
    f.block->m_pBaseLineTool = base;
    f.block->m_nSelANAL = -1;
    f.block->DrawANALTool(nullptr, -1, ANAL_DRAW_COPY, 1);
    EXPECT_EQ(base->m_bANALSelected, 0);
    // Selected as the slot after the listed tools (none here), it draws selected.
    f.block->m_nSelANAL = 0;
    f.block->DrawANALTool(nullptr, 0, ANAL_DRAW_COPY, 1);
    EXPECT_EQ(base->m_bANALSelected, 1) << "the selected base line";
    // An index outside the tools draws nothing.
    f.trace.clear();
    f.block->DrawANALTool(nullptr, 0, ANAL_DRAW_COPY, 0);
    EXPECT_TRUE(f.ToolSteps().isEmpty());
}

// A fault while the tools draw costs the rest of the tools, never the pane's paint: the pass
// stops, says so once, and leaves no clipping behind.
TEST(SpecialBlockTools, AFaultInAToolStaysInTheToolPass)
{
    ToolsPane f;
    f.Add(OBJECT_KIND_PRICE, 0);
    for (int i = 0; i < 3; ++i)
        f.Tool(ANAL_TOOL_TREND_LINE, 1 + i, 101.0 + i, 5 + i, 106.0);
    f.block->m_fnDrawTrace = [&](const QString& step) {
        f.trace << step;
        if (step.startsWith(QLatin1String("DrawANALTool(1")))
            throw std::runtime_error("a tool's fault");
    };
    WarningSpy warnings;
    EXPECT_NO_THROW(f.DrawTools());
    EXPECT_EQ(f.ToolSteps(), (QStringList{"DrawANALTool(0,13,0)", "DrawANALTool(1,13,0)"}));
    EXPECT_FALSE(f.memDC.GetDibCDC()->hasClipping());
    EXPECT_EQ(WarningSpy::Count(QStringLiteral("tool drawing stopped")), 1);
}
