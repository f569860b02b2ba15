// The same-distance tools: the double trend line and its copy, the horizontal and vertical
// intervals with their fills and labels, and the double interval.
#include "ToolDrawingSupport.h"

#include <cfloat>

namespace {

// Builds tools of kinds 13 to 16 on a fake pane, paints them and checks three things: the pixels,
// the segments a paint leaves in the tool's element, and the members the paint writes back. A
// SameDistanceRow carries the anchors and switches of one case, and SameDistanceTool turns it into
// a tool with fixed values and one fixed colour. Tests may then change single members, but
// DrawnTool has to run before segments, intervals or hits are read. KindDefaults bypasses the
// helper and looks at a freshly constructed tool.
struct SameDistanceRow {
    const char* name;
    int kind;
    CPoint p0, p1, p2;
    int leftExtend, rightExtend, indexInterval, fillRegion, fillStyle;
};

// The row's switches replace whatever the kind starts with, so a case doesn't depend on
// constructor defaults. The tool works on the caller's pane: every test declares the pane ahead of
// the tool, so the tool is destroyed first.
std::unique_ptr<CANALDraw> SameDistanceTool(FakeToolPane& pane, const SameDistanceRow& row)
{
    auto tool = ToolOnFakePane(pane, row.kind, {row.p0, row.p1, row.p2});
    tool->m_nLeftExtend = row.leftExtend;
    tool->m_nRightExtend = row.rightExtend;
    tool->m_nIndexInterval = row.indexInterval;
    tool->m_nFillRegion = row.fillRegion;
    tool->m_nFillStyle = row.fillStyle;
    tool->m_nLeftRatio = 1;
    tool->m_nRightValue = 1;
    // Data values are set apart from the pixel anchors, and the two need not agree. 110 and 90
    // belong to the first two points; 100 is the reference the left labels of kind 14 compare them
    // with.
    tool->SetDataYValue(0, 110);
    tool->SetDataYValue(1, 90);
    tool->SetDataYValue(2, 100);
    tool->SetDataXIndex(0, 3);
    tool->SetDataXIndex(1, 12);
    // A COLORREF keeps red in the low byte, so 0xFF0000 is pure blue, which the band test reads
    // back as QColor(0, 0, 255).
    tool->SetANALElmProperty(1, 1, DBL_MAX, 0xFF0000, 0, 1);
    return tool;
}

} // namespace

// A NOT-XOR pen applied twice restores a pixel only if both passes draw exactly the same. A paint
// can also store intervals in the tool, so this catches a second pass that draws differently
// because of what the first one changed.
TEST(ToolSameDistance, EachKindTwiceInNotXorModeLeavesThePicture)
{
    const SameDistanceRow rows[] = {
        {"double trend without a copy", 13, {50, 150}, {200, 60}, {0, 0}, 0, 0, 0, -1, -1},
        {"double trend, copy extended right", 13, {50, 150}, {200, 60}, {125, 160}, 0, 1, 1, -1, -1},
        {"horizontal interval lines", 14, {40, 60}, {160, 140}, {0, 0}, -1, -1, 0, 0, -1},
        {"horizontal interval, solid band", 14, {40, 60}, {160, 140}, {0, 0}, -1, -1, 0, 1, -1},
        {"horizontal interval, hatched band", 14, {40, 60}, {160, 140}, {0, 0}, -1, -1, 0, 1, 3},
        {"vertical interval lines", 15, {80, 50}, {180, 120}, {0, 0}, -1, -1, 0, 0, -1},
        {"vertical interval, solid band", 15, {80, 50}, {180, 120}, {0, 0}, -1, -1, 0, 1, -1},
        {"double interval with its copy", 16, {60, 60}, {120, 100}, {200, 150}, 0, 0, 1, -1, -1},
    };
    for (const SameDistanceRow& row : rows) {
        FakeToolPane pane;
        const auto tool = SameDistanceTool(pane, row);
        EXPECT_TRUE(TwiceInNotXorLeavesThePicture(*tool)) << row.name;
    }
}

