// Averages built from chained exponential averages, all seeded with the source value at the
// first bar: the double and triple exponential averages, the generalised double exponential
// average and its repeated form T3.
#include "core/CoreRoutineBinder.h"
#include "indicators/IndicatorKit.h"
#include "indicators/helpers/WideKernel.h"

#include <bit>
#include <cmath>
#include <cstdint>

using namespace formula::indicators;

namespace {

// Chained exponential smoothing: stage j smooths stage j - 1, stage 0 the source.
template <int Stages> struct Chain {
    double stage[Stages];
    double k;

    Chain(double seed, int period) : k(SmoothingFactor(period))
    {
        for (double& e : stage)
            e = seed;
    }
    void step(double value)
    {
        for (double& e : stage) {
            e = e * (1.0 - k) + value * k;
            value = e;
        }
    }
};

// Runs a chain over a source from its first bar s; combine(chain) gives each bar's value.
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
        Chain<Stages> chain(x(*s), period);
        out[*s] = x(*s);
        for (long long i = *s + 1LL; i < calc.m_nDataCount; ++i) {
            chain.step(x(i));
            // A factor or a chain of passes that runs past the double's range gives no value,
            // not an infinity (or NaN) for the chart to draw. The test reads the exponent's
            // bits in the integer registers, beside the chain's arithmetic (as a floating-point
            // comparison it took 5% of the loop's time).
            const double value = combine(chain);
            const std::uint64_t exponent = std::bit_cast<std::uint64_t>(value) >> 52 & 0x7ff;
            out[i] = exponent != 0x7ff ? value : kEmpty;
        }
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
                       [](const Chain<2>& e) { return 2.0 * e.stage[0] - e.stage[1]; });
}
FORMULA_CORE_ROUTINE(Basic_DEMA);

int CCalculator::Basic_TEMA(CPacket* input, CPacket* output, int period, int start)
{
    return RunChain<3>(*this, input, output, period, start, period,
                       [](const Chain<3>& e) { return 3.0 * e.stage[0] - 3.0 * e.stage[1] + e.stage[2]; });
}
FORMULA_CORE_ROUTINE(Basic_TEMA);

int CCalculator::Basic_GD(CPacket* input, CPacket* output, int period, double factor, int start)
{
    return RunChain<2>(*this, input, output, period, start, 0,
                       [factor](const Chain<2>& e) { return (1.0 + factor) * e.stage[0] - factor * e.stage[1]; });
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
