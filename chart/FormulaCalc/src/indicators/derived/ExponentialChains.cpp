// Averages built from chained exponential averages, all seeded with the source value at the
// first bar: the double and triple exponential averages, the generalised double exponential
// average and its repeated form T3.
#include "core/CoreRoutineBinder.h"
#include "indicators/IndicatorKit.h"
#include "indicators/helpers/ChainLanes.h"
#include "indicators/helpers/WideKernel.h"

#include <type_traits>

using namespace formula::indicators;

namespace {

// Runs a chain over a source from its first bar s; combine(chain, value) sets each bar's value,
// for a chain of doubles and for one of four lanes (ChainLanes.h).
template <int Stages, typename Combine>
FORMULA_KERNEL_BODY int RunChainBody(CCalculator& calc, CPacket* input, CPacket* output, int period, int start,
    long long startOffset, Combine combine)
{
    const std::optional<int> s = SeriesChecks(calc, input, start, period);
    if (!s)
        return -1;
    const StableInput source(input, output);
    SizeOutput(output, calc.m_nDataCount);
    // The output holds every bar (SizeOutput), and a plain source reads what At reads.
    double* out = output->GetPacket();
    ReadSeries(source.get(), *s, calc.m_nDataCount, [&](const auto& x) __attribute__((always_inline)) {
        out[*s] = x(*s);
        if constexpr (std::is_same_v<std::decay_t<decltype(x)>, PlainSeriesSource>) {
            if (RunChainLanes<Stages>(x.values, out, *s + 1LL, calc.m_nDataCount, SmoothingFactor(period),
                                      ChainWarmup(period), combine))
                return;
        }
        Chain<Stages> chain(x(*s));
        RunChainBars(chain, ChainFactor<double>(SmoothingFactor(period)), x, out, *s + 1LL, calc.m_nDataCount, combine);
    });
    output->SetStartIndex(Bar(*s + startOffset));
    return 0;
}

#if FORMULA_WIDE_KERNELS
template <int Stages, typename Combine>
FORMULA_WIDE_BUILD int RunChainWide(CCalculator& calc, CPacket* input, CPacket* output, int period, int start,
    long long startOffset, Combine combine)
{
    return RunChainBody<Stages>(calc, input, output, period, start, startOffset, combine);
}
#endif

template <int Stages, typename Combine>
int RunChain(CCalculator& calc, CPacket* input, CPacket* output, int period, int start, long long startOffset,
             Combine combine)
{
#if FORMULA_WIDE_KERNELS
    if (formula::WideKernelsChosen())
        return RunChainWide<Stages>(calc, input, output, period, start, startOffset, combine);
#endif
    return RunChainBody<Stages>(calc, input, output, period, start, startOffset, combine);
}

} // namespace

int CCalculator::Basic_DEMA(CPacket* input, CPacket* output, int period, int start)
{
    return RunChain<2>(*this, input, output, period, start, period,
                       [](const auto& e, auto& value) { value = 2.0 * e.stage[0] - e.stage[1]; });
}
FORMULA_CORE_ROUTINE(Basic_DEMA);

int CCalculator::Basic_TEMA(CPacket* input, CPacket* output, int period, int start)
{
    return RunChain<3>(*this, input, output, period, start, period,
                       [](const auto& e, auto& value) { value = 3.0 * e.stage[0] - 3.0 * e.stage[1] + e.stage[2]; });
}
FORMULA_CORE_ROUTINE(Basic_TEMA);

int CCalculator::Basic_GD(CPacket* input, CPacket* output, int period, double factor, int start)
{
    return RunChain<2>(*this, input, output, period, start, 0,
                       [factor](const auto& e, auto& value) {
                           value = (1.0 + factor) * e.stage[0] - factor * e.stage[1];
                       });
}

int CCalculator::Basic_T3(CPacket* input, CPacket* output, int period, double factor, int passes, int start)
{
    const std::optional<int> s = SeriesChecks(*this, input, start, period);
    // Every pass runs over all bars: more passes than bars would only keep the chart waiting.
    if (!s || (passes > 1 && !CountsOk(*this, {passes})))
        return -1;
    Basic_GD(input, output, period, factor, *s);
    for (int pass = 2; pass <= passes; ++pass)
        Basic_GD(output, output, period, factor, *s);
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_T3);
