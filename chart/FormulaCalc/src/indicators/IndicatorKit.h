#pragma once

// What the indicator routines share: reading sources and price bars, writing outputs, the
// guarded division and the checks of counts that the routines' own checks leave open.
#include "FormulaCalc/Calculator.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <utility>

namespace formula::indicators {

constexpr double kEmpty = CHART_EMPTY_VALUE;

// a / b, or 0 where b is 0: the value of every guarded division of the indicators, so that no
// NaN or infinity reaches a later bar, an axis or the optimizer.
inline double Ratio0(double a, double b)
{
    return b == 0.0 ? 0.0 : a / b;
}

// The absolute logarithm of the change from `before` to `now`, what one bar adds to a
// dispersion: 0 for a change from or to 0 or across the sign, which has no logarithm.
inline double LogChangeTerm(double now, double before)
{
    const double ratio = Ratio0(now, before);
    return ratio > 0.0 && std::isfinite(ratio) ? std::fabs(std::log(ratio)) : 0.0;
}

// The smoothing factor 2 / (period + 1) of the exponential averages.
inline double SmoothingFactor(int period)
{
    return Ratio0(2.0, static_cast<double>(period) + 1.0);
}

inline int ClampToInt(long long value)
{
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

// A position that a loop computes from user-given periods, in the range of an int.
inline int Bar(long long position)
{
    return ClampToInt(position);
}

// Writes a value at a bar of an output; a bar outside the output is skipped.
inline void Put(CPacket* out, long long bar, double value)
{
    if (bar >= 0 && bar < out->GetPacketSize())
        out->GetPacket()[bar] = value;
}

// The value of a series at a bar: empty below the series' start index and from its size on.
inline double At(const CPacket* series, long long bar)
{
    return std::as_const(*series)[ClampToInt(bar)];
}

// Sizes an output to the bar count, keeping the values it holds (an output may also be a
// source). An output kept from a calculation over another number of bars takes the new
// count too, so that no bar of the new calculation is left unwritten.
inline void SizeOutput(CPacket* out, int bars)
{
    out->ReAllocPacket(bars, 1);
    if (out->GetPacketSize() != bars)
        out->SetPacketSize(bars);
}

// A work series of the bar count, every value empty.
inline CPacket WorkSeries(int bars)
{
    CPacket work;
    work.AllocPacket(bars);
    return work;
}

// The first bar of a series-form routine: the later of start and the sources' start indexes.
inline int FirstBar(int start, std::initializer_list<const CPacket*> sources)
{
    int first = start;
    for (const CPacket* source : sources)
        first = std::max(first, source->GetStartIndex());
    return first;
}

// The period check with periods given by a formula: a sum of periods outside the range of an
// int fails like any period out of range.
inline bool VarPeriodOk(CCalculator& calc, long long start, long long period)
{
    const bool inRange = start >= INT_MIN && start <= INT_MAX && period >= INT_MIN && period <= INT_MAX;
    return calc.IsValidVarPeriod(inRange ? static_cast<int>(start) : INT_MAX, inRange ? static_cast<int>(period) : -1);
}

// Counts that a routine's own check lets through but whose loops would otherwise run over
// positions far outside the bars: each must lie in [0, bar count). A failure sets the error
// state like any failed check.
inline bool CountsOk(CCalculator& calc, std::initializer_list<long long> counts)
{
    for (long long count : counts) {
        if (!VarPeriodOk(calc, 0, count))
            return false;
    }
    return true;
}

// The checks of a series-form routine, in their order: the source, the first bar s, then the
// period check of `span` bars from s. Answers s, or nothing after a failed check.
inline std::optional<int> SeriesChecks(CCalculator& calc, const CPacket* source, int start, long long span)
{
    if (!calc.IsValidInputPacket(source))
        return std::nullopt;
    const int first = FirstBar(start, {source});
    if (!VarPeriodOk(calc, first, span))
        return std::nullopt;
    return first;
}

// The checks of a routine over two series: both sources, then the first bar f (the latest of
// start and both start indexes) as a start period. Answers f, or nothing after a failed check.
inline std::optional<int> PairChecks(CCalculator& calc, const CPacket* a, const CPacket* b, int start)
{
    if (!calc.IsValidInputPacket(a) || !calc.IsValidInputPacket(b))
        return std::nullopt;
    const int first = FirstBar(start, {a, b});
    if (!calc.IsValidStartPeriod(first))
        return std::nullopt;
    return first;
}

// The same for a column form: the first bar is start, and a missing price store fails the
// routine without the error state.
inline std::optional<int> ColumnChecks(CCalculator& calc, int start, long long span)
{
    if (!VarPeriodOk(calc, start, span) || !calc.m_pPacketMemory)
        return std::nullopt;
    return start;
}

// The inputs of a routine whose output may be one of them: while it writes the output, it
// reads a copy of such an input, so that no value is overwritten before it was read.
class StableInput {
public:
    StableInput(const CPacket* input, const CPacket* output)
    {
        if (input == output && input) {
            m_copy.emplace(*input);
            m_input = &*m_copy;
        } else {
            m_input = input;
        }
    }
    StableInput(const StableInput&) = delete;
    StableInput& operator=(const StableInput&) = delete;

    const CPacket* get() const { return m_input; }
    const CPacket* operator->() const { return m_input; }

private:
    std::optional<CPacket> m_copy;
    const CPacket* m_input = nullptr;
};

// The bounds of a range of bars, lo..hi.
struct BarRange {
    int lo;
    int hi;
    int count() const { return hi - lo + 1; }
};

// A source read bar by bar: a series with its empty-value rules, or a column of a store.
struct SeriesSource {
    const CPacket* series;
    double operator()(long long bar) const { return At(series, bar); }
};

// A series read straight from its values, without the checks of At: only for bars from its
// start index up to its size, where both read the same.
struct PlainSeriesSource {
    const double* values;
    double operator()(long long bar) const { return values[bar]; }
};

// Calls read(source) with a plain source when every bar from `from` to bars - 1 lies within the
// series' values, otherwise with the checked SeriesSource; read must not look before `from`.
// Inlined, so that a kernel's AVX2 build (WideKernel.h) compiles its loops too.
template <typename Read> inline __attribute__((always_inline)) void ReadSeries(const CPacket* series, long long from, int bars, Read read)
{
    if (from >= 0 && from >= series->GetStartIndex() && bars <= series->GetPacketSize())
        read(PlainSeriesSource{series->GetPacket()});
    else
        read(SeriesSource{series});
}

struct ColumnSource {
    const CPacketMemory* store;
    ENPacketDataType column;
    double operator()(long long bar) const
    {
        return store && bar >= 0 && bar <= INT_MAX ? store->GetValue(column, static_cast<int>(bar)) : kEmpty;
    }
};

// One step of the exponential average with the factor k (SmoothingFactor).
inline double EmaStep(double previous, double value, double k)
{
    return previous * (1.0 - k) + value * k;
}

// The true range of a bar after the first: the largest of its own range and its distances
// from the previous close.
inline double TrueRangeOf(double high, double low, double previousClose)
{
    return std::max({std::fabs(high - low), std::fabs(high - previousClose), std::fabs(low - previousClose)});
}

// The per-bar price composites, from a bar's close, high and low: of one bar (doubles) or of
// two at once (ValuePair, whose operators act lane by lane).
template <typename V> inline V MedianPriceOf(V, V high, V low)
{
    return (high + low) * 0.5;
}
template <typename V> inline V TypicalPriceOf(V close, V high, V low)
{
    return (close + (high + low)) / 3.0;
}
template <typename V> inline V WeightedCloseOf(V close, V high, V low)
{
    return (close * 2.0 + (high + low)) * 0.25;
}

// A store column read straight from its values: only for bars that GetValue reads from them.
struct PlainColumnSource {
    const double* values;
    double operator()(long long bar) const { return values[bar]; }
};

// The high, low and close columns of the calculator's price store (through its column
// selectors) read directly, where the store holds every bar of the calculation in each.
struct DirectPriceColumns {
    const double* high = nullptr;
    const double* low = nullptr;
    const double* close = nullptr;
    explicit operator bool() const { return high && low && close; }
};

// Calls read(source) with a plain source when every bar from `from` to bars - 1 lies within the
// column's values, otherwise with the checked ColumnSource; read must not look before `from`.
template <typename Read> void ReadColumn(const ColumnSource& column, long long from, int bars, Read read)
{
    int readable = 0;
    const double* values = column.store ? column.store->ColumnValues(column.column, &readable) : nullptr;
    if (values && from >= 0 && bars <= readable)
        read(PlainColumnSource{values});
    else
        read(column);
}

// The price bars of the calculator's price store, read through its column selectors; every
// value of a missing store or bar is empty.
class PriceBars {
public:
    explicit PriceBars(const CCalculator& calc) : m_calc(calc) {}

    double open(long long bar) const { return selected(PDT_OPEN, bar); }
    double high(long long bar) const { return selected(PDT_HIGH, bar); }
    double low(long long bar) const { return selected(PDT_LOW, bar); }
    double close(long long bar) const { return selected(PDT_CLOSE, bar); }
    double dateTime(long long bar) const { return column(PDT_DATETIME, bar); }
    double volume(long long bar) const { return column(PDT_VOLUME, bar); }
    ColumnSource source(ENPacketDataType selector) const { return {m_calc.m_pPacketMemory, m_calc.m_ePacketType[selector]}; }
    double column(ENPacketDataType type, long long bar) const { return ColumnSource{m_calc.m_pPacketMemory, type}(bar); }

private:
    double selected(ENPacketDataType selector, long long bar) const
    {
        return column(m_calc.m_ePacketType[selector], bar);
    }

    const CCalculator& m_calc;
};

// The direct price columns, or none (false) where a column is missing or shorter than the bars.
inline DirectPriceColumns PriceColumnsDirect(const CCalculator& calc)
{
    if (!calc.m_pPacketMemory)
        return {};
    const PriceBars prices(calc);
    int readable[3] = {};
    DirectPriceColumns columns;
    columns.high = calc.m_pPacketMemory->ColumnValues(prices.source(PDT_HIGH).column, &readable[0]);
    columns.low = calc.m_pPacketMemory->ColumnValues(prices.source(PDT_LOW).column, &readable[1]);
    columns.close = calc.m_pPacketMemory->ColumnValues(prices.source(PDT_CLOSE).column, &readable[2]);
    if (std::min({readable[0], readable[1], readable[2]}) < calc.m_nDataCount)
        return {};
    return columns;
}

} // namespace formula::indicators
