// The averages built on the moving-average kinds and on price columns.
#include "IndicatorFixture.h"

namespace {

TEST(DerivedAverages, ChainedExponentialAveragesOfAConstant)
{
    IndicatorBench bench(12);
    CPacket constant = SeriesOf(Values(12, 7.5));
    CPacket ema, dema, tema;
    bench.calc.Basic_EMA(&constant, &ema, 4, 2);
    bench.calc.Basic_DEMA(&constant, &dema, 4, 2);
    bench.calc.Basic_TEMA(&constant, &tema, 4, 2);
    // One bar later than the exponential average.
    EXPECT_EQ(ema.GetStartIndex(), 5);
    EXPECT_EQ(dema.GetStartIndex(), 6);
    EXPECT_EQ(tema.GetStartIndex(), 6);
    ExpectValuesFrom(dema, 2, Values(10, 7.5), "DEMA");
    ExpectValuesFrom(tema, 2, Values(10, 7.5), "TEMA");
}

TEST(DerivedAverages, GeneralisedDoubleAverageAndT3)
{
    IndicatorBench bench(8);
    CPacket x = SeriesOf({3, 7, 4, 9, 12, 8, 10, 15});
    CPacket ema, dema, gd0, gd1;
    bench.calc.Basic_EMA(&x, &ema, 3, 0);
    bench.calc.Basic_DEMA(&x, &dema, 3, 0);
    bench.calc.Basic_GD(&x, &gd0, 3, 0.0, 0);
    bench.calc.Basic_GD(&x, &gd1, 3, 1.0, 0);
    EXPECT_EQ(gd0.GetStartIndex(), 0);
    for (int i = 0; i < 8; ++i) {
        EXPECT_DOUBLE_EQ(gd0.GetValue(i), ema.GetValue(i)) << i; // factor 0: the exponential average
        EXPECT_DOUBLE_EQ(gd1.GetValue(i), dema.GetValue(i)) << i; // factor 1: DEMA
    }

    // Passes 0 and 1 give one GD pass; 2 applies it to its own result again.
    CPacket once, none, twice, expected;
    bench.calc.Basic_T3(&x, &once, 3, 0.7, 1, 0);
    bench.calc.Basic_T3(&x, &none, 3, 0.7, 0, 0);
    bench.calc.Basic_T3(&x, &twice, 3, 0.7, 2, 0);
    bench.calc.Basic_GD(&x, &expected, 3, 0.7, 0);
    CPacket first = expected;
    bench.calc.Basic_GD(&first, &expected, 3, 0.7, 0);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(once.GetValue(i), none.GetValue(i)) << i;
        EXPECT_DOUBLE_EQ(twice.GetValue(i), expected.GetValue(i)) << i;
    }
    EXPECT_EQ(bench.calc.IsInCorrectParsing(), 0);
    // More passes than bars would only keep the chart waiting: refused like a period.
    EXPECT_EQ(bench.calc.Basic_T3(&x, &twice, 3, 0.7, 1000000000, 0), -1);
    EXPECT_EQ(bench.calc.IsInCorrectParsing(), 1);
}

TEST(DerivedAverages, WildersSumOfAConstant)
{
    IndicatorBench bench(9);
    CPacket constant = SeriesOf(Values(9, 2.5));
    CPacket out;
    bench.calc.Basic_WellesSum(&constant, &out, 4, 1);
    EXPECT_EQ(out.GetStartIndex(), 4);
    ExpectValuesFrom(out, 4, Values(5, 10));
}

TEST(DerivedAverages, VolumeWeightedCloseOverAWindowWithoutTrades)
{
    IndicatorBench bench({{20240101, 10, 11, 9, 10, 100},
                          {20240102, 11, 12, 10, 11, 0},
                          {20240103, 12, 13, 11, 12, 0},
                          {20240104, 13, 14, 12, 13, 0},
                          {20240105, 14, 15, 13, 14, 300}});
    CPacket out;
    EXPECT_EQ(bench.calc.Basic_VolAdjustedMA(&out, 3, 0), 0);
    EXPECT_EQ(out.GetStartIndex(), 2);
    ExpectValuesFrom(out, 2, {10, 0, 14});
    EXPECT_EQ(bench.calc.IsVolumeCalculate(), 1);

    // Without a volume column the routine is refused, without the error state.
    IndicatorBench noVolume(5);
    auto store = MakeStore(BarsOfCloses({1, 2, 3, 4, 5}), PST_OHLC);
    noVolume.calc.SetPacketMemory(store.get(), 0);
    EXPECT_EQ(noVolume.calc.Basic_VolAdjustedMA(&out, 3, 0), -1);
    EXPECT_EQ(noVolume.calc.IsInCorrectParsing(), 0);
}

TEST(DerivedAverages, AveragesOfPriceColumns)
{
    IndicatorBench bench = DailyBench();
    CPacket out;
    // Lows 9 12 11 11 14 15 for every line but the high one.
    for (int line : {int(FT_MAHighLow_Lo), FT_MAHighLow_Hi + 5}) {
        bench.calc.Basic_MAHighLow(&out, 2, MACT_SIMPLE, ENFormularType(line), 0);
        ExpectValuesFrom(out, 1, {10.5, 11.5, 11, 12.5, 14.5});
    }
    bench.calc.Basic_MAHighLow(&out, 2, MACT_SIMPLE, FT_MAHighLow_Hi, 0);
    ExpectValuesFrom(out, 1, {15.5, 15, 16.5, 18.5, 19});

    // Medians 12.5 13.5 13 14.5 16.5 17; typical prices by (close + high + low) / 3.
    EXPECT_EQ(bench.calc.Basic_MovingAVG_MD(&out, 2, MACT_SIMPLE, 0), 0);
    ExpectValuesFrom(out, 1, {13, 13.25, 13.75, 15.5, 16.75});
    EXPECT_EQ(bench.calc.Basic_MovingAVG_TP(&out, 1, MACT_SIMPLE, 0), 0);
    ExpectValuesFrom(out, 0, {38.0 / 3, 41.0 / 3, 38.0 / 3, 44.0 / 3, 50.0 / 3, 50.0 / 3});
    EXPECT_EQ(bench.calc.Basic_MovingAVG_MD(&out, 7, MACT_SIMPLE, 0), -1);
}

} // namespace
