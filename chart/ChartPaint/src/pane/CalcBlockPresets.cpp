// The special charts' preset amounts (the shared tables of ChartKernel, by the pane's price
// level) and three small geometry helpers of their drawing and mouse handling.
#include "CalcBlock.h"

#include "ChartKernel/PacketMemory.h"
#include "ChartKernel/SpecialPresets.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>

namespace {

// The snapping grid: T x 3.75 degrees for T = 2, 4 ... 20, 22, ended by -1.
constexpr double kSnapAngles[] = {7.5,  15.0,  18.75, 22.5,  26.25, 30.0, 33.75, 37.5,  41.25, 45.0, 48.75,
                                  52.5, 56.25, 60.0,  63.75, 67.5,  71.25, 75.0,  82.5,  -1.0};
constexpr double kDegreesPerRadian = 57.2957795130823;

double SineOfDegrees(double degrees) { return std::sin(degrees / kDegreesPerRadian); }

// The highest and lowest close of the pane's prices; unset when there are none.
void CloseRange(const CBasicBlock* pane, double& max, double& min)
{
    max = CHART_UNSET_MAXIMUM;
    min = CHART_EMPTY_VALUE;
    CPacketMemory* prices = pane ? pane->GetPacket(0) : nullptr;
    if (!prices)
        return;
    prices->GetMaxMinValue(PDT_CLOSE, max, min, 0);
    if (max == CHART_UNSET_MAXIMUM || max == CHART_EMPTY_VALUE || min == CHART_EMPTY_VALUE) {
        max = CHART_UNSET_MAXIMUM;
        min = CHART_EMPTY_VALUE;
        const int first = prices->GetFirstAvailIndex(PDT_CLOSE);
        if (first >= 0)
            prices->GetMaxMinValue(first, -1, PDT_CLOSE, max, min, 0, 0);
    }
}

bool IsSetRange(double max, double min)
{
    return max != CHART_UNSET_MAXIMUM && max != CHART_EMPTY_VALUE && min != CHART_EMPTY_VALUE;
}

} // namespace

double CCalcBlock::GetPNFAutoBoxSize(double price, int preset, int& reversal)
{
    return ::GetPNFAutoBoxSize(price, preset, reversal);
}

double CCalcBlock::GetPNFRangeBoxSize(int preset) const
{
    double max = CHART_UNSET_MAXIMUM;
    double min = CHART_EMPTY_VALUE;
    CloseRange(m_pBasicBlock, max, min);
    return IsSetRange(max, min) ? ::GetPNFRangeBoxSize(max - min, preset) : CHART_EMPTY_VALUE;
}

double CCalcBlock::GetAutoReverseValue(int preset) const
{
    double max = CHART_UNSET_MAXIMUM;
    double min = CHART_EMPTY_VALUE;
    CloseRange(m_pBasicBlock, max, min);
    return IsSetRange(max, min) ? ::GetAutoReverseValue(max, preset) : 0.0;
}

double CCalcBlock::SnapAngleBySine(int quadrant, double sine, double& degrees)
{
    const double v = (quadrant == 0 || quadrant == 3) ? -sine : sine;
    if (v >= 0.0 && v < SineOfDegrees(kSnapAngles[0])) {
        degrees = kSnapAngles[0];
        return degrees / kDegreesPerRadian;
    }
    for (int i = 0; kSnapAngles[i + 1] >= 0.0; ++i) {
        const double lo = kSnapAngles[i];
        const double hi = kSnapAngles[i + 1];
        if (v >= SineOfDegrees(lo) && v < SineOfDegrees(hi)) {
            degrees = v >= SineOfDegrees((lo + hi) / 2.0) ? hi : lo;
            return degrees / kDegreesPerRadian;
        }
    }
    return CHART_EMPTY_VALUE;
}

CPoint CCalcBlock::GetAnglePoint(CRect rect, double angle, int rx, int ry, int shift, int offset)
{
    const double a = angle / kDegreesPerRadian;
    int dx = int(std::trunc(RoundValue(std::sin(a) * rx, 2)));
    int dy = -int(std::trunc(RoundValue(std::cos(a) * ry, 2)));
    if (shift == 1) {
        dx += offset;
        dy += offset;
    }
    return CPoint((rect.left + rect.right) / 2 + dx, (rect.top + rect.bottom) / 2 + dy);
}

double CCalcBlock::RoundValue(double value, int decimals)
{
    // A fixed-point conversion with a precision rounds the double's exact value, as a "%.*f"
    // text does (2.675 is just below it and gives 2.67), and is free of the locale's point.
    char text[400];
    const auto written = std::to_chars(std::begin(text), std::end(text), value, std::chars_format::fixed,
                                       std::max(decimals, 0));
    if (written.ec != std::errc())
        return value;
    double result = value;
    std::from_chars(text, written.ptr, result);
    return result;
}
