// The intake of a query answer: the host hands the records of one block newest first, the
// chart window puts them oldest first where the query type says, snapping the newest
// intraday bar onto its grid and noting the day boundaries on the way.

#include "ChartWnd.h"
#include "ChartWndAnswerKinds.h"

#include "ChartManager.h"

#include "ChartPaint/BasicBlock.h"

#include "ChartKernel/MarketCodes.h"
#include "ChartKernel/Packet.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartKernel/TimeValues.h"

namespace {

using chart_answer::HasVolume;
using chart_answer::IsContinuation;
using chart_answer::IsMainQuery;

// The answer types that store into an object found by code or name.
bool IsObjectQuery(int type)
{
    // Types 14, 15 and 20 carry older records for an object that already has data, so they go in
    // front of its series. The other types here fill it anew.
    switch (type) {
    case 2:
    case 14:
    case 3:
    case 15:
    case 6:
    case 18:
    case 19:
    case 20:
        return true;
    default:
        return false;
    }
}

// Used when derived and extra values are put in front of their series, where whole records are
// inserted. The other fields keep the record's defaults.
tagPacketCoreData CloseOnly(double value)
{
    tagPacketCoreData bar;
    bar.dClose = value;
    return bar;
}

} // namespace

// The casts from void pointers are not checked, so the caller must pass exactly these classes or
// null. Here more becomes the finish state and last the tick rest.
int CChartWnd::ReceiveQuery(const QString& code, const QString& name, const QString& realKey, int market, void* data,
                            void* series1, void* series2, void* series3, short kind, int more, int last)
{
    return ReceiveQuery(code, name, realKey, market, static_cast<CPacketMemory*>(data), static_cast<CPacket*>(series1),
                        static_cast<CPacket*>(series2), static_cast<CPacket*>(series3), int(kind), more, last);
}

// Takes one answer through its stages: prepare the target, move what is noted by row, store the
// records, then finish. It returns -1 without a pane or when the addressed object is not found,
// and otherwise a record count or the result of the special receiver. A finish of 0 marks the last
// block of an answer.
int CChartWnd::ReceiveQuery(const QString& code, const QString& name, const QString& realKey, int market,
                            CPacketMemory* records, CPacket* derived, CPacket* adjustKinds, CPacket* adjustRates,
                            int type, int finish, int tickRest)
{
    m_nTickAddIndex = 0;
    m_nTickUpdateIndex = 0;
    if (!m_pBasicBlock || !m_pBlockChain)
        return -1;
    tagQueryIntake intake;
    intake.type = type;
    intake.market = market;
    intake.code = code;
    intake.finish = finish;
    intake.tickRest = tickRest;
    if (IsMainQuery(type)) {
        ReceiveMainEntry(type, realKey);
    } else if (IsObjectQuery(type)) {
        // This call fills in the object's kind and indices and may turn the answer's type into 0.
        // From here on intake.type decides how the records are treated, while the argument keeps
        // the type the host sent.
        if (FindAnswerObject(type, code, name, realKey, intake) < 0)
            return -1;
    } else if (type == 4 || type == 5) {
        return ReceiveMarketData(market, records, type, finish == 0 ? 1 : 0);
    } else if (type == 24 || type == 25) {
        return ReceiveCurrencyRates(records, type, finish);
    }

    // A missing record block counts as an empty answer: the storing loop does not run, but the
    // finish still does.
    const int n = records ? qMax(0, records->GetPacketSize(PDT_CLOSE)) : 0;
    intake.taken = n;
    // Read after the entry step, which may have cleared the old data, and before anything is
    // stored, so it is the size the new records are added to.
    intake.existing = GetPacketTotSize();
    const bool main = IsMainQuery(intake.type);
    if (intake.type == 0)
        m_pBasicBlock->ClearAdjustPriceContent();
    else if (intake.type == 2)
        m_pBasicBlock->ClearAdjustPriceContent(intake.index1, intake.index2);
    // Older main records move what is noted by row (an object's records come after the main
    // series has moved).
    if (IsContinuation(intake.type)) {
        // These calls come before the storing, while the noted rows still match the old series.
        // With 100 records going in front, what was row 20 becomes row 120.
        m_pBasicBlock->AddContinueAdjustProceContent(n);
        if (m_bMatchGap && IsIntradayPeriod(m_nPeriodType))
            m_pBasicBlock->MatchGapDatas(0, 1, -1);
        m_pBasicBlock->AddContinueDateChangeInfo(n);
    }
    // The side series have their own store and finish, so they leave before the main walk.
    if (type == 9 || type == 10 || type == 21)
        return ReceiveSideSeries(records, type, finish);
    // Any other type is walked without a target: nothing is stored.
    if (!main && !IsObjectQuery(intake.type))
        return n;
    StoreAnswerRecords(records, derived, adjustKinds, adjustRates, intake);
    if (main)
        return FinishMainQuery(intake);
    return FinishObjectQuery(intake);
}

