// The frame's one request builder: a copy of the frame's record adapted to the query kind
// and data event, sent to the owning control (market objects and request kind 23 to the
// host window), followed by the requests of the comparison items and market objects.

#include "ChartWnd.h"
#include "ChartWndStatusFields.h"

#include "ChartManager.h"

#include "ChartDialogs/DataToolTipDlg.h"

#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/PaneRecords.h"

#include "ChartKernel/PacketMemory.h"

#include "platform/WinMessages.h"

#include <QDate>
#include <QDateTime>

namespace {

// The FX market whose one-tick chart asks for a second date-change list.
constexpr int kFxMarket = 1193;
// The items that are market objects themselves (on frame type 2).
constexpr int kMarketObjectMarkets[] = {88, 99};
constexpr int kAllRecords = 9999;

// The data event forms of message 0x828 (the frame id in the low word).
constexpr WORD kEventCompareItem = 2;
constexpr WORD kEventPeriodDetail = 3;
constexpr WORD kEventDateChanges = 4;
constexpr WORD kEventRangeRequest = 30;
constexpr WPARAM kMainRequest = 0x10003;
// Host code of message 0x827: a request of kind 23.
constexpr WORD kHostRequestKind23 = 40;

// Both halves are masked to 16 bits, so a negative value can't spill into the other half:
// HighLow(-1, 7) gives 0xFFFF0007. The order of event code and frame id differs between the
// messages below, so check it for each call.
WPARAM HighLow(int high, int low)
{
    return (WPARAM(DWORD(high) & 0xFFFF) << 16) | (DWORD(low) & 0xFFFF);
}

// Cuts two digits at a time until eight are left: 20240315093000 becomes 20240315 and then 15
// March 2024. The key must be a real time, since DBL_MAX doesn't fit into a qint64.
QDate DateOfKey(double key)
{
    // Moments (YYYYMMDDhhmmss) and days (YYYYMMDD) alike.
    qint64 value = qint64(key);
    while (value > 99999999)
        value /= 100;
    return QDate(int(value / 10000), int(value / 100 % 100), int(value % 100));
}

// The reverse of DateOfKey for whole days: 15 March 2024 gives 20240315.
double DayKey(const QDate& date)
{
    return date.year() * 10000.0 + date.month() * 100 + date.day();
}

} // namespace

// Gives the first day of the selected bar's period as YYYYMMDD. The text is empty when no valid
// bar is selected or the period is shorter than a day.
QString CChartWnd::GetPeriodStartDate()
{
    const CPacketMemory* price = m_pBasicBlock ? m_pBasicBlock->GetPacket(ENPacketMemoryType(0)) : nullptr;
    if (m_nSelBarIndex < 0 || !price || m_nSelBarIndex >= price->GetPacketSize())
        return QString();
    const QDate d = DateOfKey(price->GetValue(PDT_DATETIME, m_nSelBarIndex));
    switch (m_nPeriodType) {
    case PPT_YEAR:
        return QString::asprintf("%04d0101", d.year());
    case PPT_MONTH:
        return QString::asprintf("%04d%02d01", d.year(), d.month());
    // A weekly bar starts on the day of its own date key, just like a daily one.
    case PPT_WEEK:
    case PPT_DAY:
        return QString::asprintf("%04d%02d%02d", d.year(), d.month(), d.day());
    default:
        return QString();
    }
}

