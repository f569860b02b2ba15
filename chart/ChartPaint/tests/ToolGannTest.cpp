// The Gann line, fan and angles: where their rays and lattice lie, their labels, the
// lattice's stop bounds and its size messages, and that drawn twice in not-XOR mode they
// leave the picture as it was.
#include "ToolFamilyPaint.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

namespace {

constexpr int kGannLine = 28;
constexpr int kGannGrid = 29;
constexpr int kGannFan = 30;

} // namespace

TEST(ToolGann, LineIsARayFromItsFirstPointWithItsAngleOnTheFarSide)
{
    const struct {
        const char* name;
        CPoint p2;
        double angle;
        int leftRatio;
        QStringList segments;
        QStringList texts;
    } rows[] = {
        {"rising", {150, 150}, 45.0, 1, {Ray({100, 200}, {150, 150})}, {"45.00˚@82,201"}},
        {"falling", {150, 260}, 300.5, 1, {Ray({100, 200}, {150, 260})}, {"300.50˚@79,187"}},
        {"straight up", {100, 120}, 90.0, 1, {Ray({100, 200}, {100, 120})}, {"90.00˚@82,201"}},
        {"no angle given", {150, 150}, DBL_MAX, 1, {Ray({100, 200}, {150, 150})}, {}},
        {"a non-finite angle", {150, 150}, NAN, 1, {Ray({100, 200}, {150, 150})}, {}},
        {"labels off", {150, 150}, 45.0, 0, {Ray({100, 200}, {150, 150})}, {}},
        {"one point", {100, 200}, 45.0, 1, {}, {}},
    };
    for (const auto& row : rows) {
        FixedFontPane pane;
        auto tool = PlaceTool(pane, kGannLine, {{100, 200}, row.p2}, {1, 2, row.angle});
        tool->m_nLeftRatio = row.leftRatio;
        const auto device = Record(*tool);
        EXPECT_EQ(Segments(*tool), row.segments) << row.name;
        EXPECT_EQ(PlacedTexts(*device), row.texts) << row.name;
        EXPECT_EQ(device->Of(PaintRecord::Line).size(), row.segments.size()) << row.name;
    }
}

TEST(ToolGann, FanRaysStandOnTheRatiosOfItsBox)
{
    FixedFontPane pane;
    // From a high first point to a low second one: every ray points down and right, the
    // steep ray of ratio r falls r times as steeply as 1x1, the flat one r times less.
    auto fan = PlaceTool(pane, kGannFan, {{100, 100}, {200, 300}});
    const auto device = Record(*fan);
    EXPECT_EQ(Segments(*fan), QStringList({Ray({100, 100}, {200, 300}), Ray({100, 100}, {150, 300}),
                                           Ray({100, 100}, {200, 200}), Ray({100, 100}, {133, 300}),
                                           Ray({100, 100}, {200, 166}), Ray({100, 100}, {125, 300}),
                                           Ray({100, 100}, {200, 150}), Ray({100, 100}, {112, 300}),
                                           Ray({100, 100}, {200, 125})}));
    // Labels centred on the rays' points, none on 1x1.
    EXPECT_EQ(PlacedTexts(*device), QStringList({"2x1@141,294", "1x2@191,194", "3x1@124,294", "1x3@191,160",
                                                 "4x1@116,294", "1x4@191,144", "8x1@103,294", "1x8@191,119"}));

    // An entry not shown has neither ray nor label; a ratio of 0 or no ratio has no rays,
    // and its labels say so at the box's corners.
    fan->SetANALElmProperty(1, 0, 2.0, 0, 0, 1);
    fan->SetANALElmProperty(2, 1, 0.0, 0, 0, 1);
    fan->SetANALElmProperty(3, 1, DBL_MAX, 0, 0, 1);
    fan->SetANALElmProperty(4, 1, INFINITY, 0, 0, 1);
    const auto degenerate = Record(*fan);
    EXPECT_EQ(Segments(*fan), QStringList({Ray({100, 100}, {200, 300})}));
    EXPECT_EQ(PlacedTexts(*degenerate).filter("2x1"), QStringList());
    EXPECT_EQ(PlacedTexts(*degenerate).filter("N/Ax1"), QStringList({"N/Ax1@85,294", "N/Ax1@85,294", "N/Ax1@85,294"}));
    EXPECT_EQ(PlacedTexts(*degenerate).filter("1xN/A"), QStringList({"1xN/A@185,94", "1xN/A@185,94", "1xN/A@185,94"}));

    // A box a pixel thin either way draws nothing.
    for (CPoint p2 : {CPoint(101, 300), CPoint(200, 99), CPoint(100, 100)}) {
        auto thin = PlaceTool(pane, kGannFan, {{100, 100}, p2});
        EXPECT_TRUE(Record(*thin)->records.isEmpty()) << p2.x << "," << p2.y;
        EXPECT_EQ(thin->GetANALElement()->GetToolElementCount(), 0);
    }
}