// The request record keeps whether the last answer was new (0) or older records (-1).
void CChartWnd::SetRequestContinueState(int state)
{
    m_CommRequest.nContinueState = state;
}

// Prepares the window for main records before they are counted or stored: the paint hold is
// lifted, the host is told and the real-time state is switched on if it was 0.
int CChartWnd::ReceiveMainEntry(int type, const QString& realKey)
{
    m_bHoldChartPaint = 0;
    SendHostEvent(9, LPARAM(type));
    if (m_nRealCommStatus == 0)
        SetRealCommStatus(1);
    SetRequestContinueState(type == -1 || type == -100 ? -1 : 0);
    // Types 0 and -100 replace the data, so the old blocks are cleared first. An empty chart has
    // nothing to clear and keeps its view settings.
    if ((type == 0 || type == -100) && GetPacketTotSize() > 0) {
        m_pBlockChain->ClearAllBlockData(1, 1, 3);
        m_pBasicBlock->SetPacketViewSize(m_nLastViewSize);
        // Only a positive size is remembered for the slot. Zero or a negative value still reaches
        // the pane, but does not overwrite the stored sizes.
        if (m_nLastViewSize > 0) {
            m_arViewSize[ViewSlot()] = m_nLastViewSize;
            m_arSavedViewSize[ViewSlot()] = m_nLastViewSize;
        }
    }
    m_strRealKey = realKey;
    return 1;
}

// Finds the object an answer belongs to and clears it if the answer starts anew. Types 2 and 14
// search by code, all others by name. On a miss it returns -1 before anything has been cleared.
int CChartWnd::FindAnswerObject(int type, const QString& code, const QString& name, const QString& realKey,
                                tagQueryIntake& intake)
{
    // These are references, so the indices found by either search land directly in the intake.
    int& index1 = intake.index1;
    int& index2 = intake.index2;
    if (type == 2 || type == 14) {
        // The pane's int narrows the search by the item's time series, which an answer does
        // not carry: a compared item is found by its code.
        intake.kind = m_pBasicBlock->FindChartObj(code, 0, index1, index2);
        if (intake.kind == -1 || index1 < 0 || index2 < 0)
            return -1;
        // Type 14 adds to the series that is already there, so neither its real-time key nor its
        // data may be touched.
        if (type == 2) {
            m_pBasicBlock->SetObjRealTRKey(index1, index2, realKey);
            m_pBasicBlock->ClearBlockData(-1, index1, index2, 0);
        }
        return 1;
    }
    intake.kind = m_pBasicBlock->FindFmChartObj(name, index1, index2);
    if (intake.kind == -1 || index1 < 0 || index2 < 0)
        return -1;
    // Types 18 and 19 start anew but keep the object's real-time key. Types 15 and 20 are
    // continuations and change nothing here.
    if (type == 18 || type == 19) {
        m_pBasicBlock->ClearBlockData(-1, index1, index2, 0);
    } else if (type != 15 && type != 20) {
        m_pBasicBlock->SetObjRealTRKey(index1, index2, realKey);
        if (intake.kind == OBJECT_KIND_PRICE)
            m_pBasicBlock->ClearAllMainData(-1);
        else
            m_pBasicBlock->ClearBlockData(-1, index1, index2, 0);
    }
    // A special frame's own item asked by name is its main series.
    if ((type == 3 || type == 6 || type == 15) && m_nFrameType == 2 && intake.kind == OBJECT_KIND_PRICE
        && name.compare(m_strItemName, Qt::CaseInsensitive) == 0) {
        // With type 0 the records are stored and finished as a new main answer, although the main
        // entry step was not run for them. The flag keeps the finish from requesting the market
        // objects by name again in response to this very answer.
        intake.type = 0;
        intake.byNameAsMain = 1;
    }
    return 1;
}

