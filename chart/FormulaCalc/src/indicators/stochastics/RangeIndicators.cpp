// Indicators of the range itself: the ultimate oscillator, the range indicator, the random
// walk index, the vertical horizontal filter, the mass index and the intraday momentum index.
#include "core/CoreRoutineBinder.h"
#include "indicators/StoreReaders.h"
#include "indicators/helpers/BlockWindowPairSums.h"
#include "indicators/helpers/PlainValues.h"

#include <algorithm>
#include <cmath>

using namespace formula::indicators;

namespace {

// The ultimate oscillator in one pass per stage over the price columns, where they hold every
// bar from s and the one before, none is empty and the periods grow from
// the first stage (each stage's bars lie within the first's). The window sums of the buying
// pressure and the true range come from the same blocks as the simple averages of the
// step-by-step form. Answers false, having written nothing, otherwise.
bool OneStageAtATimeUltimate(const CCalculator& calc, CPacket* output, int p1, int p2, int p3, long long s)
{
    const long long bars = calc.m_nDataCount;
    const DirectPriceColumns prices = PriceColumnsDirect(calc);
    const long long before = std::max(s - 1, 0LL);
    if (!prices || s < 0 || p1 < 1 || p2 < p1 || p3 < p2 || s + p3 > bars
        || !PlainValues(prices.high, calc.m_nDataCount, before, bars)
        || !PlainValues(prices.low, calc.m_nDataCount, before, bars)
        || !PlainValues(prices.close, calc.m_nDataCount, before, bars))
        return false;
    // The buying pressure (close - true low) and the true range of bars from .. from + count - 1.
    const auto fill = [&prices](long long from, long long count, double* buying, double* range) {
        for (long long k = 0; k < count; ++k) {
            const long long j = from + k;
            // The first bar has no previous close: its own high and low.
            const double trueLow = j == 0 ? prices.low[0] : std::min(prices.low[j], prices.close[j - 1]);
            const double trueHigh = j == 0 ? prices.high[0] : std::max(prices.high[j], prices.close[j - 1]);
            buying[k] = prices.close[j] - trueLow;
            range[k] = trueHigh - trueLow;
        }
    };
    double* out = output->GetPacket();
    const struct {
        int period;
        double weight;
    } stages[] = {{p1, 4.0}, {p2, 2.0}, {p3, 1.0}};
    for (const auto& stage : stages) {
        const int p = stage.period;
        const double weight = stage.weight;
        BlockWindowPairSums(s, bars, p, fill, [&](long long i, double buying, double range) {
            // (p × the average buying pressure) / (p × the average range) is the ratio of the
            // sums, within a few units in the last place.
            if (i < s + p)
                return; // before the stage's first bar (the average's first bar is s + p - 1)
            if (weight == 4.0)
                out[i] = range == 0.0 ? 0.0 : weight * (buying / range);
            else if (range != 0.0 && out[i] != 0.0)
                out[i] = out[i] + weight * (buying / range);
        });
    }
    for (long long i = s + p1; i < bars; ++i) {
        if (out[i] != 0.0)
            out[i] = out[i] / 7.0;
    }
    return true;
}

} // namespace

int CCalculator::Basic_UltimateOsc(CPacket* output, int period1, int period2, int period3, int start)
{
    const int longest = std::max({period1, period2, period3});
    if (!ColumnChecks(*this, start, longest))
        return -1;
    const int bars = m_nDataCount;
    if (SizeOutput(output, bars), OneStageAtATimeUltimate(*this, output, period1, period2, period3, start)) {
        output->SetStartIndex(Bar(static_cast<long long>(start) + longest));
        return 0;
    }
    CPacket buying = WorkSeries(bars);
    CPacket ranges = WorkSeries(bars);
    const PriceBars prices(*this);
    for (long long i = start; i < bars; ++i) {
        Put(&buying, i, prices.close(i) - Base_TrueLow(Bar(i)));
        Put(&ranges, i, Base_TrueRange(Bar(i)));
    }
    buying.SetStartIndex(start);
    ranges.SetStartIndex(start);
    SizeOutput(output, bars);
    CPacket averageBuying;
    CPacket averageRange;
    // Weight 4 for the first period, 2 and 1 for the others, which add only to a bar whose
    // first stage is not 0 and whose average range is not 0.
    const struct {
        int period;
        double weight;
    } stages[] = {{period1, 4.0}, {period2, 2.0}, {period3, 1.0}};
    for (const auto& stage : stages) {
        // A stage whose period the averages refuse (0 or below) adds nothing.
        if (Basic_SMA(&buying, &averageBuying, stage.period, start) != 0
            || Basic_SMA(&ranges, &averageRange, stage.period, start) != 0)
            continue;
        for (long long i = std::max(static_cast<long long>(start) + stage.period, 0LL); i < bars; ++i) {
            const double a = stage.period * At(&averageBuying, i);
            const double b = stage.period * At(&averageRange, i);
            if (stage.weight == 4.0)
                Put(output, i, At(&averageRange, i) == 0.0 ? 0.0 : stage.weight * Ratio0(a, b));
            else if (At(&averageRange, i) != 0.0 && At(output, i) != 0.0)
                Put(output, i, At(output, i) + stage.weight * Ratio0(a, b));
        }
    }
    for (long long i = std::max(static_cast<long long>(start) + period1, static_cast<long long>(start)); i < bars; ++i) {
        if (At(output, i) != 0.0)
            Put(output, i, At(output, i) / 7.0);
    }
    output->SetStartIndex(Bar(static_cast<long long>(start) + longest));
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_UltimateOsc);

