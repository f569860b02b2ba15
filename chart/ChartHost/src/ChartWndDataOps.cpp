// The frame's data operations that the chart control hands on by frame id: record counts,
// the view and the show-all state, date ranges, item and market values, recalculation,
// redraw and clearing. They work on the main pane and the chart area.
#include "ChartWnd.h"
#include "ChartWndWaitCursor.h"

#include "ChartHostLog.h"

#include "ChartHost/CommRequest.h"

#include "ChartPaint/BasicBlock.h"

#include "ChartKernel/PacketMemory.h"

namespace {

// The special charts whose dates are those of the main series rather than their own.
bool DatesOfMainSeries(int priceKind)
{
    for (int kind : {12, 15, 18, 24, 25, 36, 39})
        if (priceKind == kind)
            return true;
    return false;
}

} // namespace

// An analysis chart is counted by the close column of series 0, with a negative count turned into
// 0. Other charts take the pane's own total. Without a pane the answer is 0, the same as for an
// empty chart.
int CChartWnd::GetPacketTotSize()
{
    if (!m_pBasicBlock)
        return 0;
    if (m_pBasicBlock->IsAnalysisChart())
        return qMax(0, m_pBasicBlock->GetPacketTotSize(ENPacketMemoryType(0), PDT_CLOSE));
    return m_pBasicBlock->GetPacketTotSize();
}

// The result is the view size from before the call, read before the pane changes it, so a caller
// can put it back later.
int CChartWnd::SetPacketViewSize(int count)
{
    const int before = GetPacketViewSize();
    if (m_pBasicBlock)
        m_pBasicBlock->SetPacketViewSize(count);
    return before;
}

// DBL_MAX stands for "no date" and comes back for a missing pane, a missing or empty series, or a
// view start outside the series. Callers have to test for it before they use the result as a date.
double CChartWnd::GetPacketStartDateTime(int nKind, int bViewStart)
{
    if (!m_pBasicBlock)
        return DBL_MAX;
    // A negative kind leaves the choice to the chart. An analysis chart of price type 13 reads
    // series 7, while one of price type 12, which is in the list above, reads series 0, as does a
    // chart that is no analysis chart.
    if (nKind < 0)
        nKind = m_pBasicBlock->IsAnalysisChart() && !DatesOfMainSeries(GetObjPriceType()) ? 7 : 0;
    const CPacketMemory* packet = m_pBasicBlock->GetPacket(ENPacketMemoryType(nKind));
    if (!packet || packet->GetPacketSize() < 1)
        return DBL_MAX;
    // Only the value 1 asks for the view. The pane's start index is not tied to the series chosen
    // above, so a shorter series can end before it; the range check below then yields DBL_MAX.
    const int index = bViewStart == 1 ? m_pBasicBlock->GetStartIndex() : 0;
    return index >= 0 && index < packet->GetPacketSize() ? packet->GetValue(PDT_DATETIME, index) : DBL_MAX;
}

double CChartWnd::GetPacketEndDateTime(int nKind, int bViewEnd)
{
    if (!m_pBasicBlock)
        return DBL_MAX;
    const bool analysis = m_pBasicBlock->IsAnalysisChart();
    if (nKind < 0)
        nKind = analysis && !DatesOfMainSeries(GetObjPriceType()) ? 7 : 0;
    const CPacketMemory* packet = m_pBasicBlock->GetPacket(ENPacketMemoryType(nKind));
    if (!packet || packet->GetPacketSize() < 1)
        return DBL_MAX;
    // A cycle chart ends at its last record that holds a close.
    if (analysis && GetObjPriceType() == 17) {
        // The search sets index to the record it found, and -1 survives when no close exists.
        // bViewEnd plays no part for this chart, as the method returns from here.
        int index = -1;
        packet->GetLastAvailValue(PDT_CLOSE, index);
        return index >= 0 ? packet->GetValue(PDT_DATETIME, index) : DBL_MAX;
    }
    const int last = packet->GetPacketSize() - 1;
    // The pane's end index may lie past the last record of the chosen series, hence the check
    // against last before the read.
    const int index = bViewEnd == 1 ? m_pBasicBlock->GetEndIndex() : last;
    return index >= 0 && index <= last ? packet->GetValue(PDT_DATETIME, index) : DBL_MAX;
}

double CChartWnd::GetStartDateTime(int kind, int inView)
{
    return GetPacketStartDateTime(kind, inView);
}

double CChartWnd::GetEndDateTime(int kind, int inView)
{
    return GetPacketEndDateTime(kind, inView);
}

void CChartWnd::SetBaseCodeName(const QString& name)
{
    m_strItemName = name;
    if (m_pBasicBlock)
        m_pBasicBlock->SetBaseCodeName(name);
}

// The period type is used as an array index, so it is checked first, and a bad one changes neither
// the frame nor the pane. The value itself is stored as it comes.
void CChartWnd::SetDataPeriodValue(int period, int value)
{
    if (!IsValidPeriodType(period)) {
        qCWarning(lcChartHost) << "SetDataPeriodValue: period type" << period << "ignored";
        return;
    }
    m_arPeriodValue[period] = value;
    if (m_pBasicBlock)
        m_pBasicBlock->SetPacketFreqValues(period, value);
}

