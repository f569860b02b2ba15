// The speed resistance fan and arc: the dotted box and guides at a third and two thirds of
// the move, the rays and circles from the first anchor, and the labels of each level.
#include "LevelToolSupport.h"

#include <gtest/gtest.h>

TEST(ToolSpeedResistance, FanBoxRaysGuidesAndLabels)
{
    LevelToolPane pane;
    auto rising = MakeLevelTool(pane, kLevelSpeedFan, {{{100, 250}, 10.0}, {{250, 100}, 40.0}});
    const QList<PaintRecord> records = RecordLevelTool(*rising);
    // The box, the trend ray, then per level its price and time rays and its two guides at
    // (149, 201) and (200, 150).
    EXPECT_EQ(LevelSegments(*rising),
              (QStringList{"(100,100)-(250,100) 0 0", "(250,100)-(250,250) 0 0", "(250,250)-(100,250) 0 0",
                           "(100,250)-(100,100) 0 0", "(100,250)-(10250,-9900) 0 2", "(100,250)-(10250,-3065) 0 2",
                           "(100,250)-(3415,-9900) 0 2", "(100,201)-(250,201) 0 0", "(149,250)-(149,100) 0 0",
                           "(100,250)-(10250,-6516) 0 2", "(100,250)-(6866,-9900) 0 2", "(100,150)-(250,150) 0 0",
                           "(200,250)-(200,100) 0 0"}));
    EXPECT_EQ(records.value(0).Describe(), "rect (100,100 149x149)");
    // Each value label gives the value of its horizontal guide.
    EXPECT_EQ(LevelPlacedTexts(records),
              (QStringList{"33.33% (63,195)", "20.00 (251,195)", "66.67% (63,144)", "30.00 (251,144)"}));
    auto falling = MakeLevelTool(pane, kLevelSpeedFan, {{{100, 100}, 40.0}, {{250, 250}, 10.0}});
    EXPECT_EQ(LevelPlacedTexts(RecordLevelTool(*falling)),
              (QStringList{"33.33% (63,143)", "30.00 (251,143)", "66.67% (63,194)", "20.00 (251,194)"}));

    // The first entry hidden: one level less, the box, the trend ray and the dotted pens
    // stay, still in the first entry's colour.
    rising->SetANALElmProperty(0, 0, 0.3333, RGB(255, 0, 0), 0, 2);
    rising->SetANALElmProperty(1, 1, 0.6667, RGB(0, 0, 255), 0, 2);
    const QList<PaintRecord> hidden = RecordLevelTool(*rising);
    EXPECT_EQ(LevelSegments(*rising).size(), 9);
    EXPECT_EQ(hidden.value(0).pen.color(), QColor(255, 0, 0)) << "the box";
    EXPECT_NE(hidden.value(0).pen.style(), Qt::SolidLine);
    EXPECT_EQ(hidden.value(1).pen.color(), QColor(255, 0, 0)) << "the trend ray";
    EXPECT_EQ(hidden.value(2).pen.color(), QColor(0, 0, 255)) << "the level's price ray";
    EXPECT_EQ(hidden.value(4).pen.color(), QColor(255, 0, 0)) << "its guide";
    EXPECT_EQ(LevelPlacedTexts(hidden), (QStringList{"66.67% (63,144)", "30.00 (251,144)"}));

    // A fan a pixel high or wide draws nothing.
    for (const CPoint p2 : {CPoint(250, 251), CPoint(101, 100)}) {
        auto flat = MakeLevelTool(pane, kLevelSpeedFan, {{{100, 250}, 10.0}, {p2, 40.0}});
        EXPECT_TRUE(RecordLevelTool(*flat).isEmpty()) << p2.x;
    }
}

TEST(ToolSpeedResistance, ArcCirclesAboutTheFirstAnchor)
{
    LevelToolPane pane;
    // A falling move: the half circles about P1 open downwards, radii a third and two
    // thirds of the 212-pixel move.
    auto tool = MakeLevelTool(pane, kLevelSpeedArc, {{{100, 100}, 40.0}, {{250, 250}, 10.0}});
    QList<PaintRecord> records = RecordLevelTool(*tool);
    QList<QRect> arcs;
    for (const PaintRecord& r : records)
        if (r.kind == PaintRecord::Path)
            arcs << r.rect;
    ASSERT_EQ(arcs.size(), 2);
    EXPECT_EQ(arcs[0].left(), 30);
    EXPECT_EQ(arcs[0].width(), 139);
    EXPECT_GE(arcs[0].top(), 99);
    EXPECT_EQ(arcs[1].left(), -41);
    EXPECT_GE(arcs[1].top(), 99);
    // The box, then per level its circle and guides; the trend segment only while selected.
    QStringList segments = LevelSegments(*tool);
    ASSERT_EQ(segments.size(), 10);
    EXPECT_EQ(segments[4], "(100,100)-(149,149) 6 0");
    EXPECT_EQ(segments[7], "(100,100)-(200,200) 6 0");
    EXPECT_EQ(LevelPlacedTexts(records),
              (QStringList{"33.33% (63,143)", "30.00 (251,143)", "66.67% (63,194)", "20.00 (251,194)"}));
    tool->m_bANALSelected = 1;
    tool->m_nFullRegExtend = 1;
    records = RecordLevelTool(*tool);
    segments = LevelSegments(*tool);
    ASSERT_EQ(segments.size(), 11);
    EXPECT_EQ(segments[4], "(100,100)-(250,250) 0 0");
    EXPECT_EQ(segments[5], "(100,100)-(149,149) 5 0");
    for (const PaintRecord& r : records)
        if (r.kind == PaintRecord::Path) {
            EXPECT_LE(r.rect.top(), 100 - 69) << "whole circles";
        }

    // A rising move shows upper halves; an arc needs only more than a pixel of distance.
    auto rising = MakeLevelTool(pane, kLevelSpeedArc, {{{100, 250}, 10.0}, {{250, 100}, 40.0}});
    for (const PaintRecord& r : RecordLevelTool(*rising))
        if (r.kind == PaintRecord::Path) {
            EXPECT_LE(r.rect.bottom(), 251);
        }
    auto flat = MakeLevelTool(pane, kLevelSpeedArc, {{{100, 100}, 10.0}, {{200, 101}, 40.0}});
    RecordLevelTool(*flat);
    EXPECT_EQ(LevelSegments(*flat).size(), 10);
    auto dot = MakeLevelTool(pane, kLevelSpeedArc, {{{100, 100}, 10.0}, {{101, 100}, 40.0}});
    EXPECT_TRUE(RecordLevelTool(*dot).isEmpty());
}
