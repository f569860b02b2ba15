// The bar step of a real-time record: the newest bar of the series it feeds is updated or
// a new bar is appended (the oldest shifted out when the series is full). One-tick charts
// make a bar of every tick, multi-tick charts count ticks, second to hour charts ask the
// frame clock, day and longer charts compare day keys, weeks and months.

#include "ChartWnd.h"
#include "ChartWndRealTick.h"

#include "ChartPaint/BasicBlock.h"

#include "ChartKernel/MarketCodes.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartKernel/TimeValues.h"

#include <algorithm>
#include <cmath>

namespace {


// These names are lookup keys for FindFmChartObj, so they have to match the objects' names
// exactly. When a lookup finds nothing, the feeding step is simply skipped.
const QString kTradesPerBar = QStringLiteral("체결분석_분봉체결건수");
const QString kVolumePerBar = QStringLiteral("체결분석_분봉평균체결량");
const QString kTradesPerDay = QStringLiteral("체결분석_일별체결건수");

// DBL_MAX stands for "no value" throughout. The exact comparison works because the marker is
// assigned and not computed, and 0 remains a real value.
bool Empty(double v)
{
    return v == DBL_MAX;
}

} // namespace

// The tick is passed on as non-const because the intraday step may set bOwnBar to -1, which tells
// RealRecordRefresh that the frame clock has already drawn this record.
void CChartWnd::RealBarStep(int market, RealTick& tick, RealBatchMarks& marks, int count)
{
    if (!tick.bMain)
        RealObjectBar(market, tick, marks, count);
    else if (m_nPeriodType < 4)
        RealMainBarIntraday(market, tick, marks, count);
    else
        RealMainBarDaily(market, tick, marks);
}

// Returns 1 when the oldest bar was dropped. The caller hands that result to RealBarSideSeries, so
// that the side series drop their oldest value too and stay level with the main one. With a
// maximum of 500, a series of 499 grows and a series of 500 shifts.
int CChartWnd::RealAppendMain(const tagPacketCoreData& bar)
{
    const int shift = m_nMaxPacketCount <= MainRecordCount() ? 1 : 0;
    if (shift) {
        m_pBasicBlock->AddShiftPacket(0, bar);
        // Dropping the oldest bar moves the remaining bars one place down, so the stored x indexes
        // have to move with them.
        m_pBasicBlock->MoveAllANALXIndex(0, 1);
    } else {
        m_pBasicBlock->AddPacket(0, bar);
    }
    return shift;
}

// The amount series and, on domestic futures and options, the open-interest series follow
// the main series: a value appended (with the same shift) or the bar at index updated.
void CChartWnd::RealBarSideSeries(int market, const RealTick& tick, int append, int shift, int index)
{
    // FX records leave both side series untouched, whether a bar was appended or updated.
    if (market == kRealFXMarket)
        return;
    const bool futuresOptions = IsF_O_DomesticMarket(market, 0, 0, 0);
    if (append) {
        auto add = [&](ENPacketMemoryType kind, double value) {
            if (shift)
                m_pBasicBlock->AddShiftPacket(kind, PDT_CLOSE, value);
            else
                m_pBasicBlock->AddPacket(kind, PDT_CLOSE, value, 1);
        };
        if (futuresOptions)
            add(2, tick.dOpenInt);
        add(1, tick.dTradeAmount);
        return;
    }
    if (futuresOptions)
        m_pBasicBlock->UpdatePacket(2, ENPacketDataType(GetOptionPacketIndex(QStringLiteral("미결제약정"))), tick.dOpenInt,
                                    index);
    // On an industry market the record's amount replaces the stored one; elsewhere it is added to
    // the bar's sum. An amount of 300 arriving on a bar holding 1000 gives 300 in the first case
    // and 1300 in the second.
    if (IsIndustryMarket(market))
        m_pBasicBlock->UpdatePacket(1, PDT_CLOSE, tick.dTradeAmount, index);
    else
        m_pBasicBlock->UpdateSumPacket(1, PDT_CLOSE, tick.dTradeAmount, index);
}

