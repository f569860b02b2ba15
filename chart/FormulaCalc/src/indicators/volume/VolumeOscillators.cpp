// Oscillators of the volume: the percentage volume oscillator, the money flow index, the
// market facilitation index, the volume accumulation oscillator, the volume ratio and its
// rate of change, and the Klinger oscillator.
#include "core/CoreRoutineBinder.h"
#include "indicators/StoreReaders.h"
#include "indicators/helpers/BlockWindowPairSums.h"
#include "indicators/helpers/SideParts.h"

#include <algorithm>
#include <cmath>

using namespace formula::indicators;

namespace {

// The period check from s, then the volume column; sets the volume flag.
bool VolumePeriodChecks(CCalculator& calc, int start, long long span)
{
    // The volume column is looked at only after the period check has passed, and the flag is set
    // last, so a refused call does not change it.
    if (!VarPeriodOk(calc, start, span) || !HasVolume(calc))
        return false;
    calc.m_bVolumeCalculate = 1;
    return true;
}

// The money flow index of the windows ending at s + period .. bars - 1 from block sums of the
// rising and the falling flows: each window is as exact as summing its own flows, whatever
// the scale before it, and an empty price (an infinite flow) spoils only the windows that hold
// it. bar(j) gives the close, high, low and volume of bar j.
template <typename Bar>
void WriteMoneyFlowIndex(CPacket* output, long long bars, int period, long long s, const Bar& bar)
{
    // Passes the volume out along with the typical price, because one call of bar(j) reads all
    // four columns. The template parameter named Bar hides the helper function Bar() inside this
    // function.
    const auto typicalAt = [&bar](long long j, double* volume) {
        double close, high, low;
        bar(j, &close, &high, &low, volume);
        return TypicalPriceOf(close, high, low);
    };
    // The results go straight into the packet's memory, so the caller must have sized the output
    // to `bars` values beforehand.
    double* out = output->GetPacket();
    BlockWindowPairSums(
            s + 1, bars, period,
            [&](long long from, long long count, double* rising, double* falling) {
                // The flow of bar j on the side its typical price moved to (none when unchanged).
                double volume = 0.0;
                // Each block reads the typical price before its first bar afresh and takes nothing
                // from the block before it. As the first block starts at s + 1, the earliest bar
                // read is s; the volume read here is overwritten in the loop.
                double previous = typicalAt(from - 1, &volume);
                for (long long k = 0; k < count; ++k) {
                    const double typical = typicalAt(from + k, &volume);
                    SideParts(typical, previous, volume * typical, &rising[k], &falling[k]);
                    previous = typical;
                }
            },
            [out](long long i, double positive, double negative) {
                // With a positive flow of 300 and a negative one of 100 the ratio is 3 and the
                // index 100 - 100 / 4 = 75. A window without negative flow gives 0, not 100.
                out[i] = negative == 0.0 ? 0.0 : 100.0 - 100.0 / (positive / negative + 1.0);
            });
}

} // namespace

int CCalculator::Basic_PVO(CPacket* output, int shortPeriod, int longPeriod, ENMovingAvgCalcType kind, int start)
{
    // Only the longer period needs checking, as the shorter one then fits as well; the `- 1` is
    // there because a window of n bars ends n - 1 bars after its first.
    if (!VolumePeriodChecks(*this, start, std::max(shortPeriod, longPeriod) - 1LL))
        return -1;
    CPacket volume = PriceColumnCopy(*this, PDT_VOLUME);
    Basic_PriceOscillatorPct(&volume, output, shortPeriod, longPeriod, kind, start);
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_PVO);

