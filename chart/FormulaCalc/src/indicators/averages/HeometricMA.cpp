// The geometric average. Every value of the window is divided by the current value before
// the product, so that long windows neither overflow nor vanish, and the root is multiplied
// by it again.
#include "core/CoreRoutineBinder.h"
#include "indicators/averages/AverageForms.h"

#include <cmath>

using namespace formula::indicators;

namespace {

template <typename Source> void ComputeGeometric(const Source& x, CPacket* out, int bars, int period, int s)
{
    for (long long i = static_cast<long long>(s) + period - 1; i < bars; ++i) {
        const double base = x(i) == 0.0 ? 1.0 : x(i);
        double product = 1.0;
        for (long long j = i - period + 1; j <= i; ++j)
            product *= x(j) / base;
        // A window whose values differ in sign has no real geometric mean: 0.
        const double value = base * std::pow(product, 1.0 / period);
        Put(out, i, std::isfinite(value) ? value : 0.0);
    }
}

} // namespace

int CCalculator::Basic_HeometricMA(CPacket* input, CPacket* output, int period, int start)
{
    return RunSeriesAverage(*this, input, output, period, start,
                            [&](const auto& x, int s) { ComputeGeometric(x, output, m_nDataCount, period, s); });
}

int CCalculator::Basic_HeometricMA(ENPacketDataType column, CPacket* output, int period, int start)
{
    return RunColumnAverage(*this, column, output, period, start,
                            [&](const auto& x, int s) { ComputeGeometric(x, output, m_nDataCount, period, s); });
}
FORMULA_CORE_ROUTINE_OVERLOAD(Basic_HeometricMA, CPacket*, CPacket*, int, int);
