// The host's records fed into the frame one by one: the main price series of a user-fed
// chart, the derived series and the empty bars of an empty chart. A full series (the
// maximum data count) shifts its oldest record out for a new one.
#include "ChartWnd.h"

#include "ChartDialogs/DataToolTipDlg.h"

#include "ChartHostLog.h"

#include "ChartPaint/BasicBlock.h"

#include "ChartKernel/PacketMemory.h"
#include "ChartKernel/TimeValues.h"

namespace {

constexpr ENPacketMemoryType kPriceSeries = ENPacketMemoryType(0);
constexpr ENPacketMemoryType kDerivedSeries = ENPacketMemoryType(2);
constexpr ENPacketMemoryType kDailyReference = ENPacketMemoryType(6);

} // namespace

void CChartWnd::AddPacket(ENPacketMemoryType kind, const tagPacketCoreData& record)
{
    if (m_pBasicBlock)
        m_pBasicBlock->AddPacket(kind, record);
}

// With a maximum of 1000, the 1000th record is still added, since 999 closes are counted before
// it. The next forward record goes through AddShiftPacket, while a reverse one is dropped. The
// result is 1 in each case, so a caller cannot tell a dropped record from a stored one.
int CChartWnd::AddDeriveDataBasic(tagPacketCoreData record, int reverse, int position, int)
{
    if (!m_pBasicBlock)
        return 1;
    if (m_pBasicBlock->GetPacketTotSize(kDerivedSeries, PDT_CLOSE) < m_nMaxPacketCount) {
        if (reverse == 1)
            m_pBasicBlock->AddPacketReverse(kDerivedSeries, record, position);
        else
            m_pBasicBlock->AddPacket(kDerivedSeries, record);
    } else if (reverse != 1) {
        m_pBasicBlock->AddShiftPacket(kDerivedSeries, record);
    }
    return 1;
}

int CChartWnd::InsertDeriveDataBasic(int index, tagPacketCoreData record, int, int)
{
    if (m_pBasicBlock)
        m_pBasicBlock->InsertPacket(kDerivedSeries, index, record);
    return 1;
}

// Stores one record, notes its day, then finishes as asked: 1 runs the completion of a query, 100
// only recalculates, and other values leave the chart as it is so that more records can follow.
int CChartWnd::AddUserDataPrcBasic(tagPacketCoreData record, int reverse, int position, int query, int finish)
{
    if (!m_pBasicBlock)
        return 1;
    bool shifted = false;
    if (m_pBasicBlock->GetPacketTotSize(kPriceSeries, PDT_CLOSE) < m_nMaxPacketCount) {
        if (reverse == 1)
            m_pBasicBlock->AddPacketReverse(kPriceSeries, record, position);
        else
            m_pBasicBlock->AddPacket(kPriceSeries, record);
    } else {
        // The price series always takes the record, in reverse mode too.
        m_pBasicBlock->AddShiftPacket(kPriceSeries, record);
        // Remembered for the end of the method, where a finish of 100 recalculates only if the
        // record was added and not shifted in. A finish of 1 does not look at it.
        shifted = true;
    }
    NoteFedPriceDay(record.dDateTime, position);
    if (finish == 1)
        DoQueryEventComplete(0, query, -1, -1, ENDataParsingType(-1), 0);
    else if (finish == 100 && !shifted)
        InitCalcChart(2, -1, 1, 1);
    return 1;
}

// The newest price record is passed on unchanged, date included, so the same limit, day and finish
// handling applies as for a record from the host. An empty series has nothing to copy and is only
// logged.
int CChartWnd::AddUserSameDataPrcBasic(int reverse, int position, int query, int finish)
{
    const CPacketMemory* price = m_pBasicBlock ? m_pBasicBlock->GetPacket(kPriceSeries) : nullptr;
    if (!price || price->GetPacketSize() < 1) {
        qCWarning(lcChartHost) << "AddUserSameDataPrcBasic: no price record to repeat";
        return 1;
    }
    return AddUserDataPrcBasic(price->GetBasic(price->GetPacketSize() - 1), reverse, position, query, finish);
}

