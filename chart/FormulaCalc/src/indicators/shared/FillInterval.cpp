// Straight lines between marked bars: the values themselves, with every stretch from one
// mark (or the first bar) to the next mark (or the last bar) replaced by the straight line
// between its ends.
#include "core/CoreRoutineBinder.h"
#include "indicators/IndicatorKit.h"

using namespace formula::indicators;

int CCalculator::Basic_FillInterval(CPacket* input, CPacket* input2, CPacket* output, int start)
{
    const std::optional<int> first = PairChecks(*this, input, input2, start);
    if (!first)
        return -1;
    const int s = *first;
    const StableInput values(input, output);
    const StableInput marks(input2, output);
    SizeOutput(output, m_nDataCount);
    long long anchor = s;
    for (long long i = s; i < m_nDataCount; ++i) {
        Put(output, i, values->GetValue(Bar(i)));
        const bool joins = (At(marks.get(), i) != 0.0 && i >= 1) || i == m_nDataCount - 1;
        if (!joins || i == anchor)
            continue;
        const double step = (values->GetValue(Bar(i)) - values->GetValue(Bar(anchor))) / static_cast<double>(i - anchor);
        double level = output->GetValue(Bar(anchor));
        for (long long j = anchor + 1; j <= i; ++j) {
            level += step;
            Put(output, j, level);
        }
        anchor = i;
    }
    output->SetStartIndex(s);
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_FillInterval);
