#include "indicators/helpers/SlidingDeviation.h"
#include "indicators/helpers/CompensatedSum.h"

#include <cmath>

namespace formula::indicators {

namespace {

// The sliding sums lose about log2(kCancellation) bits when the squared distance of the mean
// from the centre is that many times the sum of squares: 256 keeps the deviation well within
// 1e-12 relative; past it the window is summed afresh.
constexpr double kCancellation = 256.0;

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

void SlidingDeviations(const double* v, long long first, long long last, int n, int sample, double* out,
                       const std::function<double(long long end)>& irregular)
{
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
