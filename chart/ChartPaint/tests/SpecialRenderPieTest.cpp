// The flat pie and the pie with depth of a special-chart block: slice directions and
// colours by pixel probes, labels by what is written, and a small picture of each.
#include "SpecialRoundFixture.h"

#include "BuildPaths.h"
#include "GoldenImage.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kPi = 3.141592653589793;

// The pixel at a clock angle (0 at twelve, clockwise) and a distance from a centre.
CPoint ClockPoint(int cx, int cy, double degrees, double r)
{
    const double a = degrees * kPi / 180.0;
    return CPoint(int(cx + std::sin(a) * r), int(cy - std::cos(a) * r));
}

// A quarter share runs clockwise from twelve o'clock: it fills the top-right quarter, the
// rest of the pie the other three, as the device's counter-clockwise pie from the slice's
// end back to its start paints it.
TEST(SpecialRenderPie, QuarterShareFillsTheTopRightQuarter)
{
    SpecialRoundBlock f;
    f.Closes({25, 75});
    const QImage image = f.Painted([&] { f.block->DrawPieChart(f.price, 0); });
    struct Probe {
        int x, y;
        COLORREF colour;
    };
    const Probe probes[] = {{150, 50, kRoundColours[0]}, {130, 30, kRoundColours[0]}, {50, 50, kRoundColours[1]},
                            {50, 150, kRoundColours[1]}, {150, 150, kRoundColours[1]}, {2, 2, kWhite}};
    for (const Probe& p : probes)
        EXPECT_EQ(SpecialRoundBlock::At(image, p.x, p.y), p.colour) << p.x << "," << p.y;
}

// Twelve equal shares of 30 degrees: the eleventh and twelfth take group colours 0 and 1
// again; a zero value gives no slice and uses up no colour; one value is the whole ellipse;
// nothing but zeros and empty values draws nothing.
TEST(SpecialRenderPie, SlicesTakeTheTenGroupColoursInTurn)
{
    struct Case {
        const char* name;
        std::vector<double> values;
        // The colour index of each probed slice middle (degrees), -1 for untouched.
        std::vector<std::pair<double, int>> probes;
    };
    const std::vector<double> twelve(12, 5.0);
    const Case cases[] = {
        {"twelve slices wrap", twelve, {{15, 0}, {45, 1}, {285, 9}, {315, 0}, {345, 1}}},
        {"zero value skipped", {40, 0, 60}, {{60, 0}, {200, 1}}},
        {"one value whole", {7}, {{10, 0}, {100, 0}, {190, 0}, {280, 0}, {355, 0}}},
        {"nothing to draw", {0, 0}, {{45, -1}, {225, -1}}},
        {"stops at the first empty value", {50, DBL_MAX, 50}, {{90, 0}, {270, 0}}},
    };
    for (const Case& c : cases) {
        SpecialRoundBlock f;
        f.Closes(c.values);
        const QImage image = f.Painted([&] { f.block->DrawPieChart(f.price, 0); });
        for (const auto& [degrees, colour] : c.probes) {
            const CPoint p = ClockPoint(100, 100, degrees, 60);
            EXPECT_EQ(SpecialRoundBlock::At(image, p.x, p.y), colour < 0 ? kWhite : kRoundColours[colour])
                << c.name << " at " << degrees;
        }
    }
}

// The flat pie's labels: the item name and the value with a percent sign, for slices wider
// than 25 degrees whose chord is longer than 40 pixels, on pies above 250 x 250 pixels;
// all of them when the pane fixes the labels.
TEST(SpecialRenderPie, LabelsWhereThereIsRoom)
{
    struct Case {
        const char* name;
        int side;
        int fixed;
        int shown;
        std::vector<double> values;
        QStringList texts;
    };
    const Case cases[] = {
        {"wide slices", 300, 0, 1, {90, 270}, {"I0", "90%", "I1", "270%"}},
        {"25 degrees is too narrow", 300, 0, 1, {25, 335}, {"I1", "335%"}},
        {"26 degrees is enough", 300, 0, 1, {26, 334}, {"I0", "26%", "I1", "334%"}},
        {"a chord of 9 pixels is too short", 300, 0, 1, {356, 4}, {}},
        {"250 x 250 is too small", 250, 0, 1, {180, 180}, {}},
        {"fixed labels on a small pie", 250, 1, 1, {180, 180}, {"I0", "180%", "I1", "180%"}},
        {"fixed labels on a narrow slice", 300, 1, 1, {25, 335}, {"I0", "25%", "I1", "335%"}},
        {"labels off", 300, 1, 0, {180, 180}, {}},
    };
    for (const Case& c : cases) {
        SpecialRoundBlock f(c.side, c.side);
        f.price->SetObjFloatPoint(0);
        f.pane.SetPieTextFix(c.fixed);
        f.pane.SetShowLabelText(c.shown);
        f.Closes(c.values);
        EXPECT_EQ(SpecialRoundBlock::Texts(f.Recorded([&] { f.block->DrawPieChart(f.price, 0); })), c.texts) << c.name;
    }
}

