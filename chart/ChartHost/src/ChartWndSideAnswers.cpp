// The side series a query answer can carry besides the main series and its objects: the
// daily reference records of intraday charts (types 9 and 21), the data tool tip's records
// (10), market data for market indicators (4, 5) and currency rates (24, 25).

#include "ChartWnd.h"

#include "ChartDialogs/DataToolTipDlg.h"

#include "ChartPaint/BasicBlock.h"

#include "ChartKernel/MarketCodes.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartKernel/TimeValues.h"

namespace wnd_side {

constexpr ENPacketMemoryType kSideMarketData = ENPacketMemoryType(3);
constexpr ENPacketMemoryType kSideDailyReference = ENPacketMemoryType(6);
constexpr ENPacketMemoryType kSideAltDailyReference = ENPacketMemoryType(8);
constexpr ENPacketMemoryType kSideCurrencyRates = ENPacketMemoryType(9);
// The market whose daily reference records skip days the minute series holds.
constexpr int kFillerMarket = 1193;

tagPacketCoreData EmptySideRecord(double dateTime = DBL_MAX)
{
    tagPacketCoreData record;
    record.dDateTime = dateTime;
    record.dOpen = record.dHigh = record.dLow = record.dClose = record.dVolume = DBL_MAX;
    record.dExtra = 1.0;
    return record;
}

int SideRecordCount(const CPacketMemory* records)
{
    return records ? qMax(0, records->GetPacketSize(PDT_CLOSE)) : 0;
}

} // namespace wnd_side

using namespace wnd_side;

int CChartWnd::ReceiveSideSeries(CPacketMemory* records, int type, int)
{
    const ENPacketMemoryType target = type == 21 ? kSideAltDailyReference : kSideDailyReference;
    // A tool tip answer fills the data tool tip; without its window it stores nothing and
    // ends like a daily reference answer.
    m_pBasicBlock->ClearBasicData(target, 0);
    if (type == 10 && m_pDataToolTipDlg)
        m_pDataToolTipDlg->ClearAllBasicPacket();
    const int n = SideRecordCount(records);
    const bool industryIntraday = IsIndustryMarket(m_strMarketCode.toInt()) && m_nPeriodType < PPT_DAY;
    const bool fillers = m_strMarketCode.toInt() == kFillerMarket;
    double previousDate = DBL_MAX;
    int previousBoundary = -1;
    // A filler counts as stored: the walk ends once the answer's count is stored.
    int stored = 0;
    for (int i = 0; i < n && stored < n; ++i) {
        tagPacketCoreData record = records->GetBasic(n - 1 - i);
        const double ownDate = record.dDateTime;
        if (industryIntraday && GetYearMonthDay(ownDate) == m_nTodayDate)
            m_dTodayExtra = record.dExtra;
        ++stored;
        if (type == 10) {
            // The tip's chart keys its bars by the extra value: each record carries its
            // own date-time there.
            record.dExtra = ownDate;
            if (m_pDataToolTipDlg)
                m_pDataToolTipDlg->AddBasicPacket(record);
            continue;
        }
        record.dDateTime = previousDate;
        record.dExtra = ownDate;
        if (fillers) {
            // A day the daily records skip gets a record of this one's values in front,
            // dated with the skipped day's key.
            const int boundary = m_pBasicBlock->GetDateChangeIndex(ownDate);
            if (i > 0 && boundary > previousBoundary + 1 && boundary > 0) {
                tagPacketCoreData filler = record;
                filler.dDateTime = m_pBasicBlock->GetDateChangeInfo(boundary - 1).dDateTime;
                m_pBasicBlock->InsertPacket(target, 0, filler);
                ++stored;
            }
            previousBoundary = boundary;
        }
        m_pBasicBlock->AddPacket(target, record);
        previousDate = ownDate;
    }
    if (type == 10 && m_pDataToolTipDlg) {
        FinishToolTipAnswer();
        return 0;
    }
    if (type != 10 && n == 0)
        m_pBasicBlock->AddPacket(target, EmptySideRecord());

    const int market = m_strMarketCode.toInt();
    const CPacketMemory* rates = m_pBasicBlock->GetPacket(kSideCurrencyRates);
    if (m_nPeriodType == PPT_DAY && IsStockCodeMarket(market) && m_pBasicBlock->GetCurrencyScaleType() > 0 && rates
        && rates->GetPacketSize() > 0)
        m_pBasicBlock->MatchCurrencyRates(0, 1, 0, 0, 24);
    const int count = MainRecordCount();
    const CPacketMemory* main = m_pBasicBlock->GetPacket(ENPacketMemoryType(0));
    const bool notToday = count > 0 && GetYearMonthDay(main->GetValue(PDT_DATETIME, count - 1)) != m_nTodayDate;
    m_pBasicBlock->CalcBaseLinePivotDemark(notToday ? 1 : 0, 0);
    const int pivot = m_pBasicBlock->CalcFMObjectPrepareFmName(QStringLiteral("Pivot"), -1);
    const int demark = m_pBasicBlock->CalcFMObjectPrepareFmName(QStringLiteral("Demark"), -1);
    if (pivot == 1 || demark == 1 || m_pBasicBlock->IsExistPivotDemarkBase())
        RedrawChart();
    return 0;
}

