// Second, minute and hour bars that open on time: a trade that crossed into a new bar
// (MakeRealTimerData, MakeRealTimerObject), the market clock of the owning control
// (SetServerTime, MakeLocalTimerCompare) and the empty bar itself, which repeats the last
// close (AddTimerBar, AddTimerObjRecord); with the date accessors of the main price series.

#include "ChartWnd.h"
#include "ChartWndRealTick.h"

#include "ChartManager.h"

#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/BlockChain.h"

#include "ChartKernel/ChartPaths.h"
#include "ChartKernel/MarketCodes.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartKernel/TimeValues.h"

#include "platform/Profile.h"
#include "platform/Window.h"

#include <cmath>

namespace {


// Date keys are decimal yyyymmddhhmmss numbers, so the day is shifted by six digits to make room
// for the time: 20240315143000 with 90000 gives 20240315090000.
double DayAt(double key, double hhmmss)
{
    return GetYearMonthDay(key) * 1000000.0 + hhmmss;
}

// Midnight can arrive as hour 0 or hour 24. Callers use this to let through a time that is
// numerically smaller than the last bar's, which they otherwise reject as running backwards.
bool MidnightHour(double key)
{
    const int hour = GetHour(key);
    return hour == 0 || hour == 24;
}

} // namespace

// Bar length in seconds, or 0 when the period opens no bars on time; callers stop on 0. Period
// type 2 with unit 5 gives 300, type 3 with unit 1 gives 3600.
int CChartWnd::TimerInterval() const
{
    if (m_nPeriodType < 1 || m_nPeriodType > 3)
        return 0;
    // A unit no bar grid can hold (the host's record gives it) makes no timer bars.
    const int unit = m_arPeriodValue[m_nPeriodType];
    // The upper limit also keeps the product within an int: 100000 * 3600 is 360000000.
    if (unit < 1 || unit > 100000)
        return 0;
    return m_nPeriodType == 1 ? unit : m_nPeriodType == 2 ? unit * 60 : unit * 3600;
}

void CChartWnd::InitForecastClose()
{
    if (m_pBasicBlock)
        m_pBasicBlock->SetForecastClose(DBL_MAX);
}

void CChartWnd::SetServerTime(double dNow)
{
    m_dServerTime = dNow;
    if (m_pBasicBlock)
        m_pBasicBlock->SetServeDateTime(dNow);
    CheckClockRules(dNow);
}

// Opens bars for the compared items from the clock alone, without a trade. The return value is 0
// once the items have been walked, even if no bar was due; -1 means there was no pane, no timer
// period or no item.
int CChartWnd::MakeLocalTimerCompare(int, double dNow)
{
    const int interval = TimerInterval();
    if (!m_pBasicBlock || interval <= 0)
        return -1;
    const int items = m_pBasicBlock->GetCompareObjCount(0);
    if (items <= 0)
        return -1;
    for (int n = 0; n < items; ++n) {
        int block = -1, object = -1;
        const QString code = m_pBasicBlock->GetCompareSubCode(n);
        const int found = m_pBasicBlock->FindChartObj(code, block, object);
        const int market = found != -1 && block >= 0 ? m_pBasicBlock->GetCompareSubMarket(block, object) : -1;
        if (IsIndustryMarket(market))
            continue;
        const double last = m_pBasicBlock->GetCompareSubData(n, PDT_DATETIME, -1);
        double t = DBL_MAX;
        // An item without a last time has no bar to count from, so the clock serves as both the
        // last and the current time.
        if (last == DBL_MAX) {
            t = CalcNextDateTime(dNow, dNow, interval, m_nPeriodType, market);
        } else if (last <= dNow || MidnightHour(dNow)) {
            t = CalcNextDateTime(last, dNow, interval, m_nPeriodType, market);
            // A bar is opened only when the computed time lies after the last one, so repeated
            // clock ticks within a bar add nothing.
            if (!(last < t))
                continue;
        } else {
            continue;
        }
        m_pBasicBlock->SetCompareSubNewTimerDT(n, t);
        // DBL_MAX stands for "no close given": AddTimerObjRecord then repeats the item's last
        // close, with zero volume.
        if (found != -1 && block >= 0 && object >= 0)
            AddTimerObjRecord(block, object, t, DBL_MAX, 0.0);
    }
    return 0;
}

