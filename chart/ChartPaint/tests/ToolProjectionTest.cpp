// The three-point projections (doubling method, silver rule, the E, N, V and NT wave
// targets) and the golden rule: where their levels lie, their texts and the crowding of
// the texts, the order of the anchors, and the degenerate swings.
#include "ToolFamilyPaint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cfloat>

namespace {

constexpr int kSilverRule = 60;
constexpr int kDoubling = 61;
constexpr int kTargetENV = 62;
constexpr int kTargetNT = 63;
constexpr int kGoldenRule = 70;

// A swing up from A (100, 300) to B (200, 200) and a pullback to C (250, 250), with the
// values 100, 200 and 150, clicked in the order given (0 A, 1 B, 2 C).
std::unique_ptr<CANALDraw> PlaceThreePoints(FakeToolPane& pane, int kind, std::array<int, 3> clicks = {0, 1, 2},
                                      std::array<CPoint, 3> points = {CPoint(100, 300), CPoint(200, 200),
                                                                      CPoint(250, 250)})
{
    const double values[3] = {100, 200, 150};
    auto tool = PlaceTool(pane, kind, {});
    for (int i = 0; i < 3; ++i) {
        tool->SetDataPoint(i, points[size_t(clicks[size_t(i)])]);
        tool->SetDataYValue(i, values[clicks[size_t(i)]]);
    }
    return tool;
}

} // namespace

TEST(ToolDoubling, LevelsBeyondCWhateverTheClickOrder)
{
    // Levels at 100, 150, 161.8 and 200 % of the first swing's height above C, the 100 %
    // one at the height of D, the swing repeated from C; from C's x to two swings further.
    const QStringList segments = {"(100,300)-(200,200)", "(200,200)-(250,250)", Ray({250, 250}, {350, 150}),
                                  "(250,150)-(450,150)", "(250,100)-(450,100)", "(250,89)-(450,89)",
                                  "(250,50)-(450,50)"};
    // Values at B, A and C; ratios on the left, the pane's values on the right. The
    // 161.80 % texts would overlap the 150 % ones and are left out.
    const QStringList texts = {"200.00@163,194", "100.00@63,294", "150.00@213,244", "100.00%@207,144",
                               "50.00@451,144",  "150.00%@207,94", "100.00@451,94",  "200.00%@207,44",
                               "150.00@451,44"};
    std::array<int, 3> clicks = {0, 1, 2};
    do {
        FixedFontPane pane;
        auto tool = PlaceThreePoints(pane, kDoubling, clicks);
        const auto device = Record(*tool);
        EXPECT_EQ(Segments(*tool), segments) << clicks[0] << clicks[1] << clicks[2];
        EXPECT_EQ(PlacedTexts(*device), texts) << clicks[0] << clicks[1] << clicks[2];
    } while (std::next_permutation(clicks.begin(), clicks.end()));
}

TEST(ToolDoubling, DegenerateSwingsAndLevelTables)
{
    FixedFontPane pane;
    // A and B within a pixel of each other: nothing, whatever C is.
    auto flat = PlaceThreePoints(pane, kDoubling, {0, 1, 2}, {CPoint(100, 100), CPoint(101, 101), CPoint(200, 50)});
    EXPECT_TRUE(Record(*flat)->records.isEmpty());

    // Two points at one x: the second click comes before the first.
    auto tie = PlaceThreePoints(pane, kDoubling, {0, 1, 2}, {CPoint(100, 300), CPoint(100, 200), CPoint(250, 250)});
    Record(*tie);
    EXPECT_EQ(Segments(*tie).value(0), "(100,200)-(100,300)");

    // B and C at one height: the ray points down while the levels are laid upward.
    auto level = PlaceThreePoints(pane, kDoubling, {0, 1, 2}, {CPoint(100, 300), CPoint(200, 200), CPoint(250, 200)});
    Record(*level);
    EXPECT_EQ(Segments(*level).mid(2, 2), QStringList({Ray({250, 200}, {350, 300}), "(250,100)-(450,100)"}));

    // One entry: the legs and the ray; three entries: the levels of entries 1 and 2.
    for (int count : {1, 3}) {
        auto tool = PlaceThreePoints(pane, kDoubling);
        tool->m_nElementCount = count;
        Record(*tool);
        EXPECT_EQ(Segments(*tool).size(), 3 + count - 1) << count;
    }

    // A ratio without a value has no height: no level, and the other levels stay.
    auto missing = PlaceThreePoints(pane, kDoubling);
    missing->SetANALElmProperty(2, 1, DBL_MAX, 0x0080FF, 0, 2);
    Record(*missing);
    EXPECT_EQ(Segments(*missing).mid(3),
              QStringList({"(250,150)-(450,150)", "(250,89)-(450,89)", "(250,50)-(450,50)"}));
    // Over a flat first swing it has one, and its text says it has no ratio.
    auto overFlat =
        PlaceThreePoints(pane, kDoubling, {0, 1, 2}, {CPoint(100, 200), CPoint(200, 200), CPoint(250, 150)});
    overFlat->SetANALElmProperty(1, 1, DBL_MAX, 0x0080FF, 0, 2);
    const auto overFlatDevice = Record(*overFlat);
    EXPECT_EQ(Segments(*overFlat).value(3), "(250,150)-(450,150)") << "its end left out of the levels' reach";
    EXPECT_TRUE(PlacedTexts(*overFlatDevice).contains("N/A%@225,144"));
}

