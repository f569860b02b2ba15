// Every indicator with periods, factors and kinds far outside their sense: each call either
// computes or is refused, and no value it writes is NaN or infinite.
#include "IndicatorFixture.h"

namespace {

const char* const kFormulas[] = {
    "SMA(c,%1)", "EMA(c,%1)", "WMA(c,%1)", "WellesMA(c,%1)", "TMA(c,%1)", "VMA(c,%1)", "ZeroLagExpMA(c,%1)",
    "GAvg(c,%1)", "HAvg(c,%1)", "AdaptMA(c,%1)", "LstSqrMA(c,%1)", "MA(c,%1,%2)", "VIDYA(c,%1,%2)", "CMO(c,%1)",
    "DEMA(c,%1)", "TEMA(c,%1)", "T3(c,%1,%2,%3)", "WellesSum(c,%1)", "VolAdjustedMA(%1)", "MAHighLow_Hi(%1,%2)",
    "ATR(%1)", "TR()", "Disparity(c,%1)", "Envelope_Hi(c,%1,%2)", "FillInterval(c,o-12)", "CorCoefMv(c,o,%1)",
    "Pivot_Mid()", "IchimokuTenkan(%1,%2,%3,%1,%2)", "IchimokuKijun(%2,%1,%3,%2,%1)",
    "IchimokuSenkouSpan1(%1,%2,%3,%1,%2)", "IchimokuSenkouSpan2(%1,%2,%3,%2,%3)", "IchimokuChikou(%1,%2,%3,%1,%3)",
    "PSAR(%1,%2)", "PSARSign(%1,%2)", "WellesVolatility_ARC(%1,%2)", "WellesVolatility_SAR(%1,%2)",
    "WellesVolatility_POS(%1,%2)", "ZigZag(c,%1,%2)", "PriceChannel_Mid(%1)", "SwingIndex(%1)", "Momentum(c,%1)",
    "ROC(c,%1,%2)", "NCO(c,%1)", "PerformancePct(c-13)", "LineOscillator(c,o,%1)", "MACD(c,%1,%2)",
    "MACDOscillator(c,%1,%2,%3)", "PriceOscillator(c,%1,%2,%3)", "PriceOscillatorPct(c,%1,%2,%3)", "TRIX(c,%1)",
    "TSI(c,%1,%2)", "MovingSum(c,%1)", "SONAR(c,%1,%2,%3)", "UpAverage(c,%1)", "RMI(c,%1,%2)", "RSI(c,%1)",
    "NMO(c,%1)", "OmegaIndex(c,%1,%2)", "Qstick(%1)",
};

// Runs every formula with every combination of the values on a calculator over the rows.
void RunAll(const std::vector<std::vector<double>>& rows)
{
    const QStringList values{"0", "-1", "1", "2", "5", "0.5", "1000000000", "-2000000000"};
    for (const char* pattern : kFormulas) {
        const QString text = QString::fromLatin1(pattern);
        const int arguments = text.contains("%3") ? 3 : text.contains("%2") ? 2 : text.contains("%1") ? 1 : 0;
        int combinations = 1;
        for (int k = 0; k < arguments; ++k)
            combinations *= static_cast<int>(values.size());
        for (int combination = 0; combination < combinations; ++combination) {
            QString formula = text;
            for (int k = 0, rest = combination; k < arguments; ++k, rest /= static_cast<int>(values.size()))
                formula.replace(QString("%%1").arg(k + 1), values[rest % values.size()]);
            IndicatorBench bench(rows);
            bench.calc.SetCalcInfoFormular(formula);
            const CPacket result = bench.calc.Calculate(DPT_WHOLE, -1, 1);
            const QStringList errors = Errors(bench.calc);
            EXPECT_TRUE(errors.isEmpty()) << formula.toStdString() << ": " << errors.join(" ").toStdString();
            if (result.GetStartIndex() == CCalculator::kNoValidStart)
                continue;
            EXPECT_TRUE(AllFinite(result, std::max(result.GetStartIndex(), 0))) << formula.toStdString();
        }
    }
}

TEST(IndicatorRobustness, OutlandishArgumentsNeverGiveNaNOrInfinity)
{
    std::vector<std::vector<double>> daily;
    for (int i = 0; i < FixtureBars::kCount; ++i)
        daily.push_back({FixtureBars::kDateTime[i], FixtureBars::kOpen[i], FixtureBars::kHigh[i], FixtureBars::kLow[i],
                         FixtureBars::kClose[i], FixtureBars::kVolume[i]});
    RunAll(daily);

    // Forty bars with zero prices, flat stretches and bars without volume.
    Values closes;
    for (int i = 0; i < 40; ++i)
        closes.push_back(i < 4 ? 10.0 + i : i < 8 ? 0.0 : i < 20 ? 7.0 : 5.0 + (i * 7) % 11);
    std::vector<std::vector<double>> rows = BarsOfCloses(closes);
    for (std::size_t i = 0; i < rows.size(); i += 3)
        rows[i][5] = 0;
    RunAll(rows);
}

} // namespace