// A distance of a single pixel already counts as degenerate: y 60 to 61 for the horizontal
// interval, x 80 to 81 for the vertical one. For the double interval, no extent in either
// direction is enough to suppress both marks and copy.
TEST(ToolSameDistance, DegenerateAnchorsDrawNothing)
{
    const SameDistanceRow rows[] = {
        {"horizontal interval one pixel high", 14, {40, 60}, {160, 61}, {0, 0}, -1, -1, 0, 0, -1},
        {"vertical interval one pixel wide", 15, {80, 50}, {81, 120}, {0, 0}, -1, -1, 0, 1, -1},
        {"double interval on one bar", 16, {60, 60}, {60, 100}, {200, 150}, 0, 0, 1, -1, -1},
        {"double interval at one price", 16, {60, 60}, {120, 60}, {200, 150}, 0, 0, 1, -1, -1},
        {"double interval one pixel wide", 16, {60, 60}, {61, 100}, {200, 150}, 0, 0, 1, -1, -1},
    };
    for (const SameDistanceRow& row : rows) {
        FakeToolPane pane;
        const auto tool = SameDistanceTool(pane, row);
        // Selected, so that construction lines would show as well; a blank picture then proves
        // that those are suppressed too.
        tool->m_bANALSelected = 1;
        EXPECT_EQ(DrawnTool(*tool, ANAL_DRAW_COPY), WhiteToolPicture()) << row.name;
        // The geometry must be empty along with the picture, or an invisible tool could still be
        // grabbed.
        EXPECT_EQ(tool->GetANALElement()->GetToolElementCount(), 0) << row.name;
    }

    // Switches that draw no line leave only the copy's connector from the third point to
    // the middle of the first two.
    FakeToolPane pane;
    // The middle of (50,150) and (200,60) is (125,105), so the connector from the third point
    // (125,160) is vertical and 55 pixels long.
    const auto trend = SameDistanceTool(pane, {"", 13, {50, 150}, {200, 60}, {125, 160}, -1, 0, 1, -1, -1});
    trend->m_bANALSelected = 1;
    EXPECT_NE(DrawnTool(*trend, ANAL_DRAW_COPY), WhiteToolPicture());
    EXPECT_EQ(ToolSegments(*trend), QStringList{QStringLiteral("125,160-125,105 s0 e0")});
    // Not selected in a copy paint, there is no construction line.
    trend->m_bANALSelected = 0;
    EXPECT_EQ(DrawnTool(*trend, ANAL_DRAW_COPY), WhiteToolPicture());
}