// The counterpart of GetPeriodStartDate, with the same checks and the same empty result, so the
// two either both give a date or both give none.
QString CChartWnd::GetPeriodEndDate()
{
    const CPacketMemory* price = m_pBasicBlock ? m_pBasicBlock->GetPacket(ENPacketMemoryType(0)) : nullptr;
    if (m_nSelBarIndex < 0 || !price || m_nSelBarIndex >= price->GetPacketSize())
        return QString();
    QDate d = DateOfKey(price->GetValue(PDT_DATETIME, m_nSelBarIndex));
    switch (m_nPeriodType) {
    case PPT_YEAR:
        return QString::asprintf("%04d1231", d.year());
    case PPT_MONTH:
        // Day 31 for every month: the answer ends with the month's last bar anyway.
        return QString::asprintf("%04d%02d31", d.year(), d.month());
    case PPT_WEEK:
        // Calendar arithmetic from 01:01 of the bar's day, in local time.
        d = QDateTime(d, QTime(1, 1)).addDays(5).date();
        return QString::asprintf("%04d%02d%02d", d.year(), d.month(), d.day());
    case PPT_DAY:
        return QString::asprintf("%04d%02d%02d", d.year(), d.month(), d.day());
    default:
        return QString();
    }
}

int CChartWnd::GetCompareObjCount(int priceBlockOnly)
{
    return m_pBasicBlock ? m_pBasicBlock->GetCompareObjCount(priceBlockOnly) : 0;
}

// The flag is on for sizes above 0, but the pane gets the size as it came, zero and negative
// values included.
void CChartWnd::SetForceSpaceSize(int size)
{
    m_bForceSpace = size > 0 ? 1 : 0;
    if (m_pBasicBlock)
        m_pBasicBlock->SetForceSpaceSize(size);
}