// Decides whether a trade opens a bar and puts its time in t. It returns -1 for no bar, 0 for an
// ordinary bar and 100 for the session's closing bar; t is to be used only when the result is not
// -1.
int CChartWnd::TimerBarStamp(double last, double dReal, int interval, int nMarket, bool insideTest, double& t)
{
    const bool startStamped = m_nTimeLogicMode == 0;
    // With bars stamped by their start, a trade inside the current bar opens nothing: after a
    // 60-second bar at 090000, a trade at 090030 is before 090100. MakeRealTimerData turns this
    // test off after moving last to the day's open, because no bar stands there yet and the first
    // trade must be able to open it.
    if (startStamped && insideTest && last <= dReal && dReal < CalcNextDateTime(last, interval, m_nPeriodType))
        return -1;
    t = CalcNextDateTime(last, dReal, interval, m_nPeriodType, nMarket);
    // Start-stamped bars may equal last, since last can be the opening time set by the caller;
    // otherwise an equal time would repeat an existing bar.
    if (startStamped ? t < last : t <= last)
        return -1;
    // The session's closing bar is stamped with the trade that closes it.
    double end = -1;
    if (IsStockCodeMarket(nMarket) || IsIndustryMarket(nMarket))
        end = m_dEndTime;
    else if (IsF_O_DomesticMarket(nMarket, 0, 0, 0) && !IsCMEMarket(nMarket))
        end = m_dEndTimeEx;
    if (end >= 0 && GetTime(dReal) >= end) {
        // Only one closing bar is made. With an end of 153000, a last bar at 152900 and a trade at
        // 153010, the bar is stamped 153010; the next trade finds last past the end and gets -1.
        if (GetTime(last) >= end)
            return -1;
        t = dReal;
        return 100;
    }
    return 0;
}

// Returns -1 when no bar is added, 0 for an ordinary bar, 1 for the first bar of a new day and 100
// for a closing bar. 100 replaces 1, so a closing bar is not passed on as a new day.
int CChartWnd::MakeRealTimerData(double dReal, double dClose, double dOpenInt, double dTradeAmount, double dVolume,
                                 int, int nMarket)
{
    const int interval = TimerInterval();
    if (interval <= 0 || !m_pBasicBlock)
        return -1;
    double last = GetPacketLastDateTime(0);
    int result = 0;
    double t = DBL_MAX;
    if (last == DBL_MAX) {
        if (MainRecordCount() > 0)
            return -1;
        t = CalcNextDateTime(dReal, dReal, interval, m_nPeriodType, nMarket);
    } else {
        if (dReal < last && !MidnightHour(dReal))
            return -1;
        // On a new date, counting starts from that day's open instead of yesterday's last bar:
        // last 20240314153000 becomes 20240315090000 for an open of 90000. Night markets are left
        // out because their session runs across the date change.
        if (IsNightMarket(nMarket, IsCMEMarket(nMarket), 0) != 1 && GetYearMonthDay(last) != GetYearMonthDay(dReal)) {
            last = DayAt(dReal, MainRecordCount() <= 0 ? GetMarketOpenTime(nMarket) : m_dMarketOpenTime);
            result = 1;
        }
        const int stamp = TimerBarStamp(last, dReal, interval, nMarket, result == 0, t);
        if (stamp == -1)
            return -1;
        if (stamp == 100)
            result = 100;
    }
    m_dLastBarTime = DBL_MAX;
    AddTimerBar(t, dClose, dOpenInt, dTradeAmount, dVolume, result == 1 ? 1 : 0);
    return result;
}

