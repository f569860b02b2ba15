// The swing tools over the turn points the pane finds between two anchor bars: the auto
// trend line's dots, labels and paired peak and trough lines, the turn line's zig-zag and
// labels, and the turn fan's rays through ratios of the last completed swing.
#include "ToolFamilyPaint.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Swing = FakeToolPane::SwingPoint;

// From the first anchor bar to the second: the start point, three peaks and three troughs
// in turn, and the end point at the second anchor (carrying the running extreme's bar).
const std::vector<Swing> kSwingPoints = {
    {50, 200, 0, 0, 95},    {100, 100, 1, 5, 110},  {150, 250, -1, 10, 40}, {200, 120, 1, 15, 120},
    {250, 270, -1, 20, 30}, {300, 90, 1, 25, 130},  {350, 300, -1, 30, 20}, {450, 220, 1, 44, 75},
};

CPoint SwingAt(int i)
{
    return CPoint(kSwingPoints[size_t(i)].x, kSwingPoints[size_t(i)].y);
}

// A swing tool between the bars at x 50 and 450 whose pane finds the given swing points;
// an auto trend line with red peaks and blue troughs.
std::unique_ptr<CANALDraw> PlaceSwingTool(FakeToolPane& pane, int kind, std::vector<Swing> swings = kSwingPoints)
{
    pane.swingsFound = true;
    pane.swingPoints = std::move(swings);
    auto tool = PlaceTool(pane, kind, {{50, 200}, {450, 220}});
    if (kind == ANAL_TOOL_AUTO_TREND) {
        tool->SetANALElmProperty(1, 1, CHART_EMPTY_VALUE, RGB(255, 0, 0), 0, 2);
        tool->SetANALElmProperty(2, 1, CHART_EMPTY_VALUE, RGB(0, 0, 255), 0, 2);
    }
    return tool;
}

// The hit geometry after the two dotted guides.
QStringList SegmentsAfterGuides(const CANALDraw& tool)
{
    return Segments(tool).mid(2);
}

} // namespace

TEST(ToolAutoTrend, PeaksAndTroughsArePairedSeparately)
{
    const struct {
        const char* name;
        int fullRegExtend, rightExtend;
        QStringList lines;
    } rows[] = {
        // The last four inner points: one line through the last two peaks, one through the
        // last two troughs.
        {"last four", 0, 0, {Segment(SwingAt(3), SwingAt(5)), Segment(SwingAt(4), SwingAt(6))}},
        {"last four, running on", 0, 1, {Ray(SwingAt(3), SwingAt(5)), Ray(SwingAt(4), SwingAt(6))}},
        // All of them: peak 1 to peak 2 and trough 1 to trough 2; the third peak and trough
        // are left alone, never joined to the second.
        {"all", 1, 0, {Segment(SwingAt(1), SwingAt(3)), Segment(SwingAt(2), SwingAt(4))}},
        {"none", -1, 0, {}},
    };
    for (const auto& row : rows) {
        FixedFontPane pane;
        auto tool = PlaceSwingTool(pane, ANAL_TOOL_AUTO_TREND);
        tool->m_nFullRegExtend = row.fullRegExtend;
        tool->m_nRightExtend = row.rightExtend;
        const auto device = Record(*tool);
        EXPECT_EQ(SegmentsAfterGuides(*tool), row.lines) << row.name;
        EXPECT_GT(pane.swingCalls, 0) << row.name << ": the turn points come from the pane";

        // A dot on every inner point, in the peaks' or the troughs' colour; the start and
        // the end point are not marked.
        const QList<PaintRecord> dots = device->Of(PaintRecord::Ellipse);
        ASSERT_EQ(dots.size(), 6) << row.name;
        for (int i = 0; i < 6; ++i) {
            const Swing& s = kSwingPoints[size_t(i + 1)];
            EXPECT_EQ(dots[i].rect.topLeft(), QPoint(s.x - 5, s.y - 5)) << row.name << i << ": 5 pixels, bars 8 wide";
            EXPECT_EQ(dots[i].brush.color(), s.type == 1 ? QColor(255, 0, 0) : QColor(0, 0, 255)) << row.name << i;
        }
    }
}

