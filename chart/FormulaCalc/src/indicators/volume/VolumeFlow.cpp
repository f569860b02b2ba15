// Price moves weighed by volume: accumulation/distribution, Chaikin's money flow, oscillator
// and volatility, ease of movement (per bar and smoothed), the force index, the demand index
// and Herrick's payoff index.
#include "core/CoreRoutineBinder.h"
#include "indicators/StoreReaders.h"

#include <algorithm>
#include <cmath>

using namespace formula::indicators;

namespace {

// The caller's period check is an argument, so it has already run when the volume column is looked
// at. The volume flag is set only when both hold; a refused call leaves it as it was.
bool VolumeChecks(CCalculator& calc, bool periodOk)
{
    if (!periodOk || !HasVolume(calc))
        return false;
    calc.m_bVolumeCalculate = 1;
    return true;
}

// Where the close lies in the bar's range, from -1 at the low to +1 at the high. A bar
// without a range counts +1 at the first bar; later `flat(close, previous close)` decides.
template <typename Flat> double MoneyFlowFactor(const PriceBars& prices, long long i, long long first, Flat flat)
{
    const double high = prices.high(i);
    const double low = prices.low(i);
    const double close = prices.close(i);
    // With high 12, low 10 and close 11.5 the factor is (1.5 - 0.5) / 2 = 0.5. A flat bar would
    // divide by 0, hence the separate rule, and the test for the first bar keeps the previous
    // close from being read before the caller's range begins.
    if (high != low)
        return ((close - low) - (high - close)) / (high - low);
    return i == first ? 1.0 : flat(close, prices.close(i - 1));
}

// The ease of movement of bar i: the move of the midpoint per box (volume / divisor per
// point of range); 0 without volume, range or divisor.
double EaseOfMovement(const PriceBars& prices, long long i, int divisor)
{
    // Divides by the divisor, the range and the volume, so Basic_ArmsEMV and Basic_EMV test these
    // before they call. With volume 1000000, divisor 10000 and range 2 the box is 50, and a
    // midpoint move of 1 gives 0.02. Bar i - 1 must exist as well.
    const double range = prices.high(i) - prices.low(i);
    const double box = prices.volume(i) / divisor / range;
    const double move = (prices.high(i) + prices.low(i)) * 0.5 - (prices.high(i - 1) + prices.low(i - 1)) * 0.5;
    return move / box;
}

} // namespace

int CCalculator::Basic_AccumDist(CPacket* output, int start)
{
    if (!VolumeChecks(*this, IsValidStartPeriod(start)))
        return -1;
    SizeOutput(output, m_nDataCount);
    const PriceBars prices(*this);
    double total = 0.0;
    // A running total: each bar adds its volume times the factor to the sum so far, so a value
    // depends on all bars since `start` or since the last bar with an empty volume.
    for (long long i = start; i < m_nDataCount; ++i) {
        const double volume = prices.volume(i);
        if (IsEmptyValue(volume)) {
            total = 0.0; // the line starts again from this bar
        } else {
            const double factor = MoneyFlowFactor(prices, i, start, [](double c, double p) { return c == p ? 1.0 : -1.0; });
            total = volume * factor + (i == start ? 0.0 : total);
        }
        Put(output, i, total);
    }
    output->SetStartIndex(start);
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_AccumDist);

