// Stacked bars, upward per visible bar and rightward per record, the horizontal stick and
// two-side bars and the waterfall: where their rectangles go, what is left out, the labels
// that fit, and one picture of each.
#include "StackStylesFixture.h"

#include "BuildPaths.h"
#include "GoldenImage.h"
#include "PaintSupport.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The pixel row of value v on the fixture's 0..100 scale.
int ValueRow(double v)
{
    return 110 - int(v);
}

QString GdiSpan(int left, int top, int right, int bottom)
{
    return QStringLiteral("%1,%2-%3,%4").arg(left).arg(top).arg(right).arg(bottom);
}

TEST(GraphStylesStacksVertical, ItemsStackFromTheBottomUpToTheirSum)
{
    struct Case {
        const char* name;
        StackStyleBlock::Row items;
        QStringList spans; // rows of the segments, bottom first
        const char* sum;
    };
    const Case cases[] = {
        {"10, 20 and 5 reach 10, 30 and 35",
         {10, 20, 5, 0},
         {GdiSpan(10, ValueRow(10), 40, ValueRow(0)), GdiSpan(10, ValueRow(30), 40, ValueRow(10)), GdiSpan(10, ValueRow(35), 40, ValueRow(30))},
         "35"},
        {"an empty item adds nothing and ends nothing",
         {10, DBL_MAX, 5, 0},
         {GdiSpan(10, ValueRow(10), 40, ValueRow(0)), GdiSpan(10, ValueRow(15), 40, ValueRow(10))},
         "15"},
        {"a sum leaving the block: the segment above it is left out, the sum label stays on the last drawn",
         {60, 30, 40, 0},
         {GdiSpan(10, ValueRow(60), 40, ValueRow(0)), GdiSpan(10, ValueRow(90), 40, ValueRow(60))},
         "130"},
    };
    for (const Case& c : cases) {
        StackStyleBlock f({c.items}, 30);
        f.pane.SetShowLabelText(1);
        f.Record();
        ASSERT_EQ(f.block().CalcXWidth(0), 30.0);
        f.block().DrawStackBarChart(f.price, 0);
        EXPECT_EQ(f.Rects(), c.spans) << c.name;
        EXPECT_EQ(f.Texts(), QStringList{QString::fromLatin1(c.sum)}) << c.name;
        // The sum label stands just above the top segment drawn.
        const QList<PaintRecord> texts = f.device.Of(PaintRecord::Text);
        ASSERT_EQ(texts.size(), 1) << c.name;
        const int topDrawn = f.device.Of(PaintRecord::Rect).last().rect.top();
        EXPECT_LE(texts[0].rect.bottom(), topDrawn) << c.name;
        EXPECT_GE(texts[0].rect.bottom(), topDrawn - 3) << c.name;
    }
}

TEST(GraphStylesStacksVertical, ItemLabelsOnlyWhereTheyFitAndEachItemInItsColours)
{
    // 40-pixel bars: the 50 of the first item fits inside its segment, the 2 of the second
    // (two pixels high) does not.
    {
        StackStyleBlock f({{50, 2, DBL_MAX, 0}}, 40);
        f.pane.SetShowSubLabelText(1);
        f.Record();
        f.block().DrawStackBarChart(f.price, 0);
        EXPECT_EQ(f.Texts(), QStringList{QStringLiteral("50")});
    }
    // One-pixel bars: no item label at all.
    {
        std::vector<StackStyleBlock::Row> rows(100, StackStyleBlock::Row{50, 20, 10, 0});
        StackStyleBlock f(rows, 1);
        f.pane.SetShowSubLabelText(1);
        f.Record();
        f.block().DrawStackBarChart(f.price, 0);
        EXPECT_TRUE(f.Texts().isEmpty());
    }
    // Every segment in its item's colours.
    StackStyleBlock f({{30, 20, 10, 0}});
    f.block().DrawStackBarChart(f.price, 0);
    EXPECT_EQ(f.canvas.At(20, ValueRow(15)), kStackItemColours[0]);
    EXPECT_EQ(f.canvas.At(20, ValueRow(40)), kStackItemColours[1]);
    EXPECT_EQ(f.canvas.At(20, ValueRow(55)), kStackItemColours[2]);
    EXPECT_EQ(f.canvas.At(20, ValueRow(65)), kWhite);
}

