// The frame's request record: refreshed from the frame's state when it leaves the frame,
// taken over in the parts a data event names when it comes in.

#include "ChartWnd.h"

#include "ChartPaint/BasicBlock.h"

#include "ChartKernel/PacketMemory.h"

// The text comes by value, so the caller's string stays as it is. A text of blanks alone becomes
// empty.
QString CChartWnd::WithoutTrailingBlanks(QString text)
{
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

// Copies the frame's item to the pane. The frame's own fields must be set first, because they are
// both the source and the new side of the comparison.
void CChartWnd::HandIdentityToPane()
{
    if (!m_pBasicBlock)
        return;
    // The calculated kinds keep their settings per market and type code (an empty type code
    // reads as "-1"): a pane that read them under another item reads them again.
    const QString gubun = m_strCodeGubun.isEmpty() ? QStringLiteral("-1") : m_strCodeGubun;
    // Compared before the setters below overwrite the pane's old values; afterwards both sides
    // would look the same.
    const bool sectionChanged =
        m_pBasicBlock->GetBaseCodeMarket() != m_strMarketCode || m_pBasicBlock->GetBaseCodeGubun() != gubun;
    m_pBasicBlock->SetBaseCode(m_strItemCode);
    m_pBasicBlock->SetBaseCodeName(m_strItemName);
    m_pBasicBlock->SetBaseCodeMarket(m_strMarketCode);
    m_pBasicBlock->SetBaseCodeMkTask(m_strMarketTask);
    m_pBasicBlock->SetBaseCodeGubun(m_strCodeGubun);
    // The reload waits until the new market and type code are in the pane, since the settings are
    // kept under them.
    if (sectionChanged && m_pBasicBlock->IsAnalysisChart())
        m_pBasicBlock->LoadObjBasicInfo_PriceRatio();
}

// Frame type 0 has its own defaults and all other frame types share a second set. A negative
// period gives -1, as it does in GetDefViewCount.
int CChartWnd::GetDefTotCount(int nPeriod)
{
    return nPeriod < 0 ? -1 : DefaultTotCount(m_nFrameType == 0 ? 0 : 1, nPeriod);
}

int CChartWnd::GetDefViewCount(int nPeriod)
{
    return nPeriod < 0 ? -1 : DefaultViewCount(m_nFrameType == 0 ? 0 : 1, nPeriod);
}

// Updates the stored record through a reference and returns a copy of it. With an invalid period
// type the record comes back unchanged.
tagCommRequest CChartWnd::GetCommRequest(int bFillDates, int bResetView, int bUseData)
{
    tagCommRequest& r = m_CommRequest;
    if (!IsValidPeriodType(m_nPeriodType))
        return r;
    const int p = m_nPeriodType;
    r.nPeriodType = p;
    auto takeIdentity = [&] {
        r.strCode = m_strItemCode;
        r.strName = m_strItemName;
        // An empty market code keeps the record's former number, since toInt would turn it into 0.
        // The type code is treated the same way.
        if (!m_strMarketCode.isEmpty())
            r.nMarket = m_strMarketCode.toInt();
        if (!m_strCodeGubun.isEmpty())
            r.nGubun = m_strCodeGubun.toInt();
    };
    takeIdentity();
    std::copy(std::begin(m_arPeriodValue), std::end(m_arPeriodValue), r.nPrdValue);
    r.nRealComm = m_nRealCommStatus;

    const CPacketMemory* price = m_pBasicBlock ? m_pBasicBlock->GetPacket(ENPacketMemoryType(0)) : nullptr;
    const int count = price ? price->GetPacketSize() : 0;
    if (count > 0) {
        // A view size set by the user is used when it is positive, and showing everything is then
        // switched off so that this size can count.
        if (bFillDates == 1 && bResetView == 1 && r.nViewUser[p] > 0) {
            r.nView[p] = r.nViewUser[p];
            if (m_pBlockChain)
                m_pBlockChain->SetShowAllStatus(0);
        }
        takeIdentity();
        if (bFillDates == 1) {
            // With bUseData the record describes the bars actually loaded, both count and dates.
            // Without it the dates are left open and the count stays as it was.
            if (bUseData == 1) {
                r.nTot[p] = count;
                r.dStartDate[p] = price->GetFirstValue(PDT_DATETIME);
                r.dEndDate[p] = price->GetLastValue(PDT_DATETIME);
            } else {
                r.dStartDate[p] = COMM_DATE_OPEN_START;
                r.dEndDate[p] = COMM_DATE_OPEN_END;
            }
        }
    } else if (bFillDates == 1 && bResetView == 1) {
        // Without bars, the requested count and the last view size are used if they are at least
        // 1, otherwise the defaults of the period.
        r.nTot[p] = m_nReqTotCount >= 1 ? m_nReqTotCount : GetDefTotCount(p);
        r.nView[p] = m_nLastViewSize >= 1 ? m_nLastViewSize : GetDefViewCount(p);
    }

    // The cycle count goes to the daily field from days upward and to the intraday field from
    // seconds up to below days. A tick chart fills neither.
    if (m_pBasicBlock && GetObjPriceType() == kCyclePriceKind) {
        if (p >= PPT_DAY)
            r.nDailyCycle = m_pBasicBlock->GetCyclePeriodCount();
        else if (p >= PPT_SECOND)
            r.nIntradayCycle = m_pBasicBlock->GetCyclePeriodCount();
    }
    return r;
}

// ApplyCommRequest merges the event into the stored record and reports which parts it took. The
// frame then follows in just those parts, so record and frame stay in step.
void CChartWnd::SetCommRequest(const tagCommRequest& req, ENChartDataEventType nEvent)
{
    const CommRequestTaken taken = ApplyCommRequest(m_CommRequest, req, nEvent);
    if (!taken.taken)
        return;
    const int p = req.nPeriodType;
    if (taken.identity) {
        m_strItemName = WithoutTrailingBlanks(req.strName);
        m_strCodeGubun = QString::number(req.nGubun);
        if (taken.nameOnly) {
            // The name changes, the item stays: the code is the record's own.
            m_strItemCode = m_CommRequest.strCode;
            if (m_pBasicBlock) {
                m_pBasicBlock->SetBaseCodeName(m_strItemName);
                m_pBasicBlock->SetBaseCodeGubun(m_strCodeGubun);
            }
        } else {
            // All the identity fields must be set before HandIdentityToPane, which reads them to
            // see whether the pane's settings need a reload.
            m_strItemCode = req.strCode;
            m_strMarketCode = QString::number(req.nMarket);
            HandIdentityToPane();
        }
    }
    if (taken.periodType)
        SetPacketPeriodType(p);
    if (taken.periodValue && IsValidPeriodType(p))
        SetDataPeriodValue(p, req.nPrdValue[p]);
    if (taken.realComm)
        SetRealCommStatus(req.nRealComm);
    if (taken.cycleCount) {
        // The request's period type decides which cycle count is taken, not the type the frame had
        // before.
        if (IsIntradayPeriod(p))
            SetIntradayCycleCount(req.nIntradayCycle);
        else
            SetDailyCycleCount(req.nDailyCycle);
    }
}

// Moves the present type to the previous one before replacing it; FinishGraphMainQuery compares
// the two. Setting the same type twice makes them equal, and an invalid type changes neither.
void CChartWnd::SetPacketPeriodType(int type)
{
    if (!IsValidPeriodType(type))
        return;
    m_nPrevPeriodType = m_nPeriodType;
    m_nPeriodType = type;
    if (m_pBlockChain)
        m_pBlockChain->SetPacketPeriodType(ENPacketPeriodType(type));
}
