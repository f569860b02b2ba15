// Indicator elements as oscillator bars, dots, mountains, steps and news bars.
#include "IndicaMarksFixture.h"
#include "PaintSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(IndicaRenderMarksDots, ShapesAndHalfSizesByBarWidth)
{
    // Bars of 3, 6 and 12 pixels give marks of half size 2 (raised from 1), 2 and 3.
    struct Width {
        int pitch;
        int half;
    };
    for (const Width& c : {Width{4, 2}, Width{7, 2}, Width{13, 3}}) {
        IndicaMarksBlock f(3, c.pitch);
        ASSERT_EQ(f.block().CalcXWidth(0), c.pitch - 1.0);
        CObjectElement* dots = f.Line({50, DBL_MAX, 50});
        dots->SetSubInfo1(0);
        f.Record();
        f.block().DrawIndicaDot(f.object, dots, 0);
        const QList<PaintRecord> marks = f.device.Of(PaintRecord::Ellipse);
        ASSERT_EQ(marks.size(), 2) << c.pitch << " (the empty bar has none)";
        // The square from (x - h, y - h) to (x + h, y + h), the far edges outside as drawn.
        EXPECT_EQ(marks[0].rect.top(), IndicaMarksBlock::Row(50) - c.half) << c.pitch;
        EXPECT_EQ(marks[0].rect.left(), 10 + c.pitch / 2 - c.half) << c.pitch;
        EXPECT_NEAR(marks[0].rect.width(), 2 * c.half, 1) << c.pitch;
        // The second mark two bars further on.
        EXPECT_EQ(marks[1].rect.left() - marks[0].rect.left(), 2 * c.pitch) << c.pitch;
    }

    // The shapes in the square of one mark: circle, square, X, cross, diamond, none.
    struct Shape {
        int shape;
        PaintRecord::Kind kind;
        int count;
    };
    const Shape shapes[] = {{0, PaintRecord::Ellipse, 1}, {1, PaintRecord::Rect, 1}, {2, PaintRecord::Line, 2},
                            {3, PaintRecord::Line, 2},    {4, PaintRecord::Polygon, 1}, {7, PaintRecord::Line, 0}};
    for (const Shape& s : shapes) {
        IndicaMarksBlock f(1, 7);
        CObjectElement* dots = f.Line({50});
        dots->SetSubInfo1(s.shape);
        f.Record();
        f.block().DrawIndicaDot(f.object, dots, 0);
        const QList<PaintRecord> records = f.Records();
        EXPECT_EQ(f.device.Of(s.kind).size(), s.count) << s.shape << ": " << JoinedIndicaLines(DescribeIndicaRecords(records));
        if (s.shape == 7) {
            EXPECT_TRUE(records.isEmpty()) << JoinedIndicaLines(DescribeIndicaRecords(records));
        }
    }

    // X: the two diagonals of the square around the centre (13, 60) of a 6-pixel bar; the
    // cross: lines through that centre.
    IndicaMarksBlock x(1, 7);
    CObjectElement* dots = x.Line({50});
    dots->SetSubInfo1(2);
    x.Record();
    x.block().DrawIndicaDot(x.object, dots, 0);
    const QList<PaintRecord> lines = x.device.Of(PaintRecord::Line);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].points[0], QPoint(11, 58));
    EXPECT_EQ(lines[1].points[0], QPoint(15, 58));
}

TEST(IndicaRenderMarksDots, BackgroundColouredDotsAreInverted)
{
    IndicaMarksBlock f(1, 7);
    CObjectElement* dots = f.Line({50}, kWhite);
    dots->SetSubInfo1(1);
    f.block().DrawIndicaDot(f.object, dots, 0);
    EXPECT_EQ(f.canvas.At(13, IndicaMarksBlock::Row(50)), COLORREF(0));
}

