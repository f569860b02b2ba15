// The linearly weighted average: weight j for the j-th value of the window.
#include "core/CoreRoutineBinder.h"
#include "indicators/averages/AverageForms.h"
#include "indicators/helpers/BlockWindowWeightedSums.h"
#include "indicators/helpers/PlainValues.h"

using namespace formula::indicators;

namespace {

template <typename Source> void ComputeWeighted(const Source& x, CPacket* out, int bars, int period, int s)
{
    const double weights = period * (period + 1.0) / 2.0;
    // Without empty values the windows slide in blocks; an empty value enters the arithmetic
    // of every window that holds it, as in the sum of each window below.
    if (const double* plain = ReadableValues(x, s, bars)) {
        // A multiplication by the reciprocal rather than a division per bar, which costs as
        // much as the sums (the reciprocal adds at most an ulp).
        double* values = out->GetPacket();
        const double perWeight = 1.0 / weights;
        if (BlockWindowWeightedSums(plain, s, bars, period, [values, perWeight](long long i, long long stride, auto weighted, auto) {
                StoreValues(values + i, stride, weighted * perWeight);
            }))
            return;
    }
    for (long long i = static_cast<long long>(s) + period - 1; i < bars; ++i) {
        double sum = 0.0;
        for (int j = 1; j <= period; ++j)
            sum += j * x(i - period + j);
        Put(out, i, sum / weights);
    }
}

} // namespace

int CCalculator::Basic_WeightedMA(CPacket* input, CPacket* output, int period, int start)
{
    return RunSeriesAverage(*this, input, output, period, start,
                            [&](const auto& x, int s) { ComputeWeighted(x, output, m_nDataCount, period, s); });
}

int CCalculator::Basic_WeightedMA(ENPacketDataType column, CPacket* output, int period, int start)
{
    return RunColumnAverage(*this, column, output, period, start,
                            [&](const auto& x, int s) { ComputeWeighted(x, output, m_nDataCount, period, s); });
}
FORMULA_CORE_ROUTINE_OVERLOAD(Basic_WeightedMA, CPacket*, CPacket*, int, int);
