#pragma once

// Readers of the stores beside the price bars (breadth, open interest, the volume column) and
// the window extremes that the range indicators carry from bar to bar.
#include "indicators/IndicatorKit.h"

#include <functional>

namespace formula::indicators {

// The price store holds a volume column (a missing one fails a volume routine without the
// error state).
inline bool HasVolume(const CCalculator& calc)
{
    return calc.m_pPacketMemory && calc.m_pPacketMemory->GetPacket(PDT_VOLUME);
}

// The breadth store of an index chart, read bar by bar; a missing bar reads as empty.
class BreadthBars {
public:
    explicit BreadthBars(const CCalculator& calc) : m_store(calc.m_pPacketIndustryMemory) {}

    bool present() const { return m_store != nullptr; }
    // Both volume columns exist (a store may carry the issue counts alone).
    bool hasVolumes() const
    {
        return m_store && hasColumn(PIT_ADVANCE_VOLUME) && hasColumn(PIT_DECLINE_VOLUME);
    }
    double advancing(long long bar) const { return value(PIT_ADVANCE_ISSUES, bar); }
    double declining(long long bar) const { return value(PIT_DECLINE_ISSUES, bar); }
    double unchanged(long long bar) const { return value(PIT_UNCHANGED_ISSUES, bar); }
    double advancingVolume(long long bar) const { return value(PIT_ADVANCE_VOLUME, bar); }
    double decliningVolume(long long bar) const { return value(PIT_DECLINE_VOLUME, bar); }
    double value(ENPacketIndustryType column, long long bar) const
    {
        return m_store && bar >= 0 && bar <= INT_MAX ? m_store->GetValue(column, static_cast<int>(bar)) : kEmpty;
    }

private:
    bool hasColumn(ENPacketIndustryType column) const
    {
        return m_store->GetPacket(static_cast<ENPacketDataType>(column)) != nullptr;
    }

    const CPacketMemory* m_store;
};

// The routines of the breadth store: the first bar, then the store (whose absence sets no
// error state); writes value(breadth, i) from start on and sets the start index `first`.
template <typename Value> int WriteBreadthBars(CCalculator& calc, CPacket* out, int start, long long first, Value value)
{
    if (!calc.IsValidStartPeriod(start) || !calc.m_pPacketIndustryMemory)
        return -1;
    SizeOutput(out, calc.m_nDataCount);
    const BreadthBars breadth(calc);
    for (long long i = start; i < calc.m_nDataCount; ++i)
        Put(out, i, value(breadth, i));
    out->SetStartIndex(Bar(first));
    return 0;
}

// A column of a store copied into a series of the bar count, start index 0.
template <typename Read> CPacket CopiedColumn(int bars, const Read& read)
{
    CPacket copy = WorkSeries(bars);
    for (int i = 0; i < bars; ++i)
        Put(&copy, i, read(i));
    copy.SetStartIndex(0);
    return copy;
}

inline CPacket PriceColumnCopy(const CCalculator& calc, ENPacketDataType column)
{
    return CopiedColumn(calc.m_nDataCount, ColumnSource{calc.m_pPacketMemory, column});
}

// Two running sums of per-bar parts (parts(j, &up, &down)) over the window of `period` bars
// ending at each bar from `first` on: the first window is summed whole, later ones move by
// one bar. Writes value(ups, downs) at each bar. A side without a nonzero part in the window
// is exactly 0, so that what subtracting leaves over from parts long gone never reads as a
// flow (a money flow index of 100 instead of 0, say).
template <typename Parts, typename Value>
void WriteTwoSidedWindows(CPacket* out, long long first, int bars, long long period, Parts parts, Value value)
{
    double ups = 0.0, downs = 0.0;
    long long upCount = 0, downCount = 0;
    const auto take = [&](long long j, double sign) {
        double up = 0.0, down = 0.0;
        parts(j, &up, &down);
        ups += sign * up;
        downs += sign * down;
        upCount += up != 0.0 ? static_cast<long long>(sign) : 0;
        downCount += down != 0.0 ? static_cast<long long>(sign) : 0;
    };
    for (long long j = first - period + 1; j < first; ++j)
        take(j, 1.0);
    for (long long i = std::max(first, 0LL); i < bars; ++i) {
        take(i, 1.0);
        if (i > first)
            take(i - period, -1.0);
        Put(out, i, value(upCount != 0 ? ups : 0.0, downCount != 0 ? downs : 0.0));
    }
}

// The highest and lowest of values(j) over the window of `period` bars ending at the current
// bar, carried as the window moves on: scanned whole at the first bar and whenever an extreme
// lies at or before the window's first bar, otherwise compared with the new value only (a
// value strictly beyond an extreme replaces it, so ties keep the earliest bar).
class CarriedExtremes {
public:
    CarriedExtremes(std::function<double(long long)> values, long long period)
        : m_values(std::move(values)), m_period(period)
    {
    }

    void moveTo(long long bar)
    {
        const long long first = bar - m_period + 1;
        if (!m_scanned || m_lowAt <= first || m_highAt <= first) {
            m_low = m_high = m_values(first);
            m_lowAt = m_highAt = first;
            for (long long j = first + 1; j <= bar; ++j)
                take(j);
            m_scanned = true;
            return;
        }
        take(bar);
    }
    double low() const { return m_low; }
    double high() const { return m_high; }

private:
    void take(long long j)
    {
        const double v = m_values(j);
        if (v < m_low) {
            m_low = v;
            m_lowAt = j;
        }
        if (v > m_high) {
            m_high = v;
            m_highAt = j;
        }
    }

    std::function<double(long long)> m_values;
    long long m_period;
    bool m_scanned = false;
    double m_low = kEmpty;
    double m_high = kEmpty;
    long long m_lowAt = 0;
    long long m_highAt = 0;
};

} // namespace formula::indicators
