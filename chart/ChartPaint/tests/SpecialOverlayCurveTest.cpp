// The counter-clockwise curve and the scatter chart over the price block, read from the
// recording paint backend: volume across the block (sides swapped on an inverted scale),
// the curve's period colours, marks and dates, the scatter marks, the least-squares line
// against Python's statistics.linear_regression and the volume range at the corners.
#include "SpecialOverlayFixture.h"

#include "ExternalTool.h"

#include "ChartDataStore/ObjectIndex.h"

#include <gtest/gtest.h>

namespace {

constexpr int COUNTER_CLOCKWISE = 12;
constexpr int SCATTER = 15;

QString Seg(int x0, int y0, int x1, int y1, const char* pen)
{
    return QStringLiteral("line (%1,%2)-(%3,%4) 1 %5").arg(x0).arg(y0).arg(x1).arg(y1).arg(pen);
}

// A square mark of half size h about (x, y), as the recorder shows its outline.
QString Square(int x, int y, int h, const char* pen)
{
    return QStringLiteral("rect (%1,%2 %3x%3) 1 %4").arg(x - h).arg(y - h).arg(2 * h - 1).arg(pen);
}

struct Point {
    double dateTime, price, volume;
};

// The curve's records, one a bar, on the day period.
void Curve(OverlayBlock& f, const std::vector<Point>& points)
{
    f.pane.SetPacketPeriodType(4);
    for (const Point& p : points)
        f.Record(p.dateTime, p.price, p.price, p.volume);
}

// A block 100 pixels wide from x = 10 on the scale 0..100 (a price p on row 110 - p); the
// volume axis lays the smallest volume at x = 10 and the largest at x = 110.
TEST(SpecialOverlayCurve, CounterClockwiseJoinsPriceAndVolumeAndMarksEachPeriod)
{
    OverlayBlock f(COUNTER_CLOCKWISE, 3, 100.0 / 3);
    Curve(f, {{20261130, 40, 100}, {20261201, 50, 200}, {20261202, 60, 300}});
    // The first point's square in the first colour (black), the month's change in the
    // second (red, the up colour here), the last point always in the next (green); the
    // least-squares line of the three, price 30 + 0.1 volume, in the text colour.
    EXPECT_EQ(f.Draw(), (QStringList{Square(10, 70, 5, "black"), Seg(10, 70, 60, 60, "black"), Square(60, 60, 5, "up"),
                                     Seg(60, 60, 110, 50, "up"), Square(110, 50, 5, "8000"),
                                     Seg(10, 70, 110, 50, "black")}));
    EXPECT_EQ(f.Texts(), (QStringList{"[Start:2026/11/30]", "2026/12/01", "2026/12/02", "100", "300"}));
    const QList<QRect> boxes = f.TextBoxes();
    ASSERT_EQ(boxes.size(), 5);
    // The start label right of its point, the dates at or right of the middle left of
    // theirs; the volume range at the bottom corners.
    EXPECT_EQ(boxes[0].left(), 11);
    EXPECT_EQ(boxes[1].right() + 1, 60);
    EXPECT_EQ(boxes[2].right() + 1, 110);
    EXPECT_EQ(boxes[3].topLeft(), QPoint(11, 110 - 12 - 1));
    EXPECT_EQ(boxes[4].right() + 1, 110 - 1);
}

TEST(SpecialOverlayCurve, VolumeAcrossTheBlockAndTheInvertedScaleSwapsSides)
{
    const struct {
        const char* name;
        int kind;
        int inverted;
        int smallestX, largestX;
    } cases[] = {
        {"curve", COUNTER_CLOCKWISE, 0, 10, 110},
        {"curve, inverted", COUNTER_CLOCKWISE, 1, 110, 10},
        {"scatter", SCATTER, 0, 10, 110},
        {"scatter, inverted", SCATTER, 1, 110, 10},
    };
    for (const auto& c : cases) {
        OverlayBlock f(c.kind, 3, 100.0 / 3);
        f.element->SetSubInfo1(1);
        if (c.kind == SCATTER)
            f.Prices({40, 40, 40}, {40, 50, 60}, {300, 100, 200});
        else
            Curve(f, {{20261130, 40, 300}, {20261201, 50, 100}, {20261202, 60, 200}});
        f.block().m_bInvertScale = c.inverted;
        f.Draw();
        QList<int> centres;
        for (const PaintRecord& r : f.drawn)
            if (r.kind == PaintRecord::Rect)
                centres << r.rect.center().x();
        ASSERT_EQ(centres.size(), 3) << c.name;
        EXPECT_NEAR(centres[1], c.smallestX, 1) << c.name;
        EXPECT_NEAR(centres[0], c.largestX, 1) << c.name;
        // The corner labels stay where they are: the smallest volume at the left.
        EXPECT_EQ(f.Texts().mid(f.Texts().size() - 2), (QStringList{"100", "300"})) << c.name;
        EXPECT_LT(f.TextBoxes().at(f.TextBoxes().size() - 2).left(), f.TextBoxes().last().left()) << c.name;
    }
}

TEST(SpecialOverlayCurve, OnThePercentScalePointsAreTestedAfterConversion)
{
    // -50 %..50 % of the base 100 (a percentage p on row 60 - p): 200 is 100 % and left out.
    OverlayBlock f(COUNTER_CLOCKWISE, 4, 25.0);
    f.pane.SetRatioScaleType(0);
    f.block().m_dLeftYMax = 50;
    f.block().m_dLeftYMin = -50;
    f.block().m_dCompareBaseValue = 100;
    Curve(f, {{20261201, 100, 100}, {20261202, 120, 200}, {20261203, 200, 300}, {20261204, 130, 400}});
    QStringList joins;
    for (const QString& d : f.Draw())
        if (d.startsWith(QLatin1String("line")))
            joins << d;
    ASSERT_GE(joins.size(), 2);
    EXPECT_EQ(joins.mid(0, 2), (QStringList{Seg(10, 60, 44, 40, "black"), Seg(44, 40, 110, 30, "black")}));
}

TEST(SpecialOverlayCurve, NothingWithoutTwoRecordsOrWithAFlatRange)
{
    OverlayBlock single(COUNTER_CLOCKWISE, 1, 100.0);
    Curve(single, {{20261130, 40, 100}});
    EXPECT_EQ(single.Draw(), QStringList()) << "a single record";
    EXPECT_EQ(single.Texts(), QStringList());

    OverlayBlock two(COUNTER_CLOCKWISE, 2, 50.0);
    Curve(two, {{20261130, 40, 100}, {20261201, 50, 200}});
    const QStringList drawn = two.Draw();
    ASSERT_GE(drawn.size(), 2);
    EXPECT_EQ(drawn.mid(0, 2), (QStringList{Square(10, 70, 5, "black"), Seg(10, 70, 110, 60, "black")}))
        << "two records: the start mark and one segment";
    EXPECT_EQ(two.Texts().first(), "[Start:2026/11/30]");

    OverlayBlock flatVolume(COUNTER_CLOCKWISE, 3, 100.0 / 3);
    Curve(flatVolume, {{20261130, 40, 100}, {20261201, 50, 100}, {20261202, 60, 100}});
    EXPECT_EQ(flatVolume.Draw(), QStringList()) << "one volume throughout";
    EXPECT_EQ(flatVolume.Texts(), QStringList()) << "not even the corner labels";

    OverlayBlock flatScatter(SCATTER, 3, 100.0 / 3);
    flatScatter.Prices({40, 40, 40}, {40, 50, 60}, {100, 100, 100});
    EXPECT_EQ(flatScatter.Draw(), QStringList());

    OverlayBlock flatPrice(SCATTER, 3, 100.0 / 3);
    flatPrice.Prices({40, 40, 40}, {40, 50, 60}, {100, 200, 300});
    flatPrice.block().m_dPriceYMax = flatPrice.block().m_dPriceYMin = 50;
    EXPECT_EQ(flatPrice.Draw(), QStringList()) << "a flat price scale";
}

TEST(SpecialOverlayCurve, ScatterMarksByShapeDirectionAndTheLastBar)
{
    const struct {
        int shape;
        QStringList firstMark;
    } shapes[] = {
        {0, {"ellipse (2,62 15x15) 1 down"}},
        {1, {"rect (2,62 15x15) 1 down"}},
        {2, {"line (2,62)-(18,78) 1 down", "line (2,78)-(18,62) 1 down"}},
        {3, {"line (10,62)-(10,78) 1 down", "line (2,70)-(18,70) 1 down"}},
        {4, {"polygon (10,62) (2,70) (10,78) (18,70) (10,62) 1 down"}},
        {7, {}},
    };
    for (const auto& c : shapes) {
        OverlayBlock f(SCATTER, 3, 100.0 / 3);
        f.element->SetSubInfo1(c.shape);
        f.element->SetOffOutSideColor(0x00FFFF);
        // A falling bar, a rising one and the last one, 33 pixels wide (marks of half size
        // 8); volumes 100, 200, 300.
        f.Prices({45, 40, 50}, {40, 50, 60}, {100, 200, 300});
        const QStringList drawn = f.Draw();
        EXPECT_EQ(drawn.mid(0, c.firstMark.size()), c.firstMark) << "shape " << c.shape;
        if (c.shape == 0) {
            // The rising bar in the up colour; the last bar 2 pixels larger and 2 heavier in
            // the off colour.
            EXPECT_EQ(drawn.value(1), "ellipse (52,52 15x15) 1 up");
            EXPECT_EQ(drawn.value(2), "ellipse (100,40 19x19) 3 ffff");
        }
    }

    // Swapped candle colours: the rising bar takes the down colour.
    OverlayBlock swapped(SCATTER, 3, 100.0 / 3);
    swapped.block().m_bSwapUpDown = 1;
    swapped.Prices({45, 40, 50}, {40, 50, 60}, {100, 200, 300});
    const QStringList drawn = swapped.Draw();
    EXPECT_EQ(drawn.value(0), "ellipse (2,62 15x15) 1 up");
    EXPECT_EQ(drawn.value(1), "ellipse (52,52 15x15) 1 down");
}

// The line through the points drawn, from the smallest volume in view to the largest: the
// least-squares fit of Python's statistics.linear_regression over the points with a price
// (the empty one left out of the means as well as the sums).
TEST(SpecialOverlayCurve, RegressionLineIsTheLeastSquaresFitOfThePointsDrawn)
{
    const double E = DBL_MAX;
    const std::vector<double> prices{42, 47, 45, E, 58, 55, 63, 61};
    const std::vector<double> volumes{120, 260, 180, 400, 330, 290, 510, 450};
    QStringList xs, ys, all;
    for (size_t i = 0; i < prices.size(); ++i) {
        all << QString::number(volumes[i]);
        if (prices[i] != E) {
            xs << QString::number(volumes[i]);
            ys << QString::number(prices[i]);
        }
    }
    const QString script = QStringLiteral(R"(
import statistics
xs = [%1]
ys = [%2]
vs = [%3]
slope, intercept = statistics.linear_regression(xs, ys)
print(repr(slope * min(vs) + intercept), repr(slope * max(vs) + intercept))
)")
                               .arg(xs.join(','), ys.join(','), all.join(','));
    const ToolRun run = runExternalTool(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script});
    ASSERT_TRUE(run.ok()) << run.err.toStdString();
    const QList<QByteArray> ends = run.out.trimmed().split(' ');
    ASSERT_EQ(ends.size(), 2);

    for (const int kind : {COUNTER_CLOCKWISE, SCATTER}) {
        OverlayBlock f(kind, 8);
        if (kind == SCATTER) {
            f.Prices(std::vector<double>(8, 0.0), prices, volumes);
        } else {
            f.pane.SetPacketPeriodType(4);
            for (size_t i = 0; i < prices.size(); ++i)
                f.Record(20261201 + double(i), prices[i], prices[i], volumes[i]);
        }
        f.Draw();
        const PaintRecord* line = nullptr;
        for (const PaintRecord& r : f.drawn)
            if (r.kind == PaintRecord::Line)
                line = &r;
        ASSERT_TRUE(line) << kind;
        const int left = f.block().CalcYPosInRange(ends[0].toDouble(), 100, 0, 0);
        const int right = f.block().CalcYPosInRange(ends[1].toDouble(), 100, 0, 0);
        EXPECT_EQ(line->points[0], QPoint(10, left)) << kind;
        EXPECT_EQ(line->points[1], QPoint(90, right)) << kind;
        EXPECT_TRUE(line->clipped) << kind;
        // A rising cloud of points: the line rises from left to right.
        EXPECT_LT(right, left) << kind;
    }
}

} // namespace
