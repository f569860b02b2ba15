#pragma once

#include "families/base/BaseComputations.h"

#include <set>
#include <vector>

// Window algorithms whose cost does not grow with the window's length, giving exactly the
// values a scan of every window gives: extremes and order statistics select a value, they do
// not round. A not-a-number value orders above every number, so that the orders stay total.
namespace formula::base {

// a above b in that order.
bool OrderedAbove(double a, double b);
// The better of two values: the higher for Extreme::Highest, the lower otherwise.
double PickExtreme(Extreme extreme, double a, double b);

// The extreme of v over the window of `window` positions ending at i, for every i from
// first to the end, written to out[i]. Positions before 0 read the empty value, which wins
// as the highest and loses as the lowest. A window of 1 or less holds v[i] alone.
void FixedWindowExtremes(const std::vector<double>& v, int first, int window, Extreme extreme, double* out);

// Extremes of any range of v, answered in constant time after an O(n log n) build.
class RangeExtremes {
public:
    RangeExtremes(const std::vector<double>& v, Extreme extreme);
    // The extreme of v over [from, to] (from <= to); positions before 0 as above.
    double Query(long long from, int to) const;

private:
    double Pick(double a, double b) const;

    Extreme m_extreme;
    std::vector<std::vector<double>> m_levels; // level k: extremes of 2^k positions
};

// The k-th and (k+1)-th smallest values (1-based) of a window that slides by one value at
// a time, in O(log window) per step.
class SlidingRank {
public:
    SlidingRank(int k, int window);
    void Insert(double value);
    void Erase(double value);
    // The k-th smallest value, the empty value when k is outside 1 to the window's length.
    double Lower() const;
    // The (k+1)-th smallest value, likewise.
    double Upper() const;

private:
    struct Below {
        bool operator()(double a, double b) const { return OrderedAbove(b, a); }
    };
    void Balance();

    int m_k;
    int m_window;
    std::size_t m_lowCount; // the k smallest live in m_low
    std::multiset<double, Below> m_low;
    std::multiset<double, Below> m_high;
};

// The sums of x*x, y*y and x*y over the window of n positions ending at every i from first
// to size - 1, each the value that adding the products one by one from the window's start
// gives. When every value is a whole multiple of a power of two small enough that no product
// and no partial sum can round, the windows slide in whole numbers; otherwise each window is
// summed afresh. Windows holding an empty value are not used (their sums are unspecified).
// x and y have the same size; n >= 1 and first >= n - 1. Positions before first hold 0.
struct WindowProductSums {
    std::vector<double> xx, yy, xy;
};
WindowProductSums SlidingProductSums(const std::vector<double>& x, const std::vector<double>& y, int first, int n);

} // namespace formula::base