TEST(ToolSameDistance, CopiesAreCentredOnTheThirdPointAndKeepTheirEnds)
{
    FakeToolPane pane;
    // Drawn right to left: the middle of the anchors is (125, 105), the copy 40 pixels lower
    // runs from the right end to the left one.
    const auto trend = SameDistanceTool(pane, {"", 13, {200, 60}, {50, 150}, {125, 145}, 0, 0, 1, -1, -1});
    // The tool isn't selected here, so the segments hold just the line and its copy. The shift is
    // (0,40), from the middle (125,105) to (125,145): 200,60 becomes 200,100 and 50,150 becomes
    // 50,190.
    DrawnTool(*trend, ANAL_DRAW_COPY);
    EXPECT_EQ(ToolSegments(*trend),
              (QStringList{QStringLiteral("200,60-50,150 s0 e0"), QStringLiteral("200,100-50,190 s0 e0")}));
    // Extended beyond the left anchor: the line from the left, the copy beyond its end.
    trend->m_nLeftExtend = 1;
    DrawnTool(*trend, ANAL_DRAW_COPY);
    const CAnalysisElement& geometry = *trend->GetANALElement();
    // An assertion rather than an expectation, because the checks below index both elements.
    ASSERT_EQ(geometry.GetToolElementCount(), 2);
    // Both lines extend to the left but name opposite ends. The first is stored left to right, so
    // the extension lies beyond its first point; the copy is stored right to left, so it lies
    // beyond the second.
    EXPECT_EQ(geometry.GetToolElement(0)->m_nExtension, ANAL_EXTEND_FIRST);
    EXPECT_EQ(geometry.GetToolElement(0)->m_ptPoint[1].x, 200) << "from the left anchor to the right";
    EXPECT_EQ(geometry.GetToolElement(1)->m_nExtension, ANAL_EXTEND_SECOND);
    EXPECT_EQ(geometry.GetToolElement(1)->m_ptPoint[0].x, 200) << "the copy starts at the right";
    EXPECT_LT(geometry.GetToolElement(1)->m_ptPoint[1].x, -9000) << "and reaches far left";

    // The double interval: two marks, their copy shifted by the third point, and the
    // dotted lines while it is selected.
    const auto band = SameDistanceTool(pane, {"", 16, {60, 60}, {120, 100}, {190, 130}, 0, 0, 0, -1, -1});
    // The row leaves m_nIndexInterval at 0; with a value interval of 1 the copy is drawn all the
    // same.
    band->m_dValueInterval = 1.0;
    band->m_bANALSelected = 1;
    DrawnTool(*band, ANAL_DRAW_COPY);
    EXPECT_EQ(ToolSegments(*band), (QStringList{
                                       QStringLiteral("120,100-60,100 s0 e0"),
                                       QStringLiteral("120,60-60,60 s0 e0"),
                                       QStringLiteral("60,60-120,100 s0 e0"),
                                       QStringLiteral("220,150-160,150 s0 e0"),
                                       QStringLiteral("220,110-160,110 s0 e0"),
                                       QStringLiteral("190,130-90,80 s0 e0"),
                                       QStringLiteral("160,110-220,150 s0 e0"),
                                   }));

    // The vertical interval keeps its width in pixels once, and a filled band is grabbed
    // anywhere inside.
    const auto vertical = SameDistanceTool(pane, {"", 15, {80, 50}, {180, 120}, {0, 0}, -1, -1, 0, 1, 2});
    DrawnTool(*vertical, ANAL_DRAW_COPY);
    // The row starts with 0 and the paint stores 180 - 80 = 100.
    EXPECT_EQ(vertical->m_nIndexInterval, 100);
    EXPECT_EQ(ToolSegments(*vertical).last(), QStringLiteral("80,0-180,200 s1 e0"));
    // y 20 lies above both anchors, at 50 and 120, yet hits, because the band runs the full height
    // from 0 to 200 between x 80 and 180.
    EXPECT_EQ(vertical->CheckSelectANALPos(CPoint(130, 20), 0), ANAL_SELECT_BODY);
}