int CCalculator::Basic_ChaikinMoneyFlow(CPacket* output, int period, int start)
{
    if (!VolumeChecks(*this, VarPeriodOk(*this, start, period - 1LL)))
        return -1;
    const PriceBars prices(*this);
    // Flow and volume are summed separately over the same window and divided only afterwards. This
    // weighs each bar's factor by its volume, which an average of the single factors would not do.
    CPacket flow = WorkSeries(m_nDataCount);
    for (long long i = start; i < m_nDataCount; ++i)
        Put(&flow, i, prices.volume(i) * MoneyFlowFactor(prices, i, start, [](double c, double p) { return c >= p ? 1.0 : -1.0; }));
    flow.SetStartIndex(start);
    CPacket volume = PriceColumnCopy(*this, PDT_VOLUME);
    CPacket flowSum;
    CPacket volumeSum;
    Basic_MovingSum(&flow, &flowSum, period, start);
    Basic_MovingSum(&volume, &volumeSum, period, start);
    SizeOutput(output, m_nDataCount);
    // The first full window ends here. A window without any volume gives 0 instead of a division
    // by 0.
    const long long first = static_cast<long long>(start) + period - 1;
    for (long long i = std::max(first, 0LL); i < m_nDataCount; ++i) {
        const double v = At(&volumeSum, i);
        Put(output, i, v == 0.0 ? 0.0 : At(&flowSum, i) / v);
    }
    output->SetStartIndex(Bar(first));
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_ChaikinMoneyFlow);

int CCalculator::Basic_ChaikinOscillator(CPacket* output, int shortPeriod, int longPeriod, int start)
{
    // The longer period decides both the check and the first shown bar, so the two periods may
    // come in either order.
    const long long longest = std::max(shortPeriod, longPeriod);
    if (!VarPeriodOk(*this, start, longest - 1))
        return -1;
    CPacket line;
    Basic_AccumDist(&line, start);
    CPacket fast;
    CPacket slow;
    // Both averages read the same line from the same start bar, which keeps them comparable. The
    // start index is set again after the oscillator, to the bar where the longer average has its
    // full count: with periods 3 and 10 from bar 0, bar 9.
    Basic_EMA(&line, &fast, shortPeriod, start);
    Basic_EMA(&line, &slow, longPeriod, start);
    Basic_Oscillator(&fast, &slow, output, start);
    output->SetStartIndex(Bar(start + longest - 1));
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_ChaikinOscillator);

int CCalculator::Basic_ChaikinVolatility(CPacket* output, int period, int start)
{
    if (!ColumnChecks(*this, start, period))
        return -1;
    constexpr int kSmoothing = 10;
    // The ranges of every bar, so that the 10-bar average that runs from bar 0 smooths real
    // ranges before the first bar as well.
    const PriceBars prices(*this);
    CPacket ranges = WorkSeries(m_nDataCount);
    for (long long i = 0; i < m_nDataCount; ++i)
        Put(&ranges, i, prices.high(i) - prices.low(i));
    ranges.SetStartIndex(0);
    Basic_EMA(&ranges, &ranges, kSmoothing, 0);
    // The average of ten ranges has its full count at bar 9, so the rate of change starts no
    // earlier: a start of 0 becomes 9, while a start of 20 stays.
    Basic_ROC(&ranges, output, 100.0, period, std::max(start, kSmoothing - 1));
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_ChaikinVolatility);

int CCalculator::Basic_ArmsEMV(CPacket* output, int divisor, int start)
{
    if (!VolumeChecks(*this, IsValidStartPeriod(start)))
        return -1;
    SizeOutput(output, m_nDataCount);
    const PriceBars prices(*this);
    // The move is measured against the previous bar's midpoint, so the first bar that can have a
    // value is start + 1.
    for (long long i = start + 1LL; i < m_nDataCount; ++i) {
        // An empty volume counts as a positive one.
        const bool moves = divisor != 0 && prices.volume(i) > 0.0 && prices.high(i) != prices.low(i);
        Put(output, i, moves ? EaseOfMovement(prices, i, divisor) : 0.0);
    }
    output->SetStartIndex(Bar(start + 1LL));
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_ArmsEMV);