TEST(GraphStylesStacksHorizontal, RowsStackRightwardAndTinyItemsVanish)
{
    // Two records share the block's height from the top: rows 10..60 and 60..110, less the
    // margin of 1; 100 pixels stand for the maximum 100.
    StackStyleBlock f({{10, 0.0009, 20, 0}, {50, 25, DBL_MAX, 0}}, 50);
    f.pane.SetShowLabelText(1);
    f.Record();
    f.block().DrawHorzStackBarChart(f.price, 0);
    EXPECT_EQ(f.Rects(), (QStringList{GdiSpan(10, 11, 20, 59), GdiSpan(20, 11, 40, 59), GdiSpan(10, 61, 60, 109),
                                      GdiSpan(60, 61, 85, 109)}))
        << "0.0009 draws nothing and the next item starts where the 10 ended";
    EXPECT_EQ(f.Texts(), (QStringList{QStringLiteral("30 "), QStringLiteral("75 ")}));
}

TEST(GraphStylesStacksHorizontal, LengthsWithoutAMeasureOrFarBeyondIt)
{
    // Lengths are shares of the range's maximum: a maximum of 0 gives no length to draw.
    StackStyleBlock f({{10, 20, 5, 0}}, 50);
    f.block().m_dPriceYMax = 0;
    f.block().m_dPriceYMin = -50;
    f.Record();
    f.block().DrawHorzStackBarChart(f.price, 0);
    EXPECT_TRUE(f.Records().isEmpty()) << f.Rects().join(QStringLiteral("; ")).toStdString();

    // An item ten billion times the maximum runs far out to the right, still from the left edge.
    StackStyleBlock far({{1e12, DBL_MAX, DBL_MAX, 0}}, 50);
    far.Record();
    far.block().DrawHorzStackBarChart(far.price, 0);
    const QList<PaintRecord> rects = far.device.Of(PaintRecord::Rect);
    ASSERT_EQ(rects.size(), 1);
    EXPECT_EQ(rects[0].rect.left(), 10);
    EXPECT_GT(rects[0].rect.right(), 110);
}

TEST(GraphStylesStacksHorizontal, ItemLabelsInsideOrBesideTheirSegment)
{
    // A wide 60 keeps its label inside, right-aligned two pixels from its end; a narrow 5
    // is too small for one.
    StackStyleBlock f({{60, 5, DBL_MAX, 0}}, 100);
    f.pane.SetShowSubLabelText(1);
    f.Record();
    f.block().DrawHorzStackBarChart(f.price, 0);
    const QList<PaintRecord> texts = f.device.Of(PaintRecord::Text);
    ASSERT_EQ(texts.size(), 1);
    EXPECT_EQ(texts[0].text, QStringLiteral("60 "));
    EXPECT_LE(texts[0].rect.right(), 10 + 60 - 2);
}

// Four records: closes 10, 20, 40, 20 on a band range 10..40, so each band is a quarter of
// the block; the longest close spans the block's 100 pixels.
TEST(GraphStylesStacksHorzStick, OneBandPerRecordFromTheLeftEdge)
{
    const std::vector<StackStyleBlock::Row> rows{{0, 0, 0, 10}, {0, 0, 0, 20}, {0, 0, 0, 40}, {0, 0, 0, 20}};
    {
        StackStyleBlock f(rows, 25);
        f.element->SetOffInSideFill(1);
        f.pane.SetBongMargin(2);
        f.Record();
        f.block().DrawHorzStickBarChart(f.price, 0);
        EXPECT_EQ(f.Rects(), (QStringList{GdiSpan(12, 12, 35, 33), GdiSpan(12, 37, 60, 58), GdiSpan(12, 62, 110, 83),
                                          GdiSpan(12, 87, 60, 108)}))
            << "record 0 at the top, each bar its band less 2 pixels above and below";
    }
    {
        // Bottom up: record 0 takes the lowest band; after a missing close nothing more.
        StackStyleBlock f({{0, 0, 0, 10}, {0, 0, 0, 20}, {0, 0, 0, DBL_MAX}, {0, 0, 0, 40}}, 25);
        f.pane.Set3DHorzDepthUpDn(0);
        f.pane.SetBongMargin(2);
        f.Record();
        f.block().DrawHorzStickBarChart(f.price, 0);
        EXPECT_EQ(f.Rects(), (QStringList{GdiSpan(12, 87, 35, 108), GdiSpan(12, 62, 60, 83)}));
    }
    {
        // Without a close above zero the lengths have no measure: nothing is drawn.
        StackStyleBlock f({{0, 0, 0, -10}, {0, 0, 0, 0}}, 25);
        f.Record();
        f.block().DrawHorzStickBarChart(f.price, 0);
        EXPECT_TRUE(f.Records().isEmpty()) << f.Rects().join(QStringLiteral("; ")).toStdString();
    }
}

