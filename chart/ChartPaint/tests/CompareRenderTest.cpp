// A compare object's elements routed to its line and candle renderers, which draw the series
// of the object's first element on the price, percent or own scale.
#include "LinePaintFixture.h"

#include "ChartKernel/PacketMemory.h"

#include <gtest/gtest.h>

namespace {

constexpr COLORREF kCompareUp = 0x2020E0;
constexpr COLORREF kCompareDown = 0xE02020;
constexpr COLORREF kCompareSame = 0x606060;

// A price block (the LineBlock's) holding a compared item at position 1 whose first element
// carries these bars, drawn on the block's price scale (50..150: row 160 - v) unless a test
// chooses another.
struct CompareBlock : LineBlock {
    explicit CompareBlock(const std::vector<Ohlc>& bars, double pitch = 20.0)
        : LineBlock(std::vector<double>(bars.size(), 100.0), pitch)
    {
        compare = Add(0, OBJECT_KIND_COMPARE, 0, QStringLiteral("Compared"));
        first = compare->AddObjElement(QStringLiteral("Compared"), PST_OHLCV_EXTRA);
        first->SetLineColor(kLineColour);
        first->SetSubInfo1(int(kCompareUp));
        first->SetSubInfo2(int(kCompareDown));
        first->SetSameLineColor(kCompareSame);
        series = first->GetElementPacket();
        for (size_t i = 0; i < bars.size(); ++i) {
            tagPacketCoreData bar;
            bar.dDateTime = double(i + 1);
            bar.dOpen = bars[i].open;
            bar.dHigh = bars[i].high;
            bar.dLow = bars[i].low;
            bar.dClose = bars[i].close;
            bar.dVolume = 100;
            series->AddBasic(bar);
        }
        block().m_CompareBase[0] = 2;
    }
    static std::vector<Ohlc> Closes(const std::vector<double>& closes) { return AsBars(closes); }
    // The series' own ranges, as the block's range pass keeps them.
    void KeepOwnRanges()
    {
        double max = 0, min = 0;
        for (ENPacketDataType column : {PDT_CLOSE, PDT_HIGH, PDT_LOW})
            series->GetMaxMinValue(0, -1, column, max, min, 1, 0);
    }

