// Candle and line patterns matched by shape: only the order relations among a pattern's
// levels (less, equal, greater) are compared with those among the prices, so a pattern
// matches at any price level and scale.
#include "indicators/IndicatorKit.h"

#include <algorithm>

using namespace formula::indicators;

namespace {

// The open, high, low and close of a bar or of a pattern candle.
struct Candle {
    double open;
    double high;
    double low;
    double close;
};

Candle LevelsOf(const tagCANDLEPTINFO& element)
{
    return {double(element.nOpen), double(element.nHigh), double(element.nLow), double(element.nClose)};
}

Candle BarAt(const PriceBars& bars, long long i)
{
    return {bars.open(i), bars.high(i), bars.low(i), bars.close(i)};
}

// Whether a and b stand to each other as pa and pb do: greater, smaller or equal alike.
bool SameOrder(double a, double b, double pa, double pb)
{
    return (a > b) == (pa > pb) && (b > a) == (pb > pa);
}

bool SameCandle(const Candle& a, const Candle& b)
{
    return a.open == b.open && a.high == b.high && a.low == b.low && a.close == b.close;
}

// The match series: sized to the bar count, 0.0 at every bar, 1.0 where match(i) holds for a
// window start i from the calculator's start index to bars - n. Empty without a pattern, with
// a pattern too long for the buffers or without bars.
template <typename Match> CPacket MatchWindows(CCalculator& calc, ENDataParsingType type, int start, Match match)
{
    calc.m_eDataParsing = type;
    calc.m_nStartIndex = type != DPT_WHOLE ? start : 0;
    CPacket result;
    const int n = calc.m_nPatternCount;
    const int bars = calc.m_nDataCount;
    if (n < 1 || n > CCalculator::kMaxPatternCount || bars < 1)
        return result;
    result.AllocPacket(bars);
    std::fill_n(result.GetPacket(), bars, 0.0);
    result.SetStartIndex(0);
    // Windows never start before bar 0.
    for (long long i = std::max(calc.m_nStartIndex, 0); i <= static_cast<long long>(bars) - n; ++i)
        result.GetPacket()[i] = match(static_cast<int>(i)) ? 1.0 : 0.0;
    return result;
}

} // namespace

CPacket CCalculator::CalculatePattern(ENDataParsingType type, int /*unused*/, int start)
{
    if (ReportRefusedSetUp(true))
        return CPacket();
    int allSame = 1;
    for (int k = 1; k < std::min(m_nPatternCount, kMaxPatternCount); ++k) {
        if (!SameCandle(LevelsOf(m_CandlePattern[k]), LevelsOf(m_CandlePattern[0])))
            allSame = 0;
    }
    return MatchWindows(*this, type, start, [&](int i) {
        return MatchCandlePattern(i) && (m_nPatternCount < 2 || MatchCandlePos(i, allSame));
    });
}

CPacket CCalculator::CalculatePatternLine(ENDataParsingType type, int /*unused*/, int start)
{
    if (ReportRefusedSetUp(true))
        return CPacket();
    return MatchWindows(*this, type, start, [&](int i) { return MatchLinePattern(i) != 0; });
}

int CCalculator::MatchCandlePattern(int index)
{
    const int n = std::min(m_nPatternCount, kMaxPatternCount);
    if (n < 1)
        return 0;
    const PriceBars bars(*this);
    for (int k = 0; k < n; ++k) {
        const Candle p = LevelsOf(m_CandlePattern[k]);
        const Candle b = BarAt(bars, static_cast<long long>(index) + k);
        // Every pair in full order, except high against low, which must only agree on equality.
        const bool same = SameOrder(b.open, b.close, p.open, p.close) && SameOrder(b.open, b.high, p.open, p.high)
                          && SameOrder(b.high, b.close, p.high, p.close) && SameOrder(b.low, b.close, p.low, p.close)
                          && SameOrder(b.low, b.open, p.low, p.open) && (b.low == b.high) == (p.low == p.high);
        if (!same)
            return 0;
    }
    return 1;
}

int CCalculator::MatchCandlePos(int index, int allSame)
{
    const int n = std::min(m_nPatternCount, kMaxPatternCount);
    if (n < 2)
        return 1;
    const PriceBars bars(*this);
    for (int a = 0; a < n; ++a) {
        const Candle barA = BarAt(bars, static_cast<long long>(index) + a);
        const Candle levelsA = LevelsOf(m_CandlePattern[a]);
        for (int b = a + 1; b < n; ++b) {
            const Candle barB = BarAt(bars, static_cast<long long>(index) + b);
            if (allSame) {
                if (!SameCandle(barA, barB))
                    return 0;
                continue;
            }
            const Candle levelsB = LevelsOf(m_CandlePattern[b]);
            if (!CalcCandlePosSub(barA.open, barA.high, barA.low, barA.close, levelsA.open, levelsA.high, levelsA.low,
                                  levelsA.close, barB.open, barB.high, barB.low, barB.close, levelsB.open,
                                  levelsB.high, levelsB.low, levelsB.close))
                return 0;
        }
    }
    return 1;
}

int CCalculator::CalcCandlePosSub(double open1, double high1, double low1, double close1, double patternOpen1,
                                  double patternHigh1, double patternLow1, double patternClose1, double open2,
                                  double high2, double low2, double close2, double patternOpen2, double patternHigh2,
                                  double patternLow2, double patternClose2)
{
    const double first[4] = {open1, high1, low1, close1};
    const double patternFirst[4] = {patternOpen1, patternHigh1, patternLow1, patternClose1};
    const double second[4] = {open2, high2, low2, close2};
    const double patternSecond[4] = {patternOpen2, patternHigh2, patternLow2, patternClose2};
    for (int x = 0; x < 4; ++x) {
        for (int y = 0; y < 4; ++y) {
            if (!SameOrder(first[x], second[y], patternFirst[x], patternSecond[y]))
                return 0;
        }
    }
    return 1;
}

int CCalculator::MatchLinePattern(int index)
{
    const int n = std::min(m_nPatternCount, kMaxPatternCount);
    const PriceBars bars(*this);
    const auto close = [&](int k) { return bars.close(static_cast<long long>(index) + k); };
    const auto level = [&](int k) { return double(m_CandlePattern[k].nClose); };
    if (IsEmptyValue(close(0)))
        return 0;
    // Each step of the closes goes the way the pattern's step goes.
    for (int k = 1; k < n; ++k) {
        if (IsEmptyValue(close(k)) || !SameOrder(close(k), close(k - 1), level(k), level(k - 1)))
            return 0;
    }
    // And every two points stand to each other as the pattern's do.
    for (int a = 0; a < n; ++a) {
        for (int b = a + 1; b < n; ++b) {
            if (!SameOrder(close(a), close(b), level(a), level(b)))
                return 0;
        }
    }
    return 1;
}
