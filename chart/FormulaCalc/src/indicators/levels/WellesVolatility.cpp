// Wilder's volatility system: the average true range times a factor (ARC), the significant
// close (SIC), the stop-and-reverse level (SAR) and the position changes (POS).
#include "core/CoreRoutineBinder.h"
#include "indicators/IndicatorKit.h"

#include <algorithm>

using namespace formula::indicators;

// Scales the average true range into ARC, then walks the closes once, building SIC, SAR and POS
// together and copying out the requested one. ARC returns before the walk, as it needs no
// position.
int CCalculator::Basic_WellesVolatility(CPacket* output, double factor, int period, ENFormularType line, int start)
{
    const bool sarLine = line == FT_WellesVolatility_SAR;
    if (!VarPeriodOk(*this, start, sarLine ? period : period - 1LL) || !m_pPacketMemory)
        return -1;
    const long long bars = m_nDataCount;
    CPacket arc;
    Basic_ATR(&arc, period, start);
    for (long long i = start + period - 1LL; i < bars; ++i)
        Put(&arc, i, At(&arc, i) * factor);
    if (line == FT_WellesVolatility_ARC) {
        output->CopyPacket(&arc);
        return 0;
    }

    const PriceBars prices(*this);
    const long long f = std::max(0LL, start + period - 1LL);
    CPacket sic = WorkSeries(m_nDataCount);
    CPacket sar = WorkSeries(m_nDataCount);
    CPacket pos = WorkSeries(m_nDataCount);
    double significant = prices.close(f);
    Put(&sic, f, significant);
    // The walk begins on the falling side, so the first nonzero POS can only be 1.
    bool rising = false;
    for (long long i = f + 1; i < bars; ++i) {
        const double close = prices.close(i);
        // The previous bar's ARC is used, so a bar's own range does not move the stop it is tested
        // against.
        const double range = At(&arc, i - 1);
        double change = 0.0;
        double stop;
        if (rising) {
            stop = significant - range;
            significant = std::max(significant, close);
            if (stop > close) {
                significant = close;
                change = -1.0;
                rising = false;
            }
        } else {
            // The stop must be taken before significant moves to this close. With significant 100
            // and range 6 the stop is 106; a close of 107 reverses, sets significant to 107 and
            // POS to 1, and the next stop lies below 107 by the new range.
            stop = significant + range;
            significant = std::min(significant, close);
            if (close > stop) {
                significant = close;
                change = 1.0;
                rising = true;
            }
        }
        Put(&sic, i, significant);
        // On a reversal bar this is still the stop that was crossed; the opposite side's stop
        // first appears one bar later.
        Put(&sar, i, stop);
        Put(&pos, i, change);
    }
    sic.SetStartIndex(Bar(f));
    sar.SetStartIndex(Bar(f + 1));
    pos.SetStartIndex(Bar(f + 1));
    if (line == FT_WellesVolatility_SIC)
        output->CopyPacket(&sic);
    else if (sarLine)
        output->CopyPacket(&sar);
    else if (line == FT_WellesVolatility_POS)
        output->CopyPacket(&pos);
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_WellesVolatility);
