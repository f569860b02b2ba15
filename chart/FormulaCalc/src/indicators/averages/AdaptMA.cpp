// The adaptive average: each step moves towards the value by a weight that grows with the
// efficiency of the window (its net change over the sum of its one-bar changes).
#include "core/CoreRoutineBinder.h"
#include "indicators/averages/AverageForms.h"

using namespace formula::indicators;

namespace {

// steps: the one-bar changes; netChanges: the changes over the period, both as sizes.
template <typename Source>
void ComputeAdaptive(CCalculator& calc, const Source& x, CPacket& steps, const CPacket& netChanges, CPacket* out,
                     int period, int s)
{
    const long long first = static_cast<long long>(s) + period - 1;
    if (first >= calc.m_nDataCount)
        return;
    double previous = x(first);
    Put(out, first, previous);
    for (long long i = first + 1; i < calc.m_nDataCount; ++i) {
        double path = 0.0;
        calc.Base_StatVal(&steps, nullptr, nullptr, nullptr, &path, Bar(i - period + 1), Bar(i), 0, nullptr, nullptr);
        // A window in which the source did not move has no direction: efficiency 0.
        const double efficiency = Ratio0(At(&netChanges, i), path);
        const double weight = (efficiency * 0.6022 + 0.0645) * (efficiency * 0.6022 + 0.0645);
        previous = previous + weight * (x(i) - previous);
        Put(out, i, previous);
    }
}

} // namespace

int CCalculator::Basic_AdaptMA(CPacket* input, CPacket* output, int period, int start)
{
    return RunSeriesAverage(*this, input, output, period, start, [&](const SeriesSource& x, int s) {
        CPacket* source = const_cast<CPacket*>(x.series);
        CPacket steps;
        CPacket netChanges;
        Basic_DiffABSValue(source, &steps, 1, 1, 0);
        Basic_DiffABSValue(source, &netChanges, period, 1, 0);
        ComputeAdaptive(*this, x, steps, netChanges, output, period, s);
    });
}

int CCalculator::Basic_AdaptMA(ENPacketDataType column, CPacket* output, int period, int start)
{
    return RunColumnAverage(*this, column, output, period, start, [&](const ColumnSource& x, int s) {
        CPacket steps;
        CPacket netChanges;
        Basic_DiffABSValue(column, &steps, 1, 1, 0);
        Basic_DiffABSValue(column, &netChanges, period, 1, 0);
        ComputeAdaptive(*this, x, steps, netChanges, output, period, s);
    });
}
FORMULA_CORE_ROUTINE_OVERLOAD(Basic_AdaptMA, CPacket*, CPacket*, int, int);
