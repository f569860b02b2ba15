// The indicator bars, up/down bars, areas and period candles of a special-chart block: bar
// shapes at widths 1, 2 and 5 pixels and on an inverted scale, the zero-based scale, the
// base row and colours of up/down bars, the XOR area fill over a grid (a golden picture) and
// candles aligned to their periods.
#include "SpecialIndicaFixture.h"

#include "BuildPaths.h"
#include "GoldenImage.h"
#include "PaintSupport.h"

#include "platform/GdiColor.h"

#include <gtest/gtest.h>

namespace {

// Bars from the bottom of the range: a line at the right edge under 2 pixels, else a
// rectangle; a one-pixel offset where a bar would start on its neighbour's right edge.
TEST(SpecialIndicatorBars, BarsAtWidthsOneTwoAndFiveAndInverted)
{
    struct Case {
        int pitch;
        bool inverted;
        QStringList lines, rects;
    };
    for (const Case& c : {Case{1, false, {"line (1,80)-(1,110)", "line (2,60)-(2,110)"}, {}},
                          Case{2, false, {}, {"rect (0,80 1x29)", "rect (3,60 0x49)"}},
                          Case{5, false, {}, {"rect (0,80 4x29)", "rect (6,60 3x49)"}},
                          Case{5, true, {}, {"rect (0,10 4x29)", "rect (6,10 3x49)"}}}) {
        SpecialIndicaBlock f(2, c.pitch);
        f.block->m_bInvertScale = c.inverted ? 1 : 0;
        CObjectElement* elm = f.Element({30, 50});
        elm->SetSubInfo1(1);
        f.block->DrawIndicaBar(f.object, elm, 0);
        EXPECT_EQ(f.Lines(), c.lines) << c.pitch << (c.inverted ? " inverted" : "");
        EXPECT_EQ(f.Rects(), c.rects) << c.pitch << (c.inverted ? " inverted" : "");
        if (!c.rects.isEmpty())
            EXPECT_EQ(f.Of(PaintRecord::Rect).first().brush.style(), Qt::SolidPattern);
    }
}

// On the zero-based scale (7) bars stand on 0 and a value of 0 has no bar; bars a pixel high
// or less are level lines.
TEST(SpecialIndicatorBars, ZeroBasedBarsAndFlatBars)
{
    SpecialIndicaBlock f(4, 10);
    f.object->SetObjYScaleType(ENObjectYScaleType(7));
    f.object->SetObjMinValue(40);
    f.block->DrawIndicaBar(f.object, f.Element({0, 50, 0.5, kGap}), 0);
    EXPECT_EQ(f.Rects(), (QStringList{"rect (11,60 8x49)"}));
    EXPECT_EQ(f.Lines(), (QStringList{"line (21,109)-(30,109)", "line (21,110)-(30,110)"}))
        << "0.5 lies a pixel above the base row: a level line on both rows";
    EXPECT_EQ(f.Of(PaintRecord::Rect).first().brush.style(), Qt::NoBrush) << "hollow without the period flag";
}

// Up/down bars: a range above zero grows from the bottom, one below zero from the top, one
// across zero from 0; rising bars take the first sub-setting's colour, falling ones the
// second's, an unchanged one keeps the colour before.
TEST(SpecialIndicatorBars, UpDownBarsBaseRowAndDirection)
{
    constexpr COLORREF up = 0x0000FF, down = 0xFF0000;
    struct Case {
        double max, min;
        std::vector<double> values;
        QStringList rects;
        QList<QColor> colours;
    };
    for (const Case& c :
         {Case{100, 20, {60, 40, 40, 80}, {"rect (0,60 9x49)", "rect (11,85 8x24)", "rect (21,85 8x24)", "rect (31,35 8x74)"},
               {Qt::red, Qt::blue, Qt::blue, Qt::red}},
          Case{-20, -100, {-60, -40}, {"rect (0,10 9x49)", "rect (11,10 8x24)"}, {Qt::blue, Qt::red}},
          Case{50, -50, {-20, 30}, {"rect (0,60 9x19)", "rect (11,30 8x29)"}, {Qt::blue, Qt::red}}}) {
        SpecialIndicaBlock f(int(c.values.size()), 10);
        f.object->SetObjMaxValue(c.max);
        f.object->SetObjMinValue(c.min);
        CObjectElement* elm = f.Element(c.values);
        elm->SetSubInfo1(int(up));
        elm->SetSubInfo2(int(down));
        f.block->DrawIndicaUpDownBar(f.object, elm, 0);
        EXPECT_EQ(f.Rects(), c.rects) << c.max << ".." << c.min;
        QList<QColor> colours;
        for (const PaintRecord& r : f.Of(PaintRecord::Rect))
            colours << r.brush.color();
        EXPECT_EQ(colours, c.colours) << c.max << ".." << c.min;
    }
}

// The signal line of a one-line object on a range above zero: each bar is coloured by
// whether it lies above or below the first line and drawn that far from the range's middle
// (60 of 20..100); its selection squares sit on the same offset values.
TEST(SpecialIndicatorBars, ALoneSignalIsDrawnAboutTheMiddleAgainstTheFirstLine)
{
    SpecialIndicaBlock f(3, 10);
    f.object->SetObjMinValue(20);
    f.Element({50, 50, 50});
    CObjectElement* signal = f.object->AddObjSigElement(0x00FF00);
    for (double v : {60.0, 40.0, 50.0})
        signal->GetElementPacket()->Add(PDT_CLOSE, v, 1);
    signal->SetSubInfo1(0x0000FF);
    signal->SetSubInfo2(0xFF0000);
    f.block->DrawIndicaUpDownBar(f.object, signal, 1);
    EXPECT_EQ(f.Rects().mid(0, 3), (QStringList{"rect (0,47 9x62)", "rect (11,72 8x37)", "rect (21,60 8x49)"}));
    QList<QColor> colours;
    for (const PaintRecord& r : f.Of(PaintRecord::Rect).mid(0, 3))
        colours << r.brush.color();
    EXPECT_EQ(colours, (QList<QColor>{Qt::red, Qt::blue, Qt::blue})) << "an equal value keeps the colour before";
    QList<QPoint> squares;
    for (const PaintRecord& r : f.Of(PaintRecord::Rect).mid(3))
        squares << QPoint(r.rect.x() + r.rect.width() / 2, r.rect.y() + r.rect.height() / 2);
    EXPECT_EQ(squares, (QList<QPoint>{{5, 47}, {25, 60}}));
}

// An area drawn with its XOR switch over a grid: the fill is the element's colour on white,
// and the grid line stays visible through it; with the switch off the bars are outlined.
TEST(SpecialIndicatorBars, TheXorAreaFillKeepsTheGridVisible)
{
    SpecialIndicaBlock f(8, 6, true);
    f.canvas.painter.setPen(QColor(0xC0, 0xC0, 0xC0));
    f.canvas.painter.drawLine(0, 70, 47, 70);
    CObjectElement* elm = f.Element({20, 50, 60, 60, kGap, 40, 70, 30}, 0x00A000);
    elm->SetSubInfo1(1);
    f.block->DrawIndicaArea(f.object, elm, 0);
    EXPECT_EQ(f.canvas.At(10, 100), COLORREF(0x00A000)) << "the fill inside";
    EXPECT_NE(f.canvas.At(10, 70), COLORREF(0x00A000)) << "the grid line shows through";
    EXPECT_NE(f.canvas.At(10, 70), kWhite);
    EXPECT_EQ(f.canvas.At(27, 100), kWhite) << "no fill over the gap";
    EXPECT_EQ(GoldenMismatch(f.canvas.Done(), SourceFile(QStringLiteral("golden/special-indica-xor-area.png")), 8),
              QString());

    SpecialIndicaBlock outlined(3, 10);
    CObjectElement* plain = outlined.Element({20, 50, 60});
    outlined.block->DrawIndicaArea(outlined.object, plain, 0);
    EXPECT_EQ(outlined.Polygons(), (QStringList{"polygon (5,90) (15,60) (15,110) (5,110)",
                                                "polygon (15,60) (25,50) (25,110) (15,110)"}));
    EXPECT_EQ(outlined.Of(PaintRecord::Polygon).first().brush.style(), Qt::NoBrush);
}

// Period candles of N = 3 bars from bar 2: the first group is cut to the one bar before the
// next multiple of 3, so the next starts at bar 3 and the one after at bar 6; each body
// between open and close, the wick through the middle, a doji as a level line in the same
// colour (rule 2).
TEST(SpecialIndicatorBars, PeriodCandlesAlignToMultiplesOfTheirPeriod)
{
    SpecialIndicaBlock f(10, 10);
    f.pane.SetStartIndex(2);
    f.pane.SetEndIndex(8);
    f.pane.SetPacketViewSize(7);
    f.block->m_rcBlock = CRect(0, 10, 70, 110);
    f.block->m_nCompareBaseType = 2;
    f.block->m_dYMax = 100, f.block->m_dYMin = 0;
    f.pane.SetPrcSameColorType(2);
    f.Param(3);
    CObjectElement* elm = f.object->AddObjElement(QStringLiteral("Candle"), PST_OHLC);
    elm->SetSubInfo1(0x0000FF);
    elm->SetSubInfo2(0xFF0000);
    elm->SetSameLineColor(0x00FF00);
    CPacketMemory* series = elm->GetElementPacket();
    const auto bar = [&](double open, double high, double low, double close) {
        tagPacketCoreData r;
        r.dOpen = open, r.dHigh = high, r.dLow = low, r.dClose = close;
        series->AddBasic(r);
    };
    for (int i = 0; i < 10; ++i) {
        if (i == 2)
            bar(20, 60, 10, 50);
        else if (i == 3)
            bar(70, 80, 30, 40);
        else if (i == 6)
            bar(50, 70, 40, 50);
        else
            bar(kGap, kGap, kGap, kGap);
    }
    f.block->DrawIndicaPeriodCandle(f.object, elm, 0);
    // Bodies one pixel taller than open to close; candles start a pixel after the bar edge.
    EXPECT_EQ(f.Rects(), (QStringList{"rect (1,60 9x30)", "rect (11,40 9x30)"}));
    EXPECT_EQ(f.Lines(), (QStringList{"line (6,50)-(6,100)", "line (16,30)-(16,80)", "line (46,40)-(46,70)",
                                      "line (41,60)-(51,60)"}));
    const QList<PaintRecord> rects = f.Of(PaintRecord::Rect);
    ASSERT_EQ(rects.size(), 2);
    EXPECT_EQ(rects[0].brush.color(), QColor(255, 0, 0));
    EXPECT_EQ(rects[1].brush.color(), QColor(0, 0, 255));
    EXPECT_EQ(f.Of(PaintRecord::Line).last().pen.color(), QColor(0, 255, 0));

    // In whole columns (11 pixels here) each candle reaches its group's end, the last one cut
    // at the last visible bar (7).
    f.Clear();
    f.pane.SetEndIndex(7);
    f.pane.SetPacketViewSize(6);
    f.block->m_rcBlock = CRect(0, 10, 60, 110);
    f.block->m_bFixedColumnWidth = 1;
    f.block->m_dColumnWidth = 9;
    f.block->DrawIndicaPeriodCandle(f.object, elm, 0);
    EXPECT_EQ(f.Rects(), (QStringList{"rect (1,60 10x30)", "rect (13,40 31x30)"}));
    EXPECT_EQ(f.Lines(), (QStringList{"line (6,50)-(6,100)", "line (29,30)-(29,80)", "line (56,40)-(56,70)",
                                      "line (46,60)-(67,60)"}));
}

} // namespace