TEST(GraphStylesStacksHorzStick, ThinBarsAreLinesAndFacesOnlyOnTallBars)
{
    {
        // Closes 10, 20, 30 and 50: bands of a quarter of the block's height, 25 pixels, or 24
        // in a block 96 high; the margin takes what is left of a bar.
        struct Case {
            int height, margin;
            int rects, lines;
        };
        for (const Case& c : {Case{100, 11, 4, 0}, Case{96, 11, 0, 8}, Case{100, 12, 0, 8}, Case{96, 12, 0, 4}}) {
            StackStyleBlock f({{0, 0, 0, 10}, {0, 0, 0, 20}, {0, 0, 0, 30}, {0, 0, 0, 50}}, 25);
            f.block().m_rcBlock.bottom = 10 + c.height;
            f.pane.SetBongMargin(c.margin);
            f.Record();
            f.block().DrawHorzStickBarChart(f.price, 0);
            EXPECT_EQ(f.Rects().size(), c.rects) << c.height << " " << c.margin;
            EXPECT_EQ(f.Lines().size(), c.lines) << c.height << " " << c.margin;
        }
    }
    {
        // Faces (4, 3) hanging below: bars 21 pixels high get a side and an end face; bars of
        // at most 5 pixels (12 records: bands of 8 or 9 pixels less the margins) get none.
        for (auto [records, faces] : {std::pair{4, 8}, {12, 0}}) {
            std::vector<StackStyleBlock::Row> rows;
            for (int i = 0; i < records; ++i)
                rows.push_back({0, 0, 0, 10.0 + i});
            StackStyleBlock f(rows, 100 / records);
            f.pane.Set3DHorzDepthUpDn(0);
            f.pane.SetBongMargin(2);
            f.block().m_n3DDepthX = 4;
            f.block().m_n3DDepthY = 3;
            f.Record();
            f.block().DrawHorzStickBarChart(f.price, 0);
            EXPECT_EQ(f.device.Of(PaintRecord::Polygon).size(), faces) << records;
        }
    }
}

TEST(GraphStylesStacksHorzStick, LabelsMoveOutsideWhenTheyDoNotFit)
{
    StackStyleBlock f({{0, 0, 0, 100}, {0, 0, 0, 2}}, 50);
    f.pane.SetShowLabelText(1);
    f.Record();
    f.block().DrawHorzStickBarChart(f.price, 0);
    const QList<PaintRecord> texts = f.device.Of(PaintRecord::Text);
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts[0].text, QStringLiteral("100 "));
    EXPECT_LT(texts[0].rect.right(), 110) << "inside the long bar, right-aligned";
    EXPECT_EQ(texts[1].text, QStringLiteral("2 "));
    EXPECT_GE(texts[1].rect.left(), 10 + 2 + 2) << "right of the short bar";
}

TEST(GraphStylesStacksHorzTwoSide, HighsRightAndLowsLeftOfTheBase)
{
    // The base 0 in the block's middle (x 60); the largest high and the lowest low reach
    // half the block each way.
    StackStyleBlock f({{0, 40, -20, 0}, {0, 20, -40, 0}}, 50);
    f.block().m_dPriceYMax = 40;
    f.block().m_dPriceYMin = -40;
    f.Record();
    f.block().DrawHorzTwoSideBarChart(f.price, 0);
    EXPECT_EQ(f.Rects(), (QStringList{GdiSpan(60, 11, 110, 59), GdiSpan(60, 61, 85, 109), GdiSpan(35, 11, 60, 59),
                                      GdiSpan(10, 61, 60, 109)}));

    // Highs none above the base: that side has no extent and is left out, the lows stay.
    StackStyleBlock g({{0, -5, -20, 0}, {0, -2, -40, 0}}, 50);
    g.block().m_dPriceYMax = 40;
    g.block().m_dPriceYMin = -40;
    g.Record();
    g.block().DrawHorzTwoSideBarChart(g.price, 0);
    EXPECT_EQ(g.Rects(), (QStringList{GdiSpan(35, 11, 60, 59), GdiSpan(10, 61, 60, 109)}));

    // No high to scale by: the lows have no measure either and nothing is drawn.
    StackStyleBlock h({{0, 0, -20, 0}, {0, DBL_MAX, -40, 0}}, 50);
    h.block().m_dPriceYMax = 40;
    h.block().m_dPriceYMin = -40;
    h.Record();
    h.block().DrawHorzTwoSideBarChart(h.price, 0);
    EXPECT_TRUE(h.Records().isEmpty()) << h.Lines().join(QStringLiteral("; ")).toStdString();
}

