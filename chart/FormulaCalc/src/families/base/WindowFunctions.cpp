// Base functions over windows of bars: moving and block extremes, percentiles, correlation.
#include "families/FamilyMessages.h"
#include "families/base/BaseComputations.h"
#include "families/base/WindowAlgorithms.h"

#include <cmath>
#include <vector>

namespace formula::base {

namespace {

// The source and the period of a windowed function; a call that ends right after the source
// lacks its period. False when there is nothing to compute.
bool ReadWindow(FamilyCall& call, CPacket& x, CPacket& period)
{
    x = call.Read();
    if (call.TokenIs(TOKEN_END) || call.TokenIs(TOKEN_RIGHT_PAREN)) {
        call.Fail(message::kNeedPeriod);
        return false;
    }
    period = call.Read();
    return HasValues(period);
}

// The values of a series at every position of its storage, empty before its start index.
std::vector<double> Positions(const CPacket& x)
{
    std::vector<double> values(static_cast<std::size_t>(std::max(x.GetPacketSize(), 0)));
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = x[static_cast<int>(i)];
    return values;
}

} // namespace

CPacket MovingExtreme(FamilyCall& call, Extreme extreme)
{
    CPacket x;
    CPacket period;
    if (!ReadWindow(call, x, period))
        return CPacket();
    const int size = x.GetPacketSize();
    CPacket result = EmptySeries(size);
    if (size == 0)
        return result;
    const long long s = std::max(x.GetStartIndex(), 0);
    const std::vector<double> values = Positions(x);
    double* out = result.GetPacket();

    if (period.GetPacketSize() == 1) {
        const int n = WholeNumber(period);
        const int first = ClampIndex(s + n - 1, 0, size - 1);
        FixedWindowExtremes(values, first, n, extreme, out);
        result.SetStartIndex(first);
        return result;
    }

    // A period that changes from bar to bar.
    const RangeExtremes ranges(values, extreme);
    const int first = ClampIndex(s - 1, 0, CCalculator::kNoValidStart);
    for (int i = first; i < size; ++i) {
        const int n = TruncateToInt32(period[i]);
        out[i] = n <= 1 ? values[static_cast<std::size_t>(i)] : ranges.Query(static_cast<long long>(i) - n + 1, i);
    }
    result.SetStartIndex(first);
    return result;
}

// Consecutive blocks of n bars, every bar holding its block's extreme.
CPacket BlockExtreme(FamilyCall& call, Extreme extreme)
{
    CPacket x;
    CPacket period;
    if (!ReadWindow(call, x, period))
        return CPacket();
    const CPacket direction = call.Read();
    if (!HasValues(direction))
        return CPacket();
    const int size = x.GetPacketSize();
    const int f = std::clamp(x.GetStartIndex(), 0, size);
    const long long n = std::max(WholeNumber(period), 1);
    const std::vector<double> values = Positions(x);
    CPacket result = EmptySeries(size);
    double* out = result.GetPacket();

    const auto fill = [&](long long readFrom, long long readTo, int blockFrom, int blockTo) {
        double best = values[static_cast<std::size_t>(std::max<long long>(readFrom, 0))];
        for (long long j = std::max<long long>(readFrom, 0); j <= std::min<long long>(readTo, size - 1); ++j)
            best = PickExtreme(extreme, best, values[static_cast<std::size_t>(j)]);
        if (readTo >= size) // positions past the last bar read the empty value
            best = PickExtreme(extreme, best, CHART_EMPTY_VALUE);
        for (int i = blockFrom; i <= blockTo; ++i)
            out[i] = best;
    };
    if (WholeNumber(direction) == 0) {
        for (long long from = f; from < size; from += n)
            fill(from, from + n - 1, static_cast<int>(from), static_cast<int>(std::min<long long>(from + n, size) - 1));
    } else {
        for (long long to = size - 1; to >= f; to -= n)
            fill(to - n + 1, to, static_cast<int>(std::max<long long>(to - n + 1, f)), static_cast<int>(to));
    }
    result.SetStartIndex(f);
    return result;
}

// Windows up to this length are sorted at every bar; longer ones slide in ordered sets.
constexpr int kSortedWindow = 16;

// The moving percentile, interpolated between the two values around its rank.
CPacket Percentile(FamilyCall& call)
{
    CPacket x;
    CPacket period;
    if (!ReadWindow(call, x, period))
        return CPacket();
    const double ratio = FirstValue(call.Read());
    const double inclusive = FirstValue(call.Read());
    if (IsEmptyValue(ratio) || IsEmptyValue(inclusive) || call.TokenIs(TOKEN_COMMA)) {
        call.Fail(message::kPercentileArguments);
        return CPacket();
    }
    if (!(ratio >= 0.0 && ratio <= 1.0)) {
        call.Fail(message::kPercentileRatio);
        return CPacket();
    }

    const int size = x.GetPacketSize();
    const int n = WholeNumber(period);
    const long long s = std::max(x.GetStartIndex(), 0);
    const int first = ClampIndex(s + n - 1, 0, size);
    CPacket result = EmptySeries(size);
    result.SetStartIndex(first);
    if (n < 1 || first >= size)
        return result;

    const double rank = inclusive == 1.0 ? (n - 1) * ratio + 1 : (n + 1) * ratio;
    const int k = static_cast<int>(rank);
    const double weight = rank - k;
    const auto interpolate = [weight](double lower, double upper) {
        // A rank outside the window has no value; interpolating towards it would give a
        // meaningless huge number instead.
        if (IsEmptyValue(lower) || (IsEmptyValue(upper) && weight != 0.0))
            return CHART_EMPTY_VALUE;
        return lower + (upper - lower) * weight;
    };
    double* out = result.GetPacket();
    if (n <= kSortedWindow) {
        // A short window is copied and sorted afresh at every bar: a few exchanges cost less
        // than keeping the window in two ordered sets.
        CPacket window;
        window.AllocPacket(n);
        double* sorted = window.GetPacket();
        const auto ranked = [&](int r) { return r >= 1 && r <= n ? sorted[r - 1] : CHART_EMPTY_VALUE; };
        for (int i = first; i < size; ++i) {
            for (int j = 0; j < n; ++j)
                sorted[j] = x[i - n + 1 + j];
            window.SortPacket(1);
            out[i] = interpolate(ranked(k), ranked(k + 1));
        }
        return result;
    }
    SlidingRank window(k, n);
    for (int i = first - n + 1; i < size; ++i) {
        window.Insert(x[i]);
        if (i - n >= first - n + 1)
            window.Erase(x[i - n]);
        if (i >= first)
            out[i] = interpolate(window.Lower(), window.Upper());
    }
    return result;
}

// The moving Pearson correlation of two series. A window that reaches before either series
// starts, or holds an empty value, has no correlation.
CPacket Correlation(FamilyCall& call)
{
    const CPacket x = call.Read();
    const CPacket y = call.Read();
    const CPacket period = call.Read();
    if (!HasValues(x) || !HasValues(y) || !HasValues(period))
        return CPacket();
    const int n = WholeNumber(period);
    if (n < 1) {
        call.Fail(message::kCorrelationPeriod);
        return CPacket();
    }

    const int size = std::max(x.GetPacketSize(), y.GetPacketSize());
    const int t = std::max({x.GetStartIndex(), y.GetStartIndex(), 0});
    const long long first = static_cast<long long>(t) + n - 1;
    CPacket result = EmptySeries(size);
    result.SetStartIndex(ClampIndex(first, 0, CCalculator::kNoValidStart));
    double* out = result.GetPacket();

    double sumX = 0.0;
    double sumY = 0.0;
    int emptyInWindow = 0;
    const auto take = [&](int j, double sign) {
        const double a = x[j];
        const double b = y[j];
        if (IsEmptyValue(a) || IsEmptyValue(b)) {
            emptyInWindow += sign > 0 ? 1 : -1;
            return;
        }
        sumX += sign * a;
        sumY += sign * b;
    };
    // The sums of squares and products over each window, as adding them one by one gives.
    const auto read = [size](const CPacket& series) {
        std::vector<double> values(static_cast<std::size_t>(size));
        for (int i = 0; i < size; ++i)
            values[static_cast<std::size_t>(i)] = series[i];
        return values;
    };
    const WindowProductSums products =
            first < size ? SlidingProductSums(read(x), read(y), static_cast<int>(first), n) : WindowProductSums();
    for (int i = t; i < size; ++i) {
        take(i, 1.0);
        if (i - n >= t)
            take(i - n, -1.0);
        if (i < first || emptyInWindow > 0)
            continue;
        const double sumXX = products.xx[static_cast<std::size_t>(i)];
        const double sumYY = products.yy[static_cast<std::size_t>(i)];
        const double sumXY = products.xy[static_cast<std::size_t>(i)];
        const double meanX = sumX / n;
        const double meanY = sumY / n;
        const double varianceProduct = (sumXX / n - meanX * meanX) * (sumYY / n - meanY * meanY);
        out[i] = (sumXY / n - meanX * meanY) / std::sqrt(std::max(0.0, varianceProduct));
    }
    return result;
}

} // namespace formula::base
