// The tables the volume-at-price and market-profile renderers draw from: price bands in the
// pane's packet 4 (equal bands over the closes' range, or the bands between the value axis's
// scale lines), and the market profile's rows, which record for every band the time slots of
// the day that traded in it.
#include "CalcBlock.h"
#include "CalcBlockProfileBands.h"
#include "PriceBands.h"

#include "axes/YLayer.h"

#include "ChartKernel/PacketMemory.h"
#include "ChartKernel/TimeValues.h"
#include "ChartKernel/ValueRules.h"

#include <QDate>
#include <QTime>

#include <algorithm>
#include <iterator>
#include <type_traits>

namespace {

// The axis keeps the values of at most this many scale lines.
constexpr int kScaleValueSlots = int(std::extent_v<decltype(CYLayer::m_dLabelValues)>);

// The bars first..last that the price series holds.
std::pair<int, int> BarsInSeries(const CPacketMemory& prices, int first, int last)
{
    return {std::max(first, 0), std::min(last, prices.GetPacketSize() - 1)};
}

// Hands every bar of first..last that has a volume to the band rule (its close, its volume
// and whether it is the range's last bar); the total volume handed over.
template <typename BandRule>
double WalkBarVolumes(const CPacketMemory& prices, int first, int last, BandRule addToBands)
{
    double total = 0.0;
    const auto [from, to] = BarsInSeries(prices, first, last);
    for (int bar = from; bar <= to; ++bar) {
        const double volume = prices.GetValue(PDT_VOLUME, bar);
        if (volume == DBL_MAX)
            continue;
        total += volume;
        addToBands(prices.GetValue(PDT_CLOSE, bar), volume, bar == to);
    }
    return total;
}

// A YYYYMMDDhhmmss value of the fields, or DBL_MAX when they make no calendar date-time (31
// February is no date rather than 2 March).
double ComposeDateTime(int year, int month, int day, int hour, int minute)
{
    if (!QDate(year, month, day).isValid() || !QTime(hour, minute).isValid())
        return DBL_MAX;
    return ((((double(year) * 100 + month) * 100 + day) * 100 + hour) * 100 + minute) * 100;
}

} // namespace

int CCalcBlock::CalculatePriceVolume(int nFirst, int nLast, int nCount)
{
    m_nMPMarkIndex = -1;
    const CPacketMemory* prices = m_pBasicBlock ? m_pBasicBlock->GetPacket(0) : nullptr;
    CPacketMemory* bands = m_pBasicBlock ? m_pBasicBlock->GetPacket(4) : nullptr;
    if (nCount < 1 || !prices || !bands)
        return 0;
    double max;
    double min;
    GetCloseRange(*prices, max, min);
    if (min == DBL_MAX)
        return 0;

    // N - 1 steps reach the maximum and the last band lies above it; a single band covers
    // the whole range instead of stepping by a division by zero.
    const double step = (max - min) / (nCount > 1 ? nCount - 1 : 1);
    const int firstBand = bands->GetPacketSize();
    for (int i = 0; i < nCount; ++i)
        AppendPriceBand(*bands, min + (i + 1) * step, min + i * step);

    const double total = WalkBarVolumes(*prices, nFirst, nLast, [&](double close, double volume, bool lastBar) {
        // A close on the edge two bands share counts in the lower one only.
        for (int i = 0; i < nCount; ++i) {
            const int band = firstBand + i;
            if (close <= bands->GetValue(PDT_HIGH, band) && close >= bands->GetValue(PDT_LOW, band)) {
                bands->UpdateSum(PDT_CLOSE, volume, band);
                if (lastBar)
                    m_nMPMarkIndex = i;
                return;
            }
        }
    });
    SetPriceBandShares(*bands, firstBand, nCount, total);
    return 1;
}

int CCalcBlock::CalculatePriceVolumeByScale(int nFirst, int nLast, int nCount)
{
    const CPacketMemory* prices = m_pBasicBlock ? m_pBasicBlock->GetPacket(0) : nullptr;
    CPacketMemory* bands = m_pBasicBlock ? m_pBasicBlock->GetPacket(4) : nullptr;
    const CYLayer* axis = m_pRightYLayer ? m_pRightYLayer : m_pLeftYLayer;
    if (nCount < 2 || !prices || !bands || !axis)
        return 0;
    // The last band reaches to the value the axis keeps after its last line; bands past the
    // values it can keep read no value and end the table.
    const int count = std::min(nCount, kScaleValueSlots);
    const auto scaleValue = [&](int k) { return k < kScaleValueSlots ? axis->m_dLabelValues[k] : DBL_MAX; };
    const int firstBand = bands->GetPacketSize();
    for (int i = 0; i < count; ++i) {
        double a = scaleValue(i);
        const double b = scaleValue(i + 1);
        if (i == 0 && a != DBL_MAX)
            a += 0.01;
        AppendPriceBand(*bands, std::max(a, b), std::min(a, b));
    }

    const double total = WalkBarVolumes(*prices, nFirst, nLast, [&](double close, double volume, bool) {
        for (int i = 0; i < count; ++i) {
            const int band = firstBand + i;
            const double upper = bands->GetValue(PDT_HIGH, band);
            const double lower = bands->GetValue(PDT_LOW, band);
            if (upper == DBL_MAX || lower == DBL_MAX)
                return;
            if (close < upper && close >= lower)
                bands->UpdateSum(PDT_CLOSE, volume, band);
        }
    });
    SetPriceBandShares(*bands, firstBand, count, total);
    return 1;
}