TEST(ToolSilverRule, LevelsWhereTheSecondLegReachesMultiplesOfTheFirstSwing)
{
    FixedFontPane pane;
    auto tool = PlaceThreePoints(pane, kSilverRule);
    const auto device = Record(*tool);
    // The second leg runs on from B through C; the levels run down from B at 110, 160, 250
    // and 330 % of the first swing, each up to where the leg reaches it.
    EXPECT_EQ(Segments(*tool), QStringList({"(100,300)-(200,200)", Ray({200, 200}, {250, 250}), "(250,310)-(530,310)",
                                            "(250,360)-(530,360)", "(250,450)-(530,450)", "(250,530)-(530,530)"}));
    EXPECT_EQ(PlacedTexts(*device).mid(3),
              QStringList({"110.00%@207,304", "-110.00@531,304", "160.00%@207,354", "-160.00@531,354",
                           "250.00%@207,444", "-250.00@531,444", "330.00%@207,524", "-330.00@531,524"}));

    // A flat or a vertical second leg: the legs and the ray, no levels.
    for (CPoint c : {CPoint(250, 200), CPoint(200, 250)}) {
        auto noLevels = PlaceThreePoints(pane, kSilverRule, {0, 1, 2}, {CPoint(100, 300), CPoint(200, 200), c});
        Record(*noLevels);
        EXPECT_EQ(Segments(*noLevels).size(), 2) << c.x << "," << c.y;
    }
}

TEST(ToolWaveTarget, ENAndVTargetsOfARisingSwing)
{
    FixedFontPane pane;
    auto tool = PlaceThreePoints(pane, kTargetENV);
    const auto device = Record(*tool);
    // E = 200 + 100 at B's height less the swing, N = 150 + 100 at C's height less the
    // swing, V = 200 + 50 at B's height less the pullback; out to C's x plus two swings.
    EXPECT_EQ(Segments(*tool), QStringList({"(100,300)-(200,200)", "(200,200)-(250,250)", Ray({250, 250}, {350, 150}),
                                            "(250,100)-(450,100)", "(250,150)-(450,150)", "(250,150)-(450,150)"}));
    EXPECT_EQ(PlacedTexts(*device).mid(3), QStringList({"E@243,94", "300.00@451,94", "N@243,144", "250.00@451,144",
                                                        "V@243,144", "250.00@451,144"}));

    // Where C's value text would not fit right of the levels, the value goes into the name.
    tool->m_rcANALRegion.right = 480;
    EXPECT_EQ(PlacedTexts(*Record(*tool)).mid(3),
              QStringList({"E(300.00)@195,94", "N(250.00)@195,144", "V(250.00)@195,144"}));

    // Two entries draw E only, one the legs and the ray.
    for (int count : {2, 1}) {
        tool->m_nElementCount = count;
        Record(*tool);
        EXPECT_EQ(Segments(*tool).size(), 3 + count - 1) << count;
    }

    // B and C at one height: the ray points down, the targets lie above.
    auto level = PlaceThreePoints(pane, kTargetENV, {0, 1, 2}, {CPoint(100, 300), CPoint(200, 200), CPoint(250, 200)});
    Record(*level);
    EXPECT_EQ(Segments(*level).mid(2), QStringList({Ray({250, 200}, {350, 300}), "(250,100)-(450,100)",
                                                    "(250,100)-(450,100)", "(250,200)-(450,200)"}));
}

TEST(ToolWaveTarget, NTRepeatsTheDistanceFromAToCFromC)
{
    FixedFontPane pane;
    auto tool = PlaceThreePoints(pane, kTargetNT);
    const auto device = Record(*tool);
    // NT = 150 + 50 at C's height less the 50 pixels from A to C: the end of the ray.
    EXPECT_EQ(Segments(*tool), QStringList({"(100,300)-(200,200)", "(200,200)-(250,250)", Ray({250, 250}, {350, 200}),
                                            "(250,200)-(450,200)"}));
    EXPECT_EQ(PlacedTexts(*device).mid(3), QStringList({"NT@237,194", "200.00@451,194"}));

    // An anchor without a value gives a target without one.
    tool->SetDataYValue(0, DBL_MAX);
    EXPECT_EQ(PlacedTexts(*Record(*tool)).mid(3).value(1), "N/A@451,194");
}