int CCalculator::Basic_EMV(CPacket* output, int period, int kind, int divisor, int start)
{
    if (!VolumeChecks(*this, VarPeriodOk(*this, start, period)))
        return -1;
    const PriceBars prices(*this);
    CPacket raw = WorkSeries(m_nDataCount);
    // The start bar has no earlier midpoint to move from; this 0 is a placeholder that gives the
    // average a value there.
    Put(&raw, start, 0.0);
    for (long long i = start + 1LL; i < m_nDataCount; ++i) {
        const double volume = prices.volume(i);
        // Unlike in Basic_ArmsEMV, an empty volume gives 0 here, so it does not enter the average
        // as if it were a huge one.
        const bool moves = !IsEmptyValue(volume) && volume != 0.0 && prices.high(i) != prices.low(i) && divisor != 0;
        Put(&raw, i, moves ? EaseOfMovement(prices, i, divisor) : 0.0);
    }
    raw.SetStartIndex(start);
    Basic_MovingAVG(&raw, output, period, static_cast<ENMovingAvgCalcType>(kind), start);
    // Bar start + period is the first whose plain window leaves out the placeholder: with start 0
    // and period 14, the window ending at bar 13 still holds bar 0, the one ending at bar 14 does
    // not.
    output->SetStartIndex(Bar(static_cast<long long>(start) + period));
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_EMV);

int CCalculator::Basic_ForceIndex(CPacket* output, int period, int kind, int start)
{
    if (!VolumeChecks(*this, VarPeriodOk(*this, start, period)))
        return -1;
    const PriceBars prices(*this);
    // A bar without volume has no force: it stays empty, and the average treats it so.
    CPacket raw = WorkSeries(m_nDataCount);
    // The force needs the previous close, so it begins at start + 1; `period` such values are
    // complete at start + period, the start index set below.
    for (long long i = start + 1LL; i < m_nDataCount; ++i) {
        const double volume = prices.volume(i);
        if (!IsEmptyValue(volume))
            Put(&raw, i, (prices.close(i) - prices.close(i - 1)) * volume);
    }
    raw.SetStartIndex(Bar(start + 1LL));
    Basic_MovingAVG(&raw, output, period, static_cast<ENMovingAvgCalcType>(kind), start);
    output->SetStartIndex(Bar(static_cast<long long>(start) + period));
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_ForceIndex);