    CObjectIndex* compare = nullptr;
    CObjectElement* first = nullptr;
    CPacketMemory* series = nullptr;
};

TEST(CompareRender, RoutesShownElementsByDrawTypeAndSide)
{
    const struct {
        const char* name;
        int twoPrice;
        EnFXBuySellType emphasised;
        QStringList expected;
    } cases[] = {
        {"one line, the buy side", 0, FXBS_NONE, {"DrawCompareLine(#1,1,0)", "DrawCompareCandle(#1,1)"}},
        {"one line, the sell side emphasised", 0, FXBS_SELL, {"DrawCompareLine(#1,1,1)", "DrawCompareCandle(#1,1)"}},
        {"two prices: the sell side unselected first",
         1,
         FXBS_BUY,
         {"DrawCompareLine(#1,0,1)", "DrawCompareLine(#1,1,0)", "DrawCompareCandle(#1,1)"}},
    };
    for (const auto& c : cases) {
        CompareBlock f(CompareBlock::Closes({100, 110}));
        f.first->SetElmIndicaType(0);
        f.compare->AddObjElement(QStringLiteral("candles"), PST_OHLCV_EXTRA)->SetElmIndicaType(6);
        CObjectElement* hidden = f.compare->AddObjElement(QStringLiteral("hidden"), PST_OHLCV_EXTRA);
        hidden->SetElmIndicaType(0);
        hidden->SetLineStyle(5);
        f.compare->AddObjElement(QStringLiteral("points"), PST_OHLCV_EXTRA)->SetElmIndicaType(3);
        f.block().m_bFX1Tick = c.twoPrice;
        f.pane.Set1TickBSImpType(c.emphasised);
        QStringList trace;
        f.block().m_fnDrawTrace = [&trace](const QString& step) { trace << step; };
        f.block().DrawFMCompare(f.compare, 1);
        EXPECT_EQ(trace, c.expected) << c.name;
    }
}

TEST(CompareRender, LineDrawsTheFirstElementOnItsScale)
{
    // Own range (scale type 1): the close column's kept range; a gap breaks the line.
    CompareBlock own(CompareBlock::Closes({10, 20, 0, 25, 30}));
    own.series->SetValue(PDT_CLOSE, 2, DBL_MAX);
    own.KeepOwnRanges();
    own.block().m_CompareBase[0] = 1;
    own.compare->AddObjElement(QStringLiteral("second"), PST_OHLCV_EXTRA)->SetLineColor(0x123456);
    Recording run(own.block());
    own.block().DrawCompareLine(own.compare, 0, 0);
    const QList<PaintRecord> lines = run.SolidLines();
    auto row = [&](double v) { return own.block().CalcYPosInRange(v, 30, 10, 0); };
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].Describe(),
              QStringLiteral("line (%1,%2)-(%3,%4)").arg(own.Centre(0)).arg(row(10)).arg(own.Centre(1)).arg(row(20)));
    EXPECT_EQ(lines[1].points[0], QPoint(own.Centre(3), row(25)));
    EXPECT_EQ(PenColour(lines[0]), kLineColour) << "the first element's pen";

    // A flat range: through the block's middle.
    CompareBlock flat(CompareBlock::Closes({20, 20, 20}));
    flat.KeepOwnRanges();
    flat.block().m_CompareBase[0] = 1;
    Recording flatRun(flat.block());
    flat.block().DrawCompareLine(flat.compare, 0, 0);
    for (const PaintRecord& r : flatRun.SolidLines())
        EXPECT_EQ(r.points[0].y(), 60);
    EXPECT_EQ(flatRun.SolidLines().size(), 2);

    // The percent scale: values as percentages of the object's base on the block's percent
    // range.
    CompareBlock percent(CompareBlock::Closes({20, 30}));
    percent.block().m_nPriceKind = 3;
    percent.block().m_CompareBase[0] = 0;
    percent.compare->SetBaseRatioValue(20);
    percent.block().m_dLeftYMax = 100;
    percent.block().m_dLeftYMin = -100;
    Recording percentRun(percent.block());
    percent.block().DrawCompareLine(percent.compare, 0, 0);
    ASSERT_EQ(percentRun.SolidLines().size(), 1);
    EXPECT_EQ(percentRun.SolidLines()[0].points[0].y(), percent.block().CalcYPosInRange(0, 100, -100, 0));
    EXPECT_EQ(percentRun.SolidLines()[0].points[1].y(), percent.block().CalcYPosInRange(50, 100, -100, 0));

    // Two prices: each side in its own colour on the object's range; the side drawn selected
    // is one pixel heavier.
    for (int side : {0, 1}) {
        CompareBlock two(CompareBlock::Closes({100, 110}));
        two.block().m_bFX1Tick = 1;
        two.first->SetLineWeight(2);
        two.compare->SetObjMaxValue(150);
        two.compare->SetObjMinValue(50);
        two.block().m_CompareBase[0] = 1;
        Recording twoRun(two.block());
        two.block().DrawCompareLine(two.compare, side, side);
        ASSERT_EQ(twoRun.SolidLines().size(), 1) << side;
        EXPECT_EQ(PenColour(twoRun.SolidLines()[0]), side == 0 ? kCompareUp : kCompareDown) << side;
        EXPECT_EQ(twoRun.SolidLines()[0].pen.width(), 2 + side) << side;
    }

    // No range: nothing. A colour of the plain background: inverted.
    CompareBlock unset(CompareBlock::Closes({100, 110}));
    unset.block().m_CompareBase[0] = 1;
    Recording unsetRun(unset.block());
    unset.block().DrawCompareLine(unset.compare, 0, 0);
    EXPECT_TRUE(unsetRun.Lines().isEmpty());
    CompareBlock white(CompareBlock::Closes({100, 110}));
    white.first->SetLineColor(kWhite);
    white.block().DrawCompareLine(white.compare, 0, 0);
    EXPECT_EQ(white.canvas.At(30, LineBlock::Row(105)), 0x000000);
}

