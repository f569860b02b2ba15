// The sample data a chart shows on a screen being designed and on the sample screen "5001".
#include "ChartHostLog.h"
#include "ChartSampleData.h"
#include "ChartWnd.h"

#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/BlockChain.h"

namespace {
const QString kSampleScreen = QStringLiteral("5001");
}

// The flag is stored before the call because ChangeDesignSampleData tests it. Switching the mode
// off only clears the flag; the sample already loaded stays on the chart.
void CChartWnd::SetChartDesignMode(BOOL design)
{
    m_bChartDesignMode = design;
    if (design)
        ChangeDesignSampleData(m_nPeriodType, 1);
}

void CChartWnd::ChangeDesignSampleData(int periodType, int show)
{
    // The period is passed on even when the checks below stop the sample from being shown.
    SetPacketPeriodType(periodType);
    if (show != 1 || (!m_bChartDesignMode && m_strChtTRNumber != kSampleScreen) || !m_pBlockChain || !m_pBasicBlock)
        return;
    m_pBlockChain->ClearAllBlockData(1, -1, -1);
    if (m_nFrameType != 6) {
        const int n = ReadSampleItem();
        // Without a sample file n is -1, and the sample identity is still set and the chain drawn.
        InitCalcChart(0, n, n, 0);
        // The view is made as wide as the whole packet, so every sample record is in view.
        m_pBasicBlock->SetPacketViewSize(m_pBasicBlock->GetPacketTotSize());
        m_strItemName = QStringLiteral("삼성전자");
        m_strItemCode = QStringLiteral("005930");
        m_pBasicBlock->SetBaseCode(m_strItemCode);
        m_pBasicBlock->SetBaseCodeName(m_strItemName);
        if (m_pParentMger) {
            // The title shows the sample item with the unit of the last request's period, at
            // least the period's own smallest unit (30 for minutes).
            const int period = qMax(periodType, 0);
            const int least = periodType == 1 ? 30 : 1;
            // A period outside the table counts as 0, so the least unit wins below. For minutes a
            // stored 5 gives 30, and a stored 60 stays 60.
            const int stored = period < PERIOD_COUNT ? m_CommRequest.nPrdValue[period] : 0;
            m_pParentMger->SetCodePeriodValue(m_strItemCode, m_strItemName, period, qMax(least, stored));
        }
    }
    m_pBlockChain->DrawBlockChain(ENDataParsingType(0));
}

// Appends the sample file's records to the main packet and returns their count, or -1 when there
// is no name, pane or readable file. It clears nothing itself: the caller empties the blocks
// first.
int CChartWnd::ReadSampleItem()
{
    const QString name = chart_sample::SampleFileName(m_nPeriodType);
    if (name.isEmpty() || !m_pBasicBlock)
        return -1;
    QList<tagPacketCoreData> records;
    const int read = chart_sample::ReadSampleFile(m_strPathChtUser + QLatin1Char('\\') + name, records);
    if (read < 0) {
        qCInfo(lcChartHost) << "no sample file" << name << "in" << m_strPathChtUser;
        return -1;
    }
    for (const tagPacketCoreData& record : records)
        m_pBasicBlock->AddPacket(ENPacketMemoryType(0), record);
    qCInfo(lcChartHost) << "design sample" << name << "records" << read;
    if (m_nPeriodType == 0)
        m_pBasicBlock->SetPrevClose(10730.0);
    return read;
}

// Loads built-in entries from lastIndex down to 0, both included. With a table of 100 entries, 500
// becomes 99; an empty table gives -1 and the loop adds nothing.
void CChartWnd::LoadDesignSampleData(int lastIndex)
{
    if (!m_pBlockChain || !m_pBasicBlock)
        return;
    CBasicBlock& pane = *m_pBasicBlock;
    const int type = m_nPeriodType;
    // An index past the table's end starts at its last entry.
    lastIndex = qMin(lastIndex, chart_sample::BuiltInTableSize(type) - 1);
    if (type < 4) {
        for (const QString& entry : chart_sample::DailyReferenceEntries()) {
            tagPacketCoreData day;
            chart_sample::FillBuiltInRecord(entry, day);
            pane.AddPacket(ENPacketMemoryType(6), day);
        }
    }
    // Each entry fills the values it holds; the others keep the previous entry's.
    tagPacketCoreData record;
    // Set once before the loop, so 1.0 holds until an entry brings its own value.
    record.dExtra = 1.0;
    for (int i = lastIndex; i >= 0; --i) {
        const QString entry = chart_sample::BuiltInEntry(type, i);
        if (entry.isEmpty())
            break;
        chart_sample::FillBuiltInRecord(entry, record);
        pane.AddPacket(ENPacketMemoryType(0), record);
    }
    m_strItemCode = QStringLiteral("K101L9000");
    m_strItemName = QStringLiteral("코스피200 F 1709");
    pane.SetBaseCode(m_strItemCode);
    pane.SetBaseCodeName(m_strItemName);
    pane.SetPacketFloatingPoint(2);
    const CPacketMemory* main = pane.GetPacket(ENPacketMemoryType(0));
    // The size is taken from the packet, not from the loop, which may stop early at an empty
    // entry.
    const int n = main ? main->GetPacketSize() : 0;
    m_pBlockChain->InitPacketSize(n, 1);
    pane.SetPacketViewSize(n);
    pane.Calculate();
}
