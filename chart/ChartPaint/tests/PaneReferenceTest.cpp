// Reference prices of a pane and its extract of the visible bars.
#include "PaneFixture.h"

#include <gtest/gtest.h>

namespace {

TEST(PaneReference, BaseLineValues)
{
    PaneFixture f(1);
    f.Bars({20240101, 20240108, 20240115}, {100, 110, 120});
    CBasicBlock& pane = f.pane;
    // The stored prices differ from one another and from the three closes, so an answer taken from
    // the wrong setter or from the bars shows up as a wrong number.
    pane.SetPrevClose(95);
    pane.SetPrevHigh(99);
    pane.SetPrevHigh_Sell(98);
    pane.SetTodayHigh(125);
    pane.SetTodayLow(115);
    pane.SetTodayOpen(118);
    pane.SetTodayHighest(130);
    pane.SetPivotDemark(1, 111);
    pane.SetPivotDemark(7, 107);

    pane.SetPacketPeriodType(5); // weekly
    EXPECT_EQ(pane.GetBaseLineValue(3, 0), 110.0); // the packet's previous-to-last close
    EXPECT_EQ(pane.GetBaseLineValue(3, 1), 95.0);  // the stored previous close
    // Only the period type changes here, yet kind 3 with the same second argument 0 now gives the
    // stored 95 instead of the packet's 110.
    pane.SetPacketPeriodType(4);
    struct Case {
        const char* name;
        int type;
        double expected;
    };
    // The typical price averages high, open and low: (125 + 118 + 115) / 3, about 119.33. The
    // median is (125 + 115) / 2 = 120. Kind 12 reads pivot slot 1 and kind 19 slot 7, so no fixed
    // offset turns a kind into its slot.
    const Case cases[] = {
        {"previous close", 3, 95},
        {"today's last close", 7, 120},
        {"typical price", 8, (125 + 118 + 115) / 3.0},
        {"median price", 9, 120},
        {"upper limit", 10, 130},
        {"pivot centre (slot 1)", 12, 111},
        {"Demark target low (slot 7)", 19, 107},
        {"user kinds come from the entry", 20, DBL_MAX},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pane.GetBaseLineValue(c.type, 0), c.expected) << c.name;

    // A one-tick chart on the sell side reads the sell values and the low column.
    pane.SetPacketPeriodType(0);
    pane.SetFXBuySellType(FXBS_NONE);
    pane.SetFXBuySellType(EnFXBuySellType(0));
    pane.Set1TickBSImpType(FXBS_SELL);
    // Kind 1 is the previous high: the sell side gives 98, where the plain value is 99.
    EXPECT_EQ(pane.GetBaseLineValue(1, 0), 98.0);
    // A side passed in wins over the pane's own, so buy gives the high column although the pane is
    // set to sell. FXBS_NONE falls back on the pane's sell side and gives the low. Volume is not
    // redirected, and period type 2 leaves the close alone as well.
    EXPECT_EQ(pane.Get1TickBSPacket(PDT_CLOSE, FXBS_BUY), PDT_HIGH);
    EXPECT_EQ(pane.Get1TickBSPacket(PDT_CLOSE, FXBS_NONE), PDT_LOW);
    EXPECT_EQ(pane.Get1TickBSPacket(PDT_VOLUME, FXBS_BUY), PDT_VOLUME);
    pane.SetPacketPeriodType(2);
    EXPECT_EQ(pane.Get1TickBSPacket(PDT_CLOSE, FXBS_BUY), PDT_CLOSE);
}

TEST(PaneReference, PreviousCloseByScreenAndPeriod)
{
    PaneFixture f(1);
    f.Bars({20240102, 20240103, 20240104, 20240105}, {10, 11, 12, 13});
    CBasicBlock& pane = f.pane;
    // The stored close 9 equals none of the bars' closes, so each answer tells which source it
    // came from.
    pane.SetPrevClose(9);
    struct Case {
        const char* name;
        int night, screen, end, index;
        double expected;
    };
    // Index -1 stands for the bar at the end index. With the end at 3 the close before is bar 2's,
    // 12; with the end at 2 it is bar 1's, 11. The stored 9 replaces it only for the night or 1412
    // screen at the last record. A given index 1 reads bar 0, 10.
    const Case cases[] = {
        {"daily, at the last record: the close before", 0, 0, 3, -1, 12},
        {"daily, scrolled back", 0, 0, 2, -1, 11},
        {"night screen at the last record: the stored close", 1, 0, 3, -1, 9},
        {"night screen scrolled back", 1, 0, 2, -1, 11},
        {"futures-exchange screen at the last record", 0, 1412, 3, -1, 9},
        {"another screen", 0, 3401, 3, -1, 12},
        {"a bar given", 0, 0, 3, 1, 10},
    };
    for (const Case& c : cases) {
        // One pane serves all the rows, so each row sets all three conditions and inherits nothing
        // from the row before.
        pane.SetFormNightMarket(c.night);
        pane.SetChartScreenNumber(c.screen);
        pane.SetEndIndex(c.end);
        EXPECT_EQ(pane.GetPrevCloseValue(c.index), c.expected) << c.name;
    }
    pane.SetFormNightMarket(0);
    pane.SetChartScreenNumber(0);
    pane.SetEndIndex(3);
    pane.SetPacketPeriodType(2);
    EXPECT_EQ(pane.GetPrevCloseValue(-1), 9.0); // intraday: the stored previous close
    pane.SetYLastRatioType(1);
    EXPECT_EQ(pane.GetPrevCloseValue(-1), 12.0); // against the previous bar
    // Ratio type 2 has no previous close to compare with, so callers must be ready for DBL_MAX.
    pane.SetYLastRatioType(2);
    EXPECT_EQ(pane.GetPrevCloseValue(-1), DBL_MAX);

    // Negative indices count back from the last bar: -1 reads the bar of 13 and -2 the one of 12.
    // Index 3 is a valid bar, so the DBL_MAX for kind 7 comes from the kind.
    EXPECT_EQ(pane.GetFMEventPriceValue(5, -1), (13 + 13 + 13) / 3.0);
    EXPECT_EQ(pane.GetFMEventPriceValue(0, -2), 12.0);
    EXPECT_EQ(pane.GetFMEventPriceValue(7, 3), DBL_MAX);
    EXPECT_EQ(pane.GetCurrencyLastValue(0), 1.0);
    pane.SetCurrencyScaleType(8);
    pane.SetUserCurrencyValue(1300.0);
    // The user's value answers for argument 0 only once scale type 8 is set; argument 1 keeps the
    // neutral 1.0.
    EXPECT_EQ(pane.GetCurrencyLastValue(0), 1300.0);
    EXPECT_EQ(pane.GetCurrencyLastValue(1), 1.0);
}

TEST(PaneReference, AnIntradayBarOfAnEarlierDayTakesThatDaysPreviousClose)
{
    PaneFixture f(1);
    // Intraday times have fourteen digits and the daily dates below have eight, so finding a bar's
    // day means comparing the date part alone. The closes 61, 62 and 71 differ from the expected
    // answers, which shows that the bar before is not used.
    f.Bars({20240102090000.0, 20240102100000.0, 20240103090000.0}, {61, 62, 71});
    f.pane.SetPacketPeriodType(2);
    f.pane.SetPrevClose(60);
    CPacketMemory* daily = f.pane.CreatePacketType(6, PST_OHLCV_EXTRA);
    for (const auto& [date, close] : {std::pair{20240101.0, 50.0}, std::pair{20240102.0, 60.0}}) {
        tagPacketCoreData bar;
        bar.dDateTime = date;
        bar.dClose = close;
        daily->AddBasic(bar);
    }
    EXPECT_EQ(f.pane.GetPrevCloseValue(0), 50.0); // 2 January: the close of 1 January
    EXPECT_EQ(f.pane.GetPrevCloseValue(2), 60.0); // the last day: the stored close
    EXPECT_EQ(f.pane.GetPrevCloseValue(-1), 60.0);
}

TEST(PaneReference, TheSearchRegionTakesTwoHundredBarsAtMost)
{
    PaneFixture f(1);
    CPacketMemory* main = f.pane.CreatePacketType(0, PST_OHLCV_EXTRA);
    for (int i = 0; i < 500; ++i) {
        tagPacketCoreData bar;
        bar.dDateTime = 1000 + i;
        bar.dOpen = bar.dHigh = bar.dLow = bar.dClose = i;
        // Volume is twice the price, so its text "0:2:4:" cannot be mistaken for a price column,
        // which would begin "0:1:2:".
        bar.dVolume = 2 * i;
        main->AddBasic(bar);
    }
    f.pane.SetPacketFullSize(500);
    f.pane.SetStartIndex(0);
    f.pane.SetEndIndex(499);
    f.pane.SetBaseCode(QStringLiteral("005930"));
    // The region asks for bars 0 to 499 but is cut from its start: bar 199 is the last, with the
    // time 1000 + 199 = 1199. A colon follows each value, the last one included, hence 200 colons
    // for 200 bars.
    const tagSIRegionData data = f.pane.GetSIRegionData();
    EXPECT_EQ(data.dStartX, 1000.0);
    EXPECT_EQ(data.dEndX, 1199.0);
    EXPECT_EQ(data.strTexts[0], QStringLiteral("005930"));
    EXPECT_EQ(data.strTexts[1].count(u':'), 200);
    EXPECT_TRUE(data.strTexts[1].startsWith(QStringLiteral("1000:1001:")));
    EXPECT_TRUE(data.strTexts[6].startsWith(QStringLiteral("0:2:4:")));
}

} // namespace

