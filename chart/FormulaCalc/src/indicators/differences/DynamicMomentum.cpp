// Chande's dynamic momentum index: an RSI-like ratio of gains over a window whose length
// follows the volatility (5 to 30 bars; shorter when the deviation rises above its average).
#include "core/CoreRoutineBinder.h"
#include "indicators/IndicatorKit.h"

#include <algorithm>
#include <cmath>

using namespace formula::indicators;

namespace {

constexpr int kDeviationBars = 5;
constexpr int kDeviationDelay = 17; // the deviation starts this many bars after the first bar
constexpr int kFirstValue = 30;     // the index starts this many bars after the first bar
constexpr int kAverageBars = 10;
constexpr int kShortestWindow = 5;
constexpr int kLongestWindow = 30;

// The mean of the smoothed deviation over the last ten bars, moved one bar at a time. Bars
// before the smoothed deviation's first value are not part of the window: they are neither
// added nor taken off, and the mean divides by the bars that are.
class RecentMean {
public:
    explicit RecentMean(const CPacket& values) : m_values(values) {}

    double at(long long i)
    {
        if (!m_started) {
            for (long long j = i - kAverageBars + 1; j <= i; ++j)
                take(At(&m_values, j), 1);
            m_started = true;
        } else {
            take(At(&m_values, i), 1);
            take(At(&m_values, i - kAverageBars), -1);
        }
        return m_count > 0 ? m_sum / m_count : 0.0;
    }

private:
    void take(double value, int sign)
    {
        if (IsEmptyValue(value))
            return;
        m_sum += sign * value;
        m_count += sign;
    }

    const CPacket& m_values;
    bool m_started = false;
    double m_sum = 0.0;
    int m_count = 0;
};

} // namespace

int CCalculator::Basic_DynamicMI(CPacket* input, CPacket* output, int smoothing, int basePeriod, int start)
{
    if (!IsValidInputPacket(input))
        return -1;
    const int s = FirstBar(start, {input});
    if (!VarPeriodOk(*this, static_cast<long long>(s) + kFirstValue, 0) || !VarPeriodOk(*this, s, smoothing)
        || !VarPeriodOk(*this, s, basePeriod))
        return -1;
    const StableInput source(input, output);
    CPacket deviation;
    CPacket smoothed;
    Basic_StdDevMv(const_cast<CPacket*>(source.get()), &deviation, 1, kDeviationBars, s + kDeviationDelay);
    Basic_SMA(&deviation, &smoothed, smoothing, deviation.GetStartIndex());
    SizeOutput(output, m_nDataCount);

    RecentMean mean(smoothed);
    for (long long i = s + kFirstValue; i < m_nDataCount; ++i) {
        const double v = mean.at(i);
        const double a = At(&smoothed, i);
        int length = kShortestWindow;
        if (v != 0.0 && a != 0.0 && !IsEmptyValue(a)) {
            // A ratio of no number (a deviation or its mean not finite) gives no length: the
            // shortest window stays, as where the ratio cannot be formed at all.
            const double n = std::trunc(basePeriod / (a / v));
            if (!std::isnan(n))
                length = static_cast<int>(std::clamp(n, double(kShortestWindow), double(kLongestWindow)));
        }
        double up = 0.0;
        double down = 0.0;
        for (long long j = i - length + 1; j <= i; ++j) {
            const double change = At(source.get(), j) - At(source.get(), j - 1);
            if (change > 0.0)
                up += change;
            else
                down -= change;
        }
        Put(output, i, Ratio0(up * 100.0, up + down));
    }
    output->SetStartIndex(s + kFirstValue);
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_DynamicMI);