// The order matters: the existing day changes move by one before the new record's day is noted.
// The other way round, a change just noted for the new record would be moved along with the old
// ones.
int CChartWnd::InsertUserPrcBasic(int index, tagPacketCoreData record, int query, int finish)
{
    if (!m_pBasicBlock)
        return 1;
    // The day changes found so far move with the records behind the inserted one.
    if (m_pBasicBlock->GetDateChangeSize() > 0)
        m_pBasicBlock->AddContinueDateChangeInfo(1);
    NoteFedPriceDay(record.dDateTime, 0);
    m_pBasicBlock->InsertPacket(kPriceSeries, index, record);
    if (finish == 1)
        DoQueryEventComplete(0, query, -1, -1, ENDataParsingType(-1), 0);
    else if (finish == 100)
        InitCalcChart(2, -1, 1, 1);
    return 1;
}

// Notes a day change at row when the key is lower than the one before, as happens when records
// come newest first. With yearly keys, 2024 followed by 2023 notes a change; 2023 followed by 2024
// or by 2023 again does not. The key is stored either way for the next record. m_pBasicBlock is
// used without a test, so callers must have checked it.
void CChartWnd::NoteFedPriceDay(double dateTime, int row)
{
    double key;
    if (m_nPeriodType >= 0 && m_nPeriodType <= 3) {
        // A record without a date, or one whose day comes out as 0, counts as today, so DBL_MAX
        // never becomes the key here.
        const int day = dateTime == DBL_MAX ? 0 : GetYearMonthDay(dateTime);
        key = day == 0 ? m_nTodayDate : day;
    } else {
        // Other period types compare by year only, so records within one year note no change.
        key = dateTime == DBL_MAX ? GetYear(m_nTodayDate) : GetYear(dateTime);
    }
    if (m_dLastDateKey != DBL_MAX && m_dLastDateKey > key)
        m_pBasicBlock->AddDateChangeInfo(row, key);
    m_dLastDateKey = key;
}

void CChartWnd::UpdateUserPrcBasic(tagPacketCoreData record, int position)
{
    if (m_pBasicBlock)
        m_pBasicBlock->UpdatePacket(kPriceSeries, record, position);
}

void CChartWnd::UpdateUserPrcValue(double value, ENPacketDataType column, int position)
{
    if (m_pBasicBlock)
        m_pBasicBlock->UpdatePacket(kPriceSeries, column, value, position);
}

// With last at 1 the position is ignored and the column's last available value is read. DBL_MAX is
// the answer when there is no price series.
double CChartWnd::GetUserPrcValue(ENPacketDataType column, int position, int last)
{
    const CPacketMemory* price = m_pBasicBlock ? m_pBasicBlock->GetPacket(kPriceSeries) : nullptr;
    if (!price)
        return DBL_MAX;
    return last == 1 ? price->GetLastAvailValue(column) : price->GetValue(column, position);
}

tagPacketCoreData CChartWnd::GetUserPrcBasic(int position, int last)
{
    const CPacketMemory* price = m_pBasicBlock ? m_pBasicBlock->GetPacket(kPriceSeries) : nullptr;
    if (!price)
        return tagPacketCoreData();
    return last == 1 ? price->GetLastAvailBasic() : price->GetBasic(position);
}

int CChartWnd::AddUserDataRQType(int query, tagPacketCoreData record, int, int, int)
{
    // The data tool tip takes its records at its front.
    if (query == 10 && m_pDataToolTipDlg) {
        m_pDataToolTipDlg->InsertBasicPacket(0, record);
        // Leaving here keeps m_dLastDateKey as it was, so records for the tool tip do not affect
        // the dates of the other queries.
        return 0;
    }
    if ((query == 9 || query == 21) && m_pBasicBlock) {
        // The record's own date is replaced by the key left by the record before it, or by today's
        // date when there is none. The order in which the host sends the queries therefore decides
        // the date stored here.
        record.dDateTime = m_dLastDateKey != DBL_MAX ? m_dLastDateKey : double(m_nTodayDate);
        m_pBasicBlock->InsertPacket(kDailyReference, 0, record);
    }
    m_dLastDateKey = record.dDateTime;
    return 1;
}