namespace {

// With the gradient switch on, a body 3 pixels wide or more runs from the candle's colour at
// its left edge to grey (0xA9A9A9) at its right (the gradient mode 1 of the ordinary
// candles); without it the body is one colour.
TEST(SpecialIndicatorBars, GradientCandleBodiesRunToGrey)
{
    for (int gradient : {1, 0}) {
        SpecialIndicaBlock f(2, 10, true);
        f.block->m_nCompareBaseType = 2;
        f.block->m_dYMax = 100, f.block->m_dYMin = 0;
        f.Param(1);
        CObjectElement* elm = f.object->AddObjElement(QStringLiteral("Candle"), PST_OHLC);
        elm->SetSubInfo1(0x0000FF);
        elm->SetShowGradient(gradient);
        tagPacketCoreData r;
        r.dOpen = 20, r.dHigh = 90, r.dLow = 10, r.dClose = 80;
        elm->GetElementPacket()->AddBasic(r);
        f.block->DrawIndicaPeriodCandle(f.object, elm, 0);
        EXPECT_EQ(f.canvas.At(1, 60), COLORREF(0x0000FF)) << gradient;
        const COLORREF right = f.canvas.At(10, 60);
        if (gradient == 1) {
            // Most of the way to grey at the last column of the body.
            EXPECT_NEAR(GetRValue(right), 0xA9, 24);
            EXPECT_NEAR(GetGValue(right), 0xA9, 24);
            EXPECT_NEAR(GetBValue(right), 0xA9, 24);
        } else {
            EXPECT_EQ(right, COLORREF(0x0000FF));
        }
    }
}

} // namespace