// A label stands centred at a quarter of the pie's height from the centre on its slice's
// middle angle, the name above and the value below.
TEST(SpecialRenderPie, LabelAtTheSliceMiddle)
{
    SpecialRoundBlock f(300, 300);
    f.price->SetObjFloatPoint(0);
    f.pane.SetShowLabelText(1);
    f.Closes({90, 270});
    QList<PaintRecord> texts;
    for (const PaintRecord& r : f.Recorded([&] { f.block->DrawPieChart(f.price, 0); }))
        if (r.kind == PaintRecord::Text)
            texts << r;
    ASSERT_EQ(texts.size(), 4);
    // Slice 0 spans 0..90 degrees: its middle, 45 degrees at 75 pixels, is (203, 96); the
    // name's top 6 pixels above, the value's 6 below; centred, "I0" is 12 pixels wide.
    EXPECT_EQ(texts[0].rect.topLeft(), QPoint(203 - 6, 96 - 6));
    EXPECT_EQ(texts[1].rect.topLeft(), QPoint(203 - 9, 96 + 6));
    // Slice 1 spans 90..360: its middle, 225 degrees, is (96, 203).
    EXPECT_EQ(texts[2].rect.topLeft(), QPoint(96 - 6, 203 - 6));
}

// The deep pie: its top face coloured as the flat one (0 degrees at nine o'clock, growing
// counter-clockwise on the screen), the side under it in the slice's colour less 0x23 a
// channel.
TEST(SpecialRenderPie, DeepPieFacesAndSides)
{
    SpecialRoundBlock f(400, 400);
    f.pane.Set3DDepthRatio(0.1);
    f.Closes(std::vector<double>(12, 1.0));
    const QImage image = f.Painted([&] { f.block->Draw3DPieChart(f.price, 0); });
    // Size 400, label width 6 + 10: R = (400 - 48) / 2.5 = 140.8, depth 14, the top face
    // around (199, 230).
    const auto face = [&](double degrees) {
        const double a = degrees * kPi / 180.0;
        return SpecialRoundBlock::At(image, int(199 - std::cos(a) * 84), int(230 + std::sin(a) * 84));
    };
    const std::pair<double, int> slices[] = {{15, 0}, {105, 3}, {195, 6}, {285, 9}, {315, 0}, {345, 1}};
    for (const auto& [degrees, colour] : slices)
        EXPECT_EQ(face(degrees), kRoundColours[colour]) << degrees;
    // Under the rim at 105 degrees (slice 3) the base, 14 pixels lower and to the right,
    // shows in the darker shade.
    EXPECT_EQ(SpecialRoundBlock::At(image, 247, 374), 0x009D9Du);
}

// The deep pie labels its first 15 items only, each with a black leader from halfway to
// the rim outwards and "name(share%)".
TEST(SpecialRenderPie, DeepPieLeadersForFifteenItems)
{
    SpecialRoundBlock f(400, 400);
    f.pane.SetShowLabelText(1);
    f.Closes(std::vector<double>(20, 1.0));
    const QList<PaintRecord> records = f.Recorded([&] { f.block->Draw3DPieChart(f.price, 0); });
    int leaders = 0;
    for (const PaintRecord& r : records)
        leaders += r.kind == PaintRecord::Line && r.pen.color() == Qt::black;
    EXPECT_EQ(leaders, 15);
    const QStringList texts = SpecialRoundBlock::Texts(records);
    ASSERT_EQ(texts.size(), 15);
    EXPECT_EQ(texts.first(), QStringLiteral("I0(5.00%)"));
    EXPECT_EQ(texts.last(), QStringLiteral("I14(5.00%)"));
}

QString GoldenPath(const char* name)
{
    return SourceFile(QStringLiteral("golden/%1.png").arg(QLatin1String(name)));
}

// Five shares, not ascending, on an ellipse wider than high.
TEST(SpecialRenderPie, FlatPieGolden)
{
    SpecialRoundBlock f(80, 56);
    f.Closes({30, 10, 25, 20, 15});
    const QImage picture = f.Painted([&] { f.block->DrawPieChart(f.price, 0); });
    EXPECT_EQ(GoldenMismatch(picture, GoldenPath("SpecialPie"), 8), QString());
}

TEST(SpecialRenderPie, DeepPieGolden)
{
    SpecialRoundBlock f(160, 160);
    f.pane.Set3DDepthRatio(0.1);
    f.Closes({30, 10, 25, 20, 15});
    const QImage picture = f.Painted([&] { f.block->Draw3DPieChart(f.price, 0); });
    EXPECT_EQ(GoldenMismatch(picture, GoldenPath("SpecialDeepPie"), 8), QString());
}

} // namespace