// Feeds the chart from its own price records, taking them in turn as new ticks. Mode 1 writes the
// chosen record through UpdatePacket; the other modes append it and recalculate. Each call draws
// once and moves the counter on by one.
void CChartWnd::AddTickDatas(ENDataParsingType mode, int newTime)
{
    const CPacketMemory* price = m_pBasicBlock ? m_pBasicBlock->GetPacket(kPriceSeries) : nullptr;
    if (!price || price->GetPacketSize() < 1 || !m_pBlockChain)
        return;
    // Updating and adding count separately, and the reference lets the increment at the end reach
    // the right member.
    int& counter = mode == 1 ? m_nTickUpdateIndex : m_nTickAddIndex;
    const int count = price->GetPacketSize();
    // The double remainder keeps the index within the series even for a negative counter, because
    // % keeps the sign in C++. With 5 records, counter 7 gives index 2 and counter -1 gives index
    // 4.
    tagPacketCoreData record = price->GetBasic(((counter % count) + count) % count);
    if (newTime == 1) {
        const double last = price->GetValue(PDT_DATETIME, count - 1);
        if (m_nPeriodType >= 0 && m_nPeriodType <= 3) {
            // Minutes and hours are turned into seconds for CalcNextDateTime: a value of 5 on a
            // minute chart gives 300, a value of 2 on an hour chart gives 7200. Types 0 and 1 pass
            // their value unchanged.
            int unit = GetPeriodValue(m_nPeriodType);
            if (m_nPeriodType == 3)
                unit *= 3600;
            else if (m_nPeriodType == 2)
                unit *= 60;
            record.dDateTime = CalcNextDateTime(last, unit, m_nPeriodType);
        } else {
            record.dDateTime = last;
        }
    }
    if (mode == 1) {
        m_pBasicBlock->UpdatePacket(kPriceSeries, record);
    } else {
        m_pBasicBlock->AddPacket(kPriceSeries, record);
        InitCalcChart(mode, m_pBasicBlock->GetPacketViewSize(), 1, 0);
    }
    m_pBlockChain->DrawBlockChain(mode);
    ++counter;
}

void CChartWnd::SetEmptyFillCount(int count, int)
{
    if (!m_pBasicBlock || count < 1)
        return;
    // The start must have been set through SetEmptyDateTime first; DBL_MAX would otherwise become
    // the date of the bars.
    if (m_dEmptyStart == DBL_MAX) {
        qCWarning(lcChartHost) << "SetEmptyFillCount: no empty-chart start set";
        return;
    }
    // Second, minute and hour charts step by their period; longer periods repeat the start.
    int step = 0;
    const int value = GetPeriodValue(m_nPeriodType);
    if (m_nPeriodType == 1)
        step = value;
    else if (m_nPeriodType == 2)
        step = value * 60;
    else if (m_nPeriodType == 3)
        step = value * 3600;
    for (int i = 0; i < count; ++i) {
        tagPacketCoreData bar;
        // Each date is counted from the start and not from the bar before. On a 5-minute chart
        // step is 300, so the bars lie 0, 300 and 600 seconds after the start. The last argument,
        // 1, is the period type for seconds, which fits a step already in seconds.
        bar.dDateTime = i == 0 || step <= 0 ? m_dEmptyStart : ::CalcNextDateTime(m_dEmptyStart, i * step, 1);
        bar.dVolume = 0.0;
        bar.dExtra = 1.0;
        m_pBasicBlock->AddPacket(kPriceSeries, bar);
    }
}