// Queries 10, 9 and 23 send their own request and return. Queries 0 and 1 send the main request,
// then 0, 2 and 14 go on to the comparison items and 0, 3 and 15 to the market objects.
void CChartWnd::ReRequestCommData(int nQuery, int nEvent, int nUnused, int nEventValue)
{
    Q_UNUSED(nUnused);
    if (nQuery == 0)
        m_dCurrencyRate = 1.0;
    // Painting is held from the request until the answer's main entry releases it, as
    // ReceiveGraphMainEntry does.
    if (nQuery == 0 || nQuery == 1)
        m_bHoldChartPaint = 1;

    // The changes below go into this copy, so the frame's own record keeps its dates and counts
    // for the next request.
    tagCommRequest r = m_CommRequest;
    const int P = m_CommRequest.nPeriodType;
    const int frameId = m_pParentMger ? m_pParentMger->GetDlgCtrlID() : 0;
    const HWND control = WindowFromObject(m_pOwnerCtrl);
    const HWND host = WindowFromObject(m_pOwnerCtrl ? m_pOwnerCtrl->parentWidget() : nullptr);
    // SendMessage returns after the receiver has handled the message, which is why a pointer to a
    // local record will do. A posted message would outlive it.
    auto sendControl = [&](WPARAM wParam, const void* record) {
        if (control)
            SendMessage(control, WM_CHART_DATA_EVENT, wParam, reinterpret_cast<LPARAM>(record));
    };
    auto sendHost = [&](WORD code, const void* record) {
        if (host)
            SendMessage(host, WM_CHART_HOST_NOTIFY, HighLow(frameId, code), reinterpret_cast<LPARAM>(record));
    };
    const CPacketMemory* price = m_pBasicBlock ? m_pBasicBlock->GetPacket(ENPacketMemoryType(0)) : nullptr;
    const int records = price ? price->GetPacketSize() : 0;
    // DBL_MAX stands for no loaded bars and has to be tested before the value is used as a date.
    const double first = records > 0 ? price->GetFirstValue(PDT_DATETIME) : DBL_MAX;
    const double last = records > 0 ? price->GetLastValue(PDT_DATETIME) : DBL_MAX;

    if (nQuery == 10) {
        const QString s = GetPeriodStartDate();
        const QString e = GetPeriodEndDate();
        // The selected bar is opened in a finer period: week, month and year go to days, and a day
        // goes to minutes. A monthly bar of March 2024 asks for days from 20240301 to 20240331.
        const int k = m_nPeriodType == PPT_WEEK || m_nPeriodType == PPT_MONTH || m_nPeriodType == PPT_YEAR ? PPT_DAY
                      : m_nPeriodType == PPT_DAY                                                         ? PPT_MINUTE
                                                                                                           : P;
        if (IsValidPeriodType(k)) {
            r.nPeriodType = k;
            r.nPrdValue[k] = 1;
            r.dStartDate[k] = s.toDouble();
            r.dEndDate[k] = e.toDouble();
            r.nTot[k] = kAllRecords;
        }
        // The tip's bars of the finer period compare with the close of the bar before the
        // selected one, and are dated in that period.
        if (m_pDataToolTipDlg) {
            // The first bar has none before it, so the tip gets DBL_MAX instead of a close.
            const bool before = m_nSelBarIndex > 0 && m_nSelBarIndex - 1 < records;
            m_pDataToolTipDlg->SetPrevCloseValue(before ? price->GetValue(PDT_CLOSE, m_nSelBarIndex - 1) : DBL_MAX);
            m_pDataToolTipDlg->SetPacketPeriodType(k);
        }
        r.nQueryType = 10;
        sendControl(HighLow(kEventPeriodDetail, frameId), &r);
        return;
    }
    if (nQuery == 9) {
        // An FX tick chart with a value of 1 and buy/sell type 0 sends two requests, first with
        // type code 0 and then with 1.
        const bool second = r.nMarket == kFxMarket && m_pBasicBlock && m_pBasicBlock->GetFXBuySellType() == 0
                            && P == PPT_TICK && r.nPrdValue[PPT_TICK] == 1;
        if (second)
            r.nGubun = 0;
        r.dStartDate[PPT_DAY] = 0.0;
        r.dEndDate[PPT_DAY] = m_nTodayDate;
        r.nPeriodType = PPT_DAY;
        r.nPrdValue[PPT_DAY] = -1;
        if (first == DBL_MAX || last == DBL_MAX) {
            r.nTot[PPT_DAY] = 2;
        } else {
            // One record for each date change and two more, plus another if the last bar is older
            // than today: four changes give 6, or 7 when the last bar is yesterday's. The block
            // exists here, because first and last were read through it.
            r.nTot[PPT_DAY] = m_pBasicBlock->GetDateChangeSize() + 2;
            if (DayKey(DateOfKey(last)) < m_nTodayDate)
                ++r.nTot[PPT_DAY];
        }
        r.nQueryType = 9;
        sendControl(HighLow(kEventDateChanges, frameId), &r);
        if (second) {
            // The same record is changed and sent again, which works because the first send has
            // already returned.
            r.nGubun = 1;
            r.nQueryType = 21;
            sendControl(HighLow(kEventDateChanges, frameId), &r);
        }
        return;
    }
    if (nQuery == 23) {
        r.nQueryType = 23;
        sendHost(kHostRequestKind23, &r);
        return;
    }

    if ((nQuery == 0 || nQuery == 1) && IsValidPeriodType(P)) {
        const int p = r.nPeriodType;
        bool skipFixUps = false;
        // Event 18 asks for a cycle whatever the chart shows. Otherwise the price kind decides,
        // from the second period upward.
        const bool cycle = nEvent == 18 || (GetObjPriceType() == kCyclePriceKind && m_nPeriodType >= PPT_SECOND);
        // These events leave the date range open and keep the record's count, and 9 and 10 also
        // carry the event value along.
        if (nEvent == 9 || nEvent == 10 || nEvent == 11 || nEvent == 25 || nEvent == 30) {
            r.dStartDate[P] = COMM_DATE_OPEN_START;
            r.dEndDate[P] = COMM_DATE_OPEN_END;
            if (nEvent == 9 || nEvent == 10)
                r.nEventValue = nEventValue;
        } else if (nEvent == 17) {
            // Event 17 asks for today alone: start and end are the same day, and the count is
            // raised so that it doesn't cut the day short.
            r.dStartDate[P] = r.dEndDate[P] = m_nTodayDate;
            r.nTot[P] = r.nTotUser[P] = kAllRecords;
            skipFixUps = true;
        } else if (nEvent == 14 || nEvent == 15) {
            r.nTot[P] = r.nTotUser[P] = kAllRecords;
        } else if (cycle) {
            double start = 0.0, end = 0.0;
            if (m_nPeriodType >= PPT_SECOND && m_nPeriodType <= PPT_HOUR) {
                // A cycle chart needs at least two cycles, so smaller counts are raised to 2 in
                // the frame, in the request and in the pane.
                m_nIntradayCycle = qMax(2, m_nIntradayCycle);
                r.nIntradayCycle = m_nIntradayCycle;
                SetIntradayCycleCount(m_nIntradayCycle);
            } else if (m_nPeriodType >= PPT_DAY) {
                m_nDailyCycle = qMax(2, m_nDailyCycle);
                r.nDailyCycle = m_nDailyCycle;
                SetDailyCycleCount(m_nDailyCycle);
                const int today = m_nTodayDate;
                end = QString::asprintf("%04d%02d%02d", today / 10000, today / 100 % 100, today % 100).toDouble();
                // The range covers whole calendar years, the present one included: on 20240315
                // with three cycles it runs from 20220101 to 20240315. For intraday cycles both
                // dates stay 0.
                start = QString::asprintf("%04d0101", today / 10000 + 1 - m_nDailyCycle).toDouble();
            }
            r.dStartDate[P] = start;
            r.dEndDate[P] = end;
            r.nTot[P] = r.nTotUser[P] = 0;
        } else if (nEvent == 19 && m_pBasicBlock && m_pBasicBlock->IsAnalysisChart()) {
            if (IsValidPeriodType(p))
                r.nTot[p] = records;
        } else if (nEvent == -1) {
            r.dStartDate[P] = COMM_DATE_OPEN_START;
        }
        // A count below 1 gets the period's default here. The events listed and the cycle charts
        // are exempt, so the count they chose, such as a cycle's 0, isn't replaced.
        if (!(nEvent == 9 || nEvent == 10 || nEvent == 11 || nEvent == 25 || nEvent == 30 || nEvent == 17 || nEvent == 14
              || nEvent == 15 || cycle)
            && IsValidPeriodType(p) && r.nTot[p] < 1)
            r.nTot[p] = GetDefTotCount(p);

        if (!skipFixUps) {
            if (nEvent == 5 || nEvent == -1) {
                // The text needs a name of its own, because c_str() must stay valid until the send
                // returns.
                const std::u16string code = m_strItemCode.toStdU16String();
                sendControl(HighLow(frameId, 8), code.c_str());
            }
            if (nEvent == 19 && IsValidPeriodType(p)) {
                // For event 19 a plain price frame asks for as many bars as it holds, or for -100
                // when it is empty. Other frames and analysis charts go back to the record's own
                // counts, whatever was set above.
                if (m_nFrameType == 0 && !(m_pBasicBlock && m_pBasicBlock->IsAnalysisChart())) {
                    r.nTot[p] = r.nTotUser[p] = records > 0 ? records : -100;
                } else {
                    r.nTot[p] = m_CommRequest.nTot[p];
                    r.nTotUser[p] = m_CommRequest.nTotUser[p];
                }
            }
        }

        // The grid and the pane take the new item before the request leaves, so they already match
        // it when the receiver handles the message.
        ResetDataGridFor(m_strItemName, true);
        HandIdentityToPane();
        const int market = m_strMarketCode.toInt();
        if (nEvent == 30) {
            sendControl(HighLow(kEventRangeRequest, frameId), &r);
        } else if (m_nFrameType == 2
                   && std::find(std::begin(kMarketObjectMarkets), std::end(kMarketObjectMarkets), market)
                          != std::end(kMarketObjectMarkets)) {
            // Such an item is requested through its object's description instead of the record. If
            // the pane has no object of that name, the method ends here and the dependent items
            // aren't requested either.
            int block = -1, object = -1;
            if (!m_pBasicBlock || m_pBasicBlock->FindFmChartObj(m_strItemName, block, object) == -1)
                return;
            const tagMarketObjInfo info = m_pBasicBlock->GetMarketObjInfo(block, object);
            sendHost(CHART_HOST_MARKET_OBJECT, &info);
        } else if (GetObjPriceType() == chart_status::kPriceKindMarketMap) {
            // A market map shows the items of its item's market, not the item's bars.
            sendHost(CHART_HOST_MARKET_MAP, &r);
        } else {
            sendControl(kMainRequest, &r);
        }
    }

    // The comparison items and market objects follow the main item's loaded range.
    if (!m_pBasicBlock || m_pBasicBlock->IsAnalysisChart() || records <= 0 || !IsValidPeriodType(P))
        return;
    const int p = IsValidPeriodType(r.nPeriodType) ? r.nPeriodType : P;
    // A tick chart leaves the range open. Other periods ask for the first to the last main bar,
    // with a high count so that the dates set the limit.
    if (P == PPT_TICK) {
        r.dStartDate[P] = COMM_DATE_OPEN_START;
        r.dEndDate[P] = COMM_DATE_OPEN_END;
    } else {
        r.dStartDate[P] = first;
        r.dEndDate[P] = last;
        r.nTot[p] = r.nTotUser[p] = kAllRecords;
    }
    const int compares = m_pBasicBlock->GetCompareObjCount(0);
    // Queries 0 and 2 ask for as many records as the main series has, while query 14 keeps the
    // count set above.
    if ((nQuery == 0 || nQuery == 2 || nQuery == 14) && compares > 0) {
        if (nQuery != 14)
            r.nTot[p] = r.nTotUser[p] = records;
        if (nEvent == 26)
            r.nQueryType = 14;
        int block = -1, object = -1;
        // True when the chart's own item is itself one of the objects. The loop below then
        // requests it although its code equals the main code.
        const bool formulaItem = m_nFrameType == 2 && nQuery == 2
                                 && m_pBasicBlock->FindFmChartObj(m_strItemName, block, object) != -1;
        for (int n = 0; n < compares; ++n) {
            QString code, market, gubun;
            const QString name = m_pBasicBlock->GetCompareSubName(n);
            // An item without query information, or one whose object can't be found, is passed
            // over. The lookup also gives the block and object that are cleared next.
            if (!m_pBasicBlock->GetCompareQueryInfo(n, code, market, gubun)
                || m_pBasicBlock->FindFmChartObj(name, block, object) == -1)
                continue;
            m_pBasicBlock->ClearBlockData(-1, block, object, 0);
            r.strCode = code;
            r.strName = name;
            if (!market.isEmpty())
                r.nMarket = market.toInt();
            if (!gubun.isEmpty())
                r.nGubun = gubun.toInt();
            // An item with the main item's code isn't requested again, unless it is the case noted
            // above. Upper and lower case count as equal.
            if (code.compare(m_strItemCode, Qt::CaseInsensitive) != 0 || formulaItem)
                sendControl(HighLow(kEventCompareItem, frameId), &r);
        }
    }
    const int objects = m_pBasicBlock->GetMarketObjCount();
    if ((nQuery == 0 || nQuery == 3 || nQuery == 15) && objects > 0) {
        for (int i = 0; i < objects; ++i) {
            // A copy for each object, so the query kind written below doesn't get into the pane's
            // own description.
            tagMarketObjInfo info = m_pBasicBlock->GetMarketObjInfo(i);
            if (info.nKind == -1)
                continue;
            // nIndex1 carries the query kind to the host: 15 for event 26 and 3 otherwise, just as
            // the comparison items use 14 for that event.
            info.nIndex1 = nEvent == 26 ? 15 : 3;
            sendHost(CHART_HOST_MARKET_OBJECT, &info);
        }
    }
}