namespace {

TEST(PaneReference, RegionRangeAndThePriceTextColour)
{
    PaneFixture f(1);
    f.Bars({20240102, 20240103, 20240104, 20240105}, {10, 14, 9, 12});
    double max = 0;
    double min = 0;
    EXPECT_EQ(f.pane.GetRegionMaxMinValue(0, 3, 1, max, min), 14.0 - 9.0);
    EXPECT_EQ(max, 14.0);
    // An end of -1 is not read as "the last bar" here, and a start after the end is not swapped;
    // both give DBL_MAX.
    EXPECT_EQ(f.pane.GetRegionMaxMinValue(0, -1, 2, max, min), DBL_MAX);
    EXPECT_EQ(f.pane.GetRegionMaxMinValue(3, 0, 2, max, min), DBL_MAX);

    f.pane.SetBlockTextColor(0x111111);
    EXPECT_EQ(f.pane.GetPriceCandleColor(QString(), 1), 0x111111u); // no price block yet
    CObjectIndex* price = f.Add(0, OBJECT_KIND_PRICE, 0, QStringLiteral("가격"));
    CObjectElement* pen = price->AddObjElement(QStringLiteral("캔들"), PST_OHLCV);
    pen->SetUpOutSideColor(0x0000AA);
    pen->SetDnOutSideColor(0xAA0000);
    struct Case {
        const char* name;
        int index;
        COLORREF expected;
    };
    // The closes are 10, 14, 9 and 12. Bar 1 rises from 10 to 14, bar 2 falls to 9, and the last
    // rises to 12. Bar 0 has nothing before it and falls back to the pane's text colour.
    const Case cases[] = {
        {"higher than the close before", 1, 0x0000AA},
        {"lower", 2, 0xAA0000},
        {"the last record, higher", -1, 0x0000AA},
        {"the first bar has no close before", 0, 0x111111},
    };
    for (const Case& c : cases)
        EXPECT_EQ(f.pane.GetPriceCandlePosColor(QString(), c.index), c.expected) << c.name;

    PaneFixture none;
    EXPECT_EQ(none.pane.GetXLayerFontName(), QStringLiteral("굴림"));
    EXPECT_EQ(none.pane.GetXLayerGridWeight(), 1u);
}

} // namespace