TEST(GraphStylesStacksWaterfall, LevelsFallFromTotalToTotal)
{
    struct Case {
        const char* name;
        std::array<double, 4> values;
        QStringList spans;
    };
    const Case cases[] = {
        {"100, 30, 20 and the total 50",
         {100, 30, 20, 50},
         {GdiSpan(10, ValueRow(100), 35, ValueRow(0)), GdiSpan(36, ValueRow(100), 60, ValueRow(70)), GdiSpan(61, ValueRow(70), 85, ValueRow(50)),
          GdiSpan(86, ValueRow(50), 110, ValueRow(0))}},
        {"a negative value lowers the level by its size",
         {100, -30, 20, 50},
         {GdiSpan(10, ValueRow(100), 35, ValueRow(0)), GdiSpan(36, ValueRow(100), 60, ValueRow(70)), GdiSpan(61, ValueRow(70), 85, ValueRow(50)),
          GdiSpan(86, ValueRow(50), 110, ValueRow(0))}},
    };
    for (const Case& c : cases) {
        StackStyleBlock f({{c.values[0], 0, 0, 0}, {c.values[1], 0, 0, 0}, {c.values[2], 0, 0, 0}, {c.values[3], 0, 0, 0}},
                     25);
        f.pane.SetGroupDataCount(1);
        for (const char* x : {"A", "B", "C", "Total"})
            f.pane.AddUserXDTString(QString::fromLatin1(x));
        f.pane.AddUserYDTString(QStringLiteral("Total"));
        f.Record();
        f.block().DrawWaterfallChart(f.price, 0);
        EXPECT_EQ(f.Rects(), c.spans) << c.name;
    }

    // A level below the scale: that bar is left out, and so is the total rising from it; the
    // level moves on all the same, so the last bar falls from the total's 50.
    StackStyleBlock f({{100, 0, 0, 0}, {130, 0, 0, 0}, {50, 0, 0, 0}, {20, 0, 0, 0}}, 25);
    f.pane.SetGroupDataCount(1);
    for (const char* x : {"A", "B", "Total", "C"})
        f.pane.AddUserXDTString(QString::fromLatin1(x));
    f.pane.AddUserYDTString(QStringLiteral("Total"));
    f.Record();
    f.block().DrawWaterfallChart(f.price, 0);
    EXPECT_EQ(f.Rects(), (QStringList{GdiSpan(10, ValueRow(100), 35, ValueRow(0)), GdiSpan(86, ValueRow(50), 110, ValueRow(30))}));
}

TEST(GraphStylesStacksWaterfall, FurtherSeriesNarrowerAndCentredWithoutLabels)
{
    // Two series at the ratio 0.4 of 25-pixel bars: the second loses 10 pixels and moves 5.
    StackStyleBlock f({{100, 80, 0, 0}, {30, 20, 0, 0}}, 25);
    f.pane.SetGroupDataCount(2);
    f.pane.SetBongSubMarginRatio(0.4);
    f.pane.SetShowLabelText(1);
    f.pane.SetShowSubLabelText(1);
    f.Record();
    f.block().DrawWaterfallChart(f.price, 0);
    EXPECT_EQ(f.Rects(), (QStringList{GdiSpan(10, ValueRow(100), 35, ValueRow(0)), GdiSpan(36, ValueRow(100), 60, ValueRow(70)),
                                      GdiSpan(15, ValueRow(80), 30, ValueRow(0)), GdiSpan(40, ValueRow(80), 55, ValueRow(60))}));
    EXPECT_TRUE(f.Texts().isEmpty()) << "two series carry no labels";

    // One series: the value inside each bar but the totals (the first bar is none) and the
    // level above every bar, but a label wider than the bar is left out.
    StackStyleBlock one({{100, 0, 0, 0}, {30, 0, 0, 0}}, 25);
    one.pane.SetGroupDataCount(1);
    one.pane.SetShowLabelText(1);
    one.pane.SetShowSubLabelText(1);
    one.Record();
    one.block().DrawWaterfallChart(one.price, 0);
    EXPECT_EQ(one.Texts(),
              (QStringList{QStringLiteral("100"), QStringLiteral("100"), QStringLiteral("30"), QStringLiteral("70")}));
    StackStyleBlock narrow({{100000, 0, 0, 0}, {30000, 0, 0, 0}}, 25);
    narrow.block().m_dPriceYMax = 100000;
    narrow.pane.SetGroupDataCount(1);
    narrow.pane.SetShowLabelText(1);
    narrow.Record();
    narrow.block().DrawWaterfallChart(narrow.price, 0);
    EXPECT_TRUE(narrow.Texts().isEmpty()) << narrow.Texts().join(QStringLiteral("|")).toStdString();
}