// Moves the newest bar's stamp onto the grid of second and minute charts; other periods return it
// unchanged. Stamps are numbers of the form YYYYMMDDhhmmss, so the seconds can be subtracted
// directly within a minute.
double CChartWnd::AlignNewestBar(double dateTime, int market)
{
    const int period = m_nPeriodType;
    const int unit = m_arPeriodValue[period];
    // The newest bar has not been stored yet when this runs, so the last row here is the bar
    // before it.
    const CPacketMemory* series = m_pBasicBlock->GetPacket(ENPacketMemoryType(0));
    const int count = series ? series->GetPacketSize() : 0;
    const int second = GetSecond(dateTime);
    if (period == PPT_SECOND) {
        if (second == 0 || second == 30)
            return dateTime;
        // The stamp drops to the half minute at or below it and is then stepped on by the unit:
        // 10:15:42 starts from 10:15:30, and 10:15:12 from 10:15:00.
        const double start = dateTime - second + (second > 30 ? 30 : 0);
        // Mode 1 keeps the seconds.
        return CalcNextDateTime(start, unit, 1);
    }
    if (period != PPT_MINUTE)
        return dateTime;
    if (unit == 1) {
        // A one-minute bar carries the end of its minute: 09:31:20 becomes 09:32:00. A stamp on
        // the full minute stays, and so does the very first bar of an empty series.
        if (count > 0 && second != 0)
            return CalcNextDateTime(dateTime - second, 60, PPT_MINUTE);
        return dateTime;
    }
    // A unit no bar grid can hold (the host's record gives it) leaves the stamp.
    if (unit < 1 || unit > 100000)
        return dateTime;
    // The range check above also bounds this product: 100000 minutes are 6000000 seconds, which
    // fits an int.
    const int unitSeconds = unit * 60;
    // The base is the last bar before this one, or the session's opening on a new day;
    // night and cross-border sessions run over the day's end and keep the last bar.
    const int windowMarket = m_strMarketCode.toInt();
    // Date 20240105 with an opening of 90000 gives 20240105090000.
    const double openBase = double(GetYearMonthDay(dateTime)) * 1000000.0 + m_dMarketOpenTime;
    double base = openBase;
    if (count > 0) {
        const double last = series->GetValue(PDT_DATETIME, count - 1);
        const int lastTime = GetTime(last);
        // For market 44 the last bar's own time decides: from 16:00:00 on, or up to and including
        // 07:00:00, counts as night. So 23:59:00 keeps the last bar as base, and 10:00:00 does so
        // only on the same day.
        const bool night = windowMarket == 44 ? (lastTime >= 160000 || lastTime <= 70000)
                                              : IsNightMarket(windowMarket, m_pBasicBlock->GetFormNightMarket(), 0);
        if (GetYearMonthDay(last) == GetYearMonthDay(dateTime) || night || IsHugangtongMarket(windowMarket, 1))
            base = last;
    }
    // If one step from the base lands exactly on the stamp, the bar is already on the grid: base
    // 09:30:00 with unit 5 and stamp 09:35:00. Otherwise the longer form searches the grid time
    // from the same base.
    const double next = CalcNextDateTime(base, unitSeconds, period);
    if (next == dateTime)
        return dateTime;
    const double start = CalcNextDateTime(base, dateTime, unitSeconds, period, market);
    // A time the calendar cannot hold keeps its stamp.
    return start == DBL_MAX ? dateTime : start;
}

// With a limit of 10000 and 9000 records held, 1500 more overflow and 1000 do not, because an
// exact fit passes this test. Price kind 17 has no limit.
bool CChartWnd::AnswerOverflows(int n, int existing)
{
    return GetObjPriceType() != 17 && n + existing > m_nMaxPacketCount;
}