namespace {

TEST(PaneReference, KeptCloseValueStepAndLabelOptionsOfThePriceBlock)
{
    PaneFixture f(2);
    // The -1 values are marks: without a price block the call leaves its outputs as they were, so
    // a caller must set them beforehand.
    int value = -1;
    int percent = -1;
    int change = -1;
    f.pane.GetYLastDataInfo(value, percent, change);
    EXPECT_EQ(value, -1); // no price block: untouched
    EXPECT_EQ(f.pane.GetBasePrevLastClose(), DBL_MAX);
    EXPECT_EQ(f.pane.GetFirstFloatingValue(0), 1.0); // an empty block
    EXPECT_EQ(f.pane.GetFirstFloatingValue(7), 1.0);

    // The price object goes into block 1, not 0, so the queries that take no block number have to
    // find the price block themselves.
    f.Add(1, OBJECT_KIND_PRICE, 0, QStringLiteral("가격"))->SetObjFloatPoint(2);
    f.Block(1).m_dBasePrevLastClose = 512.5;
    EXPECT_EQ(f.pane.GetBasePrevLastClose(), 512.5);
    f.pane.GetYLastDataInfo(value, percent, change);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(percent, 1);
    EXPECT_EQ(change, 0);
    struct Case {
        const char* name;
        int forced;
        int objectDecimals;
        int paneDecimals;
        double step;
    };
    // The step is ten to the power of minus the decimals, so 2 gives 0.01. Forced decimals come
    // first, then the object's, then the pane's, with -1 meaning "not set" while 0 counts as set.
    // Letters are notation codes, not counts. The 0.1f row widens a float, which differs from the
    // double 0.1 by more than EXPECT_DOUBLE_EQ allows.
    const Case cases[] = {
        {"the first object's decimals", -1, 2, 0, 0.01},
        {"forced decimals first", 3, 2, 0, 0.001},
        {"the pane's for an object without", -1, -1, 1, 0.1},
        {"none", -1, 0, 0, 1.0},
        {"a notation code", -1, 'F', 0, 1.0},
        {"a notation in tenths", -1, 'A', 0, static_cast<double>(0.1f)},
    };
    for (const Case& c : cases) {
        f.Block(1).m_nForcedDecimals = c.forced;
        f.Block(1).GetIndexObject(0)->SetObjFloatPoint(c.objectDecimals);
        f.pane.SetPacketFloatingPoint(c.paneDecimals);
        EXPECT_DOUBLE_EQ(f.pane.GetFirstFloatingValue(1), c.step) << c.name;
    }

    PaneFixture special;
    special.pane.SetAnalysisChart(1);
    EXPECT_EQ(special.pane.GetBasePrevLastClose(), DBL_MAX);
    // In an analysis chart the kept close comes from the calculated block's label value, so it is
    // DBL_MAX until such a block exists.
    special.pane.CreateCalcBlock(0, 0)->m_dLabelValue = 7.0;
    EXPECT_EQ(special.pane.GetBasePrevLastClose(), 7.0);
    EXPECT_EQ(special.pane.GetFirstFloatingValue(3), 1.0);
}

TEST(PaneReference, AComparedSeriesTextIsColouredAgainstItsOwnPreviousClose)
{
    PaneFixture f(1);
    // The chart's own bars stay flat at 50, so a rise or fall can only come from the compared
    // series.
    f.Bars({20240102, 20240103, 20240104}, {50, 50, 50});
    f.Add(0, OBJECT_KIND_PRICE, 0, QStringLiteral("가격"));
    CObjectIndex* samsung = f.Add(0, OBJECT_KIND_COMPARE, 0, QStringLiteral("삼성"));
    samsung->AddObjElement(QStringLiteral("종가"), PST_OHLCV);
    for (double close : {100.0, 110.0, 99.0}) {
        tagPacketCoreData bar;
        bar.dClose = close;
        samsung->AddObjLogicBasicData(0, bar);
    }
    samsung->SetObjCompPrevClose(95.0);
    f.Block(0).ChangePriceKindType(3);
    // Daily: each bar against the close before it, not the stored one.
    EXPECT_EQ(f.pane.GetPriceCandlePosColor(QStringLiteral("삼성"), 1), 0x0000FFu);
    EXPECT_EQ(f.pane.GetPriceCandlePosColor(QStringLiteral("삼성"), 2), 0xFF0000u);
    // Bar 2 changes its colour although its data stay the same: 99 is below the 110 before it, but
    // above the series' stored close of 95.
    f.pane.SetPacketPeriodType(2); // intraday: the stored close
    EXPECT_EQ(f.pane.GetPriceCandlePosColor(QStringLiteral("삼성"), 2), 0x0000FFu);
}

} // namespace
