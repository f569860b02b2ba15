// The Fibonacci arc and fan: the circles' centre, radii and sides by drawing direction,
// whole circles, the label places, and the fan's rays from the first anchor.
#include "LevelToolSupport.h"

#include <gtest/gtest.h>

TEST(ToolFibonacciArc, CentreSidesRadiiAndLabels)
{
    const QList<int> radii = {23, 38, 50, 61, 100, 161, 261, 423, 685};
    const struct {
        const char* name;
        CPoint p1, p2, centre;
        bool lower;       // the half circles open downwards
        bool labelAtTop;  // the labels sit just inside the top of their circles
    } cases[] = {
        {"low left to high right: centre P2, open towards P1 below", {100, 250}, {160, 170}, {160, 170}, true, false},
        {"high left to low right: open upwards", {100, 100}, {160, 180}, {160, 180}, false, true},
        {"drawn right to left: centre P1", {200, 100}, {140, 180}, {200, 100}, true, false},
    };
    for (const auto& c : cases) {
        LevelToolPane pane;
        auto tool = MakeLevelTool(pane, kLevelFiboArc, {{c.p1, 0.0}, {c.p2, 0.0}});
        for (int full : {0, 1}) {
            tool->m_nFullRegExtend = full;
            const QList<PaintRecord> records = RecordLevelTool(*tool);
            // The segment P1-P2 first, in every pass, without a hit element.
            EXPECT_EQ(records.value(0).Describe(),
                      QStringLiteral("line (%1,%2)-(%3,%4)").arg(c.p1.x).arg(c.p1.y).arg(c.p2.x).arg(c.p2.y))
                << c.name;
            ASSERT_EQ(tool->GetANALElement()->GetToolElementCount(), 9) << c.name;
            const QList<PaintRecord> arcs = [&] {
                QList<PaintRecord> out;
                for (const PaintRecord& r : records)
                    if (r.kind == PaintRecord::Path)
                        out << r;
                return out;
            }();
            ASSERT_EQ(arcs.size(), 9) << c.name;
            const QStringList texts = LevelPlacedTexts(records);
            for (int i = 0; i < 9; ++i) {
                const QRect box = arcs[i].rect;
                const int r = radii[i];
                EXPECT_EQ(tool->GetANALElement()->GetToolElement(i)->m_nShape,
                          full ? ANAL_SHAPE_CIRCLE : ANAL_SHAPE_HALF_CIRCLE)
                    << c.name;
                EXPECT_EQ(box.left(), c.centre.x - r) << c.name << " radius " << r;
                EXPECT_EQ(box.width(), 2 * r - 1) << c.name << " radius " << r;
                if (full) {
                    EXPECT_EQ(box.top(), c.centre.y - r) << c.name << " radius " << r;
                    EXPECT_EQ(box.height(), 2 * r - 1) << c.name << " radius " << r;
                } else if (c.lower) {
                    EXPECT_GE(box.top(), c.centre.y - 1) << c.name << " radius " << r;
                    EXPECT_GE(box.bottom(), c.centre.y + r - 2) << c.name << " radius " << r;
                } else {
                    EXPECT_LE(box.bottom(), c.centre.y + 1) << c.name << " radius " << r;
                    EXPECT_LE(box.top(), c.centre.y - r + 1) << c.name << " radius " << r;
                }
                // Each label centred on the circle's vertical axis, at its top or bottom.
                const int y0 = c.labelAtTop ? c.centre.y - r : c.centre.y + r;
                const int width = i < 4 ? 36 : 42;
                EXPECT_EQ(texts.value(i).section(QLatin1Char(' '), 1),
                          QStringLiteral("(%1,%2)").arg(c.centre.x - width / 2 + 1).arg(y0))
                    << c.name << " radius " << r;
            }
            EXPECT_EQ(texts.value(4).section(QLatin1Char(' '), 0, 0), "100.00%");
        }
    }

    // Only the whole circle is hit on the side away from the other anchor.
    LevelToolPane pane;
    auto tool = MakeLevelTool(pane, kLevelFiboArc, {{{100, 250}, 0.0}, {{160, 170}, 0.0}});
    const CPoint away(160, 70); // on the 100% circle, above its centre
    RecordLevelTool(*tool);
    EXPECT_EQ(tool->CheckSelectANALPos(away, 0), ANAL_SELECT_NONE);
    EXPECT_EQ(tool->CheckSelectANALPos(CPoint(160, 270), 0), ANAL_SELECT_BODY);
    tool->m_nFullRegExtend = 1;
    RecordLevelTool(*tool);
    EXPECT_EQ(tool->CheckSelectANALPos(away, 0), ANAL_SELECT_BODY);

    // Anchors a pixel apart draw nothing.
    auto dot = MakeLevelTool(pane, kLevelFiboArc, {{{100, 100}, 0.0}, {{101, 100}, 0.0}});
    EXPECT_TRUE(RecordLevelTool(*dot).isEmpty());
    EXPECT_EQ(dot->GetANALElement()->GetToolElementCount(), 0);
}

TEST(ToolFibonacciFan, RaysThroughTheRatioHeightsOnP2sVertical)
{
    LevelToolPane pane;
    auto tool = MakeLevelTool(pane, kLevelFiboFan, {{{100, 250}, 0.0}, {{200, 150}, 0.0}});
    const QList<PaintRecord> records = RecordLevelTool(*tool);
    // Ratio 0 would lie at P1's height, 1 at P2's; each label under its crossing.
    EXPECT_EQ(LevelPlacedTexts(records),
              (QStringList{"23.60% (181,226)", "38.20% (181,211)", "50.00% (181,200)", "61.80% (181,188)",
                           "100.00% (178,150)", "161.80% (178,89)", "261.80% (178,-11)", "423.60% (178,-173)",
                           "685.40% (178,-435)"}));
    // Every ray starts at P1 and runs on past its point: ratio 1 through P2, 10000 pixels
    // along its major axis.
    const QStringList segments = LevelSegments(*tool);
    ASSERT_EQ(segments.size(), 9);
    EXPECT_EQ(segments[4], "(100,250)-(10200,-9850) 0 2");
    for (const PaintRecord& line : records) {
        if (line.kind == PaintRecord::Line) {
            EXPECT_EQ(line.points.value(0), QPoint(100, 250)) << qPrintable(line.Describe());
        }
    }
    for (int y : {226, 211, 200, 188, 89, -11})
        EXPECT_EQ(tool->CheckSelectANALPos(CPoint(200, y), 0), ANAL_SELECT_BODY) << y;

    // P2 straight above P1: every ray vertical.
    auto vertical = MakeLevelTool(pane, kLevelFiboFan, {{{100, 250}, 0.0}, {{100, 150}, 0.0}});
    for (const PaintRecord& line : RecordLevelTool(*vertical)) {
        if (line.kind == PaintRecord::Line) {
            EXPECT_EQ(line.points.value(1).x(), 100) << qPrintable(line.Describe());
        }
    }
    // One row, however far apart: nothing.
    auto flat = MakeLevelTool(pane, kLevelFiboFan, {{{100, 250}, 0.0}, {{390, 251}, 0.0}});
    EXPECT_TRUE(RecordLevelTool(*flat).isEmpty());
}
