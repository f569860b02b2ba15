// The mountain and the flow: their quadrilaterals, exclusive-or fills and mix modes, the
// circles and labels on their points, and the volume object drawn as a mountain.
#include "AreaStyleFixture.h"
#include "PaintSupport.h"

#include "platform/GdiRaster.h"

#include <gtest/gtest.h>

namespace {

using Ohlc = PaneFixture::Ohlc;

TEST(AreaStylesMountain, QuadranglesDownToTheBottomWithTheirEdgeRules)
{
    AreaBlock f(AreaBlock::Closes({50, 50, 80, 0, kAreaNoValue, 40}));
    f.element->SetOffInSideFill(0);
    const auto records = f.Record([&] { f.block().DrawMountainChart(f.price, 0); });
    // A flat pair spreads one pixel up and one down; a point on the bottom row is lifted by
    // one; the pairs with the empty value are left out, their positions kept.
    EXPECT_EQ(AreaBlock::Describe(records, PaintRecord::Polygon),
              QStringList({"polygon (15,59) (25,61) (25,110) (15,110)", "polygon (25,60) (35,30) (35,110) (25,110)",
                           "polygon (35,30) (45,109) (45,110) (35,110)"}));
    for (const PaintRecord& r : records) {
        EXPECT_EQ(r.brush.style(), Qt::NoBrush) << "fill 0 outlines only";
        EXPECT_EQ(RefFromColor(r.pen.color()), kAreaOutline);
    }
}

TEST(AreaStylesMountain, TheRightMarginRunsOnFlat)
{
    AreaBlock f(AreaBlock::Closes({50, 70}));
    f.pane.SetWeightDataSize(2);
    const auto records = f.Record([&] { f.block().DrawMountainChart(f.price, 0); });
    EXPECT_EQ(AreaBlock::Describe(records, PaintRecord::Polygon),
              QStringList({"polygon (15,60) (25,40) (25,110) (15,110)", "polygon (25,39) (35,41) (35,110) (25,110)",
                           "polygon (35,39) (45,41) (45,110) (35,110)"}));
}

// Exclusive-or fills only with the fill flag on a plain background; the mix mode in force
// before is back afterwards, or copy where no exclusive-or fill set one.
TEST(AreaStylesMountain, MixModesAndFillsByBackground)
{
    const struct {
        const char* name;
        bool flow;
        int backgroundType, fill, before, after;
        bool xorMode;
        COLORREF pen, brush;
    } cases[] = {
        {"mountain, plain, filled: exclusive-or", false, 0, 1, R2_MERGEPEN, R2_MERGEPEN, true, 0, kAreaInside ^ kWhite},
        {"mountain, plain, outlined: copy after", false, 0, 0, R2_MERGEPEN, R2_COPYPEN, false, kAreaOutline, 0},
        {"mountain, gradient, filled: as they are", false, 1, 1, R2_MERGEPEN, R2_COPYPEN, false, kAreaOutline,
         kAreaInside},
        {"flow, plain, filled", true, 0, 1, R2_MERGEPEN, R2_MERGEPEN, true, 0, kAreaInside ^ kWhite},
        {"flow, plain, outlined: exclusive-or colours", true, 0, 0, R2_MERGEPEN, R2_MERGEPEN, true,
         kAreaOutline ^ kWhite, 0},
        {"flow, image: copy, then the mode before", true, 2, 1, R2_MERGEPEN, R2_MERGEPEN, false, kAreaOutline,
         kAreaInside},
    };
    for (const auto& c : cases) {
        AreaBlock f({{40, 60, 30, 50}, {50, 70, 40, 60}});
        f.pane.SetBackGroundType(c.backgroundType);
        f.element->SetOffInSideFill(c.fill);
        int after = -1;
        const auto records = f.Record([&] {
            SetROP2(f.block().m_pDC, c.before);
            if (c.flow)
                f.block().DrawFlowChart(f.price, 0);
            else
                f.block().DrawMountainChart(f.price, 0);
            after = GetROP2(f.block().m_pDC);
        });
        ASSERT_EQ(records.size(), 1) << c.name;
        const PaintRecord& area = records[0];
        EXPECT_EQ(after, c.after) << c.name;
        EXPECT_EQ(area.mode == QPainter::RasterOp_SourceXorDestination, c.xorMode) << c.name;
        EXPECT_EQ(area.pen.style() == Qt::NoPen ? COLORREF(0) : RefFromColor(area.pen.color()), c.pen) << c.name;
        EXPECT_EQ(area.brush.style() == Qt::NoBrush ? COLORREF(0) : RefFromColor(area.brush.color()), c.brush)
            << c.name;
    }
}

TEST(AreaStylesMountain, TheExclusiveOrFillDrawnTwiceRestoresWhatLayBeneath)
{
    AreaBlock f(AreaBlock::Closes({50, 80, 60, 70}), 10.0, 0x303030);
    f.element->SetOffInSideFill(1);
    // Something beneath: a red line across the block.
    f.canvas.painter.setPen(QColor(255, 0, 0));
    f.canvas.painter.drawLine(0, 100, 60, 100);
    const QImage before = f.canvas.image.copy();
    f.block().DrawMountainChart(f.price, 0);
    f.canvas.painter.end();
    EXPECT_EQ(f.canvas.At(20, 80), kAreaInside) << "the fill colour over the plain background";
    EXPECT_EQ(f.canvas.At(20, 100), COLORREF(0x0000FF ^ kAreaInside ^ 0x303030)) << "the line shows through";
    EXPECT_EQ(f.canvas.At(20, 30), COLORREF(0x303030)) << "above the area";
    f.canvas.painter.begin(&f.canvas.image);
    f.block().DrawMountainChart(f.price, 0);
    f.canvas.painter.end();
    EXPECT_EQ(f.canvas.image, before);
}

// The circles' radius follows the bar width; the first pair labels both its points, each
// later pair only its end; the circles take the Up set.
TEST(AreaStylesMountain, CirclesAndLabelsOnThePoints)
{
    const std::pair<double, int> radii[] = {{3.0, 1}, {6.0, 1}, {10.0, 1}, {25.0, 3}, {40.0, 5}};
    for (auto [width, radius] : radii) {
        AreaBlock f(AreaBlock::Closes({20, 40, 30}));
        f.block().m_dBarWidth = width;
        f.pane.SetLineDotDraw(1);
        const auto records = f.Record([&] { f.block().DrawMountainChart(f.price, 0); });
        QStringList expected;
        for (auto [x, y] : {std::pair{15, 90}, {25, 70}, {35, 80}})
            expected << QStringLiteral("%1,%2,%3,%4").arg(x - radius).arg(y - radius).arg(x + radius).arg(y + radius);
        EXPECT_EQ(AreaBlock::Boxes(records, PaintRecord::Ellipse), expected) << width;
        for (const PaintRecord& r : records) {
            if (r.kind != PaintRecord::Ellipse)
                continue;
            EXPECT_EQ(RefFromColor(r.pen.color()), kMarkOutline);
            EXPECT_EQ(RefFromColor(r.brush.color()), kMarkInside);
        }
    }
    // After a gap the first pair drawn is past: its start point is not labelled again.
    AreaBlock f(AreaBlock::Closes({20, 40, kAreaNoValue, 30, 50}));
    f.pane.SetShowLabelText(1);
    const auto records = f.Record([&] { f.block().DrawMountainChart(f.price, 0); });
    QStringList texts;
    for (const PaintRecord& r : records)
        if (r.kind == PaintRecord::Text) {
            texts << r.text;
            EXPECT_LE(r.rect.bottom(), 110 - int(r.text.toDouble())) << "above its point";
        }
    EXPECT_EQ(texts, QStringList({"20", "40", "50"}));
}

// The volume object as a mountain stands on the block's bottom: a volume of 0 is on the
// bottom row (lifted by one), where the price would leave a margin.
TEST(AreaStylesMountain, TheVolumeDrawsFromTheBottom)
{
    AreaBlock f(AreaBlock::Closes({50, 50, 50}));
    f.block().m_dFillRatio = 0.9;
    CObjectIndex* volume = f.Add(0, OBJECT_KIND_VOLUME, 1, QStringLiteral("거래량"));
    CObjectElement* v = volume->AddObjEmptyElement();
    v->SetOffOutSideColor(kAreaOutline);
    v->SetOffInSideColor(kAreaInside);
    v->SetLineColor(kAreaOutline);
    v->SetLineWeight(1);
    volume->SetObjVolumeType(2);
    f.block().m_dVolYMax = 200;
    f.block().m_dVolYMin = 0;
    for (int i : {0, 1, 2})
        f.pane.GetPacket(0)->SetValue(PDT_VOLUME, i, i == 1 ? 0.0 : 100.0);
    auto records = f.Record([&] { f.block().DrawFMVolume(volume, 0); });
    // 100 of 200 on the 90 % of the rows under the 10 % top margin: row 65.
    EXPECT_EQ(AreaBlock::Describe(records, PaintRecord::Polygon),
              QStringList({"polygon (15,65) (25,109) (25,110) (15,110)", "polygon (25,109) (35,65) (35,110) (25,110)"}));
    // As dots: marks centred on the same rows.
    volume->SetObjVolumeType(3);
    v->SetSubInfo1(1);
    records = f.Record([&] { f.block().DrawFMVolume(volume, 0); });
    // Squares of half size 2 for the 10-pixel bars.
    EXPECT_EQ(AreaBlock::Boxes(records, PaintRecord::Rect), QStringList({"13,63,17,67", "23,108,27,112", "33,63,37,67"}));
}

TEST(AreaStylesFlow, PiecesJoinAtTheNextBarOrByTheCentreRule)
{
    const std::vector<Ohlc> bars = {{50, 60, 40, 55}, {55, 70, 50, 60}, {60, 80, 55, 70}, {70, 75, 60, 65}};
    // Fixed width: each piece ends where the next begins, x + W.
    AreaBlock fixed(bars);
    fixed.block().m_bWideBar = 1;
    fixed.block().m_dBarWidth = 9.0;
    fixed.element->SetOffInSideFill(1);
    auto records = fixed.Record([&] { fixed.block().DrawFlowChart(fixed.price, 0); });
    EXPECT_EQ(AreaBlock::Describe(records, PaintRecord::Polygon),
              QStringList({"polygon (15,50) (25,40) (25,60) (15,70)", "polygon (25,40) (35,30) (35,55) (25,60)",
                           "polygon (35,30) (45,35) (45,50) (35,55)"}));
    // Proportional, bar width 1.5 (W 2) on centres 11, 13, 16, 18: a piece after a centre
    // that is not x + 2 starts one pixel right of it.
    AreaBlock proportional(bars, 2.5);
    proportional.block().m_dBarWidth = 1.5;
    records = proportional.Record([&] { proportional.block().DrawFlowChart(proportional.price, 0); });
    QStringList lefts;
    for (const PaintRecord& r : records)
        lefts << QStringLiteral("%1-%2").arg(r.points[0].x()).arg(r.points[1].x());
    EXPECT_EQ(lefts, QStringList({"11-13", "13-15", "17-18"}));
}

TEST(AreaStylesFlow, BodyTopsAndBottomsWithoutTheHighAndLowColumns)
{
    AreaBlock f({{50, 60, 40, 55}, {65, 70, 50, 60}});
    // Candles without wicks: the band joins the larger and the smaller of open and close.
    f.price->SetObjCandleDataType(3);
    const auto records = f.Record([&] { f.block().DrawFlowChart(f.price, 0); });
    EXPECT_EQ(AreaBlock::Describe(records, PaintRecord::Polygon),
              QStringList({"polygon (15,55) (25,45) (25,50) (15,60)"}));
}

// A piece with an empty value is left out: drawn to the sentinel row it would spike to the
// picture's top.
TEST(AreaStylesFlow, APairWithAnEmptyValueIsLeftOut)
{
    AreaBlock f({{50, 60, 40, 55}, {55, 70, 50, 60}, {60, 80, 55, 70}, {70, 75, 60, 65}});
    f.Empty(1, PDT_HIGH);
    f.pane.SetLineDotDraw(1);
    f.pane.SetShowLabelText(1);
    const auto records = f.Record([&] { f.block().DrawFlowChart(f.price, 0); });
    EXPECT_EQ(AreaBlock::Describe(records, PaintRecord::Polygon),
              QStringList({"polygon (35,30) (45,35) (45,50) (35,55)"}));
    for (const PaintRecord& r : records)
        EXPECT_GE(r.kind == PaintRecord::Polygon ? r.points.boundingRect().top() : r.rect.top(), 10) << r.Describe().toStdString();
    // The marks of the piece drawn: upper start and end, lower start and end.
    const int r = 1;
    QStringList expected;
    for (auto [x, y] : {std::pair{35, 30}, {45, 35}, {35, 55}, {45, 50}})
        expected << QStringLiteral("%1,%2,%3,%4").arg(x - r).arg(y - r).arg(x + r).arg(y + r);
    EXPECT_EQ(AreaBlock::Boxes(records, PaintRecord::Ellipse), expected);
}

} // namespace