// The change is divided by the line's own value, not by the reference: (110 - 100) / 110 is +9.09%
// and (90 - 100) / 90 is -11.11%. A value of 0 therefore has no percentage and reads N/A%. A
// reference of DBL_MAX stands for none, and the left labels then show the values.
TEST(ToolSameDistance, HorizontalIntervalLabelsTheChangeToTheLatestValue)
{
    const struct {
        const char* name;
        double first, second, reference;
        // In the last row 0 decimals shortens only the second right label, to "90"; the other
        // three keep two places.
        int pointDecimals;
        const char *firstLeft, *secondLeft, *firstRight, *secondRight;
    } rows[] = {
        {"above and below the reference", 110, 90, 100, -1, "+9.09%", "-11.11%", "110.00", "90.00"},
        {"at the reference, and a zero value", 100, 0, 100, -1, "0.00%", "N/A%", "100.00", "0.00"},
        {"no reference: the values", 110, 90, DBL_MAX, 0, "110.00", "90.00", "110.00", "90"},
    };
    for (const auto& row : rows) {
        FakeToolPane pane;
        pane.pointDecimals = row.pointDecimals;
        const auto tool = SameDistanceTool(pane, {"", 14, {40, 60}, {160, 140}, {0, 0}, -1, -1, 0, 0, -1});
        // These replace the helper's 110, 90 and 100, and must be in place before the paint that
        // forms the labels.
        tool->SetDataYValue(0, row.first);
        tool->SetDataYValue(1, row.second);
        tool->SetDataYValue(2, row.reference);
        const QImage drawn = DrawnTool(*tool, ANAL_DRAW_COPY);
        // The paint stores the signed distance, first minus second: 110 - 90 = 20 in the first
        // row.
        EXPECT_EQ(tool->m_dValueInterval, row.first - row.second) << row.name;
        // The label sits above its line, its bottom one pixel over y and its left edge at 1. The
        // right label mirrors this, ending one pixel short of the picture's right edge.
        const auto leftLabel = [](int y, const char* text) {
            const CSize size = PaneTextSize(QString::fromUtf8(text));
            return CRect(1, y - size.cy - 1, 1 + size.cx, y - 1);
        };
        const auto rightLabel = [](int y, const char* text) {
            const CSize size = PaneTextSize(QString::fromUtf8(text));
            return CRect(kToolPictureWidth - size.cx - 1, y - size.cy - 1, kToolPictureWidth - 1, y - 1);
        };
        EXPECT_TRUE(ShowsInvertedLabel(drawn, leftLabel(60, row.firstLeft), row.firstLeft)) << row.name;
        EXPECT_TRUE(ShowsInvertedLabel(drawn, leftLabel(140, row.secondLeft), row.secondLeft)) << row.name;
        EXPECT_TRUE(ShowsInvertedLabel(drawn, rightLabel(60, row.firstRight), row.firstRight)) << row.name;
        EXPECT_TRUE(ShowsInvertedLabel(drawn, rightLabel(140, row.secondRight), row.secondRight)) << row.name;
        EXPECT_EQ(ToolSegments(*tool).size(), 2) << row.name << ": the two lines, no construction line";
    }

    // Equal values leave no distance: only the first line and its labels.
    FakeToolPane pane;
    const auto flat = SameDistanceTool(pane, {"", 14, {40, 60}, {160, 140}, {0, 0}, -1, -1, 0, 1, -1});
    // The anchors stay 80 pixels apart, at y 60 and 140, so it is the equal values, not the
    // pixels, that drop the second line and the band.
    flat->SetDataYValue(1, 110);
    DrawnTool(*flat, ANAL_DRAW_COPY);
    EXPECT_EQ(ToolSegments(*flat), QStringList{QStringLiteral("0,60-300,60 s0 e0")});
    // A band hides the lines but keeps them as geometry, and the band itself.
    flat->SetDataYValue(1, 90);
    const QImage banded = DrawnTool(*flat, ANAL_DRAW_COPY);
    // The second paint replaces the earlier geometry instead of adding to it. The band is stored
    // one pixel lower than its lines, 61 to 141 against 60 to 140.
    EXPECT_EQ(ToolSegments(*flat), (QStringList{QStringLiteral("0,60-300,60 s0 e0"),
                                                QStringLiteral("0,140-300,140 s0 e0"),
                                                QStringLiteral("0,61-300,141 s1 e0")}));
    EXPECT_EQ(banded.pixel(150, 100), QColor(0, 0, 255).rgb()) << "entry 1's colour fills the band";
}

TEST(ToolSameDistance, KindDefaults)
{
    const struct {
        int kind, lineCount, leftExtend, rightExtend, fullRegExtend, fillRegion, leftRatio, rightValue;
    } rows[] = {
        {13, 2, 0, 0, -1, -1, -1, -1},
        {14, 2, -1, -1, -1, 1, 1, 1},
        {15, 2, -1, -1, 0, 1, 1, -1},
        {16, 2, 0, 0, -1, -1, 1, 1},
    };
    for (const auto& row : rows) {
        FakeToolPane pane;
        // Constructed directly, since SameDistanceTool would overwrite most of the members
        // compared here.
        const CANALDraw tool(&pane, nullptr, ENANALToolType(row.kind), 1);
        EXPECT_EQ(tool.m_nElementCount, row.lineCount) << row.kind;
        EXPECT_EQ(tool.m_nLeftExtend, row.leftExtend) << row.kind;
        EXPECT_EQ(tool.m_nRightExtend, row.rightExtend) << row.kind;
        EXPECT_EQ(tool.m_nFullRegExtend, row.fullRegExtend) << row.kind;
        EXPECT_EQ(tool.m_nFillRegion, row.fillRegion) << row.kind;
        EXPECT_EQ(tool.m_nFillStyle, -1) << row.kind << ": a solid fill";
        EXPECT_EQ(tool.m_nLeftRatio, row.leftRatio) << row.kind;
        EXPECT_EQ(tool.m_nRightValue, row.rightValue) << row.kind;
    }
}
