// The counter-clockwise curve of the special-chart block, recorded: the path through the
// averaged close against the averaged volume, a colour a period from the cycle colours, the
// dates beside the period changes, points out of range kept without a position in packet 7,
// and the least-squares line against Python's statistics.linear_regression.
#include "SpecialValueRenderFixture.h"

#include <gtest/gtest.h>

namespace {

constexpr int kCounterClockwise = 12;

struct CurveBlock : SpecialRenderBlock {
    CurveBlock() : SpecialRenderBlock(kCounterClockwise)
    {
        pane.SetPacketPeriodType(4);
        element->SetLineWeight(1);
    }
    struct Point {
        double date, close, volume;
    };
    // The special series: one record a point, all in view, columns 8 px wide (marks of half
    // size 4).
    void Curve(const std::vector<Point>& points, double width = 8)
    {
        series->ClearPacket();
        for (const Point& p : points) {
            tagPacketCoreData d;
            d.dDateTime = p.date;
            d.dClose = p.close;
            d.dVolume = p.volume;
            series->AddBasic(d);
        }
        InView(int(points.size()), width);
    }
    QStringList Draw(int selected = 0)
    {
        return Shapes([&] { block->DrawCounterClockwiseChart(price, selected); });
    }
};

// The start at volume 20 and close 40 on (30, 70); the month changes at 2026/12/01 (red) and
// the last point always takes the next colour (green); 2026/12/02 is out of range (close
// 150): no position, and the curve goes on from the point before it.
TEST(SpecialRenderCounterClockwise, PathColoursByPeriodAndPositionsInPacket7)
{
    CurveBlock f;
    f.Curve({{20261127, 40, 20}, {20261130, 50, 40}, {20261201, 55, 50}, {20261202, 150, 60},
             {20261203, 30, 70}, {20261204, 35, 90}});
    const QStringList drawn = f.Draw();
    ASSERT_EQ(drawn.size(), 8);
    EXPECT_EQ(drawn.mid(0, 7), (QStringList{"rect 26,66,34,74 0 0", "line (30,70)-(50,60) 0", "line (50,60)-(60,55) 0",
                                            "rect 56,51,64,59 ff ff", "line (60,55)-(80,80) ff",
                                            "line (80,80)-(100,75) ff", "rect 96,71,104,79 8000 8000"}));
    EXPECT_EQ(f.Positions(), (QStringList{"30,70", "50,60", "60,55", "-", "80,80", "100,75"}));
    // The start label right of its point unless it would pass the block's right edge; the
    // dates at or right of the middle column end at their points.
    const QStringList texts = f.PlacedTexts();
    ASSERT_EQ(texts.size(), 3);
    EXPECT_TRUE(texts[0].startsWith(QLatin1String("[Start:2026/11/27]@"))) << texts[0].toStdString();
    const QStringList startEdges = texts[0].section(u'@', 1).split(QStringLiteral(".."));
    EXPECT_TRUE(startEdges[0] == QLatin1String("30") || startEdges[1] == QLatin1String("30")) << texts[0].toStdString();
    EXPECT_TRUE(texts[1].startsWith(QLatin1String("2026/12/01@")) && texts[1].endsWith(QLatin1String("..60")))
        << texts[1].toStdString();
    EXPECT_TRUE(texts[2].startsWith(QLatin1String("2026/12/04@")) && texts[2].endsWith(QLatin1String("..100")))
        << texts[2].toStdString();
}

TEST(SpecialRenderCounterClockwise, StartLabelTurnsLeftAtTheRightEdgeAndDatesLeftOfTheMiddleReadRightwards)
{
    // Falling volumes: the start on the right, the change at 2026/12/01 left of the middle.
    CurveBlock f;
    f.Curve({{20261127, 40, 90}, {20261201, 50, 30}, {20261202, 60, 20}});
    f.Draw();
    const QStringList texts = f.PlacedTexts();
    // The date of 2026/12/01 would write over the start label: left out; the next one, left
    // of the middle too, reads rightwards from its point.
    ASSERT_EQ(texts.size(), 2);
    EXPECT_TRUE(texts[0].endsWith(QLatin1String("..100"))) << "the start label ends at its point " << texts[0].toStdString();
    EXPECT_TRUE(texts[1].startsWith(QLatin1String("2026/12/02@30.."))) << texts[1].toStdString();
}

// A colour a period in the table's order: the start black, then red, green and on; the
// twelfth change after the start comes back to black and the thirteenth to red.
TEST(SpecialRenderCounterClockwise, PeriodColoursWrapAfterTwelve)
{
    std::vector<CurveBlock::Point> months;
    for (int i = 0; i < 14; ++i)
        months.push_back({20250115.0 + (i / 12) * 10000 + (i % 12) * 100, 10.0 + 5 * i, 5.0 + 5 * i});
    CurveBlock f;
    f.Curve(months);
    QStringList marks;
    f.Draw();
    for (const PaintRecord& r : f.drawn)
        if (r.kind == PaintRecord::Rect)
            marks << SpecialRenderBlock::Hex(r.pen.color());
    QStringList expected;
    for (int i = 0; i < 14; ++i)
        expected << QString::number(CycleColorTable[size_t(i % 12)], 16);
    EXPECT_EQ(marks, expected);
}

TEST(SpecialRenderCounterClockwise, NothingWithoutRecordsAnElementOrARange)
{
    CurveBlock empty;
    empty.Curve({});
    empty.block->m_strWork = QStringLiteral("old");
    EXPECT_EQ(empty.Draw(), QStringList());
    EXPECT_EQ(empty.block->m_strWork, QString());

    CurveBlock noElement;
    noElement.Curve({{20261127, 40, 20}, {20261130, 50, 40}});
    EXPECT_EQ(noElement.Shapes([&] { noElement.block->DrawCounterClockwiseChart(nullptr, 1); }), QStringList());

    CurveBlock noVolumeRange;
    noVolumeRange.Curve({{20261127, 40, 20}, {20261130, 50, 40}});
    noVolumeRange.block->m_dVolMax = CHART_UNSET_MAXIMUM;
    noVolumeRange.block->m_dVolMin = DBL_MAX;
    EXPECT_EQ(noVolumeRange.Draw(), QStringList());
}

// Eight records whose first two have no averages yet (the average's period is 2): the means
// are taken over the six in view that have them, as Python's fit does.
TEST(SpecialRenderCounterClockwise, LeastSquaresLineAgainstPython)
{
    const std::vector<double> volumes{12, 26, 18, 40, 33, 29};
    const std::vector<double> closes{42, 47, 45, 61, 58, 55};
    QStringList vs, cs;
    std::vector<CurveBlock::Point> points{{20261101, DBL_MAX, DBL_MAX}, {20261102, DBL_MAX, DBL_MAX}};
    for (size_t i = 0; i < volumes.size(); ++i) {
        vs << QString::number(volumes[i]);
        cs << QString::number(closes[i]);
        points.push_back({20261103.0 + double(i), closes[i], volumes[i]});
    }
    const QString expected = PythonRegressionLabel(vs, cs);
    ASSERT_TRUE(expected.startsWith(QLatin1String("LinearReg:y="))) << expected.toStdString();

    CurveBlock f;
    f.price->SetCalcObjI_Info(2);
    f.Curve(points);
    f.Draw();
    EXPECT_EQ(f.block->m_strWork, expected);
    ASSERT_FALSE(f.drawn.isEmpty());
    EXPECT_EQ(f.drawn.last().kind, PaintRecord::Line);
    EXPECT_TRUE(f.drawn.last().clipped);
    EXPECT_EQ(f.Positions().mid(0, 3), (QStringList{"-", "-", "22,67"})) << "the curve starts at its first average";
}

TEST(SpecialRenderCounterClockwise, EqualVolumesDrawNoLineAndNoLabel)
{
    CurveBlock f;
    f.Curve({{20261127, 40, 30}, {20261130, 50, 30}, {20261201, 60, 30}});
    // The path straight up the middle column, and no clipped line after it.
    const QStringList drawn = f.Draw();
    EXPECT_EQ(f.block->m_strWork, QString());
    EXPECT_EQ(drawn.filter(QStringLiteral("line")), (QStringList{"line (40,70)-(40,60) 0", "line (40,60)-(40,50) 0"}));
    for (const PaintRecord& r : f.drawn)
        EXPECT_FALSE(r.clipped) << r.Describe().toStdString();
}

// Selected, the curve's squares (every fourth record of five) sit on the positions it kept.
TEST(SpecialRenderCounterClockwise, SelectionSquaresOnTheKeptPositions)
{
    CurveBlock f;
    f.Curve({{20261127, 40, 20}, {20261130, 50, 40}, {20261201, 60, 60}, {20261202, 150, 70}, {20261203, 65, 80}});
    f.Draw(1);
    QStringList centres;
    for (const PaintRecord& r : f.drawn)
        if (r.kind == PaintRecord::Rect && r.mode != QPainter::CompositionMode_SourceOver)
            centres << QStringLiteral("%1,%2").arg(r.rect.left() + r.rect.width() / 2).arg(r.rect.top() + r.rect.height() / 2);
    EXPECT_EQ(f.Positions(), (QStringList{"30,70", "50,60", "70,50", "-", "90,45"}));
    EXPECT_EQ(centres, (QStringList{"30,70", "90,45"}));
}

} // namespace
