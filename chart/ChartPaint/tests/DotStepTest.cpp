// The dot, line-dot and step styles: mark sizes and shapes, lines and dots around empty
// values, label placement, and the staircase's pens.
#include "AreaStyleFixture.h"
#include "PaintSupport.h"

#include <gtest/gtest.h>

namespace {

constexpr COLORREF kAreaStepUp = 0x0000FF;
constexpr COLORREF kAreaStepDown = 0xFF0000;

// A box of half size r around (x, y), as AreaBlock::Box writes it.
QString AreaBoxAround(int x, int y, int r)
{
    return QStringLiteral("%1,%2,%3,%4").arg(x - r).arg(y - r).arg(x + r).arg(y + r);
}

// The line-dot chart is a style of graph panes, where the price object's value is its close.
struct AreaLineDotBlock : AreaBlock {
    explicit AreaLineDotBlock(const std::vector<double>& closes, double pitch = 10.0) : AreaBlock(Closes(closes), pitch)
    {
        pane.SetChartFrameType(6);
        block().m_nPriceKind = 29;
        element->SetOffOutSideColor(kMarkOutline);
        element->SetOffInSideColor(kMarkInside);
        element->SetOffInSideFill(1);
    }
};

TEST(AreaStylesDot, MarksAreNeverSmallerThanFivePixels)
{
    const std::pair<double, int> sizes[] = {{3.0, 2}, {6.0, 2}, {8.0, 2}, {12.0, 3}, {40.0, 10}};
    for (auto [width, half] : sizes) {
        AreaBlock f(AreaBlock::Closes({50, 50}), width);
        ASSERT_EQ(f.block().CalcXWidth(0), width);
        const auto records = f.Record([&] { f.block().DrawDotChart(f.price, 0); });
        const int x0 = f.block().CalcXCenterPos(0, 0);
        const int x1 = f.block().CalcXCenterPos(1, 0);
        EXPECT_EQ(AreaBlock::Boxes(records, PaintRecord::Ellipse), QStringList({AreaBoxAround(x0, 60, half), AreaBoxAround(x1, 60, half)}))
            << width;
    }
}

TEST(AreaStylesDot, ShapesAndEmptyValues)
{
    const struct {
        int shape;
        PaintRecord::Kind kind;
        int perMark;
    } shapes[] = {{0, PaintRecord::Ellipse, 1}, {1, PaintRecord::Rect, 1}, {2, PaintRecord::Line, 2},
                  {3, PaintRecord::Line, 2},    {4, PaintRecord::Polygon, 1}, {5, PaintRecord::Rect, 0}};
    for (const auto& s : shapes) {
        AreaBlock f(AreaBlock::Closes({20, kAreaNoValue, 40}));
        f.element->SetSubInfo1(s.shape);
        const auto records = f.Record([&] { f.block().DrawDotChart(f.price, 0); });
        EXPECT_EQ(records.size(), 2 * s.perMark) << s.shape;
        for (const PaintRecord& r : records) {
            EXPECT_EQ(r.kind, s.kind) << s.shape;
            // The empty bar keeps its position: marks stand on bars 0 and 2.
            const QRect bounds = r.kind == PaintRecord::Rect || r.kind == PaintRecord::Ellipse ? r.rect : r.points.boundingRect();
            EXPECT_TRUE(bounds.center().x() < 20 || bounds.center().x() > 30) << s.shape << " " << r.Describe().toStdString();
        }
    }
    // Shape 5 draws no mark, yet the selected object gets its selection squares.
    AreaBlock f(AreaBlock::Closes({20, 30, 40}));
    f.element->SetSubInfo1(5);
    const auto records = f.Record([&] { f.block().DrawDotChart(f.price, 1); });
    ASSERT_FALSE(records.isEmpty());
    for (const PaintRecord& r : records)
        EXPECT_EQ(r.mode, QPainter::RasterOp_SourceXorDestination);
}

// Radius 3 / 2, 4 / 3, 10 / 4 and 20 / 4 for bars of 3, 6, 16 and 40 pixels; the line is cut
// at every empty value and a lone value keeps its dot.
TEST(AreaStylesLineDot, DotsOnEveryValueAndLinesOnlyBetweenTwo)
{
    const std::pair<double, int> radii[] = {{3.0, 1}, {6.0, 1}, {16.0, 2}, {40.0, 5}};
    for (auto [width, radius] : radii) {
        AreaLineDotBlock f({10, kAreaNoValue, 30, kAreaNoValue, 50, 60}, width);
        f.block().m_dBarWidth = width;
        const auto records = f.Record([&] { f.block().DrawLineDotChart(f.price, 0); });
        const int pitch = int(width);
        const auto x = [&](int k) { return f.block().CalcXCenterPos(0, 0) + k * pitch; };
        EXPECT_EQ(AreaBlock::Boxes(records, PaintRecord::Ellipse),
                  QStringList({AreaBoxAround(x(0), 100, radius), AreaBoxAround(x(2), 80, radius), AreaBoxAround(x(4), 60, radius),
                               AreaBoxAround(x(5), 50, radius)}))
            << width;
        QStringList segments;
        for (const PaintRecord& r : records)
            if (r.kind == PaintRecord::Line)
                segments << QStringLiteral("%1,%2").arg(r.points[0].x()).arg(r.points[0].y());
        EXPECT_EQ(segments, QStringList({QStringLiteral("%1,60").arg(x(4))})) << width;
    }
}

// A label goes above its dot, below it when set so; a label whose position is not set goes
// above too rather than nowhere.
TEST(AreaStylesLineDot, LabelsAboveOrBelowTheDots)
{
    for (int direction : {0, 1, 7}) {
        AreaLineDotBlock f({40, 60});
        f.block().m_dBarWidth = 16.0;
        f.pane.SetShowLabelText(1);
        f.price->SetLabelTextDirect(direction);
        const auto records = f.Record([&] { f.block().DrawLineDotChart(f.price, 0); });
        QStringList texts;
        for (const PaintRecord& r : records) {
            if (r.kind != PaintRecord::Text)
                continue;
            texts << r.text;
            const int y = 110 - int(r.text.toDouble());
            if (direction == 1) {
                EXPECT_GT(r.rect.top(), y + 2) << direction;
                EXPECT_LT(r.rect.top(), y + 8) << direction;
            } else {
                EXPECT_LT(r.rect.bottom(), y - 2) << direction;
                EXPECT_GT(r.rect.bottom(), y - 8) << direction;
            }
        }
        EXPECT_EQ(texts, QStringList({"40", "60"})) << direction;
    }
}

TEST(AreaStylesLineDot, TheSelectedObjectIsOnePixelWiderAndMarked)
{
    AreaLineDotBlock f({40, 60, 50});
    f.element->SetLineWeight(2);
    const auto records = f.Record([&] { f.block().DrawLineDotChart(f.price, 1); });
    int xorMarks = 0;
    for (const PaintRecord& r : records) {
        if (r.mode == QPainter::RasterOp_SourceXorDestination)
            ++xorMarks;
        else
            EXPECT_EQ(r.pen.width(), 3) << r.Describe().toStdString();
    }
    EXPECT_GT(xorMarks, 0);
}

// The staircase: treads at the old level, risers at the new bar, each stair in the colour of
// the move that led to it (the first two in the up colour), the right margin flat.
TEST(AreaStylesStep, TreadsRisersAndTheirColours)
{
    AreaBlock f(AreaBlock::Closes({50, 60, 40, 40, 70}));
    f.element->SetUpOutSideColor(kAreaStepUp);
    f.element->SetDnOutSideColor(kAreaStepDown);
    f.pane.SetWeightDataSize(2);
    const auto records = f.Record([&] { f.block().DrawStepChart(f.price, 0); });
    QStringList lines;
    for (const PaintRecord& r : records)
        lines << QStringLiteral("%1 %2,%3").arg(RefFromColor(r.pen.color()) == kAreaStepUp ? "up" : "down")
                     .arg(r.points[0].x())
                     .arg(r.points[0].y());
    EXPECT_EQ(lines, QStringList({"up 15,60", "up 25,60", "up 25,50", "up 35,50", "down 35,70", "down 45,70",
                                  "down 55,70", "up 55,40", "up 65,40"}));
}

TEST(AreaStylesStep, MarkersLabelsAndFlatRanges)
{
    // One bar without a margin: no stair, but its marker and its label (below: direction 1).
    AreaBlock one(AreaBlock::Closes({50}));
    one.block().m_dBarWidth = 10.0;
    one.pane.SetLineDotDraw(1);
    one.pane.SetShowLabelText(1);
    one.price->SetLabelTextDirect(1);
    auto records = one.Record([&] { one.block().DrawStepChart(one.price, 0); });
    EXPECT_TRUE(AreaBlock::Describe(records, PaintRecord::Line).isEmpty());
    // Signal size 7 for 10 pixels, over 4: radius 1.
    EXPECT_EQ(AreaBlock::Boxes(records, PaintRecord::Ellipse), QStringList({AreaBoxAround(15, 60, 1)}));
    QList<PaintRecord> texts;
    for (const PaintRecord& r : records)
        if (r.kind == PaintRecord::Text)
            texts << r;
    ASSERT_EQ(texts.size(), 1);
    EXPECT_EQ(texts[0].text, QStringLiteral("50"));
    EXPECT_GT(texts[0].rect.top(), 61);

    // A flat range: the whole staircase on the block's middle row.
    AreaBlock flat(AreaBlock::Closes({50, 50, 50}));
    flat.block().m_dPriceYMax = 50;
    flat.block().m_dPriceYMin = 50;
    records = flat.Record([&] { flat.block().DrawStepChart(flat.price, 0); });
    ASSERT_EQ(records.size(), 2);
    for (const PaintRecord& r : records)
        EXPECT_EQ(r.points.boundingRect().top(), 60) << r.Describe().toStdString();
}

} // namespace