// Changes the caller's copy of the record before it is stored. One correction is for single-tick
// charts, the other for the newest daily bar of an industry market.
void CChartWnd::CorrectMainRecord(tagPacketCoreData& record, bool newest, int market) const
{
    const int period = m_nPeriodType;
    if (period == PPT_TICK && m_arPeriodValue[PPT_TICK] == 1) {
        if (m_pBasicBlock->GetFXBuySellType() == 1)
            record.dClose = record.dHigh;
        else if (m_pBasicBlock->GetFXBuySellType() == 2)
            record.dClose = record.dLow;
        // Market 1193 keeps high and low apart, because the finish of a new answer reads the
        // current buy and sell prices from them. Elsewhere a tick is a single price in all four
        // fields.
        if (market != 1193)
            record.dHigh = record.dLow = record.dClose;
        record.dOpen = record.dClose;
    }
    // The newest daily bar can come without some of its prices; a zero would draw down to the axis
    // bottom, so the close fills it in.
    if (period == PPT_DAY && newest && IsIndustryMarket(market)) {
        for (double* price : {&record.dOpen, &record.dHigh, &record.dLow})
            if (*price == 0.0)
                *price = record.dClose;
    }
}

// Called for the newest record of a new answer. Above the daily period the bar is taken without
// comparing dates, since its stamp need not be today's.
void CChartWnd::TakeTodayExtra(const tagPacketCoreData& record, int market)
{
    if (IsIndustryMarket(market) && (m_nPeriodType > PPT_DAY || GetYearMonthDay(record.dDateTime) == m_nTodayDate))
        m_dTodayExtra = record.dExtra;
}