int CCalculator::Basic_MoneyFlowIndex(CPacket* output, int period, int start)
{
    if (!VolumePeriodChecks(*this, start, period))
        return -1;
    SizeOutput(output, m_nDataCount);
    const long long first = static_cast<long long>(start) + period;
    const long long bars = m_nDataCount;
    // The columns read directly where they hold every bar, otherwise through the store's checks.
    const DirectPriceColumns direct = PriceColumnsDirect(*this);
    int readable = 0;
    const double* volume = m_pPacketMemory->ColumnValues(PDT_VOLUME, &readable);
    // The direct branch indexes the arrays without any check, so it needs all price columns, a
    // volume for each bar and a start that is not negative. Both branches feed the same
    // calculation; a change to how one fills the four values belongs in the other too.
    if (direct && volume && readable >= bars && start >= 0) {
        WriteMoneyFlowIndex(output, bars, period, start, [&](long long j, double* c, double* h, double* l, double* v) {
            *c = direct.close[j];
            *h = direct.high[j];
            *l = direct.low[j];
            *v = volume[j];
        });
    } else {
        const PriceBars prices(*this);
        WriteMoneyFlowIndex(output, bars, period, start, [&](long long j, double* c, double* h, double* l, double* v) {
            *c = prices.close(j);
            *h = prices.high(j);
            *l = prices.low(j);
            *v = prices.volume(j);
        });
    }
    output->SetStartIndex(Bar(first));
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_MoneyFlowIndex);

int CCalculator::Basic_MarketFacilitation(CPacket* output, int start)
{
    if (!VolumePeriodChecks(*this, start, 0))
        return -1;
    double averageVolume = 0.0;
    // The average volume spans the bars from `start` to the last one and is used for every bar. A
    // value therefore also depends on later bars, and earlier results change when a bar is added.
    Base_StatVal(PDT_VOLUME, nullptr, nullptr, &averageVolume, nullptr, start, m_nDataCount - 1, 1, nullptr, nullptr);
    SizeOutput(output, m_nDataCount);
    const PriceBars prices(*this);
    for (long long i = start; i < m_nDataCount; ++i) {
        const double volume = prices.volume(i);
        // The range is scaled by average over own volume: range 2, average 1000 and volume 500
        // give 4. A bar without volume gives 0.
        Put(output, i, volume == 0.0 ? 0.0 : (prices.high(i) - prices.low(i)) * averageVolume / volume);
    }
    output->SetStartIndex(start);
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_MarketFacilitation);

int CCalculator::Basic_VAO(CPacket* output, int period, int start)
{
    if (!VolumePeriodChecks(*this, start, period))
        return -1;
    SizeOutput(output, m_nDataCount);
    const PriceBars prices(*this);
    CarriedExtremes closes([&prices](long long j) { return prices.close(j); }, period);
    const long long first = static_cast<long long>(start) + period - 1;
    double volumes = 0.0;
    // Sums the period - 1 volumes before the first bar; the main loop then adds the current one,
    // which completes the window.
    for (long long j = first - period + 1; j < first; ++j)
        volumes += prices.volume(j);
    for (long long i = std::max(first, 0LL); i < m_nDataCount; ++i) {
        volumes += prices.volume(i);
        // From the second value on, the bar that left the window is taken out, so the sum covers i
        // - period + 1 to i. At `first` nothing has left yet, and subtracting would remove a
        // volume that was never added.
        if (i > first)
            volumes -= prices.volume(i - period);
        closes.moveTo(i);
        // The close is compared with the middle of the window's closes, not of its highs and lows.
        // With closes from 10 to 14, a close of 13, a volume sum of 5000 and a period of 5 the
        // value is 1 * 5000 / 5 = 1000.
        const double middle = (closes.low() + closes.high()) / 2.0;
        Put(output, i, Ratio0((prices.close(i) - middle) * volumes, period));
    }
    output->SetStartIndex(Bar(first + 1));
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_VAO);