TEST(IndicaRenderMarksMountain, FilledExclusiveOrAndDrawnTwiceRestores)
{
    IndicaMarksBlock f(4);
    CObjectElement* area = f.Line({20, 60, 60, 40}, 0x00A000);
    area->SetSubInfo1(1);
    const QImage before = f.canvas.image.copy();
    f.block().DrawIndicaMountain(f.object, area, 0);
    f.canvas.painter.end();
    // Under the line the area is painted, above it the background stays.
    EXPECT_NE(f.canvas.image.pixel(35, IndicaMarksBlock::Row(30)), before.pixel(35, IndicaMarksBlock::Row(30)));
    EXPECT_EQ(f.canvas.image.pixel(35, IndicaMarksBlock::Row(80)), before.pixel(35, IndicaMarksBlock::Row(80)));
    f.canvas.painter.begin(&f.canvas.image);
    f.block().DrawIndicaMountain(f.object, area, 0);
    EXPECT_EQ(f.canvas.Done(), before);

    // On a flat range the line runs through the middle in its own colour.
    IndicaMarksBlock flat(3, 10, 50, 50);
    CObjectElement* level = flat.Line({50, 50, 50}, 0x00A000);
    level->SetSubInfo1(1);
    flat.block().DrawIndicaMountain(flat.object, level, 0);
    EXPECT_EQ(flat.canvas.At(25, 60), COLORREF(0x00A000));
}

TEST(IndicaRenderMarksMountain, OutlinedWithoutTheFillFlag)
{
    // Two equal values: the top runs from a pixel above the line to a pixel below it.
    IndicaMarksBlock f(2);
    CObjectElement* area = f.Line({50, 50}, 0x00A000);
    f.Record();
    f.block().DrawIndicaMountain(f.object, area, 0);
    const QList<PaintRecord> polygons = f.device.Of(PaintRecord::Polygon);
    ASSERT_EQ(polygons.size(), 1) << JoinedIndicaLines(DescribeIndicaRecords(f.Records()));
    const QPolygon& p = polygons[0].points;
    EXPECT_EQ(p[0].y(), IndicaMarksBlock::Row(50) - 1);
    EXPECT_EQ(p[1].y(), IndicaMarksBlock::Row(50) + 1);
    EXPECT_EQ(p[2].y(), IndicaMarksBlock::Row(0));
    EXPECT_EQ(polygons[0].brush.style(), Qt::NoBrush);
}

TEST(IndicaRenderMarksStep, TreadsRisersAndTheLastTread)
{
    // 1, 3, 2 (scaled by 10) on 10-pixel bars: level to the second bar, up, level, down, and
    // a last level one bar further. Risers stand at the bars' left edges in the fixed layout.
    IndicaMarksBlock f(3);
    CObjectElement* step = f.Line({10, 30, 20});
    f.Record();
    f.block().DrawIndicaStep(f.object, step, 0);
    QStringList lines = f.device.Describe(PaintRecord::Line);
    const QStringList fixed{"line (10,100)-(20,100)", "line (20,100)-(20,80)", "line (20,80)-(30,80)",
                            "line (30,80)-(30,90)", "line (30,90)-(40,90)"};
    EXPECT_EQ(lines, fixed) << JoinedIndicaLines(lines);

    // In the free layout at the bars' centres.
    IndicaMarksBlock free(3);
    free.block().m_bWideBar = 0;
    CObjectElement* centred = free.Line({10, 30, 20});
    free.Record();
    free.block().DrawIndicaStep(free.object, centred, 0);
    lines = free.device.Describe(PaintRecord::Line);
    ASSERT_EQ(lines.size(), 5) << JoinedIndicaLines(lines);
    EXPECT_EQ(lines[1], QStringLiteral("line (25,100)-(25,80)")) << JoinedIndicaLines(lines);

    // An empty value breaks the steps: the pair across it is not joined.
    IndicaMarksBlock gap(4);
    CObjectElement* broken = gap.Line({10, DBL_MAX, 30, 20});
    gap.Record();
    gap.block().DrawIndicaStep(gap.object, broken, 0);
    lines = gap.device.Describe(PaintRecord::Line);
    EXPECT_EQ(lines.first(), QStringLiteral("line (30,80)-(40,80)")) << JoinedIndicaLines(lines);
}

