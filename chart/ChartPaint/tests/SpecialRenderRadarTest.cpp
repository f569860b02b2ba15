// The radar of a special-chart block: spokes, data polygons and labels by what is drawn
// where, filled sectors by pixel probes, and a small picture.
#include "SpecialRoundFixture.h"

#include "BuildPaths.h"
#include "GoldenImage.h"

#include <gtest/gtest.h>

namespace {

// The data polygons (drawn with a 2-pixel pen) of a recording.
QList<PaintRecord> DataPolygons(const QList<PaintRecord>& records)
{
    QList<PaintRecord> out;
    for (const PaintRecord& r : records)
        if (r.kind == PaintRecord::Polygon && r.pen.widthF() == 2.0)
            out << r;
    return out;
}

QPolygon Points(std::initializer_list<QPoint> points) { return QPolygon(QList<QPoint>(points)); }

// Group g's value at spoke k in column g of record k; the pane's group count and spokes.
void RadarData(SpecialRoundBlock& f, const std::vector<std::vector<double>>& groups)
{
    std::vector<std::vector<double>> records(groups.front().size());
    for (size_t k = 0; k < records.size(); ++k)
        for (const std::vector<double>& g : groups)
            records[k].push_back(g[k]);
    f.Records(records);
    f.pane.SetGroupDataCount(int(groups.size()));
}

// The data points turn by the whole degrees of 360 / N, the sectors and names by the exact
// share: with 7 spokes spoke 6 lies at 306 degrees, its name at 308.57.
TEST(SpecialRenderRadar, DataAnglesAreWholeDegrees)
{
    struct Case {
        int spoke, spokes, degrees;
    };
    const Case cases[] = {{6, 7, 306}, {1, 7, 51}, {3, 8, 135}, {4, 5, 288}, {0, 5, 0}, {2, 0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(CCalcBlock::RadarDataAngle(c.spoke, c.spokes), c.degrees) << c.spoke << " of " << c.spokes;

    SpecialRoundBlock f;
    f.pane.SetShowRatioRadar(1);
    f.pane.SetShowLabelText(1);
    RadarData(f, {std::vector<double>(7, 100.0)});
    const QList<PaintRecord> records = f.Recorded([&] { f.block->DrawRadarChart(f.price, 0); });
    const QList<PaintRecord> polygons = DataPolygons(records);
    ASSERT_EQ(polygons.size(), 1);
    // 306 degrees on a radius of 100 around (100, 100): sin -80.90, cos 58.78, truncated.
    EXPECT_EQ(polygons[0].points.value(6), QPoint(20, 42));
    // The name "I6" centred on 308.57 degrees: (22, 38), 12 pixels wide, one line high.
    QRect name;
    for (const PaintRecord& r : records)
        if (r.kind == PaintRecord::Text && r.text == QStringLiteral("I6"))
            name = r.rect;
    EXPECT_EQ(name.topLeft(), QPoint(22 - 6, 38 - 6));
}

// The ratio mode maps 0 to 100 from the centre to the rim (50 halfway); otherwise the range
// grows with every group, so a later, smaller group is drawn on the earlier one's range.
TEST(SpecialRenderRadar, ValueRanges)
{
    {
        SpecialRoundBlock f;
        f.pane.SetShowRatioRadar(1);
        RadarData(f, {{50, 100, 0, 25}});
        const QList<PaintRecord> polygons = DataPolygons(f.Recorded([&] { f.block->DrawRadarChart(f.price, 0); }));
        ASSERT_EQ(polygons.size(), 1);
        EXPECT_EQ(polygons[0].points, Points({{100, 50}, {200, 100}, {100, 100}, {75, 100}}));
    }
    {
        SpecialRoundBlock f;
        RadarData(f, {{0, 10, 20}, {0, 5, 10}});
        const QList<PaintRecord> polygons = DataPolygons(f.Recorded([&] { f.block->DrawRadarChart(f.price, 0); }));
        ASSERT_EQ(polygons.size(), 2);
        // Spoke 2 (240 degrees): group 1's 20 on the rim, group 2's 10 halfway.
        EXPECT_EQ(polygons[0].points.value(2), QPoint(14, 150));
        EXPECT_EQ(polygons[1].points.value(2), QPoint(57, 125));
        EXPECT_EQ(polygons[1].points.value(1), QPoint(121, 112));
    }
}

// Twelve groups: every one is drawn, the eleventh and twelfth in the first two group
// colours again. The price series holds six value columns: the groups past them have no
// values and stay in the centre.
TEST(SpecialRenderRadar, MoreThanTenGroups)
{
    SpecialRoundBlock f;
    f.pane.SetShowRatioRadar(1);
    std::vector<std::vector<double>> groups;
    for (int g = 0; g < 12; ++g)
        groups.push_back({5.0 * (g + 1), 50, 50});
    RadarData(f, groups);
    const QList<PaintRecord> polygons = DataPolygons(f.Recorded([&] { f.block->DrawRadarChart(f.price, 0); }));
    ASSERT_EQ(polygons.size(), 12);
    for (int g = 0; g < 12; ++g) {
        EXPECT_EQ(RefFromColor(polygons[g].pen.color()), kRoundColours[g % 10]) << g;
        EXPECT_EQ(polygons[g].points.value(0), QPoint(100, g < 6 ? 100 - 5 * (g + 1) : 100)) << g;
    }
}

// With labels and the ratio mode, every sector writes its five rings' "0%" .. "80%" from
// the centre up, then the names stand at the spoke ends, kept inside the rectangle.
TEST(SpecialRenderRadar, RingAndSpokeLabels)
{
    SpecialRoundBlock f;
    f.pane.SetShowRatioRadar(1);
    f.pane.SetShowLabelText(1);
    RadarData(f, {{10, 20, 30, 40}});
    const QList<PaintRecord> records = f.Recorded([&] { f.block->DrawRadarChart(f.price, 0); });
    const QStringList rings = {"0%", "20%", "40%", "60%", "80%"};
    const QStringList names = {"I0", "I1", "I2", "I3"};
    EXPECT_EQ(SpecialRoundBlock::Texts(records), rings + rings + rings + rings + names);
    QMap<QString, QPoint> at;
    for (const PaintRecord& r : records)
        if (r.kind == PaintRecord::Text)
            at[r.text] = r.rect.topLeft();
    EXPECT_EQ(at["0%"], QPoint(100 - 6, 100 - 6));
    EXPECT_EQ(at["80%"], QPoint(100 - 9, 20 - 6));
    EXPECT_EQ(at["I0"], QPoint(100 - 6, 0 - 6));
    // Spoke 1 ends at (200, 100): its name ends one pixel inside the right edge; spoke 3's
    // at (0, 100) starts at the left edge.
    EXPECT_EQ(at["I1"], QPoint(186, 100 - 6));
    EXPECT_EQ(at["I3"], QPoint(0, 100 - 6));
}

// Filled sectors darken by 5 % from sector to sector; no spokes draw only the disc; an
// object without elements draws nothing.
TEST(SpecialRenderRadar, SectorsDiscAndNothing)
{
    {
        SpecialRoundBlock f;
        f.element->SetShowGradient(1);
        f.element->SetSameLineColor(0x808080);
        RadarData(f, {{10, 20, 30, 40}});
        const QImage image = f.Painted([&] { f.block->DrawRadarChart(f.price, 0); });
        EXPECT_EQ(SpecialRoundBlock::At(image, 130, 60), 0x797979u);
        EXPECT_EQ(SpecialRoundBlock::At(image, 130, 140), 0x727272u);
    }
    {
        SpecialRoundBlock f;
        f.pane.SetShowCircleRadar(1);
        f.pane.SetGroupDataCount(1);
        const QList<PaintRecord> records = f.Recorded([&] { f.block->DrawRadarChart(f.price, 0); });
        ASSERT_EQ(records.size(), 1);
        EXPECT_EQ(records[0].kind, PaintRecord::Ellipse);
    }
    {
        SpecialRoundBlock f;
        f.pane.SetShowCircleRadar(1);
        RadarData(f, {{10, 20, 30}});
        CObjectIndex bare(OBJECT_KIND_PRICE, 0, QStringLiteral("가격차트"));
        EXPECT_TRUE(f.Recorded([&] { f.block->DrawRadarChart(&bare, 0); }).isEmpty());
        f.pane.SetGroupDataCount(0);
        EXPECT_TRUE(f.Recorded([&] { f.block->DrawRadarChart(f.price, 0); }).isEmpty());
    }
}

TEST(SpecialRenderRadar, RadarGolden)
{
    SpecialRoundBlock f(80, 80);
    f.pane.SetShowCircleRadar(1);
    f.element->SetLineColor(0xD0D0D0);
    f.element->SetShowGradient(1);
    f.element->SetSameLineColor(0xF0E0C0);
    RadarData(f, {{60, 80, 40, 90, 70}, {30, 50, 70, 20, 40}});
    const QImage picture = f.Painted([&] { f.block->DrawRadarChart(f.price, 0); });
    EXPECT_EQ(GoldenMismatch(picture, SourceFile(QStringLiteral("golden/SpecialRadar.png")), 8), QString());
}

} // namespace
