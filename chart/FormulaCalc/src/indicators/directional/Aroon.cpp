// The Aroon lines: how many bars ago the window's highest high and lowest low lie, in percent
// of the period (100 at the current bar, 0 at the oldest of the period + 1 bars).
#include "core/CoreRoutineBinder.h"
#include "indicators/IndicatorKit.h"
#include "indicators/helpers/BlockWindowExtremePositions.h"
#include "indicators/helpers/PlainValues.h"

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

// The lines from block extremes (see BlockAroonLine) into the outputs, the difference made of
// both; answers false where a column cannot be read so (the bar-by-bar form then writes
// every value).
bool BlockAroon(const CCalculator& calc, CPacket* up, CPacket* down, CPacket* difference, int period, long long first)
{
    const long long from = first - period;
    if (from < 0 || period < 0)
        return false;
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