int CChartWnd::ReceiveMarketData(int, CPacketMemory* records, int type, int finish)
{
    const CPacketMemory* main = m_pBasicBlock->GetPacket(ENPacketMemoryType(0));
    const int mainCount = MainRecordCount();
    const double first = mainCount > 0 ? main->GetValue(PDT_DATETIME, 0) : DBL_MAX;
    const double last = mainCount > 0 ? main->GetValue(PDT_DATETIME, mainCount - 1) : DBL_MAX;
    const int n = SideRecordCount(records);
    int k = 0;
    // Without a main series no market record has a place.
    for (int i = 0; i < n && mainCount > 0; ++i) {
        const tagPacketCoreData record = records->GetBasic(n - 1 - i);
        if (record.dDateTime < first)
            continue;
        if (record.dDateTime > last)
            break;
        if (type == 4)
            m_pBasicBlock->AddPacket(kSideMarketData, record);
        else if (type == 5)
            m_pBasicBlock->InsertPacket(kSideMarketData, k, record);
        ++k;
    }
    const CPacketMemory* market = m_pBasicBlock->GetPacket(kSideMarketData);
    const int held = market ? market->GetPacketSize() : 0;
    if (finish == 1 && mainCount > held) {
        // The front of both series lines up by date.
        for (int p = 0; p < mainCount - held; ++p)
            m_pBasicBlock->InsertPacket(kSideMarketData, p, EmptySideRecord(main->GetValue(PDT_DATETIME, p)));
    }
    if (m_pBasicBlock->GetObjBlockIndex(ENObjectKindType(2), ENObjectYScaleType(2)) >= 0) {
        m_pBasicBlock->Calculate();
        RedrawChart();
    }
    return k;
}

int CChartWnd::ReceiveCurrencyRates(CPacketMemory* records, int type, int more)
{
    const CPacketMemory* rates = m_pBasicBlock->GetPacket(kSideCurrencyRates);
    const double first = rates && rates->GetPacketSize() > 0 ? rates->GetValue(PDT_DATETIME, 0) : DBL_MAX;
    const int n = SideRecordCount(records);
    int k = 0;
    for (int i = 0; i < n; ++i) {
        const tagPacketCoreData record = records->GetBasic(n - 1 - i);
        if (type == 24) {
            m_pBasicBlock->AddPacket(kSideCurrencyRates, record);
        } else if (type == 25) {
            // The record already held is not taken twice.
            if (record.dDateTime == first)
                continue;
            m_pBasicBlock->InsertPacket(kSideCurrencyRates, k, record);
        }
        ++k;
    }
    if (more != 0)
        return 1;
    rates = m_pBasicBlock->GetPacket(kSideCurrencyRates);
    if (rates && rates->GetPacketSize() > 0)
        m_dCurrencyRate = rates->GetValue(PDT_CLOSE, rates->GetPacketSize() - 1);
    m_pBasicBlock->MatchCurrencyRates(1, 0, type == 25 ? k : 0, 0, type);
    RedrawChart();
    if (m_bShowDataGrid == 1)
        RefreshDataGrid();
    if (m_bShowDataWatch == 1)
        RefreshDataWatch();
    return 1;
}