// Splits each bar's relative volume into a full and a reduced part, smooths the two sums and
// writes their balance. Range and volume average are warmed up over the bars before the first
// value, and everything carries over from bar to bar, so the order of the updates in the loop
// matters.
int CCalculator::Basic_DemandIdx(CPacket* output, int period, int mode, int start)
{
    if (!VolumeChecks(*this, VarPeriodOk(*this, start, period - 1LL)))
        return -1;
    const PriceBars prices(*this);
    const double n = period;
    const auto smooth = [n](double previous, double value) { return Ratio0((n - 1.0) * previous + value, n); };
    const auto volume = [&](long long j) { return mode == 1 ? std::sqrt(prices.volume(j)) : prices.volume(j); };
    // The range spans two bars, so a gap between them counts too. It reads bar j - 1, which is why
    // the warm-up starts with the start bar's own range and first calls this for start + 1.
    const auto spread = [&](long long j) {
        return std::max(prices.high(j), prices.high(j - 1)) - std::min(prices.low(j), prices.low(j - 1));
    };
    const auto reference = [&](long long j) {
        return (2.0 * prices.close(j) + prices.high(j) + prices.low(j)) / 4.0;
    };
    double range = prices.high(start) - prices.low(start);
    double average = volume(start);
    for (long long j = start + 1LL; j <= start + period - 2LL; ++j) {
        range = smooth(range, spread(j));
        average = smooth(average, volume(j));
    }
    // The reference price of the bar before the first value; with a period of 1 at bar 0 there
    // is none, and the first bar is its own reference.
    double price = reference(std::max(start + period - 2LL, 0LL));
    double buying = 0.0;
    double selling = 0.0;
    SizeOutput(output, m_nDataCount);
    const long long first = static_cast<long long>(start) + period - 1;
    for (long long i = std::max(first, 0LL); i < m_nDataCount; ++i) {
        range = smooth(range, spread(i));
        const double v = volume(i);
        // The volume is measured against the average of the earlier bars; updating `average` first
        // would let the bar weaken its own reading. The range, in contrast, already includes this
        // bar.
        const double quantity = average == 0.0 ? 0.0 : v / average;
        average = smooth(average, v);
        const double p = reference(i);
        // Dividing by the lower of the two prices makes equal moves up and down the same size: 100
        // to 110 gives 0.1, and 110 to 100 gives -0.1.
        const double lower = std::min(p, price);
        const double change = lower == 0.0 ? 0.0 : (p - price) / lower;
        price = p;
        // The larger the move against the usual range, the smaller the reduced part. With a change
        // of 0.02, p = 100 and range = 3 the exponent is 0.02 * 100 = 2, so the quantity is
        // divided by about 7.39. If the exponential overflows to infinity, the reduced part
        // becomes 0.
        const double e = range == 0.0 ? 0.0 : std::exp(std::fabs(change) * (p * 3.0 / range));
        const double reduced = e == 0.0 ? 0.0 : quantity / e;
        // A fall puts the full quantity into `buying` and the reduced one into `selling`; a rise
        // or an unchanged price does the reverse. The sign chosen at the end relies on this, so
        // the two must be changed together.
        const double b = change < 0.0 ? quantity : reduced;
        const double s = change < 0.0 ? reduced : quantity;
        buying = i == first ? b : smooth(buying, b);
        selling = i == first ? s : smooth(selling, s);
        double r = 0.0;
        if (buying <= selling)
            r = selling == 0.0 ? 0.0 : buying / selling;
        else
            r = buying == 0.0 ? 0.0 : -selling / buying;
        // With buying 2 and selling 8, r is 0.25 and the result 75; with 8 and 2, r is -0.25 and
        // the result -75. As rises feed `selling` in full, a rising market comes out positive.
        Put(output, i, (r < 0.0 ? -1.0 - r : 1.0 - r) * 100.0);
    }
    output->SetStartIndex(Bar(first));
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_DemandIdx);

int CCalculator::Basic_HerrickPayoffIndex(CPacket* input, CPacket* output, double pointValue, double factor, int start)
{
    if (!IsValidInputPacket(input))
        return -1;
    m_bVolumeCalculate = 1;
    const int s = FirstBar(start, {input});
    if (!IsValidStartPeriod(s) || !HasVolume(*this))
        return -1;
    const StableInput source(input, output);
    const CPacket* interest = source.get();
    const PriceBars prices(*this);
    SizeOutput(output, m_nDataCount);
    Put(output, s, 0.0);
    double index = 0.0;
    for (long long i = s + 1LL; i < m_nDataCount; ++i) {
        const double now = At(interest, i);
        const double before = At(interest, i - 1);
        const double larger = std::max(now, before);
        // The change in the interest is doubled and set against the larger of the two values: from
        // 100 to 110 it gives 20 / 110, so the payoff is scaled by about 1.18. A fall from 110 to
        // 100 scales it the same way.
        const double change = std::fabs(now - before) * 2.0;
        const double middle = (prices.high(i) + prices.low(i)) * 0.5;
        const double previousMiddle = (prices.high(i - 1) + prices.low(i - 1)) * 0.5;
        // Only a rising bar pays off.
        const double payoff = middle > previousMiddle && larger != 0.0
                                  ? (middle - previousMiddle) * pointValue * prices.volume(i) * (change / larger + 1.0)
                                  : 0.0;
        index = i == s + 1 ? payoff : ((payoff - index) * factor + index) / 100000.0;
        // Factors far outside their sense make the index swing without bound: past the range
        // of a double a bar has no value.
        Put(output, i, std::isfinite(index) ? index : kEmpty);
    }
    // Bar s holds a fixed 0 and bar s + 1 only the seed of the recursion, so the shown line begins
    // with the first smoothed value.
    output->SetStartIndex(Bar(s + 2LL));
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_HerrickPayoffIndex);
