/*
 * Works out the prices that the pane measures its bars against, and the ranges and colours that
 * follow from them. The values come either from the main bars in m_PacketMemory[0] or from day
 * values kept in members, and the period type largely decides which. DBL_MAX stands for "no value"
 * throughout and has to be tested before any arithmetic. The candle colour builds on the previous
 * close, so a change there also changes colours. For an analysis chart, several queries go to a
 * calc block in place of a draw block.
 */
#include "ChartPaint/BasicBlock.h"

#include "CalcBlock.h"
#include "DrawBlock.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/MarketCodes.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartKernel/TimeValues.h"
#include "ChartKernel/ValueFormat.h"

#include <algorithm>

namespace {

// An exact comparison is right here, because DBL_MAX is assigned as a marker and is not the result
// of a calculation.
bool HasValue(double v)
{
    return v != DBL_MAX;
}

// YYYYMMDD of a date or a date-time.
int DayOf(double v)
{
    // A YYYYMMDD date has eight digits and so lies below 100000000; it is used as it is. Anything
    // larger carries a time, which GetYearMonthDay removes.
    return v < 100000000.0 ? int(v) : GetYearMonthDay(v);
}

} // namespace

// All three conditions must hold: no buy or sell type set, period type 0 and a frequency of 1. The
// base lines and the column choice below both depend on this answer.
int CBasicBlock::IsOneTickChart() const
{
    return m_FXBuySellType == 0 && m_PacketPeriodType == 0 && GetPacketFreqValues(0) == 1 ? 1 : 0;
}

// On a one-tick chart the buy price is read from the high column and the sell price from the low
// one. Only the columns from open to close are redirected, which relies on their enum values being
// adjacent. If neither the argument nor the pane's setting names a side, the column comes back
// unchanged.
ENPacketDataType CBasicBlock::Get1TickBSPacket(ENPacketDataType column, EnFXBuySellType side) const
{
    if (!IsOneTickChart() || column < PDT_OPEN || column > PDT_CLOSE)
        return column;
    const int chosen = side != FXBS_NONE ? side : m_OneTickBSImpType;
    return chosen == FXBS_BUY ? PDT_HIGH : chosen == FXBS_SELL ? PDT_LOW : column;
}

// Types 0 to 3 are the previous values, 4 to 6 today's, 7 the last price, 8 and 9 averages, 10 and
// 11 kept extremes and 12 to 19 the pivot slots. Any other type gives DBL_MAX.
double CBasicBlock::GetBaseLineValue(ENBaseLineType type, int fromHeadQuery) const
{
    const CPacketMemory* packet = m_PacketMemory[0];
    // Period types above 4 read their values from the bars themselves, unless fromHeadQuery asks
    // for the stored ones. This never meets the sell case below, which needs period type 0.
    const bool longPeriod = m_PacketPeriodType > 4 && fromHeadQuery == 0 && packet;
    const bool sell = IsOneTickChart() && m_OneTickBSImpType == FXBS_SELL;
    const auto previous = [&](ENPacketDataType column, double sellValue, double stored) {
        return longPeriod ? packet->GetLastPrevValue(column) : sell ? sellValue : stored;
    };
    const auto today = [&](ENPacketDataType column, double sellValue, double stored) {
        return longPeriod ? packet->GetLastValue(column) : sell ? sellValue : stored;
    };
    switch (type) {
    case 0: return previous(PDT_OPEN, m_PrevOpen_Sell, m_PrevOpen);
    case 1: return previous(PDT_HIGH, m_PrevHigh_Sell, m_PrevHigh);
    case 2: return previous(PDT_LOW, m_PrevLow_Sell, m_PrevLow);
    case 3: return previous(PDT_CLOSE, m_PrevClose_Sell, m_PrevClose);
    case 4: return today(PDT_OPEN, m_TodayOpen_Sell, m_TodayOpen);
    case 5: return today(PDT_HIGH, m_TodayHigh_Sell, m_TodayHigh);
    case 6: return today(PDT_LOW, m_TodayLow_Sell, m_TodayLow);
    // The last price always comes from the bars. On a one-tick chart the column is switched to the
    // side the pane has set.
    case 7: return packet ? packet->GetLastValue(Get1TickBSPacket(PDT_CLOSE, m_OneTickBSImpType)) : DBL_MAX;
    case 8: {
        const double h = longPeriod ? packet->GetLastValue(PDT_HIGH) : m_TodayHigh;
        const double o = longPeriod ? packet->GetLastValue(PDT_OPEN) : m_TodayOpen;
        const double l = longPeriod ? packet->GetLastValue(PDT_LOW) : m_TodayLow;
        // The average of high, open and low: 110, 100 and 90 give 100. One missing part makes the
        // whole result DBL_MAX, since adding the marker would give a huge number that no longer
        // equals it.
        return HasValue(h) && HasValue(o) && HasValue(l) ? (h + o + l) / 3 : DBL_MAX;
    }
    case 9: {
        // fromHeadQuery plays no part in the middle price: the period type and the presence of a
        // store decide alone.
        const bool fromPacket = m_PacketPeriodType > 4 && packet;
        const double l = fromPacket ? packet->GetLastValue(PDT_LOW) : m_TodayLow;
        const double h = fromPacket ? packet->GetLastValue(PDT_HIGH) : m_TodayHigh;
        return HasValue(h) && HasValue(l) ? (l + h) / 2 : DBL_MAX;
    }
    case 10: return m_TodayHighest;
    case 11: return m_TodayLowest;
    default:
        break;
    }
    // Maps types 12 to 19 to pivot slots, so 12 reads slot 1 and 13 reads slot 5. SetBaseLineValue
    // has the same table; the two must stay equal, or a value would be stored in one slot and read
    // from another.
    static constexpr int kPivotSlots[8] = {1, 5, 4, 2, 3, 6, 8, 7};
    return type >= 12 && type <= 19 ? GetPivotDemark(kPivotSlots[type - 12]) : DBL_MAX;
}