// Walks the records from oldest to newest, corrects each copy, notes day boundaries and puts it
// into the main series or an object's. The taken count, the newest stamp and the volume flag it
// leaves in the intake are what the finish works with.
void CChartWnd::StoreAnswerRecords(CPacketMemory* records, CPacket* derived, CPacket* adjustKinds, CPacket* adjustRates,
                                   tagQueryIntake& intake)
{
    const int n = intake.taken;
    const int type = intake.type;
    const bool main = IsMainQuery(type);
    const int period = m_nPeriodType;
    const bool intraday = IsIntradayPeriod(period);
    const CPacketMemory* series = m_pBasicBlock->GetPacket(ENPacketMemoryType(0));
    // Read before the loop, because records inserted in front would change row 0. An empty main
    // series gives DBL_MAX, and then object records are left out, except in a tick comparison.
    const double firstExisting = series && series->GetPacketSize() > 0 ? series->GetValue(PDT_DATETIME, 0) : DBL_MAX;
    const bool overflow = main && AnswerOverflows(n, intake.existing);
    // The boundary key is the date on intraday charts and the year on all others: 20240105 or
    // 2024.
    const auto dayKeyOf = [&](double dateTime) { return intraday ? GetYearMonthDay(dateTime) : GetYear(dateTime); };
    // DBL_MAX means no earlier key, and since no key is larger, the first record does not count as
    // a boundary.
    double previousKey = type == 1 && intake.existing > 0 ? double(dayKeyOf(firstExisting)) : DBL_MAX;
    const bool dropZeroVolume = main && !m_bKeepZeroVolume && period >= PPT_SECOND && period <= PPT_HOUR;
    BeginAnswerAdjustments(intake, records);

    int inserted = 0;
    int boundaries = 0;
    int adjustments = 0;
    for (int i = 0; i < n; ++i) {
        // The one-based place of this record, moved on by the adjustments registered so far in
        // this answer.
        const int j = i + 1 + adjustments;
        if (overflow && intake.existing + j >= m_nMaxPacketCount) {
            --intake.taken;
            continue;
        }
        // The block is newest first, so it is read from its end: with three records, i = 0 reads
        // index 2 and i = 2 reads index 0.
        const int at = n - 1 - i;
        const bool newest = i == n - 1;
        tagPacketCoreData record = records->GetBasic(at);
        // DBL_MAX marks a record without a derived value. It is still stored, so the derived
        // series gets its row.
        const double derivedValue = derived ? derived->GetValue(at) : DBL_MAX;
        if (intraday) {
            if (newest && type == 0 && (period == PPT_SECOND || period == PPT_MINUTE))
                record.dDateTime = AlignNewestBar(record.dDateTime, intake.market);
            record.dDateTime = GetConvertGMTDateTime(record.dDateTime);
        }
        // The key comes from the converted time, so boundaries follow the dates the chart shows,
        // not those the host sent.
        const int dayKey = dayKeyOf(record.dDateTime);
        if (main) {
            if (type == 1) {
                if (dayKey > previousKey)
                    m_pBasicBlock->InsertDateChangeInfo(boundaries++, i, dayKey);
            } else if (previousKey != DBL_MAX && dayKey > previousKey) {
                // The first boundary of an empty list also needs the day the data began with.
                // Going from 20240104 to 20240105 therefore adds two entries.
                if (m_pBasicBlock->GetDateChangeSize() == 0)
                    m_pBasicBlock->AddDateChangeInfo(0, previousKey);
                m_pBasicBlock->AddDateChangeInfo(-1, dayKey);
            }
            previousKey = dayKey;
        }
        AddAnswerGap(record, dayKey);
        if (main)
            CorrectMainRecord(record, newest, intake.market);
        // Noted before empty records are dropped. One record with volume is enough for the whole
        // answer.
        if (main && HasVolume(record.dVolume))
            intake.hasVolume = 1;
        // A dropped record has already taken part in the day boundaries and the gap step above, so
        // a day that begins with an empty bar is still noted.
        if (dropZeroVolume && !HasVolume(record.dVolume))
            continue;

        if (type == 0) {
            if (newest)
                TakeTodayExtra(record, intake.market);
            // An empty chart's slots take the records; one without its slot (the new query
            // cleared them) still keeps the record.
            if (m_nEmptyChartKind == 0 || !m_pBasicBlock->UpdatePacket(ENPacketMemoryType(0), record, j))
                m_pBasicBlock->AddPacket(ENPacketMemoryType(0), record);
            m_pBasicBlock->AddPacket(ENPacketMemoryType(2), PDT_CLOSE, derivedValue, 1);
            m_pBasicBlock->AddPacket(ENPacketMemoryType(1), PDT_CLOSE, record.dExtra, 1);
        } else if (IsContinuation(type)) {
            // All three series get their row at the same position, so one row number keeps meaning
            // the same bar in each. The position grows with each insert, which keeps the older
            // records in ascending order.
            m_pBasicBlock->InsertPacket(ENPacketMemoryType(0), inserted, record);
            m_pBasicBlock->InsertPacket(ENPacketMemoryType(2), inserted, CloseOnly(derivedValue));
            m_pBasicBlock->InsertPacket(ENPacketMemoryType(1), inserted, CloseOnly(record.dExtra));
            ++inserted;
        } else if (!main) {
            // Object series start no earlier than the main series (a tick chart's
            // comparison has no common grid and keeps everything).
            const bool stores = intake.kind == OBJECT_KIND_COMPARE || intake.kind == OBJECT_KIND_MARKET || type == 18
                                || type == 19 || type == 20;
            // Objects of other kinds are walked without storing anything.
            if (!stores)
                continue;
            const bool tickCompare = intake.kind == OBJECT_KIND_COMPARE && period == PPT_TICK;
            if (!tickCompare && record.dDateTime < firstExisting) {
                --intake.taken;
                continue;
            }
            // Each kind has its own continuation type.
            const bool inFront = intake.kind == OBJECT_KIND_COMPARE  ? type == 14
                                 : intake.kind == OBJECT_KIND_MARKET ? type == 15
                                                                     : type == 20;
            if (inFront) {
                m_pBasicBlock->InsertObjPacket(intake.index1, intake.index2, inserted, record);
                ++inserted;
            } else {
                m_pBasicBlock->AddObjPacketData(intake.index1, intake.index2, record);
            }
        }
        // The walk is oldest first, so after the loop this is the stamp of the newest record that
        // was stored.
        intake.newest = record.dDateTime;
        adjustments += RegisterAnswerAdjustment(intake, adjustKinds, adjustRates, i, j, n, dayKey);
    }
    // Stays 0 for answers that append, which is how the finish knows that no rows moved.
    intake.inserted = inserted;
}