// The counterpart of MakeRealTimerData for one object of a block. A new day is not reported here,
// and the result describes the computed stamp, not whether AddTimerObjRecord stored a record.
int CChartWnd::MakeRealTimerObject(int nBlock, int nObject, double dReal, double dClose, double dVolume, int,
                                   int nMarket)
{
    const int interval = TimerInterval();
    if (interval <= 0 || !m_pBasicBlock)
        return -1;
    double last = m_pBasicBlock->GetObjPacketData(nBlock, nObject, PDT_DATETIME, -1);
    double t = DBL_MAX;
    int result = 0;
    if (last == DBL_MAX) {
        t = CalcNextDateTime(dReal, dReal, interval, m_nPeriodType, nMarket);
    } else {
        if (dReal < last && !MidnightHour(dReal))
            return -1;
        const bool sameDay = GetYearMonthDay(last) == GetYearMonthDay(dReal);
        if (IsCMEMarket(nMarket) || nMarket == 54 || nMarket == 126) {
            const int endHour = int(GetMarketEndTime(nMarket)) / 10000;
            // Within one date, a trade from 18 o'clock on starts a new session unless the last bar
            // already belongs to the evening. With an end hour of 5, last at 04 and a trade at 18
            // restart from the open, while last at 18 keeps counting.
            if (!((GetHour(dReal) < 18 || endHour < GetHour(last)) && sameDay))
                last = DayAt(dReal, GetMarketOpenTime(nMarket));
        } else if (IsNightMarket(nMarket, 0, 0) != 1 && !sameDay) {
            last = DayAt(dReal, GetMarketOpenTime(nMarket));
        }
        // Objects test the current bar also after a change of day.
        result = TimerBarStamp(last, dReal, interval, nMarket, true, t);
        if (result == -1)
            return -1;
    }
    m_pBasicBlock->SetObjLogicNewTimerDT(nBlock, nObject, t);
    AddTimerObjRecord(nBlock, nObject, t, dClose, dVolume);
    return result;
}