// Finds the close that a bar's change is measured from. A negative index means the bar at the end
// of the view. The ratio type is decided first, then the period type and the special cases, and
// the order of the branches matters because several conditions can hold at once.
double CBasicBlock::GetPrevCloseValue(int index) const
{
    const CPacketMemory* packet = m_PacketMemory[0];
    if (!packet)
        return m_YLastRatioType == 0 ? m_PrevClose : DBL_MAX;
    const int count = packet->GetPacketSize();
    const int lastRecord = count - 1;
    // A special chart's view walks its own series, not the bars: its last price is the
    // newest bar's, which the previous close is taken against.
    const int endIndex = IsElementSeriesView() ? lastRecord : m_EndIndex;
    const int at = index < 0 ? endIndex : index;
    // The first bar has none before it, so it gives DBL_MAX instead of reading position -1.
    const auto closeBefore = [&](int i) { return i >= 1 ? packet->GetValue(PDT_CLOSE, i - 1) : DBL_MAX; };
    double result = DBL_MAX;
    if (m_YLastRatioType == 1) {
        // Price kind 17 ignores the requested bar and uses the view's end, limited to the last
        // record.
        const int bar = m_PriceKind == 17 ? std::min(lastRecord, endIndex) : at;
        result = closeBefore(bar);
    } else if (m_YLastRatioType != 0) {
        // Returns at once, so the fallback for frame type 5 at the end does not apply to these
        // ratio types.
        return DBL_MAX;
    } else if (m_PacketPeriodType < 4) {
        // The kept close belongs to the day of the newest bar. It also remains the answer if the
        // daily store is missing or has no row for the bar's day.
        result = m_PrevClose;
        const CPacketMemory* daily = m_PacketMemory[6];
        if (daily && daily->GetPacketSize() > 0 && at >= 0) {
            const int barDay = DayOf(packet->GetValue(PDT_DATETIME, at));
            if (DayOf(packet->GetValue(PDT_DATETIME, lastRecord)) != barDay) {
                for (int d = 0; d < daily->GetPacketSize(); ++d)
                    if (DayOf(daily->GetValue(PDT_DATETIME, d)) == barDay) {
                        // A bar of an earlier day takes the close of the daily row before its own:
                        // with rows for days 1, 2 and 3, a bar of day 2 gets the close of day 1.
                        // Row 0 has no predecessor and gives its own close.
                        result = d == 0 ? daily->GetValue(PDT_CLOSE, 0) : daily->GetValue(PDT_CLOSE, d - 1);
                        break;
                    }
            }
        }
    } else if (m_PriceKind == 17) {
        result = closeBefore(lastRecord);
    } else if (m_FormNightMarket || (m_ChartFrameType == 0 && IsCMEDUVScreen(m_ChartScreenNumber))) {
        // The test is on the end of the view and not on the requested bar: while the view reaches
        // the newest record, all its bars are measured against the kept close.
        result = endIndex == lastRecord ? m_PrevClose : closeBefore(at);
    } else if (m_PacketPeriodType == 4 || endIndex != lastRecord) {
        // Period type 4 uses the bar before in any view; longer ones do so only when the view has
        // been moved away from the newest record.
        result = closeBefore(at);
    } else {
        result = m_PrevClose;
    }
    // Frame type 5 falls back to the kept close, for example on the first bar, where closeBefore
    // finds nothing.
    if (m_ChartFrameType == 5 && !HasValue(result))
        return m_PrevClose;
    return result;
}

