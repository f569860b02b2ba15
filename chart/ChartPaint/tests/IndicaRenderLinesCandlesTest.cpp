// Period candles: the bars each candle covers, their colours and shapes.
#include "IndicaPaintFixture.h"

#include <gtest/gtest.h>

namespace {

constexpr COLORREF kCandleUp = 0x0000FF;
constexpr COLORREF kCandleDown = 0xFF0000;
constexpr COLORREF kCandleDoji = 0x00A000;

struct PeriodCandle {
    double open, high, low, close;
};

// Bars 0 .. count - 1 of candles 40 / 70 / 20 / 60 unless given, every bar 10 pixels wide
// from x = 0 whichever bar is the first in view.
struct CandleBlock : IndicaBlock {
    CandleBlock(int count, int first, int period) : IndicaBlock(count)
    {
        pane.SetStartIndex(first);
        pane.SetPacketViewSize(count - first);
        pane.SetEquiWidthType(2);
        block().m_rcBlock = CRect(0, 10, 10 * (count - first), 110);
        element = object->AddObjElement(QStringLiteral("PeriodCandle"), PST_OHLC);
        element->SetElmIndicaType(ENObjectIndicaType(6));
        element->SetSubInfo1(int(kCandleUp));
        element->SetSubInfo2(int(kCandleDown));
        element->SetSameLineColor(kCandleDoji);
        for (int i = 0; i < count; ++i)
            Set(i, {40, 70, 20, 60});
        tagFuctionParam param;
        param.dValue = period;
        object->SetLogicFuncParam(0, param);
    }
    void Set(int i, const PeriodCandle& c)
    {
        CPacketMemory* series = element->GetElementPacket();
        tagPacketCoreData bar;
        bar.dDateTime = i + 1.0;
        bar.dOpen = c.open;
        bar.dHigh = c.high;
        bar.dLow = c.low;
        bar.dClose = c.close;
        if (i < series->GetPacketSize())
            series->SetBasic(i, bar);
        else
            series->AddBasic(bar);
    }
    void Draw(int selected = 0) { block().DrawIndicaCandle(object, element, selected); }

    CObjectElement* element = nullptr;
};

} // namespace

// P = 5 with bar 12 the first in view: the first candle covers bars 12 to 14, the next
// begins at bar 15; a candle missing a value leaves its place empty.
TEST(IndicaRenderLinesCandles, PeriodsStartOnMultiplesOfTheirLength)
{
    CandleBlock f(25, 12, 5);
    f.Draw();
    // Bodies from the close 60 (row 50) to the open 40 (row 70), one pixel taller below;
    // candle n begins one pixel right of bar 12 + n's left edge.
    EXPECT_EQ(f.Rects(), QStringList({QStringLiteral("rect (1,50 28x20)"), QStringLiteral("rect (31,50 48x20)"),
                                      QStringLiteral("rect (81,50 48x20)")}));
    for (const PaintRecord& r : f.device.Of(PaintRecord::Rect))
        EXPECT_EQ(r.brush.style(), Qt::NoBrush) << "bodies are outlines";

    CandleBlock whole(25, 10, 5);
    whole.Draw();
    EXPECT_EQ(whole.Rects().size(), 3) << "a first bar on a multiple of P begins a whole candle";

    CandleBlock gap(25, 12, 5);
    gap.Set(15, {kNoValue, 70, 20, 60});
    gap.Draw();
    EXPECT_EQ(gap.Rects(), QStringList({QStringLiteral("rect (1,50 28x20)"), QStringLiteral("rect (81,50 48x20)")}));
}

// A period under one bar would never move on: nothing is drawn (and the call ends).
TEST(IndicaRenderLinesCandles, PeriodsUnderOneBarDrawNothing)
{
    for (double period : {0.0, -3.0, 0.5, kNoValue}) {
        CandleBlock f(10, 0, 1);
        tagFuctionParam param;
        param.dValue = period;
        f.object->SetLogicFuncParam(0, param);
        f.Draw();
        EXPECT_TRUE(f.device.records.isEmpty()) << period;
    }
}

TEST(IndicaRenderLinesCandles, DojiColoursByTheSameColourMode)
{
    const struct {
        int mode;
        QColor doji;
    } cases[] = {
        {0, QColor(255, 0, 0)},   // keeps the rising candle's pen before it
        {1, QColor(0, 0, 255)},   // below the close 60 before it: falling
        {2, QColor(0, 160, 0)},   // the doji colour
    };
    for (const auto& c : cases) {
        CandleBlock f(2, 0, 1);
        f.Set(1, {50, 70, 20, 50});
        f.pane.SetPrcSameColorType(c.mode);
        f.Draw();
        ASSERT_FALSE(f.device.records.isEmpty());
        EXPECT_EQ(f.device.records.last().pen.color(), c.doji) << "mode " << c.mode;
        EXPECT_EQ(f.device.records.last().Describe(), QStringLiteral("line (11,60)-(20,60)"))
            << "a doji body is one line";
    }

    // The first candle has no close before it: a first doji falls in mode 1.
    CandleBlock first(1, 0, 1);
    first.Set(0, {50, 70, 20, 50});
    first.pane.SetPrcSameColorType(1);
    first.Draw();
    ASSERT_FALSE(first.device.records.isEmpty());
    EXPECT_EQ(first.device.records.last().pen.color(), QColor(0, 0, 255));
}

TEST(IndicaRenderLinesCandles, OnePixelCandlesAreLinesFromHighToLow)
{
    CandleBlock f(40, 0, 1);
    f.block().m_rcBlock = CRect(0, 10, 40, 110);
    f.Draw();
    EXPECT_TRUE(f.device.Of(PaintRecord::Rect).isEmpty());
    const QList<PaintRecord> lines = f.device.Of(PaintRecord::Line);
    ASSERT_EQ(lines.size(), 40);
    EXPECT_EQ(lines[3].Describe(), QStringLiteral("line (4,40)-(4,90)"));
}
