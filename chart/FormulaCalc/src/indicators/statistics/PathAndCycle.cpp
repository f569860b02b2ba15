// The polarized fractal efficiency (straight distance against the path walked) and the
// sine wave of the dominant cycle's phase.
#include "core/CoreRoutineBinder.h"
#include "indicators/IndicatorKit.h"

#include <cmath>
#include <numbers>
#include <vector>

using namespace formula::indicators;

// Each stage overwrites the one before it in output: segment lengths, their moving sum, the signed
// efficiency, then its smoothed form.
int CCalculator::Basic_PFE(CPacket* input, CPacket* output, int period, int smoothing, int start)
{
    const std::optional<int> b = SeriesChecks(*this, input, start, period + static_cast<long long>(smoothing) - 1);
    if (!b)
        return -1;
    // x is read again for the net move after output has been overwritten, so it must stay intact
    // when input and output are the same packet.
    const StableInput source(input, output);
    const CPacket* x = source.get();
    SizeOutput(output, m_nDataCount);
    // The path: one segment per bar (one bar wide), summed over the period.
    for (long long i = *b + 1LL; i < m_nDataCount; ++i) {
        const double step = At(x, i) - At(x, i - 1);
        Put(output, i, std::sqrt(step * step + 1.0));
    }
    output->SetStartIndex(Bar(*b + 1LL));
    Basic_MovingSum(output, output, period, 1);
    // The first segment ends at bar *b + 1, so the first full sum of period segments falls on *b +
    // period.
    const long long first = static_cast<long long>(*b) + period;
    const double n = period;
    for (long long i = std::max(first, 0LL); i < m_nDataCount; ++i) {
        const double move = At(x, i) - At(x, i - period + 1);
        const double efficiency = Ratio0(std::sqrt(move * move + n * n) * 100.0, At(output, i));
        // The sign carries the direction, and no move counts as positive: over 10 flat segments
        // the path is 10 and the straight line sqrt(0 + 100) = 10, giving +100.
        Put(output, i, move < 0.0 ? -efficiency : efficiency);
    }
    output->SetStartIndex(Bar(first));
    Basic_EMA(output, output, smoothing, period);
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_PFE);

int CCalculator::Basic_MESAsinewave(CPacket* output, int period, ENFormularType line, int start)
{
    if (!ColumnChecks(*this, start, period - 1LL))
        return -1;
    SizeOutput(output, m_nDataCount);
    const PriceBars prices(*this);
    constexpr double kDegree = std::numbers::pi / 180.0;
    const double lead = line == FT_MESAsinewaveLead ? 45.0 : 0.0;
    const long long first = static_cast<long long>(start) + period - 1;
    // The weights depend on the lag alone: each sine and cosine is taken once, not once a bar.
    const std::size_t lags = static_cast<std::size_t>(std::max(period, 0));
    std::vector<double> sines(lags), cosines(lags);
    for (long long k = 0; k < period; ++k) {
        // One full turn is spread over the window. With period 4, up to rounding, real becomes
        // close(i - 1) - close(i - 3) and imaginary becomes close(i) - close(i - 2).
        const double angle = 2.0 * std::numbers::pi * static_cast<double>(k) / period;
        sines[static_cast<std::size_t>(k)] = std::sin(angle);
        cosines[static_cast<std::size_t>(k)] = std::cos(angle);
    }
    const long long from = std::max(first, 0LL);
    ReadColumn(prices.source(PDT_CLOSE), from - period + 1, m_nDataCount, [&](const auto& close) {
        for (long long i = from; i < m_nDataCount; ++i) {
            double real = 0.0;
            double imaginary = 0.0;
            for (long long k = 0; k < period; ++k) {
                const double price = close(i - k);
                real += sines[static_cast<std::size_t>(k)] * price;
                imaginary += cosines[static_cast<std::size_t>(k)] * price;
            }
            // atan covers only -90 to 90 degrees, so the sign of imaginary picks the half turn
            // below: real 1 and imaginary -1 give -45, then 45, then 225. The threshold avoids
            // dividing by a sum near 0.
            double phase = std::fabs(imaginary) > 0.001 ? std::atan(real / imaginary) / kDegree : 0.0;
            phase += 90.0;
            if (imaginary < 0.0)
                phase += 180.0;
            // Taking off a whole turn leaves the sine unchanged and keeps phase between -90 and
            // 270.
            if (phase > 270.0)
                phase -= 360.0;
            Put(output, i, std::sin((phase + lead) * kDegree));
        }
    });
    output->SetStartIndex(Bar(first));
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_MESAsinewave);
