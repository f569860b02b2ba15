// Fill bands, region marks and the routing of strategy and pattern objects to their renderers.
#include "IndicaMarksFixture.h"
#include "PaintSupport.h"

#include "ChartPaint/PaneRecords.h"
#include "platform/GdiPen.h"

#include <gtest/gtest.h>

namespace {

constexpr COLORREF kFillRouteRed = 0x0000FF;
constexpr COLORREF kFillRouteBlank = 0xFFFFFF;

// An object of the kind on the fixture's scale 0..100 whose elements take these values.
struct RouteBlock : IndicaMarksBlock {
    explicit RouteBlock(int bars, int pitch = 10) : IndicaMarksBlock(bars, pitch)
    {
        // The pane reaches above and below the block: bands cover the pane.
        pane.SetBlockRegion(CRect(0, 0, 600, 400), CRect(10, 2, 10 + bars * pitch, 300));
    }

    CObjectIndex* Object(ENObjectKindType kind, const QString& name, int yScale = YSCALE_LOGIC)
    {
        CObjectIndex* o = Add(0, kind, yScale, name);
        o->SetObjMaxValue(100);
        o->SetObjMinValue(0);
        return o;
    }
    static CObjectElement* Series(CObjectIndex* o, const std::vector<double>& values, COLORREF colour = 0x0000FF)
    {
        const int e = o->GetObjElementCount();
        CObjectElement* element = o->AddObjElement(QStringLiteral("e%1").arg(e), PST_CLOSE);
        element->SetLineColor(colour);
        for (double v : values)
            o->AddObjLogicData(e, v);
        return element;
    }
    // A region object on the price range 0..100 with this condition, draw type and fill.
    CObjectIndex* Region(const std::vector<double>& condition, int drawType, int fill,
                         const QString& name = QStringLiteral("region"))
    {
        block().m_dPriceYMax = 100;
        block().m_dPriceYMin = 0;
        CObjectIndex* region = Object(OBJECT_KIND_REGION, name);
        region->SetObjSignalCount(1);
        CObjectElement* first = Series(region, condition);
        first->SetSubInfo1(drawType);
        first->SetSubInfo2(fill);
        return region;
    }
    // The left edge of bar i as regions place it in the fixed layout.
    int RegionLeft(int i) { return block().CalcXCenterPos(0, 0) + i * (int(block().m_dBarWidth) + 1); }
};

QList<CRect> StoredSignals(const CObjectElement& element)
{
    QList<CRect> rects;
    for (int k = 0; k < element.GetSignalSize(); ++k)
        rects << element.GetSignal(k);
    return rects;
}

TEST(MarkRenderRouteRegion, BandsOfExactlyOneOverThePaneHeight)
{
    struct Case {
        std::vector<double> condition;
        std::vector<std::pair<int, int>> regions; // first and last bar
    };
    const Case cases[] = {
        {{0, 1, 1, 0, 1}, {{1, 2}, {4, 4}}},
        {{1.0, 0.9999, 1, 0, 0}, {{0, 0}, {2, 2}}},
        {{1, 1, 1}, {{0, 2}}},
        {{0, 0.9999, 0}, {}},
    };
    for (const Case& c : cases) {
        RouteBlock f(int(c.condition.size()));
        CObjectIndex* region = f.Region(c.condition, 0, 100);
        CObjectElement* first = region->GetObjElement(0);
        f.Record();
        f.block().DrawFMRegion(region, 0);
        const int last = int(c.condition.size()) - 1;
        QList<CRect> expected;
        for (const auto& [from, to] : c.regions) {
            // A region that reaches the last bar ends one bar width right of its left edge.
            const int right = to < last ? f.RegionLeft(to + 1) : f.RegionLeft(last) + int(f.block().m_dBarWidth);
            expected << CRect(f.RegionLeft(from), 2, right, 300);
        }
        EXPECT_EQ(StoredSignals(*first), expected) << c.condition.size();
        EXPECT_EQ(f.device.Of(PaintRecord::Rect).size(), expected.size());
    }
}

TEST(MarkRenderRouteRegion, FillsMarketMapColumnsAndPriceShapes)
{
    // Fill 100 outlines only, -1 fills solid, 2 hatches forward-diagonal.
    const std::pair<int, Qt::BrushStyle> fills[] = {
        {100, Qt::NoBrush}, {-1, Qt::SolidPattern}, {HS_FDIAGONAL, Qt::FDiagPattern}};
    for (const auto& [fill, style] : fills) {
        RouteBlock f(4);
        CObjectIndex* region = f.Region({0, 1, 0, 0}, 0, fill);
        f.Record();
        f.block().DrawFMRegion(region, 0);
        const QList<PaintRecord> rects = f.device.Of(PaintRecord::Rect);
        ASSERT_EQ(rects.size(), 1) << fill;
        EXPECT_EQ(rects[0].brush.style(), style) << fill;
    }

    // Three market-map columns: each band three times, a third of the block region apart.
    RouteBlock columns(4);
    for (int k = 0; k < 3; ++k)
        columns.pane.AddMarketMapInfo(tagMarketMapInfo{});
    CObjectIndex* band = columns.Region({0, 1, 0, 0}, 0, 100);
    CObjectElement* bandElement = band->GetObjElement(0);
    columns.Record();
    columns.block().DrawFMRegion(band, 0);
    const QList<PaintRecord> repeated = columns.device.Of(PaintRecord::Rect);
    ASSERT_EQ(repeated.size(), 3);
    EXPECT_EQ(repeated[1].rect.left() - repeated[0].rect.left(), 200);
    EXPECT_EQ(repeated[2].rect.left() - repeated[0].rect.left(), 400);
    EXPECT_EQ(bandElement->GetSignalSize(), 1) << "the band is stored once";

    // An ellipse around the prices (all 50 on the price range 0..100: row 60), 5 pixels
    // beyond them.
    RouteBlock shapes(4);
    CObjectIndex* ellipse = shapes.Region({0, 1, 1, 0}, 1, 100);
    CObjectElement* ring = ellipse->GetObjElement(0);
    shapes.Record();
    shapes.block().DrawFMRegion(ellipse, 0);
    ASSERT_EQ(shapes.device.Of(PaintRecord::Ellipse).size(), 1);
    EXPECT_LT(shapes.device.Of(PaintRecord::Ellipse)[0].pen.width(), 2) << "outline pens keep their width";
    EXPECT_EQ(StoredSignals(*ring),
              QList<CRect>{CRect(shapes.RegionLeft(1), IndicaMarksBlock::Row(50) - 5, shapes.RegionLeft(3),
                                 IndicaMarksBlock::Row(50) + 5)});

    // A solid ellipse's one-pixel solid pen is widened to 2.
    RouteBlock solid(4);
    CObjectIndex* filled = solid.Region({0, 1, 1, 0}, 1, -1);
    solid.Record();
    solid.block().DrawFMRegion(filled, 0);
    ASSERT_EQ(solid.device.Of(PaintRecord::Ellipse).size(), 1);
    EXPECT_EQ(solid.device.Of(PaintRecord::Ellipse)[0].pen.width(), 2);
}

TEST(MarkRenderRouteRegion, LabelsSkipOverlapsAndStayInsideTheBlock)
{
    RouteBlock f(16);
    // Regions at bars 0 and 2 (the second under the first label) and at the last bar.
    std::vector<double> condition(16, 0.0);
    condition[0] = condition[2] = condition[15] = 1;
    CObjectIndex* region = f.Region(condition, 0, 100, QStringLiteral("Long region"));
    region->SetIchimokuFiilBand(1);
    f.Record();
    f.block().DrawFMRegion(region, 1);
    const QList<PaintRecord> texts = f.device.Of(PaintRecord::Text);
    ASSERT_EQ(f.device.Texts(), (QStringList{region->GetObjLogicName(), region->GetObjLogicName()}));
    ASSERT_GT(texts[0].rect.width(), 3 * 10) << "the name covers the second region";
    ASSERT_LT(texts[0].rect.width(), 150);
    // The first label 2 pixels right of its band's left edge, above the block's bottom; the
    // last pulled in to end 2 pixels inside the block.
    EXPECT_EQ(texts[0].rect.left(), f.RegionLeft(0) + 2);
    EXPECT_LT(texts[0].rect.bottom(), f.block().m_rcBlock.bottom);
    EXPECT_EQ(texts[1].rect.top(), texts[0].rect.top());
    EXPECT_EQ(texts[1].rect.left() + texts[1].rect.width(), f.block().m_rcBlock.right - 2);
    // Selected: the three stored bands, then squares for the labelled regions only: two
    // 8-pixel squares on the edges of the 10-pixel first band, one box around the 9-pixel
    // last band.
    const QList<PaintRecord> rects = f.device.Of(PaintRecord::Rect);
    ASSERT_EQ(rects.size(), 3 + 2 + 1) << JoinedIndicaLines(DescribeIndicaRecords(f.Records()));
    EXPECT_EQ(rects[3].rect.left(), f.RegionLeft(0) - 4);
    EXPECT_EQ(rects[5].rect.left(), f.RegionLeft(15) - 1);
}

TEST(MarkRenderRouteFill, CrossingsSplitIntoTrianglesByBarWidth)
{
    struct Case {
        int pitch;
        std::vector<double> a, b;
        int polygons;
        int corners;
    };
    const Case cases[] = {
        // The second series falls under the first: split at any width.
        {10, {20, 80}, {80, 20}, 2, 3},
        {3, {20, 80}, {80, 20}, 2, 3},
        // The first falls under the second: split only on bars wider than 2 pixels.
        {10, {80, 20}, {20, 80}, 2, 3},
        {3, {80, 20}, {20, 80}, 1, 4},
        // No crossing: one quadrilateral.
        {10, {80, 70}, {20, 30}, 1, 4},
    };
    for (const Case& c : cases) {
        RouteBlock f(2, c.pitch);
        CObjectIndex* fill = f.Object(OBJECT_KIND_FILL, QStringLiteral("fill"));
        RouteBlock::Series(fill, c.a)->SetSubInfo2(-1);
        RouteBlock::Series(fill, c.b);
        f.Record();
        f.block().DrawFMFill(fill, 0);
        const QList<PaintRecord> polygons = f.device.Of(PaintRecord::Polygon);
        ASSERT_EQ(polygons.size(), c.polygons) << c.pitch << " " << c.a[0];
        for (const PaintRecord& p : polygons)
            EXPECT_EQ(p.points.size(), c.corners) << c.pitch << " " << c.a[0];
        if (c.polygons == 2) {
            // The triangles meet where the series cross, at 50 midway.
            EXPECT_EQ(polygons[0].points[1], polygons[1].points[0]);
            EXPECT_EQ(polygons[0].points[1].y(), IndicaMarksBlock::Row(50));
        }
    }
}

TEST(MarkRenderRouteFill, TrianglesPaintTheBandOnBothSidesOfTheCrossing)
{
    // Bars 20 pixels apart: the series cross at 50 midway; the band is wide at the bars and
    // narrows to nothing at the crossing.
    RouteBlock f(2, 20);
    CObjectIndex* fill = f.Object(OBJECT_KIND_FILL, QStringLiteral("fill"));
    RouteBlock::Series(fill, {20, 80}, kFillRouteRed)->SetSubInfo2(-1);
    RouteBlock::Series(fill, {80, 20});
    f.block().DrawFMFill(fill, 0);
    const int x0 = f.block().IndicaXCenter(0);
    const int x1 = f.block().IndicaXCenter(1);
    const int middle = (x0 + x1) / 2;
    EXPECT_EQ(f.canvas.At(x0 + 1, IndicaMarksBlock::Row(50)), kFillRouteRed);
    EXPECT_EQ(f.canvas.At(x1 - 1, IndicaMarksBlock::Row(50)), kFillRouteRed);
    EXPECT_EQ(f.canvas.At(x0 + 1, IndicaMarksBlock::Row(70)), kFillRouteRed);
    // Beside the crossing, above and below, nothing is filled.
    EXPECT_EQ(f.canvas.At(middle, IndicaMarksBlock::Row(75)), kFillRouteBlank);
    EXPECT_EQ(f.canvas.At(middle, IndicaMarksBlock::Row(25)), kFillRouteBlank);
}

TEST(MarkRenderRouteFill, GapsAtEmptyValuesAndTheShiftedEnd)
{
    // Every pair with an empty value on either side is left out.
    RouteBlock gaps(4);
    CObjectIndex* fill = gaps.Object(OBJECT_KIND_FILL, QStringLiteral("fill"));
    RouteBlock::Series(fill, {20, DBL_MAX, 30, 40});
    RouteBlock::Series(fill, {60, 60, 60, 60});
    gaps.Record();
    gaps.block().DrawFMFill(fill, 0);
    const QList<PaintRecord> drawn = gaps.device.Of(PaintRecord::Polygon);
    ASSERT_EQ(drawn.size(), 1);
    EXPECT_EQ(drawn[0].points[0].x(), gaps.block().IndicaXCenter(2));

    // The last pair ends at the last visible bar plus the shift, where the series go on.
    RouteBlock shifted(3);
    shifted.pane.SetShiftXSize(2);
    CObjectIndex* ahead = shifted.Object(OBJECT_KIND_FILL, QStringLiteral("fill"));
    RouteBlock::Series(ahead, {20, 20, 20, 20, 20, 20});
    RouteBlock::Series(ahead, {60, 60, 60, 60, 60, 60});
    shifted.Record();
    shifted.block().DrawFMFill(ahead, 0);
    const QList<PaintRecord> bands = shifted.device.Of(PaintRecord::Polygon);
    ASSERT_EQ(bands.size(), 4);
    EXPECT_EQ(bands[3].points[1].x(), shifted.block().IndicaXCenter(4));

    // A hidden side draws nothing.
    RouteBlock hidden(3);
    CObjectIndex* none = hidden.Object(OBJECT_KIND_FILL, QStringLiteral("fill"));
    RouteBlock::Series(none, {20, 20, 20});
    RouteBlock::Series(none, {60, 60, 60})->SetLineStyle(PS_NULL);
    hidden.Record();
    hidden.block().DrawFMFill(none, 1);
    EXPECT_TRUE(hidden.Records().isEmpty());
}

TEST(MarkRenderRouteOptimize, ElementsAndEntryExitPairsByFrequency)
{
    struct Case {
        int frequency;
        QStringList steps;
    };
    const Case cases[] = {
        {0, {"DrawOptSignal(#1,0,1,3)", "DrawOptSignal(#1,1,1,3)", "DrawOptEnterExitLine(#1,0,1)"}},
        {1, {"DrawOptSignal(#1,2,1,3)", "DrawOptSignal(#1,3,1,3)", "DrawOptEnterExitLine(#1,2,3)"}},
        {2,
         {"DrawOptSignal(#1,0,1,3)", "DrawOptSignal(#1,1,1,3)", "DrawOptSignal(#1,2,1,3)", "DrawOptSignal(#1,3,1,3)",
          "DrawOptEnterExitLine(#1,0,1)", "DrawOptEnterExitLine(#1,2,3)"}},
    };
    for (const Case& c : cases) {
        RouteBlock f(3);
        CObjectIndex* strategy = f.Object(OBJECT_KIND_STRATEGY, QStringLiteral("strategy"), YSCALE_ANY);
        strategy->SetObjFrequncy(c.frequency);
        for (int e = 0; e < 4; ++e)
            RouteBlock::Series(strategy, {1, 0, 1});
        QStringList steps;
        f.block().m_fnDrawTrace = [&steps](const QString& step) { steps << step; };
        f.block().DrawFMOptimize(strategy, 1, 3);
        EXPECT_EQ(steps, c.steps) << c.frequency;
    }

    // On a scale of its own: lines and oscillator bars by the element's draw type; hidden
    // elements and other draw types draw nothing.
    RouteBlock own(3);
    CObjectIndex* scaled = own.Object(OBJECT_KIND_STRATEGY, QStringLiteral("strategy"));
    scaled->SetOptEnterExitLine(0);
    RouteBlock::Series(scaled, {1, 2, 3})->SetElmIndicaType(0);
    RouteBlock::Series(scaled, {1, 2, 3})->SetElmIndicaType(2);
    RouteBlock::Series(scaled, {1, 2, 3})->SetElmIndicaType(1);
    CObjectElement* hidden = RouteBlock::Series(scaled, {1, 2, 3});
    hidden->SetElmIndicaType(0);
    hidden->SetLineStyle(PS_NULL);
    QStringList steps;
    own.block().m_fnDrawTrace = [&steps](const QString& step) { steps << step; };
    own.block().DrawFMOptimize(scaled, 0, 0);
    EXPECT_EQ(steps, (QStringList{"DrawIndicaLine(#1,0,0,0)", "DrawIndicaOSCBar(#1,1,0)"}));

    // A strategy with one pair of elements draws only the pair it has.
    RouteBlock pairOnly(3);
    CObjectIndex* two = pairOnly.Object(OBJECT_KIND_STRATEGY, QStringLiteral("strategy"), YSCALE_ANY);
    two->SetObjFrequncy(2);
    RouteBlock::Series(two, {1, 0, 1});
    RouteBlock::Series(two, {0, 1, 0});
    QStringList pairSteps;
    pairOnly.block().m_fnDrawTrace = [&pairSteps](const QString& step) { pairSteps << step; };
    pairOnly.block().DrawFMOptimize(two, 0, 0);
    EXPECT_EQ(pairSteps, (QStringList{"DrawOptSignal(#1,0,0,0)", "DrawOptSignal(#1,1,0,0)",
                                      "DrawOptEnterExitLine(#1,0,1)"}));

    // Without data nothing is routed.
    steps.clear();
    own.pane.SetPacketFullSize(0);
    own.block().DrawFMOptimize(scaled, 0, 0);
    EXPECT_TRUE(steps.isEmpty());
}

TEST(MarkRenderRoutePattern, CategorySixDrawsLinesOthersMarks)
{
    struct Case {
        int category;
        double max, min;
        QStringList steps;
    };
    const Case cases[] = {
        {6, 100, 0, {"DrawPatternLines(#1,0,1)"}},
        {2, 100, 0, {"DrawPatternMarks(#1,0,1,4)"}},
        // A flat price range draws nothing.
        {2, 50, 50, {}},
    };
    for (const Case& c : cases) {
        RouteBlock f(3);
        CObjectIndex* pattern = f.Object(OBJECT_KIND_PATTERN, QStringLiteral("pattern"));
        pattern->SetObjPatternType(ENPatternCateType(c.category));
        RouteBlock::Series(pattern, {1, 0, 1});
        RouteBlock::Series(pattern, {1, 0, 1})->SetLineStyle(PS_NULL);
        f.block().m_dPriceYMax = c.max;
        f.block().m_dPriceYMin = c.min;
        QStringList steps;
        f.block().m_fnDrawTrace = [&steps](const QString& step) { steps << step; };
        f.block().DrawFMPattern(pattern, 1, 4);
        EXPECT_EQ(steps, c.steps) << c.category;
    }
}

} // namespace