namespace {

// High and low of a record joining the newest bar B, and its close on FX charts.
struct JoinValues {
    // A high or low left at DBL_MAX tells the caller to use the tick's close. The daily step also
    // takes its close from here, while the intraday step writes the tick's own close.
    double high = DBL_MAX, low = DBL_MAX, close = DBL_MAX;
};

JoinValues JoinedValues(const tagPacketCoreData& b, const RealTick& tick, int market, int fxType, bool dayWithRecords,
                        bool fillEmpty)
{
    JoinValues v;
    v.close = tick.dClose;
    // Type 1 follows the buy price and type 2 the sell price. A bar without values starts its high
    // at the buy price and its low at the sell price. FX charts of another type fall through to
    // the general rules below.
    if (market == kRealFXMarket && (fxType == 1 || fxType == 2)) {
        const double price = fxType == 1 ? tick.dBuy : tick.dSell;
        v.close = price;
        v.high = fxType == 1 ? (b.dHigh == 0 || Empty(b.dHigh) ? tick.dBuy : std::max(b.dHigh, price))
                             : (Empty(b.dHigh) ? tick.dBuy : std::max(b.dHigh, price));
        v.low = Empty(b.dLow) ? tick.dSell : std::min(b.dLow, price);
        return v;
    }
    // The record carries the day's own high and low, so they replace the bar's instead of
    // extending them: a bar high of 105 becomes 103 if the record says 103.
    if (dayWithRecords) {
        v.high = tick.dHighDay;
        v.low = tick.dLowDay;
        return v;
    }
    // The empty test must come first, since the maximum of DBL_MAX and a price would stay DBL_MAX.
    // A bar of 105 and 100 joined by a close of 106 becomes 106 and 100. An empty side ends as the
    // tick's close either way, because the callers replace DBL_MAX with it.
    v.high = Empty(b.dHigh) ? (fillEmpty ? tick.dClose : DBL_MAX) : std::max(b.dHigh, tick.dClose);
    v.low = Empty(b.dLow) ? (fillEmpty ? tick.dClose : DBL_MAX) : std::min(b.dLow, tick.dClose);
    return v;
}

} // namespace

// High and low come from the caller, who worked them out from the bar as it stood before this
// update. The open is left alone, as the bar's first tick has set it.
void CChartWnd::RealJoinNewestBar(int market, const RealTick& tick, RealBatchMarks& marks, double high, double low)
{
    CBasicBlock* pane = m_pBasicBlock;
    pane->UpdatePacket(0, PDT_CLOSE, tick.dClose, -1);
    pane->UpdatePacket(0, PDT_HIGH, Empty(high) ? tick.dClose : high, -1);
    pane->UpdatePacket(0, PDT_LOW, Empty(low) ? tick.dClose : low, -1);
    if (market != kRealFXMarket) {
        pane->UpdateSumPacket(0, PDT_VOLUME, tick.dTickVolume, -1);
        RealBarSideSeries(market, tick, 0, 0, -1);
    }
    const int ticksPerBar = m_arPeriodValue[0];
    if (m_nPeriodType == 0 && ticksPerBar > 1) {
        // The tick that opens a bar leaves the counter at 1 and each joining tick adds one. With
        // three ticks per bar it runs 1, 2, then 3 wraps to 0, and 0 makes the next tick open a
        // new bar.
        if (++m_nTickUnit >= ticksPerBar)
            m_nTickUnit = 0;
    }
    const CPacketMemory* main = pane->GetPacket(0);
    // Read back only after the updates above, so that the calculation sees the bar with this
    // tick's price and volume in it.
    const tagPacketCoreData bar = main ? main->GetLastBasic() : tagPacketCoreData();
    if (pane->IsAnalysisChart()) {
        // Type 1 reports a changed newest bar, type 2 an appended one. A result of 1 sets
        // bNewBarCalc, on which RealRecordRefresh reloads the view of an analysis chart and picks
        // the draw type for a new bar.
        if (pane->CalculateNPReal(ENDataParsingType(1), bar, marks.bSamePrice) == 1)
            marks.bNewBarCalc = 1;
    } else if (pane->GetCalcPriceKind() != -1) {
        pane->CalculateNPReal(ENDataParsingType(1), bar, 0);
    }
    if (marks.bOpenInterestFrame && marks.oiIndex1 >= 0 && marks.oiIndex2 >= 0) {
        pane->UpdateObjPacketData(marks.oiIndex1, marks.oiIndex2, PDT_DATETIME, tick.dtBar, -1);
        pane->UpdateObjPacketData(marks.oiIndex1, marks.oiIndex2, PDT_CLOSE, tick.dPrice / tick.dScale, -1);
    }
}

