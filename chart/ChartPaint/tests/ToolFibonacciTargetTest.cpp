// The Fibonacci target: the anchors joined left to right whatever the click order, the
// projection of twice the first leg, the levels W3 + r(W2 - W1) with their labels and the
// overlap rule, and the degenerate anchors.
#include "LevelToolSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace {

std::unique_ptr<CANALDraw> MakeTarget(ANALToolPane& pane, const std::array<LevelAnchor, 3>& anchors)
{
    auto tool = MakeLevelTool(pane, ANAL_TOOL_FIBO_TARGET, {anchors[0], anchors[1], anchors[2]});
    tool->m_nRightValue = 1;
    return tool;
}

} // namespace

TEST(ToolFibonacciTarget, LevelsFromTheThirdPointInAnyClickOrder)
{
    const struct {
        const char* name;
        std::array<LevelAnchor, 3> anchors; // left to right
        QStringList rows;                   // the two legs, the projection, the levels
    } cases[] = {
        {"a low, a high and a higher low: levels above the third point",
         {{{{100, 250}, 10.0}, {{150, 150}, 20.0}, {{200, 200}, 15.0}}},
         {"250", "150", "0", "200 15.00(0.00%)", "150 20.00(50.00%)", "139", "100 25.00(100.00%)",
          "77 27.38(123.80%)", "62 28.82(138.20%)", "50", "39 31.18(161.80%)", "0 35.00(200.00%)"}},
        {"the third point above the second: levels run down, their values still W3 + r(W2 - W1)",
         {{{{100, 250}, 10.0}, {{150, 150}, 20.0}, {{200, 100}, 25.0}}},
         {"250", "150", "300", "100 25.00(0.00%)", "150 30.00(50.00%)", "161", "200 35.00(100.00%)",
          "223 37.38(123.80%)", "238 38.82(138.20%)", "250", "261 41.18(161.80%)", "300 45.00(200.00%)"}},
    };
    for (const auto& c : cases) {
        LevelToolPane pane;
        auto tool = MakeTarget(pane, c.anchors);
        const QList<PaintRecord> records = RecordLevelTool(*tool);
        EXPECT_EQ(LevelRows(records), c.rows) << c.name;
        EXPECT_EQ(LevelPlacedTexts(records).value(0), c.rows[3].section(QLatin1Char(' '), 1) + " (203,"
                                                     + QString::number(c.anchors[2].point.y - 13) + ")")
            << c.name << ": above the line, 3 pixels right of the third point";
        const QStringList leftToRight = LevelSegments(*tool);
        ASSERT_EQ(leftToRight.size(), 12) << c.name;

        // Every click order draws the same figure.
        std::array<int, 3> order = {0, 1, 2};
        while (std::next_permutation(order.begin(), order.end())) {
            auto clicked = MakeTarget(pane, {c.anchors[order[0]], c.anchors[order[1]], c.anchors[order[2]]});
            EXPECT_EQ(LevelRows(RecordLevelTool(*clicked)), c.rows) << c.name << order[0] << order[1] << order[2];
            EXPECT_EQ(LevelSegments(*clicked), leftToRight) << c.name << order[0] << order[1] << order[2];
        }

        // Entry 0 is the polyline's pen, never a level, whatever its ratio.
        tool->SetANALElmProperty(0, 1, 0.25, ANAL_TOOL_DEFAULT_COLOR, 0, 2);
        EXPECT_EQ(LevelRows(RecordLevelTool(*tool)), c.rows) << c.name;
    }
}

TEST(ToolFibonacciTarget, PointLabelsExtensionAndDegenerateAnchors)
{
    LevelToolPane pane;
    auto tool = MakeTarget(pane, {{{{100, 250}, 10.0}, {{150, 150}, 20.0}, {{200, 200}, 15.0}}});
    tool->m_nLeftRatio = 1;
    tool->m_nRightExtend = 1;
    const QList<PaintRecord> records = RecordLevelTool(*tool);
    // The second point's value, the first's, then the third's, left of their points.
    EXPECT_EQ(LevelPlacedTexts(records).mid(0, 3), (QStringList{"20.00 (119,144)", "10.00 (69,244)", "15.00 (169,194)"}));
    // The projection is dotted in the stored colour; the levels run on to the right.
    const QStringList segments = LevelSegments(*tool);
    EXPECT_EQ(segments.value(2), "(200,0)-(200,200) 0 0");
    EXPECT_EQ(segments.value(3), "(200,200)-(10300,200) 0 2");
    const PaintRecord projection = records.value(5);
    EXPECT_EQ(projection.Describe(), "line (200,0)-(200,200)");
    EXPECT_EQ(projection.pen.color(), QColor(255, 128, 0));
    EXPECT_NE(projection.pen.style(), Qt::SolidLine);
    EXPECT_TRUE(LevelRecords(RecordLevelTool(*tool, ANAL_DRAW_NOT_XOR), PaintRecord::Line).contains("line (200,0)-(200,200)"));

    // On a log scale each level sits at its value's pixel: 15 at 141, 20 at 134, 21.18 at
    // 133, 25 at 130; the crowded labels above the first are left out.
    pane.logScale = true;
    pane.pixelsPerValue = 50; // a power of ten every 50 pixels
    auto log = MakeTarget(pane, {{{{100, 250}, 10.0}, {{150, 150}, 20.0}, {{200, 200}, 15.0}}});
    EXPECT_EQ(LevelRows(RecordLevelTool(*log)).mid(3, 4), (QStringList{"141 15.00(0.00%)", "134", "133", "130"}));
    pane.logScale = false;
    pane.pixelsPerValue = 1;

    // Within a pixel across and a pixel high between the first two: the polyline alone.
    auto narrow = MakeTarget(pane, {{{{100, 100}, 10.0}, {{101, 101}, 20.0}, {{101, 180}, 15.0}}});
    EXPECT_EQ(LevelRows(RecordLevelTool(*narrow)), (QStringList{"100", "101"}));
    EXPECT_EQ(LevelSegments(*narrow).size(), 2);
}

TEST(ToolFibonacciTarget, AnchorsOnOneColumnKeepTheOrderOfTheTable)
{
    // P1, P2 and P3 at the heights 100, 150 and 200; the legs the tool joins.
    const struct {
        int x1, x2, x3;
        const char* first;
        const char* second;
    } cases[] = {
        {100, 100, 200, "(100,150)-(100,100) 0 0", "(100,100)-(200,200) 0 0"}, // P2, P1, P3
        {100, 200, 100, "(100,200)-(100,100) 0 0", "(100,100)-(200,150) 0 0"}, // P3, P1, P2
        {100, 200, 200, "(100,100)-(200,150) 0 0", "(200,150)-(200,200) 0 0"}, // P1, P2, P3
        {100, 100, 100, "(100,150)-(100,200) 0 0", "(100,200)-(100,100) 0 0"}, // P2, P3, P1
        {200, 100, 150, "(100,150)-(150,200) 0 0", "(150,200)-(200,100) 0 0"}, // P2, P3, P1
    };
    for (const auto& c : cases) {
        LevelToolPane pane;
        auto tool = MakeTarget(pane, {{{{c.x1, 100}, 1.0}, {{c.x2, 150}, 2.0}, {{c.x3, 200}, 3.0}}});
        RecordLevelTool(*tool);
        const QStringList segments = LevelSegments(*tool);
        EXPECT_EQ(segments.value(0), c.first) << c.x1 << " " << c.x2 << " " << c.x3;
        EXPECT_EQ(segments.value(1), c.second) << c.x1 << " " << c.x2 << " " << c.x3;
    }
}