TEST(IndicaRenderMarksStep, NarrowBarsDrawOneLinePerPixelColumn)
{
    // 1,000 values on 100 pixel columns: a polyline, at most one line per column change.
    IndicaMarksBlock f(1000, 1);
    f.block().m_rcBlock = CRect(10, 10, 110, 110);
    f.block().m_bWideBar = 0;
    f.block().m_dBarWidth = f.block().CalcXWidth(0);
    ASSERT_LT(f.block().m_dBarWidth, 0.2);
    std::vector<double> values;
    for (int i = 0; i < 1000; ++i)
        values.push_back(50);
    CObjectElement* step = f.Line(values);
    f.Record();
    f.block().DrawIndicaStep(f.object, step, 0);
    EXPECT_LE(f.device.Of(PaintRecord::Line).size(), 100);
    EXPECT_GE(f.device.Of(PaintRecord::Line).size(), 90);

    // A run's first line is dropped only when it goes nowhere: a one-pixel step within the
    // first column stays, the same step later in the run goes with its column.
    IndicaMarksBlock g(1000, 1);
    g.block().m_rcBlock = CRect(10, 10, 110, 110);
    g.block().m_bWideBar = 0;
    g.block().m_dBarWidth = g.block().CalcXWidth(0);
    std::vector<double> stepped(1000, DBL_MAX);
    stepped[0] = 50;
    stepped[1] = 51;
    stepped[2] = 50;
    CObjectElement* pair = g.Line(stepped);
    g.Record();
    g.block().DrawIndicaStep(g.object, pair, 0);
    const QStringList lines = g.device.Describe(PaintRecord::Line);
    ASSERT_EQ(lines.size(), 1) << JoinedIndicaLines(lines);
    EXPECT_TRUE(lines.first().endsWith(QStringLiteral(",59)"))) << JoinedIndicaLines(lines);
}

// News counts 0, 3, 0, 12 on the news scale 0..20 with the label flag, drawn on bars of
// pitch pixels into the recording device.
struct NewsCounts : IndicaMarksBlock {
    explicit NewsCounts(int pitch, int scale = YSCALE_NEWS_NOTICE) : IndicaMarksBlock(4, pitch)
    {
        object->SetObjYScaleType(ENObjectYScaleType(scale));
        object->SetIchimokuFiilBand(1);
        block().m_dEtcYMax = 20;
        block().m_dEtcYMin = 0;
        CObjectElement* news = Line({0, 3, 0, 12});
        Record();
        block().DrawIndicaNewsBar(object, news, 0);
    }
};

TEST(IndicaRenderMarksNewsBars, FullHeightBarsWithTheirCountsDownTheBar)
{
    NewsCounts f(10);
    const QStringList bars = f.device.Describe(PaintRecord::Rect);
    ASSERT_EQ(bars.size(), 2) << JoinedIndicaLines(bars);
    EXPECT_EQ(f.device.Of(PaintRecord::Rect)[0].rect.top(), 10);
    // The outline's last row lies just inside the block's bottom edge.
    EXPECT_NEAR(f.device.Of(PaintRecord::Rect)[0].rect.bottom(), 109, 1);
    QStringList texts = f.device.Texts();
    EXPECT_EQ(texts, QStringList({"3", "1", "2"})) << JoinedIndicaLines(texts);
    const QList<PaintRecord> digits = f.device.Of(PaintRecord::Text);
    ASSERT_EQ(digits.size(), 3);
    EXPECT_LT(digits[1].points[0].y(), digits[2].points[0].y()) << "1 over 2";

    // Bars of 7 pixels take no count; another scale draws nothing.
    NewsCounts narrow(8);
    EXPECT_EQ(narrow.device.Of(PaintRecord::Rect).size(), 2);
    EXPECT_TRUE(narrow.device.Texts().isEmpty());

    NewsCounts other(10, YSCALE_LOGIC);
    EXPECT_TRUE(other.Records().isEmpty());
}

TEST(IndicaRenderMarksOscBars, ColourRulesAndTheBaseLine)
{
    constexpr COLORREF up = 0x0000FF, down = 0xFF0000, text = 0x00A000;
    // Rule 1 on -2, 0, 3 (scale -5..5, zero on row 60): a falling bar below the zero line, a
    // flat line on it in the unchanged pen, a rising bar above it.
    IndicaMarksBlock f(3, 10, 5, -5);
    f.pane.SetBlockTextColor(text);
    CObjectElement* bars = f.Line({-2, 0, 3});
    bars->SetElmOSCBaseType(1);
    bars->SetSubInfo1(int(up));
    bars->SetSubInfo2(int(down));
    f.block().DrawIndicaOSCBar(f.object, bars, 0);
    EXPECT_EQ(f.canvas.At(15, 65), down);
    EXPECT_EQ(f.canvas.At(15, 55), kWhite);
    EXPECT_EQ(f.canvas.At(25, 60), text);
    EXPECT_EQ(f.canvas.At(35, 55), up);
    EXPECT_EQ(f.canvas.At(35, 65), kWhite);

    // A scale of 10..50 (zero below it): the bars stand on the bottom of the block.
    IndicaMarksBlock above(1, 10, 50, 10);
    CObjectElement* standing = above.Line({30});
    standing->SetElmOSCBaseType(0);
    standing->SetLineColor(up);
    above.block().DrawIndicaOSCBar(above.object, standing, 0);
    EXPECT_EQ(above.canvas.At(15, 108), up);
    EXPECT_EQ(above.canvas.At(15, 50), kWhite);

    // Rule 2 at data index 0 counts as rising, then equal is unchanged and lower falling.
    IndicaMarksBlock previous(3, 10, 5, -5);
    previous.pane.SetBlockTextColor(text);
    CObjectElement* against = previous.Line({2, 2, 1});
    against->SetElmOSCBaseType(2);
    against->SetSubInfo1(int(up));
    against->SetSubInfo2(int(down));
    previous.Record();
    previous.block().DrawIndicaOSCBar(previous.object, against, 0);
    const QList<PaintRecord> records = previous.Records();
    ASSERT_EQ(records.size(), 3) << JoinedIndicaLines(DescribeIndicaRecords(records));
    EXPECT_EQ(records[0].pen.color(), ColorFromRef(up));
    EXPECT_EQ(records[1].pen.color(), ColorFromRef(text));
    EXPECT_EQ(records[2].pen.color(), ColorFromRef(down));
}

