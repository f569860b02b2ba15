// Real-time records of the chart's market-data objects and of its program-trading series:
// they follow the main series' bars instead of making bars of their own, and read only the
// first record of a call.

#include "ChartWnd.h"

#include "ChartPaint/BasicBlock.h"

#include "ChartKernel/PacketMemory.h"
#include "ChartKernel/TimeValues.h"

namespace wnd_market_real {

// The program-trading series of an index and the record's value each shows; empty beyond.
QString ProgramTradeSeries(int index)
{
    switch (index) {
    case 0:
        return QStringLiteral("프로그램_차익");
    case 1:
        return QStringLiteral("프로그램_비차익");
    case 2:
        return QStringLiteral("프로그램_전체");
    default:
        return {};
    }
}

double ProgramTradeValue(int index, const tagRealRecvData_NUM& record)
{
    return index == 0 ? record.dOpen : index == 1 ? record.dHigh : record.dLow;
}

// A record of the object that carries only its date-time, the close given and extra 1.0.
tagPacketCoreData KeyRecord(double dateTime, double close)
{
    tagPacketCoreData record;
    record.dDateTime = dateTime;
    record.dOpen = record.dHigh = record.dLow = record.dVolume = DBL_MAX;
    record.dClose = close;
    record.dExtra = 1.0;
    return record;
}

} // namespace wnd_market_real

using namespace wnd_market_real;

double CChartWnd::RealSideKey(const tagRealRecvData_NUM& record)
{
    const double date = RealTextNumber(record.szDate);
    if (m_nPeriodType < PPT_DAY) {
        const double day = date != 0 ? date : double(m_nTodayDate);
        return GetConvertGMTDateTime(day * 1000000.0 + RealTextNumber(record.szTime));
    }
    const int count = MainRecordCount();
    if (date == 0 && count > 0)
        return m_pBasicBlock->GetPacket(ENPacketMemoryType(0))->GetValue(PDT_DATETIME, count - 1);
    return date;
}

bool CChartWnd::IsOneTickChart() const
{
    return m_nPeriodType == PPT_TICK && m_arPeriodValue[PPT_TICK] == 1;
}

void CChartWnd::AppendSideRecord(int block, int object, const tagPacketCoreData& record)
{
    if (m_nMaxPacketCount <= MainRecordCount())
        m_pBasicBlock->AddShiftObjPacketData(block, object, record);
    else
        m_pBasicBlock->AddObjPacketData(block, object, record);
}

// The control's third argument names the market object's kind (its frequency); the market
// number is not used.
int CChartWnd::ProcessRealMarket(const QString& key, const tagRealRecvData_NUM* records, int objKind, int)
{
    if (m_nRealCommStatus != 1 || !records || !m_pBasicBlock || !m_pBlockChain)
        return -1;
    int block = -1, object = -1;
    const ENObjectKindType kind = m_pBasicBlock->FindMkChartObj(key, objKind, block, object);
    if (kind == -1 || block < 0 || object < 0)
        return -1;
    const double dateTime = RealSideKey(records[0]);
    if (IsOneTickChart())
        AppendSideRecord(block, object, KeyRecord(dateTime, DBL_MAX));
    else
        m_pBasicBlock->UpdateObjPacketData(block, object, PDT_CLOSE, DBL_MAX, -1);
    m_pBlockChain->DrawBlockChain(ENDataParsingType(1));
    return 0;
}

int CChartWnd::ProcessRealProgramTrade(int index, const tagRealRecvData_NUM* records, int)
{
    if (m_nRealCommStatus != 1 || !records || !m_pBasicBlock || !m_pBlockChain)
        return -1;
    const QString name = ProgramTradeSeries(index);
    if (name.isEmpty())
        return -1;
    int block = -1, object = -1;
    const ENObjectKindType kind = m_pBasicBlock->GetUserDataPacket(name, block, object);
    if (kind == -1 || block < 0 || object < 0)
        return -1;
    const int held = m_pBasicBlock->GetObjPacketTotSize(block, object, 0, PDT_CLOSE);
    const double value = ProgramTradeValue(index, records[0]);
    const double dateTime = RealSideKey(records[0]);
    if (IsOneTickChart()) {
        if (held >= MainRecordCount())
            m_pBasicBlock->UpdateObjPacketData(block, object, PDT_CLOSE, value, -1);
        else
            AppendSideRecord(block, object, KeyRecord(dateTime, value));
    } else if (kind == OBJECT_KIND_PRICE) {
        m_pBasicBlock->UpdatePacket(ENPacketMemoryType(0), PDT_CLOSE, value, -1);
    } else {
        m_pBasicBlock->UpdateObjPacketData(block, object, PDT_CLOSE, value, -1);
    }
    m_pBlockChain->DrawBlockChain(ENDataParsingType(1));
    return 0;
}