void CChartWnd::AddTimerBar(double dKey, double dClose, double dOpenInt, double dTradeAmount, double dVolume,
                            int bNewDay)
{
    if (m_nRealCommStatus != 1 || m_nPeriodType < 0 || m_nPeriodType > 3 || !m_pBasicBlock || dKey == DBL_MAX)
        return;
    CBasicBlock* pane = m_pBasicBlock;
    const CPacketMemory* main = pane->GetPacket(0);
    const int count = MainRecordCount();
    tagPacketCoreData last;
    if (main && count > 0) {
        // When m_nEmptyChartKind is set, the newest records may hold no close, so the last record
        // that has one is taken, or the very last record if there is none.
        const int index = m_nEmptyChartKind != 0 ? main->GetLastAvailIndex(PDT_CLOSE) : count - 1;
        last = main->GetBasic(index < 0 ? count - 1 : index);
    }
    const double close = dClose != DBL_MAX ? dClose : last.dClose;
    tagPacketCoreData record;
    record.dDateTime = dKey;
    record.dOpen = record.dHigh = record.dLow = record.dClose = close;
    record.dVolume = dVolume;
    record.dExtra = last.dExtra;
    // At the record limit the series is shifted instead of extended. The side series below follow
    // the same choice, so that their indexes stay in line with the main one.
    const int full = count >= m_nMaxPacketCount ? 1 : 0;
    if (count > 0 && last.dDateTime != DBL_MAX && GetYearMonthDay(last.dDateTime) != GetYearMonthDay(dKey))
        pane->AddDateChangeInfo(count, GetYearMonthDay(dKey));
    int r = pane->AddTimerPacket(0, record, full);
    auto side = [&](ENPacketMemoryType kind, double value) {
        if (full)
            pane->AddShiftPacket(kind, PDT_CLOSE, value);
        else
            pane->AddPacket(kind, PDT_CLOSE, value, 1);
    };
    const int market = m_strMarketCode.toInt();
    side(1, dTradeAmount);
    if (IsF_O_DomesticMarket(market, 0, 0, 0))
        side(2, dOpenInt);
    const int priceKind = pane->GetObjPriceType();
    // For the cycle kind, r now carries the result of this calculation, and only 1 lets the chart
    // be recalculated below.
    if (priceKind == 12 || (priceKind == kRealCyclePriceKind && r == 0))
        r = pane->CalculateNPReal(ENDataParsingType(2), record, 0);
    if (full)
        pane->MoveAllANALXIndex(0, 1);
    m_bHoldChartPaint = 0;
    int drawType = full ? 3 : 2;
    const bool calculates = !pane->IsAnalysisChart() || priceKind == 18 || priceKind == 12 || priceKind == 15
                            || priceKind == 36 || (priceKind == kRealCyclePriceKind && r == 1);
    if (calculates && m_nEmptyChartKind == 0) {
        InitCalcChart(drawType, pane->GetPacketViewSize(), 1, 0);
        if (bNewDay) {
            pane->CalcBaseLinePivotDemark(1, 0);
            pane->CalcFMObjectPrepareFmName(QStringLiteral("Pivot"), -1);
            pane->CalcFMObjectPrepareFmName(QStringLiteral("Demark"), -1);
        }
        // The record count goes in the high 16 bits and the control ID in the low 16: 300 records
        // and ID 5 give 19660805.
        if (m_pOwnerCtrl && m_pParentMger)
            ::SendMessage(WindowFromObject(m_pOwnerCtrl), WM_CHART_CTRL_EVENT, 4,
                          LPARAM((DWORD(MainRecordCount() & 0xFFFF) << 16) | DWORD(m_pParentMger->GetDlgCtrlID() & 0xFFFF)));
    } else {
        drawType = 1;
    }
    // The rules are checked after the calculation above, so that they are judged with the new bar
    // included.
    if (pane->GetEventHistorySize() > 0 && !pane->IsAnalysisChart() && !SkipsEventRules()) {
        CheckFormulaRules(drawType, dKey);
        CheckCompositeEvent(1);
    }
    RedrawTimerBar(drawType);
}

int CChartWnd::AddTimerObjRecord(int nBlock, int nObject, double dKey, double dClose, double dVolume)
{
    if (m_nRealCommStatus != 1 || m_nPeriodType < 0 || m_nPeriodType > 3 || !m_pBasicBlock)
        return -1;
    const tagPacketCoreData last = m_pBasicBlock->GetObjPacketBasic(nBlock, nObject, -1);
    // Without a last close nothing is added, even if the caller gives a close; an equal time means
    // the bar already exists.
    if (last.dClose == DBL_MAX || last.dDateTime == dKey)
        return -1;
    const double close = dClose != DBL_MAX ? dClose : last.dClose;
    tagPacketCoreData record;
    record.dDateTime = dKey;
    record.dOpen = record.dHigh = record.dLow = record.dClose = close;
    record.dVolume = dVolume;
    record.dExtra = last.dExtra;
    m_pBasicBlock->AddUserDataBasic(nBlock, nObject, 0, record, 0, -1, 0);
    return 1;
}

// Returns DBL_MAX when there is no pane or no record, which callers must test before doing date
// arithmetic. The cycle price kind reads the last record even when the end of the view is asked
// for.
double CChartWnd::GetPacketLastDateTime(int bViewEnd)
{
    if (!m_pBasicBlock)
        return DBL_MAX;
    if (bViewEnd == 1 && m_pBasicBlock->GetObjPriceType() != kRealCyclePriceKind)
        return GetPacketEndDateTime(0, 1);
    const CPacketMemory* main = m_pBasicBlock->GetPacket(0);
    return main && main->GetPacketSize() > 0 ? main->GetLastValue(PDT_DATETIME) : DBL_MAX;
}

void CChartWnd::RedrawTimerBar(int drawType)
{
    ThrottledDraw(drawType, true);
}