void CChartWnd::RealMainBarIntraday(int market, RealTick& tick, RealBatchMarks& marks, int count)
{
    CBasicBlock* pane = m_pBasicBlock;
    const CPacketMemory* main = pane->GetPacket(0);
    // A copy taken before anything is written: the joined high and low and the new-day test below
    // rely on the bar as it was before this tick.
    const tagPacketCoreData newest = main && MainRecordCount() > 0 ? main->GetLastBasic() : tagPacketCoreData();
    const int fxType = int(pane->GetFXBuySellType());
    const int ticksPerBar = m_arPeriodValue[0];
    const bool tickChart = m_nPeriodType == 0;
    // m_dLastRealPrice still holds the previous trade's price here, as RealRecordRefresh stores
    // the new one after this step. In a batch the mark stays 0, so no tick is treated as a repeat.
    marks.bSamePrice = count == 1 && tick.dClose == m_dLastRealPrice ? 1 : 0;
    const bool fedAnalysis = !pane->IsAnalysisChart() && m_nFrameType == 0 && m_nPeriodType != 0
                             && (IsStockCodeMarket(market) || IsF_O_DomesticMarket(market, 1, 1, 1));
    const JoinValues join = JoinedValues(newest, tick, market, fxType, false, m_strChtTRNumber == u"5311");
    auto newDay = [&] {
        // Set when the newest bar belongs to another day and the tick to today. RealRecordRefresh
        // then recalculates the pivot and demark lines, which a mere price change does not need.
        if (!Empty(newest.dDateTime) && GetYearMonthDay(newest.dDateTime) != m_nTodayDate
            && GetYearMonthDay(tick.dtBar) == m_nTodayDate)
            marks.bNewDayBar = 1;
    };

    if (tickChart && ticksPerBar <= 1) {
        // Every tick is a bar.
        tagPacketCoreData bar;
        bar.dDateTime = tick.dtBar;
        bar.dOpen = bar.dHigh = bar.dLow = bar.dClose = tick.dClose;
        if (market == kRealFXMarket) {
            bar.dHigh = tick.dBuy;
            bar.dLow = tick.dSell;
            // The pane's one-tick setting takes precedence and the chart's buy/sell type applies
            // when it is 0. Side 2 uses the sell price, side 1 the buy price, anything else the
            // close.
            const int side = int(pane->Get1TickBSImpType()) ? int(pane->Get1TickBSImpType()) : fxType;
            bar.dOpen = bar.dClose = side == 2 ? tick.dSell : side == 1 ? tick.dBuy : tick.dClose;
        }
        bar.dVolume = tick.dTickVolume;
        bar.dExtra = 1.0;
        newDay();
        // Taken before the append, which changes the record count. RealAppendMain reaches the same
        // answer by itself, but the compare branch and the side series need it here.
        const int shift = m_nMaxPacketCount <= MainRecordCount() ? 1 : 0;
        if (pane->GetObjPriceType() == kRealComparePriceKind && pane->GetCompareObjCount(0) > 0) {
            pane->AddTickCOMARKETPacket(tick.objIndex1, tick.objIndex2, 0, bar, 1, shift);
            // Marker 1000 makes FinishRealBatch lengthen the program-trading series and also
            // forces a draw when no redraw was counted. Marker 2000 does only the first.
            marks.nMarker = 1000;
        } else {
            RealAppendMain(bar);
            if (IsF_O_DomesticMarket(market, 0, 0, 0))
                marks.nMarker = 2000;
        }
        marks.bAppended = 1;
        marks.bShifted = shift;
        if (!pane->IsAnalysisChart())
            RealBarSideSeries(market, tick, 1, shift, -1);
        int result = 0;
        if (pane->GetCalcPriceKind() == -1 && pane->IsAnalysisChart())
            result = pane->CalculateNPReal(ENDataParsingType(2), bar, marks.bSamePrice);
        else if (pane->GetCalcPriceKind() != -1)
            result = pane->CalculateNPReal(ENDataParsingType(2), tick.dtBar, tick.dClose, tick.dTickVolume);
        if (result == 1)
            marks.bNewBarCalc = 1;
        return;
    }

    // This test follows the one-tick case, so a one-tick chart still makes a bar of such a record.
    // On the other charts the record returns before the tick counter and the frame clock, so it
    // neither opens a bar nor counts towards one.
    if (tick.nRealFlag == 10) {
        // Before the open only the newest bar's volume, open interest and amount move.
        pane->UpdateSumPacket(0, PDT_VOLUME, tick.dTickVolume, -1);
        RealBarSideSeries(market, tick, 0, 0, -1);
        return;
    }

    if (tickChart) {
        // Zero means the previous bar has its full number of ticks.
        if (m_nTickUnit == 0) {
            tagPacketCoreData bar;
            bar.dDateTime = tick.dtBar;
            bar.dOpen = bar.dHigh = bar.dLow = bar.dClose = tick.dClose;
            bar.dVolume = tick.dTickVolume;
            bar.dExtra = 1.0;
            newDay();
            const int shift = RealAppendMain(bar);
            RealBarSideSeries(market, tick, 1, shift, -1);
            marks.bShifted = shift;
            if (pane->IsAnalysisChart() || pane->GetCalcPriceKind() != -1) {
                const int result = pane->CalculateNPReal(ENDataParsingType(2), tick.dtBar, tick.dClose, tick.dTickVolume);
                if (pane->IsAnalysisChart() && result == 1)
                    marks.bNewBarCalc = 1;
            }
            ++m_nTickUnit;
            // An analysis chart does not count as appended here: only its calculation knows
            // whether the tick produced a new element, and it says so through bNewBarCalc.
            if (!pane->IsAnalysisChart())
                marks.bAppended = 1;
            return;
        }
        RealJoinNewestBar(market, tick, marks, join.high, join.low);
        return;
    }

    // Second, minute and hour bars open on the frame clock.
    const int opened = MakeRealTimerData(tick.dtBar, tick.dClose, tick.dOpenInt, tick.dTradeAmount, tick.dTickVolume,
                                         0, market);
    int block = -1, object = -1;
    // With -1 the tick belongs to the newest bar and is joined further down. Any other result
    // means the frame clock has dealt with the bar, and 100 leaves its price columns to be written
    // here.
    if (opened != -1) {
        // A new bar's values are replaced, not added to, so that they start afresh. Trades of 5, 3
        // and 2 give a count of 1, 2, 3 and a volume of 5, 8, 10, the later ones added after the
        // join below.
        if (fedAnalysis) {
            if (pane->FindFmChartObj(kTradesPerBar, block, object) != -1 && block >= 0 && object >= 0)
                pane->UpdateObjPacketData(block, object, PDT_CLOSE, 1.0, -1);
            if (pane->FindFmChartObj(kVolumePerBar, block, object) != -1 && block >= 0 && object >= 0)
                pane->UpdateObjPacketData(block, object, PDT_CLOSE, tick.dTickVolume, -1);
        }
        if (opened == 100) {
            pane->UpdatePacket(0, PDT_CLOSE, tick.dClose, -1);
            pane->UpdatePacket(0, PDT_HIGH, Empty(join.high) ? tick.dClose : join.high, -1);
            pane->UpdatePacket(0, PDT_LOW, Empty(join.low) ? tick.dClose : join.low, -1);
        }
        // Both prices must be stored here, because RealRecordRefresh returns early for a record
        // marked -1 and would leave the previous trade's price in place.
        m_dLastRealPrice = tick.dClose;
        m_dLastEventPrice = tick.dClose;
        // The timer bar recalculated and drew the chart: nothing is left for this record.
        tick.bOwnBar = -1;
        return;
    }
    RealJoinNewestBar(market, tick, marks, join.high, join.low);
    if (fedAnalysis) {
        if (pane->FindFmChartObj(kTradesPerBar, block, object) != -1 && block >= 0 && object >= 0)
            pane->UpdateAddObjPacketData(block, object, PDT_CLOSE, 1.0, -1);
        if (pane->FindFmChartObj(kVolumePerBar, block, object) != -1 && block >= 0 && object >= 0)
            pane->UpdateAddObjPacketData(block, object, PDT_CLOSE, tick.dTickVolume, -1);
    }
}

