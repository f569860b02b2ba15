#include "indicators/helpers/SlidingDeviation.h"
#include "indicators/helpers/CompensatedSum.h"

#include <algorithm>
#include <cmath>

namespace formula::indicators {

namespace {

constexpr double kCancellation = kDeviationCancellation;

bool Regular(double v)
{
    return std::fabs(v) < 1e150; // false for not-a-number too
}

} // namespace

double DirectDeviation(const double* window, int n, int sample)
{
    const long long divisor = static_cast<long long>(n) - sample;
    if (n < 1 || divisor < 1)
        return 0.0;
    double total = 0.0;
    for (int j = 0; j < n; ++j)
        total += window[j];
    const double mean = total / n;
    double squares = 0.0;
    for (int j = 0; j < n; ++j) {
        const double d = window[j] - mean;
        squares += d * d;
    }
    return std::sqrt(squares / static_cast<double>(divisor));
}

void DeviationsFromMoments(const double* v, long long from, long long count, const WindowMoments& moments, int n,
                           int sample, double* out)
{
    const double perValue = 1.0 / n;
    const double scale = 1.0 / static_cast<double>(n - sample);
    // Every window from its sums first (no mean: its weight 0 leaves the deviation as it is),
    // then the few that cancel too much again, directly.
    double* target = out + from;
    if (!WindowsFromMoments(target, count, moments, perValue, scale, 0.0, 1.0))
        return;
    for (long long t = 0; t < count; ++t) {
        if (MomentsCancel(moments.offsets(t), moments.squares(t), perValue))
            target[t] = DirectDeviation(v + from + t - n + 1, n, sample);
    }
}

void SlidingDeviations(const double* v, long long first, long long last, int n, int sample, double* out,
                       const std::function<double(long long end)>& irregular)
{
    // Without irregular values, every window from block sums (the common case: a price series).
    if (n >= 1 && n - sample >= 1 && AllRegular(v + first - n + 1, last - first + n)) {
        BlockWindowMoments(v, first - n + 1, last + 1, n, [&](long long from, long long count, const WindowMoments& m) {
            DeviationsFromMoments(v, from, count, m, n, sample, out);
        });
        return;
    }

    const long long divisor = static_cast<long long>(n) - sample;
    int irregulars = 0; // values of the current window that are not regular numbers
    for (long long j = first - n + 1; j < first; ++j)
        irregulars += !Regular(v[j]);
    CompensatedSum s1; // the distances from the centre
    CompensatedSum s2; // their squares
    double centre = 0.0;
    bool sliding = false; // the sums hold the previous window
    long long sinceCentre = 0;
    for (long long i = first; i <= last; ++i) {
        const double entering = v[i];
        irregulars += !Regular(entering);
        if (i > first)
            irregulars -= !Regular(v[i - n]);
        if (irregulars > 0) {
            out[i] = irregular(i);
            sliding = false;
            continue;
        }
        if (divisor < 1) {
            out[i] = 0.0;
            continue;
        }
        if (sliding && ++sinceCentre < n) {
            const double leaving = v[i - n] - centre;
            const double arriving = entering - centre;
            s1.add(-leaving);
            s2.add(-leaving * leaving);
            s1.add(arriving);
            s2.add(arriving * arriving);
            const double a = s1.value();
            const double offset = a * a / n;
            const double squares = s2.value() - offset;
            if (squares > 0.0 && offset <= kCancellation * squares) {
                out[i] = std::sqrt(squares / static_cast<double>(divisor));
                continue;
            }
        }
        // Afresh: the window directly, and the sums centred on its mean for the next ones.
        const double* window = v + i - n + 1;
        double total = 0.0;
        for (int j = 0; j < n; ++j)
            total += window[j];
        centre = total / n;
        s1.reset();
        s2.reset();
        double squares = 0.0;
        for (int j = 0; j < n; ++j) {
            const double d = window[j] - centre;
            squares += d * d;
            s1.add(d);
            s2.add(d * d);
        }
        out[i] = std::sqrt(squares / static_cast<double>(divisor));
        sliding = true;
        sinceCentre = 0;
    }
}

} // namespace formula::indicators
