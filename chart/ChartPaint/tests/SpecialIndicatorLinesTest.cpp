// The indicator lines, steps and point marks of a special-chart block: the value ranges
// they are drawn against, gaps, the Ichimoku lagging line, the selection squares, the widths
// of 1, 2 and 5 pixels and an inverted scale, and renderers handed too little to draw.
#include "SpecialIndicaFixture.h"

#include "PaintSupport.h"

#include <gtest/gtest.h>

namespace {

// The ranges of the renderers: bars, dots, areas and steps by the Y-scale type and the scale
// mode; lines and period candles by the Y-scale type and the compare base.
TEST(SpecialIndicatorLines, RangesFollowTheScaleTypeAndTheCompareBase)
{
    SpecialIndicaBlock f;
    CCalcBlock& b = *f.block;
    b.m_dYMax = 90, b.m_dYMin = 10;
    b.m_dLeftYMax = 80, b.m_dLeftYMin = 20;
    b.m_dCalcMax = 70, b.m_dCalcMin = 30;
    b.m_dIndMax = 60, b.m_dIndMin = 40;
    CObjectElement* elm = f.Element({5, 95, 50});
    double cachedMax = 0, cachedMin = 0;
    elm->GetElementPacket()->GetMaxMinValue(0, -1, PDT_CLOSE, cachedMax, cachedMin, 1, 0);

    struct Case {
        int scale, scaleMode;
        double expectedMax, expectedMin;
    };
    for (const Case& c : {Case{0, 0, 90, 10}, Case{1, 3, 80, 20}, Case{2, 2, 70, 30}, Case{2, 3, 70, 30},
                          Case{2, 0, 100, 0}}) {
        f.object->SetObjYScaleType(ENObjectYScaleType(c.scale));
        b.m_nYScaleMode = c.scaleMode;
        double max = 0, min = 0;
        EXPECT_TRUE(b.GetIndicaValueRange(f.object, max, min)) << c.scale << "/" << c.scaleMode;
        EXPECT_EQ(max, c.expectedMax) << c.scale << "/" << c.scaleMode;
        EXPECT_EQ(min, c.expectedMin) << c.scale << "/" << c.scaleMode;
    }
    b.m_nYScaleMode = 0;
    double max = 0, min = 0;
    // Scale 4 widens by the other objects of scale 4 with the same logic name.
    f.object->SetObjYScaleType(YSCALE_COMPARE);
    auto* same = new CObjectIndex(OBJECT_KIND_INDICATOR, YSCALE_COMPARE, QStringLiteral("지표"));
    same->SetObjMaxValue(150);
    same->SetObjMinValue(-10);
    auto* other = new CObjectIndex(OBJECT_KIND_INDICATOR, YSCALE_COMPARE, QStringLiteral("다른지표"));
    other->SetObjMaxValue(500);
    other->SetObjMinValue(-500);
    b.AddChartObject(same);
    b.AddChartObject(other);
    EXPECT_TRUE(b.GetIndicaValueRange(f.object, max, min));
    EXPECT_EQ(max, 150);
    EXPECT_EQ(min, -10);
    f.object->SetObjYScaleType(YSCALE_LOGIC);
    f.object->SetObjMaxValue(CHART_UNSET_MAXIMUM);
    EXPECT_FALSE(b.GetIndicaValueRange(f.object, max, min)) << "an unset maximum draws nothing";
    f.object->SetObjMaxValue(100);
    f.object->SetObjMinValue(DBL_MAX);
    EXPECT_FALSE(b.GetIndicaValueRange(f.object, max, min)) << "an empty minimum draws nothing";

    struct LineCase {
        int scale, compareBase;
        double base;
        double expectedMax, expectedMin;
        bool percent;
    };
    for (const LineCase& c : {LineCase{0, 0, 50, 90, 10, false}, LineCase{1, 0, 50, 80, 20, false},
                              LineCase{2, 2, 50, 90, 10, false}, LineCase{2, 1, 50, 95, 5, false},
                              LineCase{2, 0, 50, 60, 40, true}, LineCase{2, 0, 0.0, 95, 5, false},
                              LineCase{2, 0, DBL_MAX, 95, 5, false}, LineCase{2, 4, 50, 60, 40, false}}) {
        f.object->SetObjYScaleType(ENObjectYScaleType(c.scale));
        f.object->SetBaseRatioValue(c.base);
        b.m_nCompareBaseType = c.compareBase;
        CCalcBlock::IndicaRange range;
        ASSERT_TRUE(b.GetIndicaLineRange(f.object, elm, false, range)) << c.scale << "/" << c.compareBase;
        EXPECT_EQ(range.max, c.expectedMax) << c.scale << "/" << c.compareBase << "/" << c.base;
        EXPECT_EQ(range.min, c.expectedMin) << c.scale << "/" << c.compareBase << "/" << c.base;
        EXPECT_EQ(range.percent, c.percent) << c.scale << "/" << c.compareBase << "/" << c.base;
    }
    // Percent mode: (v - b) / |b| * 100.
    CCalcBlock::IndicaRange percent;
    percent.percent = true;
    percent.base = -50;
    EXPECT_DOUBLE_EQ(percent.Shown(-25), 50.0);
}

// Lines join the centres of neighbouring bars with values: missing values leave gaps, the
// line starts at the first value, a flat range draws on the block's middle row, and a line
// in the pane's background colour on a plain background is drawn inverted.
TEST(SpecialIndicatorLines, LinesBreakAtGapsAndStartAtTheFirstValue)
{
    SpecialIndicaBlock f(8);
    f.block->m_nCompareBaseType = 2;
    f.block->m_dYMax = 100, f.block->m_dYMin = 0;
    CObjectElement* elm = f.Element({kGap, 20, 30, kGap, 50, 60, 70, kGap});
    f.block->DrawIndicaLine(f.object, elm, 0);
    EXPECT_EQ(f.Lines(), (QStringList{"line (15,90)-(25,80)", "line (45,60)-(55,50)", "line (55,50)-(65,40)"}));
    EXPECT_EQ(f.Of(PaintRecord::Line).value(0).pen.color(), QColor(255, 0, 0));

    f.Clear();
    f.block->m_dYMin = 100;
    elm->SetLineColor(kWhite);
    f.block->DrawIndicaLine(f.object, elm, 0);
    EXPECT_EQ(f.Lines(), (QStringList{"line (15,60)-(25,60)", "line (45,60)-(55,60)", "line (55,60)-(65,60)"}))
        << "a flat range lies on the middle row";
    EXPECT_EQ(f.Of(PaintRecord::Line).value(0).pen.color(), QColor(0, 0, 0)) << "white on white is inverted";
}

// The Ichimoku lagging line (its formula "IchimokuChikou") ends s - 1 bars before the last
// visible bar, s the object's last parameter; its other lines run to the end.
TEST(SpecialIndicatorLines, TheLaggingLineStopsItsShiftLessOneBarsEarly)
{
    for (int shift : {1, 3, 5}) {
        SpecialIndicaBlock f(10);
        f.block->m_nCompareBaseType = 2;
        f.block->m_dYMax = 100, f.block->m_dYMin = 0;
        f.object->SetObjLogicName(QStringLiteral("일목균형지표"));
        f.Param(9);
        f.Param(shift);
        CObjectElement* base = f.Element(std::vector<double>(10, 40));
        CObjectElement* lagging = f.Element(std::vector<double>(10, 60));
        lagging->SetLogicFormular(QStringLiteral("IchimokuChikou(close, 26)"));
        f.block->DrawIndicaLine(f.object, lagging, 0);
        const QStringList lines = f.Lines();
        ASSERT_EQ(lines.size(), 10 - shift) << shift;
        EXPECT_EQ(lines.last(), QStringLiteral("line (%1,50)-(%2,50)").arg(95 - 10 * shift).arg(105 - 10 * shift))
            << shift;
        f.Clear();
        f.block->DrawIndicaLine(f.object, base, 0);
        EXPECT_EQ(f.Lines().size(), 9) << shift;
    }
}

// A selected line is a pixel wider and carries white XOR squares on every s-th bar, s by
// the bars in view (2 under 5 bars, 5 from 10, 6 from 20), of half size 1 + clamp(bar width, 4, 12) / 2.
TEST(SpecialIndicatorLines, ASelectedLineIsWiderWithSquaresEverySBars)
{
    struct Case {
        int bars, pitch, half;
        QList<QPoint> centres;
    };
    for (const Case& c : {Case{4, 10, 5, {{5, 70}, {25, 70}}}, Case{10, 10, 5, {{5, 70}, {55, 70}}},
                          Case{10, 3, 3, {{1, 70}, {16, 70}}}, Case{20, 2, 3, {{1, 70}, {13, 70}, {25, 70}, {37, 70}}}}) {
        SpecialIndicaBlock f(c.bars, c.pitch);
        f.block->m_nCompareBaseType = 2;
        f.block->m_dYMax = 100, f.block->m_dYMin = 0;
        CObjectElement* elm = f.Element(std::vector<double>(size_t(c.bars), 40));
        elm->SetLineWeight(2);
        f.block->DrawIndicaLine(f.object, elm, 1);
        const QList<PaintRecord> lines = f.Of(PaintRecord::Line);
        ASSERT_FALSE(lines.isEmpty()) << c.bars;
        EXPECT_EQ(lines.first().pen.width(), 3) << c.bars;
        QList<QPoint> centres;
        for (const PaintRecord& r : f.Of(PaintRecord::Rect)) {
            centres << QPoint(r.rect.x() + r.rect.width() / 2, r.rect.y() + r.rect.height() / 2);
            EXPECT_GE(r.rect.width(), 2 * c.half) << c.bars;
            EXPECT_LE(r.rect.width(), 2 * c.half + 2) << c.bars;
            EXPECT_EQ(r.mode, QPainter::RasterOp_SourceXorDestination);
            EXPECT_EQ(r.brush.color(), QColor(255, 255, 255));
        }
        EXPECT_EQ(centres, c.centres) << c.bars << " bars of " << c.pitch;
    }
}

// Steps: a level to the next bar's left edge, then up or down to the next value; the last
// visible value gets its level when extra bars follow it. At widths 1, 2 and 5 pixels and
// on an inverted scale (where 20 lies 19.99... pixels down, truncated to row 29).
TEST(SpecialIndicatorLines, StepsAtWidthsOneTwoAndFiveAndInverted)
{
    struct Case {
        int pitch;
        bool inverted;
        QStringList lines;
    };
    for (const Case& c : {Case{2, false, {"line (0,90)-(2,90)", "line (2,90)-(2,70)", "line (2,70)-(4,70)",
                                          "line (4,70)-(4,60)", "line (4,60)-(6,60)"}},
                          Case{3, false, {"line (0,90)-(3,90)", "line (3,90)-(3,70)", "line (3,70)-(6,70)",
                                          "line (6,70)-(6,60)", "line (6,60)-(9,60)"}},
                          Case{6, true, {"line (0,29)-(6,29)", "line (6,29)-(6,50)", "line (6,50)-(12,50)",
                                         "line (12,50)-(12,60)", "line (12,60)-(18,60)"}}}) {
        SpecialIndicaBlock f(3, c.pitch);
        f.pane.SetWeightDataSize(1);
        f.block->m_bInvertScale = c.inverted ? 1 : 0;
        f.block->DrawIndicaStep(f.object, f.Element({20, 40, 50}), 0);
        EXPECT_EQ(f.Lines(), c.lines) << c.pitch;
    }
}

// Point marks: half size h the bar width over 2, 3 or 4, never under 2 (a box from x - h to
// x + h, recorded h * 2 - 1 wide as GDI leaves out its right and bottom edge); the shape by
// the first sub-setting.
TEST(SpecialIndicatorLines, PointMarksBySizeAndShape)
{
    struct Case {
        int pitch, shape;
        PaintRecord::Kind kind;
        QString first;
    };
    for (const Case& c : {Case{2, 0, PaintRecord::Ellipse, "ellipse (-1,78 3x3)"},
                          Case{3, 1, PaintRecord::Rect, "rect (-1,78 3x3)"},
                          Case{6, 0, PaintRecord::Ellipse, "ellipse (1,78 3x3)"},
                          Case{13, 1, PaintRecord::Rect, "rect (3,77 5x5)"},
                          Case{13, 2, PaintRecord::Line, "line (3,77)-(9,83)"},
                          Case{13, 3, PaintRecord::Line, "line (6,77)-(6,83)"},
                          Case{13, 4, PaintRecord::Polygon, "polygon (6,77) (3,80) (6,83) (9,80) (6,77)"}}) {
        SpecialIndicaBlock f(3, c.pitch);
        CObjectElement* elm = f.Element({30, kGap, 40});
        elm->SetSubInfo1(c.shape);
        f.block->DrawIndicaDot(f.object, elm, 0);
        const QStringList drawn = f.device.Describe(c.kind);
        ASSERT_FALSE(drawn.isEmpty()) << c.pitch << "/" << c.shape;
        EXPECT_EQ(drawn.first(), c.first) << c.pitch << "/" << c.shape;
    }
    SpecialIndicaBlock none(3, 13);
    CObjectElement* elm = none.Element({30, 40, 50});
    elm->SetSubInfo1(7);
    none.block->DrawIndicaDot(none.object, elm, 0);
    EXPECT_TRUE(none.device.records.isEmpty()) << "an unknown shape draws nothing";
}

// In column mode lines and dots step by whole columns (the column width cut, plus one) from
// where they start; a line starts from the centres of its first two bars.
TEST(SpecialIndicatorLines, ColumnModeStepsByWholeColumns)
{
    SpecialIndicaBlock f(4, 10);
    f.block->m_nCompareBaseType = 2;
    f.block->m_dYMax = 100, f.block->m_dYMin = 0;
    f.block->m_bFixedColumnWidth = 1;
    f.block->m_dColumnWidth = 5.7;
    CObjectElement* elm = f.Element({10, 20, 30, 40});
    f.block->DrawIndicaLine(f.object, elm, 0);
    EXPECT_EQ(f.Lines(), (QStringList{"line (5,100)-(15,90)", "line (15,90)-(21,80)", "line (21,80)-(27,70)"}));
    f.Clear();
    // The dots step by the bar width (10 here) cut plus one.
    f.block->DrawIndicaDot(f.object, elm, 0);
    QList<int> centres;
    for (const PaintRecord& r : f.Of(PaintRecord::Ellipse))
        centres << r.rect.x() + (r.rect.width() + 1) / 2;
    EXPECT_EQ(centres, (QList<int>{5, 16, 27, 38}));
}

// Where the values are read: the trading value "거래대금" on scale 4 from the pane's packet 1
// (for bars only of data kind 0), the open interest "미결제약정" on scale 3 from packet 2 for
// steps; the element's own values otherwise.
TEST(SpecialIndicatorLines, TradingValueAndOpenInterestComeFromThePanesPackets)
{
    struct Case {
        int scale;
        const char* name;
        int dataKind;
        bool bars;
        int expectedRow;
    };
    // Element 20, packet 1 holds 60, packet 2 holds 70.
    for (const Case& c : {Case{4, "거래대금", 0, false, 50}, Case{4, "거래대금", 1, false, 50},
                          Case{4, "거래대금", 0, true, 50}, Case{4, "거래대금", 1, true, 90},
                          Case{3, "미결제약정", 0, false, 40}, Case{3, "거래대금", 0, false, 90},
                          Case{2, "거래대금", 0, false, 90}}) {
        SpecialIndicaBlock f(3, 10);
        CPacketMemory* tradingValue = f.pane.CreatePacketType(ENPacketMemoryType(1), PST_OHLC);
        CPacketMemory* openInterest = f.pane.CreatePacketType(ENPacketMemoryType(2), PST_OHLC);
        for (int i = 0; i < 3; ++i) {
            tradingValue->Add(PDT_CLOSE, 60, 1);
            openInterest->Add(PDT_CLOSE, 70, 1);
        }
        f.object->SetObjYScaleType(ENObjectYScaleType(c.scale));
        f.object->SetObjLogicName(QString::fromUtf8(c.name));
        f.object->SetObjDataKindType(c.dataKind);
        CObjectElement* elm = f.Element({20, 20, 20});
        if (c.bars) {
            elm->SetSubInfo1(1);
            f.block->DrawIndicaBar(f.object, elm, 0);
            ASSERT_FALSE(f.Of(PaintRecord::Rect).isEmpty());
            EXPECT_EQ(f.Of(PaintRecord::Rect).first().rect.y(), c.expectedRow) << c.scale << c.name << c.dataKind;
        } else {
            f.block->DrawIndicaStep(f.object, elm, 0);
            ASSERT_FALSE(f.Lines().isEmpty());
            EXPECT_EQ(f.Lines().first(), QStringLiteral("line (0,%1)-(10,%1)").arg(c.expectedRow))
                << c.scale << c.name << c.dataKind;
        }
    }
}

// Under a pixel a bar, steps become one polyline through the bar centres, leaving out steps
// that stay on the pixel.
TEST(SpecialIndicatorLines, NarrowStepsAreOnePolyline)
{
    SpecialIndicaBlock f(20, 1);
    f.block->m_rcBlock = CRect(0, 10, 10, 110);
    f.block->DrawIndicaStep(f.object, f.Element({10, 20, 20, 20, kGap, 30, 40, 40}), 0);
    // Centres at half-pixel steps: 0, 0, 1, 1, 2, 2, 3, 3.
    EXPECT_EQ(f.Lines(), (QStringList{"line (0,100)-(0,90)", "line (0,90)-(1,90)", "line (2,80)-(3,70)"}));
}

// Given no element, an element without values, a series shorter than the view, an unset
// or an empty range, every renderer draws nothing (or only what it has) and returns.
TEST(SpecialIndicatorLines, TooLittleToDrawDrawsNothing)
{
    using Renderer = void (CCalcBlock::*)(CObjectIndex*, CObjectElement*, int);
    const Renderer renderers[] = {&CCalcBlock::DrawIndicaLine, &CCalcBlock::DrawIndicaStep,
                                  &CCalcBlock::DrawIndicaDot,  &CCalcBlock::DrawIndicaBar,
                                  &CCalcBlock::DrawIndicaUpDownBar, &CCalcBlock::DrawIndicaArea,
                                  &CCalcBlock::DrawIndicaPeriodCandle};
    for (const Renderer draw : renderers) {
        SpecialIndicaBlock f(10);
        f.block->m_nCompareBaseType = 2;
        f.block->m_dYMax = 100, f.block->m_dYMin = 0;
        (f.block->*draw)(f.object, nullptr, 1);
        (f.block->*draw)(nullptr, nullptr, 1);
        CObjectElement* empty = f.Element({});
        (f.block->*draw)(f.object, empty, 1);
        EXPECT_TRUE(f.device.records.isEmpty());

        SpecialIndicaBlock unset(10);
        unset.object->SetObjMaxValue(CHART_UNSET_MAXIMUM);
        unset.block->m_nCompareBaseType = 2;
        (unset.block->*draw)(unset.object, unset.Element({10, 20, 30}), 1);
        EXPECT_TRUE(unset.device.records.isEmpty());

        // Three values for ten bars in view and a parameter-less object.
        SpecialIndicaBlock shortSeries(10);
        shortSeries.block->m_nCompareBaseType = 2;
        shortSeries.block->m_dYMax = 100, shortSeries.block->m_dYMin = 0;
        shortSeries.pane.SetWeightDataSize(3);
        (shortSeries.block->*draw)(shortSeries.object, shortSeries.Element({10, 20, 30}), 1);
        for (const PaintRecord& r : shortSeries.device.records)
            EXPECT_LT(r.rect.left(), 40) << r.Describe().toStdString();
    }
}

} // namespace
