// The stochastic family: %K of a series and of the price bars, the slow stochastic and its
// oscillator, the stochastic RSI, Williams %R and the stochastic momentum index.
#include "core/CoreRoutineBinder.h"
#include "indicators/StoreReaders.h"
#include "indicators/levels/CarriedHighLow.h"

using namespace formula::indicators;

namespace {

// Where the close (or value) lies in the window's range, in percent; 0 for a flat window.
double PercentK(double value, double lowest, double highest)
{
    // The equality test comes first because a flat window would otherwise divide by zero. A value
    // of 15 in a range of 10 to 20 gives 5 * 100 / 10 = 50.
    return highest == lowest ? 0.0 : (value - lowest) * 100.0 / (highest - lowest);
}

// %K of the price bars over n from the first bar s + n - 1 into out.
void WritePriceK(CCalculator& calc, CPacket* out, int n, int s)
{
    // Widening before the addition keeps a large start plus period from overflowing int. With s =
    // 0 and n = 14 the first full window ends at bar 13.
    const long long first = static_cast<long long>(s) + n - 1;
    double* values = out->GetPacket();
    // The direct visit is tried first and hands each bar's close and extremes to the lambda. When
    // it returns false, the carried window below computes the column instead.
    if (VisitPriceWindowsDirect(calc, first, n, [&](long long i, double close, double highest, double lowest) {
            values[i] = PercentK(close, lowest, highest);
        })) {
        out->SetStartIndex(Bar(first));
        return;
    }
    const PriceBars prices(calc);
    CarriedHighLow window(calc, n);
    ReadColumn(prices.source(PDT_CLOSE), std::max(first, 0LL), calc.m_nDataCount, [&](const auto& close) {
        // The loop is clamped to bar 0 because first can be negative, while the start index is
        // still set from the unclamped value.
        for (long long i = std::max(first, 0LL); i < calc.m_nDataCount; ++i) {
            // The window must be moved to bar i before its low and high are read.
            window.moveTo(i);
            Put(out, i, PercentK(close(i), window.low(), window.high()));
        }
    });
    out->SetStartIndex(Bar(first));
}

} // namespace

int CCalculator::Basic_Stochastic(CPacket* input, CPacket* output, int period, int start)
{
    const std::optional<int> b = SeriesChecks(*this, input, start, period - 1LL);
    if (!b)
        return -1;
    // The input is wrapped before SizeOutput touches the output, and later reads go through this
    // wrapper rather than through input.
    const StableInput source(input, output);
    SizeOutput(output, m_nDataCount);
    const CPacket* x = source.get();
    CarriedExtremes window([x](long long j) { return At(x, j); }, period);
    const long long first = static_cast<long long>(*b) + period - 1;
    for (long long i = std::max(first, 0LL); i < m_nDataCount; ++i) {
        window.moveTo(i);
        Put(output, i, PercentK(At(x, i), window.low(), window.high()));
    }
    output->SetStartIndex(Bar(first));
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_Stochastic);

int CCalculator::Basic_StochasticFast(CPacket* output, int period, int start)
{
    if (!ColumnChecks(*this, start, period - 1LL))
        return -1;
    SizeOutput(output, m_nDataCount);
    WritePriceK(*this, output, period, start);
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_StochasticFast);

int CCalculator::Basic_StochasticSlow(CPacket* output, int period, int smoothing, ENMovingAvgCalcType kind, int start)
{
    // Two lookbacks add up: %K needs period - 1 bars and its average another smoothing - 1.
    // Periods 14 and 3 need 15 bars beyond start.
    if (!ColumnChecks(*this, start, period + static_cast<long long>(smoothing) - 2))
        return -1;
    SizeOutput(output, m_nDataCount);
    WritePriceK(*this, output, period, start);
    // The average replaces %K in the same packet. It starts at the first %K bar, so the unfilled
    // bars before it stay out of the smoothing.
    Basic_MovingAVG(output, output, smoothing, kind, Bar(static_cast<long long>(start) + period - 1));
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_StochasticSlow);

