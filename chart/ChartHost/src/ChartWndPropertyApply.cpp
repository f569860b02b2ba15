// The chart's settings record put into force after a configuration dialog edited it: the
// record goes to the chart area, which answers whether the objects must be recalculated or
// the data asked for again, and the after-edit kind the dialog merged for this chart says
// what else to redo.
#include "ChartWnd.h"

#include "ChartDialogs/PropertyBASE.h"
#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/BlockChain.h"

#include "ChartKernel/ChartMessages.h"

namespace {

// What the chart area answers after taking a record.
constexpr int kAreaRecalculate = 2;
constexpr int kAreaReRequest = 5;

} // namespace

CProperty_BASE* CChartWnd::GetChartGlobalProperty(int refresh, int full)
{
    // The copy exists from the window's start on; callers that only read it rely on that.
    if (!m_pGlobalProperty)
        m_pGlobalProperty.reset(new CProperty_BASE);
    CProperty_BASE& record = *m_pGlobalProperty;
    if (refresh != 1)
        return &record;
    FillRecordFromWindow(record);
    // The main series' first and last moments, as whole numbers.
    const auto whole = [](double value) { return QString::asprintf("%.f", value); };
    record.m_data.m_firstDate = whole(GetPacketStartDateTime(-1, 0));
    record.m_data.m_lastDate = whole(GetPacketEndDateTime(-1, 0));
    const int p = IsValidPeriodType(m_nPeriodType) ? m_nPeriodType : -1;
    if (full == 1 && m_pBasicBlock && p >= 0) {
        if (m_pBasicBlock->IsFullSizeStatus() == 1) {
            m_CommRequest.nViewUser[p] = -1;
            record.m_data.m_viewCount = -1;
        } else {
            record.m_data.m_viewCount =
                m_CommRequest.nViewUser[p] >= 1 ? m_CommRequest.nViewUser[p] : m_pBasicBlock->GetPacketViewSize();
        }
        record.m_data.m_totalCount =
            m_CommRequest.nTotUser[p] >= 1 ? m_CommRequest.nTotUser[p] : m_pBasicBlock->GetPacketTotSize();
    }
    if (m_pBasicBlock)
        record.m_data.m_cyclePeriodCount = m_pBasicBlock->GetCyclePeriodCount();
    if (m_pParentMger) {
        record.m_frame.m_titleBarShown = m_pParentMger->GetShowTitleBar() > 0 ? 1 : 0;
        record.m_frame.m_scrollBarShown = m_pParentMger->GetShowScrollBar() > 0 ? 1 : 0;
        record.m_frame.m_frameSync = m_pParentMger->IsFrameSync();
    }
    if (m_pBlockChain)
        m_pBlockChain->GetChtGlobalProperty(&record, -1, full);
    return &record;
}

LRESULT CChartWnd::OnChartPropertyChange(WPARAM source, LPARAM afterType)
{
    const int after = int(afterType);
    if (m_nFrameType == 0 && after == -1)
        return 0;
    ChangeChartProperty(int(source), after);
    return 1;
}

void CChartWnd::ChangeChartProperty(int source, int after)
{
    if (!m_pBlockChain || !m_pBasicBlock || !m_pGlobalProperty)
        return;
    CProperty_BASE* record = m_pGlobalProperty.get();
    // A display-only change keeps the drawing tools; an object change from a solo or compact
    // dialog rebuilds them; everything else rebuilds the objects from the record.
    int result;
    if (after == 0)
        result = m_pBlockChain->ChangeChtGlobalProperty(record, 1, 0, -1);
    else if (source == 8 && after == 4)
        result = m_pBlockChain->ChangeChtGlobalProperty(record, 1, 1, -1);
    else
        result = m_pBlockChain->ChangeChtGlobalProperty(record, 0, 1, -1);
    if (source == 1)
        LoadAnalFrameSetting();

    if (m_bChartDesignMode) {
        m_pBlockChain->InitPacketSize(-1, 1);
        m_pBlockChain->DrawBlockChain(ENDataParsingType(0));
        return;
    }
    // The answer to a new request redraws the chart.
    if (result == kAreaReRequest || after == 5 || after == 6) {
        ReRequestCommData(0, 19, -1, -1);
        return;
    }
    if (result == kAreaRecalculate || after == 2 || after == 3 || after == 4)
        m_pBasicBlock->Calculate();
    if (after == 1)
        m_pBasicBlock->ResizeBasicBlock(CRect(), 4);
    m_pBlockChain->DrawBlockChain(ENDataParsingType(0));
}