TEST(ToolAutoTrend, LabelsGuidesAndDegenerateAnchors)
{
    FixedFontPane pane;
    auto tool = PlaceSwingTool(pane, ANAL_TOOL_AUTO_TREND);
    // The value at the dot's height (200 less its pixel), then the date of its bar.
    const struct {
        int leftRatio, rightValue;
        QString first;
    } labels[] = {
        {1, 1, "100.00(2026/12/6)@101,94"},
        {0, 1, "100.00@101,94"},
        {1, 0, "2026/12/6@101,94"},
        {0, 0, ""},
    };
    for (const auto& row : labels) {
        tool->m_nLeftRatio = row.leftRatio;
        tool->m_nRightValue = row.rightValue;
        const QStringList texts = PlacedTexts(*Record(*tool));
        EXPECT_EQ(texts.size(), row.first.isEmpty() ? 0 : 6);
        EXPECT_EQ(texts.value(0), row.first);
    }

    // The guides: dotted verticals through both anchors.
    const auto device = Record(*tool);
    const QList<PaintRecord> lines = device->Of(PaintRecord::Line);
    ASSERT_GE(lines.size(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(lines[i].pen.style(), Qt::DotLine);
        EXPECT_EQ(lines[i].points[0].x(), lines[i].points[1].x());
    }
    EXPECT_EQ(lines[0].points[0].x(), 50);
    EXPECT_EQ(lines[1].points[0].x(), 450);

    // Only a start and an end point: the guides alone.
    auto two = PlaceSwingTool(pane, ANAL_TOOL_AUTO_TREND, {kSwingPoints.front(), kSwingPoints.back()});
    const auto guides = Record(*two);
    EXPECT_EQ(guides->Of(PaintRecord::Line).size(), 2);
    EXPECT_EQ(guides->Of(PaintRecord::Ellipse).size(), 0);

    // Anchors on one pixel: nothing at all, not even the guides.
    for (int kind : {ANAL_TOOL_AUTO_TREND, ANAL_TOOL_TURN_LINE, ANAL_TOOL_TURN_FAN}) {
        auto same = PlaceSwingTool(pane, kind);
        same->SetDataPoint(1, CPoint(50, 200));
        EXPECT_TRUE(Record(*same)->records.isEmpty()) << kind;
    }

    // A pane that finds no swing (anchors too close) leaves the turn points as they were.
    pane.swingsFound = false;
    Record(*two);
    EXPECT_EQ(two->GetANALElement()->GetTurnElementCount(), 2);
}

TEST(ToolTurnLine, ZigZagThroughEveryTurnPointWithLabelsButOnTheStart)
{
    FixedFontPane pane;
    auto tool = PlaceSwingTool(pane, ANAL_TOOL_TURN_LINE);
    tool->m_nLeftRatio = 1;
    tool->m_nRightValue = 1;
    const auto device = Record(*tool);
    QStringList zigzag;
    for (int i = 1; i < 8; ++i)
        zigzag << Segment(SwingAt(i - 1), SwingAt(i));
    EXPECT_EQ(SegmentsAfterGuides(*tool), zigzag);
    // The turn point's own value and its bar's date; the end point carries the running
    // extreme's bar and value at the last anchor.
    const QStringList texts = PlacedTexts(*device);
    ASSERT_EQ(texts.size(), 7);
    EXPECT_EQ(texts.first(), "110.00(2026/12/6)@101,94");
    EXPECT_EQ(texts.last(), "75.00(2026/12/45)@451,214");

    // With the date flag neither 0 nor 1 the turn line still shows the values.
    tool->m_nLeftRatio = -1;
    EXPECT_EQ(PlacedTexts(*Record(*tool)).first(), "110.00@101,94");
    // One turn point: only the guides.
    auto one = PlaceSwingTool(pane, ANAL_TOOL_TURN_LINE, {kSwingPoints.front()});
    EXPECT_EQ(Record(*one)->Of(PaintRecord::Line).size(), 2);
}

TEST(ToolTurnFan, RaysFromTheThirdLastSwingPointThroughRatiosOfTheLastSwing)
{
    // A = the fourth inner point, B and C the last two: the fan's rays run from A through
    // the point the fraction 1 - r of the way from B to C, rounded up to whole pixels.
    const CPoint a = SwingAt(4), b = SwingAt(5), c = SwingAt(6);
    const struct {
        const char* name;
        double ratio;
        CPoint e;
    } rows[] = {
        {"a quarter: three quarters of the way, rounded up", 0.25, {338, 248}},
        {"a half", 0.5, {325, 195}},
        {"1.0 puts E on B", 1.0, b},
        {"0 puts E on C", 0.0, c},
        {"above 1: beyond B, away from C", 1.25, {288, 38}},
    };
    for (const auto& row : rows) {
        FixedFontPane pane;
        auto fan = PlaceSwingTool(pane, ANAL_TOOL_TURN_FAN);
        fan->m_nElementCount = 2;
        fan->SetANALElmProperty(1, 1, row.ratio, RGB(0, 128, 0), 0, 1);
        Record(*fan);
        EXPECT_EQ(Segments(*fan).mid(2 + 7), QStringList({Ray(a, row.e)})) << row.name;
    }

    // With the defaults: five rays; an entry not shown draws none, the others keep theirs.
    FixedFontPane pane;
    auto fan = PlaceSwingTool(pane, ANAL_TOOL_TURN_FAN);
    Record(*fan);
    EXPECT_EQ(Segments(*fan).size(), 2 + 7 + 5);
    fan->SetANALElmProperty(3, 0, 0.5, RGB(0, 128, 0), 0, 1);
    Record(*fan);
    EXPECT_EQ(Segments(*fan).mid(2 + 7),
              QStringList({Ray(a, {338, 248}), Ray(a, {330, 216}), Ray(a, {320, 174}), Ray(a, {313, 143})}));

    // Drawn from right to left the swing points run right to left: A, B and C are the
    // third, second and first turn points.
    std::vector<Swing> mirrored = kSwingPoints;
    for (Swing& s : mirrored)
        s.x = 500 - s.x;
    auto reversed = PlaceSwingTool(pane, ANAL_TOOL_TURN_FAN, mirrored);
    reversed->SetDataPoint(0, CPoint(450, 200));
    reversed->SetDataPoint(1, CPoint(50, 220));
    reversed->m_nElementCount = 2;
    reversed->SetANALElmProperty(1, 1, 0.5, RGB(0, 128, 0), 0, 1);
    Record(*reversed);
    EXPECT_EQ(Segments(*reversed).mid(2 + 7), QStringList({Ray({300, 120}, {325, 175})}));

    // Five turn points: the zig-zag and its labels, no fan.
    const std::vector<Swing> five(kSwingPoints.begin(), kSwingPoints.begin() + 5);
    auto few = PlaceSwingTool(pane, ANAL_TOOL_TURN_FAN, five);
    few->m_nRightValue = 1;
    few->m_nLeftRatio = 0;
    const auto fewDevice = Record(*few);
    EXPECT_EQ(Segments(*few).size(), 2 + 4);
    EXPECT_EQ(fewDevice->Texts().size(), 4);
}

TEST(ToolTurnFan, LabelsPairTheTurnValueWithTheLeftAnchorsValue)
{
    const struct {
        int leftRatio, rightValue;
        QString first;
    } rows[] = {
        // The leftmost anchor's value is 200 less its pixel: 0.00 at y 200.
        {1, 1, "110.00(0.00)@101,94"},
        {1, 0, "0.00@101,94"},
        {0, 1, "110.00@101,94"},
        {-1, 1, ""},
    };
    for (const auto& row : rows) {
        FixedFontPane pane;
        auto fan = PlaceSwingTool(pane, ANAL_TOOL_TURN_FAN);
        fan->m_nLeftRatio = row.leftRatio;
        fan->m_nRightValue = row.rightValue;
        const QStringList texts = PlacedTexts(*Record(*fan));
        EXPECT_EQ(texts.value(0), row.first) << row.leftRatio << row.rightValue;
        EXPECT_EQ(texts.size(), row.first.isEmpty() ? 0 : 7);
    }
}

TEST(ToolTurnFan, SwingToolsDrawnTwiceInNotXorModeLeaveThePicture)
{
    for (int kind : {ANAL_TOOL_AUTO_TREND, ANAL_TOOL_TURN_LINE, ANAL_TOOL_TURN_FAN}) {
        FakeToolPane pane;
        auto tool = PlaceSwingTool(pane, kind);
        tool->m_nLeftRatio = 1;
        tool->m_nRightValue = 1;
        ExpectNotXorTwiceRestores(*tool, GetANALToolName(kind).toUtf8().constData());
    }
}
