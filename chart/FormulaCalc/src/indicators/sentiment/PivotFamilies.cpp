// Pivot levels after a reference bar: the CFTPP resistances and supports from the current
// bar's typical price and the previous bar's range, and the Demark levels from the previous
// bar (daily and longer charts) or the previous day of the daily store (intraday charts).
#include "core/CoreRoutineBinder.h"
#include "indicators/levels/DailyRowWalk.h"

#include <algorithm>
#include <array>

using namespace formula::indicators;

namespace {

constexpr ENFormularType kCftppLines[] = {FT_CFTPP_Res1, FT_CFTPP_Res2, FT_CFTPP_Sup1, FT_CFTPP_Sup2};
constexpr ENFormularType kDemarkLines[] = {FT_Demark_Res, FT_Demark_Mid, FT_Demark_Sup};

// A CFTPP line at bar i; the empty value for a line that is not one of the four.
double CftppLevel(CCalculator& calc, const PriceBars& bars, ENFormularType line, long long i)
{
    const double pivot = calc.Base_TypicalPrice(Bar(i));
    const double high = bars.high(i - 1);
    const double low = bars.low(i - 1);
    switch (line) {
    case FT_CFTPP_Res1:
        return 2.0 * pivot - low;
    case FT_CFTPP_Res2:
        return pivot + (high - low);
    case FT_CFTPP_Sup1:
        return 2.0 * pivot - high;
    case FT_CFTPP_Sup2:
        return pivot - (high - low);
    default:
        return kEmpty;
    }
}

// The three Demark levels of a reference bar, in the order resistance, middle, support.
using DemarkLevels = std::array<double, 3>;

DemarkLevels DemarkOf(double open, double high, double low, double close)
{
    const double x = close > open ? 2.0 * high + low + close
                     : close < open ? high + 2.0 * low + close
                                    : high + low + 2.0 * close;
    // The middle is the weighted close, not x / 4.
    return {x / 2.0 - low, (2.0 * close + high + low) / 4.0, x / 2.0 - high};
}

DemarkLevels DemarkOfRow(const CPacketMemory& daily, int row)
{
    return DemarkOf(daily.GetValue(PDT_OPEN, row), daily.GetValue(PDT_HIGH, row), daily.GetValue(PDT_LOW, row),
                    daily.GetValue(PDT_CLOSE, row));
}

constexpr DemarkLevels kNoLevels = {kEmpty, kEmpty, kEmpty};

// Writes Demark levels into the outputs of the given lines (an output for another line gets
// the empty value). `first` holds the levels of the first intraday day before any day of the
// store was taken.
int WriteDemark(CCalculator& calc, CPacket* const* outputs, const ENFormularType* lines, int count, int start,
                const DemarkLevels& first)
{
    if (calc.m_nDataCount < 1 || start >= calc.m_nDataCount || !calc.m_pPacketMemory)
        return -1;
    auto write = [&](long long i, const DemarkLevels& levels) {
        for (int k = 0; k < count; ++k) {
            const int index = lines[k] - FT_Demark_Res;
            Put(outputs[k], i, index >= 0 && index < 3 ? levels[index] : kEmpty);
        }
    };
    const PriceBars bars(calc);
    if (calc.m_ePacketPeriod >= PPT_DAY) {
        for (int k = 0; k < count; ++k)
            SizeOutput(outputs[k], calc.m_nDataCount);
        for (long long i = start + 1LL; i < calc.m_nDataCount; ++i)
            write(i, DemarkOf(bars.open(i - 1), bars.high(i - 1), bars.low(i - 1), bars.close(i - 1)));
        for (int k = 0; k < count; ++k)
            outputs[k]->SetStartIndex(Bar(start + 1LL));
        return 0;
    }
    const CPacketMemory* daily = DailyStoreOf(calc);
    if (!daily)
        return -1;
    for (int k = 0; k < count; ++k)
        SizeOutput(outputs[k], calc.m_nDataCount);
    DemarkLevels levels = first;
    DailyRowWalk days(*daily, calc, std::nullopt, 0);
    for (long long i = start; i < calc.m_nDataCount; ++i) {
        const DailyRowWalk::Step step = days.step(i);
        if (step.kind == DailyRowWalk::Kind::Row)
            levels = DemarkOfRow(*daily, step.row);
        write(i, step.kind == DailyRowWalk::Kind::Beyond ? kNoLevels : levels);
    }
    for (int k = 0; k < count; ++k)
        outputs[k]->SetStartIndex(start);
    return 0;
}

} // namespace

int CCalculator::Basic_CFTPP(CPacket* output, ENFormularType line, int start)
{
    if (!IsValidStartPeriod(start) || !m_pPacketMemory)
        return -1;
    SizeOutput(output, m_nDataCount);
    const PriceBars bars(*this);
    const bool known = std::find(std::begin(kCftppLines), std::end(kCftppLines), line) != std::end(kCftppLines);
    for (long long i = start + 1LL; known && i < m_nDataCount; ++i)
        Put(output, i, CftppLevel(*this, bars, line, i));
    output->SetStartIndex(Bar(start + 1LL));
    return 0;
}
FORMULA_CORE_ROUTINE_OVERLOAD(Basic_CFTPP, CPacket*, ENFormularType, int);

int CCalculator::Basic_CFTPP(CPacket* res1, CPacket* res2, CPacket* sup1, CPacket* sup2, int start)
{
    if (!IsValidStartPeriod(start) || !m_pPacketMemory)
        return -1;
    CPacket* const outputs[] = {res1, res2, sup1, sup2};
    const PriceBars bars(*this);
    for (int k = 0; k < 4; ++k) {
        SizeOutput(outputs[k], m_nDataCount);
        for (long long i = start + 1LL; i < m_nDataCount; ++i)
            Put(outputs[k], i, CftppLevel(*this, bars, kCftppLines[k], i));
        outputs[k]->SetStartIndex(Bar(start + 1LL));
    }
    return 0;
}

int CCalculator::Basic_Demark(CPacket* output, ENFormularType line, int start)
{
    CPacket* const outputs[] = {output};
    return WriteDemark(*this, outputs, &line, 1, start, kNoLevels);
}
FORMULA_CORE_ROUTINE_OVERLOAD(Basic_Demark, CPacket*, ENFormularType, int);

int CCalculator::Basic_Demark(CPacket* outputs, int start)
{
    CPacket* const lines[] = {&outputs[0], &outputs[1], &outputs[2]};
    const CPacketMemory* daily = DailyStoreOf(*this);
    return WriteDemark(*this, lines, kDemarkLines, 3, start, daily ? DemarkOfRow(*daily, 0) : kNoLevels);
}
