// The newest bar's value of a formula followed tick by tick, against the whole calculation
// of the same bars after every tick and every new bar, to the bit.
#include "CalculatorFixture.h"

#include "FormulaCalc/LastBarFormula.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

namespace {

// Minute-like bars of a seeded walk in ticks of 10, with a flat stretch (a window of equal
// closes, where a band's sums cancel and its window is summed directly) and a jump.
std::unique_ptr<CPacketMemory> WalkStore(int bars, std::uint64_t& seed, double& close)
{
    auto store = std::make_unique<CPacketMemory>();
    store->ResetPacket(PST_OHLCV);
    for (int i = 0; i < bars; ++i) {
        // The multiplier and increment step a generator modulo 2^64, whose low bits repeat
        // soonest, so the high ones are used. Shifting by 33 leaves 31 bits, which fit an int
        // without a sign: r % 11 is 0 to 10, never negative.
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        const int r = int(seed >> 33);
        tagPacketCoreData bar;
        bar.dDateTime = 20240102093000.0 + i * 100.0;
        // Taken before close moves, so a bar opens at the close of the bar before it.
        bar.dOpen = close;
        // Bars 300 to 339 keep the close of bar 299, which makes 41 equal closes; a 20-bar window
        // is flat when it ends at bars 318 to 339. Highs, lows and volumes still vary there.
        if (i >= 300 && i < 340)
            ; // flat
        else if (i == 400)
            close *= 3.0;
        else
            close += 10.0 * (r % 11 - 5);
        bar.dClose = close;
        bar.dHigh = std::max(bar.dOpen, close) + 10.0 * (r % 3);
        bar.dLow = std::min(bar.dOpen, close) - 10.0 * (r % 4);
        bar.dVolume = 100.0 + r % 5000;
        store->AddBasic(bar);
    }
    return store;
}

std::uint64_t Bits(double v)
{
    // Comparing bits is stricter than comparing doubles: 0.0 and -0.0 differ here, though == calls
    // them equal.
    return std::bit_cast<std::uint64_t>(v);
}

// Ticks and new bars over one formula, each compared with the whole calculation.
void FollowTicksAndBars(const char* formula)
{
    std::uint64_t seed = 7;
    double close = 50000.0;
    const int bars = 520;
    std::unique_ptr<CPacketMemory> store = WalkStore(bars, seed, close);
    CCalculator calc;
    // The calculator is given a bare pointer and reads the store in later calculations, so the
    // store is declared first and destroyed after it.
    calc.SetPacketMemory(store.get(), 0);
    const tagFuctionParam params[] = {{QStringLiteral("Period"), 0, 14.0},
                                      {QStringLiteral("Short"), 0, 12.0},
                                      {QStringLiteral("Long"), 0, 26.0},
                                      {QStringLiteral("Signal"), 0, 9.0}};
    // The count is passed by hand and must match the array. With these values EMA(C, Period) runs
    // over 14 bars.
    calc.SetCalcInfoParam(4, params);
    calc.m_nDataCount = bars;
    std::unique_ptr<CLastBarFormula> followed = CLastBarFormula::Compile(QString::fromUtf8(formula), calc);
    ASSERT_TRUE(followed);
    ASSERT_TRUE(followed->Prime(*store, bars));

    // The reference value. The bar count is set again on each call because the store grows by one
    // bar a round, from 520 bars.
    const auto whole = [&] {
        calc.m_nDataCount = store->GetPacketSize();
        calc.SetCalcInfoFormular(QString::fromUtf8(formula));
        return calc.Calculate(DPT_WHOLE, -1, 0);
    };
    // Ticks move the newest bar's close (and its range with it), then a new bar opens and
    // ticks again; the last ticks go flat and jump.
    const double moves[] = {10, -30, 0, 250, -1000, 40, 0};
    for (int round = 0; round < 3; ++round) {
        for (double move : moves) {
            // The bar is read back from the store, so moves add up: from a close of X the ticks
            // give X+10, X-20, X-20, X+230, X-770, X-730, X-730.
            tagPacketCoreData bar = store->GetLastBasic();
            bar.dClose += move;
            bar.dHigh = std::max(bar.dHigh, bar.dClose);
            bar.dLow = std::min(bar.dLow, bar.dClose);
            bar.dVolume += 7;
            store->UpdateBasic(bar);
            const CPacket expected = whole();
            ASSERT_EQ(expected.GetStartIndex(), followed->StartIndex());
            double value = 0;
            // Called after each of seven ticks with no Advance between them, so a tick must
            // replace the one before it and not be added as another bar.
            ASSERT_TRUE(followed->LastValue(*store, &value));
            const int last = store->GetPacketSize() - 1;
            EXPECT_EQ(Bits(expected.GetValue(last)), Bits(value)) << "round " << round << " move " << move;
            // Earlier bars are compared as far back as the follower keeps values, but not before
            // the first bar that has one.
            for (int b = std::max(expected.GetStartIndex(), last - CLastBarFormula::kKeptValues); b < last; ++b)
                ASSERT_EQ(Bits(expected.GetValue(b)), Bits(followed->ValueAt(b))) << "bar " << b;
        }
        tagPacketCoreData next = store->GetLastBasic();
        next.dDateTime += 100.0;
        next.dOpen = next.dHigh = next.dLow = next.dClose;
        next.dVolume = 1;
        store->AddBasic(next);
        // The store must already hold the new bar when the follower is advanced by it.
        ASSERT_TRUE(followed->Advance(*store, 1));
        EXPECT_EQ(followed->Bars(), store->GetPacketSize());
    }
}

TEST(LastBarFormula, EveryTickAndNewBarEqualsTheWholeCalculation)
{
    const char* const formulas[] = {
        "SMA(C, 20)", "SMA(V, 60)", "EMA(C, Period)", "RSI(C, Period)", "RSI(H, 3)",
        "MACD(C, Short, Long)", "EMA(MACD(C, Short, Long), Signal)", "SMA(EMA(C, 5), 7)",
        "Bollinger_Up(C, 2, Period, 단순이평)", "Bollinger_Mid(C, 20, 단순이평)",
        "Bollinger_Dn(L, 2.5, 20, 단순이평)", "Bollinger_Up(EMA(C, 3), 2, 20, 단순이평)",
        "Bollinger_Dn(C, 2, Period, 2)", "Avg(C, 5)", "EAvg(RSI(C, Period), 9)",
        "MA(C, 20, 0)", "MovingAverage(V, 10, 2)", "Momentum(C, 10)",
        "ROC(C, 100, Period)", "EMA(ROC(C, 100, Period), Signal)", "ROC(C, 0, 5)",
        "Disparity(C, 20)", "Disparity(EMA(C, 5), 20)",
    };
    for (const char* formula : formulas) {
        // The helper's messages name the round and move but not the formula; the trace adds it.
        SCOPED_TRACE(formula);
        FollowTicksAndBars(formula);
        // A failed ASSERT in the helper leaves the helper alone, so the loop has to stop itself.
        if (HasFatalFailure())
            return;
    }
}

TEST(LastBarFormula, LeavesEveryOtherFormulaToTheWholeCalculation)
{
    CalculatorOnDailyBars fixture;
    // Kind is the one parameter declared here, so Period in ROC(C, Period, 5) names nothing.
    const tagFuctionParam params[] = {{QStringLiteral("Kind"), 3, 0.0}};
    fixture.calculator.SetCalcInfoParam(1, params);
    for (const char* formula : {"C - O", "SMA(C(1), 5)", "WMA(C, 5)", "SMA(C, 2.5)", "EMA(C, Kind)", "SMA(C, 5",
                                "SMA(C, 5) + 1", "Bollinger_Up(C, 2, 20, 지수이평)", "MA(C, 5, 3)", "ROC(C, Period, 5)", "TRUE", "SMA(DATE, 3)", ""}) {
        EXPECT_FALSE(CLastBarFormula::Compile(QString::fromUtf8(formula), fixture.calculator)) << formula;
    }
}

TEST(LastBarFormula, RefusesBarCountsTheWholeFormTakesOtherwise)
{
    CalculatorOnDailyBars fixture; // six bars
    fixture.calculator.SetCalcInfoParam(0, nullptr);
    struct Case {
        const char* formula;
        bool primes;
    };
    // Six bars hold one full window for SMA(C, 6) and none for SMA(C, 7). RSI needs a change per
    // period, so 5 takes all six bars and 6 would need a seventh.
    for (const Case c : {Case{"SMA(C, 6)", true}, Case{"SMA(C, 7)", false}, Case{"RSI(C, 5)", true},
                         Case{"RSI(C, 6)", false}, Case{"MACD(C, 2, 7)", false}, Case{"Bollinger_Up(C, 2, 1, 단순이평)", false}}) {
        std::unique_ptr<CLastBarFormula> followed = CLastBarFormula::Compile(QString::fromUtf8(c.formula), fixture.calculator);
        // These formulas compile whatever the bar count; the refusal comes from Prime.
        ASSERT_TRUE(followed) << c.formula;
        EXPECT_EQ(followed->Prime(*fixture.store, FixtureBars::kCount), c.primes) << c.formula;
    }
    // An empty value in a simple average's window takes it off its block form.
    tagPacketCoreData bar = fixture.store->GetLastBasic();
    bar.dClose = E;
    fixture.store->UpdateBasic(bar);
    std::unique_ptr<CLastBarFormula> average = CLastBarFormula::Compile(QStringLiteral("SMA(C, 3)"), fixture.calculator);
    // Prime succeeds even with the newest close empty. LastValue is what refuses, so its result
    // has to be checked on each tick before the value is used.
    ASSERT_TRUE(average->Prime(*fixture.store, FixtureBars::kCount));
    double value = 0;
    EXPECT_FALSE(average->LastValue(*fixture.store, &value));
}

} // namespace
