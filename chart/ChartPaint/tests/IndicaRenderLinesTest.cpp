// Indicator lines: the points they join, where they break and end, on the recording device.
#include "IndicaPaintFixture.h"

#include <gtest/gtest.h>

namespace {

QStringList LineSegments(std::initializer_list<QLine> lines)
{
    QStringList list;
    for (const QLine& l : lines)
        list << QStringLiteral("line (%1,%2)-(%3,%4)").arg(l.x1()).arg(l.y1()).arg(l.x2()).arg(l.y2());
    return list;
}

} // namespace

TEST(IndicaRenderLines, BreaksAtEmptyValuesAndRunsFlatThroughTheMiddle)
{
    IndicaBlock f(5);
    CObjectElement* elm = f.Element({50, 60, kNoValue, 70, 80});
    f.block().DrawIndicaLine(f.object, elm, 0, 0);
    EXPECT_EQ(f.Lines(), LineSegments({{5, 60, 15, 50}, {35, 40, 45, 30}}));

    // Equal values after the first segment keep the row; a flat range lies on the middle.
    IndicaBlock flat(4);
    flat.object->SetObjMaxValue(50);
    flat.object->SetObjMinValue(50);
    CObjectElement* level = flat.Element({50, 50, 50, 50});
    flat.block().DrawIndicaLine(flat.object, level, 0, 0);
    EXPECT_EQ(flat.Lines(), LineSegments({{5, 60, 15, 60}, {15, 60, 25, 60}, {25, 60, 35, 60}}));

    // An unset range or a missing series draws nothing.
    IndicaBlock unset(3);
    unset.object->SetObjMaxValue(CHART_UNSET_MAXIMUM);
    unset.block().DrawIndicaLine(unset.object, unset.Element({10, 20, 30}), 0, 0);
    EXPECT_TRUE(unset.Lines().isEmpty());
}

// A series shifted forward runs past the last bar at the bar width; the Ichimoku lagging
// span ends p - 1 bars before the others, p its last parameter.
TEST(IndicaRenderLines, ShiftedSeriesAndTheLaggingSpanEnd)
{
    IndicaBlock f(4);
    CObjectElement* elm = f.Element({10, 20, 30, 40, 50, 60});
    elm->GetElementPacket()->SetShiftXSize(2);
    f.block().DrawIndicaLine(f.object, elm, 0, 0);
    ASSERT_EQ(f.Lines().size(), 5);
    EXPECT_EQ(f.Lines().last(), LineSegments({{45, 60, 55, 50}}).first()) << "bar 5 lies at 5 + 5 * 10";

    const struct {
        int params;
        double last;
        int segments;
    } cases[] = {{1, 3, 7}, {2, 26, 0}, {0, 0, 10}, {1000, kNoValue, 10}};
    for (const auto& c : cases) {
        IndicaBlock ichimoku(10);
        ichimoku.object->SetObjLogicName(QStringLiteral("일목균형지표"));
        CObjectElement* other = ichimoku.Element(std::vector<double>(10, 40));
        CObjectElement* lagging = ichimoku.Element(std::vector<double>(12, 50));
        lagging->SetLogicFormular(QStringLiteral("IchimokuChikou(close, 26)"));
        // A count past the parameter list reads no parameter: the span ends as without one.
        ichimoku.object->SetLogicVarCount(c.params);
        if (c.params > 0 && c.last != kNoValue) {
            tagFuctionParam param;
            param.dValue = c.last;
            ichimoku.object->SetLogicFuncParam(c.params - 1, param);
        }
        ichimoku.block().DrawIndicaLine(ichimoku.object, lagging, 0, 0);
        EXPECT_EQ(ichimoku.Lines().size(), c.segments) << c.params << " parameters, the last " << c.last;
        ichimoku.Clear();
        ichimoku.block().DrawIndicaLine(ichimoku.object, other, 0, 0);
        EXPECT_EQ(ichimoku.Lines().size(), 9) << "the other lines reach the last bar";
    }
}

// Bars of 0.05 pixel: a step of one pixel on the same column draws nothing, two pixels do.
TEST(IndicaRenderLines, DenseBarsDrawOnlyStepsThatShow)
{
    IndicaBlock f(40, 0.05);
    f.block().m_rcBlock = CRect(0, 10, 2, 110);
    std::vector<double> values(40, 50);
    values[1] = 51;
    values[3] = 52;
    CObjectElement* elm = f.Element(values);
    f.block().DrawIndicaLine(f.object, elm, 0, 0);
    // 51 back to 50 stays on the column; 50 to 52 and back are two-pixel steps; the line
    // moves on to the next column at bar 20.
    EXPECT_EQ(f.Lines(), LineSegments({{0, 60, 0, 59}, {0, 59, 0, 58}, {0, 58, 0, 60}, {0, 60, 1, 60}}));
}

// In the XY layout a bar is placed by its volume; a bar without one is passed over with the
// pen down, the line running on from the last point drawn.
TEST(IndicaRenderLines, XYLayoutByVolumeKeepsThePenDownOverBarsWithoutOne)
{
    IndicaBlock f(5);
    f.pane.SetXAxisDataFormat(200);
    f.block().m_bHasPrice = 1;
    f.block().m_dPriceVolMax = 50;
    f.block().m_dPriceVolMin = 0;
    CPacketMemory* main = f.pane.GetPacket(0);
    const double volumes[] = {10, 20, kNoValue, 30, 40};
    for (int i = 0; i < 5; ++i)
        main->SetValue(PDT_VOLUME, i, volumes[i]);
    CObjectElement* elm = f.Element({10, 20, 30, 40, 50});
    f.block().DrawIndicaLine(f.object, elm, 1, 0);
    // Block 50 pixels wide: volume v lies at x = v. Bar 3 has no segment of its own (the one
    // from bar 2 has no volume at its start), so the line runs from bar 1 to bar 4.
    EXPECT_EQ(f.Lines(), LineSegments({{10, 100, 20, 90}, {20, 90, 40, 60}}));
    EXPECT_TRUE(f.Rects().isEmpty()) << "never drawn selected";
}

TEST(IndicaRenderLines, SelectedLinesAreWiderAndMarked)
{
    IndicaBlock f(10);
    CObjectElement* elm = f.Element(std::vector<double>(10, 50));
    elm->SetLineWeight(2);
    f.block().DrawIndicaLine(f.object, elm, 1, 0);
    const QList<PaintRecord> lines = f.device.Of(PaintRecord::Line);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first().pen.width(), 3);
    EXPECT_EQ(lines.first().pen.color(), QColor(255, 0, 0)) << "colour 0x0000FF is red";
    // Ten bars in view: a square every 5th bar, half size 6 at a width of 10, filled
    // without an outline from x - 6 to x + 6.
    EXPECT_EQ(f.Rects(), QStringList({QStringLiteral("rect (-1,54 12x12)"), QStringLiteral("rect (49,54 12x12)")}));
}