TEST(ToolGann, GridStopsAtItsBoundsOnA600PixelPane)
{
    // The crossing pair at P1 and one pair per step: forward until the shifted crossings
    // pass 1.5 times the width (x > 900) and their virtual heights 1.5 times the height
    // (y > 600), backward until they pass -900 and -600.
    const struct {
        const char* name;
        CPoint p1, p2;
        int forwardSteps, backwardSteps;
    } rows[] = {
        {"6 x 6 from the middle", {300, 200}, {306, 194}, 101, 202},
        {"drawn right to left", {306, 194}, {300, 200}, 101, 202},
        {"wide and flat: the heights decide", {0, 0}, {600, 6}, 101, 102},
        {"tall: the widths decide", {300, 0}, {306, 400}, 101, 202},
    };
    for (const auto& row : rows) {
        FakeToolPane pane;
        auto grid = PlaceTool(pane, kGannGrid, {row.p1, row.p2});
        const auto device = Record(*grid);
        const int pairs = 1 + row.forwardSteps + row.backwardSteps;
        EXPECT_EQ(grid->GetANALElement()->GetToolElementCount(), 2 * pairs) << row.name;
        EXPECT_EQ(device->Of(PaintRecord::Line).size(), 2 * pairs) << row.name;
        EXPECT_TRUE(pane.messages.isEmpty()) << row.name;
    }

    // The first shifted pair repeats both slopes one cell further.
    FakeToolPane pane;
    auto grid = PlaceTool(pane, kGannGrid, {{300, 200}, {306, 194}});
    Record(*grid);
    const CANALToolElement* shifted = grid->GetANALElement()->GetToolElement(2);
    EXPECT_EQ(shifted->m_nExtension, ANAL_EXTEND_BOTH);
    const double slope = double(shifted->m_ptPoint[1].y - shifted->m_ptPoint[0].y)
                         / double(shifted->m_ptPoint[1].x - shifted->m_ptPoint[0].x);
    EXPECT_DOUBLE_EQ(slope, -1.0);
    EXPECT_EQ(grid->CheckSelectANALPos(CPoint(312, 200), 0), ANAL_SELECT_BODY) << "on the shifted crossing";
}

TEST(ToolGann, GridTooSmallOrRunningAwayTellsTheChart)
{
    const struct {
        const char* name;
        CPoint p2;
        int drawMode;
        QStringList messages;
    } rows[] = {
        {"5 wide, moving", {305, 300}, ANAL_DRAW_NOT_XOR, {"부하를 고려해서 최소 XSize는 6이상이어야 합니다"}},
        {"5 high, moving", {400, 205}, ANAL_DRAW_NOT_XOR, {"부하를 고려해서 최소 YSize는 6이상이어야 합니다"}},
        {"5 wide and 5 high, moving", {305, 205}, ANAL_DRAW_NOT_XOR, {"부하를 고려해서 최소 XSize는 6이상이어야 합니다"}},
        {"5 wide in the normal paint", {305, 300}, ANAL_DRAW_COPY, {}},
    };
    for (const auto& row : rows) {
        FakeToolPane pane;
        auto grid = PlaceTool(pane, kGannGrid, {{300, 200}, row.p2});
        Record(*grid, row.drawMode);
        EXPECT_EQ(grid->GetANALElement()->GetToolElementCount(), 2) << row.name << ": only the crossing pair";
        EXPECT_EQ(pane.messages, row.messages) << row.name;
    }

    // On a pane far wider than the lattice can cover in 10000 steps, each run stops there.
    FakeToolPane pane;
    auto grid = PlaceTool(pane, kGannGrid, {{0, 200}, {6, 194}});
    grid->m_rcANALRegion = CRect(0, 0, 100000, 400);
    Record(*grid);
    EXPECT_EQ(grid->GetANALElement()->GetToolElementCount(), 2 * (1 + 10000 + 10000));
    EXPECT_EQ(pane.messages, QStringList({"GannGrid Unlimited Loop", "GannGrid Unlimited Loop"}));
}

TEST(ToolGann, DrawnTwiceInNotXorModeTheyLeaveThePicture)
{
    FakeToolPane pane;
    auto line = PlaceTool(pane, kGannLine, {{100, 200}, {150, 150}}, {1, 2, 45.0});
    ExpectNotXorTwiceRestores(*line, "Gann line with its angle");
    auto fan = PlaceTool(pane, kGannFan, {{100, 100}, {200, 300}});
    ExpectNotXorTwiceRestores(*fan, "Gann fan with its labels");
    auto grid = PlaceTool(pane, kGannGrid, {{300, 200}, {330, 180}});
    ExpectNotXorTwiceRestores(*grid, "Gann angles");
}
