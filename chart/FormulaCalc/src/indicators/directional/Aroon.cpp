// The Aroon lines: how many bars ago the window's highest high and lowest low lie, in percent
// of the period (100 at the current bar, 0 at the oldest of the period + 1 bars).
#include "core/CoreRoutineBinder.h"
#include "indicators/IndicatorKit.h"
#include "indicators/helpers/BlockWindowExtremePositions.h"
#include "indicators/helpers/PlainValues.h"
#include "indicators/helpers/LaneVectors.h"
#include "indicators/helpers/WideKernel.h"

#include <cmath>

using namespace formula::indicators;

namespace {

// The position of a window's extreme, carried from bar to bar: scanned afresh at the first
// bar and whenever it lies at or before the window's first bar, otherwise moved by a new bar
// strictly beyond it (the earliest bar wins ties).
class CarriedExtremePosition {
public:
    CarriedExtremePosition(CCalculator& calc, ENPacketDataType column, bool highest)
        : m_calc(calc), m_values{calc.m_pPacketMemory, column}, m_column(column), m_highest(highest)
    {
    }

    long long moveTo(long long bar, long long period)
    {
        const long long first = bar - period;
        if (!m_scanned || m_at <= first) {
            int minPos = Bar(first);
            int maxPos = Bar(first);
            double min = kEmpty;
            double max = kEmpty;
            if (m_highest)
                m_calc.Base_StatPos(m_column, nullptr, &maxPos, Bar(first), Bar(bar), 0, nullptr, &max);
            else
                m_calc.Base_StatPos(m_column, &minPos, nullptr, Bar(first), Bar(bar), 0, &min, nullptr);
            m_at = m_highest ? maxPos : minPos;
            m_value = m_highest ? max : min;
            m_scanned = true;
        } else {
            const double v = m_values(bar);
            if (m_highest ? v > m_value : v < m_value) {
                m_at = bar;
                m_value = v;
            }
        }
        return m_at;
    }

private:
    CCalculator& m_calc;
    ColumnSource m_values;
    ENPacketDataType m_column;
    bool m_highest;
    bool m_scanned = false;
    long long m_at = 0;
    double m_value = kEmpty;
};

double AroonValue(long long extremeAt, long long bar, int period)
{
    return Ratio0(static_cast<double>(extremeAt - bar + period), period) * 100.0;
}

// Hands write(bar, value) the line of the high column (`highest`) or of the low column from
// block extremes, where the column holds every bar from `from` and none is empty or
// not-a-number; answers false, having handed nothing, otherwise.
template <typename Write>
bool BlockAroonLine(const CCalculator& calc, ENPacketDataType column, bool highest, long long from, int period,
                    Write write)
{
    const long long bars = calc.m_nDataCount;
    const double* x = PlainValues(ColumnSource{calc.m_pPacketMemory, column}, from, bars);
    if (!x || from + period >= bars || std::any_of(x + from, x + bars, [](double v) { return std::isnan(v); }))
        return false;
    BlockWindowExtremePositions(x, from, bars, period + 1LL, highest,
                                [&](long long i, long long at) { write(i, AroonValue(at, i, period)); });
    return true;
}

// Windows of at most this many bars are scanned whole, several bars at a time and both columns
// in one pass: a scan's cost grows with the window, the blocks' three passes over each column
// cost the same at every length, and at about this length the two cost alike.
constexpr long long kLongestScannedWindow = 48;

// Which lines a scan writes: the up line, the down line, both, or up - down into the first.
enum class AroonLines { Up, Down, Both, Difference };

// Marks the lanes of values[0 .. 3] that are empty or not a number.
FORMULA_KERNEL_BODY void MarkUnsound(LaneMask4& unsound, const double* values)
{
    Lanes4 v;
    LoadLanes(v, values);
    unsound |= (v != v) | (v == kEmpty);
}

// A window's extreme so far, four windows a lane each, and its offset from the first bar.
struct LaneExtreme {
    Lanes4 value;
    Lanes4 at;
};

// Starts the extremes of the windows that start at values[0 .. 3].
FORMULA_KERNEL_BODY void StartLanes(LaneExtreme& e, const double* values)
{
    LoadLanes(e.value, values);
    e.at = Lanes4{};
}

// Moves the extremes by the values `offset` bars on: only a value strictly beyond the extreme
// takes its place, so that the earliest bar wins ties, as in the blocks' form.
template <bool Highest>
FORMULA_KERNEL_BODY void StepLanes(LaneExtreme& e, const double* values, const Lanes4& offset)
{
    Lanes4 v;
    LoadLanes(v, values);
    const auto take = Highest ? v > e.value : v < e.value;
    e.value = take ? v : e.value;
    e.at = take ? offset : e.at;
}

// The earliest highest high's and lowest low's offsets from the first bar of the windows of
// `length` bars that start at high[0 .. 3] (and low alike) and, where Groups is 2, at
// high[4 .. 7]: a forward scan of each window, the groups' and columns' selections independent
// of each other so that the scan does not wait on each comparison's result. Each selection is
// a variable of its own, not an array's element, so that it stays in a register. The windows'
// last values are marked in `unsound` where they are empty or not a number.
template <int Groups, bool Highs, bool Lows>
FORMULA_KERNEL_BODY void ScanLanes(const double* high, const double* low, long long length, LaneExtreme* highs,
                                   LaneExtreme* lows, LaneMask4& unsound)
{
    LaneExtreme h0{}, h1{}, l0{}, l1{};
    if constexpr (Highs) {
        StartLanes(h0, high);
        if constexpr (Groups == 2)
            StartLanes(h1, high + 4);
    }
    if constexpr (Lows) {
        StartLanes(l0, low);
        if constexpr (Groups == 2)
            StartLanes(l1, low + 4);
    }
    Lanes4 offset{};
    for (long long j = 1; j < length; ++j) {
        offset += 1.0;
        if constexpr (Highs) {
            StepLanes<true>(h0, high + j, offset);
            if constexpr (Groups == 2)
                StepLanes<true>(h1, high + j + 4, offset);
        }
        if constexpr (Lows) {
            StepLanes<false>(l0, low + j, offset);
            if constexpr (Groups == 2)
                StepLanes<false>(l1, low + j + 4, offset);
        }
    }
    for (int u = 0; u < Groups; ++u) {
        if constexpr (Highs)
            MarkUnsound(unsound, high + length - 1 + 4 * u);
        if constexpr (Lows)
            MarkUnsound(unsound, low + length - 1 + 4 * u);
    }
    highs[0] = h0, highs[1] = h1;
    lows[0] = l0, lows[1] = l1;
}

// The lines of the bars first + 4u .. first + 4u + 3 for u below Groups (AroonValue lane by lane).
template <AroonLines Lines, int Groups>
FORMULA_KERNEL_BODY void ScanAroonGroups(const double* high, const double* low, long long first, int period,
                                         double* out, double* down, LaneMask4& unsound)
{
    constexpr bool highs = Lines != AroonLines::Down;
    constexpr bool lows = Lines != AroonLines::Up;
    LaneExtreme highAt[2], lowAt[2];
    const long long from = first - period;
    // A line not asked for has no column: no offset is taken from its null pointer.
    ScanLanes<Groups, highs, lows>(highs ? high + from : high, lows ? low + from : low, period + 1LL, highAt, lowAt,
                                   unsound);
    const double p = period;
    for (int u = 0; u < Groups; ++u) {
        double* at = out + first + 4 * u;
        if constexpr (Lines == AroonLines::Difference) {
            PutLanes(at, highAt[u].at / p * 100.0 - lowAt[u].at / p * 100.0);
        } else {
            if constexpr (highs)
                PutLanes(at, highAt[u].at / p * 100.0);
            if constexpr (lows)
                PutLanes((Lines == AroonLines::Both ? down : out) + first + 4 * u, lowAt[u].at / p * 100.0);
        }
    }
}

inline bool Unsound(double v)
{
    return IsEmptyValue(v) || std::isnan(v);
}

// The lines of every bar from `first` (>= period >= 1) to bars - 1 by scanning each window:
// `out` takes the up line, the down line or the difference as Lines says, and `down` the down
// line where both are written. Answers false where a high or low read (from first - period on)
// is empty or not a number; the values written are then not the lines.
template <AroonLines Lines>
FORMULA_KERNEL_BODY bool ScanAroonBody(const double* high, const double* low, long long first, long long bars,
                                       int period, double* out, double* down)
{
    constexpr bool highs = Lines != AroonLines::Down;
    constexpr bool lows = Lines != AroonLines::Up;
    // The values before the first bar's, which the scans' checks of each window's last value
    // do not reach.
    for (long long j = first - period; j < first; ++j) {
        if ((highs && Unsound(high[j])) || (lows && Unsound(low[j])))
            return false;
    }
    LaneMask4 unsound{};
    long long i = first;
    // Two groups at a time: four independent selections per column keep the scan from
    // waiting on each comparison's result.
    for (; i + 8 <= bars; i += 8)
        ScanAroonGroups<Lines, 2>(high, low, i, period, out, down, unsound);
    if (i + 4 <= bars) {
        ScanAroonGroups<Lines, 1>(high, low, i, period, out, down, unsound);
        i += 4;
    }
    // The last few bars: the four bars that end the series, some of them again (each bar's
    // window is its own, so a bar written twice is written alike).
    if (i < bars && bars - first >= 4)
        ScanAroonGroups<Lines, 1>(high, low, bars - 4, period, out, down, unsound);
    else {
        for (; i < bars; ++i) {
            if ((highs && Unsound(high[i])) || (lows && Unsound(low[i])))
                return false;
            const long long from = i - period;
            long long highAt = from, lowAt = from;
            for (long long j = from + 1; j <= i; ++j) {
                if constexpr (highs)
                    highAt = high[j] > high[highAt] ? j : highAt;
                if constexpr (lows)
                    lowAt = low[j] < low[lowAt] ? j : lowAt;
            }
            const double u = AroonValue(highAt, i, period), d = AroonValue(lowAt, i, period);
            if constexpr (Lines == AroonLines::Difference)
                out[i] = u - d;
            else if constexpr (Lines == AroonLines::Down)
                out[i] = d;
            else
                out[i] = u;
            if constexpr (Lines == AroonLines::Both)
                down[i] = d;
        }
    }
    return !AnyLane(unsound);
}

template <AroonLines Lines>
bool ScanAroonBaseline(const double* high, const double* low, long long first, long long bars, int period,
                       double* out, double* down)
{
    return ScanAroonBody<Lines>(high, low, first, bars, period, out, down);
}

#if FORMULA_WIDE_KERNELS
template <AroonLines Lines>
FORMULA_WIDE_BUILD bool ScanAroonWide(const double* high, const double* low, long long first, long long bars,
                                      int period, double* out, double* down)
{
    return ScanAroonBody<Lines>(high, low, first, bars, period, out, down);
}
#endif

template <AroonLines Lines>
bool ScanAroon(const double* high, const double* low, long long first, long long bars, int period, double* out,
               double* down)
{
#if FORMULA_WIDE_KERNELS
    if (formula::WideKernelsChosen())
        return ScanAroonWide<Lines>(high, low, first, bars, period, out, down);
#endif
    return ScanAroonBaseline<Lines>(high, low, first, bars, period, out, down);
}

// The lines of short windows by scanning (see ScanAroonBody); answers false where a column
// cannot be read so (the values written are then written again).
bool ScannedAroon(const CCalculator& calc, CPacket* up, CPacket* down, CPacket* difference, int period, long long first)
{
    const long long from = first - period;
    const long long bars = calc.m_nDataCount;
    if (period < 1 || period + 1LL > kLongestScannedWindow || from < 0 || first >= bars)
        return false;
    const auto values = [&](ENPacketDataType column) {
        return ReadableValues(ColumnSource{calc.m_pPacketMemory, calc.m_ePacketType[column]}, from, bars);
    };
    const double* high = up || difference ? values(PDT_HIGH) : nullptr;
    const double* low = down || difference ? values(PDT_LOW) : nullptr;
    if ((!high && (up || difference)) || (!low && (down || difference)))
        return false;
    if (difference)
        return ScanAroon<AroonLines::Difference>(high, low, first, bars, period, difference->GetPacket(), nullptr);
    if (up && down)
        return ScanAroon<AroonLines::Both>(high, low, first, bars, period, up->GetPacket(), down->GetPacket());
    if (up)
        return ScanAroon<AroonLines::Up>(high, low, first, bars, period, up->GetPacket(), nullptr);
    return down && ScanAroon<AroonLines::Down>(high, low, first, bars, period, down->GetPacket(), nullptr);
}

// The lines from block extremes (see BlockAroonLine) into the outputs, the difference made of
// both; answers false where a column cannot be read so (the bar-by-bar form then writes
// every value).
bool BlockAroon(const CCalculator& calc, CPacket* up, CPacket* down, CPacket* difference, int period, long long first)
{
    const long long from = first - period;
    if (from < 0 || period < 0)
        return false;
    if (ScannedAroon(calc, up, down, difference, period, first))
        return true;
    const ENPacketDataType highs = calc.m_ePacketType[PDT_HIGH];
    const ENPacketDataType lows = calc.m_ePacketType[PDT_LOW];
    const auto into = [](CPacket* out) {
        double* values = out->GetPacket();
        return [values](long long i, double v) { values[i] = v; };
    };
    if (!difference) {
        return (!up || BlockAroonLine(calc, highs, true, from, period, into(up)))
               && (!down || BlockAroonLine(calc, lows, false, from, period, into(down)));
    }
    double* d = difference->GetPacket();
    return BlockAroonLine(calc, highs, true, from, period, into(difference))
           && BlockAroonLine(calc, lows, false, from, period, [d](long long i, double v) { d[i] -= v; });
}

// Writes the up line, the down line or both (either output may be null), or up - down into
// `difference` when it is given.
int RunAroon(CCalculator& calc, CPacket* up, CPacket* down, CPacket* difference, int period, int start)
{
    if (!calc.IsValidStartPeriod(start) || !calc.m_pPacketMemory)
        return -1;
    const int bars = calc.m_nDataCount;
    for (CPacket* out : {up, down, difference}) {
        if (out)
            SizeOutput(out, bars);
    }
    const long long first = static_cast<long long>(start) + period;
    if (BlockAroon(calc, up, down, difference, period, first)) {
        for (CPacket* out : {up, down, difference}) {
            if (out)
                out->SetStartIndex(Bar(first));
        }
        return 0;
    }
    CarriedExtremePosition highest(calc, calc.m_ePacketType[PDT_HIGH], true);
    CarriedExtremePosition lowest(calc, calc.m_ePacketType[PDT_LOW], false);
    const bool wantUp = up || difference;
    const bool wantDown = down || difference;
    for (long long i = std::max(first, 0LL); i < bars; ++i) {
        const double u = wantUp ? AroonValue(highest.moveTo(i, period), i, period) : 0.0;
        const double d = wantDown ? AroonValue(lowest.moveTo(i, period), i, period) : 0.0;
        if (up)
            Put(up, i, u);
        if (down)
            Put(down, i, d);
        if (difference)
            Put(difference, i, u - d);
    }
    for (CPacket* out : {up, down, difference}) {
        if (out)
            out->SetStartIndex(Bar(first));
    }
    return 0;
}

} // namespace

int CCalculator::Basic_AroonUp(CPacket* output, int period, int start)
{
    return RunAroon(*this, output, nullptr, nullptr, period, start);
}
FORMULA_CORE_ROUTINE(Basic_AroonUp);

int CCalculator::Basic_AroonDn(CPacket* output, int period, int start)
{
    return RunAroon(*this, nullptr, output, nullptr, period, start);
}
FORMULA_CORE_ROUTINE(Basic_AroonDn);

int CCalculator::Basic_AroonOsc(CPacket* output, int period, int start)
{
    return RunAroon(*this, nullptr, nullptr, output, period, start);
}
FORMULA_CORE_ROUTINE(Basic_AroonOsc);

int CCalculator::Basic_Aroon(CPacket* upOutput, CPacket* downOutput, int period, int start)
{
    return RunAroon(*this, upOutput, downOutput, nullptr, period, start);
}
