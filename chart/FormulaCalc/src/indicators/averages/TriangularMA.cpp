// The triangular average: a simple average of a simple average, of lengths p and q with
// p + q = period + 1.
#include "core/CoreRoutineBinder.h"
#include "indicators/IndicatorKit.h"

using namespace formula::indicators;

namespace {

struct Lengths {
    int first;
    int second;
};

Lengths Split(int period)
{
    if (period % 2 != 0)
        return {(period + 1) / 2, (period + 1) / 2};
    return {period / 2, period / 2 + 1};
}

} // namespace

int CCalculator::Basic_TriangularMA(CPacket* input, CPacket* output, int period, int start)
{
    const std::optional<int> s = SeriesChecks(*this, input, start, period);
    if (!s)
        return -1;
    const Lengths lengths = Split(period);
    Basic_SMA(input, output, lengths.first, *s);
    Basic_SMA(output, output, lengths.second, output->GetStartIndex());
    return 0;
}

int CCalculator::Basic_TriangularMA(ENPacketDataType column, CPacket* output, int period, int start)
{
    const std::optional<int> s = ColumnChecks(*this, start, period);
    if (!s)
        return -1;
    const Lengths lengths = Split(period);
    Basic_SMA(column, output, lengths.first, *s);
    Basic_SMA(output, output, lengths.second, output->GetStartIndex());
    return 0;
}
FORMULA_CORE_ROUTINE_OVERLOAD(Basic_TriangularMA, CPacket*, CPacket*, int, int);