int CCalculator::Basic_VR(CPacket* output, int period, int start)
{
    if (!VolumePeriodChecks(*this, start, period))
        return -1;
    SizeOutput(output, m_nDataCount);
    const PriceBars prices(*this);
    // The volume of bar j on the side of its close's move, split in halves when unchanged.
    const auto sides = [&](long long j, double* up, double* down) {
        const double move = prices.close(j) - prices.close(j - 1);
        const double volume = prices.volume(j);
        *up = move > 0.0 ? volume : move == 0.0 ? volume / 2.0 : 0.0;
        *down = move < 0.0 ? volume : move == 0.0 ? volume / 2.0 : 0.0;
    };
    // A side needs the previous close, so the first window covers start + 1 to start + period.
    // Volumes of 600 on the rising and 400 on the falling side give 150; without falling volume
    // the result is 0.
    const long long first = static_cast<long long>(start) + period;
    WriteTwoSidedWindows(output, first, m_nDataCount, period, sides,
                         [](double ups, double downs) { return downs == 0.0 ? 0.0 : ups * 100.0 / downs; });
    output->SetStartIndex(Bar(first));
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_VR);

int CCalculator::Basic_VROC(CPacket* output, double factor, int period, int start)
{
    if (!VolumePeriodChecks(*this, start, period))
        return -1;
    SizeOutput(output, m_nDataCount);
    const PriceBars prices(*this);
    const long long first = static_cast<long long>(start) + period;
    for (long long i = std::max(first, 0LL); i < m_nDataCount; ++i) {
        // The reference is the volume `period` bars earlier: from 200 to 250 with a factor of 100
        // gives 25. A reference of 0 has no rate and yields 0.
        const double then = prices.volume(i - period);
        Put(output, i, factor == 0.0 || then == 0.0 ? 0.0 : (prices.volume(i) - then) / then * factor);
    }
    output->SetStartIndex(Bar(first));
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_VROC);

// Builds a signed volume force per bar and writes the difference line of its 34-bar and 55-bar
// averages. The trend is 0 until the price level first changes and keeps its direction on an
// unchanged level, so after that it is either 1 or -1.
int CCalculator::Basic_KO(CPacket* output, int start)
{
    if (!VolumePeriodChecks(*this, start, 0))
        return -1;
    constexpr int kFast = 34;
    constexpr int kSlow = 55;
    const int bars = m_nDataCount;
    const PriceBars prices(*this);
    const auto level = [&](long long i) { return prices.high(i) + prices.low(i) + prices.close(i); };
    CPacket force = WorkSeries(bars);
    Put(&force, start, 0.0);
    double trend = 0.0;
    double cumulative = 0.0;
    double previousRange = prices.high(start) - prices.low(start);
    long long firstTrend = -1;
    for (long long i = start + 1LL; i < bars; ++i) {
        const double previousTrend = trend;
        if (level(i) > level(i - 1))
            trend = 1.0;
        else if (level(i) < level(i - 1))
            trend = -1.0;
        const double range = prices.high(i) - prices.low(i);
        double value = 0.0;
        // The force needs a trend on the previous bar as well, so it begins one bar after the
        // first change of level. That bar is kept in `firstTrend`, and the leading zeros stay out
        // of the averages.
        if (previousTrend != 0.0) {
            if (firstTrend < 0)
                firstTrend = i;
            // While the trend holds, the ranges add up; when it turns, the sum restarts from the
            // previous and the current range. With range 2, a sum of 8, volume 1000 and trend 1
            // the force is 1000 * |4 / 8 - 1| * 100 = 50000.
            cumulative = trend == previousTrend ? cumulative + range : previousRange + range;
            value = cumulative == 0.0 ? 0.0 : prices.volume(i) * std::fabs(2.0 * range / cumulative - 1.0) * trend * 100.0;
        }
        Put(&force, i, value);
        previousRange = range;
    }
    force.SetStartIndex(start);
    const int first = Bar(firstTrend < 0 ? start : firstTrend);
    CPacket fast;
    // The fast average must come first: the slow one is written over `force`, which is the input
    // of both.
    Basic_EMA(&force, &fast, kFast, first);
    Basic_EMA(&force, &force, kSlow, first);
    Basic_Oscillator(&fast, &force, output, Bar(first + 1LL));
    output->SetStartIndex(Bar(first + kSlow - 1LL));
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_KO);
