// The average of the close weighted by volume over a sliding window.
#include "core/CoreRoutineBinder.h"
#include "indicators/IndicatorKit.h"

using namespace formula::indicators;

namespace {

// The window's sums of close × volume and of volume. It counts the bars with volume, so a
// window without any trades is exactly 0 however the running sums have rounded.
class VolumeWindow {
public:
    explicit VolumeWindow(const PriceBars& prices) : m_prices(prices) {}

    void add(long long bar, int sign)
    {
        const double volume = m_prices.volume(bar);
        m_priceVolume += sign * m_prices.close(bar) * volume;
        m_volume += sign * volume;
        if (volume != 0.0)
            m_traded += sign;
    }
    double average() const { return m_traded > 0 ? Ratio0(m_priceVolume, m_volume) : 0.0; }

private:
    const PriceBars& m_prices;
    double m_priceVolume = 0.0;
    double m_volume = 0.0;
    long long m_traded = 0;
};

} // namespace

int CCalculator::Basic_VolAdjustedMA(CPacket* output, int period, int start)
{
    if (!VarPeriodOk(*this, start, period - 1LL) || !m_pPacketMemory || !m_pPacketMemory->GetPacket(PDT_VOLUME))
        return -1;
    m_bVolumeCalculate = 1;
    SizeOutput(output, m_nDataCount);
    const PriceBars prices(*this);
    VolumeWindow window(prices);
    const long long first = static_cast<long long>(start) + period - 1;
    for (long long j = start; j <= first && j < m_nDataCount; ++j)
        window.add(j, +1);
    Put(output, first, window.average());
    for (long long i = first + 1; i < m_nDataCount; ++i) {
        window.add(i, +1);
        window.add(i - period, -1);
        Put(output, i, window.average());
    }
    output->SetStartIndex(Bar(first));
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_VolAdjustedMA);
