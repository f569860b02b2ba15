// The least-squares line over a range of bars, x counting 1, 2, ... over the values taken.
#include "indicators/IndicatorKit.h"
#include "indicators/helpers/LaneVectors.h"
#include "indicators/helpers/LeastSquaresWindows.h"

#include <algorithm>

using namespace formula::indicators;

namespace {

// Sums of the line fit; x and its sums are whole numbers, kept exact (Sx² passes the 32-bit
// range from about 300 bars on, and the 64-bit range from about 50,000).
struct LineSums {
    long long n = 0; // positions of the range, also where values were skipped
    long long x = 0;
    long long sx = 0;
    long long sxx = 0;
    double sy = 0.0;
    double sxy = 0.0;

    void take(double y)
    {
        ++x;
        sx += x;
        sxx += x * x;
        sy += y;
        sxy += static_cast<double>(x) * y;
    }

    // The slope and intercept; a range without values (or none at all) gives slope 0 and
    // intercept 0, and an empty range the empty value as intercept.
    void solve(double* slope, double* intercept) const
    {
        double b = 0.0;
        double a = n > 0 ? 0.0 : kEmpty;
        const __int128 denominator = static_cast<__int128>(n) * sxx - static_cast<__int128>(sx) * sx;
        if (denominator != 0) {
            b = (static_cast<double>(n) * sxy - static_cast<double>(sx) * sy) / static_cast<double>(denominator);
            a = (sy - b * static_cast<double>(sx)) / static_cast<double>(n);
        }
        if (slope)
            *slope = b;
        if (intercept)
            *intercept = a;
    }
};

void SinglePoint(double value, double* slope, double* intercept)
{
    if (slope)
        *slope = 0.0;
    if (intercept)
        *intercept = value;
}

} // namespace

double CCalculator::Base_Regression(CPacket* source, double* slope, double* intercept, int from, int to)
{
    if (!source)
        return 0.0;
    const int lo = std::max(from, source->GetStartIndex());
    const int hi = std::min(to, source->GetPacketSize() - 1);
    if (lo == hi) {
        SinglePoint(At(source, lo), slope, intercept);
        return 0.0;
    }
    LineSums sums;
    sums.n = std::max(hi - lo + 1, 0);
    ReadSeries(source, lo, hi + 1, [&](const auto& values) {
        for (int i = lo; i <= hi; ++i) {
            const double y = values(i);
            if (!IsEmptyValue(y))
                sums.take(y);
        }
    });
    sums.solve(slope, intercept);
    return 0.0;
}

double CCalculator::Base_Regression(ENPacketDataType column, double* slope, double* intercept, int from, int to)
{
    const ColumnSource values{m_pPacketMemory, column};
    if (from == to) {
        SinglePoint(values(from), slope, intercept);
        return 0.0;
    }
    LineSums sums;
    sums.n = std::max(to - from + 1LL, 0LL);
    for (long long i = from; i <= to; ++i)
        sums.take(values(i));
    sums.solve(slope, intercept);
    return 0.0;
}

namespace formula::indicators {

bool LeastSquaresWindowsDirect(const CPacket& source, CPacket* out, int period, int s, int bars)
{
    // Whole-number sums of x up to 2^20 bars stay far inside the 64-bit range.
    if (period < 2 || period > (1 << 20) || s < 0 || s < source.GetStartIndex() || bars > source.GetPacketSize())
        return false;
    const double* v = source.GetPacket();
    if (std::any_of(v + s, v + std::max(s, bars), [](double y) { return IsEmptyValue(y); }))
        return false;
    // Every value is taken: x runs 1 .. period in each window, and its sums are the same
    // whole numbers whichever way they are added.
    LineSums whole;
    const long long n = period;
    whole.n = n;
    whole.x = n;
    whole.sx = n * (n + 1) / 2;
    whole.sxx = n * (n + 1) * (2 * n + 1) / 6;
    const auto write = [&](long long i, double sy, double sxy) {
        LineSums sums = whole;
        sums.sy = sy;
        sums.sxy = sxy;
        double slope = 0.0;
        double intercept = 0.0;
        sums.solve(&slope, &intercept);
        Put(out, i, period * slope + intercept);
    };
    long long i = static_cast<long long>(s) + period - 1;
    // Four windows side by side, one a lane: each lane adds its window's values in order.
    for (; i + 3 < bars; i += 4) {
        const double* window = v + (i - period + 1);
        Lanes4 sy = {0.0, 0.0, 0.0, 0.0};
        Lanes4 sxy = {0.0, 0.0, 0.0, 0.0};
        for (int k = 0; k < period; ++k) {
            Lanes4 y;
            LoadLanes(y, window + k);
            const double x = k + 1;
            sy += y;
            sxy += x * y;
        }
        for (int lane = 0; lane < 4; ++lane)
            write(i + lane, sy[lane], sxy[lane]);
    }
    for (; i < bars; ++i) {
        const double* window = v + (i - period + 1);
        double sy = 0.0;
        double sxy = 0.0;
        for (int k = 0; k < period; ++k) {
            const double x = k + 1;
            sy += window[k];
            sxy += x * window[k];
        }
        write(i, sy, sxy);
    }
    return true;
}

} // namespace formula::indicators