TEST(ToolGoldenRule, FiveLevelsAlongTheFortyFiveDegreePath)
{
    FixedFontPane pane;
    pane.yOfZero = 1300.5;
    pane.pixelsPerValue = 10;
    auto tool = PlaceTool(pane, kGoldenRule, {{50, 300}}, {100});
    // Nothing while the first ratio is unset.
    EXPECT_TRUE(Record(*tool)->records.isEmpty());

    // V = 100, r0 = 1.1: L0 110, L1 116.18, L2 110.79, L3 120, L4 119.36, at the heights
    // 200, 138, 192, 100 and 106; the path climbs to L1, falls to L2, climbs to L3, falls
    // to L4 and ends falling at L0, each leg as wide as high.
    tool->SetANALElmProperty(0, 1, 1.1, 0x0080FF, 0, 2);
    const auto device = Record(*tool);
    EXPECT_EQ(Segments(*tool), QStringList({"(50,300)-(212,138)", "(212,138)-(266,192)", "(266,192)-(358,100)",
                                            "(358,100)-(364,106)", "(364,106)-(458,200)", "(50,200)-(458,200)",
                                            "(50,138)-(458,138)", "(50,192)-(458,192)", "(50,100)-(458,100)",
                                            "(50,106)-(458,106)"}));
    // L4's texts would overlap L3's just before them and are left out.
    EXPECT_EQ(PlacedTexts(*device), QStringList({"110.00%@7,194", "110.00@459,194", "161.80%@7,132", "116.18@459,132",
                                                 "33.33%@13,186", "110.79@459,186", "38.20%@13,94", "120.00@459,94"}));

    // On a logarithmic scale the heights are those of the levels' logarithms.
    FixedFontPane logPane;
    logPane.logScale = true;
    logPane.yOfZero = 2400.5;
    logPane.pixelsPerValue = 1000;
    auto onLog = PlaceTool(logPane, kGoldenRule, {{50, 400}}, {100});
    onLog->SetANALElmProperty(0, 1, 1.1, 0x0080FF, 0, 2);
    Record(*onLog);
    EXPECT_EQ(Segments(*onLog), QStringList({"(50,400)-(115,335)", "(115,335)-(136,356)", "(136,356)-(171,321)",
                                             "(171,321)-(173,323)", "(173,323)-(209,359)", "(50,359)-(209,359)",
                                             "(50,335)-(209,335)", "(50,356)-(209,356)", "(50,321)-(209,321)",
                                             "(50,323)-(209,323)"}));

    // The last leg runs on; a level not shown has neither line nor texts, the path keeps it.
    tool->m_nRightExtend = 1;
    tool->SetANALElmProperty(2, 0, 1.0 / 3, 0x0080FF, 0, 2);
    const auto extended = Record(*tool);
    EXPECT_EQ(Segments(*tool).value(4), Ray({364, 106}, {458, 200}));
    EXPECT_EQ(Segments(*tool).size(), 9);
    EXPECT_FALSE(PlacedTexts(*extended).contains("33.33%@13,186"));

    // A level without a height draws nothing: infinite from a ratio without a value, or
    // at or below zero on a logarithmic scale.
    tool->SetANALElmProperty(1, 1, DBL_MAX, 0x0080FF, 0, 2);
    EXPECT_TRUE(Record(*tool)->records.isEmpty());
    tool->SetANALElmProperty(1, 1, 1.618, 0x0080FF, 0, 2);
    pane.logScale = true;
    tool->SetDataYValue(0, -100);
    EXPECT_TRUE(Record(*tool)->records.isEmpty());
}

TEST(ToolGoldenRule, ProjectionToolsDrawnTwiceInNotXorModeLeaveThePicture)
{
    for (int kind : {kSilverRule, kDoubling, kTargetENV, kTargetNT}) {
        FakeToolPane pane;
        auto tool = PlaceThreePoints(pane, kind);
        ExpectNotXorTwiceRestores(*tool, QString::number(kind).toUtf8().constData());
    }
    FakeToolPane pane;
    pane.yOfZero = 1300.5;
    pane.pixelsPerValue = 10;
    auto golden = PlaceTool(pane, kGoldenRule, {{50, 300}}, {100});
    golden->SetANALElmProperty(0, 1, 1.1, 0x0080FF, 0, 2);
    ExpectNotXorTwiceRestores(*golden, "golden rule");
}