// One picture per style, without text: stacks with gradients, horizontal stacks, horizontal
// sticks with 3D faces, horizontal two-side bars and a waterfall with a subtotal.
TEST(GraphStylesStacksGolden, EveryStyleAgainstItsPicture)
{
    struct Case {
        const char* file;
        std::vector<StackStyleBlock::Row> rows;
        int pitch;
        void (CDrawBlock::*draw)(CObjectIndex*, int);
        int tolerance; // gradients and faces may differ by a shade
        std::function<void(StackStyleBlock&)> setup;
    };
    const Case cases[] = {
        {"golden/StackBars.png",
         {{20, 30, 10, 0}, {40, 10, 25, 0}, {5, 50, 30, 0}, {30, 30, 30, 0}},
         15,
         &CDrawBlock::DrawStackBarChart,
         8,
         [](StackStyleBlock& f) {
             f.element->SetShowGradient(1);
             f.pane.SetGradientType(1);
             for (int i = 0; i < 3; ++i) {
                 f.pane.SetGradient_ToPos(0, i);
                 f.pane.SetGradient_To(0xFFFFFF, i);
             }
         }},
        {"golden/HorzStackBars.png",
         {{20, 30, 10, 0}, {40, 10, 25, 0}, {5, 50, 30, 0}},
         30,
         &CDrawBlock::DrawHorzStackBarChart,
         0,
         [](StackStyleBlock&) {}},
        {"golden/HorzStickBars.png",
         {{0, 0, 0, 30}, {0, 0, 0, 80}, {0, 0, 0, 55}},
         30,
         &CDrawBlock::DrawHorzStickBarChart,
         8,
         [](StackStyleBlock& f) {
             f.element->SetOffOutSideColor(0x404040);
             f.element->SetOffInSideColor(0x2080E0);
             f.element->SetOffInSideFill(1);
             f.pane.Set3DHorzDepthUpDn(0);
             f.block().m_n3DDepthX = 4;
             f.block().m_n3DDepthY = 3;
         }},
        {"golden/HorzTwoSideBars.png",
         {{0, 40, -20, 0}, {0, 25, -40, 0}, {0, 10, -5, 0}},
         30,
         &CDrawBlock::DrawHorzTwoSideBarChart,
         0,
         [](StackStyleBlock& f) {
             f.block().m_dPriceYMax = 40;
             f.block().m_dPriceYMin = -40;
         }},
        {"golden/Waterfall.png",
         {{100, 0, 0, 0}, {30, 0, 0, 0}, {25, 0, 0, 0}, {45, 0, 0, 0}, {20, 0, 0, 0}},
         18,
         &CDrawBlock::DrawWaterfallChart,
         0,
         [](StackStyleBlock& f) {
             f.pane.SetGroupDataCount(1);
             for (const char* x : {"A", "B", "C", "Sub", "D"})
                 f.pane.AddUserXDTString(QString::fromLatin1(x));
             f.pane.AddUserYDTString(QStringLiteral("Sub"));
         }},
    };
    for (const Case& c : cases) {
        StackStyleBlock f(c.rows, c.pitch);
        f.pane.SetBongMargin(2);
        c.setup(f);
        (f.block().*c.draw)(f.price, 0);
        EXPECT_EQ(GoldenMismatch(f.canvas.Done(), SourceFile(QString::fromLatin1(c.file)), c.tolerance), QString())
            << c.file;
    }
}

} // namespace
