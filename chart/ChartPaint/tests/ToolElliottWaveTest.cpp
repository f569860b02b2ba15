// The Elliott wave tools: the waves that follow a first wave at the default ratios, the
// wave count of the cycle mode, and the three-point variant.
#include "ToolDrawingSupport.h"

namespace {

std::unique_ptr<CANALDraw> WaveTool(FakeToolPane& pane, int kind, std::initializer_list<CPoint> points)
{
    // The kind's own defaults: the wave ratios, fixed mode, labels on.
    auto tool = std::make_unique<CANALDraw>(&pane, nullptr, ENANALToolType(kind), 1);
    tool->m_eANALPointType = GetANALPointClass(kind);
    tool->m_rcANALRegion = CRect(0, 0, kToolPictureWidth, kToolPictureHeight);
    int i = 0;
    for (const CPoint point : points) {
        tool->SetDataPoint(i, point);
        tool->SetDataYValue(i, 200 - point.y);
        ++i;
    }
    return tool;
}

} // namespace

TEST(ToolElliottWave, WavesFollowTheFirstWaveAtTheirRatios)
{
    const QStringList risingWaves = {"60,100-75,119 s0 e0",  "75,119-139,39 s0 e0",  "139,39-163,69 s0 e0",
                                     "163,69-218,0 s0 e0",   "218,0-282,80 s0 e0",   "282,80-322,30 s0 e0",
                                     "322,30-426,160 s0 e0"};
    const struct {
        const char* name;
        CPoint first, second;
        QStringList segments;
    } rows[] = {
        // 40 by 50 pixels: wave 2 down 0.382 of it, 3 up 1.618, 4 down 0.618, 5 up 1.382,
        // A down 1.618, B up 1.0 and C down 2.618, each as wide as its ratio of 40.
        {"rising", {20, 150}, {60, 100}, QStringList{"20,150-60,100 s0 e0"} + risingWaves},
        {"rising, drawn right to left", {60, 100}, {20, 150}, QStringList{"60,100-20,150 s0 e0"} + risingWaves},
        {"falling",
         {20, 100},
         {60, 150},
         {"20,100-60,150 s0 e0", "60,150-75,131 s0 e0", "75,131-139,211 s0 e0", "139,211-163,181 s0 e0",
          "163,181-218,250 s0 e0", "218,250-282,170 s0 e0", "282,170-322,220 s0 e0", "322,220-426,90 s0 e0"}},
        {"one pixel high", {20, 150}, {60, 149}, {}},
        {"one pixel wide", {20, 150}, {21, 100}, {}},
    };
    for (const auto& row : rows) {
        FakeToolPane pane;
        const auto tool = WaveTool(pane, 40, {row.first, row.second});
        const QStringList texts = DrawnToolTexts(*tool);
        EXPECT_EQ(ToolSegments(*tool), row.segments) << row.name;
        if (!row.segments.isEmpty()) {
            EXPECT_TRUE(TwiceInNotXorLeavesThePicture(*tool)) << row.name;
        } else {
            EXPECT_EQ(DrawnTool(*tool, ANAL_DRAW_COPY), WhiteToolPicture()) << row.name;
        }
    }
}

TEST(ToolElliottWave, LabelsOnlyOnWideFirstWavesAndTheCycleMode)
{
    FakeToolPane pane;
    // The right anchor's value, the left one's, then each wave's end (200 less its row).
    const auto wide = WaveTool(pane, 40, {{20, 150}, {60, 100}});
    EXPECT_EQ(DrawnToolTexts(*wide), (QStringList{"100.00", "50.00", "81.00", "161.00", "131.00", "200.00", "120.00",
                                                  "170.00", "40.00"}));
    const auto narrow = WaveTool(pane, 40, {{30, 150}, {60, 100}});
    EXPECT_TRUE(DrawnToolTexts(*narrow).isEmpty()) << "30 pixels wide";

    // The cycle mode counts waves across the pane, without labels: one a first-wave width
    // from 20 up to 300, the first as in the fixed mode.
    wide->m_nFullRegExtend = 1;
    EXPECT_TRUE(DrawnToolTexts(*wide).isEmpty());
    const QStringList cycle = ToolSegments(*wide);
    EXPECT_EQ(cycle.size(), 1 + 8);
    EXPECT_EQ(cycle.value(1), QStringLiteral("60,100-75,119 s0 e0"));
    EXPECT_TRUE(TwiceInNotXorLeavesThePicture(*wide));
    // A first anchor right of the pane's width draws only the first wave.
    const auto beyond = WaveTool(pane, 40, {{310, 150}, {350, 100}});
    beyond->m_nFullRegExtend = 1;
    DrawnTool(*beyond, ANAL_DRAW_COPY);
    EXPECT_EQ(ToolSegments(*beyond), QStringList{QStringLiteral("310,150-350,100 s0 e0")});
}

TEST(ToolElliottWave, ThreePointWavesRepeatTheirLegs)
{
    const struct {
        const char* name;
        CPoint a, b, c;
        QStringList segments;
        int labels;
    } rows[] = {
        // A first leg down and a second up: on down by the first leg, then the legs repeat.
        {"down, then up",
         {90, 120},
         {20, 100},
         {60, 150},
         {"20,100-60,150 s0 e0", "60,150-90,120 s0 e0", "90,120-130,170 s0 e0", "130,170-160,140 s0 e0",
          "160,140-200,190 s0 e0"},
         6},
        {"up, then down",
         {20, 150},
         {60, 100},
         {90, 130},
         {"20,150-60,100 s0 e0", "60,100-90,130 s0 e0", "90,130-130,80 s0 e0", "130,80-160,110 s0 e0",
          "160,110-200,60 s0 e0"},
         6},
        {"a first leg 20 pixels wide has no labels",
         {20, 150},
         {40, 100},
         {90, 130},
         {"20,150-40,100 s0 e0", "40,100-90,130 s0 e0", "90,130-110,80 s0 e0", "110,80-160,110 s0 e0",
          "160,110-180,60 s0 e0"},
         0},
        {"a first leg of one pixel", {20, 100}, {21, 101}, {200, 10}, {}, 0},
    };
    for (const auto& row : rows) {
        FakeToolPane pane;
        const auto tool = WaveTool(pane, 41, {row.a, row.b, row.c});
        EXPECT_EQ(DrawnToolTexts(*tool).size(), row.labels) << row.name;
        EXPECT_EQ(ToolSegments(*tool), row.segments) << row.name;
        if (!row.segments.isEmpty()) {
            EXPECT_TRUE(TwiceInNotXorLeavesThePicture(*tool)) << row.name;
        }
    }
}