// Index -1 means the last bar and -2 the one before it; other values are positions. Types 4 and 5
// are averages, and they give DBL_MAX if one of their prices is missing: a high of 12 and a low of
// 8 give 10.
double CBasicBlock::GetFMEventPriceValue(ENLogicVarPriceType type, int index) const
{
    const CPacketMemory* packet = m_PacketMemory[0];
    if (!packet)
        return DBL_MAX;
    const auto value = [&](ENPacketDataType column) {
        if (index == -1)
            return packet->GetLastValue(column);
        if (index == -2)
            return packet->GetLastPrevValue(column);
        return packet->GetValue(column, index);
    };
    switch (type) {
    case 0: return value(PDT_CLOSE);
    case 1: return value(PDT_OPEN);
    case 2: return value(PDT_HIGH);
    case 3: return value(PDT_LOW);
    case 4: {
        const double h = value(PDT_HIGH);
        const double l = value(PDT_LOW);
        return HasValue(h) && HasValue(l) ? (h + l) / 2 : DBL_MAX;
    }
    case 5: {
        const double c = value(PDT_CLOSE);
        const double h = value(PDT_HIGH);
        const double l = value(PDT_LOW);
        return HasValue(c) && HasValue(h) && HasValue(l) ? (c + h + l) / 3 : DBL_MAX;
    }
    default:
        return DBL_MAX;
    }
}

// With scale type 8 the user's own value is returned, unless raw is nonzero. A missing last value
// becomes 1.0, which changes nothing when used as a factor.
double CBasicBlock::GetCurrencyLastValue(int raw) const
{
    if (m_CurrencyScaleType == 8 && raw == 0)
        return m_UserCurrencyValue;
    return HasValue(m_CurrencyLastValue) ? m_CurrencyLastValue : 1.0;
}

// Gives 0.0 when the block does not exist, so a caller that divides by the step has to test it
// first.
double CBasicBlock::Get1StepYValue(int block) const
{
    if (m_AnalysisChart) {
        const CCalcBlock* special = GetCalcBlock(block);
        return special ? special->Get1PixelValue() : 0.0;
    }
    // The block's value of one pixel from its first object's range: the value kept by a block
    // drag is set only while a block is dragged.
    const CDrawBlock* target = GetDrawBlock(block);
    return target ? target->Get1StepYValue() : 0.0;
}

double CBasicBlock::GetBasePrevLastClose() const
{
    if (m_AnalysisChart)
        return m_CalcBlocks[0] ? m_CalcBlocks[0]->GetBasePrevLastClose() : DBL_MAX;
    const CDrawBlock* price = GetPriceChtBlock(0);
    return price ? price->GetBasePrevLastClose() : DBL_MAX;
}

// The value is kept in a different member for each chart kind: the label value of calc block 0 on
// an analysis chart, the price block's own member otherwise. Without that block the call does
// nothing.
void CBasicBlock::SetBasePrevLastClose(double close)
{
    if (m_AnalysisChart) {
        if (m_CalcBlocks[0])
            m_CalcBlocks[0]->m_dLabelValue = close;
        return;
    }
    if (CDrawBlock* price = GetPriceChtBlock(0))
        price->m_dBasePrevLastClose = close;
}

// An analysis chart answers from calc block 0 whatever block is asked for. The default is 1.0, not
// DBL_MAX, so HasValue cannot tell that the block was missing.
double CBasicBlock::GetFirstFloatingValue(int block) const
{
    if (m_AnalysisChart)
        return m_CalcBlocks[0] ? m_CalcBlocks[0]->GetFirstFloatingValue() : 1.0;
    const CDrawBlock* target = GetDrawBlock(block);
    return target ? target->GetFirstFloatingValue() : 1.0;
}

// The three outputs are left untouched if there is no block, so the caller must set them
// beforehand.
void CBasicBlock::GetYLastDataInfo(int& value, int& percent, int& change) const
{
    if (m_AnalysisChart) {
        if (m_CalcBlocks[0])
            m_CalcBlocks[0]->GetYLastDataInfo(value, percent, change);
        return;
    }
    if (const CDrawBlock* price = GetPriceChtBlock(0))
        price->GetYLastDataInfo(value, percent, change);
}

tagSIRegionData CBasicBlock::GetSIRegionData() const
{
    return GetSIRegionData(m_StartIndex, m_EndIndex);
}