void CChartWnd::RealMainBarDaily(int market, RealTick& tick, RealBatchMarks& marks)
{
    CBasicBlock* pane = m_pBasicBlock;
    CPacketMemory* main = pane->GetPacket(0);
    const int total = MainRecordCount();
    const tagPacketCoreData newest = main && total > 0 ? main->GetLastBasic() : tagPacketCoreData();
    // A 14-digit date-time loses its six time digits and keeps the day; a shorter value is already
    // a day key. Without this, two trades of one day would have different keys and the later one
    // would open a bar.
    const double key = tick.dtBar >= 10000000000000.0 ? std::floor(tick.dtBar / 1000000) : tick.dtBar;
    const double previous = m_dLastBarTime;
    // These two let a later day join the bar of its week or month although its key is larger.
    // Without records there is no bar to compare with, hence the test on total.
    const bool sameWeek = m_nPeriodType == 5 && total > 0 && GetWeekOfYear(newest.dDateTime) == GetWeekOfYear(key);
    const bool sameMonth = m_nPeriodType >= 6 && total > 0 && GetMonth(newest.dDateTime) == GetMonth(key);
    const bool analysis = pane->IsAnalysisChart();
    // A cycle chart is an analysis chart that still keeps volume and side series like a time
    // chart, and that overwrites its newest record where other charts append.
    const bool cycle = analysis && pane->GetObjPriceType() == kRealCyclePriceKind;
    const JoinValues join = JoinedValues(newest, tick, market, int(pane->GetFXBuySellType()),
                                         m_nPeriodType == 4 && total > 0, m_strChtTRNumber == u"5311");
    const double high = Empty(join.high) ? tick.dClose : join.high;
    const double low = Empty(join.low) ? tick.dClose : join.low;
    const bool futuresOptions = IsF_O_DomesticMarket(market, 0, 0, 0);
    const bool fedDaily = !analysis && m_nFrameType == 0
                          && (IsStockCodeMarket(market) || IsF_O_DomesticMarket(market, 1, 1, 1));

    // The record joins when its key is not newer, when no bar time is known yet, or when week or
    // month match. After key 10, another 10 joins; 11 opens a bar on a day chart but joins on a
    // week chart within the same week.
    if (total > 0 && (key <= previous || Empty(previous) || sameWeek || sameMonth)) {
        // When m_nEmptyChartKind is 1, the target is the last bar that has a close, which need not
        // be the last in the series. Otherwise -1 addresses the newest bar.
        const int index = m_nEmptyChartKind == 1 && main ? main->GetLastAvailIndex(PDT_CLOSE) : -1;
        if (key != previous) {
            m_dLastBarTime = key;
            // A week or month bar keeps its date while m_dLastBarTime moves on to the latest day.
            if (!sameWeek && !sameMonth)
                pane->UpdatePacket(0, PDT_DATETIME, key, index);
        }
        if (tick.nRealFlag == 10) {
            pane->UpdatePacket(0, PDT_VOLUME, tick.dDayVolume, index);
            RealBarSideSeries(market, tick, 0, 0, index);
            return;
        }
        // A day bar takes the day's open from each record. A longer bar takes it only while its
        // volume is 0, so that the second day of a week does not overwrite the first day's open.
        if (m_nPeriodType == 4)
            pane->UpdatePacket(0, PDT_OPEN, tick.dOpenDay, index);
        else if (newest.dVolume == 0)
            pane->UpdatePacket(0, PDT_OPEN, tick.dOpenDay, index);
        pane->UpdatePacket(0, PDT_HIGH, high, index);
        pane->UpdatePacket(0, PDT_LOW, low, index);
        pane->UpdatePacket(0, PDT_CLOSE, join.close, index);
        if (!analysis || cycle) {
            int block = -1, object = -1;
            if (fedDaily && pane->FindFmChartObj(kTradesPerDay, block, object) != -1 && block >= 0 && object >= 0)
                pane->UpdateAddObjPacketData(block, object, PDT_CLOSE, 1.0, -1);
            if (market != kRealFXMarket) {
                // The day's volume is a running total and replaces the stored one; a longer bar
                // adds just the trade. A trade of 20 takes a day bar from 1000 to 1020 by the
                // record's own total, and a week bar from 5000 to 5020 by addition.
                if (m_nPeriodType == 4)
                    pane->UpdatePacket(0, PDT_VOLUME, tick.dDayVolume, index);
                else
                    pane->UpdateSumPacket(0, PDT_VOLUME, tick.dTickVolume, index);
                RealBarSideSeries(market, tick, 0, 0, index);
            }
        }
        // A special chart follows the updated bar as the intraday charts' do.
        if (pane->GetCalcPriceKind() != -1 || analysis) {
            // Fetched again after the updates, so that the volume passed on includes this record.
            const CPacketMemory* updated = pane->GetPacket(0);
            const double volume = updated ? updated->GetLastValue(PDT_VOLUME) : tick.dTickVolume;
            const int result = pane->CalculateNPReal(ENDataParsingType(1), key, join.close, volume);
            if (analysis && result == 1)
                marks.bNewBarCalc = 1;
        }
    } else {
        marks.bNewBarCalc = 1;
        if (futuresOptions)
            marks.nMarker = 1000;
        tagPacketCoreData bar;
        bar.dDateTime = key;
        // The bar opens at the trade's price. On a day chart the next record replaces it with the
        // day's open in the branch above.
        bar.dOpen = tick.dClose;
        bar.dHigh = high;
        bar.dLow = low;
        bar.dClose = tick.dClose;
        bar.dVolume = m_nPeriodType == 4 ? tick.dDayVolume : tick.dTickVolume;
        bar.dExtra = 1.0;
        const int shift = m_nMaxPacketCount <= total ? 1 : 0;
        if (cycle) {
            // The record count does not change here, so neither the appended nor the shifted mark
            // is set.
            pane->UpdatePacket(0, bar, -1);
            RealBarSideSeries(market, tick, 0, 0, -1);
        } else {
            if (!analysis) {
                int block = -1, object = -1;
                // The news object receives an empty entry with the same shift as the main series,
                // so that its entries stay level with the bars.
                if (pane->FindNewsObj(block, object) != -1 && block >= 0 && object >= 0)
                    pane->AddNewsEmptyData(block, object, 0, shift);
            }
            RealAppendMain(bar);
            RealBarSideSeries(market, tick, 1, shift, -1);
            marks.bShifted = shift;
            marks.bAppended = 1;
        }
        if (pane->GetCalcPriceKind() != -1 || analysis) {
            const int result = pane->CalculateNPReal(ENDataParsingType(2), key, tick.dClose, bar.dVolume);
            if (analysis && result == 1)
                marks.bNewBarCalc = 1;
        }
        // Without this the next trade of the same day would again look newer than the last bar and
        // open another one on a day chart.
        m_dLastBarTime = key;
    }
    if (marks.bOpenInterestFrame && marks.oiIndex1 >= 0 && marks.oiIndex2 >= 0)
        pane->UpdateObjPacketData(marks.oiIndex1, marks.oiIndex2, PDT_CLOSE, tick.dPrice / tick.dScale, -1);
}