TEST(IndicaRenderMarksOscBars, ThinAndLowBars)
{
    // A bar margin of 3 between bars 6 pixels wide: the bars after the first start 2 pixels
    // into their slots.
    IndicaMarksBlock margin(3, 7, 100, 0);
    margin.pane.SetBongMargin(3);
    CObjectElement* spaced = margin.Line({50, 50, 50});
    spaced->SetElmOSCBaseType(0);
    margin.Record();
    margin.block().DrawIndicaOSCBar(margin.object, spaced, 0);
    const QList<PaintRecord> bodies = margin.device.Of(PaintRecord::Rect);
    ASSERT_EQ(bodies.size(), 3);
    EXPECT_EQ(bodies[0].rect.left(), 10);
    EXPECT_EQ(bodies[1].rect.left(), 17 + 2);
    EXPECT_EQ(bodies[2].rect.left(), 24 + 2);

    // Bars 1 pixel high are two lines, 0 pixels high one line; narrower than 2 pixels a
    // vertical line at the bar's right edge.
    IndicaMarksBlock low(2, 10, 100, 0);
    CObjectElement* tiny = low.Line({1, 0});
    tiny->SetElmOSCBaseType(0);
    low.Record();
    low.block().DrawIndicaOSCBar(low.object, tiny, 0);
    EXPECT_EQ(low.device.Describe(PaintRecord::Line).size(), 3) << JoinedIndicaLines(low.device.Describe(PaintRecord::Line));
    EXPECT_TRUE(low.device.Of(PaintRecord::Rect).isEmpty());

    IndicaMarksBlock thin(2, 2, 100, 0);
    CObjectElement* sticks = thin.Line({50, 50});
    sticks->SetElmOSCBaseType(0);
    thin.Record();
    thin.block().DrawIndicaOSCBar(thin.object, sticks, 0);
    const QList<PaintRecord> lines = thin.device.Of(PaintRecord::Line);
    ASSERT_EQ(lines.size(), 2) << JoinedIndicaLines(thin.device.Describe(PaintRecord::Line));
    EXPECT_EQ(lines[0].points[0].x(), lines[0].points[1].x());
}

TEST(IndicaRenderMarksSafety, ElementsWithoutDataDrawNothing)
{
    IndicaMarksBlock f(3);
    CObjectElement* bare = f.object->AddObjEmptyElement();
    f.Record();
    CDrawBlock& b = f.block();
    EXPECT_NO_THROW({
        b.DrawIndicaOSCBar(f.object, bare, 1);
        b.DrawIndicaDot(f.object, bare, 1);
        b.DrawIndicaMountain(f.object, bare, 1);
        b.DrawIndicaStep(f.object, bare, 1);
        b.DrawIndicaNewsBar(f.object, bare, 1);
        b.DrawIndicaOSCBar(f.object, nullptr, 1);
        b.DrawIndicaDot(nullptr, nullptr, 1);
    });
    EXPECT_TRUE(f.Records().isEmpty());

    // An unset range paints nothing either.
    IndicaMarksBlock unset(3, 10, CHART_UNSET_MAXIMUM, DBL_MAX);
    CObjectElement* line = unset.Line({1, 2, 3});
    unset.Record();
    unset.block().DrawIndicaDot(unset.object, line, 0);
    unset.block().DrawIndicaStep(unset.object, line, 0);
    EXPECT_TRUE(unset.Records().isEmpty());
}

} // namespace
