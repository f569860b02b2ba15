// The main series made comparable over time before it is drawn: converted to another
// currency, freed of the gaps between trading days, and adjusted for corporate events.
#include "ChartPaint/BasicBlock.h"

#include "DrawBlock.h"
#include "PaneLog.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/PacketMemory.h"

#include <cmath>

namespace {

// A price divided by a rate; a rate of 0 or a result that is no finite number is no value.
double ConvertedPrice(double price, double rate)
{
    if (price == CHART_EMPTY_VALUE)
        return price;
    const double converted = rate == 0.0 ? CHART_EMPTY_VALUE : price / rate;
    return std::isfinite(converted) ? converted : CHART_EMPTY_VALUE;
}

// Open, high, low and close of a row divided by the rate (nothing for 1 or no rate). A rate
// of 0, or a quotient that is no finite number, leaves the price without a value.
void ConvertRow(CPacketMemory& rows, int row, double rate)
{
    constexpr ENPacketDataType kPrices[] = {PDT_OPEN, PDT_HIGH, PDT_LOW, PDT_CLOSE};
    if (rate == 0.0) {
        for (const ENPacketDataType column : kPrices)
            rows.SetValue(column, row, CHART_EMPTY_VALUE);
        return;
    }
    rows.VShiftBasicRatio(row, rate, 3);
    for (const ENPacketDataType column : kPrices)
        if (!std::isfinite(rows.GetValue(column, row)))
            rows.SetValue(column, row, CHART_EMPTY_VALUE);
}

bool Kept(int row, int count, int keepLast)
{
    return keepLast > 0 && row >= count - keepLast;
}

// Whether an adjustment event of the bar index starts its factors at row r: daily and
// shorter periods keep the event's own bar, weekly and longer adjust it too.
bool EventRow(int eventIndex, int row, int period)
{
    return period <= 4 ? eventIndex == row + 1 : eventIndex == row;
}

// The factors of one adjustment event while a walk goes down the rows from the last.
struct EventFactors {
    double price = 1.0;
    double volume = 1.0;
    // Takes up the event's factors at its row; true when row r is to be adjusted.
    bool AtRow(const tagRATEModifyInfo& event, int r, int period, int combine, int count, int keepLast)
    {
        if (EventRow(event.nIndex, r, period)) {
            price = combine == 1 ? price * event.dValue : event.dValue;
            volume = combine == 1 ? volume * event.dRatio : event.dRatio;
        }
        return price != 1.0 && !Kept(r, count, keepLast);
    }
};

} // namespace

void CBasicBlock::MatchCurrencyRates(int recalc, int keepReferences, int, int redraw, int)
{
    CPacketMemory* main = GetPacket(0);
    const CPacketMemory* rates = GetPacket(9);
    if (!main || !rates) {
        qCWarning(lcChartPane) << "MatchCurrencyRates without the main or the currency store";
        return;
    }
    const int shiftIndex = main->GetVShiftIndex();
    double rate = rates->GetFirstValue(PDT_CLOSE);
    for (int i = 0; i < m_PacketTotSize; ++i) {
        if (shiftIndex >= 0 && i == shiftIndex)
            break;
        const int found = rates->FindValuePos(PDT_DATETIME, main->GetValue(PDT_DATETIME, i), 1);
        if (found >= 0)
            rate = rates->GetValue(PDT_CLOSE, found);
        ConvertRow(*main, i, rate);
    }
    main->SetVShiftIndex(0);
    const double lastRate = rates->GetLastValue(PDT_CLOSE);
    if (shiftIndex <= 0 && keepReferences == 0 && lastRate != CHART_EMPTY_VALUE) {
        double* references[] = {&m_TodayOpen, &m_TodayHigh, &m_TodayLow, &m_PrevOpen, &m_PrevHigh,
                                &m_PrevLow, &m_PrevClose, &m_TodayHighest, &m_TodayLowest};
        for (double* reference : references)
            if (*reference != CHART_EMPTY_VALUE && *reference != 0.0)
                *reference = ConvertedPrice(*reference, lastRate);
    }
    if (keepReferences != 0)
        return;
    SetPacketFloatingPoint(2);
    if (recalc == 1)
        Calculate();
    if (redraw == 1)
        RedrawBlockChain();
}