int CCalculator::Basic_StochasticOSC(CPacket* output, int period, int smoothing, ENMovingAvgCalcType kind, int start)
{
    if (!ColumnChecks(*this, start, period + static_cast<long long>(smoothing) - 2))
        return -1;
    const int first = Bar(static_cast<long long>(start) + period - 1);
    // %K gets its own packet because it is needed twice, once for the average and again for the
    // oscillator.
    CPacket k = WorkSeries(m_nDataCount);
    WritePriceK(*this, &k, period, start);
    SizeOutput(output, m_nDataCount);
    Basic_MovingAVG(&k, output, smoothing, kind, first);
    // The average's start is saved because the next call writes over output, which is also one of
    // its operands. Restoring it afterwards makes the result begin where the average does, not at
    // the earlier first %K bar.
    const int averageStart = output->GetStartIndex();
    Basic_Oscillator(&k, output, output, first);
    output->SetStartIndex(averageStart);
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_StochasticOSC);

int CCalculator::Basic_StochasticRSI(CPacket* input, CPacket* output, int period, int start)
{
    // The source is not checked for values here; the RSI refuses a missing or empty one.
    const int b = input ? FirstBar(start, {input}) : start;
    if (!VarPeriodOk(*this, b, period - 1LL))
        return -1;
    CPacket rsi;
    Basic_RSI(input, &rsi, period, b);
    // %K is taken over the RSI from bar b + period, so the two lookbacks stack. With b = 0 and
    // period 14, the window starts at bar 14 and first fills at bar 27.
    Basic_Stochastic(&rsi, output, period, Bar(static_cast<long long>(b) + period));
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_StochasticRSI);

int CCalculator::Basic_WilliamsR(CPacket* output, int period, int start)
{
    // Its own check, which sets no error state.
    if (period <= 0 || m_nDataCount <= 0 || start >= m_nDataCount || period >= m_nDataCount || !m_pPacketMemory)
        return -1;
    SizeOutput(output, m_nDataCount);
    const long long first = static_cast<long long>(start) + period - 1;
    const auto percentR = [](double close, double highest, double lowest) {
        const double range = highest - lowest;
        // The distance is measured down from the high, so a close within the range gives -100 to
        // 0. A close of 15 in 10 to 20 gives -50.
        return range == 0.0 ? 0.0 : (close - highest) * 100.0 / range;
    };
    double* values = output->GetPacket();
    if (VisitPriceWindowsDirect(*this, first, period, [&](long long i, double close, double highest, double lowest) {
            values[i] = percentR(close, highest, lowest);
        })) {
        output->SetStartIndex(Bar(first));
        return 0;
    }
    const PriceBars prices(*this);
    CarriedHighLow window(*this, period);
    ReadColumn(prices.source(PDT_CLOSE), std::max(first, 0LL), m_nDataCount, [&](const auto& close) {
        for (long long i = std::max(first, 0LL); i < m_nDataCount; ++i) {
            window.moveTo(i);
            // percentR takes the high before the low, the reverse of PercentK; swapping them would
            // change the result without a compile error.
            Put(output, i, percentR(close(i), window.high(), window.low()));
        }
    });
    output->SetStartIndex(Bar(first));
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_WilliamsR);

int CCalculator::Basic_SMI(CPacket* output, int period, int smoothing, int doubleSmoothing, int start)
{
    // Only the window length is checked, since both smoothings run from the first full window and
    // add no lookback.
    if (!ColumnChecks(*this, start, period - 1LL))
        return -1;
    SizeOutput(output, m_nDataCount);
    const PriceBars prices(*this);
    CarriedHighLow window(*this, period);
    const long long first = static_cast<long long>(start) + period - 1;
    // These four averages carry over from bar to bar, so bars must be visited in ascending order.
    // e1 and f1 follow the distance from the middle, e2 and f2 the range.
    double e1 = 0.0, e2 = 0.0, f1 = 0.0, f2 = 0.0;
    for (long long i = std::max(first, 0LL); i < m_nDataCount; ++i) {
        window.moveTo(i);
        const double distance = prices.close(i) - window.middle();
        const double range = window.high() - window.low();
        e1 = Base_EMA(e1, distance, smoothing);
        e2 = Base_EMA(e2, range, smoothing);
        // The second smoothing starts from the first one's values.
        f1 = Base_EMA(i == first ? e1 : f1, e1, doubleSmoothing);
        f2 = Base_EMA(i == first ? e2 : f2, e2, doubleSmoothing);
        // Half the range is the furthest a close within the window can lie from its middle, which
        // scales the result to -100 to 100. With f1 = 3 and f2 = 10 it is 300 / 5 = 60.
        Put(output, i, f2 == 0.0 ? 0.0 : f1 * 100.0 / (0.5 * f2));
    }
    output->SetStartIndex(Bar(first));
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_SMI);
