// The moving least-squares line (its value at the window's oldest bar, its slope and its
// intercept) and Spearman's rank correlation against time.
#include "core/CoreRoutineBinder.h"
#include "indicators/IndicatorKit.h"
#include "indicators/helpers/BlockWindowWeightedSums.h"
#include "indicators/helpers/PlainValues.h"
#include "indicators/helpers/WideKernel.h"

#include <array>
#include <type_traits>
#include <vector>

using namespace formula::indicators;

namespace {

// Fits the line over each window of `period` bars, x = 1 at the oldest bar, and hands
// write(values, bar, stride, slope, intercept) the result, values[k] being the values of the
// k-th output (sized to the bar count, so that every bar written is inside them); slope and
// intercept are doubles, or ValuePairs for the bar and the one `stride` bars on (four bars,
// each `stride` after the one before, in the AVX2 build: Lanes runs of blocks side by side, see
// BlockWindowWeightedSums), to be stored through StoreValues. Answers -1 without the error
// state when the last bar lies before b + period.
template <int Lanes, typename Write>
FORMULA_KERNEL_BODY int RunRegressionBody(CCalculator& calc, CPacket* input, std::initializer_list<CPacket*> outputs,
                                          int period, int start, int end, Write write)
{
    const std::optional<int> b = SeriesChecks(calc, input, start, period - 1LL);
    if (!b)
        return -1;
    const long long last = end < 0 ? calc.m_nDataCount - 1LL : end;
    if (last < static_cast<long long>(*b) + period)
        return -1;
    // An output that is also the source: the source is read from a copy.
    std::optional<CPacket> copy;
    const CPacket* x = input;
    for (CPacket* out : outputs) {
        if (out == input && !copy) {
            copy.emplace(*input);
            x = &*copy;
        }
    }
    std::array<double*, 2> values{};
    size_t k = 0;
    for (CPacket* out : outputs) {
        SizeOutput(out, calc.m_nDataCount);
        values[k++] = out->GetPacket();
    }
    const long long n = period;
    // Whole-number sums of x; n × Sxx passes the 64-bit range for windows of some 50,000 bars.
    const __int128 sx = static_cast<__int128>(n) * (n + 1) / 2;
    const __int128 sxx = static_cast<__int128>(n) * (n + 1) * (2 * n + 1) / 6;
    const double denominator = static_cast<double>(n * sxx - sx * sx);
    const long long first = *b + n - 1;
    // Multiplications by the reciprocals rather than two divisions per bar (a division costs
    // as much as several bars of the sums; the reciprocal adds at most an ulp).
    const double perDenominator = Ratio0(1.0, denominator);
    const double perBar = 1.0 / static_cast<double>(n);
    // For one bar or, from the block sums, two at once (see BlockWindowWeightedSums).
    const double count = static_cast<double>(n);
    const double sumOfX = static_cast<double>(sx);
    const long long stop = std::min<long long>(last + 1, calc.m_nDataCount);
    const double* plain = x->GetPacket();
    // A one-bar window has no slope: 0, and the value itself as intercept (decided once for
    // all bars: sloped says whether the windows have a slope).
    const auto fitAll = [&](auto sloped) __attribute__((always_inline)) {
        const auto fit = [=](long long i, long long stride, auto sxy, auto sy) __attribute__((always_inline)) {
            const auto numerator = count * sxy - sumOfX * sy;
            std::remove_const_t<decltype(numerator)> slope{};
            if constexpr (decltype(sloped)::value)
                slope = numerator * perDenominator;
            write(values.data(), i, stride, slope, (sy - slope * sumOfX) * perBar);
        };
        // Without empty values the sums of x × y and of y slide in blocks; otherwise each
        // window is summed afresh, so that an empty value spoils only the windows that hold it.
        if (plain && *b >= x->GetStartIndex() && first >= 0
            && ReadableValues(plain, x->GetPacketSize(), first - n + 1, stop) == plain
            && BlockWindowWeightedSums<Lanes>(plain, first - n + 1, stop, n, fit))
            return;
        for (long long i = std::max(first, 0LL); i < stop; ++i) {
            double sxy = 0.0;
            double sy = 0.0;
            for (long long k = 1; k <= n; ++k) {
                sxy += static_cast<double>(k) * At(x, i - n + k);
                sy += At(x, i - n + k);
            }
            fit(i, 0LL, sxy, sy);
        }
    };
    if (denominator == 0.0)
        fitAll(std::false_type{});
    else
        fitAll(std::true_type{});
    for (CPacket* out : outputs)
        out->SetStartIndex(Bar(first));
    return 0;
}

#if FORMULA_WIDE_KERNELS
template <typename Write>
FORMULA_WIDE_BUILD int RunRegressionWide(CCalculator& calc, CPacket* input, std::initializer_list<CPacket*> outputs,
                                         int period, int start, int end, Write write)
{
    return RunRegressionBody<4>(calc, input, outputs, period, start, end, write);
}
#endif

template <typename Write>
int RunRegression(CCalculator& calc, CPacket* input, std::initializer_list<CPacket*> outputs, int period, int start,
                  int end, Write write)
{
#if FORMULA_WIDE_KERNELS
    if (formula::WideKernelsChosen())
        return RunRegressionWide(calc, input, outputs, period, start, end, write);
#endif
    return RunRegressionBody<2>(calc, input, outputs, period, start, end, write);
}

} // namespace