void CBasicBlock::MatchGapDatas(int apply, int recalc, int keepLast)
{
    CPacketMemory* main = GetPacket(0);
    if (m_DateChanges.isEmpty() || m_PacketPeriodType >= 4 || !main)
        return;
    const int n = std::max(m_PacketTotSize, main->GetPacketSize(PDT_CLOSE));
    const auto inside = [n](int index) { return index >= 0 && index < n; };
    if (apply == 1) {
        for (tagDATEChangeInfo& change : m_DateChanges) {
            const int b = change.nIndex;
            if (!inside(b))
                break;
            if (Kept(b, n, keepLast) || b == 0)
                continue;
            if (change.dValue != 0.0 && change.dValue != CHART_EMPTY_VALUE)
                continue; // measured before
            const double open = main->GetValue(PDT_OPEN, b);
            const double close = main->GetValue(PDT_CLOSE, b - 1);
            // A day change whose prices are missing has no gap to take out.
            change.dValue = open == CHART_EMPTY_VALUE || close == CHART_EMPTY_VALUE ? CHART_EMPTY_VALUE : open - close;
        }
    }
    double sum = 0.0;
    for (qsizetype k = m_DateChanges.size() - 1; k >= 0; --k) {
        const tagDATEChangeInfo& change = m_DateChanges.at(k);
        const int b = change.nIndex;
        if (!inside(b))
            break;
        if (change.dValue == CHART_EMPTY_VALUE)
            continue;
        sum += apply == 1 ? change.dValue : -change.dValue;
        if (sum == 0.0)
            continue;
        const int lower = k > 0 ? m_DateChanges.at(k - 1).nIndex : 0;
        if (!inside(lower))
            break;
        for (int r = b - 1; r >= lower; --r) {
            if (Kept(r, n, keepLast))
                continue;
            for (const ENPacketDataType column : {PDT_OPEN, PDT_HIGH, PDT_LOW, PDT_CLOSE})
                main->VShift(r, column, sum);
        }
    }
    if (recalc == 1)
        Calculate();
}

void CBasicBlock::MatchModifyRates(int keepLast, int combine, int recalc)
{
    CPacketMemory* main = GetPacket(0);
    if (m_AdjustPrices.isEmpty() || m_PacketPeriodType < 2 || !main)
        return;
    const int n = main->GetPacketSize();
    for (qsizetype k = m_AdjustPrices.size() - 1; k >= 0; --k) {
        EventFactors factors;
        for (int r = n - 1; r >= 0; --r) {
            if (!factors.AtRow(m_AdjustPrices.at(k), r, m_PacketPeriodType, combine, n, keepLast))
                continue;
            for (const ENPacketDataType column : {PDT_OPEN, PDT_HIGH, PDT_LOW, PDT_CLOSE})
                main->VShiftRatio(r, column, factors.price);
            main->VShiftRatio(r, PDT_VOLUME, factors.volume);
        }
    }
    if (recalc == 1)
        Calculate();
}

void CBasicBlock::MatchSubModifyRates(int block, int obj, int keepLast, int combine)
{
    CObjectIndex* object = FeedObject(block, obj, __func__);
    CPacketMemory* main = GetPacket(0);
    if (!object || !main || object->GetAdjustPriceCount() == 0)
        return;
    const int n = m_PacketTotSize;
    for (int k = object->GetAdjustPriceCount() - 1; k >= 0; --k) {
        const tagRATEModifyInfo event = object->GetAdjustPriceContent(k);
        // A volume factor acts only back to the event before it.
        const int previous = k > 0 ? object->GetAdjustPriceContent(k - 1).nIndex : -1;
        EventFactors factors;
        for (int r = n - 1; r >= 0; --r) {
            if (!factors.AtRow(event, r, m_PacketPeriodType, combine, n, keepLast))
                continue;
            const double price = factors.price;
            const double volume = factors.volume;
            const tagPacketCoreData own = object->GetObjLogicBasicData(0, r);
            for (const ENPacketDataType column : {PDT_OPEN, PDT_HIGH, PDT_LOW, PDT_CLOSE}) {
                main->VShiftRatio(r, column, price);
                if (own.field(column) != CHART_EMPTY_VALUE)
                    object->UpdateObjLogicData(0, column, r, own.field(column) * price);
            }
            if (r < previous)
                continue;
            main->VShiftRatio(r, PDT_VOLUME, volume);
            if (own.dVolume != CHART_EMPTY_VALUE)
                object->UpdateObjLogicData(0, PDT_VOLUME, r, own.dVolume * volume);
        }
    }
}
