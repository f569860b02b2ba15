// The sum of the last n values, computed from the last bar backwards with one running sum.
#include "core/CoreRoutineBinder.h"
#include "indicators/IndicatorKit.h"
#include "indicators/averages/WindowSum.h"
#include "indicators/helpers/BlockWindowSums.h"
#include "indicators/helpers/PlainValues.h"

#include <algorithm>

using namespace formula::indicators;

int CCalculator::Basic_MovingSum(CPacket* input, CPacket* output, int period, int start)
{
    const std::optional<int> b = SeriesChecks(*this, input, start, period - 1LL);
    if (!b)
        return -1;
    const StableInput source(input, output);
    SizeOutput(output, m_nDataCount);
    const long long bars = m_nDataCount;
    const long long first = *b + period - 1LL;
    // Without empty values the windows are summed in blocks, each as exact as its own sum (the
    // values are checked while they are summed; with an empty value the windows below write
    // every bar again).
    const CPacket* values = source.get();
    if (period >= 1 && *b >= values->GetStartIndex()
        && ReadableValues(values->GetPacket(), values->GetPacketSize(), *b, bars)
        && BlockWindowSums(values->GetPacket(), *b, bars, period, output->GetPacket(), KeepSum{})) {
        output->SetStartIndex(Bar(first));
        return 0;
    }
    const auto x = [&](long long bar) { return At(source.get(), bar); };
    // A window that holds an empty value has no sum; empty values never enter the running
    // sum, so they cannot swallow the digits of the windows after them.
    WindowSum window;
    for (long long j = bars - 1; j >= std::max<long long>(bars - period, *b); --j)
        window.add(x(j));
    Put(output, bars - 1, window.sum());
    for (long long i = bars - 2; i >= first; --i) {
        window.add(x(i - period + 1));
        window.remove(x(i + 1));
        Put(output, i, window.sum());
    }
    output->SetStartIndex(Bar(first));
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_MovingSum);
