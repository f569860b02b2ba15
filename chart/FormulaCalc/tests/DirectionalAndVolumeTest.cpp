// Directional movement, Aroon and the volume indicators by hand tables.
#include "IndicatorFixture.h"

#include <array>
#include <cmath>

namespace {

// Rows of (high, low, close, volume); open = close.
std::vector<std::vector<double>> Rows(const std::vector<std::array<double, 4>>& hlcv)
{
    std::vector<std::vector<double>> rows;
    for (std::size_t i = 0; i < hlcv.size(); ++i)
        rows.push_back({20240101.0 + i, hlcv[i][2], hlcv[i][0], hlcv[i][1], hlcv[i][2], hlcv[i][3]});
    return rows;
}

TEST(DirectionalMovement, IndexesAndAroon)
{
    // Inside bars and bars with equal moves carry no directional move, so DX is 0 there.
    IndicatorBench inside(Rows({{20, 10, 15, 1}, {19, 11, 15, 1}, {20, 10, 15, 1}, {19, 11, 15, 1}, {20, 10, 15, 1}}));
    CPacket plus;
    CPacket minus;
    ASSERT_EQ(inside.calc.Basic_DMI(&plus, &minus, 1, 0), 0);
    EXPECT_EQ(plus.GetStartIndex(), 1);
    EXPECT_EQ(minus.GetStartIndex(), 1);
    ExpectValuesFrom(plus, 1, {0, 0, 0, 0});
    ExpectValuesFrom(minus, 1, {0, 0, 0, 0});
    CPacket out;
    ASSERT_EQ(inside.calc.Basic_DX(&out, 1, 0), 0);
    ExpectValuesFrom(out, 1, {0, 0, 0, 0});

    // A steady rise: the line averages start at their documented bars.
    IndicatorBench rise(BarsOfCloses(Rising(60)));
    ASSERT_EQ(rise.calc.Basic_DX(&out, 5, 0), 0);
    EXPECT_EQ(out.GetStartIndex(), 5);
    ExpectValuesFrom(out, 5, {100, 100, 100});
    ASSERT_EQ(rise.calc.Basic_ADX(&out, 5, 3, 0), 0);
    EXPECT_EQ(out.GetStartIndex(), 7);
    ASSERT_EQ(rise.calc.Basic_ADXR(&out, 5, 3, 4, 0), 0);
    EXPECT_EQ(out.GetStartIndex(), 11);
    ExpectValuesFrom(out, 11, {100, 100});
    // The selection index: ADXR × K × the average true range, K from the point value, the
    // margin and the commission; a margin of 0 gives 0 instead of a division by √0.
    ASSERT_EQ(rise.calc.Basic_CSIndex(&out, 4, 25, 50, 10, 0), 0);
    EXPECT_EQ(out.GetStartIndex(), 11);
    ExpectValuesFrom(out, 11, {100 * (10.0 / 5 * 100 / 200) * 2, 100 * (10.0 / 5 * 100 / 200) * 2});
    ASSERT_EQ(rise.calc.Basic_CSIndex(&out, 4, 0, 50, 10, 0), 0);
    ExpectValuesFrom(out, 11, {0, 0});

    // Aroon on a rising series: up 100, down 0, from start + p.
    CPacket up;
    CPacket down;
    ASSERT_EQ(rise.calc.Basic_Aroon(&up, &down, 5, 0), 0);
    EXPECT_EQ(up.GetStartIndex(), 5);
    ExpectValuesFrom(up, 5, {100, 100, 100});
    ExpectValuesFrom(down, 5, {0, 0, 0});
    ASSERT_EQ(rise.calc.Basic_AroonOsc(&out, 5, 0), 0);
    ExpectValuesFrom(out, 5, {100, 100, 100});

    // Ties keep the earliest extreme: the high of 15 at bar 1 stays the window's high.
    IndicatorBench ties(Rows({{10, 5, 8, 1}, {15, 5, 8, 1}, {12, 5, 8, 1}, {15, 5, 8, 1}, {11, 5, 8, 1}, {9, 5, 8, 1}}));
    ASSERT_EQ(ties.calc.Basic_AroonUp(&out, 3, 0), 0);
    // Windows 0..3, 1..4 and 2..5: highs at 1, 1 and 3.
    ExpectValuesFrom(out, 3, {100.0 / 3, 0, 100.0 / 3});

    // Fewer bars than start + p: no values, the start index all the same.
    IndicatorBench few(BarsOfCloses(Rising(4)));
    ASSERT_EQ(few.calc.Basic_AroonUp(&out, 5, 0), 0);
    EXPECT_EQ(out.GetStartIndex(), 5);
}

TEST(VolumeIndicators, CumulativeLines)
{
    // Closes 10, 11, 12, 13 with volumes 5, 10, 20, 30.
    IndicatorBench bench(Rows({{11, 9, 10, 5}, {12, 10, 11, 10}, {13, 11, 12, 20}, {14, 12, 13, 30}}));
    CPacket out;
    ASSERT_EQ(bench.calc.Basic_OBV(&out, 0), 0);
    EXPECT_EQ(out.GetStartIndex(), 0);
    ExpectValuesFrom(out, 0, {0, 10, 30, 60});
    EXPECT_EQ(bench.calc.IsVolumeCalculate(), 1);
    ASSERT_EQ(bench.calc.Basic_WilliamsAD(&out, 0), 0);
    EXPECT_EQ(out.GetStartIndex(), 1);
    ExpectValuesFrom(out, 0, {0, 1, 2, 3});

    // NVI moves on a bar whose volume fell, PVI on one whose volume rose; a previous close of
    // 0 leaves them; PVT restarts from 0 after it.
    IndicatorBench mixed(Rows({{11, 9, 10, 100}, {13, 11, 12, 50}, {1, 0, 0, 80}, {6, 4, 5, 60}, {7, 5, 6, 90}}));
    ASSERT_EQ(mixed.calc.Basic_NVI(&out, 0), 0);
    EXPECT_EQ(out.GetStartIndex(), 1);
    ExpectValuesFrom(out, 0, {0, 0.2, 0.2, 0.2, 0.2});
    ASSERT_EQ(mixed.calc.Basic_PVI(&out, 0), 0);
    ExpectValuesFrom(out, 0, {0, 0, -1, -1, -0.8});
    ASSERT_EQ(mixed.calc.Basic_PVT(&out, 0), 0);
    ExpectValuesFrom(out, 0, {0, 10, -70, 0, 18});
    ASSERT_EQ(mixed.calc.Basic_PVRank(&out, 0), 0);
    ExpectValuesFrom(out, 1, {2, 4, 2, 1});

    // A bar without volume: 0 there, and the line starts again.
    std::vector<std::vector<double>> rows = Rows({{12, 8, 11, 10}, {12, 8, 9, 10}, {12, 8, 12, 10}, {12, 8, 11, 20}});
    rows[2][5] = E;
    IndicatorBench gap(rows);
    ASSERT_EQ(gap.calc.Basic_AccumDist(&out, 0), 0);
    ExpectValuesFrom(out, 0, {5, 0, 0, 10});
    // Bars without a range: the first counts +1; later, accumulation/distribution counts a
    // changed close -1 and Chaikin's money flow a rise +1.
    IndicatorBench flat(Rows({{10, 10, 10, 5}, {11, 11, 11, 5}, {11, 11, 11, 5}}));
    ASSERT_EQ(flat.calc.Basic_AccumDist(&out, 0), 0);
    ExpectValuesFrom(out, 0, {5, 0, 5});
    ASSERT_EQ(flat.calc.Basic_ChaikinMoneyFlow(&out, 1, 0), 0);
    ExpectValuesFrom(out, 0, {1, 1, 1});
}

TEST(VolumeIndicators, WindowsAndRatios)
{
    IndicatorBench bench(Rows({{11, 9, 10, 40}, {12, 10, 11, 100}, {12, 10, 11, 50}, {11, 9, 10, 60}}));
    CPacket out;
    // A rise of volume 100 and an unchanged close of volume 50: 125 against 25.
    ASSERT_EQ(bench.calc.Basic_VR(&out, 2, 0), 0);
    EXPECT_EQ(out.GetStartIndex(), 2);
    EXPECT_DOUBLE_EQ(out.GetValue(2), 500);
    ASSERT_EQ(bench.calc.Basic_VROC(&out, 100, 2, 0), 0);
    ExpectValuesFrom(out, 2, {25, -40});
    ASSERT_EQ(bench.calc.Basic_VROC(&out, 0, 2, 0), 0);
    ExpectValuesFrom(out, 2, {0, 0});

    // Only rising typical prices: no negative flow, so 0 (not 100).
    IndicatorBench rising(BarsOfCloses(Rising(20)));
    ASSERT_EQ(rising.calc.Basic_MoneyFlowIndex(&out, 14, 0), 0);
    EXPECT_EQ(out.GetStartIndex(), 14);
    ExpectValuesFrom(out, 14, Values(6, 0.0));
    // Also once a fall of odd flows has left the window: nothing of it lingers in the sums.
    Values closes{10.07, 9.93, 9.71};
    for (int i = 0; i < 8; ++i)
        closes.push_back(9.8 + 0.13 * i);
    std::vector<std::vector<double>> rows = BarsOfCloses(closes);
    rows[1][5] = 0.1;
    rows[2][5] = 0.1;
    IndicatorBench after(rows);
    ASSERT_EQ(after.calc.Basic_MoneyFlowIndex(&out, 3, 0), 0);
    ExpectValuesFrom(out, 6, Values(5, 0.0));

    // Zero volumes are left out of the average volume and give 0 themselves.
    IndicatorBench facilitation(Rows({{12, 10, 11, 10}, {13, 10, 12, 0}, {14, 10, 13, 30}}));
    ASSERT_EQ(facilitation.calc.Basic_MarketFacilitation(&out, 0), 0);
    ExpectValuesFrom(out, 0, {2 * 20.0 / 10, 0, 4 * 20.0 / 30});

    // The volume accumulation oscillator writes from s + n - 1 but starts at s + n.
    ASSERT_EQ(facilitation.calc.Basic_VAO(&out, 2, 0), 0);
    EXPECT_EQ(out.GetStartIndex(), 2);
    ExpectValuesFrom(out, 1, {(12 - 11.5) * 10 / 2, (13 - 12.5) * 30 / 2});

    // Ease of movement with a divisor of 0: every raw value 0.
    ASSERT_EQ(rising.calc.Basic_EMV(&out, 3, MACT_SIMPLE, 0, 0), 0);
    EXPECT_EQ(out.GetStartIndex(), 3);
    ExpectValuesFrom(out, 3, Values(17, 0.0));
    // Per bar: the midpoint's move of 1 per box of volume 100 / 10 over a range of 2.
    ASSERT_EQ(rising.calc.Basic_ArmsEMV(&out, 10, 0), 0);
    EXPECT_EQ(out.GetStartIndex(), 1);
    ExpectValuesFrom(out, 1, Values(19, 1 / (100.0 / 10 / 2)));

    // The Klinger oscillator on bars whose h + l + c never changes is 0 throughout.
    IndicatorBench level(BarsOfCloses(Values(70, 10.0)));
    ASSERT_EQ(level.calc.Basic_KO(&out, 0), 0);
    EXPECT_EQ(out.GetStartIndex(), 54);
    ExpectValuesFrom(out, 54, Values(16, 0.0));
}

TEST(VolumeIndicators, DemandAndPayoff)
{
    // A flat market has no range, so every e is 0 and q / e is taken as 0.
    IndicatorBench flat(Rows({{10, 10, 10, 100}, {10, 10, 10, 100}, {10, 10, 10, 100}, {10, 10, 10, 100}}));
    CPacket out;
    ASSERT_EQ(flat.calc.Basic_DemandIdx(&out, 2, 1, 0), 0);
    EXPECT_EQ(out.GetStartIndex(), 1);
    EXPECT_TRUE(AllFinite(out, 1));

    // Herrick's payoff index: a falling bar pays nothing, and the index decays.
    IndicatorBench bench(Rows({{11, 9, 10, 10}, {13, 11, 12, 10}, {12, 10, 11, 10}, {11, 9, 10, 10}}));
    CPacket interest = SeriesOf({100, 100, 120, 120});
    ASSERT_EQ(bench.calc.Basic_HerrickPayoffIndex(&interest, &out, 1, 0.5, 0), 0);
    EXPECT_EQ(out.GetStartIndex(), 2);
    const double first = 2 * 1 * 10 * (0 / 100.0 + 1);
    ExpectValuesFrom(out, 0, {0, first, ((0 - first) * 0.5 + first) / 100000});
}

} // namespace
