// Services of the calculator for its evaluators and indicator routines.
#include "FormulaCalc/Calculator.h"

#include "ChartKernel/MarketCodes.h"

#include <algorithm>
#include <cstddef>

// Maps a requested column to the one to read for the chosen buy or sell side. The column -1 passes
// through untouched.
int CCalculator::Get1TickBSPacket(int column) const
{
    if (column == -1)
        return -1;
    if (m_nPacketFreq == 1 && m_ePacketPeriod == PPT_TICK) {
        // A one-tick chart reads one price column for everything.
        switch (m_e1TickBuySell) {
        case FXBS_NONE:
            return column;
        case FXBS_BUY:
            // Read through the selector table, which Calculate refreshes entry by entry with this
            // method, so the result depends on the entries already replaced.
            return m_ePacketType[PDT_HIGH];
        case FXBS_SELL:
            return m_ePacketType[PDT_LOW];
        default:
            return PDT_CLOSE;
        }
    }
    // On other charts only the columns from PDT_OPEN to PDT_CLOSE are redirected, and only while
    // the buy/sell drawing is on.
    if (m_b1TickBuySellDraw && m_e1TickBuySell != FXBS_NONE && column >= PDT_OPEN && column <= PDT_CLOSE) {
        if (m_e1TickBuySell == FXBS_BUY)
            return PDT_HIGH;
        if (m_e1TickBuySell == FXBS_SELL)
            return PDT_LOW;
    }
    return column;
}

namespace {

// A price ladder: the tick of the first step whose bound the price stays below, else the last.
struct TickStep {
    double below;
    double tick;
};

// Steps must be in ascending order, as the first match wins. A bound belongs to the next step: on
// kStockSteps 4999 gives 5, 5000 gives 10, and 500000 gives the value passed as above.
template <std::size_t N> double tickOnLadder(const TickStep (&steps)[N], double price, double above)
{
    for (const TickStep& step : steps) {
        if (price < step.below)
            return step.tick;
    }
    return above;
}

constexpr TickStep kStockSteps[] = {{5000, 5}, {10000, 10}, {50000, 50}, {100000, 100}, {500000, 500}};
constexpr TickStep kSecondBoardSteps[] = {{5000, 5}, {10000, 10}, {50000, 50}};
constexpr TickStep kMarket15Steps[] = {{10000, 5}, {50000, 25}, {100000, 50}, {500000, 250}};

} // namespace

// The checks run from top to bottom and the first match decides. Codes 1001 and 1002 use their
// ladder only with subCode 1; a market that matches nothing gets 0.01.
double CCalculator::GetMarketTickSize(ENMarketCategoryType market, double price, int subCode)
{
    const int code = market;
    const bool domesticDerivative = IsF_O_DomesticMarket(code, 0, 0, 0) == 1;
    if (code == 1014)
        return tickOnLadder(kStockSteps, price, 1000);
    if ((code == 1001 || code == 1002) && subCode == 1)
        return tickOnLadder(kSecondBoardSteps, price, 100);
    if (code == 111 || (domesticDerivative && subCode == 0))
        return 0.05;
    if (code == 112 || (domesticDerivative && subCode == 1))
        return price >= 3.0 ? 0.05 : 0.01;
    if (code == 15)
        return tickOnLadder(kMarket15Steps, price, 500);
    return 0.01;
}

// More than a query: a failed check, here and in the two methods below, marks the whole
// calculation as failed without adding a message.
int CCalculator::IsValidInputPacket(const CPacket* series)
{
    if (series && series->GetPacketSize() >= 1)
        return 1;
    SetParsingFailed();
    return 0;
}

int CCalculator::IsValidStartPeriod(int start)
{
    if (m_nDataCount >= 1 && start < m_nDataCount)
        return 1;
    SetParsingFailed();
    return 0;
}

// The sum may reach the data count but not pass it: with 100 values, start 60 and period 40 pass,
// period 41 fails. It is widened so that two large ints cannot overflow.
int CCalculator::IsValidVarPeriod(int start, int period)
{
    if (m_nDataCount >= 1 && start < m_nDataCount && period >= 0 && period < m_nDataCount
        && static_cast<long long>(start) + period <= m_nDataCount)
        return 1;
    SetParsingFailed();
    return 0;
}

// For each position, gives the value of the occurrence-th swing counted back from the newest, or
// -1 when the window holds too few.
CPacket CCalculator::CalcSwingHighLow(int high, int occurrence, CPacket& source, int strength, int length)
{
    const int size = source.GetPacketSize();
    CPacket swings(size, 1);
    if (occurrence < 1 || strength < 1 || length < 1) {
        swings.SetStartIndex(size + 10000);
        return swings;
    }
    const long long first = static_cast<long long>(length) + 1 + source.GetStartIndex();
    // The sum is capped while still 64 bits wide, since a huge length would not fit an int.
    swings.SetStartIndex(static_cast<int>(std::min<long long>(first, kNoValidStart)));
    if (first >= size)
        return swings;
    const CPacket& values = source;
    // A swing high stands above its left neighbours (none greater) and strictly above its
    // right ones; a swing low mirrors it. Positions outside the series read as empty.
    const auto isSwing = [&](int candidate) {
        const double v = values[candidate];
        for (int k = 1; k <= strength; ++k) {
            const double left = values[candidate - k];
            const double right = values[candidate + k];
            // The negated test also rejects an equal right neighbour, so a flat top counts once,
            // at its last position: in 5 9 9 4 with strength 1 only the second 9 is a swing high.
            if (high ? (left > v || !(right < v)) : (left < v || !(right > v)))
                return false;
        }
        return true;
    };
    for (int i = static_cast<int>(first); i < size; ++i) {
        double found = -1.0;
        int count = 0;
        // Starting at i - strength keeps all right neighbours at or before i, so no later value is
        // used. With strength 2, length 5 and i = 20 the candidates are 18, 17 and 16.
        for (int candidate = i - strength; candidate > i - length; --candidate) {
            if (isSwing(candidate) && ++count == occurrence) {
                found = values[candidate];
                break;
            }
        }
        swings[i] = found;
    }
    return swings;
}
