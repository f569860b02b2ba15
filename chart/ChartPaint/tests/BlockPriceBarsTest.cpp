// The columns of a price bar, the values, clamps and searches built on them, a bar's edge
// pixel, the volume bars' up/down state and the candle colours.
#include "PaneFixture.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartKernel/ColorUtil.h"

#include <gtest/gtest.h>

namespace {

// A price block of 600 x 300 over candles; a second block for a volume or indicator.
struct PriceBars : PaneFixture {
    // The price object goes in first because the block's lookups start from its first object. The
    // rectangles are set by hand, since no layout runs here and pixel positions depend on them.
    PriceBars() : PaneFixture(2)
    {
        price = Add(0, OBJECT_KIND_PRICE, YSCALE_PRICE, QStringLiteral("가격"));
        price->AddObjElement(QStringLiteral("가격"), PST_CLOSE);
        Block(0).m_rcBlock = CRect(0, 0, 600, 300);
        Block(1).m_rcBlock = CRect(0, 300, 600, 400);
    }
    CDrawBlock& Price() { return Block(0); }
    CObjectIndex* price;
};

// The lookups answer with a column number: 2 is the high, 3 the low, 4 the close and -1 no column.
// The style, the line mode, the two-price choice and the chart frame decide together, and callers
// treat -1 as "no such end".
TEST(BlockLookupPriceBars, TheBarColumnsByKindDataLineStyleTwoPriceAndFrame)
{
    struct Case {
        const char* name;
        int kind, candleData, barData, line, twoPrice, choice, frame, a, b;
        int high, low;
    };
    // For candles, data type 2 drops the upper column, 1 the lower and 3 both. The argument a is
    // the side (0 buy, 1 sell) and b asks for the close as the upper end. Two-price choice 0
    // follows the side, with the close for an unknown one, while choice 1 fixes the high and
    // choice 2 the low.
    const Case cases[] = {
        {"candles", 0, 0, 0, 0, 0, -1, 0, 0, 0, 2, 3},
        {"candles, the close as the upper end", 0, 0, 0, 0, 0, -1, 0, 0, 1, 4, 3},
        {"candle data without the upper end", 0, 2, 0, 0, 0, -1, 0, 0, 0, -1, 3},
        {"candle data without the lower end", 0, 1, 0, 0, 0, -1, 0, 0, 0, 2, -1},
        {"candle data of neither", 5, 3, 0, 0, 0, -1, 0, 0, 0, -1, -1},
        {"a compare block as candles", 3, 4, 0, 0, 0, -1, 0, 0, 0, 2, 3},
        {"OHLC bar data 3", 2, 0, 3, 0, 0, -1, 0, 0, 1, 4, -1},
        {"OHLC bar data 4", 2, 0, 4, 0, 0, -1, 0, 0, 0, -1, 3},
        {"the unnamed bar style", 19, 3, 3, 0, 0, -1, 0, 0, 0, 2, 3},
        {"a close line", 1, 0, 0, 0, 0, -1, 0, 0, 0, 4, 4},
        {"a bar of closes", 23, 0, 0, 0, 0, -1, 0, 0, 0, 4, 4},
        {"three-line break has no columns", 10, 0, 0, 0, 0, -1, 0, 0, 0, -1, -1},
        {"a line of a compare block", 3, 0, 0, 1, 0, 0, 0, 0, 0, 4, 4},
        {"a two-price compare line, sell side", 3, 0, 0, 1, 1, 0, 0, 1, 0, 3, 3},
        {"two-price choice 0, buy side", 0, 0, 0, 1, 0, 0, 0, 0, 0, 2, 2},
        {"two-price choice 0, sell side", 0, 0, 0, 1, 0, 0, 0, 1, 0, 3, 3},
        {"two-price choice 0, no side", 0, 0, 0, 1, 0, 0, 0, 2, 0, 4, 4},
        {"two-price choice 1", 0, 0, 0, 1, 0, 1, 0, 1, 0, 2, 2},
        {"two-price choice 2", 0, 0, 0, 1, 0, 2, 0, 0, 0, 3, 3},
        {"no two-price choice", 0, 0, 0, 1, 0, -1, 0, 0, 0, 4, 4},
        {"frame 6, a two-sided bar", 26, 3, 0, 1, 0, 1, 6, 0, 0, 2, 3},
        {"frame 6, closes", 29, 0, 0, 0, 0, -1, 6, 0, 0, 4, 4},
        {"frame 6, candles have none", 0, 0, 0, 0, 0, -1, 6, 0, 0, -1, -1},
        {"frame 3, a two-sided bar whatever the line", 34, 0, 0, 1, 0, 1, 3, 0, 0, 2, 3},
        {"frame 3, closes", 31, 0, 0, 0, 0, -1, 3, 0, 0, 4, 4},
        {"frame 3, candles as ever", 0, 0, 0, 0, 0, -1, 3, 0, 0, 2, 3},
    };
    for (const Case& c : cases) {
        // A new fixture for each row, because the frame, the choice and the line mode would
        // otherwise carry over into the next one.
        PriceBars f;
        CDrawBlock& block = f.Price();
        block.ChangePriceKindType(c.kind);
        f.price->SetObjCandleDataType(c.candleData);
        f.price->SetObjUBarDataType(c.barData);
        block.m_bLineMode = c.line;
        // The pane's choice sets every block's two-price flag; the case's flag comes after it.
        f.pane.SetFXBuySellType(EnFXBuySellType(c.choice));
        block.m_bFX1Tick = c.twoPrice;
        f.pane.SetChartFrameType(c.frame);
        EXPECT_EQ(block.GetHighPacketType(c.a, c.b), c.high) << c.name;
        EXPECT_EQ(block.GetLowPacketType(c.a), c.low) << c.name;
    }

    // A block without a price object reads the pane's price object.
    PriceBars f;
    // Data type 2 leaves the price object without an upper column. The volume block answering -1
    // and 3 therefore shows that it read this object and not settings of its own.
    f.price->SetObjCandleDataType(2);
    f.Add(1, OBJECT_KIND_VOLUME, YSCALE_VOLUME, QStringLiteral("거래량"));
    EXPECT_EQ(f.Block(1).GetHighPacketType(0, 0), -1);
    EXPECT_EQ(f.Block(1).GetLowPacketType(1), 3);
    // A pane without a price object: only the kinds the frame decides have columns.
    PaneFixture bare(1);
    bare.Add(0, OBJECT_KIND_INDICATOR, YSCALE_LOGIC, QStringLiteral("지표"));
    EXPECT_EQ(bare.Block(0).GetHighPacketType(0, 0), -1);
    // Style 6 gets its columns from the style alone, so it answers even without a price object,
    // where the default style gave -1.
    bare.Block(0).ChangePriceKindType(6);
    EXPECT_EQ(bare.Block(0).GetHighPacketType(0, 0), 2);
    EXPECT_EQ(bare.Block(0).GetLowPacketType(0), 3);
    // An empty block has none.
    PaneFixture empty(1);
    // The same style 6 answers -1 here: a block without objects is turned away before the style is
    // looked at.
    empty.Block(0).ChangePriceKindType(6);
    EXPECT_EQ(empty.Block(0).GetHighPacketType(0, 0), -1);
    EXPECT_EQ(empty.Block(0).GetLowPacketType(0), -1);
}

TEST(BlockLookupPriceBars, LineStylesAndTheZeroBase)
{
    PriceBars f;
    CDrawBlock& block = f.Price();
    for (int kind : {1, 7, 8, 9, 20, 22, 23, 29}) {
        block.ChangePriceKindType(kind);
        EXPECT_EQ(block.IsLineTypeStyle(), 1) << kind;
    }
    for (int kind : {0, 2, 3, 16}) {
        block.ChangePriceKindType(kind);
        EXPECT_EQ(block.IsLineTypeStyle(), 0) << kind;
    }
    // The style is still 16, the last of the loop and no line style, so the line mode alone turns
    // the answer to 1.
    block.m_bLineMode = 1;
    EXPECT_EQ(block.IsLineTypeStyle(), 1);

    // One-tick data draws lines, except on the graph frame; a compare block without candles.
    block.ChangePriceKindType(0);
    f.pane.SetPacketPeriodType(0);
    // A frequency of 1 on period type 0 is what counts as one-tick data; the 2 set further down
    // ends it.
    f.pane.SetPacketFreqValues(0, 1);
    EXPECT_EQ(block.CheckLineStyle(), 1);
    f.pane.SetChartFrameType(6);
    EXPECT_EQ(block.CheckLineStyle(), 0);
    f.pane.SetChartFrameType(0);
    f.pane.SetPacketFreqValues(0, 2);
    EXPECT_EQ(block.CheckLineStyle(), 0);
    block.ChangePriceKindType(3);
    EXPECT_EQ(block.CheckLineStyle(), 0);
    block.m_CompareBase[4] = 0;
    EXPECT_EQ(block.CheckLineStyle(), 1);

    struct Case {
        const char* name;
        ENObjectKindType kind;
        int yScale;
        const char* logic;
        int drawType, firstYScale, invert;
        int zeroBase;
    };
    // A bar chart rests on zero only if several conditions meet: a known kind or logic name, a bar
    // drawing type, a scale that is not inverted and, for volume, a first scale already set. RSI
    // drawn as bars fails on its name, the trading-value line on its drawing type.
    const Case cases[] = {
        {"volume as drawn", OBJECT_KIND_VOLUME, 1, "거래량", 1, 1, 0, 1},
        {"volume before a drawing pass", OBJECT_KIND_VOLUME, 1, "거래량", 1, -1, 0, 0},
        {"inverted volume", OBJECT_KIND_VOLUME, 1, "거래량", 1, 1, 1, 0},
        {"trading-value bars", OBJECT_KIND_INDICATOR, 2, "거래대금", 1, 2, 0, 1},
        {"a trading-value line", OBJECT_KIND_INDICATOR, 2, "거래대금", 0, 2, 0, 0},
        {"news bars", OBJECT_KIND_INDICATOR, 7, "뉴스_목록", 7, 7, 0, 1},
        {"an indicator", OBJECT_KIND_INDICATOR, 2, "RSI", 1, 2, 0, 0},
    };
    for (const Case& c : cases) {
        PaneFixture g(1);
        CObjectIndex* first = g.Add(0, c.kind, c.yScale, QString::fromUtf8(c.logic));
        first->AddObjElement(QStringLiteral("e"), PST_CLOSE)->SetElmIndicaType(c.drawType);
        g.Block(0).m_nFirstYScale = c.firstYScale;
        g.Block(0).m_bInvertScale = c.invert;
        EXPECT_EQ(g.Block(0).IsZeroBaseBlock(), c.zeroBase) << c.name;
        // The bottom alignment follows the zero base, so the two answers must stay equal in these
        // rows.
        EXPECT_EQ(g.Block(0).IsBottomAlign(), c.zeroBase) << c.name;
    }
    PaneFixture empty(1);
    EXPECT_EQ(empty.Block(0).IsZeroBaseBlock(), 0);
}

TEST(BlockLookupPriceBars, TheValueAtABarAndTheClampIntoIt)
{
    PriceBars f;
    f.Candles({{10, 14, 8, 12}, {12, 13, 9, 10}});
    CDrawBlock& block = f.Price();
    // Positions 0 to 4 are the close, the middle, the high, the low and the open. For the first
    // candle the middle is (14 + 8) / 2 = 11. Position 5 is unknown and gives DBL_MAX, the mark
    // for no value.
    const double expected[] = {12, 11, 14, 8, 10, DBL_MAX};
    for (int position = 0; position < 6; ++position)
        EXPECT_EQ(block.GetYPosValue(0, position), expected[position]) << position;
    EXPECT_EQ(block.GetYPosValue(-1, 0), DBL_MAX);
    EXPECT_EQ(block.GetYPosValue(2, 0), DBL_MAX);
    // Without the upper column the middle runs from the body's top to the low.
    f.price->SetObjCandleDataType(2);
    // The body's top is the larger of open 10 and close 12, so the middle becomes (12 + 8) / 2 =
    // 10.
    EXPECT_EQ(block.GetYPosValue(0, 1), (12 + 8) / 2.0);
    f.price->SetObjCandleDataType(0);
    // A line block answers its line's value whatever is asked.
    block.ChangePriceKindType(1);
    EXPECT_EQ(block.GetYPosValue(0, 1), 12.0);
    EXPECT_EQ(block.GetYPosValue(0, 3), 12.0);
    // On the percent scale of a compare chart, against the base unless it is 0.
    block.ChangePriceKindType(3);
    f.pane.SetCompareScale(0);
    // The close of 12 against a base of 10 is (12 - 10) / 10 = 20 %.
    block.m_dCompareBaseValue = 10.0;
    EXPECT_DOUBLE_EQ(block.GetYPosValue(0, 0), 20.0);
    // A bar outside the data keeps DBL_MAX and is not turned into a percentage, so callers can
    // still recognise it.
    EXPECT_EQ(block.GetYPosValue(5, 0), DBL_MAX);
    // A base of 0 cannot be divided by, so the plain close comes back.
    block.m_dCompareBaseValue = 0.0;
    EXPECT_EQ(block.GetYPosValue(0, 0), 12.0);
    block.ChangePriceKindType(0);
    f.pane.SetCompareScale(-1);

    // Other first objects: the volume, a named store, the first shown element.
    CDrawBlock& other = f.Block(1);
    f.Add(1, OBJECT_KIND_VOLUME, YSCALE_VOLUME, QStringLiteral("거래량"));
    EXPECT_EQ(other.GetYPosValue(1, 0), 100.0);
    // The value is read from the block's first object, so the volume has to go before the next
    // object can take that place.
    other.DeleteAllChartObj(1, 0, 1);
    CObjectIndex* value = f.Add(1, OBJECT_KIND_INDICATOR, YSCALE_LOGIC, QStringLiteral("거래대금"));
    // Under the trading-value name the value comes from this separate store, not from the object's
    // own data, which is still empty here.
    CPacketMemory* store = f.pane.CreatePacketType(1, PST_CLOSE);
    store->Add(PDT_CLOSE, 5.0, 1);
    store->Add(PDT_CLOSE, 6.0, 1);
    EXPECT_EQ(other.GetYPosValue(1, 0), 6.0);
    // The new name cuts the link to the store, and from here the object's own elements answer.
    value->SetObjLogicName(QStringLiteral("MACD"));
    // Hidden elements are passed over: bar 1 gives 4.0 from the shown element, not 2.0 from this
    // one.
    value->AddObjElement(QStringLiteral("hidden"), PST_CLOSE)->SetLineStyle(LINE_STYLE_HIDDEN);
    value->AddObjLogicData(0, 1.0);
    value->AddObjLogicData(0, 2.0);
    value->AddObjElement(QStringLiteral("shown"), PST_CLOSE);
    value->AddObjLogicData(1, 3.0);
    value->AddObjLogicData(1, 4.0);
    EXPECT_EQ(other.GetYPosValue(1, 0), 4.0);
    value->GetObjElement(1)->SetLineStyle(LINE_STYLE_HIDDEN);
    EXPECT_EQ(other.GetYPosValue(1, 0), DBL_MAX);
    PaneFixture empty(1);
    empty.Bars({1});
    EXPECT_EQ(empty.Block(0).GetYPosValue(0, 0), DBL_MAX);

    // The clamp into the candle, the volume, the line, the element closes.
    struct Case {
        const char* name;
        int mode;
        double value;
        double expected;
    };
    // Mode 0 holds the value between low 8 and high 14, so 20 becomes 14 and 5 becomes 8. Mode 1
    // ignores the value and returns the bar's volume.
    const Case cases[] = {
        {"above the high", 0, 20, 14}, {"below the low", 0, 5, 8},      {"inside", 0, 11, 11},
        {"the volume", 1, 11, 100},    {"an unknown mode", 2, 11, DBL_MAX},
    };
    for (const Case& c : cases)
        EXPECT_EQ(block.GetSnapYValue(c.mode, 0, c.value), c.expected) << c.name;
    f.price->SetObjCandleDataType(2); // the body's top is the upper end
    EXPECT_EQ(block.GetSnapYValue(0, 0, 20), 12.0);
    f.price->SetObjCandleDataType(3); // neither column
    EXPECT_EQ(block.GetSnapYValue(0, 0, 20), DBL_MAX);
    // The data type is still 3, with neither candle column, but a line style reads the close
    // column and so snaps to 12.
    block.ChangePriceKindType(1);
    EXPECT_EQ(block.GetSnapYValue(0, 0, 20), 12.0);
    // With both elements shown, bar 1 holds 2.0 and 4.0, and mode 4 clamps between the smallest
    // and the largest of them: 9 gives 4, 0 gives 2 and 3 stays.
    value->GetObjElement(0)->SetLineStyle(0);
    value->GetObjElement(1)->SetLineStyle(0);
    EXPECT_EQ(other.GetSnapYValue(4, 1, 9), 4.0);
    EXPECT_EQ(other.GetSnapYValue(4, 1, 0), 2.0);
    EXPECT_EQ(other.GetSnapYValue(4, 1, 3), 3.0);
    // No element value at the bar leaves nothing to snap to.
    EXPECT_EQ(other.GetSnapYValue(4, 5, 3), DBL_MAX);
}

// Twenty candles: bar i from 100 + i to 102 + i, opening at the low and closing at 101 + i,
// with volume 100 (i + 1).
struct TwentyCandles : PriceBars {
    // Neighbouring bars overlap on purpose: 111.5 lies in bar 10 (110 to 112) and in bar 11 (111
    // to 113), so the direction and the start bar decide which is found. The first scale is set by
    // hand because the search picks its data by it and no drawing pass has run.
    TwentyCandles()
    {
        QList<tagPacketCoreData> bars;
        for (int i = 0; i < 20; ++i) {
            tagPacketCoreData bar;
            bar.dDateTime = 20240101 + i;
            bar.dOpen = bar.dLow = 100 + i;
            bar.dHigh = 102 + i;
            bar.dClose = 101 + i;
            bar.dVolume = 100.0 * (i + 1);
            bars.append(bar);
        }
        Store(bars);
        Price().m_nFirstYScale = YSCALE_PRICE;
    }
};

TEST(BlockLookupPriceBars, TheBarWhoseSpanHoldsAValue)
{
    TwentyCandles f;
    CDrawBlock& block = f.Price();
    struct Case {
        const char* name;
        int kind, firstYScale, start;
        double value;
        int forward, expected;
    };
    // Candles are tested by their own span, ends included: 104.0 is the high of bar 2. A line is
    // tested between two neighbouring closes: 111.5 lies between 111 at bar 10 and 112 at bar 11,
    // and the bar reached last is returned, 11 forward. Backward, 110.5 lies between bars 10 and 9
    // and gives 9. Volume works the same way: 250 lies between 200 and 300, which gives bar 2.
    const Case cases[] = {
        {"forward never takes the start bar", 0, 0, 10, 111.5, 1, 11},
        {"backward takes the start bar", 0, 0, 10, 111.5, 0, 10},
        {"forward from the bar before", 0, 0, 9, 111.5, 1, 10},
        {"an end of the bar counts", 0, 0, 0, 104.0, 1, 2},
        {"beyond every bar", 0, 0, 0, 200.0, 1, -1},
        {"backward to the first bar", 0, 0, 19, 100.5, 0, 0},
        {"a negative start", 0, 0, -1, 111.5, 1, -1},
        {"a start past the view", 0, 0, 20, 111.5, 0, -1},
        {"a line: from the bar walked before", 1, 0, 5, 111.5, 1, 11},
        {"a line backward: the start bar's value alone", 1, 0, 10, 111.0, 0, 10},
        {"a line backward: between two closes", 1, 0, 10, 110.5, 0, 9},
        {"volumes as a line", 0, 1, 0, 250.0, 1, 2},
        {"an indicator scale finds nothing", 0, 2, 0, 111.5, 1, -1},
    };
    for (const Case& c : cases) {
        block.ChangePriceKindType(c.kind);
        block.m_nFirstYScale = c.firstYScale;
        EXPECT_EQ(block.FindValueBarIndex(c.start, c.value, c.forward), c.expected) << c.name;
    }

    // The compare scale: between an element's close at a bar and at the next.
    CObjectIndex* compare = f.Add(1, OBJECT_KIND_COMPARE, 4, QStringLiteral("비교"));
    // This element holds 50.0 at every bar, so a search that did not skip hidden elements would
    // find 50 at once, before bar 4.
    compare->AddObjElement(QStringLiteral("hidden"), PST_CLOSE)->SetLineStyle(LINE_STYLE_HIDDEN);
    compare->AddObjElement(QStringLiteral("shown"), PST_CLOSE);
    for (int i = 0; i < 20; ++i) {
        compare->AddObjLogicData(0, 50.0);
        compare->AddObjLogicData(1, 10.0 * i);
    }
    f.Block(1).m_nFirstYScale = 4;
    // 35 lies between 30 at bar 3 and 40 at bar 4. The compare scale returns the earlier bar of
    // the pair, where the forward line search above returns the later one.
    EXPECT_EQ(f.Block(1).FindValueBarIndex(0, 35.0, 1), 3);
    EXPECT_EQ(f.Block(1).FindValueBarIndex(0, 50.0, 1), 4); // 40 to 50; the hidden 50s are skipped
    // No bars in view.
    f.pane.SetPacketViewSize(0);
    EXPECT_EQ(block.FindValueBarIndex(0, 104.0, 1), -1);
}

TEST(BlockRangePriceBars, TheEdgePixelsOfABar)
{
    TwentyCandles f;
    CDrawBlock& block = f.Price();
    // Pixels are worked out from this range, which a drawing pass would otherwise fill in.
    block.m_dPriceYMax = 130;
    block.m_dPriceYMin = 100;
    struct Case {
        const char* name;
        int kind, candleData, upper;
        double value;
    };
    // Bar 5 runs from 105 to 107 and closes at 106. The OHLC rows keep both ends although the
    // candle data type is 3, since that type applies to candles and not to this style.
    const Case cases[] = {
        {"candle high", 0, 0, 1, 107},
        {"candle low", 0, 0, 0, 105},
        {"the body's top without the upper column", 0, 2, 1, 106},
        {"OHLC high", 2, 3, 1, 107},
        {"OHLC low", 2, 3, 0, 105},
        {"a close line, lower end", 1, 0, 0, 106},
        {"three-line break has no edge", 10, 0, 1, DBL_MAX},
    };
    for (const Case& c : cases) {
        block.ChangePriceKindType(c.kind);
        f.price->SetObjCandleDataType(c.candleData);
        EXPECT_EQ(block.CalcBarEdgeYPos(5, f.price, c.upper), block.CalcYPos(c.value, f.price)) << c.name;
    }
    // The loop left style 10 in place, which has no columns, and a missing edge is reported as -1
    // rather than as a pixel.
    EXPECT_EQ(block.CalcBarEdgeYPos(5, f.price, 1), -1);
    // A two-price line's lower end is the sell column.
    block.ChangePriceKindType(0);
    block.m_bLineMode = 1;
    // Choice 0 gives the line two columns, so its upper end is the buy column at 107 and its lower
    // end the sell column at 105, not the close twice.
    f.pane.SetFXBuySellType(EnFXBuySellType(0));
    EXPECT_EQ(block.CalcBarEdgeYPos(5, f.price, 1), block.CalcYPos(107, f.price));
    EXPECT_EQ(block.CalcBarEdgeYPos(5, f.price, 0), block.CalcYPos(105, f.price));
    // Line mode and data type go back to candles, so the -1 answers below come from the object
    // asked about and not from missing columns.
    block.m_bLineMode = 0;
    f.price->SetObjCandleDataType(0);
    // Only the price object has bars.
    CObjectIndex* volume = f.Add(0, OBJECT_KIND_VOLUME, YSCALE_VOLUME, QStringLiteral("거래량"));
    EXPECT_EQ(block.CalcBarEdgeYPos(5, volume, 1), -1);
    EXPECT_EQ(block.CalcBarEdgeYPos(5, nullptr, 1), -1);
    // A price whose first line is hidden places no bar.
    if (f.price->GetObjElementCount() > 0) {
        f.price->GetObjElement(0)->SetLineStyle(LINE_STYLE_HIDDEN);
        EXPECT_EQ(block.CalcBarEdgeYPos(5, f.price, 1), -1);
        f.price->GetObjElement(0)->SetLineStyle(0);
    }

    // On the percent scale the left axis' range is used: 107 against 100 is 7 %.
    block.ChangePriceKindType(3);
    f.pane.SetCompareScale(0);
    block.m_dCompareBaseValue = 100.0;
    block.m_dLeftYMax = 10;
    block.m_dLeftYMin = 0;
    // The expected pixel is built from the percentage, 7 in a range of 0 to 10, so using the price
    // range of 100 to 130 by mistake would fail here.
    EXPECT_EQ(block.CalcBarEdgeYPos(5, f.price, 1), block.CalcYPosInRange(7.0, 10, 0, 0));
    EXPECT_EQ(block.CalcBarEdgeYPos(50, f.price, 1), -1);
}

// A volume bar takes its state from the pane's price bars. The sign and size tell the body and its
// relation to the reference apart: 2 is a rise above it, -1 a rise below it, -2 a fall below it
// and 1 a fall above it.
TEST(BlockLookupCandleColors, TheVolumeBarsFollowThePriceBars)
{
    // Flat bars take their close against the last different close.
    PriceBars f;
    f.Bars({1, 2, 3, 4}, {100, 101, 101, 99});
    CDrawBlock& volume = f.Block(1);
    f.Add(1, OBJECT_KIND_VOLUME, YSCALE_VOLUME, QStringLiteral("거래량"));
    // Bar 2 closes at 101 like bar 1, so the walk goes back to the 100 of bar 0 and finds a rise.
    // Bar 3 closes at 99 against 101 and falls. The first bar has nothing before it and counts as
    // a rise.
    const int flat[] = {2, 2, 2, -2};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(volume.GetBarUpDownState(i), flat[i]) << i;
    f.pane.SetPrcSameColorType(2);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(volume.GetBarUpDownState(i), 0) << i;
    f.pane.SetPrcSameColorType(0);
    // Bar 4 is past the data; -100 lies outside the normal states, so it cannot be taken for a
    // fall.
    EXPECT_EQ(volume.GetBarUpDownState(4), -100);

    // Bodies against the previous close (basis 1) or the open against it (basis 0).
    f.Candles({{100, 100, 100, 100},
               {100, 106, 100, 105},
               {106, 106, 104, 104},
               {95, 98, 95, 98},
               {99, 103, 99, 103},
               {101, 103, 101, 103}});
    struct Case {
        const char* name;
        int bar, basis, expected;
    };
    // Bar 2 opens at 106 and closes at 104 after a close of 105: basis 1 compares 104 and gives
    // -2, basis 0 compares 106 and gives 1. Bar 5 closes at 103 like bar 4, so bar 4's rise over
    // 98 decides. With basis 7 the body alone counts, and bar 3 becomes a full rise.
    const Case cases[] = {
        {"a rise above the previous close", 1, 1, 2},
        {"a fall below it", 2, 1, -2},
        {"a fall whose open is above it", 2, 0, 1},
        {"a rising body below the previous close", 3, 1, -1},
        {"an equal close walks back to the rise before", 5, 1, 2},
        {"another basis compares nothing", 3, 7, 2},
    };
    for (const Case& c : cases) {
        f.Price().m_nUpDownBasis = c.basis; // the price block's basis decides
        EXPECT_EQ(volume.GetBarUpDownState(c.bar), c.expected) << c.name;
    }
}

// The colour of a bar can depend on the bars before it, as a flat bar in mode 0 takes over the
// colour reached so far. The lookup therefore walks from the first visible bar up to the one asked
// for.
TEST(BlockLookupCandleColors, CandleColoursWalkTheVisibleBars)
{
    PriceBars f;
    CObjectElement* element = f.price->GetObjElement(0);
    // The colours are simply numbered 1 to 6, so an expected value names the setter it came from.
    element->SetUpInSideColor(1);
    element->SetDnInSideColor(2);
    element->SetUpDnInSideColor(3);
    element->SetDnUpInSideColor(4);
    element->SetSameLineColor(5);
    element->SetLineColor(6);
    f.Candles({{100, 101, 99, 100},
               {100, 106, 100, 105},
               {106, 106, 104, 104},
               {101, 103, 101, 103},
               {110, 110, 108, 108},
               {108, 108, 108, 108}});
    CDrawBlock& block = f.Price();
    struct Case {
        const char* name;
        int bar, sameMode, swap;
        COLORREF expected;
    };
    // The reference is the previous close. Bar 3 rises to 103 but stays under 104 and takes colour
    // 4; bar 4 falls to 108 but stays above 103 and takes colour 3. The swap exchanges colours 1
    // and 2 and also 3 and 4.
    const Case cases[] = {
        {"a first flat bar keeps the same colour", 0, 0, 0, 5},
        {"a first flat bar in the previous-close mode rises", 0, 1, 0, 1},
        {"up, above the reference", 1, 0, 0, 1},
        {"down, below it", 2, 0, 0, 2},
        {"up, not above", 3, 0, 0, 4},
        {"down, above", 4, 0, 0, 3},
        {"a flat bar keeps the colour before it", 5, 0, 0, 3},
        {"a flat bar in its own colour", 5, 2, 0, 5},
        {"a flat bar after a falling body of its close", 5, 1, 0, 2},
        {"swapped: up above takes the down colour", 1, 0, 1, 2},
        {"swapped: down below takes the up colour", 2, 0, 1, 1},
        {"swapped: up not above takes the up-down colour", 3, 0, 1, 3},
        {"past the view: the last visible bar", 99, 2, 0, 5},
    };
    for (const Case& c : cases) {
        f.pane.SetPrcSameColorType(c.sameMode);
        block.m_bSwapUpDown = c.swap;
        EXPECT_EQ(block.GetCandlePosColor(c.bar), c.expected) << c.name;
    }
    // The last row left the swap on or off as its own setting, so it is cleared before the colour
    // checks that follow.
    block.m_bSwapUpDown = 0;
    // The same colour on a plain background of that colour is drawn inverted.
    element->SetSameLineColor(0xFFFFFF);
    f.pane.SetPrcSameColorType(2);
    EXPECT_EQ(block.GetCandlePosColor(5), InvertColor(0xFFFFFF));
    f.pane.SetPrcSameColorType(0);
    // In mode 0 the first flat bar takes the same colour as it is; the inversion belongs to mode
    // 2.
    EXPECT_EQ(block.GetCandlePosColor(0), COLORREF(0xFFFFFF));
    // The view starting later takes the reference from the bar before it.
    f.pane.SetStartIndex(2);
    // Bar 2 is now the first one visible, but its close of 104 is still held against the 105 of
    // bar 1, outside the view, and so counts as a plain fall.
    EXPECT_EQ(block.GetCandlePosColor(2), COLORREF(2));

    // These codes are not the states of GetBarUpDownState: here 1 and -1 pick the plain up and
    // down colours, 2 and -2 the mixed ones. Code 0 and the unknown 7 both give 0xFFFFFF, the
    // value the same colour was set to above.
    const int codes[] = {1, 2, 0, -1, -2, 7};
    const COLORREF colours[] = {1, 4, 0xFFFFFF, 2, 3, 0xFFFFFF};
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(block.GetCandleColor(codes[k]), colours[k]) << codes[k];
    EXPECT_EQ(f.Block(1).GetPriceElmLineColor(0), COLORREF(6)); // the pane's price object
    // The price has no fourth element, and a missing one gives colour 0 instead of failing.
    EXPECT_EQ(block.GetPriceElmLineColor(3), COLORREF(0));

    // Bars alone are not enough: the colours live on the price object's element, so a pane without
    // one answers 0.
    PaneFixture bare(1);
    bare.Bars({1, 2});
    bare.Add(0, OBJECT_KIND_INDICATOR, YSCALE_LOGIC, QStringLiteral("지표"));
    EXPECT_EQ(bare.Block(0).GetCandleColor(1), COLORREF(0));
    EXPECT_EQ(bare.Block(0).GetCandlePosColor(1), COLORREF(0));
}

} // namespace