// Writes the region out as text, one string for each column with a colon after each value. The
// bounds may come in either order, but if one is negative or beyond the store, the record comes
// back as it was created.
tagSIRegionData CBasicBlock::GetSIRegionData(int from, int to) const
{
    tagSIRegionData data;
    const CPacketMemory* packet = m_PacketMemory[0];
    if (!packet || from < 0 || to < 0 || std::max(from, to) >= packet->GetPacketSize())
        return data;
    const int first = std::min(from, to);
    // At most 200 bars are written: a region from 0 to 500 stops at bar 199. dEndX below is the
    // date of that last written bar, not of the bound asked for.
    const int last = std::min(std::max(from, to), first + 199);
    QString texts[6];
    static constexpr ENPacketDataType kColumns[5] = {PDT_OPEN, PDT_HIGH, PDT_LOW, PDT_CLOSE, PDT_VOLUME};
    for (int i = first; i <= last; ++i) {
        texts[0] += QString::asprintf("%.f:", packet->GetValue(PDT_DATETIME, i));
        for (int c = 0; c < 5; ++c)
            texts[c + 1] += GetYPacketStringOfFormat(packet->GetValue(kColumns[c], i), m_PacketFloatingPoint, 0) + u':';
    }
    data.dStartX = packet->GetValue(PDT_DATETIME, first);
    data.dEndX = packet->GetValue(PDT_DATETIME, last);
    data.strTexts[0] = m_BaseCode;
    // Text 0 is the code, so the columns move up by one: dates in 1, then open, high, low, close
    // and volume in 2 to 6.
    for (int t = 0; t < 6; ++t)
        data.strTexts[t + 1] = texts[t];
    return data;
}

// Returns the height of the region, highest high minus lowest low, and both bounds through the
// references. The block only has to exist, since the prices come from the main bars. On an early
// failure max and min hold their start markers, not prices.
double CBasicBlock::GetRegionMaxMinValue(int block, int from, int to, double& max, double& min) const
{
    max = CHART_UNSET_MAXIMUM;
    min = DBL_MAX;
    const CPacketMemory* packet = m_PacketMemory[0];
    if (!GetDrawBlock(block) || !packet || from < 0 || to < 0 || m_EndIndex < m_StartIndex || m_StartIndex < 0)
        return DBL_MAX;
    // A bound beyond the store is cut off here, whereas GetSIRegionData refuses it.
    for (int i = std::min(from, to); i <= std::max(from, to) && i < packet->GetPacketSize(); ++i) {
        const double high = packet->GetValue(PDT_HIGH, i);
        const double low = packet->GetValue(PDT_LOW, i);
        // Missing prices are left out, because a DBL_MAX among the highs would win the comparison.
        if (HasValue(high))
            max = std::max(max, high);
        if (HasValue(low))
            min = std::min(min, low);
    }
    if (max == CHART_UNSET_MAXIMUM || !HasValue(min))
        return DBL_MAX;
    return max - min;
}

COLORREF CBasicBlock::GetPriceCandleColor(const QString& name, int last) const
{
    const CPacketMemory* packet = m_PacketMemory[0];
    const int index = last == 1 && packet ? packet->GetPacketSize() - 1 : m_EndIndex;
    return GetPriceCandlePosColor(name, index);
}

// Compares the bar's close with its reference price and gives the rising or falling colour of the
// price object. The block's text colour is the neutral answer for an analysis chart, missing data
// or equal prices. A negative index means the newest bar.
COLORREF CBasicBlock::GetPriceCandlePosColor(const QString& name, int index) const
{
    const CDrawBlock* price = GetPriceChtBlock(0);
    const CPacketMemory* packet = m_PacketMemory[0];
    if (m_AnalysisChart || !price || !packet)
        return m_BlockTextColor;
    if (index < 0)
        index = packet->GetPacketSize() - 1;
    double close = packet->GetValue(PDT_CLOSE, index);
    double reference = GetPrevCloseValue(index);
    // With price kind 3, any name other than this literal refers to a compared object. Close and
    // reference then both come from that object, so that two different series are never set
    // against each other.
    if (price->m_nPriceKind == 3 && name != QStringLiteral("기준종목")) {
        int block = -1;
        int object = -1;
        const CObjectIndex* compared = FindFmChartObj(name, block, object) == OBJECT_KIND_COMPARE
                                           ? m_DrawBlocks.at(block)->GetIndexObject(object)
                                           : nullptr;
        close = compared && compared->GetObjElementCount() > 0 ? compared->GetObjLogicData(0, PDT_CLOSE, index) : DBL_MAX;
        reference = compared ? compared->GetObjCompPrevClose(ENPacketPeriodType(m_PacketPeriodType), index, m_YLastRatioType)
                             : DBL_MAX;
    }
    if (!HasValue(close) || !HasValue(reference) || close == reference)
        return m_BlockTextColor;
    const CObjectIndex* priceObject = price->GetPriceObject();
    const CObjectElement* pen = priceObject ? priceObject->GetObjElement(0) : nullptr;
    // Without a pen the colours are fixed. A COLORREF keeps red in its lowest byte, so 0x0000FF is
    // red for a rise and 0xFF0000 is blue for a fall.
    if (close > reference)
        return pen ? pen->GetUpOutSideColor() : 0x0000FF;
    return pen ? pen->GetDnOutSideColor() : 0xFF0000;
}
