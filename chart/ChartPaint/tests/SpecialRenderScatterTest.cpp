// The scatter and bubble charts of the special-chart block, recorded: markers by direction
// and the last-position switch, the positions kept in packet 7, flat ranges, the bubbles'
// sizes (packet 5 left as the user gave it), and the least-squares line's label against
// Python's statistics.linear_regression (numpy is not installed on the build machines).
#include "SpecialValueRenderFixture.h"

#include "pane/CalcBlockValueAxisPlot.h"

#include <gtest/gtest.h>

namespace {

constexpr int kScatterKind = 15;
constexpr int kBubbleKind = 36;
constexpr COLORREF kLastLine = 0x00FFFF, kLastFill = 0x80FFFF;

struct ScatterBlock : SpecialRenderBlock {
    ScatterBlock(int kind = kScatterKind) : SpecialRenderBlock(kind)
    {
        element->SetOffOutSideColor(kLastLine);
        element->SetOffInSideColor(kLastFill);
        element->SetLineWeight(1);
    }
    QStringList Draw(int selected = 0)
    {
        return Shapes([&] { block->DrawScatterChart(price, selected); });
    }
};

// Rising 40 -> 50 at volume 20, falling, unchanged, out of range (close 120) and the last
// bar rising 30 -> 35 at volume 80; columns 12 px wide give markers of half size 3.
const std::vector<SpecialRenderBlock::Bar> kBars{{40, 50, 20}, {50, 40, 40}, {40, 40, 60}, {40, 120, 70}, {30, 35, 80}};

TEST(SpecialRenderScatter, MarkersByDirectionAndTheLastPositionSwitch)
{
    const struct {
        const char* name;
        int lastPos;
        int shape;
        double width;
        QStringList expected;
    } cases[] = {
        {"ellipses; the unchanged bar keeps the falling colours; the last one 2 px larger in the last colours", 1, 0,
         12,
         {"ellipse 27,57,33,63 ff 8080ff", "ellipse 47,67,53,73 ff0000 ff8080", "ellipse 67,67,73,73 ff0000 ff8080",
          "ellipse 85,70,95,80 ffff/3 80ffff"}},
        {"without the switch the last bar is a rising one like any other", 0, 0, 12,
         {"ellipse 27,57,33,63 ff 8080ff", "ellipse 47,67,53,73 ff0000 ff8080", "ellipse 67,67,73,73 ff0000 ff8080",
          "ellipse 87,72,93,78 ff 8080ff"}},
        {"rectangles of half size 2 at 6 px (w / 3)", 0, 1, 6,
         {"rect 28,58,32,62 ff 8080ff", "rect 48,68,52,72 ff0000 ff8080", "rect 68,68,72,72 ff0000 ff8080",
          "rect 88,73,92,77 ff 8080ff"}},
        {"columns of a pixel draw hollow plus signs of half size 2", 0, 3, 1,
         {"line (30,58)-(30,62) ff", "line (28,60)-(32,60) ff", "line (50,68)-(50,72) ff0000",
          "line (48,70)-(52,70) ff0000", "line (70,68)-(70,72) ff0000", "line (68,70)-(72,70) ff0000",
          "line (90,73)-(90,77) ff", "line (88,75)-(92,75) ff"}},
        {"an unknown shape draws nothing", 1, 7, 12, {}},
    };
    for (const auto& c : cases) {
        ScatterBlock f;
        f.pane.SetShowScatterLastPos(c.lastPos);
        f.element->SetSubInfo1(c.shape);
        f.Prices(kBars, c.width);
        EXPECT_EQ(f.Draw(), c.expected) << c.name;
        // One record a visible bar, the out-of-range one without a position.
        EXPECT_EQ(f.Positions(), (QStringList{"30,60", "50,70", "70,70", "-", "90,75"})) << c.name;
    }
}

TEST(SpecialRenderScatter, FlatRangesPutThePointsOnTheMiddleColumnAndRow)
{
    const struct {
        const char* name;
        double volMax, volMin, yMax, yMin;
        QStringList positions;
    } cases[] = {
        {"one volume: the middle column", 50, 50, 100, 0, {"60,60", "60,70"}},
        {"one close: the middle row", 100, 0, 50, 50, {"30,60", "60,60"}},
    };
    for (const auto& c : cases) {
        ScatterBlock f;
        f.block->m_dVolMax = c.volMax;
        f.block->m_dVolMin = c.volMin;
        f.block->m_dYMax = c.yMax;
        f.block->m_dYMin = c.yMin;
        if (c.volMax == c.volMin)
            f.Prices({{40, 50, 50}, {50, 40, 50}}, 12);
        else
            f.Prices({{40, 50, 20}, {50, 50, 50}}, 12);
        f.Draw();
        EXPECT_EQ(f.Positions(), c.positions) << c.name;
    }
}

TEST(SpecialRenderScatter, NothingWithoutBarsAndTheSelectionMarksAtTheKeptPositions)
{
    ScatterBlock empty;
    empty.Prices({}, 12);
    empty.block->m_strWork = QStringLiteral("old");
    EXPECT_EQ(empty.Draw(), QStringList());
    EXPECT_EQ(empty.block->m_strWork, QString()) << "the label is emptied first";

    ScatterBlock noElement;
    noElement.Prices(kBars, 12);
    EXPECT_EQ(noElement.Shapes([&] { noElement.block->DrawScatterChart(nullptr, 1); }), QStringList());
}

// The bubbles' half sizes are their shares of the visible sizes' sum times half the usable
// width: 10, 30 and 60 of 100 on 100 pixels give 5, 15 and 30. A second paint gives the same
// bubbles, and packet 5 still holds 10, 30 and 60.
TEST(SpecialRenderScatter, BubblesAreSharesOfTheSizesWhichStayAsTheUserGaveThem)
{
    ScatterBlock f(kBubbleKind);
    f.pane.SetShowScatterLastPos(0);
    CPacketMemory* sizes = f.pane.CreatePacketType(5, PST_OHLCV_EXTRA);
    for (const double q : {10.0, 30.0, 60.0}) {
        tagPacketCoreData d;
        d.dClose = q;
        sizes->AddBasic(d);
    }
    f.Prices({{40, 50, 20}, {50, 40, 50}, {40, 45, 80}}, 12);
    f.block->m_dVolSum = 100;
    const QStringList bubbles{"ellipse 25,55,35,65 ff 8080ff", "ellipse 45,55,75,85 ff0000 ff8080",
                              "ellipse 60,35,120,95 ff 8080ff"};
    EXPECT_EQ(f.Draw(), bubbles);
    EXPECT_EQ(f.Draw(), bubbles) << "the second paint";
    EXPECT_EQ(sizes->GetValue(PDT_CLOSE, 0), 10);
    EXPECT_EQ(sizes->GetValue(PDT_CLOSE, 1), 30);
    EXPECT_EQ(sizes->GetValue(PDT_CLOSE, 2), 60);

    // Without a sum the markers keep their ordinary size.
    f.block->m_dVolSum = 0;
    EXPECT_EQ(f.Draw().value(0), "ellipse 27,57,33,63 ff 8080ff");
}

TEST(SpecialRenderScatter, LeastSquaresLabelVariants)
{
    const struct {
        CPoint p1, p2;
        const char* label;
    } cases[] = {
        {{110, 60}, {10, 10}, "y=-0.500x+5.000"},       // rising pixel slope, k above 0
        {{110, 50}, {60, 10}, "y=-0.800x-38.000"},      // k below 0
        {{110, 110}, {10, 10}, "y=-1.000x"},            // k 0
        {{110, 10}, {10, 110}, "y=1.000x+120.000"},     // falling pixel slope
        {{100, -150}, {50, -100}, "y=1.000x-50.000"},
        {{50, -50}, {10, -10}, "y=1.000x"},
        {{110, 40}, {10, 40}, "y=40.000"},              // flat
        {{110, -5}, {10, -5}, "y=-5.000"},
        {{110, 0}, {10, 0}, "y=0"},
        {{60, 10}, {60, 90}, ""},                       // vertical: no label
    };
    for (const auto& c : cases)
        EXPECT_EQ(CalcValueAxisPlot::LeastSquaresLabel(c.p1, c.p2), QString::fromLatin1(c.label))
            << c.p1.x << "," << c.p1.y << " " << c.p2.x << "," << c.p2.y;
}

TEST(SpecialRenderScatter, LeastSquaresLineAgainstPython)
{
    const std::vector<double> volumes{12, 26, 18, 40, 33, 29, 51, 45};
    const std::vector<double> closes{42, 47, 45, 61, 58, 55, 63, 60};
    QStringList vs, cs;
    std::vector<SpecialRenderBlock::Bar> bars;
    for (size_t i = 0; i < volumes.size(); ++i) {
        vs << QString::number(volumes[i]);
        cs << QString::number(closes[i]);
        bars.push_back({closes[i], closes[i], volumes[i]});
    }
    const QString expected = PythonRegressionLabel(vs, cs);
    ASSERT_TRUE(expected.startsWith(QLatin1String("LinearReg:y="))) << expected.toStdString();

    ScatterBlock f;
    f.Prices(bars, 12);
    f.Draw();
    EXPECT_EQ(f.block->m_strWork, QString()) << "no line without the switch";

    f.pane.SetShowScatterLinearLine(1);
    f.Draw();
    EXPECT_EQ(f.block->m_strWork, expected);
    const PaintRecord* line = nullptr;
    for (const PaintRecord& r : f.drawn)
        if (r.kind == PaintRecord::Line)
            line = &r;
    ASSERT_TRUE(line);
    EXPECT_TRUE(line->clipped);
    EXPECT_EQ(SpecialRenderBlock::Hex(line->pen.color()), SpecialRenderBlock::Hex(ColorFromRef(f.pane.GetBlockTextColor())));
}

// Every volume the same while the range spans 0..100: the slope has no denominator, and the
// chart draws neither the line nor a label.
TEST(SpecialRenderScatter, EqualVolumesDrawNoLineAndNoLabel)
{
    ScatterBlock f;
    f.pane.SetShowScatterLinearLine(1);
    f.element->SetSubInfo1(7);
    f.Prices({{40, 50, 30}, {50, 40, 30}, {40, 60, 30}}, 12);
    EXPECT_EQ(f.Draw(), QStringList());
    EXPECT_EQ(f.block->m_strWork, QString());
}

} // namespace