int CCalcBlock::CalculateMarketProfile(CObjectIndex*, int nCount)
{
    if (!m_pBasicBlock)
        return 0;
    const CBasicBlock& pane = *m_pBasicBlock;
    const CPacketMemory* prices = pane.GetPacket(0);
    const CPacketMemory* bands = pane.GetPacket(4);
    const int start = pane.GetStartIndex();
    const int end = std::min(pane.GetEndIndex(), prices ? prices->GetPacketSize() - 1 : -1);
    if (pane.GetEndIndex() < 1 || !bands || start < 0 || start > end)
        return 0;
    const int minutes = ProfileSlotMinutes(*this);
    const int slotCount = ProfileSlotCount(*this);
    if (minutes < 1)
        return 0;

    // The slots start at the first bar's year and month with the first visible bar's day and
    // time of day, rounded down to the slot length counted from midnight (09:20 with slots
    // of 40 minutes starts at 09:20, not at 09:00).
    const double firstTime = prices->GetValue(PDT_DATETIME, 0);
    const double startTime = prices->GetValue(PDT_DATETIME, start);
    const int minuteOfDay = (GetHour(startTime) * 60 + GetMinute(startTime)) / minutes * minutes;
    const double origin = ComposeDateTime(GetYear(firstTime), GetMonth(firstTime), GetDate(startTime),
                                          minuteOfDay / 60, minuteOfDay % 60);
    const double t0 = origin != DBL_MAX ? origin : startTime;
    QList<double> edges;
    for (int k = 0; k <= slotCount; ++k)
        edges.append(CalcNextDateTime(t0, k * minutes * 60, 0));
    int firstSlot = 0;
    while (firstSlot <= slotCount && edges.at(firstSlot) < t0)
        ++firstSlot;
    // The last slot holds its closing second.
    if (edges.last() != CHART_EMPTY_VALUE)
        edges.last() += 1;
    const auto slotOf = [&](double time) {
        for (int k = firstSlot; k < slotCount; ++k)
            if (edges.at(k) <= time && time < edges.at(k + 1))
                return k;
        return -1;
    };

    m_nMPLastColumn = -1;
    for (QList<UstMarketprofile>& row : m_arMarketProfile)
        row.clear();
    // Rows exist for the bands the table holds, the caller's count and the profile's rows
    // allowing.
    const int rows = std::min({nCount, bands->GetPacketSize(), MARKET_PROFILE_BANDS});
    for (int j = 0; j < rows; ++j) {
        double upper = bands->GetValue(PDT_HIGH, j);
        const double lower = bands->GetValue(PDT_LOW, j);
        const double share = bands->GetValue(PDT_OPEN, j);
        if (upper == DBL_MAX || lower == DBL_MAX || lower >= upper)
            continue;
        if (pane.IsExistVolumeData() == 1 && !(share > 0.0 && share != DBL_MAX))
            continue;
        if (j == 0)
            upper += 1.0;
        QList<UstMarketprofile>& row = m_arMarketProfile[j];
        for (int i = start; i <= end; ++i) {
            const double close = prices->GetValue(PDT_CLOSE, i);
            if (close < lower || close >= upper)
                continue;
            const double time = prices->GetValue(PDT_DATETIME, i);
            if (time == DBL_MAX)
                break;
            // The last bar marks its band even when it lies in no slot of the day.
            if (i == end)
                m_nMPLastColumn = j;
            const int slot = slotOf(time);
            const double volume = prices->GetValue(PDT_VOLUME, i);
            if (slot < 0 || volume == DBL_MAX)
                continue;
            const int mark = i == start ? 0 : i == end ? 1 : 2;
            const auto same = std::find_if(row.begin(), row.end(),
                                           [&](const UstMarketprofile& cell) { return cell.nPeriod == slot; });
            if (same == row.end()) {
                row.append({slot, TruncateToInt32(volume), mark});
                continue;
            }
            same->nVolume = TruncateToInt32(double(same->nVolume) + TruncateToInt32(volume));
            if (same->nMark == 2)
                same->nMark = mark;
        }
    }
    return 1;
}
