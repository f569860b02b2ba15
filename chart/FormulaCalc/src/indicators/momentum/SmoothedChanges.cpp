// Oscillators of smoothed changes: TRIX (the one-bar change in percent of a triple
// exponential average) and the true strength index (the doubly smoothed change over the
// doubly smoothed size of the change).
#include "core/CoreRoutineBinder.h"
#include "indicators/IndicatorKit.h"

#include <algorithm>
#include <cmath>

using namespace formula::indicators;

int CCalculator::Basic_TRIX(CPacket* input, CPacket* output, int period, int start)
{
    if (!IsValidInputPacket(input) || !IsValidVarPeriod(start, period))
        return -1;
    const int b = FirstBar(start, {input});
    if (!IsValidVarPeriod(b, 1))
        return -1;
    const StableInput source(input, output);
    SizeOutput(output, m_nDataCount);
    const double k = SmoothingFactor(period);
    // The output holds every bar (SizeOutput), and a plain source reads what At reads.
    double* out = output->GetPacket();
    ReadSeries(source.get(), b, m_nDataCount, [&](const auto& x) {
        double e1 = x(b);
        double e2 = e1;
        double e3 = e1;
        for (long long i = b + 1LL; i < m_nDataCount; ++i) {
            const double previous = e3;
            e1 = e1 * (1.0 - k) + k * x(i);
            e2 = e2 * (1.0 - k) + k * e1;
            e3 = e3 * (1.0 - k) + k * e2;
            out[i] = Ratio0((e3 - previous) * 100.0, previous);
        }
    });
    output->SetStartIndex(b + 1);
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_TRIX);

int CCalculator::Basic_TSI(CPacket* input, CPacket* output, int first, int second, int start)
{
    const std::optional<int> b = SeriesChecks(*this, input, start, std::max(first, second));
    if (!b)
        return -1;
    CPacket change = WorkSeries(m_nDataCount);
    CPacket size = WorkSeries(m_nDataCount);
    for (long long i = *b + 1LL; i < m_nDataCount; ++i) {
        const double c = At(input, i) - At(input, i - 1);
        Put(&change, i, c);
        Put(&size, i, std::fabs(c));
    }
    change.SetStartIndex(*b + 1);
    size.SetStartIndex(*b + 1);
    for (CPacket* series : {&change, &size}) {
        Basic_EMA(series, series, first, *b + 1);
        Basic_EMA(series, series, second, *b + 1);
    }
    Basic_Ratio(&change, &size, output, *b + 1);
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_TSI);