void CChartWnd::CalculateChart()
{
    if (m_pBasicBlock)
        m_pBasicBlock->Calculate();
}

void CChartWnd::RedrawChart()
{
    if (m_pBlockChain)
        m_pBlockChain->DrawBlockChain(ENDataParsingType(0));
}

void CChartWnd::ClearHeadQueryData()
{
    if (m_pParentMger)
        m_pParentMger->SetChartTitleHighLowest(0, 0);
    if (m_pBasicBlock)
        m_pBasicBlock->ClearHeadQueryData();
}

void CChartWnd::ClearCurrencyQueryData()
{
    if (m_pBasicBlock)
        m_pBasicBlock->ClearCurrencyQueryData();
}

int CChartWnd::GetRealPacketTotSize()
{
    return GetRealPacketMemSize(0);
}

int CChartWnd::GetRealPacketMemSize(int which)
{
    return GetPacketTotSize(which);
}

// The chain and the pane each hold a show-all state. Both must exist before either is set, so this
// call cannot change just one of them. The old state has to be saved before SetFullSizeStatus
// overwrites it.
void CChartWnd::SetShowAllStatus(int showAll)
{
    if (!m_pBasicBlock || !m_pBlockChain)
        return;
    // The period type remembers whether it was shown whole, for its next query.
    if (IsValidPeriodType(m_nPeriodType))
        m_arShowAllPrev[m_nPeriodType] = m_pBasicBlock->IsFullSizeStatus();
    m_pBlockChain->SetShowAllStatus(showAll);
    m_pBasicBlock->SetFullSizeStatus(showAll);
}

int CChartWnd::IsDataShowAll()
{
    return m_pBlockChain ? m_pBlockChain->IsShowAllStatus() : 0;
}

// Resetting m_dLastDateKey makes the next fed record the first one again: NoteFedPriceDay records
// no day change while the key is DBL_MAX. Both resets also happen when there is no chain.
void CChartWnd::ClearAllChartData(int redraw)
{
    m_dCurrencyRate = 1.0;
    m_dLastDateKey = DBL_MAX;
    if (!m_pBlockChain)
        return;
    m_pBlockChain->ClearAllBlockData(1, 1, 0);
    if (redraw == 1)
        RedrawChart();
}

void CChartWnd::SetEmptyChartKind(int kind)
{
    m_nEmptyChartKind = kind;
    if (m_pBasicBlock)
        m_pBasicBlock->SetEmptyFillChart(kind);
}

void CChartWnd::SetEmptyDateTime(double start, double end)
{
    m_dEmptyStart = start;
    m_dEmptyEnd = end;
}

// With 500 records, 120 turns show-all off and -1 turns it on, while 500 or 700 leaves that state
// alone; all four are still remembered in m_nLastViewSize. Below -1, a value such as -7 is
// remembered as -1. From 99999 up the call does nothing at all.
void CChartWnd::SetLastViewSize(int count)
{
    if (count >= 99999)
        return;
    if (m_pBasicBlock && m_pBlockChain && m_pBasicBlock->GetPacketTotSize() > 0) {
        const int records = m_pBasicBlock->GetPacketTotSize();
        if (count >= 0 && count < records) {
            m_pBlockChain->SetShowAllStatus(0);
            m_pBasicBlock->SetFullSizeStatus(0);
        } else if (count == -1) {
            m_pBlockChain->SetShowAllStatus(1);
            m_pBasicBlock->SetFullSizeStatus(1);
        }
    }
    // -100 asks for the view of the last new query.
    if (count == -100)
        m_nLastViewSize = m_nViewSize;
    else
        m_nLastViewSize = count < -1 ? -1 : count;
}

void CChartWnd::SetCurrentPriceIndex(int index)
{
    if (m_pBasicBlock)
        m_pBasicBlock->SetCurrentPriceIndex(index);
}

int CChartWnd::AdjustAllDTList(int a, int redraw)
{
    if (!m_pBasicBlock)
        return 1;
    int changed = 0;
    {
        // The inner block ends the wait cursor's life as soon as the adjustment is done, before
        // the recalculation and the redraw.
        chart_host::WaitCursor wait;
        changed = m_pBasicBlock->AdjustAllDTList(a);
    }
    // Only a result of 1 from the pane leads to a recalculation, which is given the current view
    // size. The redraw below does not depend on it.
    if (changed == 1)
        InitCalcChart(0, m_pBasicBlock->GetPacketViewSize(), -1, 0);
    if (redraw == 1)
        RedrawChart();
    return 1;
}

void CChartWnd::ClearAllANALData(int deleteFiles, int redraw)
{
    // With deleteFiles 1 the item's trend-line files go too, every period's, so that no
    // chart of the item brings the drawings back.
    if (deleteFiles == 1)
        DeleteANALFilesOfCode(m_strItemCode);
    // The file deletion above does not need the pane, so it runs even when the call ends here.
    if (!m_pBasicBlock)
        return;
    m_pBasicBlock->DeleteANALList(1, 1);
    if (redraw == 1)
        RedrawChart();
}