TEST(CompareRender, CandlesFollowTheCandleColourRules)
{
    // A rise, then two dojis at 90 under the same-price rule 1: after the close of 95 above
    // it, down; after the doji's own 90, up. Bodies 10 pixels wide from x = 10 + 20k.
    CompareBlock f({{80, 100, 75, 95}, {90, 92, 88, 90}, {90, 92, 88, 90}});
    f.pane.SetPrcSameColorType(1);
    f.block().DrawCompareCandle(f.compare, 0);
    EXPECT_EQ(f.canvas.At(15, LineBlock::Row(85)), kCompareUp) << "a rising body, filled";
    EXPECT_EQ(f.canvas.At(35, LineBlock::Row(90)), kCompareDown);
    EXPECT_EQ(f.canvas.At(55, LineBlock::Row(90)), kCompareUp);
    // Rule 2: the same colour.
    CompareBlock same({{90, 92, 88, 90}});
    same.pane.SetPrcSameColorType(2);
    same.block().DrawCompareCandle(same.compare, 0);
    EXPECT_EQ(same.canvas.At(15, LineBlock::Row(90)), kCompareSame);

    // A gradient only for a filled body of three pixels or more with the flag.
    const struct {
        const char* name;
        int fill, flag;
        double pitch;
        bool gradient;
    } bodies[] = {
        {"filled, flag, 20 pixels", 1, 1, 20.0, true},
        {"hollow", 0, 1, 20.0, false},
        {"no flag", 1, 0, 20.0, false},
        {"2 pixels", 1, 1, 2.4, false},
    };
    for (const auto& b : bodies) {
        CompareBlock g({{70, 130, 60, 120}}, b.pitch);
        g.first->SetUpInSideFill(b.fill);
        g.first->SetShowGradient(b.flag);
        g.block().DrawCompareCandle(g.compare, 0);
        // The body runs from one pixel left of the bar to its width; one colour unless a
        // gradient.
        bool gradient = false;
        for (int x = 9; x < 10 + int(g.block().CalcXWidth(0)); ++x) {
            const COLORREF p = g.canvas.At(x, LineBlock::Row(100));
            EXPECT_TRUE(p == kCompareUp || b.fill == 0 || b.gradient) << b.name << " x " << x;
            gradient = gradient || (p != kCompareUp && p != kWhite);
        }
        EXPECT_EQ(gradient, b.gradient) << b.name;
    }

    // Narrower than two pixels: one line from high to low at the bar's left edge. An empty
    // open leaves its slot empty and the next bar at its own place.
    CompareBlock narrow({{80, 100, 75, 95}, {80, 100, 75, 95}}, 1.5);
    Recording narrowRun(narrow.block());
    narrow.block().DrawCompareCandle(narrow.compare, 0);
    ASSERT_EQ(narrowRun.SolidLines().size(), 2);
    EXPECT_EQ(narrowRun.SolidLines()[1].Describe(), QStringLiteral("line (%1,%2)-(%1,%3)")
                                                        .arg(narrow.block().CalcXPos(1, 0))
                                                        .arg(LineBlock::Row(100))
                                                        .arg(LineBlock::Row(75)));
    CompareBlock gap({{80, 100, 75, 95}, {80, 100, 75, 95}, {80, 100, 75, 95}});
    gap.series->SetValue(PDT_OPEN, 1, DBL_MAX);
    gap.block().DrawCompareCandle(gap.compare, 0);
    EXPECT_EQ(gap.canvas.At(35, LineBlock::Row(85)), kWhite);
    EXPECT_EQ(gap.canvas.At(55, LineBlock::Row(85)), kCompareUp);
    // A bar with only some of its values: left out rather than drawn to an empty value.
    CompareBlock partial({{80, 100, 75, 95}, {80, 100, 75, 95}});
    partial.series->SetValue(PDT_CLOSE, 1, DBL_MAX);
    partial.block().DrawCompareCandle(partial.compare, 0);
    EXPECT_EQ(partial.canvas.At(15, LineBlock::Row(85)), kCompareUp);
    for (int y = 0; y < 120; ++y)
        EXPECT_EQ(partial.canvas.At(40, y), kWhite) << y;
}

} // namespace