void CChartWnd::RealObjectBar(int market, RealTick& tick, RealBatchMarks& marks, int count)
{
    CBasicBlock* pane = m_pBasicBlock;
    const int b = tick.objIndex1, o = tick.objIndex2;
    // The main series' length decides, not the object's own, so the object starts to shift when
    // the main series is full.
    const int shift = m_nMaxPacketCount <= MainRecordCount() ? 1 : 0;
    const bool dailyPeriod = m_nPeriodType >= 4;
    tagPacketCoreData bar;
    bar.dDateTime = dailyPeriod ? std::floor(tick.dtBar >= 10000000000000.0 ? tick.dtBar / 1000000 : tick.dtBar)
                                : tick.dtBar;
    bar.dOpen = bar.dHigh = bar.dLow = bar.dClose = tick.dClose;
    bar.dVolume = tick.dTickVolume;
    bar.dExtra = 1.0;
    auto append = [&] {
        if (shift)
            pane->AddShiftObjPacketData(b, o, bar);
        else
            pane->AddObjPacketData(b, o, bar);
        marks.bAppended = 1;
        marks.bShifted = shift;
    };

    if (m_nPeriodType == 0 && m_arPeriodValue[0] <= 1) {
        if (tick.objKind == 3 && pane->GetObjPriceType() == kRealComparePriceKind) {
            // For a record of a compared item, bNewBarCalc is what lets RealRecordRefresh go on;
            // without it the refresh ends early for anything but the main item.
            if (pane->AddTickCOMARKETPacket(b, o, 0, bar, 0, shift) == 1)
                marks.bNewBarCalc = 1;
            marks.bAppended = 1;
            marks.bShifted = shift;
        } else {
            append();
        }
        return;
    }
    if (dailyPeriod) {
        // In a batch the stored date is not asked for, so its records update the newest value and
        // append nothing. A single record appends when the object has a date and it differs from
        // the record's.
        const double newest = count > 1 ? DBL_MAX : pane->GetObjPacketData(b, o, PDT_DATETIME, -1);
        if (!Empty(newest) && newest != bar.dDateTime) {
            append();
        } else {
            pane->UpdateObjPacketData(b, o, PDT_CLOSE, tick.dClose, -1);
            marks.bAppended = 0;
        }
        return;
    }
    if (m_nPeriodType >= 1 && !pane->IsAnalysisChart()) {
        const int subMarket = tick.objKind == 3 ? pane->GetCompareSubMarket(b, o) : -1;
        if (MakeRealTimerObject(b, o, tick.dtBar, tick.dClose, tick.dTickVolume, tick.nRealFlag, subMarket) != -1) {
            // On a compare pane the main series' frame clock is run as well, with DBL_MAX for
            // price and volume because the main item has no trade here.
            if (m_nFrameType == 0 && pane->GetObjPriceType() == kRealComparePriceKind)
                MakeRealTimerData(tick.dtBar, DBL_MAX, 0.0, 0.0, DBL_MAX, 0, -1);
            return;
        }
    }
    // The tick joins the object's newest bar.
    const tagPacketCoreData last = pane->GetObjPacketBasic(b, o, -1);
    // A bar without volume has had no trade yet, so this price becomes its open, high, low and
    // close. Later ticks leave the open alone: a bar of 105 and 100 met by 99 keeps its high and
    // takes 99 as low.
    if (last.dVolume == 0 || Empty(last.dVolume)) {
        for (ENPacketDataType column : {PDT_OPEN, PDT_HIGH, PDT_LOW, PDT_CLOSE})
            pane->UpdateObjPacketData(b, o, column, tick.dClose, -1);
        pane->UpdateObjPacketData(b, o, PDT_VOLUME, tick.dTickVolume, -1);
    } else {
        pane->UpdateObjPacketData(b, o, PDT_CLOSE, tick.dClose, -1);
        pane->UpdateObjPacketData(b, o, PDT_HIGH, Empty(last.dHigh) ? tick.dClose : std::max(last.dHigh, tick.dClose), -1);
        pane->UpdateObjPacketData(b, o, PDT_LOW, Empty(last.dLow) ? tick.dClose : std::min(last.dLow, tick.dClose), -1);
        pane->UpdateAddObjPacketData(b, o, PDT_VOLUME, tick.dTickVolume, -1);
    }
    // The marks outlive a single record, so an append noted by an earlier one has to be cleared.
    marks.bAppended = 0;
}
