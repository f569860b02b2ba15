// The Chande momentum oscillator: (rises - falls) / (rises + falls) × 100 over the changes of
// a window.
#include "core/CoreRoutineBinder.h"
#include "indicators/IndicatorKit.h"
#include "indicators/helpers/BlockWindowPairSums.h"
#include "indicators/helpers/SideParts.h"

#include <algorithm>
#include <cmath>

using namespace formula::indicators;

namespace {

// Sums the rises and the falls of each window's changes in blocks (BlockWindowPairSums): each
// window is as exact as adding up its own changes, a window without a rise or a fall has
// exactly 0 on that side, and an empty value spoils only the windows whose changes it enters.
template <typename Source> void ComputeCMO(const Source& x, CPacket* out, int bars, int period, int s)
{
    double* values = out->GetPacket();
    const long long first = static_cast<long long>(s) + period;
    // A window of no changes has neither rises nor falls.
    if (period < 1)
        std::fill(values + std::max(first, 0LL), values + bars, 0.0);
    BlockWindowPairSums(
            s + 1LL, bars, period,
            [&x](long long from, long long count, double* rises, double* falls) {
                double previous = x(from - 1);
                for (long long k = 0; k < count; ++k) {
                    const double now = x(from + k);
                    const double change = now - previous;
                    SideParts(change, 0.0, std::fabs(change), &rises[k], &falls[k]);
                    previous = now;
                }
            },
            [values](long long i, double up, double down) { values[i] = Ratio0(up - down, up + down) * 100.0; });
    out->SetStartIndex(Bar(first));
}

} // namespace

int CCalculator::Basic_CMO(CPacket* input, CPacket* output, int period, int start)
{
    const std::optional<int> s = SeriesChecks(*this, input, start, period);
    if (!s)
        return -1;
    const StableInput source(input, output);
    SizeOutput(output, m_nDataCount);
    ReadSeries(source.get(), *s, m_nDataCount, [&](const auto& x) { ComputeCMO(x, output, m_nDataCount, period, *s); });
    return 0;
}

int CCalculator::Basic_CMO(ENPacketDataType column, CPacket* output, int period, int start)
{
    const std::optional<int> s = ColumnChecks(*this, start, period);
    if (!s)
        return -1;
    SizeOutput(output, m_nDataCount);
    ReadColumn(ColumnSource{m_pPacketMemory, column}, *s, m_nDataCount,
               [&](const auto& x) { ComputeCMO(x, output, m_nDataCount, period, *s); });
    return 0;
}
FORMULA_CORE_ROUTINE_OVERLOAD(Basic_CMO, CPacket*, CPacket*, int, int);