int CCalculator::Basic_RangeIndicator(CPacket* output, int period, int smoothing, int start)
{
    if (!ColumnChecks(*this, start, period + static_cast<long long>(smoothing) - 1))
        return -1;
    const PriceBars prices(*this);
    CPacket ranges = WorkSeries(m_nDataCount);
    // The true range per point of a rise; the true range itself on a bar that did not rise.
    for (long long i = start + 1LL; i < m_nDataCount; ++i) {
        const double change = prices.close(i) - prices.close(i - 1);
        const double trueRange = Base_TrueRange(Bar(i));
        Put(&ranges, i, change > 0.0 ? trueRange / change : trueRange);
    }
    ranges.SetStartIndex(Bar(start + 1LL));
    Basic_Stochastic(&ranges, output, period, start);
    Basic_EMA(output, output, smoothing, start);
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_RangeIndicator);

int CCalculator::Basic_RWI(CPacket* output, int period, ENFormularType line, int start)
{
    if (!ColumnChecks(*this, start, period))
        return -1;
    const int bars = m_nDataCount;
    const PriceBars prices(*this);
    // The range of each bar, reaching down from the previous close where that lies higher.
    CPacket ranges = WorkSeries(bars);
    Put(&ranges, start, prices.high(start) - prices.low(start));
    for (long long i = start + 1LL; i < bars; ++i)
        Put(&ranges, i, std::max(prices.high(i) - prices.low(i), prices.close(i - 1) - prices.low(i)));
    SizeOutput(output, bars);
    const bool high = line == FT_RWI_Hi;
    for (long long i = std::max(static_cast<long long>(start) + period, 0LL); i < bars; ++i) {
        // Lag k compares with the average range of the k + 1 bars before bar i.
        double sum = At(&ranges, i - 1);
        double best = 0.0;
        bool any = false;
        for (long long k = 1; k < period; ++k) {
            sum += At(&ranges, i - k - 1);
            const double average = sum / static_cast<double>(k + 1);
            if (average == 0.0)
                continue;
            const double move = high ? prices.high(i) - prices.low(i - k) : prices.high(i - k) - prices.low(i);
            const double value = move / (std::sqrt(static_cast<double>(k + 1)) * average);
            if (!any || value > best)
                best = value;
            any = true;
        }
        Put(output, i, best);
    }
    output->SetStartIndex(Bar(static_cast<long long>(start) + period));
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_RWI);

int CCalculator::Basic_VHF(CPacket* input, CPacket* output, int period, int start)
{
    const std::optional<int> b = SeriesChecks(*this, input, start, period);
    if (!b)
        return -1;
    const StableInput source(input, output);
    const CPacket* x = source.get();
    SizeOutput(output, m_nDataCount);
    CarriedExtremes window([x](long long j) { return At(x, j); }, period);
    const long long first = static_cast<long long>(*b) + period;
    double path = 0.0;
    for (long long j = first - period + 1; j < first; ++j)
        path += std::fabs(At(x, j) - At(x, j - 1));
    for (long long i = std::max(first, 0LL); i < m_nDataCount; ++i) {
        path += std::fabs(At(x, i) - At(x, i - 1));
        if (i > first)
            path -= std::fabs(At(x, i - period) - At(x, i - period - 1));
        window.moveTo(i);
        Put(output, i, path == 0.0 ? 0.0 : (window.high() - window.low()) / path);
    }
    output->SetStartIndex(Bar(first));
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_VHF);

int CCalculator::Basic_MassIndex(CPacket* output, int period, int start)
{
    if (!ColumnChecks(*this, start, period - 1LL))
        return -1;
    SizeOutput(output, m_nDataCount);
    const PriceBars prices(*this);
    double single = prices.high(start) - prices.low(start);
    double twice = single;
    for (long long i = start + 1LL; i < m_nDataCount; ++i) {
        single = 0.8 * single + 0.2 * (prices.high(i) - prices.low(i));
        twice = 0.8 * twice + 0.2 * single;
        Put(output, i, twice == 0.0 ? 0.0 : single / twice);
    }
    output->SetStartIndex(Bar(start + 1LL));
    Basic_MovingSum(output, output, period, start);
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_MassIndex);

int CCalculator::Basic_IMI(CPacket* output, int period, int start)
{
    if (!ColumnChecks(*this, start, period - 1LL))
        return -1;
    SizeOutput(output, m_nDataCount);
    const PriceBars prices(*this);
    // The body of a bar on the side it belongs to: white bodies up, the others down.
    const auto body = [&](long long j, double* up, double* down) {
        const double move = prices.close(j) - prices.open(j);
        *up = move > 0.0 ? move : 0.0;
        *down = move > 0.0 ? 0.0 : -move;
    };
    const long long first = static_cast<long long>(start) + period - 1;
    WriteTwoSidedWindows(output, first, m_nDataCount, period, body,
                         [](double ups, double downs) { return ups + downs == 0.0 ? 0.0 : ups * 100.0 / (ups + downs); });
    output->SetStartIndex(Bar(first));
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_IMI);