int CCalculator::Basic_RegressionLineMv(CPacket* input, CPacket* output, int period, int start, int lastBar)
{
    return RunRegression(*this, input, {output}, period, start, lastBar,
                         // The pieces by reference: a vector of four passed by value to a call the
                         // compiler leaves out of line would cross between the AVX2 and baseline ABIs.
                         [](double* const* values, long long i, long long stride, const auto& slope,
                            const auto& intercept) {
                             StoreValues(values[0] + i, stride, intercept + slope);
                         });
}
FORMULA_CORE_ROUTINE(Basic_RegressionLineMv);

int CCalculator::Basic_RegressionSlopeConst(CPacket* input, CPacket* slopeOutput, CPacket* constantOutput, int period,
                                            int start, int lastBar)
{
    return RunRegression(*this, input, {slopeOutput, constantOutput}, period, start, lastBar,
                         // The pieces by reference: a vector of four passed by value to a call the
                         // compiler leaves out of line would cross between the AVX2 and baseline ABIs.
                         [](double* const* values, long long i, long long stride, const auto& slope,
                            const auto& intercept) {
                             StoreValues(values[0] + i, stride, slope);
                             StoreValues(values[1] + i, stride, intercept);
                         });
}
FORMULA_CORE_ROUTINE(Basic_RegressionSlopeConst);

int CCalculator::Basic_RankCorrelation(CPacket* input, CPacket* output, int period, int start)
{
    // The source is not checked for values, only for being there.
    if (!input)
        return -1;
    const int b = FirstBar(start, {input});
    if (!VarPeriodOk(*this, b, period - 1LL))
        return -1;
    const StableInput source(input, output);
    const CPacket* x = source.get();
    SizeOutput(output, m_nDataCount);
    const long long n = period;
    const double scale = static_cast<double>(n) * (static_cast<double>(n) * n - 1.0);
    const long long first = b + n - 1;
    const long long from = std::max(first, 0LL);
    // The rank series of each lag (1 for the highest value of the window, equal values
    // sharing a rank), one at a time; every bar's squared rank differences are summed in the
    // order of the lags.
    std::vector<double> d(static_cast<std::size_t>(std::max(m_nDataCount, 0)), 0.0);
    for (long long k = 1; k <= n; ++k) {
        const CPacket rank = Base_RankCorrelation(x, period, static_cast<int>(k - 1), static_cast<int>(from));
        for (long long i = from; i < m_nDataCount; ++i) {
            const double r = rank.GetValue(static_cast<int>(i));
            d[static_cast<std::size_t>(i)] += (static_cast<double>(k) - r) * (static_cast<double>(k) - r);
        }
    }
    for (long long i = from; i < m_nDataCount; ++i)
        Put(output, i, scale == 0.0 ? 0.0 : (1.0 - 6.0 * d[static_cast<std::size_t>(i)] / scale) * 100.0);
    output->SetStartIndex(Bar(first));
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_RankCorrelation);
